// Start-up order: version texts and preferences before the title line and the unit labels, the
// home screen created hidden before a design file named at start is considered, the title
// screen shown last.
#include "shell/shell_start.h"

#include "platform/qt_ui_port.h"
#include "shell/frm_home_screen.h"
#include "shell/home_gating.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/identity.h"
#include "state/initialize.h"
#include "state/preferences.h"
#include "state/registry_store.h"
#include "state/units.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

bool Start_Program(Qt_Ui_Port* port, int argc, char** argv) {
    if (argc > 1) DS.Command_Line = argv[1];
    return Trap("Sub Main in mod_Main", [&] {
        Main_Values();
        DS.User = Get_User_Name();
        DS.Is_Administrator = Check_Administrator();
        std::string pref_file;
        Read_Pref_File(pref_file);
        if (DS.Time_Base == 0) DS.Time_Base = 1;
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->size() : QSize(1600, 1000);
        Init_Common(static_cast<float>(size.width()), static_cast<float>(size.height()));
        DS.Program_Title = Build_Program_Title();
        Home_Screen(); // created hidden, as every captioned screen is at start
        DS.Keep_Step = false;
        Initialize();
        DS.Data_Path = DS.Data_Folder;
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Set_Unit_Decimals(DS.WhichUnit);
        Set_Colors();
        DS.Animate_First = false;
        if (port) {
            port->On_Results_Changed = [] {
                if (Home_Screen_Exists()) Home_Screen().Refresh();
            };
            port->On_Show_Home_Screen = [] { Home_Screen().show(); };
        }
        CreateAssociation(DS.Open_Clicked_File_Flag ? "Velmora" : "Notepad", "cam");
        if (!DS.Command_Line.empty() && DS.Open_Clicked_File_Flag)
            MsgBox("The design file " + DS.Command_Line +
                       " cannot be opened: design files cannot be read by this version of the "
                       "program yet.",
                   vbOKOnly + vbExclamation);
    });
}

void Show_Title_Screen() {
    auto* title = new QDialog;
    title->setObjectName("frm_Title");
    title->setAttribute(Qt::WA_DeleteOnClose);
    title->setWindowTitle(QString::fromStdString(DS.Program_Title));
    auto* column = new QVBoxLayout(title);
    auto* program = new QLabel(QString::fromStdString(DS.Program_Name), title);
    program->setObjectName("lbl_Program");
    QFont big = program->font();
    big.setPointSize(big.pointSize() * 3);
    program->setFont(big);
    column->addWidget(program, 0, Qt::AlignHCenter);
    auto* header =
        new QLabel("A Program for the Synthesis and Analysis of Cam-Follower Systems", title);
    header->setObjectName("lbl_Header");
    column->addWidget(header, 0, Qt::AlignHCenter);
    column->addWidget(new QLabel(QString::fromStdString("Release " + DS.Release + "  Rev " +
                                                        DS.Revision + "   " + DS.Release_Date),
                                 title),
                      0, Qt::AlignHCenter);
    auto* start = new QPushButton("&Start >", title);
    start->setObjectName("cmd_Start");
    auto* abort = new QPushButton("< Abort", title);
    abort->setObjectName("cmd_Abort");
    column->addWidget(start);
    column->addWidget(abort);
    QObject::connect(start, &QPushButton::clicked, title, [title] {
        title->close();
        Home_Screen().show();
        Home_Screen().Activate();
    });
    QObject::connect(abort, &QPushButton::clicked, title,
                     [] { frm_HomeScreen::Terminate(); });
    start->setDefault(true);
    title->show();
}
