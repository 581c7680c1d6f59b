// The default design after start-up, the unit-aware defaults and the result levels.
#include "support/fresh_state.h"

#include "design/initialize.h"
#include "state/error_reporter.h"

using namespace velmora;

using Defaults_Test = Fresh_State;

// Nothing is called in the body, so these values are what the fixture's set-up leaves in the
// shared design.
TEST_F(Defaults_Test, Start_Up_Defaults_In_Millimetres) {
    EXPECT_EQ(DS.WhichUnit, 5);
    EXPECT_EQ(DS.Number_Format, Number_Format_Kind::USA);
    EXPECT_EQ(DS.Camtype, Cam_Kind::Radial);
    EXPECT_EQ(DS.Time_Base, 1);
    EXPECT_EQ(DS.Num_Points, 360);
    EXPECT_FLOAT_EQ(DS.Prime_Rad, 76.2f);
    EXPECT_FLOAT_EQ(DS.Lift, 25.0f);
    EXPECT_FLOAT_EQ(DS.Follow_Rad, 12.5f);
    EXPECT_FLOAT_EQ(DS.Cutter_Radius, 8.0f);
    EXPECT_EQ(DS.Model_Name, "Model1");
    EXPECT_EQ(DS.Design_No, 1);
    EXPECT_EQ(DS.Anim_Speed, 16383);
    EXPECT_EQ(DS.Closure, Closure_Kind::Force);
    EXPECT_EQ(DS.Orders[1], 6);
    EXPECT_EQ(DS.Orders[20], 6);
    // UBound is the highest valid index, not a count: 360 points need rows 0 to 360, because both
    // ends of the turn are stored.
    EXPECT_EQ(DS.Cam_Data.UBound(1), 53);
    EXPECT_EQ(DS.Cam_Data.UBound(2), 360);
    // The Fourier table goes up to half the number of points, here 360 / 2 = 180.
    EXPECT_EQ(DS.FFT_Result.UBound(1), 180);
    EXPECT_EQ(DS.Link_Angle.UBound(1), 360);
    EXPECT_EQ(DS.Y_Array.UBound(2), Default_Model_Steps);
}

TEST_F(Defaults_Test, New_Design_Defaults_Of_Every_Unit_System) {
    struct Case {
        int Unit;
        float Prime, Lift, Follow, Cutter, Roller, Crown;
    };
    // The rows are rounded for each unit system, not converted by one factor: 76.2 is 3 x 25.4,
    // yet the lift beside it is 25, not 25.4. A changed default therefore has to be changed in
    // each row.
    const Case cases[] = {
        {1, 3.0f, 1.0f, 0.5f, 0.25f, 1.0f, 56.0f},
        {2, 0.25f, 1.0f / 12, 0.0415f, 0.0208f, 0.083f, 4.667f},
        {3, 0.075f, 0.025f, 0.0125f, 0.00625f, 0.025f, 1.5f},
        {4, 7.62f, 2.5f, 1.3f, 1.0f, 2.5f, 150.0f},
        {5, 76.2f, 25.0f, 12.5f, 8.0f, 25.0f, 1500.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Unit);
        // The unit is set before the reset because Reset_All picks its defaults by it and must
        // leave it standing.
        DS.WhichUnit = c.Unit;
        Reset_All();
        EXPECT_FLOAT_EQ(DS.Prime_Rad, c.Prime);
        EXPECT_FLOAT_EQ(DS.Lift, c.Lift);
        EXPECT_FLOAT_EQ(DS.Follow_Rad, c.Follow);
        EXPECT_FLOAT_EQ(DS.Cutter_Radius, c.Cutter);
        EXPECT_FLOAT_EQ(DS.Roller_Length, c.Roller);
        EXPECT_FLOAT_EQ(DS.Crown_Radius, c.Crown);
    }
}

TEST_F(Defaults_Test, Setters_Leave_Targets_Alone_Outside_The_Unit_Range) {
    // 9 lies outside the units 1 to 5, so no default is on hand for it. The lift keeps its 7,
    // while the follower radius is still multiplied where it stands: 12.5 x 2 = 25.
    DS.WhichUnit = 9;
    DS.Lift = 7;
    Default_Rise(1.0f);
    Default_Small_Lengths(2.0f); // only the factor applies
    EXPECT_FLOAT_EQ(DS.Lift, 7.0f);
    EXPECT_FLOAT_EQ(DS.Follow_Rad, 25.0f);
}

TEST_F(Defaults_Test, Keep_Step_Keeps_The_Angle_Step_And_Sizes_Arrays_To_It) {
    DS.Keep_Step = true;
    DS.Deltatheta = 0.25f;
    // 360 / 0.25 = 1440, so step and point count agree before Initialize sizes the arrays.
    DS.Num_Points = 1440;
    Initialize();
    EXPECT_FLOAT_EQ(DS.Deltatheta, 0.25f);
    EXPECT_EQ(DS.Cam_Data.UBound(2), 1440);
    // An upper bound of -1 marks an empty array. This check must come before Spline_Work_Table(),
    // which sizes the array when called.
    EXPECT_EQ(DS.Spline_Work.UBound(3), -1); // made when a B-spline segment needs it
    EXPECT_EQ(Spline_Work_Table().UBound(3), 1440);
    EXPECT_EQ(DS.Data_Row44.UBound(), 1440);
    Dimension_Arrays(53, 2880);
    EXPECT_EQ(DS.FFT_Result.UBound(1), 1440);
}

TEST_F(Defaults_Test, Reset_Status_Flags_Clears_Every_Level) {
    DS.Calculated = DS.Sized = DS.Dynamicflag = DS.Modelflag = DS.Stressflag = true;
    DS.Polydyne_Calc = DS.FFT_Done = DS.Ext_Force_Calc = DS.CompCam_Calc = DS.Linkageflag = true;
    DS.File_Loaded = DS.Data_Imported = true;
    DS.Motion = false;
    Reset_Status_Flags();
    EXPECT_FALSE(DS.Calculated || DS.Sized || DS.Dynamicflag || DS.Modelflag || DS.Stressflag ||
                 DS.Polydyne_Calc || DS.FFT_Done || DS.Ext_Force_Calc || DS.CompCam_Calc ||
                 DS.Linkageflag || DS.File_Loaded || DS.Data_Imported);
    // Stale results do not turn an external force function back into cam motion.
    EXPECT_FALSE(DS.Motion);
    // Clearing the flags must also send the results-changed notice.
    EXPECT_GT(Port->Results_Changed_Count, 0);
}

// Initialize withdraws the motion, and no result stands without it: the linkage and the Fourier
// analysis built on the old motion fall with it.
TEST_F(Defaults_Test, Initialize_Withdraws_What_Rests_On_The_Motion) {
    DS.Calculated = DS.Sized = DS.Linkageflag = DS.FFT_Done = true;
    // Settles the flags set by hand first, so that their fall below can only come from Initialize.
    Update_Status();
    ASSERT_TRUE(DS.Linkageflag && DS.FFT_Done);
    Initialize();
    EXPECT_FALSE(DS.Linkageflag);
    EXPECT_FALSE(DS.FFT_Done);
}

TEST_F(Defaults_Test, Redimension_Clears_The_Results_Table) {
    DS.Cam_Data(3, 100) = 5.0f;
    // Clearing does not depend on a change of size: the bounds asked for are the design's current
    // ones.
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    EXPECT_EQ(DS.Cam_Data(3, 100), 0.0f);
}

TEST_F(Defaults_Test, Colour_Table_Is_Red_Plus_256_Green_Plus_65536_Blue) {
    EXPECT_EQ(DS.RED, 255);
    EXPECT_EQ(DS.BLUE, 16711680);
    // Half-strength red and blue without green: 128 + 8388608 = 8388736.
    EXPECT_EQ(DS.PURPLE, 128 + 65536 * 128);
    EXPECT_EQ(DS.GRAY, DS.GRAY2);
    EXPECT_EQ(DS.WHITE, 16777215);
}
