// The follower of an animation frame (draw-cam and linkage screens) on a recording picture: the
// translating roller and flat face on their fixed axis, the oscillating arm about its pivot with
// the end effector's ratio, and, on computed examples, the roller touching the cam turned to the
// angle of its point.
#include "design/calculate.h"
#include "design/examples.h"
#include "design/initialize.h"
#include "sizing/cam_drawing.h"
#include "sizing/cam_profile.h"
#include "sizing/picture_circles.h"
#include "state/columns.h"
#include "state/run_time_error.h"
#include "support/fresh_state.h"

#include <algorithm>
#include <cmath>

using namespace velmora;

namespace {

using Follower_Drawing = Fresh_State;

TEST_F(Follower_Drawing, Translating_Roller_Sits_On_Its_Axis_And_Its_Stem_Ends_At_The_Same_X) {
    DS.Translating = true;
    DS.Followtype = Follower_Type::Roller;
    DS.Follow_Rad = 1, DS.Roller_Start_Radius = 4, DS.Liftmax = 2, DS.Draw_Radius = 5;
    DS.Cam_Data(Col_X_coord, 0) = 4.5f, DS.Cam_Data(Col_Y_coord, 0) = 0.25f;
    const float yc = 3;
    for (bool conjugate : {false, true}) {
        DS.Show_Option = conjugate;
        for (float S : {0.0f, 1.5f}) {
            SCOPED_TRACE(std::to_string(conjugate) + " " + std::to_string(S));
            DS.Cam_Data(Col_Displacement, 7) = S;
            Recording_Canvas rec;
            rec.Scale(-10, 10, 10, -10);
            DrawFollower(rec, 7, DS.BLUE, yc);
            // The conjugate cam pushes the follower the other way.
            const double xF = conjugate ? 4.5 - S : 4.5 + S, yP = yc - 0.25;
            const auto circles = Circles_Of(rec.Prims, DS.BLUE);
            ASSERT_EQ(circles.size(), 2u);
            EXPECT_NEAR(circles[0].X, xF, 1e-5);
            EXPECT_NEAR(circles[0].Y, yP, 1e-5);
            EXPECT_NEAR(circles[0].R, 1, 1e-5);
            EXPECT_NEAR(circles[1].R, 0.5, 1e-5); // the inner ring, a tenth of the drawing radius
            // The stem from a quarter radius before the roller centre to 1.2 (1 + 4 + 2).
            const auto lines = Plain_Lines(rec.Prims, DS.BLUE);
            const bool stem = std::any_of(lines.begin(), lines.end(), [&](const Primitive& l) {
                return std::fabs(l.X1 - (xF - 0.25)) < 1e-5 && std::fabs(l.X2 - 8.4) < 1e-5 &&
                       std::fabs(l.Y1 - yP) < 1e-5 && std::fabs(l.Y2 - yP) < 1e-5;
            });
            EXPECT_TRUE(stem);
        }
    }
}

TEST_F(Follower_Drawing, Flat_Face_Is_As_Wide_As_The_Contact_Point_Travels) {
    DS.Translating = true;
    DS.Followtype = Follower_Type::Flat;
    DS.Omega = 2;
    DS.Follow_Rad = 0, DS.Roller_Start_Radius = 4, DS.Liftmax = 1;
    for (int p = 1; p <= DS.Num_Points; ++p) DS.Cam_Data(Col_Velocity, p) = 0;
    // Contact 3 one way, 1.5 the other: v / omega.
    DS.Cam_Data(Col_Velocity, 10) = 6, DS.Cam_Data(Col_Velocity, 20) = -3;
    for (int rot : {1, -1}) {
        DS.Rotflag = rot;
        Recording_Canvas rec;
        rec.Scale(-10, 10, 10, -10);
        DrawFollower(rec, 0, DS.BLUE, 0);
        const auto boxes = rec.Of(Prim_Kind::Filled_Box);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NEAR(boxes[0].Y1, -rot * 1.5, 1e-6);
        EXPECT_NEAR(boxes[0].Y2, rot * 3.0, 1e-6);
        EXPECT_NEAR(boxes[0].X2, 1.2 * 5, 1e-6);
    }
    // A shaft at rest has no contact width to draw.
    DS.Omega = 0;
    Recording_Canvas rec;
    EXPECT_THROW(DrawFollower(rec, 0, DS.BLUE, 0), Run_Time_Error);
}

// The flat-faced example on the draw-cam screen: at every point the face is drawn on the line
// Rb + S from the centre, across the contact's whole travel (dS/dtheta from -vmax to vmax with
// vmax = 3 sqrt(3) / 4 h for the double harmonic, from the foot of the perpendicular from the
// centre), fixed to the stem: not slid along itself with the contact.
TEST_F(Follower_Drawing, Flat_Face_Stays_On_Its_Stem_As_The_Contact_Travels) {
    DS.Starting_Up = false;
    Reset_All();
    ASSERT_TRUE(Build_Example(2));
    ASSERT_TRUE(Calculate_Built_Design().Done());
    const double vmax = 3 * std::sqrt(3.0) / 4 * 25, deg = std::acos(-1.0) / 180;
    const int R = DS.Rotflag;
    DS.Draw_Center_Y = 0;
    for (int i : {0, 30, 45, 60, 135, 200}) {
        SCOPED_TRACE(i);
        Recording_Canvas rec;
        rec.Scale(-200, 200, 200, -200);
        Draw_Follower(rec, i);
        const auto lines = rec.Of(Prim_Kind::Line, DS.BLUE);
        ASSERT_EQ(lines.size(), 2u);
        const double th = i * deg;
        // Drawn points (x, -y) back in the cam's frame: face line and place along the face.
        auto along = [&](double x, double y) { return -x * std::sin(th) + R * y * std::cos(th); };
        auto out = [&](double x, double y) { return x * std::cos(th) + R * y * std::sin(th); };
        const double h = 100 + DS.Cam_Data(Col_Displacement, i);
        const double ends[] = {along(lines[0].X2, lines[0].Y2), along(lines[1].X2, lines[1].Y2)};
        EXPECT_NEAR(out(lines[0].X2, lines[0].Y2), h, 1e-3);
        EXPECT_NEAR(out(lines[1].X2, lines[1].Y2), h, 1e-3);
        EXPECT_NEAR(std::max(ends[0], ends[1]), vmax, 1e-3 * vmax);
        EXPECT_NEAR(std::min(ends[0], ends[1]), -vmax, 1e-3 * vmax);
    }
}

// Arm pivot (1, 2), roller at rest at (4, 6): 5 long, at atan2(4, 3) = 53.13 degrees.
TEST_F(Follower_Drawing, Arm_Swings_About_Its_Pivot_By_Its_Share_Of_The_Motion) {
    DS.Translating = false;
    DS.Followtype = Follower_Type::Roller;
    DS.ArmX = 1, DS.ArmY = 2, DS.ArmRad = 5, DS.ArmDirect = 1;
    DS.Roller_Start_X = 4, DS.Roller_Start_Y = 6;
    DS.Follow_Rad = 0.5f, DS.Draw_Radius = 3, DS.Liftmax = 10;
    DS.Link_Ratio_1.ReDim(0, DS.Num_Points);
    DS.Cam_Data(Col_Displacement, 5) = 20;
    DS.Link_Ratio_1(5) = 2;
    DS.Link_Ratio_1(6) = 0;
    DS.Cam_Data(Col_Displacement, 6) = 20;
    const double rest = std::atan2(4.0, 3.0) * 180 / M_PI;
    struct Case {
        int Point;
        bool End_Effector, Conjugate;
        double Arm_Deg; // the arm's turn from rest
    } cases[] = {
        {5, false, false, 20},
        {5, true, false, 10}, // the end effector moves twice as far as the arm
        {6, true, false, 20}, // a ratio of 0 counts as 1
        {5, false, true, 10}, // the conjugate cam turns the arm back by the lift
    };
    const float yc = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Point * 100 + c.End_Effector * 10 + c.Conjugate);
        DS.Drive_End_Effector = c.End_Effector;
        DS.Show_Option = c.Conjugate;
        Recording_Canvas rec;
        rec.Scale(-10, 10, 10, -10);
        DrawFollower(rec, c.Point, DS.RED, yc);
        const double a = (rest + c.Arm_Deg) * M_PI / 180;
        const auto rollers = Circles_Of(rec.Prims, DS.RED);
        ASSERT_EQ(rollers.size(), 2u);
        EXPECT_NEAR(rollers[0].X, 1 + 5 * std::cos(a), 1e-5);
        EXPECT_NEAR(rollers[0].Y, yc - (2 + 5 * std::sin(a)), 1e-5);
        EXPECT_NEAR(rollers[0].R, 0.5, 1e-5);
        EXPECT_NEAR(DS.Link_Input_Angle_Deg, rest, 1e-4);
        // The arm from the pivot to the roller centre.
        const auto arm = Plain_Lines(rec.Prims, DS.RED);
        ASSERT_EQ(arm.size(), 1u);
        EXPECT_NEAR(arm[0].X1, 1, 1e-6);
        EXPECT_NEAR(arm[0].Y1, yc - 2, 1e-6);
        EXPECT_NEAR(std::hypot(arm[0].X2 - rollers[0].X, arm[0].Y2 - rollers[0].Y), 0, 1e-5);
    }
    Recording_Canvas rec;
    EXPECT_THROW(DrawFollower(rec, DS.Num_Points + 1, DS.BLUE, 0), Run_Time_Error);
}

// The examples computed as the program computes them, each roller follower drawn at points round
// the cycle beside the cam turned to that point's angle (the draw-cam screen's step): the roller
// touches the turned cam surface point of its point, one roller radius from its centre.
TEST_F(Follower_Drawing, On_The_Examples_The_Roller_Touches_The_Turned_Cam) {
    for (int index : {0, 4}) { // single dwell, translating; double dwell, oscillating
        SCOPED_TRACE(Example_Names[index]);
        Reset_All();
        ASSERT_TRUE(Build_Example(index));
        ASSERT_TRUE(Calculate_Built_Design().Done());
        // The draw-cam screen's opening: the profile, then the whole drawing with its window.
        DS.Starting_Up = false;
        Show(CamProfile());
        Recording_Canvas whole;
        Show(DrawProfile(whole));
        ASSERT_EQ(DS.Followtype, Follower_Type::Roller);
        const double r = DS.Follow_Rad, yc = DS.Draw_Center_Y;
        ASSERT_GT(r, 0);
        for (int i = 0; i <= DS.Num_Points; i += 15) {
            SCOPED_TRACE(i);
            Recording_Canvas rec;
            DrawFollower(rec, i, DS.BLUE, DS.Draw_Center_Y);
            const auto circles = Circles_Of(rec.Prims, DS.BLUE);
            ASSERT_FALSE(circles.empty());
            const Found_Circle& roller = circles.front();
            ASSERT_NEAR(roller.R, r, 1e-5 * r);
            // The surface point turned by the cam angle in the sense of rotation.
            const double x = DS.Cam_Data(Col_X_Surface, i), y = DS.Cam_Data(Col_Y_Surface, i);
            const double t = DS.Rotflag * DS.Cam_Data(Col_Cam_Angle, i) * M_PI / 180;
            const double sx = x * std::cos(t) - y * std::sin(t);
            const double sy = x * std::sin(t) + y * std::cos(t);
            EXPECT_NEAR(std::hypot(sx - roller.X, (yc - sy) - roller.Y), r, 2e-3 * r);
        }
    }
}

} // namespace
