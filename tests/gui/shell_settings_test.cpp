// Settings and information: the number-format entries, the aspect-ratio box, the user and path
// entries, the user screen, and preferences carried from one start to the next.
#include "shell_fixture.h"

#include "dynamics/dynamics_state.h"
#include "input/frm_inputdata.h"
#include "platform/screen_placement.h"
#include "platform/status_strip.h"
#include "shell/frm_preferences.h"
#include "shell/frm_user.h"
#include "shell/shell_start.h"
#include "shell/small_screens.h"
#include "state/identity.h"
#include "state/numeric.h"
#include "state/preferences.h"
#include "state/text_codec.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <fstream>

using namespace velmora;

namespace {

// Drives the home screen's menu and the small settings screens as a user would and checks the
// program state in DS. Trigger fires a menu action, and message boxes land in Port->Boxes while
// queued Port->Answers reply to them, so a test that counts boxes has to clear earlier ones first.
// Start blanks DS and runs the startup code, so a choice can pass from one start to the next only
// through the preferences file on disk.
class Shell_Settings : public Shell {
protected:
    // The name is the action's Qt object name. findChild gives null when no action carries it, so
    // renaming an action crashes the test here rather than failing a check.
    void Trigger(const char* name) { Home().findChild<QAction*>(name)->trigger(); }
    // A start of the program as main runs it, from a blank state.
    void Start() {
        // Without this reset, values left in DS would hide a preference that was not written or
        // not read back.
        Reset_Design_State_For_Test();
        char name[] = "velmora";
        char* argv[] = {name};
        // The argument count of 1 means no design file is named on the command line. A failed
        // ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(Start_Program(nullptr, 1, argv));
    }
};

// Compared whole, so the \r breaks and the double space before "Do you want" count too.
const char* const Europe_Question =
    "This will set your number system to have a comma as the decimal point\r"
    "and a period as the thousands grouping symbol.\r\r"
    "This can only be used if your Windows operating system is set for European units.\r"
    "If it is not, you will cause unpredictable errors with this choice.\r\r"
    "This action will also reset your model data to default values.  Do you want to proceed?";

} // namespace

TEST_F(Shell_Settings, European_Format_Starts_A_New_Millimetre_Design) {
    // Inches first, so that both outcomes show: No must leave unit 1 and the calculated example,
    // Yes must move to unit 5 and drop the results.
    DS.WhichUnit = 1;
    Home().Run_Example(0);
    Port->Boxes.clear();
    Port->Answers = {vbNo};
    Trigger("mnu_Europe");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, Europe_Question);
    EXPECT_EQ(Port->Boxes[0].Style, vbYesNo);
    EXPECT_EQ(DS.Number_Format, Number_Format_Kind::USA);
    EXPECT_TRUE(DS.Calculated);
    EXPECT_EQ(DS.WhichUnit, 1);

    Port->Answers = {vbYes};
    Trigger("mnu_Europe");
    EXPECT_EQ(DS.Number_Format, Number_Format_Kind::Europe);
    EXPECT_EQ(DS.WhichUnit, 5);
    EXPECT_FALSE(DS.Calculated);
    EXPECT_TRUE(Home().mnu_Europe->isChecked());
    EXPECT_FALSE(Home().mnu_USA->isChecked());
    EXPECT_TRUE(Home().mnu_pick[5]->isChecked());
    EXPECT_FALSE(Home().mnu_pick[1]->isChecked());
    // The defaults are those of the millimetre system: a 0.5 in roller is 12.5 mm there, and the
    // follower train is the metric one.
    EXPECT_FLOAT_EQ(DS.Follow_Rad, 12.5f);
    // These are the metric system's own defaults, not converted inch values: the inch test below
    // expects 0.04 and 75 for the same two fields. Likewise the roller is 12.5, where converting
    // 0.5 in would give 12.7.
    EXPECT_FLOAT_EQ(DS.Mass, 4.0f);
    EXPECT_FLOAT_EQ(DS.Return_Spring_Rate, 1000.0f);

    // The motion-program screen shows the example's shaft speed (15 rad/s = 143.24 rpm) with a
    // decimal comma.
    Home().Run_Example(0);
    frm_InputData screen;
    screen.Show_Model();
    EXPECT_EQ(screen.txt_Omega->text().toStdString(), "143,24");
}

TEST_F(Shell_Settings, Usa_Format_Starts_An_Inch_Design) {
    DS.Number_Format = Number_Format_Kind::Europe;
    Port->Answers = {vbYes};
    Trigger("mnu_USA");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    // rfind with position 0 finds the text only at the very start, so this is a "starts with"
    // test; the rest of the question is not compared.
    EXPECT_EQ(Port->Boxes[0].Text.rfind("This will set your number system to have a period as the "
                                        "decimal point\rand a comma as the thousands grouping "
                                        "symbol.\r\rThis can only be used if your Windows "
                                        "operating system is set for US units.\r",
                                        0),
              0u);
    EXPECT_EQ(DS.Number_Format, Number_Format_Kind::USA);
    EXPECT_EQ(DS.WhichUnit, 1);
    EXPECT_TRUE(Home().mnu_pick[1]->isChecked());
    EXPECT_FALSE(Home().mnu_pick[5]->isChecked());
    EXPECT_FLOAT_EQ(DS.Follow_Rad, 0.5f);
    EXPECT_FLOAT_EQ(DS.Mass, 0.04f);
    EXPECT_FLOAT_EQ(DS.Return_Spring_Rate, 75.0f);
    EXPECT_EQ(Home().Pnl_Status->lbl_Status(10)->text().toStdString(), "in-lb-bl-s");
}

// Drawings are to scale on square pixels: the Aspect Ratio item (and Help's) says so on any
// screen, and changes nothing - no window is narrowed, no picture shrunk, no preference written,
// a correction kept in the preferences stays unapplied.
TEST_F(Shell_Settings, Aspect_Ratio_Says_Drawings_Are_To_Scale_And_Changes_Nothing) {
    // The folder has to exist, or the later check that no preferences file appeared would pass
    // merely because a write could not succeed.
    std::filesystem::create_directories(Docs / "VELMORA");
    DS.Pref_File = (Docs / "VELMORA" / "Preferences.txt").string();
    for (const bool stored_correction : {false, true})
        for (const float aspect : {1.6f, 1.7777778f, 1.25f}) {
            SCOPED_TRACE(aspect);
            DS.Aspect_Ratio_Correction = stored_correction;
            DS.Screen_Aspect = aspect;
            // Taken before either item is triggered, so one comparison after the inner loop covers
            // both.
            const QSize home = Home().size();
            for (const char* item : {"mnu_Aspect", "mnu_Circles"}) {
                Port->Boxes.clear();
                Trigger(item);
                ASSERT_EQ(Port->Boxes.size(), 1u);
                EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbInformation);
                const std::string& text = Port->Boxes[0].Text;
                EXPECT_EQ(text.substr(0, 22), "Drawings are to scale:");
                EXPECT_NE(text.find("circles are round on any screen"), std::string::npos);
                EXPECT_EQ(text.find("ellipses"), std::string::npos);
                // The message has to quote the current aspect, so a fixed number in the text could
                // not pass for all three values.
                EXPECT_NE(text.find(CStr(FNRound(aspect, 3))), std::string::npos);
            }
            EXPECT_EQ(DS.Aspect_Ratio_Correction, stored_correction);
            EXPECT_EQ(Home().size(), home);
            // Recomputes the scale from the state just set; it must come out as 1 even with the
            // stored correction on and an aspect of 1.25.
            Update_Screen_Scale();
            EXPECT_FLOAT_EQ(DS.Screen_Scale, 1.0f);
            EXPECT_FALSE(std::filesystem::exists(DS.Pref_File));
        }
    // isVisibleTo asks whether the check box would show if its screen were open. Plain isVisible
    // would be false for any box on a closed screen and prove nothing.
    EXPECT_FALSE(
        Home().Preferences_Screen().chk_Aspect_ratio->isVisibleTo(&Home().Preferences_Screen()));
}

TEST_F(Shell_Settings, User_And_Path_Entries) {
    // A set path is shown whole, file name included; once cleared, the second mnu_FilePath falls
    // back to the VELMORA folder with a closing slash. The four boxes are checked in trigger
    // order.
    DS.Data_Path = "/home/someone/Documents/VELMORA/design.cam";
    Trigger("mnu_UserName");
    Trigger("mnu_FilePath");
    DS.Data_Path.clear();
    Trigger("mnu_FilePath");
    Trigger("mnu_AppPath");
    ASSERT_EQ(Port->Boxes.size(), 4u);
    EXPECT_EQ(Port->Boxes[0].Text, "Current user name is " + Get_User_Name());
    EXPECT_EQ(Port->Boxes[1].Text,
              "Path for saved files is /home/someone/Documents/VELMORA/design.cam");
    EXPECT_EQ(Port->Boxes[2].Text, "Path for saved files is " + (Docs / "VELMORA").string() + "/");
    EXPECT_EQ(Port->Boxes[3].Text.rfind("The application path is /", 0), 0u);
    for (const auto& box : Port->Boxes) EXPECT_EQ(box.Style, vbOKOnly + vbInformation);
}

TEST_F(Shell_Settings, User_Screen_Takes_Name_Number_And_Title) {
    DS.User = "ann";
    DS.Design_No = 7;
    DS.Model_Name = "Model1";
    Trigger("mnu_ChangeUser");
    frm_User& screen = User_Screen();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.txt_UserName->text().toStdString(), "ann");
    EXPECT_EQ(screen.txt_DesignNo->text().toStdString(), "7");
    EXPECT_EQ(screen.txt_Filename->text().toStdString(), "Model1");

    // An empty name keeps the screen open and changes nothing.
    screen.txt_UserName->clear();
    // A valid new number goes in beside the empty name, to show that Done refuses the entries as a
    // whole: the number stays 7.
    screen.txt_DesignNo->setText("12");
    screen.cmd_Done->click();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(DS.User, "ann");
    EXPECT_EQ(DS.Design_No, 7);

    // Leading digits count and the rest is dropped (12abc gives 12), and text without a number
    // gives 0. Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 40000 guards
    // against a 16-bit limit of 32767.
    const struct {
        const char* Typed;
        int Number;
    } cases[] = {{"12abc", 12}, {"abc", 0}, {"2.5", 2}, {"3.5", 4}, {"-1.5", -2}, {"40000", 40000}};
    for (const auto& c : cases) {
        // Each accepted Done hides the screen, so it is shown again for the next case. The fields
        // are filled after show, so anything show might put in them is overwritten.
        screen.show();
        screen.txt_UserName->setText("project X");
        screen.txt_DesignNo->setText(c.Typed);
        screen.txt_Filename->setText("A long design title");
        screen.cmd_Done->click();
        EXPECT_FALSE(screen.isVisible()) << c.Typed;
        EXPECT_EQ(DS.Design_No, c.Number) << c.Typed;
    }
    EXPECT_EQ(DS.User, "project X");
    EXPECT_EQ(DS.Model_Name, "A long design title");
    EXPECT_TRUE(Home().isVisible());
    Home().hide();
}

TEST_F(Shell_Settings, About_Box_Shows_Its_Version_Line) {
    Trigger("mnu_About");
    EXPECT_EQ(Opened, std::vector<std::string>{"frm_About"});
    frm_About& about = About_Screen();
    about.show();
    EXPECT_EQ(about.lbl_Version->text().toStdString(), "Release 9 -  Rev 9.0   11/30/08");
    EXPECT_EQ(about.lblHeader->text().toStdString(),
              "A Program for the Synthesis and Analysis of Cam-Follower Systems");
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The press goes to the label, not the bare screen, so a click on the text must close the box
    // too.
    QApplication::sendEvent(about.lbl_Version, &click);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(Shell_Settings, Preferences_Survive_A_Restart) {
    // This first start also sets DS.Pref_File, which the reset had blanked and the write below
    // needs.
    Start();
    EXPECT_TRUE(DS.Full_Screen);
    EXPECT_TRUE(DS.Open_Clicked_File_Flag);
    EXPECT_TRUE(std::filesystem::exists(Docs / "data" / "applications" / "velmora.desktop"));
    // Both flags set to false here were just seen true after a plain start, so finding them false
    // later proves they came from the file.
    DS.Full_Screen = false;
    DS.Aspect_Ratio_Correction = true;
    DS.Open_Clicked_File_Flag = false;
    DS.Number_Format = Number_Format_Kind::Europe;
    DS.Preferred_Unit = 3;
    DS.Camtype = Cam_Kind::Barrel;
    DS.Time_Base = 3;
    ASSERT_TRUE(Write_Pref_File(DS.Pref_File));

    Start();
    EXPECT_FALSE(DS.Full_Screen);
    EXPECT_TRUE(DS.Aspect_Ratio_Correction);
    EXPECT_FALSE(DS.Open_Clicked_File_Flag);
    EXPECT_EQ(DS.Number_Format, Number_Format_Kind::Europe);
    // Only Preferred_Unit was set to 3; the start makes the preferred system the current one.
    EXPECT_EQ(DS.WhichUnit, 3);
    EXPECT_EQ(DS.Camtype, Cam_Kind::Barrel);
    EXPECT_EQ(DS.Time_Base, 3);
    EXPECT_TRUE(Port->Boxes.empty());
    // Without the double-click preference the program's association is gone: the desktop opens
    // design files as the text files they are.
    EXPECT_FALSE(std::filesystem::exists(Docs / "data" / "applications" / "velmora.desktop"));
    EXPECT_FALSE(std::filesystem::exists(Docs / "data" / "mime" / "packages" / "velmora.xml"));
}

TEST_F(Shell_Settings, Damaged_Preferences_Fall_Back_With_A_Message) {
    std::filesystem::create_directories(Docs / "config" / "velmora");
    {
        // The inner block closes the stream, so the text is on disk before Start reads it.
        std::ofstream file(Docs / "config" / "velmora" / "Preferences.txt");
        file << "\"Unit Code =  \",9\r\n\"Format  \",\"Martian\"\r\n\"Cam Type  \",\"Radial\"\r\n"
                "\"Follower  \",7\r\n\"Translating   \",#TRUE#\r\n";
    }
    Start();
    // Several entries are bad, such as unit 9 and format Martian, yet just one message is
    // expected.
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, Pref_Refused_Message);
    EXPECT_EQ(DS.WhichUnit, 5);
    EXPECT_EQ(DS.Number_Format, Number_Format_Kind::USA);
    EXPECT_EQ(DS.Followtype, Follower_Type::Roller);
    // The file stays as it was until the preferences are next saved; then it reads without a
    // word.
    Port->Boxes.clear();
    Start();
    // The message comes again because a start does not repair the file. Write_Pref_File then
    // stores the fallback values, and the third start is silent.
    EXPECT_EQ(Port->Boxes.size(), 1u);
    ASSERT_TRUE(Write_Pref_File(DS.Pref_File));
    Port->Boxes.clear();
    Start();
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(DS.WhichUnit, 5);
}

TEST_F(Shell_Settings, Time_Base_Zero_In_The_Preferences_Starts_Per_Second) {
    Start();
    // Zero is written without complaint and read back as 1 with no message, unlike the damaged
    // entries above.
    DS.Time_Base = 0;
    ASSERT_TRUE(Write_Pref_File(DS.Pref_File));
    Start();
    EXPECT_EQ(DS.Time_Base, 1);
    EXPECT_TRUE(Port->Boxes.empty());
}
