// The home screen's settings and information menus: unit system, time base and number format,
// screen size and aspect-ratio correction, the user and path entries, preferences, about box and
// start-up notice.
#include "shell/frm_home_screen.h"

#include "design/initialize.h"
#include "dynamics/mass_prop.h"
#include "files/save_as.h"
#include "platform/run_modal.h"
#include "platform/screen_placement.h"
#include "shell/frm_preferences.h"
#include "shell/frm_user.h"
#include "shell/small_screens.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/identity.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/preferences.h"
#include "state/result_levels.h"
#include "state/text_codec.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace velmora {

// Builds the home screen's menus for units, user, screen size, preferences and the about box, and
// answers several of their items. The menu builders store the actions that need a later check mark
// in members of the home screen, and the handlers work on the shared design state DS. Changing the
// number format is the heaviest path: it asks first, then resets the design and ends by passing
// the new unit code to Unit_Picked. Units_Change_Confirmed and Aspect_Ratio_Text stand outside the
// class and can be called without the home screen.
const char* const Units_Save_Question =
    "The current data has not been saved.  Do you want to save it before changing units?";

// Converting the design into another unit system makes every calculated result stale (results
// are calculated again, never converted): a design with results is offered for saving and the
// change confirmed first, as a new design is. Works without the home screen, whose creation
// would clear the levels it asks about.
bool Units_Change_Confirmed() {
    // With nothing calculated, sized or imported there is no result to lose, so the change goes
    // ahead without a question.
    if (!DS.Calculated && !DS.Sized && !DS.Data_Imported) return true;
    // The save question appears for an unsaved design alone. Answering No skips the save but still
    // leads to the confirmation below.
    if (!Design_Is_Saved() && MsgBox(Units_Save_Question, vbYesNo) == vbYes) {
        // Starts as false so that a save that fails inside Trap, before the assignment, counts as
        // not saved.
        bool saved = false;
        Trap("frm_Homescreen.SaveAs.mnu_Plus_Click", [&] { saved = Shown(SaveAs(DS.Release)); });
        // Home_Screen() would make the screen if there were none, hence the test first.
        if (Home_Screen_Exists()) Home_Screen().Refresh();
        // A cancelled or failed save keeps the design in its units.
        if (!saved) return false;
    }
    // Cancelling here after a successful save leaves the file written and the units as they were.
    return MsgBox("Changing the unit system converts the design into the new units and clears "
                  "every calculated result, which must then be calculated again.\r\r"
                  "Do you want to proceed?",
                  vbOKCancel) == vbOK;
}

namespace {

// Indexed by unit code minus one, so the order must follow the codes: code 1 is "in-lb-s" and code
// 5 is "mm-Kg-s", the two that Format_Picked sets.
const char* const Unit_Captions[] = {"in-lb-s", "ft-lb-s", "m-kg-s (SI)", "cm-kg-s", "mm-Kg-s"};

// One text serves both formats by swapping the two words: true gives a comma as the decimal point
// and a period for grouping, false the reverse.
std::string Format_Question(bool europe) {
    const std::string a = europe ? "comma" : "period";
    const std::string b = europe ? "period" : "comma";
    return "This will set your number system to have a " + a + " as the decimal point\r" +
           "and a " + b + " as the thousands grouping symbol.\r\r" +
           "This can only be used if your Windows operating system is set for " +
           (europe ? "European" : "US") + " units.\r" +
           "If it is not, you will cause unpredictable errors with this choice.\r\r" +
           "This action will also reset your model data to default values.  Do you want to "
           "proceed?";
}

} // namespace

std::string Aspect_Ratio_Text() {
    const std::string crlf = "\r\n";
    return "Drawings are to scale: every picture is drawn with one scale across and down on the "
           "screen's square pixels, so circles are round on any screen, whatever its aspect ratio "
           "(width / height in pixels)." +
           crlf + crlf + "Your screen's aspect ratio is: " + CStr(FNRound(DS.Screen_Aspect, 3)) +
           crlf + crlf + "No correction is needed, and none is applied.";
}

void frm_HomeScreen::Build_Units_Menu() {
    QMenu* units = menuBar()->addMenu("&Units");
    units->setObjectName("mnu_Units");
    QMenu* system = units->addMenu("Unit System");
    for (int code = 1; code <= 5; ++code) {
        // The array is filled from index 1 so that the index equals the unit code. The code is
        // captured by value; a reference would dangle once the loop has ended.
        mnu_pick[code] =
            system->addAction(Unit_Captions[code - 1], this, [this, code] { Unit_Picked(code); });
        mnu_pick[code]->setObjectName(QString("mnu_pick(%1)").arg(code));
        mnu_pick[code]->setCheckable(true);
    }
    units->addSeparator();
    QMenu* time_base = units->addMenu("Time Base");
    // Counts along with the captions: Seconds is 1, Degrees 2 and Radians 3. The increment must
    // stay at the end of the loop, after the lambda has copied the number and the name has been
    // made from it.
    int base = 1;
    for (const char* caption : {"Seconds", "Degrees", "Radians"}) {
        mnu_Sec_Deg[base] =
            time_base->addAction(caption, this, [this, base] { Time_Base_Picked(base); });
        mnu_Sec_Deg[base]->setObjectName(QString("mnu_Sec_Deg(%1)").arg(base));
        mnu_Sec_Deg[base]->setCheckable(true);
        ++base;
    }
    QMenu* format = units->addMenu("Format");
    mnu_USA = format->addAction("&USA numbering system (1,234.56)", this,
                                [this] { Format_Picked(false); });
    mnu_USA->setObjectName("mnu_USA");
    mnu_USA->setCheckable(true);
    // The menu opens with the USA format marked; Format_Picked moves the mark.
    mnu_USA->setChecked(true);
    mnu_Europe = format->addAction("&European numbering system (1.234,56)", this,
                                   [this] { Format_Picked(true); });
    mnu_Europe->setObjectName("mnu_Europe");
    mnu_Europe->setCheckable(true);
}

void frm_HomeScreen::Build_User_Menu() {
    QMenu* user = menuBar()->addMenu("&User");
    user->setObjectName("mnu_User");
    user->addAction(
            "User Name", this,
            [] { MsgBox("Current user name is " + Get_User_Name(), vbOKOnly + vbInformation); })
        ->setObjectName("mnu_UserName");
    user->addAction("File Path", this,
                    [] {
                        // Looking at the path also settles it: an empty one is filled from the
                        // data folder and stays in DS afterwards.
                        if (DS.Data_Path.empty()) DS.Data_Path = Data_Folder_Path();
                        MsgBox("Path for saved files is " + DS.Data_Path, vbOKOnly + vbInformation);
                    })
        ->setObjectName("mnu_FilePath");
    user->addAction("Application Path", this,
                    [] {
                        MsgBox("The application path is " +
                                   QCoreApplication::applicationDirPath().toStdString(),
                               vbOKOnly + vbInformation);
                    })
        ->setObjectName("mnu_AppPath");
    user->addAction("Change Project/File Name", this,
                    [] {
                        frm_User& screen = User_Screen();
                        // The user screen declares no show handler of its own, so Activate must be
                        // called here to fit it and fill in the current values. It is opened with
                        // show, which does not wait for it to close.
                        Centerform(screen);
                        screen.show();
                        screen.Activate();
                    })
        ->setObjectName("mnu_ChangeUser");
}

void frm_HomeScreen::Build_Screen_Size_Menu() {
    QMenu* size = menuBar()->addMenu("Screen Size");
    size->setObjectName("mnu_ScreenSize");
    mnu_StandardSize = size->addAction("Standard", this, [this] {
        // The choice is kept in DS as well as applied to this window. Both items pass the same two
        // sizes and differ in the flag and in the function called.
        DS.Full_Screen = false;
        Reset_Screen(*this, 9480, 11850);
    });
    mnu_StandardSize->setObjectName("mnu_StandardSize");
    mnu_FullScreen = size->addAction("Maximize", this, [this] {
        DS.Full_Screen = true;
        Maximize_Screen(*this, 9480, 11850);
    });
    mnu_FullScreen->setObjectName("mnu_FullScreen");
    mnu_Aspect = size->addAction("Aspect Ratio", this, [this] { Aspect_Ratio(); });
    mnu_Aspect->setObjectName("mnu_Aspect");
}

void frm_HomeScreen::Build_Preferences_And_About_Menus() {
    QMenu* preferences = menuBar()->addMenu("Preferences");
    preferences->setObjectName("mnu_Preferences_Menu");
    preferences
        ->addAction("Set Preferences", this,
                    [this] {
                        frm_Preferences& screen = Preferences_Screen();
                        // The state is put on the screen before it opens, and the home screen's
                        // own Activate runs after the modal call has returned.
                        screen.Show_State();
                        Centerform(screen);
                        Show_Screen_Modal(screen);
                        Activate();
                    })
        ->setObjectName("mnu_Preferences");

    QMenu* about = menuBar()->addMenu("&About");
    about->setObjectName("mnu_AboutMenu");
    about
        ->addAction("&About Velmora", this,
                    [] {
                        frm_About& screen = About_Screen();
                        Centerform(screen);
                        Show_Screen_Modal(screen);
                    })
        ->setObjectName("mnu_About");
    about
        ->addAction("&Disclaimer", this,
                    [] {
                        frm_Disclaimer& screen = Disclaimer_Screen();
                        Centerform(screen);
                        // Outside start-up the notice is opened without blocking, and its Done
                        // then merely hides it because DS.Starting_Up is false.
                        screen.show();
                    })
        ->setObjectName("mnu_Disclaimer");
}

frm_Preferences& frm_HomeScreen::Preferences_Screen() {
    // Made on first use and kept. The home screen is its parent, so Qt deletes it together with
    // the home screen and no other code may delete it.
    if (!Preferences) Preferences = new frm_Preferences(this);
    return *Preferences;
}

// The unit system is switched first and its defaults applied after, so a new design in the
// chosen format starts with the lengths of its own system rather than the old system's numbers
// relabelled.
void frm_HomeScreen::Format_Picked(bool europe) {
    Trap(europe ? "frm_Homescreen.mnu_Europe_Click" : "frm_Homescreen.mnu_USA_Click", [&] {
        // Answering No leaves before the first change to DS, so the design and the format stay as
        // they were.
        if (MsgBox(Format_Question(europe), vbYesNo) == vbNo) return;
        // The format brings a unit system with it: code 5, "mm-Kg-s", for the European one and
        // code 1, "in-lb-s", for the USA one.
        DS.WhichUnit = europe ? 5 : 1;
        Reset_All();
        // No action group links the two items, so both marks have to be set.
        mnu_USA->setChecked(!europe);
        mnu_Europe->setChecked(europe);
        // Set after Reset_All, so the chosen format stands whatever the reset leaves there.
        DS.Number_Format = europe ? Number_Format_Kind::Europe : Number_Format_Kind::USA;
        MassProp();
        Unit_Picked(DS.WhichUnit);
    });
}

// Says that the drawings are to scale; it changes nothing, so no window or picture is distorted.
void frm_HomeScreen::Aspect_Ratio() {
    Trap("frm_Homescreen.mnu_Aspect",
         [&] { MsgBox(Aspect_Ratio_Text(), vbOKOnly + vbInformation); });
}

} // namespace velmora
