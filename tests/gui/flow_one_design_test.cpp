// One design, one truth, through the screens: Next > Next on an unchanged motion program keeps
// every result; a changed program withdraws everything on it at once, so the home screen, the
// status strip and the drawing agree; a design just opened is saved until it changes; the speed
// box's rounded text never moves the speed; the first design of a run is No. 1.
#include "design/design_edits.h"
#include "design/examples.h"
#include "input/frm_continuity.h"
#include "input/frm_inputdata.h"
#include "input/screen_numbers.h"
#include "input_spline_script.h"
#include "link_fixture.h"
#include "platform/status_strip.h"
#include "screen_walk_checks.h"
#include "shell_fixture.h"
#include "sizing/prime_radius.h"
#include "sizing/screens/frm_animate.h"
#include "sizing/screens/frm_sizecam.h"
#include "state/columns.h"
#include "state/numeric.h"
#include "state/result_levels.h"
#include "state/typed_number.h"
#include "support/table_bits.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <vector>

using namespace velmora;

namespace {

class One_Design : public Shell {
protected:
    frm_InputData& Open_Input() {
        auto* input = Open_From_Home<frm_InputData>(Home().cmd_Input);
        EXPECT_EQ(Opened, std::vector<std::string>{"frm_InputData"});
        return *input;
    }
    // Next > on the motion program, then Next > on the continuity report it opens.
    void Next_Next(frm_InputData& input) {
        Shown.clear();
        // The report is recorded, not run: the screen is one for the whole run, so the hook
        // goes again before the next test.
        input.Show_Continuity = [this] { Shown.push_back(&Continuity_Screen()); };
        input.cmd_Done->click();
        input.Show_Continuity = nullptr;
        ASSERT_FALSE(input.isVisible());
        ASSERT_FALSE(Shown.empty());
        auto* report = dynamic_cast<frm_Continuity*>(Shown.back());
        ASSERT_NE(report, nullptr);
        report->show();
        report->cmd_Done->click();
    }
    frm_SizeCam& Open_Size_Cam() {
        auto* size = Open_From_Home<frm_SizeCam>(Home().cmd_Size);
        EXPECT_EQ(Opened, std::vector<std::string>{"frm_SizeCam"});
        return *size;
    }
    frm_Animate& Open_Draw_Cam() {
        auto* draw = Open_From_Home<frm_Animate>(Home().cmd_Draw);
        EXPECT_EQ(Opened, std::vector<std::string>{"frm_Animate"});
        return *draw;
    }
};

} // namespace

// S-V-A-J > Next > (continuity) > Next > with nothing changed: the sizing and dynamics stand,
// the home screen offers what it offered, Size Cam opens with its Next > open. The speed and
// every number are as they were, bit for bit, and so is the design's number.
TEST_F(One_Design, Next_Next_On_An_Unchanged_Program_Keeps_Every_Result) {
    for (int index : {0, 1, 5}) {
        SCOPED_TRACE(index);
        Port->Answers = {vbNo, vbNo}; // a question about an unsaved design, if asked
        Home().Run_Example(index);
        Port->Answers.clear();
        ASSERT_TRUE(DS.Sized && DS.Dynamicflag);
        const Level_Set held = Levels_Held();
        const auto table = Table_Bits();
        const float omega = DS.Omega;
        const int number = DS.Design_No;
        for (int pass = 0; pass < 2; ++pass) {
            frm_InputData& input = Open_Input();
            Next_Next(input);
            Home().Activate();
            EXPECT_EQ(Levels_Held(), held);
            EXPECT_EQ(DS.Omega, omega);
            EXPECT_EQ(DS.Design_No, number);
            EXPECT_TRUE(Table_Bits() == table);
            for (QPushButton* b : {Home().cmd_Size, Home().cmd_Draw, Home().cmd_Force,
                                   Home().cmd_Model, Home().cmd_Stress})
                EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        }
        frm_SizeCam& size = Open_Size_Cam();
        EXPECT_TRUE(size.cmd_Done->isEnabled());
        EXPECT_TRUE(size.cmd_ShowData->isEnabled());
        size.hide();
    }
}

// No. Segments 3 -> 4 on an example: S-V-A-J is withdrawn and so is everything resting on it;
// home offers none of Draw Cam, Dynamics, Vibration, Stress, Linkage; the status strip shows
// no level the design lacks.
TEST_F(One_Design, A_Changed_Segment_Count_Withdraws_Everything_On_The_Motion) {
    Home().Run_Example(0);
    ASSERT_TRUE(DS.Sized && DS.Dynamicflag);
    frm_InputData& input = Open_Input();
    ASSERT_EQ(input.txt_Segmts->text(), "3");
    Type(input.txt_Segmts, "4");
    EXPECT_EQ(DS.Num_Segments, 4);
    EXPECT_FALSE(DS.Calculated || DS.Sized); // at once, not only when home is shown again
    input.cmd_Cancel->click();
    Home().Activate();
    EXPECT_FALSE(DS.Calculated || DS.Sized || DS.Dynamicflag || DS.Modelflag || DS.Stressflag ||
                 DS.Linkageflag);
    for (QPushButton* b : {Home().cmd_Size, Home().cmd_Draw, Home().cmd_Force, Home().cmd_Model,
                           Home().cmd_Stress, Home().cmd_Linkage})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    const Status_Labels status = Status_Of();
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(Home().Pnl_Status->lbl_Status(i)->isVisibleTo(Home().Pnl_Status),
                  status.Visible[static_cast<std::size_t>(i)])
            << i;
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(status.Visible[static_cast<std::size_t>(i)]) << i;
}

// File > Open, then only an export: the next Examples item replaces the design without the
// question "The current data has not been saved", as the design is exactly what is on disk.
// A change makes it unsaved, typing the old value back makes it the file again.
TEST_F(One_Design, An_Opened_Design_Is_Saved_Until_It_Changes) {
    Home().Run_Example(0);
    const std::string path = Save_In_Docs("opened.cam");
    ASSERT_FALSE(path.empty());
    Port->Answers = {vbNo};
    Home().Run_Example(3); // nothing to ask: the design was just saved
    EXPECT_EQ(Port->Answers.size(), 1u);
    Port->Answers = {vbNo}; // the example is not saved: asked once
    Port->Paths = {path};
    Home().Open_Design();
    ASSERT_EQ(DS.Data_Path, path);
    EXPECT_TRUE(Port->Answers.empty());
    EXPECT_TRUE(Design_Is_Saved());
    Port->Paths = {(Docs / "opened.txt").string()};
    Home().Make_SVA_File();
    EXPECT_TRUE(Design_Is_Saved());
    Port->Boxes.clear();
    Port->Answers.clear();
    Home().Run_Example(1);
    for (const auto& box : Port->Boxes)
        EXPECT_EQ(box.Text.find("has not been saved"), std::string::npos) << box.Text;
    EXPECT_EQ(DS.InputData.cmb_Examples, Example_Names[1]);
}

// A unit change, then File > Open of a design saved before it: the opened design has nothing
// left to convert, so a look at the motion program (open, Back) keeps its S-V-A-J and all that
// stands on it, and the design stays the file.
TEST_F(One_Design, A_Design_Opened_After_A_Unit_Change_Keeps_Its_Results_On_A_Look) {
    Home().Run_Example(2);
    const std::string path = Save_In_Docs("before_units.cam");
    ASSERT_FALSE(path.empty());
    const int other = DS.WhichUnit == 5 ? 1 : 5;
    Port->Answers = {vbOK}; // saved just now: only the conversion is confirmed
    Home().mnu_pick[other]->trigger();
    ASSERT_EQ(DS.WhichUnit, other);
    Port->Answers = {vbNo};
    Port->Paths = {path};
    Home().Open_Design();
    ASSERT_EQ(DS.Data_Path, path);
    ASSERT_TRUE(DS.Calculated && DS.Sized && DS.Dynamicflag);
    const Level_Set held = Levels_Held();
    frm_InputData& input = Open_Input();
    input.cmd_Cancel->click();
    Home().Activate();
    EXPECT_EQ(Levels_Held(), held);
    EXPECT_TRUE(Home().cmd_Draw->isEnabled());
    EXPECT_TRUE(Design_Is_Saved());
}

// The speed box of the Single Dwell example shows "143.24" rpm for 15 rad/s: Next and Size Cam's
// Calculate on the unchanged design give the numbers the example gave, bit for bit (the minimum
// pressure angle -30.58, not -30.57).
TEST_F(One_Design, The_Same_Design_Gives_The_Same_Numbers_Whatever_The_Path) {
    Home().Run_Example(0);
    ASSERT_EQ(DS.InputData.txt_Omega, "143.24");
    ASSERT_EQ(DS.Omega, 15.0f);
    const float phi_min = DS.Phi_Min, phi_max = DS.Phi_Max;
    const auto motion = Table_Bits();
    const Level_Set held = Levels_Held();
    frm_InputData& input = Open_Input();
    Type(input.txt_Omega, "143.24"); // the speed shown, typed again
    EXPECT_EQ(DS.Omega, 15.0f);
    EXPECT_EQ(Levels_Held(), held);
    Next_Next(input);
    EXPECT_EQ(DS.Omega, 15.0f);
    EXPECT_TRUE(Table_Bits() == motion);
    frm_SizeCam& size = Open_Size_Cam();
    size.cmd_Calc->setEnabled(true);
    size.cmd_Calc->click();
    EXPECT_EQ(DS.Phi_Min, phi_min);
    EXPECT_EQ(DS.Phi_Max, phi_max);
    EXPECT_TRUE(DS.Sized);
    size.hide();
}

// The first design typed after a fresh start is No. 1 before and after Next; the design edited
// from it is No. 2 on every screen, before Next as after it.
TEST_F(Program_Screen_Test, The_First_Design_Of_A_Run_Is_Number_One) {
    frm_InputData& s = *screen;
    Type(s.txt_Segmts, "2");
    Type(s.txt_Beta[0], "180");
    s.cmb_Motion[0]->setCurrentIndex(0);
    s.cmb_Program[0]->setCurrentIndex(0);
    Type(s.txt_Low[0], "0");
    Type(s.txt_High[0], "1");
    Type(s.txt_Beta[1], "180");
    s.cmb_Motion[1]->setCurrentIndex(1);
    s.cmb_Program[1]->setCurrentIndex(0);
    QTest::mouseClick(s.txt_Low[1], Qt::LeftButton);
    Type(s.txt_High[1], "0");
    QTest::mouseClick(s.cmd_CalcSeg[1], Qt::LeftButton);
    ASSERT_TRUE(s.cmd_CalcAll->isEnabled());
    QTest::mouseClick(s.cmd_CalcAll, Qt::LeftButton);
    EXPECT_EQ(DS.Design_No, 1);
    s.Show_Continuity = [] {};
    QTest::mouseClick(s.cmd_Done, Qt::LeftButton);
    EXPECT_EQ(DS.Design_No, 1);
    s.show();
    Type(s.txt_High[0], "2");
    EXPECT_EQ(DS.Design_No, 2);
    QTest::mouseClick(s.txt_Low[1], Qt::LeftButton);
    QTest::mouseClick(s.cmd_CalcAll, Qt::LeftButton);
    QTest::mouseClick(s.cmd_Done, Qt::LeftButton);
    EXPECT_EQ(DS.Design_No, 2);
}

namespace {
class One_Design_Linkage : public Link_Screens {};
} // namespace

// The fourbar example: Draw Cam > Back > home > Linkage > Next > Calculate > Back > Back, then
// Size Cam: the sized design opens sized, its Next > open, as the status strip says.
TEST_F(One_Design_Linkage, Size_Cam_After_The_Linkage_Shows_The_Sized_Design) {
    ASSERT_TRUE(DS.Sized && DS.Dynamicflag);
    Open_Fourbar();
    Screen().cmd_Calc->click();
    ASSERT_TRUE(DS.Linkageflag);
    Screen().cmd_Cancel->click();
    Linkage_Type_Screen().cmd_Cancel->click();
    Home().Activate();
    EXPECT_TRUE(DS.Sized && DS.Dynamicflag && DS.Linkageflag);
    auto* shown = Open_From_Home<frm_SizeCam>(Home().cmd_Size);
    ASSERT_EQ(Opened, std::vector<std::string>{"frm_SizeCam"});
    ASSERT_NE(shown, nullptr);
    frm_SizeCam& size = *shown;
    EXPECT_TRUE(DS.Sized);
    EXPECT_TRUE(size.cmd_Done->isEnabled());
    EXPECT_TRUE(size.cmd_ShowData->isEnabled());
    EXPECT_TRUE(Home().Pnl_Status->lbl_Status(1)->isVisibleTo(Home().Pnl_Status)); // "Sized"
    size.hide();
}

// The motion program shown and left by Back before the window system made it active: the late
// activation puts the focus in a box of the hidden screen (a beta box here). File > Open, then
// Size Cam made active takes the focus out of that box: the hidden screen does not treat it as
// the user leaving the box, so the opened design keeps S-V-A-J and its sizing.
TEST_F(One_Design, A_Hidden_Screen_Losing_The_Focus_Does_Not_Edit_The_Design) {
    Home().Run_Example(8);
    const std::string path = Save_In_Docs("left_box.cam");
    ASSERT_FALSE(path.empty());
    frm_InputData& input = Open_Input();
    input.cmd_Cancel->click();
    QApplication::processEvents();
    input.txt_Beta[0]->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), input.txt_Beta[0]);
    Port->Answers = {vbNo};
    Port->Paths = {path};
    Home().Open_Design();
    ASSERT_TRUE(DS.Calculated && DS.Sized);
    const Level_Set held = Levels_Held();
    frm_SizeCam& size = Open_Size_Cam();
    size.cmd_Cancel->click();
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), input.txt_Beta[0]);
    EXPECT_EQ(Levels_Held(), held);
    EXPECT_TRUE(Design_Is_Saved());
}

// Showing Size Cam reads the design and writes none of it: option models left from before (an
// oscillating flat face picked for an earlier design) give way to the design's own follower, and
// Size Cam > Back leaves the design, its results and its saved mark as they were.
TEST_F(One_Design, Showing_Size_Cam_Writes_None_Of_The_Design) {
    Home().Run_Example(0); // a translating roller
    ASSERT_FALSE(Save_In_Docs("shown.cam").empty());
    const Level_Set held = Levels_Held();
    const float offset = DS.Offset;
    ASSERT_NE(offset, 0.0f);
    const int rotation = DS.Rotflag, rotation_option = rotation == -1 ? 1 : 0;
    Size_Cam_Input& m = DS.SizeCam;
    m.opt_Folmotion = m.opt_Foltype = m.opt_ArmRotate = 1;
    m.opt_Rotate = 1 - rotation_option;
    frm_SizeCam& size = Open_Size_Cam();
    EXPECT_TRUE(size.opt_Folmotion.Buttons[0]->isChecked());
    EXPECT_TRUE(size.opt_Foltype.Buttons[0]->isChecked());
    EXPECT_TRUE(size.opt_Rotate.Buttons[rotation_option]->isChecked());
    size.cmd_Cancel->click();
    Home().Activate();
    EXPECT_TRUE(DS.Translating);
    EXPECT_EQ(DS.Followtype, Follower_Type::Roller);
    EXPECT_EQ(DS.Rotflag, rotation);
    EXPECT_EQ(DS.Offset, offset);
    EXPECT_EQ(Levels_Held(), held);
    EXPECT_TRUE(Design_Is_Saved());
}

// Showing Draw Cam writes none of the design either: the keyway reading a file carries stays,
// and so does the saved mark.
TEST_F(One_Design, Showing_Draw_Cam_Writes_None_Of_The_Design) {
    Home().Run_Example(4); // an oscillating roller
    DS.Versus_Keyway = true;
    const std::string path = Save_In_Docs("drawn.cam");
    ASSERT_FALSE(path.empty());
    Port->Answers = {vbNo};
    Port->Paths = {path};
    Home().Open_Design();
    ASSERT_TRUE(DS.Versus_Keyway && DS.Sized);
    const Level_Set held = Levels_Held();
    const int side = DS.In_Out;
    frm_Animate& draw = Open_Draw_Cam();
    ASSERT_TRUE(draw.isVisible());
    EXPECT_EQ(draw.Opt_Surface.Buttons[side == 1 ? 1 : 0]->isChecked(), true);
    draw.cmd_Back->click();
    Home().Activate();
    EXPECT_TRUE(DS.Versus_Keyway);
    EXPECT_EQ(DS.In_Out, side);
    EXPECT_EQ(Levels_Held(), held);
    EXPECT_TRUE(Design_Is_Saved());
}

// A translating flat face whose worked-out offset lies beyond the prime circle (the box shows
// it), switched to a roller: Calculate refuses with the reason, as typing that offset would, and
// reads nothing of the screen into the design; no error box of the sizing appears.
TEST_F(One_Design, Calculate_Refuses_A_Roller_Offset_Beyond_The_Prime_Circle) {
    Home().Run_Example(2);
    DS.Offset = DS.Prime_Rad * 1.5f; // as a lopsided program's flat face gives
    Port->Boxes.clear();
    frm_SizeCam& size = Open_Size_Cam();
    size.opt_Foltype.Buttons[0]->click();
    ASSERT_EQ(DS.Followtype, Follower_Type::Roller);
    EXPECT_FALSE(DS.Sized); // the kind changed: the flat face's sizing fell at the click
    const Level_Set held = Levels_Held();
    const uint64_t sizing = Group_Fingerprint(Input_Group::Follower_Sizing);
    const uint64_t motion = Group_Fingerprint(Input_Group::Motion);
    Port->Boxes.clear();
    Port->Answers = {vbOK};
    size.cmd_Calc->setEnabled(true);
    size.cmd_Calc->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, Eccentricity_Refused);
    EXPECT_EQ(Levels_Held(), held);
    EXPECT_EQ(Group_Fingerprint(Input_Group::Follower_Sizing), sizing);
    EXPECT_EQ(Group_Fingerprint(Input_Group::Motion), motion);
    EXPECT_TRUE(size.cmd_Calc->isEnabled());
    EXPECT_FALSE(size.cmd_Done->isEnabled());
    size.hide();
}

// A sized design opens on Size Cam with its cam drawn, at once: no Show Cam, no wait.
TEST_F(One_Design, Size_Cam_Opens_A_Sized_Design_With_Its_Cam_Drawn) {
    for (int index : {0, 2, 4}) {
        SCOPED_TRACE(index);
        Port->Answers = {vbNo, vbNo};
        Home().Run_Example(index);
        ASSERT_TRUE(DS.Sized);
        frm_SizeCam& size = Open_Size_Cam();
        EXPECT_TRUE(Blank_Pictures(size).empty());
        size.hide();
    }
}

// Size Cam and Draw Cam on view show every announced change of the design, whoever made it: a
// prime radius changed elsewhere is in their boxes once the change is done, and Size Cam no
// longer offers Next > nor shows the old cam.
TEST_F(One_Design, Screens_On_View_Show_Every_Announced_Change) {
    Home().Run_Example(0);
    frm_SizeCam& size = Open_Size_Cam();
    ASSERT_TRUE(size.cmd_Done->isEnabled());
    frm_Animate& draw = Open_Draw_Cam();
    ASSERT_TRUE(draw.isVisible());
    const float prime = DS.Prime_Rad + 1;
    Edit_Follower_Sizing([prime] { DS.Prime_Rad = prime; });
    QApplication::processEvents();
    EXPECT_FALSE(DS.Sized);
    EXPECT_EQ(static_cast<float>(Model_Value(*size.txt_Prime.Model, DS.Number_Format)), prime);
    EXPECT_EQ(size.txt_Prime.Edit->text(), Screen_Text(*size.txt_Prime.Model));
    EXPECT_FALSE(size.cmd_Done->isEnabled());
    EXPECT_FALSE(size.cmd_ShowData->isEnabled());
    EXPECT_TRUE(size.cmd_Calc->isEnabled());
    EXPECT_FALSE(Blank_Pictures(size).empty()); // the old cam is gone
    EXPECT_EQ(draw.txt_Prime->text().toStdString(), FNRoundStr(prime, 3));
    draw.hide();
    size.hide();
}
