// Help: the viewer shows the topic asked for, hands only a local document inside the help folder
// to the desktop's viewer, says plainly when it is missing; the home screen's Help menu, its two
// text answers, and the topic table other screens use.
#include "shell_fixture.h"

#include "platform/help_topics.h"
#include "platform/screen_placement.h"
#include "shell/frm_help.h"

#include <QAction>
#include <QTextBrowser>

#include <fstream>

using namespace velmora;

namespace {

class Shell_Help : public Shell {
protected:
    // Shell::SetUp has to run first: it chooses Docs and empties it, so a folder made earlier
    // would be lost. The directories come before the file because an ofstream does not create the
    // folders in its path.
    void SetUp() override {
        Shell::SetUp();
        Folder = Docs / "help";
        std::filesystem::create_directories(Folder / "helpfiles" / "velmora");
        // Plot_Help.pdf is the one topic present for every test here. Any other topic counts as
        // missing unless the test adds its file.
        std::ofstream(Folder / "helpfiles" / "velmora" / "Plot_Help.pdf") << "%PDF";
        Help_Folder = QString::fromStdString(Folder.string());
        Show_Help_Document = [this](const QString& file) { Shown.push_back(file.toStdString()); };
    }
    // The help folder and the viewer outlive a single test, so they are put back before the base
    // class deletes Docs, the folder they refer to.
    void TearDown() override {
        Help_Folder.clear();
        Help_Screen().hide();
        Shell::TearDown();
    }
    // The name must be that of an existing action, since findChild gives nullptr for an unknown
    // one and the call would crash. A disabled action does nothing when triggered.
    void Trigger(const char* name) { Home().findChild<QAction*>(name)->trigger(); }
    std::string Page() { return Help_Screen().WebBrowser1->toPlainText().toStdString(); }
    std::filesystem::path Folder;
    // Hides Shell::Shown, which holds dialogs: in these tests the plain name means document paths,
    // while the modal hook and Open_From_Home go on using the base member.
    std::vector<std::string> Shown;
};

} // namespace

// Runs an installed topic and then a missing one through the same viewer, so the second half also
// proves that nothing of the first document remains.
TEST_F(Shell_Help, Topics_Show_Their_Document_Or_Say_It_Is_Missing) {
    Trigger("mnu_Plothelp");
    const std::string plot = (Folder / "helpfiles" / "velmora" / "Plot_Help.pdf").string();
    EXPECT_EQ(Shown, std::vector<std::string>{plot});
    frm_Help& viewer = Help_Screen();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.windowTitle().toStdString(), "Help for " + DS.Program_Title + "Help Screen");
    EXPECT_NE(Page().find(plot), std::string::npos);

    // A second topic while the viewer is shown replaces the document.
    Trigger("mnu_Stresshelp");
    // Still the one entry from the plot topic: a missing document is not handed to the desktop,
    // though the viewer stays up to report it.
    EXPECT_EQ(Shown.size(), 1u);
    EXPECT_TRUE(viewer.isVisible());
    // The path asked for is kept even when no such file exists, so Current_Path tells which topic
    // was chosen, not that it was found.
    EXPECT_EQ(viewer.Current_Path, "/helpfiles/velmora/Stress_Help.pdf");
    // The page missing is named as the file it would be in the help folder.
    EXPECT_NE(Page().find("The help page " + Folder.string() +
                          "/stress_help.html is not installed on this computer."),
              std::string::npos)
        << Page();
    // Rules out two things at once: the plot document's path left over from before, and the
    // missing topic named by its .pdf path.
    EXPECT_EQ(Page().find(".pdf"), std::string::npos) << Page();
    EXPECT_TRUE(Port->Boxes.empty());
    viewer.mnu_Close->trigger();
    EXPECT_FALSE(viewer.isVisible());
}

// Three ways a path can look right and still be refused: a link that leads out of the folder, a
// directory with a document's name, and a path that climbs out through "..".
TEST_F(Shell_Help, Only_Files_Inside_The_Help_Folder_Are_Handed_On) {
    const std::filesystem::path outside = Docs / "outside.pdf";
    std::ofstream(outside) << "%PDF";
    std::filesystem::create_symlink(outside, Folder / "helpfiles" / "velmora" / "FFT_Help.pdf");
    std::filesystem::create_directories(Folder / "helpfiles" / "velmora" / "SizeCam_Help.pdf");
    Trigger("mnu_FFTHelp");
    Trigger("mnu_Sizecamhelp");
    EXPECT_TRUE(Shown.empty());
    // From the help folder this path leads to Docs/outside.pdf, which was written above. The empty
    // answer therefore comes from where the file lies, not from its absence.
    EXPECT_TRUE(Help_File_Of("/../outside.pdf").isEmpty());
}

// Document topics are found under the form's name, a dot and the action's name. The two items
// triggered afterwards answer with a message box instead and leave the viewer closed.
TEST_F(Shell_Help, Menu_Structure_And_Text_Answers) {
    const char* topics[] = {"mnu_CopyHelp",    "mnu_FileGeneral",     "mnu_Importhelp",
                            "mnu_ExportHelp",  "mnu_Spreadsheethelp", "mnu_SVAhelp",
                            "mnu_UnitsHelp",   "mnu_ExamplesHelp",    "mnu_FFTHelp",
                            "mnu_SVAJ_Verbal", "mnu_Plothelp",        "mnu_PrintHelp",
                            "mnu_Sizecamhelp", "mnu_Dynamicshelp",    "mnu_Vibrationhelp",
                            "mnu_Stresshelp",  "mnu_Manual"};
    for (const char* name : topics) {
        SCOPED_TRACE(name);
        ASSERT_NE(Home().findChild<QAction*>(name), nullptr);
        EXPECT_FALSE(Help_Path_Of(std::string("frm_HomeScreen.") + name).empty());
    }
    Trigger("mnu_Drawhelp");
    Trigger("mnu_Linkagehelp");
    ASSERT_EQ(Port->Boxes.size(), 2u);
    // The texts are compared exactly, with their bare \r line ends and the blanks before them, so
    // rewrapping a message breaks the test.
    EXPECT_EQ(Port->Boxes[0].Text,
              "The Draw Cam button brings up a screen from which you can\r"
              "display the cam profile and run the cam. \r"
              "The pressure angle and radius of curvature can be calculated \r"
              "and displayed on this screen also. \r\r"
              "The Back button on the Draw Cam screen takes you to the \r"
              "Size Cam screen where you can redefine the follower parameters. \r"
              "You can also reach the Linkage Select screen from Draw Cam. \r\r");
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbInformation);
    EXPECT_EQ(Port->Boxes[1].Text,
              "A linkage requires that you have an oscillating follower.\r"
              "The Linkage button will be disabled otherwise.\r\r"
              "The Linkage button brings up a screen from which you can select the \r"
              "type of follower linkage. Additional help is available on that screen. \r\r");
    EXPECT_FALSE(Help_Screen().isVisible());
}

// The video is handed to the desktop with the viewer left closed, whereas the mnu_Video1 item
// brings the viewer up.
TEST_F(Shell_Help, Video_Goes_To_The_Browser_Only_And_Tutorial_Keeps_The_Home_Screen) {
    std::ofstream(Folder / "helpfiles" / "velmora" / "SVAJ_Video6.wmv") << "video";
    Trigger("mnu_SVAJ_Video");
    EXPECT_FALSE(Help_Screen().isVisible());
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_NE(Shown[0].find("SVAJ_Video6.wmv"), std::string::npos);

    // Shown first so that the later check means something: a home screen hidden from the start
    // could not reveal whether the item hides it.
    Home().show();
    Trigger("mnu_Video1");
    EXPECT_TRUE(Help_Screen().isVisible());
    EXPECT_TRUE(Home().isVisible());
    Home().hide();
}

TEST_F(Shell_Help, Topic_Table_For_Other_Screens) {
    const struct {
        const char* Opener;
        const char* Path;
    } cases[] = {
        {"frm_SizeCam.mnu_Manual", "/helpfiles/velmora/Velmora_Manual.pdf"},
        {"frm_InputData.mnu_SVAJ_Video", "/helpfiles/velmora/SVAJ_Video6.avi"},
        {"frm_PlotSelect3.mnu_Help", "/helpfiles/velmora/Plot_Help.pdf"},
        {"frm_Import_data.mnu_Startangle", "/helpfiles/velmora/StartAngleHelp.pdf"},
        {"frm_MassProp6.mnu_Help", "/helpfiles/velmora/Massprop_Help.pdf"},
        {"frm_PlotType.mnu_Help", "/helpfiles/linkages/linkage_plot_help.pdf"},
        {"frm_HomeScreen.mnu_Drawhelp", ""},
    };
    // The opener is printed on failure because the loop has one expectation for all rows. An empty
    // path is the answer for an item that has no document, such as the Draw help text.
    for (const auto& c : cases) EXPECT_EQ(Help_Path_Of(c.Opener), c.Path) << c.Opener;
    // The two letters in the name come from the arguments: the cam kind gives R, B or L, and the
    // flag gives T for true or O for false, so Barrel with false is BO.
    EXPECT_EQ(Phi_Help_Path(Cam_Kind::Radial, true), "/helpfiles/velmora/Phi_RT_Help.pdf");
    EXPECT_EQ(Phi_Help_Path(Cam_Kind::Barrel, false), "/helpfiles/velmora/Phi_BO_Help.pdf");
    EXPECT_EQ(Phi_Help_Path(Cam_Kind::Linear, true), "/helpfiles/velmora/Phi_LT_Help.pdf");
    EXPECT_EQ(Linkage_Help_Path(6), "/helpfiles/velmora/Sixbar_Help.pdf");
    EXPECT_EQ(Linkage_Help_Path(4), "/helpfiles/velmora/Fourbar_Help.pdf");

    // A screen's help item hides the screen while the viewer comes up and shows it again.
    QDialog screen;
    screen.show();
    Open_Help_For("frm_SizeCam.mnu_Prime", &screen);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(Help_Screen().Current_Path, "/helpfiles/velmora/Prime_Help.pdf");
}

// The enlarged size is worked out from the current monitor by the same function, so the test holds
// on any display. Shrink must come back to fixed figures whatever the monitor was.
TEST_F(Shell_Help, Enlarge_And_Shrink) {
    frm_Help& viewer = Help_Screen();
    viewer.Enlarge();
    const Monitor_Twips m = Current_Monitor();
    const Help_Sizes expected =
        Help_Enlarged(static_cast<int>(m.Height), static_cast<int>(m.Width));
    EXPECT_EQ(viewer.Sizes.Viewer_Height, expected.Viewer_Height);
    EXPECT_EQ(viewer.Sizes.Viewer_Width, expected.Viewer_Width);
    viewer.Shrink();
    EXPECT_EQ(viewer.Sizes.Viewer_Height, 9900);
    EXPECT_EQ(viewer.Sizes.Viewer_Width, 12015);
}
