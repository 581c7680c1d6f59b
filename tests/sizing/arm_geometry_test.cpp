// The arm triangle of an oscillating follower on hand-worked triangles, the refused geometries,
// and the keyway angles.
#include "support/fresh_state.h"

#include "sizing/arm_geometry.h"

#include <cmath>

using namespace velmora;

namespace {
struct Arm_Geometry_Test : Fresh_State {
    void Set_Arm(float x, float y, float arm, float prime, int direction) {
        DS.ArmX = x;
        DS.ArmY = y;
        DS.ArmRad = arm;
        DS.Prime_Rad = prime;
        DS.ArmDirect = direction;
        DS.Show_Sign = 1;
        DS.Calc_Cancel = false;
    }
    void Run() { Show(Store_Arm_Geometry()); }
};
} // namespace

// Pivot (3, 0), arm 2, prime radius 2: an isosceles triangle whose angles at the pivot and at the
// cam centre are both arccos(3/4); the arm turning counterclockwise puts the roller below the
// x axis at (1.5, -sqrt(7)/2).
TEST_F(Arm_Geometry_Test, Isosceles_Triangle_Counterclockwise_Arm) {
    Set_Arm(3, 0, 2, 2, 1);
    Run();
    const double a = std::acos(0.75) * 180 / 3.141592653589793;
    EXPECT_FLOAT_EQ(DS.Pivot_Distance, 3.0f);
    EXPECT_FLOAT_EQ(DS.Pivot_Angle, 0.0f);
    EXPECT_NEAR(DS.Arm_Start_Angle, a, 1e-4);
    EXPECT_NEAR(DS.Pivot_Roller_Angle, a, 1e-4);
    EXPECT_NEAR(DS.Roller_Start_Angle, -a, 1e-4);
    EXPECT_NEAR(DS.Roller_Start_X, 1.5, 1e-5);
    EXPECT_NEAR(DS.Roller_Start_Y, -std::sqrt(7.0) / 2, 1e-5);
    EXPECT_NEAR(DS.Roller_Start_Radius, 2.0, 1e-5);
    EXPECT_FALSE(DS.Calc_Cancel);
    EXPECT_TRUE(Port->Boxes.empty());
}

// Pivot (0, 5), arm 4, prime radius 3: the 3-4-5 right triangle with its right angle at the
// roller. A clockwise arm swings the roller to polar angle 90 + arccos(3/5), at (-2.4, 1.8).
TEST_F(Arm_Geometry_Test, Right_Triangle_Clockwise_Arm) {
    Set_Arm(0, 5, 4, 3, -1);
    Run();
    EXPECT_FLOAT_EQ(DS.Pivot_Distance, 5.0f);
    EXPECT_NEAR(DS.Pivot_Angle, 90.0, 1e-4);
    EXPECT_NEAR(DS.Arm_Start_Angle, std::acos(0.8) * 180 / 3.141592653589793, 1e-4);
    EXPECT_NEAR(DS.Pivot_Roller_Angle, std::acos(0.6) * 180 / 3.141592653589793, 1e-4);
    EXPECT_NEAR(DS.Roller_Start_X, -2.4, 1e-5);
    EXPECT_NEAR(DS.Roller_Start_Y, 1.8, 1e-5);
    // The roller centre is one arm length from the pivot.
    EXPECT_NEAR(std::hypot(DS.Roller_Start_X - 0.0, DS.Roller_Start_Y - 5.0), 4.0, 1e-5);
}

// Arm_Contour at the arm start angle reproduces the start position, its angle wrapped to 0..360.
TEST_F(Arm_Geometry_Test, Contour_At_The_Start_Angle_Returns_The_Start_Position) {
    Set_Arm(3, 0, 2, 2, 1);
    Run();
    Said said;
    const Arm_Position at = Arm_Contour(DS.Arm_Start_Angle, DS.Pivot_Angle, said);
    EXPECT_TRUE(said.Notices.empty());
    EXPECT_NEAR(at.Roller_Radius, 2.0, 1e-4);
    EXPECT_NEAR(at.Roller_Angle, 360.0 + DS.Roller_Start_Angle, 1e-3);
    EXPECT_NEAR(at.Roller_X, DS.Roller_Start_X, 1e-4);
    EXPECT_NEAR(at.Roller_Y, DS.Roller_Start_Y, 1e-4);
    EXPECT_NEAR(at.Pivot_X, 3.0, 1e-6);
    EXPECT_NEAR(at.Pivot_Y, 0.0, 1e-6);
    EXPECT_NEAR(at.Centre_Angle, DS.Pivot_Roller_Angle, 1e-3);
}

// A pivot too far away for the arm to reach the prime circle: the message, the stop flag, and
// the roller outputs of the last good geometry kept.
TEST_F(Arm_Geometry_Test, Roller_That_Cannot_Reach_The_Cam_Is_Refused) {
    Set_Arm(3, 0, 2, 2, 1);
    Run();
    const float start = DS.Arm_Start_Angle, x = DS.Roller_Start_X, y = DS.Roller_Start_Y;
    Set_Arm(10, 0, 2, 3, 1);
    Run();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "Your arm geometry is such that the roller cannot contact the cam");
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbExclamation);
    EXPECT_TRUE(DS.Calc_Cancel);
    EXPECT_FLOAT_EQ(DS.Pivot_Distance, 10.0f);
    EXPECT_FLOAT_EQ(DS.Arm_Start_Angle, start);
    EXPECT_FLOAT_EQ(DS.Roller_Start_X, x);
    EXPECT_FLOAT_EQ(DS.Roller_Start_Y, y);
    // The geometry itself gives the pivot and no roller.
    Said said;
    const Arm_Start refused = Arm_Geometry(said);
    ASSERT_EQ(said.Notices.size(), 1u);
    EXPECT_EQ(said.Notices[0].Text, Port->Boxes[0].Text);
    ASSERT_TRUE(refused.Pivot);
    EXPECT_FLOAT_EQ(refused.Pivot->Distance, 10.0f);
    EXPECT_FALSE(refused.Roller);
}

TEST_F(Arm_Geometry_Test, Pivot_At_The_Cam_Centre_Stops_Silently) {
    Set_Arm(3, 0, 2, 2, 1);
    Run();
    const float start = DS.Arm_Start_Angle, radius = DS.Roller_Start_Radius;
    Set_Arm(0, 0, 2, 2, 1);
    Run();
    EXPECT_TRUE(DS.Calc_Cancel);
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_FLOAT_EQ(DS.Pivot_Distance, 0.0f);
    EXPECT_FLOAT_EQ(DS.Pivot_Angle, 0.0f);
    EXPECT_FLOAT_EQ(DS.Arm_Start_Angle, start);
    EXPECT_FLOAT_EQ(DS.Roller_Start_Radius, radius);
}

TEST_F(Arm_Geometry_Test, Keyway_Clock_Positions_Follow_The_Rotation) {
    struct Case {
        const char* Location;
        int Rotflag, Expected;
    };
    const Case cases[] = {{"12 O'clock", -1, 0}, {"12 O'clock", 1, 0},    {"3 O'clock", -1, -90},
                          {"3 O'clock", 1, 90},  {"6 O'clock", -1, -180}, {"9 O'clock", 1, 270},
                          {"noon", 1, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Location);
        DS.Keyway_Clockangle = 45;
        DS.Keyway_Location = c.Location;
        DS.Rotflag = c.Rotflag;
        Get_Keyway_Location();
        EXPECT_EQ(DS.Keyway_Clockangle, c.Expected);
    }
}

TEST_F(Arm_Geometry_Test, Keyway_Draw_Angle_Adds_The_Cam_Start_Angle) {
    DS.Keyway_Clockangle = 90;
    DS.Rotflag = 1;
    DS.Follower_Angle = 30;
    DS.Shift_Angle = 10;
    DS.Translating = true;
    Make_Keyway_Angle();
    EXPECT_FLOAT_EQ(DS.Cam_Start_Angle, 20.0f);
    EXPECT_FLOAT_EQ(DS.Keyway_Draw_Angle, 20.0f);
    DS.Translating = false; // an oscillating arm ignores the follower angle
    DS.Rotflag = -1;
    DS.Keyway_Clockangle = -90;
    Make_Keyway_Angle();
    EXPECT_FLOAT_EQ(DS.Cam_Start_Angle, -10.0f);
    EXPECT_FLOAT_EQ(DS.Keyway_Draw_Angle, -10.0f);
}
