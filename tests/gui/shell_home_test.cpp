// The home screen as a new user meets it: start-up, the gating of buttons and menus by result
// level, the status strip, the checks before vibration and linkage, the title screen, the
// start-up notice and the quit dialog.
#include "design/examples.h"
#include "design/home_gating.h"
#include "design/initialize.h"
#include "input/frm_inputdata.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "platform/status_strip.h"
#include "shell/form_captions.h"
#include "shell/frm_help.h"
#include "shell/frm_home_screen.h"
#include "shell/shell_start.h"
#include "shell/small_screens.h"
#include "shell_fixture.h"
#include "sizing/screens/frm_animate.h"
#include "sizing/screens/frm_sizecam.h"
#include "state/columns.h"
#include "state/preferences.h"

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace velmora;

namespace {

// One row of the gating table: the result levels and cam kind to set, and the buttons expected to
// be enabled. Enabled is matched by position with the button array in the test, so both must keep
// the same order.
struct Level_Case {
    bool Calculated, Sized, Dynamicflag, Data_Imported;
    Cam_Kind Camtype;
    // S-V-A-J, Size, Draw, Dynamics, Vibration, Stress, Linkage, Plot, Print
    std::array<bool, 9> Enabled;
};

} // namespace

// Sets the levels directly, without any calculation, and reads back which buttons and menu items
// the home screen offers.
TEST_F(Shell, Buttons_Follow_The_Result_Levels) {
    // Compare neighbouring rows to see each rule. With a sized cam, Draw is on for Radial but off
    // for Barrel and Linear; imported data changes only the first entry, switching S-V-A-J input
    // off.
    const Level_Case cases[] = {
        {false, false, false, false, Cam_Kind::Radial, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {true, false, false, false, Cam_Kind::Radial, {1, 1, 0, 0, 0, 0, 0, 1, 1}},
        {true, true, false, false, Cam_Kind::Radial, {1, 1, 1, 1, 0, 0, 1, 1, 1}},
        {true, true, false, false, Cam_Kind::Barrel, {1, 1, 0, 1, 0, 0, 1, 1, 1}},
        {true, true, false, false, Cam_Kind::Linear, {1, 1, 0, 1, 0, 0, 1, 1, 1}},
        {true, true, true, false, Cam_Kind::Radial, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // Forces stand on a sized cam: without the sizing they fall, and nothing offers them.
        {true, false, true, false, Cam_Kind::Radial, {1, 1, 0, 0, 0, 0, 0, 1, 1}},
        {true, true, true, true, Cam_Kind::Radial, {0, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    frm_HomeScreen& h = Home();
    for (const Level_Case& c : cases) {
        // Every row sets all five values, so none carries over from the row before. The buttons do
        // not follow the state by themselves; Refresh applies it.
        DS.Calculated = c.Calculated;
        DS.Sized = c.Sized;
        DS.Dynamicflag = c.Dynamicflag;
        DS.Data_Imported = c.Data_Imported;
        DS.Camtype = c.Camtype;
        h.Refresh();
        const std::array<QPushButton*, 9> buttons = {h.cmd_Input,   h.cmd_Size,  h.cmd_Draw,
                                                     h.cmd_Force,   h.cmd_Model, h.cmd_Stress,
                                                     h.cmd_Linkage, h.cmd_Plot,  h.cmd_Print};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(buttons[i]->isEnabled(), c.Enabled[i])
                << buttons[i]->objectName().toStdString() << " calc " << c.Calculated << " sized "
                << c.Sized << " dyn " << c.Dynamicflag << " imported " << c.Data_Imported << " "
                << Kind_Text(c.Camtype);
        EXPECT_TRUE(h.cmd_Quit->isEnabled());
        // New, Save and the FFT item need calculated results, Export needs a sized cam, and Quit
        // and Open are offered in every row.
        EXPECT_EQ(h.mnu_New->isEnabled(), c.Calculated);
        EXPECT_EQ(h.mnu_Save->isEnabled(), c.Calculated);
        EXPECT_EQ(h.mnu_CalcFFT->isEnabled(), c.Calculated);
        EXPECT_EQ(h.mnu_Export->isEnabled(), c.Sized);
        EXPECT_TRUE(h.mnu_Open->isEnabled());
    }
}

// Lamps 0 to 9 stand for levels and are hidden until reached; label 10 names the unit system. The
// strip itself is never shown, so the test asks isHidden, which reports a label's own setting,
// where isVisible would be false for all of them.
TEST_F(Shell, Status_Strip_Shows_Levels_And_Unit_System) {
    Status_Strip strip;
    strip.Refresh();
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(strip.lbl_Status(i)->isHidden()) << i;
    EXPECT_EQ(strip.lbl_Status(10)->text().toStdString(), "mm-kg-N-s");

    // Lights lamp 0 for the loaded file, lamp 1 for the sizing and lamp 7 for the FFT. Lamp 2
    // stays dark because no dynamics were calculated.
    DS.File_Loaded = true;
    DS.Sized = true;
    DS.FFT_Done = true;
    DS.WhichUnit = 3;
    strip.Refresh();
    EXPECT_FALSE(strip.lbl_Status(0)->isHidden());
    EXPECT_EQ(strip.lbl_Status(0)->text().toStdString(), "DiskFile");
    EXPECT_FALSE(strip.lbl_Status(1)->isHidden());
    EXPECT_TRUE(strip.lbl_Status(2)->isHidden());
    EXPECT_FALSE(strip.lbl_Status(7)->isHidden());
    EXPECT_EQ(strip.lbl_Status(10)->text().toStdString(), "m-kg-N-s");

    // File_Loaded is still true here, so this also shows that "Imported" takes precedence over
    // "DiskFile" on lamp 0. With both cleared, a calculated design reads "S-V-A-J".
    DS.Data_Imported = true;
    strip.Refresh();
    EXPECT_EQ(strip.lbl_Status(0)->text().toStdString(), "Imported");
    DS.Data_Imported = DS.File_Loaded = false;
    DS.Calculated = true;
    strip.Refresh();
    EXPECT_EQ(strip.lbl_Status(0)->text().toStdString(), "S-V-A-J");
}

// The state meets the level of every button clicked and also the checks made on the click: no
// dwell at the start for vibration, an oscillating follower for linkage.
TEST_F(Shell, Buttons_Open_Their_Screens_With_Captions) {
    DS.Calculated = DS.Sized = DS.Dynamicflag = true;
    DS.Translating = false;
    DS.Rise_Fall_Dwell[1] = Motion_Kind::Rise;
    // Force closure leads the vibration button to frm_ModelType. With form closure it opens
    // frm_Model directly, as the refusals test shows.
    DS.Closure = Closure_Kind::Force;
    // Needed before the clicks: a disabled button ignores click(), and nothing would be recorded.
    Home().Refresh();
    for (QPushButton* b : {Home().cmd_Size, Home().cmd_Plot, Home().cmd_Model, Home().cmd_Linkage})
        b->click();
    const std::vector<std::string> expected = {"frm_SizeCam", "frm_PlotType", "frm_ModelType",
                                               "frm_LinkageType"};
    EXPECT_EQ(Opened, expected);
    EXPECT_EQ(Captions[0], DS.Program_Title + "Size Cam");
    EXPECT_TRUE(Port->Boxes.empty());
}

// Compares addresses rather than names: the dialog run modally must be the same instance the
// accessor returns, or callers would be reading a different screen.
TEST_F(Shell, Built_Screens_Open_In_Place_Of_Their_Frames) {
    Home().cmd_Input->click();
    // Enabled by hand because no results exist in this test, and a click on a disabled button
    // would do nothing. The same goes for Draw below.
    Home().cmd_Size->setEnabled(true);
    Home().cmd_Size->click();
    ASSERT_EQ(Shown.size(), 2u);
    EXPECT_EQ(Shown[0], &Input_Data_Screen());
    EXPECT_EQ(Shown[1], &SizeCam_Screen());
    Home().cmd_Draw->setEnabled(true);
    Home().cmd_Draw->click();
    ASSERT_EQ(Shown.size(), 3u);
    EXPECT_EQ(Shown[2], &Animate_Screen());
}

TEST_F(Shell, Captions_Carry_The_Screen_Names_Behind_The_Title_Line) {
    const std::pair<const char*, const char*> cases[] = {
        {"frm_HomeScreen", "Home Screen"},
        {"frm_PlotSelect3", "Select Plot Data"},
        {"frm_PrintData", "Output Screen"},
        {"frm_Linkage", "Cam Linkage"},
        {"frm_MassProp4", "Mass Properties"},
        {"frm_MassProp6", "Mass Properties"},
        {"frm_CamSlider6", "Sixbar Slider Linkage"},
        {"frm_Myplot2", ""},
        {"frm_About", ""},
    };
    // The title line ends in ten blanks, and they are the only gap before a screen's name, which
    // is appended without a separator. Screens with an empty name show the title line alone.
    ASSERT_EQ(DS.Program_Title.substr(DS.Program_Title.size() - 10), std::string(10, ' '));
    for (const auto& [name, tail] : cases)
        EXPECT_EQ(Screen_Caption(name).toStdString(), DS.Program_Title + tail) << name;
}

// The levels enable both buttons, so the refusals come from the checks made on the click. Each
// leaves one message box and opens no screen.
TEST_F(Shell, Vibration_And_Linkage_Refusals) {
    DS.Calculated = DS.Sized = DS.Dynamicflag = true;
    DS.Rise_Fall_Dwell[1] = Motion_Kind::Dwell;
    DS.Translating = true;
    Home().Refresh();
    Home().cmd_Model->click();
    Home().cmd_Linkage->click();
    EXPECT_TRUE(Opened.empty());
    ASSERT_EQ(Port->Boxes.size(), 2u);
    // rfind with position 0 can match only at the start of the text, so zero means the message
    // begins with these words; the rest is left open.
    EXPECT_EQ(Port->Boxes[0].Text.rfind("Your current SVAJ program starts with a dwell segment.\r\r"
                                        "This arrangement",
                                        0),
              0u);
    EXPECT_EQ(Port->Boxes[1].Text, " This feature requires an oscillating follower. \r"
                                   " Your cam currently has a translating follower.");

    // Only the vibration side is put right. The follower is still translating, so linkage is not
    // tried again, and Opened holds just the one screen.
    DS.Rise_Fall_Dwell[1] = Motion_Kind::Rise;
    DS.Closure = Closure_Kind::Form;
    Home().cmd_Model->click();
    EXPECT_EQ(Opened, std::vector<std::string>{"frm_Model"});
    EXPECT_EQ(DS.Model_Type, Model_Kind::Form_Closed);
}

// The window's close event and the Quit button both lead to the same dialog. The close event is
// refused, so the window stays until the user answers Yes.
TEST_F(Shell, Closing_The_Window_Leads_To_The_Quit_Dialog) {
    QCloseEvent close;
    QApplication::sendEvent(&Home(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(Opened, std::vector<std::string>{"frm_Quit"});
    EXPECT_EQ(Quit_Screen().SSFrame1->findChild<QLabel*>()->text().toStdString(),
              "Do you really want to Quit?");
    // The modal hook only records the dialog, so the test answers by clicking its buttons itself.
    // Yes reaches the fixture's end hook, which counts and returns, letting the test go on.
    Quit_Screen().cmd_NoQuit->click();
    EXPECT_EQ(Terminated, 0);
    Home().cmd_Quit->click();
    EXPECT_EQ(Opened.size(), 2u);
    Quit_Screen().cmd_YesQuit->click();
    EXPECT_EQ(Terminated, 1);
    EXPECT_TRUE(Port->Boxes.empty());
}

// The first activation uses up Starting_Up, so the second call adds no box. An administrator gets
// none even on a first activation, for which the flag has to be set again.
TEST_F(Shell, First_Activation_Shows_The_Path_Notice_Only_To_Non_Administrators) {
    DS.Data_Path = "/home/someone/Documents/VELMORA/";
    DS.Starting_Up = true;
    DS.Is_Administrator = false;
    Home().Activate();
    Home().Activate();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "Your default path for saved files is: /home/someone/Documents/VELMORA/");
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbInformation);
    EXPECT_FALSE(DS.Starting_Up);

    Port->Boxes.clear();
    DS.Starting_Up = true;
    DS.Is_Administrator = true;
    Home().Activate();
    EXPECT_TRUE(Port->Boxes.empty());
}

// Runs each of the nine list entries from a reset state and checks the finished design: all levels
// reached, key figures right, buttons and unit menu in step, and a usable profile.
TEST_F(Shell, Every_Example_Ends_Calculated_Sized_With_Dynamics) {
    struct Example_Case {
        int List_Index;
        int Segments;
        float Omega;
        float Prime_Rad;
        int Unit;
    };
    // Lengths in millimetres (the default system) or inches for the oscillating family.
    const Example_Case cases[] = {
        {0, 3, 15.0f, 3 * 25.4f, 5},      {1, 4, 18.0f, 4 * 25.4f, 5}, {2, 3, 15.0f, 100.0f, 5},
        {3, 8, 10.471975f, 4 * 25.4f, 5}, {4, 4, 21.0f, 2.5f, 1},      {5, 4, 21.0f, 2.5f, 1},
        {6, 4, 21.0f, 2.5f, 1},           {7, 4, 21.0f, 2.5f, 1},      {8, 4, 21.0f, 2.5f, 1},
    };
    for (const Example_Case& c : cases) {
        // Without the reset, the second example would meet the first one's unsaved design and ask
        // about saving it, and the check for no boxes at the end would fail. The title and
        // Starting_Up are then set as in SetUp.
        Reset_Design_State_For_Test();
        Main_Values();
        Initialize();
        DS.Program_Title = Build_Program_Title();
        DS.Starting_Up = false;
        Home().Run_Example(c.List_Index);
        SCOPED_TRACE(c.List_Index);
        EXPECT_TRUE(DS.Calculated);
        EXPECT_TRUE(DS.Sized);
        EXPECT_TRUE(DS.Dynamicflag);
        // Opened collects the screens of all passes, so only its last entry belongs to the current
        // example: each one ends on the draw screen.
        EXPECT_EQ(Opened.back(), "frm_Animate");
        EXPECT_FALSE(DS.File_Saved);
        EXPECT_EQ(DS.Num_Segments, c.Segments);
        EXPECT_FLOAT_EQ(DS.Omega, c.Omega);
        // The tolerance is relative, so it suits both unit systems: about 0.0076 at 76.2 mm and
        // 0.00025 at 2.5 in.
        EXPECT_NEAR(DS.Prime_Rad, c.Prime_Rad, 1e-4f * c.Prime_Rad);
        EXPECT_EQ(DS.WhichUnit, c.Unit);
        // Entry 4 shares its prime radius and units with the later ones but has no linkage; those
        // from entry 5 on have one.
        EXPECT_EQ(bool(DS.Linkageflag), c.List_Index >= 5);
        EXPECT_TRUE(Home().cmd_Size->isEnabled());
        EXPECT_TRUE(Home().cmd_Plot->isEnabled());
        EXPECT_TRUE(Home().mnu_pick[c.Unit]->isChecked());
        // The profile is there for the exports: every point lies at its radius from the centre.
        for (int i : {0, DS.Num_Points / 3}) {
            // Samples the first point and one a third of the way round. The coordinates must give
            // back the stored radius by Pythagoras, so the three columns have to be filled
            // together.
            const double x = DS.Cam_Data(Col_X_coord, i), y = DS.Cam_Data(Col_Y_coord, i);
            EXPECT_GT(DS.Cam_Data(Col_Radius, i), 0) << i;
            EXPECT_NEAR(std::hypot(x, y), DS.Cam_Data(Col_Radius, i), 1e-4 * DS.Prime_Rad) << i;
        }
    }
    // The message after << is evaluated only when the check fails, that is when there is a box, so
    // Boxes[0] is not read from an empty list.
    EXPECT_TRUE(Port->Boxes.empty()) << Port->Boxes[0].Text;
}

// The segment count tells the designs apart: example 0 has 3 and example 1 has 4, so a count of 3
// means the old design was kept and 4 that it was replaced.
TEST_F(Shell, Example_Over_An_Unsaved_Design_Asks_First) {
    // An example was never saved: replacing it asks.
    Home().Run_Example(0);
    Port->Boxes.clear();
    // Yes leads on to saving, but no path is queued for the save dialog, which therefore counts as
    // cancelled. That must stop the example too, or the unsaved design would be lost.
    Port->Answers = {vbYes};
    Home().Run_Example(1);
    ASSERT_GE(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "The current data has not been saved.  Do you want to save it before resetting?");
    // The save dialog is cancelled: the design stays as it was.
    EXPECT_EQ(DS.InputData.cmb_Examples, Example_Names[0]);
    EXPECT_EQ(DS.Num_Segments, 3);
    EXPECT_TRUE(DS.Sized);
    Port->Boxes.clear();
    Port->Answers = {vbNo};
    Home().Run_Example(1);
    EXPECT_EQ(DS.Num_Segments, 4);
}

// Cancel must leave the results alone; OK clears them and the saved mark, and puts the data path
// back from the last file to the data folder.
TEST_F(Shell, New_Asks_And_Resets_To_The_Data_Folder) {
    Home().Run_Example(0);
    DS.Data_Folder = "/tmp/VELMORA/";
    DS.Data_Path = "/tmp/elsewhere/old.cam";
    // Marked as saved, so one queued answer per call is enough: only the reset itself has to be
    // confirmed.
    DS.File_Saved = true;
    Port->Answers = {vbCancel};
    Home().New_Design();
    EXPECT_TRUE(DS.Calculated);
    Port->Answers = {vbOK};
    Home().New_Design();
    EXPECT_FALSE(DS.Calculated);
    EXPECT_FALSE(DS.File_Saved);
    EXPECT_EQ(DS.Data_Path, "/tmp/VELMORA/");
    EXPECT_FALSE(Home().cmd_Size->isEnabled());
}

// A new title line reaches the screens made so far and makes no other; a screen made later
// captions itself with it.
TEST_F(Shell, A_New_Title_Line_Captions_The_Screens_Made_So_Far) {
    // Asking for the screen creates it. It stands for the screens already made when the title
    // changes, while the draw screen is kept unmade for the second half.
    frm_SizeCam& size = SizeCam_Screen();
    ASSERT_FALSE(Screen_Made<frm_Animate>());
    DS.Program_Title = "Other title  ";
    Update_Form_Titles();
    EXPECT_EQ(size.windowTitle().toStdString(), "Other title  Size Cam");
    // Screen_Made looks without creating. Calling Animate_Screen() here would build the very
    // screen whose absence is being checked, so that call comes afterwards.
    EXPECT_FALSE(Screen_Made<frm_Animate>());
    EXPECT_EQ(Animate_Screen().windowTitle().toStdString(), "Other title  Draw Cam");
    EXPECT_EQ(Captioned_Screen("frm_Animate"), &Animate_Screen());
}

// Walks the whole start in the user's order: program start, title screen, Abort and No, Start, the
// notice, then the home screen with the path message. Each step relies on the state the one before
// it left.
TEST_F(Shell, Start_Up_As_A_New_User) {
    // Discards what SetUp prepared, so the title, paths and flags checked below come from
    // Start_Program itself.
    Reset_Design_State_For_Test();
    char name[] = "velmora";
    char* argv[] = {name};
    ASSERT_TRUE(Start_Program(nullptr, 1, argv));
    EXPECT_EQ(DS.Program_Title, "VELMORA Release 9  Rev 9.0   11/30/08          ");
    EXPECT_EQ(Home().windowTitle().toStdString(), DS.Program_Title + "Home Screen");
    // The preferences file and data path land inside Docs because the fixture points the XDG
    // variables there, which keeps the user's own settings untouched.
    EXPECT_TRUE(std::filesystem::exists(Docs / "config" / "velmora" / "Preferences.txt"));
    EXPECT_EQ(DS.Data_Path, (Docs / "VELMORA").string() + "/");
    // Starting_Up stays set until the home screen is first activated; the path message further
    // down depends on it.
    EXPECT_TRUE(DS.Starting_Up);
    EXPECT_FALSE(Home().isVisible());
    // Start-up builds no screen the home screen does not show: each is made on first use.
    EXPECT_FALSE(Screen_Made<frm_InputData>());
    EXPECT_FALSE(Screen_Made<frm_SizeCam>());
    EXPECT_FALSE(Screen_Made<frm_Animate>());
    EXPECT_FALSE(Screen_Made<frm_Help>());

    Show_Title_Screen();
    frm_Title& title = Title_Screen();
    ASSERT_TRUE(title.isVisible());
    EXPECT_EQ(title.windowTitle().toStdString(), DS.Program_Title);
    // The version label is the title line without the program's name in front and the blanks
    // behind.
    EXPECT_EQ(title.lbl_Version->text().toStdString(), "Release 9  Rev 9.0   11/30/08");
    EXPECT_EQ(title.lbl_Header->text().toStdString(),
              "A Program for the Synthesis and Analysis of Cam-Follower Systems");

    // A monitor high enough for the design size: the title screen gets it (8950 x 11850 twips),
    // centred across at the common top.
    // The size is the whole window, its frame included.
    ASSERT_GE(Current_Monitor().Height - 400, 8950);
    // At 15 twips to the pixel, 8950 gives 596.67, rounded to 597, and 11850 gives exactly 790.
    EXPECT_EQ(title.frameGeometry().height(), 597);
    EXPECT_EQ(title.frameGeometry().width(), 790);
    EXPECT_EQ(title.y(), std::lround(Placement.Form_Top_Min / Twips_Per_Pixel));

    // Abort, then No: the title screen stays and Start still works.
    title.cmd_Abort->click();
    EXPECT_EQ(Opened, std::vector<std::string>{"frm_Quit"});
    Quit_Screen().cmd_NoQuit->click();
    EXPECT_EQ(Terminated, 0);

    DS.Is_Administrator = false;
    // Enter on the focused Start button starts like a click.
    title.cmd_Start->setFocus();
    QTest::keyClick(title.cmd_Start, Qt::Key_Return);
    EXPECT_FALSE(title.isVisible());
    EXPECT_EQ(Opened.back(), "frm_Disclaimer");
    EXPECT_FALSE(Home().isVisible());
    frm_Disclaimer& notice = Disclaimer_Screen();
    // The Start button opened the notice through the modal hook, which records it without showing
    // it, so the test shows it before using its Done button.
    notice.show();
    EXPECT_EQ(notice.label1->text().toStdString(),
              "A Program for the Design and Analysis of Cam-Follower Systems.");
    EXPECT_EQ(notice.lbl_Disclaimer->text().toStdString(), Notice_Disclaimer);
    // During start-up, Done passes on to the home screen. Its appearance activates it, which
    // clears Starting_Up and brings the path message without the test calling Activate.
    notice.cmd_Done->click();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_TRUE(Home().isVisible());
    EXPECT_FALSE(DS.Starting_Up);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Your default path for saved files is: " + DS.Data_Path);

    // Opened again from the About menu after start-up, the notice only hides.
    Home().hide();
    // This entry shows the notice directly, not through the modal hook, which would have left it
    // hidden. With Starting_Up now false, Done no longer brings up the home screen.
    Home().findChild<QAction*>("mnu_Disclaimer")->trigger();
    EXPECT_TRUE(notice.isVisible());
    notice.cmd_Done->click();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_FALSE(Home().isVisible());
}

// Changing units converts the design, while changing the time base throws its results away.
TEST_F(Shell, Units_And_Time_Base_Menus) {
    Home().Run_Example(0);
    const float prime_mm = DS.Prime_Rad;
    Port->Answers = {vbNo, vbOK}; // not saved first; the conversion confirmed
    Home().mnu_pick[1]->trigger();
    EXPECT_EQ(DS.WhichUnit, 1);
    // Example 0 has a prime radius of 76.2 mm, so the converted value should be close to 3 in.
    EXPECT_NEAR(DS.Prime_Rad, prime_mm / 25.4f, 1e-3f);
    EXPECT_TRUE(Home().mnu_pick[1]->isChecked());
    EXPECT_FALSE(Home().mnu_pick[5]->isChecked());
    EXPECT_EQ(Home().Pnl_Status->lbl_Status(10)->text().toStdString(), "in-lb-bl-s");

    // Run again so that there are calculated results to lose; otherwise Calculated being false
    // after the time base change would prove nothing.
    Home().Run_Example(0);
    EXPECT_TRUE(DS.Calculated);
    Home().mnu_Sec_Deg[2]->trigger();
    EXPECT_EQ(DS.Time_Base, 2);
    EXPECT_FALSE(DS.Calculated);
    EXPECT_TRUE(Home().mnu_Sec_Deg[2]->isChecked());
    EXPECT_FALSE(Home().mnu_Sec_Deg[1]->isChecked());
    EXPECT_FALSE(Home().cmd_Plot->isEnabled());
}

// Closing the title window only asks, as on the home screen, and the event is refused. Abort opens
// the same dialog, and its Yes ends the program exactly once.
TEST_F(Shell, Abort_Then_Yes_Ends_The_Program_And_Closing_The_Title_Asks_Too) {
    frm_Title& title = Title_Screen();
    title.show();
    QCloseEvent close;
    QApplication::sendEvent(&title, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(Opened, std::vector<std::string>{"frm_Quit"});
    title.cmd_Abort->click();
    Quit_Screen().cmd_YesQuit->click();
    EXPECT_EQ(Terminated, 1);
    title.hide();
}

// Both values are checked in turn, so whatever the flag was at the start, at least one entry must
// really have changed it.
TEST_F(Shell, Screen_Size_Entries) {
    Home().findChild<QAction*>("mnu_StandardSize")->trigger();
    EXPECT_FALSE(DS.Full_Screen);
    Home().findChild<QAction*>("mnu_FullScreen")->trigger();
    EXPECT_TRUE(DS.Full_Screen);
    // Neither writes the preferences file.
    EXPECT_FALSE(std::filesystem::exists(Docs / "config" / "velmora" / "Preferences.txt"));
}

// Activate brings the menu, notice and lamps up to date with the design. It runs once without a
// linkage and once with one, so the items are seen both off and on.
TEST_F(Shell, Linkage_Export_And_Compensation_Notice_Follow_The_Design) {
    DS.Calculated = DS.Sized = true;
    DS.Linkageflag = false;
    Home().Activate();
    EXPECT_FALSE(Home().mnu_Linkage_Data->isEnabled());
    // isHidden is used because the home screen is not shown in this test: its children would
    // report isVisible as false whatever their own setting.
    EXPECT_TRUE(Home().pnl_compcam->isHidden());
    DS.Linkageflag = true;
    DS.CompCam_Calc = true;
    Home().Activate();
    EXPECT_TRUE(Home().mnu_Linkage_Data->isEnabled());
    EXPECT_FALSE(Home().pnl_compcam->isHidden());
    // The status strip lamps of the levels reached: sized, linkage and compensation, no dynamics.
    for (int lamp : {1, 3, 9}) EXPECT_FALSE(Home().Pnl_Status->lbl_Status(lamp)->isHidden());
    EXPECT_TRUE(Home().Pnl_Status->lbl_Status(2)->isHidden());
    DS.CompCam_Calc = false;
}
