// What File/Open does with a design it has read: the levels a partial read withdraws, the
// compensating cam and the knots, the current segment's condition count, and the box that says
// how much was read.
#include "files/design_file.h"

#include "support/fresh_state.h"

#include <string>

using namespace velmora;

namespace {

class Opened_Design : public Fresh_State {
protected:
    void SetUp() override {
        Fresh_State::SetUp();
        DS.Data_Path = "/designs/lever.cam";
        DS.Calculated = DS.Modelflag = DS.Polydyne_Calc = DS.CompCam_Calc = true;
        DS.Knots_Changed = false;
        DS.Seg = 2;
        DS.No_of_Conditions[2] = '7'; // a character: GCC 12 -O3 warns falsely on a literal
        DS.Seg_Num_Conds[2] = 0;
    }
    bool Box_Says(const std::string& words) {
        return Port->Boxes.size() == 1 && Port->Boxes[0].Text.find(words) != std::string::npos;
    }
};

TEST_F(Opened_Design, Whole_Read_Keeps_The_Results_And_Says_They_Can_Be_Plotted) {
    DS.Read_Partial = false;
    EXPECT_TRUE(Shown(Settle_Opened_Design()));
    EXPECT_TRUE(DS.Calculated && DS.Modelflag && DS.Polydyne_Calc);
    EXPECT_FALSE(DS.CompCam_Calc);
    EXPECT_TRUE(DS.Knots_Changed);
    EXPECT_EQ(DS.Seg_Num_Conds[2], 7);
    ASSERT_TRUE(Box_Says("The Velmora file  /designs/lever.cam has been successfully read"));
    EXPECT_TRUE(Box_Says("Any previously calculated parameters are now in memory"));
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbInformation);
    EXPECT_EQ(Port->Boxes[0].Text, Open_Summary("/designs/lever.cam", false));
}

TEST_F(Opened_Design, Partial_Read_With_Its_Table_Withdraws_The_Motion_And_Asks_For_A_Recalc) {
    DS.Read_Partial = DS.Calc_Data_Loaded = true;
    EXPECT_TRUE(Shown(Settle_Opened_Design()));
    EXPECT_FALSE(DS.Calculated || DS.Modelflag || DS.Polydyne_Calc || DS.CompCam_Calc);
    EXPECT_EQ(DS.Seg_Num_Conds[2], 7);
    ASSERT_TRUE(Box_Says("has been only partially read into memory"));
    EXPECT_TRUE(Box_Says("The model must now be recalculated"));
}

// Without its results table the open says only that it was partial: the compensating cam, the
// knots and the condition count stay as the read left them.
TEST_F(Opened_Design, Partial_Read_Without_Its_Table_Says_So_And_Goes_No_Further) {
    DS.Read_Partial = true;
    DS.Calc_Data_Loaded = false;
    EXPECT_FALSE(Shown(Settle_Opened_Design()));
    EXPECT_FALSE(DS.Calculated || DS.Modelflag || DS.Polydyne_Calc);
    EXPECT_TRUE(DS.CompCam_Calc);
    EXPECT_FALSE(DS.Knots_Changed);
    EXPECT_EQ(DS.Seg_Num_Conds[2], 0);
    ASSERT_TRUE(Box_Says("/designs/lever.cam     was only partially read into memory."));
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbExclamation);
}

} // namespace
