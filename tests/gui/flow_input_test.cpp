// Flows of the motion program screen that must not lead a user astray: an external force function
// stays a force function through every row of Calc All, and the force it computed stays usable;
// a new program typed in full goes on to Calc All and Next without detours.
#include "input_screen_fixture.h"

#include "state/ui_port.h"

#include <QCheckBox>
#include <QRadioButton>

TEST_F(Input_Screen_Test, Force_Mode_Holds_Through_Every_Row_Of_Calc_All) {
    frm_InputData& s = *screen;
    Port->Answers = {vbOK};
    QTest::mouseClick(s.chk_Extforce, Qt::LeftButton);
    ASSERT_FALSE(DS.Motion);
    // A force rising from 0 to 100 over the first half turn and falling back over the second.
    Type(s.txt_Segmts, "2");
    Enter_Rise(0, "180", "0", "100");
    Type(s.txt_Beta[1], "180");
    s.cmb_Motion[1]->setCurrentIndex(1);
    s.cmb_Program[1]->setCurrentIndex(0);
    QTest::mouseClick(s.txt_Low[1], Qt::LeftButton);
    Type(s.txt_High[1], "0");
    Calc_All();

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
