// Start-up order: version texts and preferences before the title line and the unit labels, the
// home screen created hidden before a design file named at start is read, the title screen
// shown last.
#include "shell/shell_start.h"

#include "design/home_gating.h"
#include "design/initialize.h"
#include "platform/control_names.h"
#include "platform/qt_ui_port.h"
#include "platform/screen_placement.h"
#include "shell/file_menu.h"
#include "shell/form_captions.h"
#include "shell/frm_help.h"
#include "shell/frm_home_screen.h"
#include "shell/frm_user.h"
#include "shell/small_screens.h"
#include "state/design_state.h"
#include "state/desktop_association.h"
#include "state/error_reporter.h"
#include "state/identity.h"
#include "state/initialize.h"
#include "state/preferences.h"
#include "state/units.h"

#include <QGuiApplication>
#include <QScreen>

namespace velmora {

bool Start_Program(Qt_Ui_Port* port, int argc, char** argv) {
    if (argc > 1) DS.Command_Line = argv[1];
    // Every window names its controls for screen readers as it is shown.
    Install_Control_Names();
    return Trap("Sub Main in mod_Main", [&] {
        // The screen measure and the preference defaults come before the preferences file,
        // which overrides them.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->size() : QSize(1600, 1000);
        Main_Values();
        Init_Common(static_cast<float>(size.width()), static_cast<float>(size.height()));
        DS.User = Get_User_Name();
        DS.Is_Administrator = Check_Administrator();
        {
            Said said;
            Read_Pref_File(said);
            Show(said);
        }
        if (DS.Time_Base == 0) DS.Time_Base = 1;
        Plus_or_Minus();
        DS.Keep_Step = false;
        Initialize();
        DS.Data_Path = DS.Data_Folder;
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Set_Unit_Decimals(DS.WhichUnit);
        if (DS.Open_Clicked_File_Flag) Open_Clicked_File(DS.Command_Line);
        Set_Colors();
        DS.Animate_First = false;
        if (port) {
            port->On_Results_Changed = Show_Changed_Design;
            port->On_Show_Home_Screen = [] { Home_Screen().show(); };
        }
        CreateAssociation(DS.Open_Clicked_File_Flag ? "Velmora" : "Notepad", "cam");
    });
}

void Show_Title_Screen() {
    frm_Title& title = Title_Screen();
    Centerform(title);
    title.show();
}

} // namespace velmora
