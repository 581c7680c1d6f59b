// Flows of the motion program screen that must not lead a user astray: an external force function
// stays a force function through every row of Calc All, and the force it computed stays usable;
// a new program typed in full goes on to Calc All and Next without detours; unticking External
// Force drops the force function.
#include "input_screen_fixture.h"

#include "engine/poly_segments.h"
#include "engine/screen_sync.h"
#include "platform/run_modal.h"
#include "state/columns.h"
#include "state/ui_port.h"
#include "support/scoped_hook.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace velmora;

namespace {
class Force_Function : public Input_Screen_Test {
protected:
    // A force rising from 0 to 100 over the first half turn and falling back over the second.
    void Enter_Force_Function() {
        frm_InputData& s = *screen;
        Port->Answers = {vbOK};
        QTest::mouseClick(s.chk_Extforce, Qt::LeftButton);
        ASSERT_FALSE(DS.Motion);
        Type(s.txt_Segmts, "2");
        Enter_Rise(0, "180", "0", "100");
        Type(s.txt_Beta[1], "180");
        s.cmb_Motion[1]->setCurrentIndex(1);
        s.cmb_Program[1]->setCurrentIndex(0);
        QTest::mouseClick(s.txt_Low[1], Qt::LeftButton);
        Type(s.txt_High[1], "0");
        Calc_All();
    }
};
} // namespace

TEST_F(Force_Function, Force_Mode_Holds_Through_Every_Row_Of_Calc_All) {
    frm_InputData& s = *screen;
    Enter_Force_Function();

    EXPECT_FALSE(DS.Motion);
    EXPECT_TRUE(s.opt_Function[1]->isChecked());
    // A modified-sine rise or fall passes half its height at its middle, by symmetry; the force
    // column holds both rows, the second one included.
    const struct {
        int Row;
        float Force;
    } cases[] = {{0, 0}, {90, 50}, {180, 100}, {270, 50}, {360, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(DS.Cam_Data(44, c.Row), c.Force, 1e-3) << c.Row;
        EXPECT_NEAR(DS.Data_Row44(c.Row), c.Force, 1e-3) << c.Row;
    }
    // The force function stays available to the dynamics and stress screens.
    EXPECT_TRUE(DS.Ext_Force_Calc);
}

// A new program typed row by row: the end box of a row opens with the start carried down to it,
// a program typed in full opens Calc All, and Calc All opens Next.
TEST_F(Input_Screen_Test, A_Program_Typed_In_Full_Opens_Calc_All_And_Then_Next) {
    frm_InputData& s = *screen;
    Type(s.txt_Segmts, "2");
    Enter_Rise(0, "180", "0", "10");
    EXPECT_FALSE(s.cmd_CalcAll->isEnabled()); // the second row is still empty
    Type(s.txt_Beta[1], "180");
    s.cmb_Motion[1]->setCurrentIndex(1);
    QTest::keyClicks(s.cmb_Program[1]->lineEdit(), "ms");
    EXPECT_EQ(s.txt_Low[1]->text(), "10");
    EXPECT_TRUE(s.txt_High[1]->isEnabled()); // no click into the start box needed
    Type(s.txt_High[1], "0");
    EXPECT_TRUE(s.cmd_CalcAll->isEnabled());
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_FALSE(DS.Calculated);

    QTest::mouseClick(s.cmd_CalcAll, Qt::LeftButton);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    EXPECT_TRUE(DS.Calculated);
    // A modified-sine rise and fall pass half their height at their middles.
    const struct {
        int Row;
        float S;
    } cases[] = {{0, 0}, {90, 5}, {180, 10}, {270, 5}, {360, 0}};
    for (const auto& c : cases) EXPECT_NEAR(DS.Cam_Data(1, c.Row), c.S, 1e-4) << c.Row;
}

// The same program typed from the keyboard alone: Tab from a start box reaches its end box, and
// the last end position typed opens Calc All at once, so a click on it computes the program
// without leaving the box first.
TEST_F(Input_Screen_Test, A_Program_Typed_From_The_Keyboard_Needs_No_Detour) {
    frm_InputData& s = *screen;
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    Type(s.txt_Segmts, "2");
    Type(s.txt_Beta[0], "180");
    s.cmb_Motion[0]->setCurrentIndex(0);
    s.cmb_Program[0]->setCurrentIndex(0);
    s.txt_Low[0]->setFocus();
    QTest::keyClicks(s.txt_Low[0], "0");
    EXPECT_TRUE(s.txt_High[0]->isEnabled()); // not greyed until a click on the start box
    QTest::keyClick(s.txt_Low[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), s.txt_High[0]);
    QTest::keyClicks(s.txt_High[0], "10");
    QTest::keyClick(s.txt_High[0], Qt::Key_Tab);
    Type(s.txt_Beta[1], "180");
    s.cmb_Motion[1]->setCurrentIndex(1);
    s.cmb_Program[1]->setCurrentIndex(0);
    s.txt_High[1]->setFocus();
    QTest::keyClicks(s.txt_High[1], "x");
    EXPECT_FALSE(s.cmd_CalcAll->isEnabled()); // no number, no end position
    QTest::keyClick(s.txt_High[1], Qt::Key_Backspace);
    QTest::keyClicks(s.txt_High[1], "0");
    EXPECT_TRUE(s.cmd_CalcAll->isEnabled()); // before the box is left
    EXPECT_FALSE(s.cmd_Done->isEnabled());

    QTest::mouseClick(s.cmd_CalcAll, Qt::LeftButton);
    EXPECT_TRUE(DS.Calculated);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    // A modified-sine rise and fall pass half their height at their middles.
    const struct {
        int Row;
        float S;
    } cases[] = {{0, 0}, {90, 5}, {180, 10}, {270, 5}, {360, 0}};
    for (const auto& c : cases) EXPECT_NEAR(DS.Cam_Data(1, c.Row), c.S, 1e-4) << c.Row;
}

// Unticking External Force zeros the force function, as its warning says: nothing of it is left
// for the force and stress calculations to add.
TEST_F(Force_Function, Unticking_External_Force_Drops_The_Force_Function) {
    frm_InputData& s = *screen;
    Enter_Force_Function();
    ASSERT_NEAR(DS.Data_Row44(180), 100, 1e-3);
    DS.Add_Ext_Force = true; // ticked on the force screen
    QTest::mouseClick(s.chk_Extforce, Qt::LeftButton);
    EXPECT_FALSE(s.chk_Extforce->isChecked());
    EXPECT_TRUE(DS.Motion);
    EXPECT_FALSE(DS.Ext_Force_Calc);
    EXPECT_FALSE(DS.Add_Ext_Force);
    for (int row : {0, 90, 180, 270, 360}) {
        EXPECT_EQ(DS.Data_Row44(row), 0) << row;
        EXPECT_EQ(DS.Cam_Data(Col_Ext_Force, row), 0) << row;
    }
}

// The table of a polynomial row is a look at the design: showing it keeps every result. The fall
// with S, V and A zero at both ends is the 3-4-5 polynomial, half way down at its middle.
TEST_F(Input_Screen_Test, A_Polynomial_Rows_Table_Is_A_Look_That_Keeps_The_Results) {
    Use_Step(1);
    Lay_Out({{"R", "MS", 180, 1, 0}, {"P", "PO", 180, 1, 0}});
    ASSERT_TRUE(Calc(1));
    // One-letter texts as characters: GCC 12 at -O3 warns falsely (-Wrestrict) on a one-letter
    // literal assigned to a string.
    for (int r : {0, 9}) DS.V_boundary_cond(2, r) = DS.A_boundary_cond(2, r) = '0';
    DS.S_boundary_cond(2, 0) = '1';
    DS.S_boundary_cond(2, 9) = '0';
    DS.No_of_Conditions[2] = '6';
    DS.Seg_Num_Conds[2] = 6;
    DS.Lift = 1;
    ASSERT_TRUE(Shown(Solve_Polynomial_Segment(DS, 2)));
    ASSERT_NEAR(DS.Cam_Data(1, 270), 0.5, 1e-5);
    // Computed, sized and with forces, as a design file read whole leaves it.
    DS.Seg_Low_Text[1] = DS.Seg_High_Text[2] = '0';
    DS.Seg_High_Text[1] = DS.Seg_Low_Text[2] = '1';
    DS.SegDone[0] = DS.SegDone[1] = true;
    DS.Calculated = DS.Sized = DS.Dynamicflag = true;
    DS.File_Loaded = true;
    Put_Input_Data();
    screen->hide();
    screen->show();
    ASSERT_TRUE(screen->cmd_PrntSeg[1]->isEnabled());

    std::vector<std::string> shown;
    const auto record = [&](QDialog& d) { shown.push_back(d.objectName().toStdString()); };
    screen->Show_Modal = record;
    const Scoped_Hook<std::function<void(QDialog&)>> grid(Show_Screen_Modal, record);
    QTest::mouseClick(screen->cmd_PrntSeg[1], Qt::LeftButton);
    EXPECT_EQ(shown, (std::vector<std::string>{"frm_Poly", "frm_PrintData"}));
    EXPECT_TRUE(DS.Calculated);
    EXPECT_TRUE(DS.Sized);
    EXPECT_TRUE(DS.Dynamicflag);
    EXPECT_NEAR(DS.Cam_Data(1, 270), 0.5, 1e-5);
}
