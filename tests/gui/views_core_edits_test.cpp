// The results a screen once threw away itself now fall through the design's own rules: showing
// the motion program screen, building the home screen late and pressing Start on the title
// screen change nothing; a compensating cam falls when the program is calculated over it, a
// change of units keeps the program uncalculated until a row is computed again, and the
// linkage's point of application withdraws the sizing the moment it changes.
#include "design/design_edits.h"
#include "input/frm_inputdata.h"
#include "link_fixture.h"
#include "shell/small_screens.h"
#include "shell_fixture.h"
#include "state/result_levels.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace velmora;

namespace {

class Core_Edits : public Shell {
protected:
    // An example, sized, whose levels stand as built on its inputs, saved or not.
    void Example_With_Levels(int index) {
        Port->Answers = {vbNo, vbNo};
        Home().Run_Example(index);
        Port->Answers.clear();
        ASSERT_TRUE(DS.Calculated && DS.Sized);
        Check_Results();
    }
    frm_InputData& Show_Input() {
        frm_InputData& input = Input_Data_Screen();
        input.show();
        QApplication::processEvents();
        return input;
    }
    void TearDown() override {
        Input_Data_Screen().hide();
        Shell::TearDown();
    }
};

} // namespace

// A compensating cam in memory: the motion program screen shown and left changes no level nor
// the saved mark; the program calculated again writes the table the cam's motion stood in, and
// the cam falls then, with the home screen's notice.
TEST_F(Core_Edits, Compensating_Cam_Stands_Until_The_Program_Is_Calculated_Over_It) {
    Example_With_Levels(0);
    DS.CompCam_Calc = true;
    Design_Changed();
    const Level_Set held = Levels_Held();
    const bool saved = Design_Is_Saved();
    frm_InputData& input = Show_Input();
    input.cmd_Cancel->click();
    Home().Activate();
    EXPECT_EQ(Levels_Held(), held);
    EXPECT_EQ(Design_Is_Saved(), saved);
    EXPECT_FALSE(Home().pnl_compcam->isHidden());

    Show_Input();
    ASSERT_TRUE(input.cmd_CalcAll->isEnabled());
    input.cmd_CalcAll->click();
    EXPECT_FALSE(DS.CompCam_Calc);
    EXPECT_TRUE(DS.Calculated);
    EXPECT_TRUE(Home().pnl_compcam->isHidden());
}

// After a change of units the rows computed before it are not the program: showing the motion
// program screen (which checks its rows) leaves it uncalculated; computing it again restores it.
TEST_F(Core_Edits, Rows_Computed_Before_A_Unit_Change_Do_Not_Stand_For_The_Program) {
    Example_With_Levels(0);
    const int unit = DS.WhichUnit, other = unit == 5 ? 1 : 5;
    Port->Answers = {vbNo, vbOK};
    Home().mnu_pick[other]->trigger();
    ASSERT_EQ(DS.WhichUnit, other);
    ASSERT_FALSE(DS.Calculated);
    frm_InputData& input = Show_Input();
    EXPECT_FALSE(DS.Calculated);
    EXPECT_FALSE(input.cmd_Done->isEnabled());
    input.cmd_CalcAll->click();
    EXPECT_TRUE(DS.Calculated);
}

// The home screen built after a design was opened (a file named on the command line is read
// before any screen exists), and Start on the title screen, leave the design's results standing.
TEST_F(Core_Edits, Start_Up_Screens_Keep_The_Design_Results) {
    Example_With_Levels(5); // the fourbar: its linkage stands
    ASSERT_TRUE(DS.Linkageflag);
    const Level_Set held = Levels_Held();
    { frm_HomeScreen late; }
    EXPECT_EQ(Levels_Held(), held);
    Title_Screen().cmd_Start->click();
    EXPECT_EQ(Levels_Held(), held);
    EXPECT_EQ(Opened.back(), "frm_Disclaimer");
}

// The cam is sized for the point the motion is applied to: choosing the end effector withdraws
// the sizing and the linkage at once (the home screen and status strip agree without waiting for
// Next); the point already chosen clicked again withdraws nothing.
TEST_F(Link_Screens, Point_Of_Application_Withdraws_The_Sizing_As_It_Changes) {
    Open_Fourbar();
    Screen().cmd_Calc->click();
    ASSERT_TRUE(DS.Sized && DS.Linkageflag);
    const Level_Set held = Levels_Held();
    Screen().Opt_SVAJ[0]->click(); // the cam follower arm, as chosen
    EXPECT_EQ(Levels_Held(), held);
    EXPECT_FALSE(DS.SVAJ_Point_Changed);

    Screen().Opt_SVAJ[1]->click();
    EXPECT_TRUE(DS.Drive_End_Effector);
    EXPECT_FALSE(DS.Sized);
    EXPECT_FALSE(DS.Linkageflag);
    EXPECT_TRUE(DS.Calculated);
    QApplication::processEvents();
    EXPECT_FALSE(Home().cmd_Linkage->isEnabled());
}
