// The home screen's Help menu: topics by menu, by button and general, the two topics answered by
// a short text, and the aspect-ratio entry.
#include "shell/frm_home_screen.h"

#include "platform/help_topics.h"
#include "shell/frm_help.h"
#include "state/ui_port.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace velmora {

// Fills the home screen's Help menu and ties its items to their answers. Most items go through one
// small helper that turns the item's object name into a key and passes it to Open_Help_For when
// the item is picked. The Draw Cam and Linkage items show the fixed texts below in a message box
// instead, and the SVAJ video chooses between the viewer and a message at the time of the click.
const char* const Drawcam_Help_Text =
    "The Draw Cam button brings up a screen from which you can\r"
    "display the cam profile and run the cam. \r"
    "The pressure angle and radius of curvature can be calculated \r"
    "and displayed on this screen also. \r\r"
    "The Back button on the Draw Cam screen takes you to the \r"
    "Size Cam screen where you can redefine the follower parameters. \r"
    "You can also reach the Linkage Select screen from Draw Cam. \r\r";

const char* const Linkage_Help_Text =
    "A linkage requires that you have an oscillating follower.\r"
    "The Linkage button will be disabled otherwise.\r\r"
    "The Linkage button brings up a screen from which you can select the \r"
    "type of follower linkage. Additional help is available on that screen. \r\r";

void frm_HomeScreen::Build_Help_Menu() {
    QMenu* help = menuBar()->addMenu("Help");
    help->setObjectName("mnu_Help");
    // A topic item: the standard three steps, reported under the item's own name.
    auto topic = [this](QMenu* menu, const char* caption, const char* name) {
        // The object name doubles as the lookup key: "mnu_Plothelp" asks for
        // "frm_HomeScreen.mnu_Plothelp". Renaming an item therefore changes which topic it asks
        // for. The key is captured by copy because the action outlives this call.
        const std::string opener = std::string("frm_HomeScreen.") + name;
        menu->addAction(caption, this, [opener] { Open_Help_For(opener); })->setObjectName(name);
    };
    topic(help, "Copy to Clipboard", "mnu_CopyHelp");

    QMenu* items = help->addMenu("Menu Items");
    QMenu* file = items->addMenu("File");
    topic(file, "General", "mnu_FileGeneral");
    topic(file, "Import Profile", "mnu_Importhelp");
    QMenu* exports = file->addMenu("Export");
    topic(exports, "Cam Profile", "mnu_ExportHelp");
    topic(exports, "Spreadsheet", "mnu_Spreadsheethelp");
    topic(exports, "SVA Data", "mnu_SVAhelp");
    topic(items, "Units", "mnu_UnitsHelp");
    topic(items, "Examples", "mnu_ExamplesHelp");
    topic(items, "FFT", "mnu_FFTHelp");

    QMenu* buttons = help->addMenu("Buttons");
    QMenu* svaj = buttons->addMenu("SVAJ");
    topic(svaj, "Instructions", "mnu_SVAJ_Verbal");
    // A video only goes to the viewer's browser, which hands it to the desktop's player; the
    // page written in its place is shown in the viewer like any topic.
    svaj->addAction("Video", this,
                    [] {
                        const char* opener = "frm_HomeScreen.mnu_SVAJ_Video";
                        const std::string path = Help_Path_Of(opener);
                        // Help_File_Of gives an empty name when the file is not there, so a
                        // missing page falls through to Navigate as a video does, and the message
                        // appears when Navigate returns false.
                        if (Help_File_Of(path).endsWith(".html"))
                            Open_Help_For(opener);
                        else if (!Help_Screen().Navigate(path))
                            MsgBox(Help_Missing_Text(path), vbOKOnly + vbInformation);
                    })
        ->setObjectName("mnu_SVAJ_Video");
    topic(buttons, "Plot", "mnu_Plothelp");
    topic(buttons, "Print", "mnu_PrintHelp");
    topic(buttons, "Size Cam", "mnu_Sizecamhelp");
    buttons
        ->addAction("Draw Cam", this, [] { MsgBox(Drawcam_Help_Text, vbOKOnly + vbInformation); })
        ->setObjectName("mnu_Drawhelp");
    topic(buttons, "Dynamics", "mnu_Dynamicshelp");
    buttons->addAction("Linkage", this, [] { MsgBox(Linkage_Help_Text, vbOKOnly + vbInformation); })
        ->setObjectName("mnu_Linkagehelp");
    topic(buttons, "Vibration", "mnu_Vibrationhelp");
    topic(buttons, "Stress", "mnu_Stresshelp");

    QMenu* general = help->addMenu("General");
    topic(general, "User Manual", "mnu_Manual");
    // This item hands over the home screen as caller, where the topic items leave the caller null.
    general
        ->addAction("Video Tutorial", this,
                    [this] { Open_Help_For("frm_HomeScreen.mnu_Video1", this); })
        ->setObjectName("mnu_Video1");

    // Runs the same method as the Aspect Ratio item of the Screen Size menu, so both show one
    // text.
    help->addAction("Circles and Aspect Ratio", this, [this] { Aspect_Ratio(); })
        ->setObjectName("mnu_Circles");
}

} // namespace velmora
