// Clearing the motion program and showing the design on the screens' input models.
#include "support/fresh_state.h"

#include "design/examples.h"
#include "design/initialize.h"
#include "engine/clear_segments.h"
#include "engine/screen_sync.h"

using namespace velmora;

using Clear_Segments_Test = Fresh_State;

// Every value is first set to something the cleared state must not hold, so an expectation below
// passes only if ClearSegs wrote that row or segment itself. A new field that ClearSegs should
// reset needs both halves here: a dirty value before the call and a check after it.
TEST_F(Clear_Segments_Test, ClearSegs_Empties_Every_Row_And_Segment) {
    Reset_All();
    // A failed build ends the test at once, because without a filled table the zero motion values
    // checked at the end would prove nothing.
    ASSERT_TRUE(Build_Example(3)); // eight segments with texts and a full table
    Input_Data_Model& in = DS.InputData;
    // Screen rows count from 0 while segments count from 1, so row i shows segment i + 1 and the
    // two sets of fields need separate loops.
    for (int i = 0; i < Input_Rows; ++i) {
        DS.SegDone[i] = true;
        // One-letter texts as characters: GCC 12 at -O3 warns falsely (-Wrestrict) on a
        // one-letter literal assigned to a string.
        in.txt_Beta[i] = in.lbl_End[i] = in.cmb_Motion[i] = in.txt_High[i] = 'x';
        in.cmd_CalcSeg_Enabled[i] = in.cmd_PlotSeg_Enabled[i] = in.cmd_PrntSeg_Enabled[i] = true;
        in.lbl_Segment_Color[i] = Row_Calculated_Color;
    }
    in.cmd_CalcAll_Enabled = in.cmd_Done_Enabled = true;
    for (int s = 1; s <= Max_Segments; ++s) {
        // 9 and false differ on purpose from the 6 and true expected after clearing.
        DS.Orders[s] = 9;
        DS.EvenKnots[s] = false;
        DS.Splines_Calculated[s] = DS.Polydone[s] = true;
        DS.No_of_Conditions[s] = '4';
        // Index 0 holds the conditions at the segment's start, 9 those at its end, and 1 to 8 the
        // interior ones, so all ten are filled.
        for (int a = 0; a <= 9; ++a) DS.S_boundary_cond(s, a) = DS.Pbound(s, a) = '1';
    }
    DS.Example_Loaded = DS.Calculated = DS.Sized = DS.Dynamicflag = DS.Modelflag =
        DS.Polydyne_Calc = true;

    ClearSegs();

    for (int i = 0; i < Input_Rows; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(DS.SegDone[i]);
        EXPECT_TRUE(in.txt_Beta[i].empty());
        EXPECT_TRUE(in.cmb_Motion[i].empty());
        EXPECT_TRUE(in.txt_High[i].empty());
        EXPECT_EQ(in.lbl_End[i], "");
        // Only the first row has a known start, 0 degrees. The later starts depend on the betas
        // before them, which are gone, so their labels are blank.
        EXPECT_EQ(in.lbl_Start[i], i == 0 ? "0" : "");
        EXPECT_FALSE(in.cmd_CalcSeg_Enabled[i] || in.cmd_PlotSeg_Enabled[i] ||
                     in.cmd_PrntSeg_Enabled[i]);
        EXPECT_EQ(in.lbl_Segment_Color[i], Row_Needs_Calc_Color);
    }
    EXPECT_FALSE(in.cmd_CalcAll_Enabled || in.cmd_Done_Enabled);
    for (int s = 1; s <= Max_Segments; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(DS.Orders[s], 6);
        EXPECT_TRUE(DS.EvenKnots[s]);
        EXPECT_FALSE(DS.Splines_Calculated[s] || DS.Polydone[s]);
        EXPECT_TRUE(DS.No_of_Conditions[s].empty());
        EXPECT_TRUE(DS.Seg_Low_Text[s].empty() && DS.Seg_High_Text[s].empty());
        EXPECT_EQ(DS.Rise_Fall_Dwell[s], Motion_Kind::None);
        for (int a = 0; a <= 9; ++a) {
            EXPECT_TRUE(DS.S_boundary_cond(s, a).empty());
            EXPECT_TRUE(DS.Pbound(s, a).empty()); // ping conditions go too
        }
    }
    // The angle column is refilled and the motion cleared.
    EXPECT_FLOAT_EQ(DS.Cam_Data(0, 90), 90.0f);
    // Before clearing, row 90 lay at the end of the first top dwell (50 to 90 degrees), with the
    // full lift in column 1. Row 25 was the middle of the 50 degree rise, where the velocity in
    // column 2 peaks. Both cells therefore held clearly nonzero values.
    EXPECT_FLOAT_EQ(DS.Cam_Data(1, 90), 0.0f);
    EXPECT_FLOAT_EQ(DS.Cam_Data(2, 25), 0.0f);
    EXPECT_FALSE(DS.Example_Loaded || DS.Calculated || DS.Sized || DS.Dynamicflag || DS.Modelflag ||
                 DS.Polydyne_Calc);
    // The test never sets this flag. It must read false on return, whatever ClearSegs does with it
    // while it works.
    EXPECT_FALSE(DS.Clearing_Segments);
    EXPECT_EQ(DS.Seg, 1);
}

TEST_F(Clear_Segments_Test, Clear_All_Shows_A_One_Segment_Table) {
    struct Case {
        Number_Format_Kind Format;
        const char* Step;
    };
    // The step text has to follow the decimal separator of the chosen format, a point for USA and
    // a comma for Europe.
    for (const Case& c :
         {Case{Number_Format_Kind::USA, "1.0"}, Case{Number_Format_Kind::Europe, "1,0"}}) {
        SCOPED_TRACE(Kind_Text(c.Format));
        DS.Number_Format = c.Format;
        // Five segments and a speed of 300 are set again in each pass, so the second format cannot
        // pass on what the first call left behind.
        DS.Num_Segments = 5;
        DS.InputData.txt_Omega = "300";
        Clear_All();
        EXPECT_EQ(DS.InputData.txt_Omega, "1");
        EXPECT_EQ(DS.InputData.txt_Segmts, "1");
        EXPECT_EQ(DS.InputData.cmb_Delta, c.Step);
        EXPECT_EQ(DS.InputData.txt_ShiftAng, "0");
        EXPECT_TRUE(DS.InputData.Field_Changed);
        EXPECT_EQ(DS.Num_Segments, 1);
        EXPECT_EQ(DS.InputData.lbl_Start[0], "0");
        EXPECT_FALSE(DS.Calculated);
    }
}

TEST_F(Clear_Segments_Test, Update_Sizecam_Writes_The_Arm_Only_For_An_Oscillating_Follower) {
    // A marker text: while the follower translates, the arm radius field must keep whatever it
    // held.
    DS.SizeCam.txt_ArmRadius = "kept";
    DS.Translating = true;
    DS.Rotflag = 1;
    DS.Camtype = Cam_Kind::Barrel;
    DS.Prime_Rad = 3.5f;
    DS.Follow_Rad = 0.5f;
    DS.Offset = -0.25f;
    DS.ArmDirect = -1;
    DS.Followtype = Follower_Type::Flat;
    Update_Sizecam();
    // A reference to the live model, so the checks after the second Update_Sizecam call read the
    // new values through the same name.
    const Size_Cam_Input& sc = DS.SizeCam;
    // The sign flags become option indexes: Rotflag 1 gives 0 and -1 gives 1, and ArmDirect
    // follows the same mapping. The second half of the test flips both signs to cover the other
    // index.
    EXPECT_EQ(sc.opt_Rotate, 0);
    EXPECT_EQ(sc.opt_Camtype, 1);
    EXPECT_EQ(sc.opt_Folmotion, 0);
    EXPECT_EQ(sc.opt_ArmRotate, 1);
    EXPECT_EQ(sc.opt_Foltype, 1);
    EXPECT_EQ(sc.txt_Prime, "3.5");
    EXPECT_EQ(sc.txt_Offset, "-0.25");
    // The follower radius is shown with three fixed decimals, unlike the prime radius and offset
    // above, which drop trailing zeros.
    EXPECT_EQ(sc.txt_follower, "0.500");
    EXPECT_EQ(DS.Follower_Radius_Text, "0.500");
    EXPECT_EQ(sc.txt_ArmRadius, "kept");

    DS.Translating = false;
    DS.ArmRad = 6;
    DS.ArmX = 6;
    DS.ArmY = -3;
    DS.Rotflag = -1;
    DS.ArmDirect = 1;
    Update_Sizecam();
    EXPECT_EQ(sc.opt_Rotate, 1);
    EXPECT_EQ(sc.opt_Folmotion, 1);
    EXPECT_EQ(sc.opt_ArmRotate, 0);
    EXPECT_EQ(sc.txt_ArmRadius, "6");
    EXPECT_EQ(sc.txt_CLx, "6");
    EXPECT_EQ(sc.txt_CLy, "-3");
}

TEST_F(Clear_Segments_Test, PlaceOmega_Shows_Rpm_With_Decimals_Below_1000) {
    // 15 rad/s times 60 / (2 pi) is 143.239 rpm, shown with two decimals. 150 rad/s is 1432.39
    // rpm, which is past 1000 and loses its decimals.
    DS.Omega = 15;
    PlaceOmega();
    EXPECT_EQ(DS.InputData.txt_Omega, "143.24");
    DS.Omega = 150;
    PlaceOmega();
    EXPECT_EQ(DS.InputData.txt_Omega, "1432");
}

TEST_F(Clear_Segments_Test, Put_Input_Data_Shows_A_Built_Example_In_Its_Rows_Only) {
    Reset_All();
    Input_Data_Model& in = DS.InputData;
    // The markers go in before the example is built, so neither Build_Example nor Put_Input_Data
    // may write to a row beyond the three segments.
    for (int i = 3; i < Input_Rows; ++i) in.txt_Beta[i] = in.txt_High[i] = "kept";
    ASSERT_TRUE(Build_Example(0)); // 3 segments, 25 mm rise
    Put_Input_Data();
    EXPECT_EQ(in.txt_Segmts, "3");
    const char* beta[] = {"90", "90", "180"};
    const char* motion[] = {"Rise", "Fall", "Dwell"};
    const char* program[] = {"DH - Double Harmonic", "DH - Double Harmonic", "DW - Dwell"};
    // A positive position is shown with a leading space while zero is a bare "0". The comparison
    // is exact, so the space matters. For the fall, the low text is the position where the segment
    // starts, not the smaller one.
    const char* low[] = {"0", " 25", "0"};
    const char* high[] = {" 25", "0", "0"};
    // FNRoundStr with no decimals keeps the point of its pattern.
    const char* start[] = {"0.", "90.", "180."};
    const char* end[] = {"90.", "180.", "360."};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(in.txt_Beta[i], beta[i]);
        EXPECT_EQ(in.cmb_Motion[i], motion[i]);
        EXPECT_EQ(in.cmb_Program[i], program[i]);
        EXPECT_EQ(in.txt_Low[i], low[i]);
        EXPECT_EQ(in.txt_High[i], high[i]);
        EXPECT_EQ(in.lbl_Start[i], start[i]);
        EXPECT_EQ(in.lbl_End[i], end[i]);
        EXPECT_TRUE(DS.SegDone[i]);
        EXPECT_TRUE(in.cmd_PlotSeg_Enabled[i] && in.cmd_PrntSeg_Enabled[i]);
        // A row that is already calculated offers plotting and printing but not another
        // calculation.
        EXPECT_FALSE(in.cmd_CalcSeg_Enabled[i]);
        EXPECT_EQ(in.lbl_Segment_Color[i], Row_Calculated_Color);
    }
    EXPECT_TRUE(in.cmd_Done_Enabled);
    EXPECT_TRUE(DS.Seg_Description[1].ends_with(" rise")); // the design keeps its descriptions
    for (int i = 3; i < Input_Rows; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(DS.SegDone[i]);
        EXPECT_EQ(in.txt_Beta[i], "kept");
        EXPECT_EQ(in.txt_High[i], "kept");
    }
}
