// The switches the sizing routines honour: the conjugate cam, the polydyne motion columns, an
// example being loaded, an unknown time base, and a flat face on a radial cam.
#include "sizing/sizing_fixture.h"

#include "sizing/cam_profile.h"
#include "sizing/curvature.h"
#include "sizing/pressure_angle.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velmora;

namespace {
// Each test sets its switches on the fixture's design, calls Autopress or AutoRad directly and
// checks result columns, mostly against DRDF_Motion's closed forms. K is 180 / 3.141592654,
// degrees per radian with the same shortened pi as the fixture.
constexpr double K = 57.29577950560105;

TEST_F(Sizing_Test, Conjugate_Cam_Uses_The_Mirrored_Motion) {
    DS.Show_Option = true;
    DS.Show_Sign = -1;
    // The design's offset: the conjugate's follower runs on the mirrored line, 0.25 off.
    DS.Offset = -0.25f;
    Show(Autopress(Follower_Type::Roller));
    ASSERT_FALSE(DS.Calc_Cancel);
    const double d0 = std::sqrt(9 - 0.0625);
    for (int i = 0; i <= DS.Num_Points; i += 11) {
        const Motion_Value m = DRDF_Motion(DS.Cam_Data(0, i), 1.0);
        // Mirroring turns S into 1 - S and S1 into -S1, and the offset of -0.25 counts as +0.25.
        // At row 0 this is atan(-0.25 / (1 + 2.9896)), about -3.59 degrees.
        const double want = std::atan((-m.S1 - 0.25) / (1.0 - m.S + d0)) * K;
        EXPECT_NEAR(DS.Cam_Data(5, i), want, 1e-3) << DS.Cam_Data(0, i);
    }
    DS.Followtype = Follower_Type::Flat;
    {
        Said said;
        AutoRad(Follower_Type::Flat, said);
        Show(said);
    }
    for (int i = 0; i <= DS.Num_Points; i += 11) {
        const Motion_Value m = DRDF_Motion(DS.Cam_Data(0, i), 1.0);
        // Flat-face radius is prime radius + lift + second derivative, here with the mirrored 1 -
        // S and -S2: 4 at row 0 and 3 on the top dwell.
        EXPECT_NEAR(DS.Cam_Data(6, i), 1.0 - m.S + 3 - m.S2, 1e-4);
    }
}

TEST_F(Sizing_Test, Polydyne_Motion_Comes_From_Its_Own_Columns) {
    for (int i = 0; i <= DS.Num_Points; ++i)
        for (int k = 0; k < 3; ++k) {
            DS.Cam_Data(22 + k, i) = DS.Cam_Data(1 + k, i);
            // Zeroed so that reading the ordinary columns would show: row 60 would give angle 0
            // and radius 3 in place of about 15.26 degrees and 3.5.
            DS.Cam_Data(1 + k, i) = 0;
        }
    DS.Polydyne_Calc = true;
    Show(Autopress(Follower_Type::Roller));
    {
        Said said;
        AutoRad(Follower_Type::Roller, said);
        Show(said);
    }
    ASSERT_FALSE(DS.Calc_Cancel);
    const Motion_Value m = DRDF_Motion(60, 1.0);
    EXPECT_NEAR(DS.Cam_Data(5, 60), std::atan(m.S1 / (m.S + 3)) * K, 1e-3);
    EXPECT_NEAR(DS.Cam_Data(11, 60), 3 + m.S, 1e-5);
}

TEST_F(Sizing_Test, Example_Load_Keeps_The_Profile_And_Unknown_Time_Base_Keeps_The_Angles) {
    DS.Cam_Data(9, 30) = 42;
    DS.Example_Loaded = true;
    Show(Autopress(Follower_Type::Roller));
    EXPECT_EQ(DS.Cam_Data(9, 30), 42.0f);
    EXPECT_NE(DS.Cam_Data(5, 30), 0.0f);
    float largest = DS.Cam_Data(5, 0);
    for (int i = 1; i <= DS.Num_Points; ++i) largest = std::max(largest, DS.Cam_Data(5, i));
    EXPECT_EQ(DS.Phi_Max, largest); // the extremes are refreshed all the same

    // With no offset the rise gives positive angles, so -7 survives only if the column is left
    // unwritten.
    DS.Cam_Data(5, 30) = -7;
    DS.Time_Base = 0;
    Show(Autopress(Follower_Type::Roller));
    EXPECT_EQ(DS.Cam_Data(5, 30), -7.0f);
}

TEST_F(Sizing_Test, Flat_Face_On_A_Radial_Cam_Has_No_Pressure_Angle) {
    for (bool translating : {true, false}) {
        DS.Translating = translating;
        DS.ArmX = 4, DS.ArmY = 1, DS.ArmRad = 3.5f;
        DS.Prime_Rad = translating ? 3.0f : 1.5f;
        // Filled with 9 so that the zeros checked below must have been written by this call.
        for (int i = 0; i <= DS.Num_Points; ++i) DS.Cam_Data(5, i) = 9;
        Show(Autopress(Follower_Type::Flat));
        ASSERT_FALSE(DS.Calc_Cancel);
        for (int i = 0; i <= DS.Num_Points; i += 13) EXPECT_EQ(DS.Cam_Data(5, i), 0.0f);
    }
}
} // namespace
