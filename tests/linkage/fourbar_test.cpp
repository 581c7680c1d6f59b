// The fourbar through the position driver: both circuits against the circle-intersection
// solution, loop closure, rates against differentiated positions, the parallelogram, the time
// bases, and a linkage that cannot assemble over part of the cycle.
#include "linkage_fixture.h"

#include "linkage/stage_solvers.h"
#include "state/ui_port.h"

#include <limits>

using namespace velmora;

using Fourbar_Test = Linkage_Fixture;

namespace {
// Rocker angle (degrees) of the independent solution at crank angle t2 (radians).
double Rocker_Deg(double a, double b, double c, double d, double t2, bool open) {
    const auto B = Fourbar_B(a, b, c, d, t2, open);
    return Deg(std::atan2(B->y, B->x - d));
}
} // namespace

TEST_F(Fourbar_Test, Crank_Rocker_Circuits_Match_Closed_Form_And_Close_The_Loop) {
    // Grashof crank-rocker (2 + 9 <= 7 + 6, crank shortest) driven over most of a turn.
    const double a = 2, b = 7, c = 9, d = 6;
    Arm_Motion(0, 170);
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "crossed");
        First_Stage(a, b, c, d, open);
        EXPECT_EQ(Run(), vbRetry);
        EXPECT_TRUE(Port->Boxes.empty());
        EXPECT_NEAR(DS.Theta1, Ground_Deg, 1e-4);
        for (int p = 0; p <= DS.Num_Points; ++p) {
            const double t2 = Rad(Crank_Deg(p));
            const auto B = Fourbar_B(a, b, c, d, t2, open);
            ASSERT_TRUE(B) << p;
            const double Ax = DS.Joint_XY(p, 0, 0), Ay = DS.Joint_XY(p, 0, 1);
            const double Bx = DS.Joint_XY(p, 1, 0), By = DS.Joint_XY(p, 1, 1);
            EXPECT_NEAR(Bx, B->x, 2e-5) << p;
            EXPECT_NEAR(By, B->y, 2e-5) << p;
            EXPECT_NEAR(std::hypot(Bx - Ax, By - Ay), b, 1e-5 * b) << p;
            EXPECT_NEAR(std::hypot(Bx - d, By), c, 1e-5 * c) << p;
            EXPECT_NEAR(Angle_Diff(DS.Link_Angle(p, 3), Deg(std::atan2(B->y - Ay, B->x - Ax))), 0,
                        1e-3)
                << p;
            EXPECT_NEAR(Angle_Diff(DS.Link_Angle(p, 4), Deg(std::atan2(B->y, B->x - d))), 0, 1e-3);
            // Stored angles stay at or below one turn.
            for (int k = 2; k <= 4; ++k) EXPECT_LE(DS.Link_Angle(p, k), 360.0f);
        }
    }
}

TEST_F(Fourbar_Test, Rates_Agree_With_Differentiated_Positions) {
    const double a = 2, b = 7, c = 9, d = 6, h = 1e-4;
    Arm_Motion(20, 90);
    for (bool open : {true, false}) {
        First_Stage(a, b, c, d, open);
        Run();
        for (int p = 0; p <= DS.Num_Points; p += 7) {
            const double t2 = Rad(Crank_Deg(p)), w2 = Crank_Rate(p), al2 = Crank_Acc(p);
            const auto th4 = [&](double t) { return Rad(Rocker_Deg(a, b, c, d, t, open)); };
            const double d1 = (th4(t2 + h) - th4(t2 - h)) / (2 * h);
            const double d2 = (th4(t2 + h) - 2 * th4(t2) + th4(t2 - h)) / (h * h);
            const double w4 = d1 * w2, al4 = d2 * w2 * w2 + d1 * al2;
            EXPECT_NEAR(DS.Link_Omega(p, 2), w2, 1e-5) << p;
            EXPECT_NEAR(DS.Link_Alpha(p, 2), al2, 1e-5) << p;
            EXPECT_NEAR(DS.Link_Omega(p, 4), w4, 1e-4 * (1 + std::fabs(w4))) << p;
            EXPECT_NEAR(DS.Link_Alpha(p, 4), al4, 2e-3 * (1 + std::fabs(al4))) << p;
            // Coupler: its angle from A to B, differentiated the same way.
            const auto th3 = [&](double t) {
                const auto B = Fourbar_B(a, b, c, d, t, open);
                return std::atan2(B->y - a * std::sin(t), B->x - a * std::cos(t));
            };
            const double e1 = (th3(t2 + h) - th3(t2 - h)) / (2 * h);
            const double e2 = (th3(t2 + h) - 2 * th3(t2) + th3(t2 - h)) / (h * h);
            EXPECT_NEAR(DS.Link_Omega(p, 3), e1 * w2, 1e-4 * (1 + std::fabs(e1 * w2))) << p;
            EXPECT_NEAR(DS.Link_Alpha(p, 3), e2 * w2 * w2 + e1 * al2,
                        2e-3 * (1 + std::fabs(e2 * w2 * w2)))
                << p;
        }
    }
}

TEST_F(Fourbar_Test, Parallelogram_Output_Follows_Input_And_Every_Ratio_Is_One) {
    Arm_Motion(60, 30); // crank 40..100 degrees: clear of the change points at 0 and 180
    First_Stage(2, 5, 2, 5, true);
    Run();
    EXPECT_TRUE(Port->Boxes.empty());
    for (int p = 0; p <= DS.Num_Points; ++p) {
        EXPECT_NEAR(DS.Link_Angle(p, 4), Crank_Deg(p), 1e-3) << p;
        EXPECT_NEAR(Angle_Diff(DS.Link_Angle(p, 3), 0), 0, 1e-3) << p;
        EXPECT_NEAR(DS.Link_Omega(p, 4), DS.Link_Omega(p, 2), 1e-5) << p;
        EXPECT_NEAR(DS.Link_Alpha(p, 4), DS.Link_Alpha(p, 2), 1e-4) << p;
        EXPECT_NEAR(DS.Link_Ratio_1(p), 1, 1e-4) << p;
        EXPECT_NEAR(DS.Link_Ratio_2(p), 1, 1e-4) << p;
        // Where the acceleration passes through zero the ratio is one of rounding noise.
        if (std::fabs(DS.Norm_Input_Acc(p)) > 1e-3f) {
            EXPECT_NEAR(DS.Link_Ratio_3(p), 1, 1e-3) << p;
        }
    }
    EXPECT_EQ(DS.Link_Direction, 1);
}

TEST_F(Fourbar_Test, Every_Time_Base_Gives_The_Same_Crank_Rates) {
    First_Stage(2, 7, 9, 6);
    for (int base : {1, 2, 3}) {
        SCOPED_TRACE(base);
        Arm_Motion(20, 90, base);
        Run();
        for (int p : {0, 45, 100, 270}) {
            EXPECT_NEAR(DS.Link_Omega(p, 2), Crank_Rate(p), 1e-5 * (1 + std::fabs(Crank_Rate(p))));
            EXPECT_NEAR(DS.Link_Alpha(p, 2), Crank_Acc(p), 1e-5 * (1 + std::fabs(Crank_Acc(p))));
        }
    }
}

TEST_F(Fourbar_Test, Unassemblable_Positions_Are_Reported_Cleared_And_Kept_Out_Of_Ratios) {
    // Crank 4, coupler 3, rocker 3, ground 6: assembles only while |O4 - A| <= 6.
    const double a = 4, b = 3, c = 3, d = 6;
    Arm_Motion(90, 100);
    First_Stage(a, b, c, d, true);
    // Stale values of an earlier calculation must not survive in any failing row.
    for (int p = 0; p <= DS.Num_Points; ++p)
        for (int k = 1; k <= 6; ++k) DS.Link_Angle(p, k) = DS.Link_Omega(p, k) = 999;
    std::vector<int> failing;
    for (int p = 0; p <= DS.Num_Points; ++p) {
        const double t2 = Rad(Crank_Deg(p));
        const double reach = std::hypot(d - a * std::cos(t2), a * std::sin(t2));
        if (reach > b + c || reach < std::fabs(b - c)) failing.push_back(p);
    }
    ASSERT_GT(failing.size(), 10u);
    ASSERT_LT(failing.size(), 300u);
    // Retry at the first failure, Ignore at the second: two dialogs in all.
    EXPECT_EQ(Run({vbRetry, vbIgnore}), vbIgnore);
    ASSERT_EQ(Port->Boxes.size(), 2u);
    const auto& box = Port->Boxes[0];
    EXPECT_EQ(box.Style, vbAbortRetryIgnore + vbExclamation + 512);
    const double first_deg = std::floor(Crank_Deg(failing[0]) * 100 + 0.5) / 100;
    char lead[128];
    std::snprintf(lead, sizeof lead,
                  "Linkage cannot connect or is indeterminate at Theta2 =  %.15g", first_deg);
    EXPECT_EQ(box.Text, std::string(lead) + " Degrees\r\r" +
                            "Choose Abort to terminate further calculations beyond the current "
                            "position\r\r"
                            "Choose Retry to continue calculating the linkage motion and flag new "
                            "problem positions with this message\r\r"
                            "Choose Ignore to continue calculating, skipping over new problem "
                            "positions and suppressing further messages\r");

    for (int p : failing) {
        EXPECT_FLOAT_EQ(DS.Link_Angle(p, 0),
                        static_cast<float>(std::floor(Crank_Deg(p) * 100 + 0.5) / 100));
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(DS.Link_Angle(p, k), 0) << p;
            EXPECT_EQ(DS.Link_Omega(p, k), 0) << p;
        }
        EXPECT_EQ(DS.Joint_XY(p, 1, 0), 0);
    }
    // The normalised motions span exactly 0..1 over the solved rows, and every ratio is finite
    // and bounded by what the solved rows give.
    float lo = 1e9f, hi = -1e9f, rmin = 1e9f, rmax = -1e9f;
    for (int p = 0; p <= DS.Num_Points; ++p) {
        if (std::find(failing.begin(), failing.end(), p) != failing.end()) continue;
        lo = std::min(lo, DS.Norm_Output_Pos(p)), hi = std::max(hi, DS.Norm_Output_Pos(p));
        rmin = std::min(rmin, DS.Link_Ratio_2(p)), rmax = std::max(rmax, DS.Link_Ratio_2(p));
    }
    EXPECT_NEAR(lo, 0, 1e-6);
    EXPECT_NEAR(hi, 1, 1e-6);
    for (int p : failing) {
        EXPECT_TRUE(std::isfinite(DS.Link_Ratio_2(p)));
        EXPECT_GE(DS.Link_Ratio_2(p), rmin - 1e-6f);
        EXPECT_LE(DS.Link_Ratio_2(p), rmax + 1e-6f);
        EXPECT_EQ(DS.Norm_Output_Pos(p), 0);
    }
}

TEST_F(Fourbar_Test, Abort_Stops_After_The_Failing_Position) {
    Arm_Motion(90, 100);
    First_Stage(4, 3, 3, 6, true);
    DS.Position_Solved = true;
    int cleared = 0;
    Linkage_Drawing drawing;
    drawing.Clear_Picture = [&](Linkage_Screen_Input&) { ++cleared; };
    EXPECT_EQ(Run({vbAbort}, drawing), vbAbort);
    EXPECT_EQ(Port->Boxes.size(), 1u);
    EXPECT_FALSE(DS.Position_Solved);
    EXPECT_EQ(cleared, 1);
    // Nothing past the failing row was solved.
    int last = 0;
    for (int p = 0; p <= DS.Num_Points; ++p)
        if (DS.Link_Row_Solved(p)) last = p;
    EXPECT_LT(last, DS.Num_Points / 2);
}

TEST_F(Fourbar_Test, Zero_Link_Is_A_Data_Problem) {
    Arm_Motion(60, 30);
    First_Stage(2, 0, 2, 5);
    Run();
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_NE(Port->Boxes[0].Text.find("Calc_Fourbar"), std::string::npos);
    EXPECT_EQ(Port->Boxes[1].Text, "There is a problem with your data.  Cannot calculate linkage.");
    EXPECT_EQ(Port->Boxes[1].Style, vbOKOnly + vbCritical);
}

TEST_F(Fourbar_Test, Stride_Solves_Every_Nth_Row_And_Interpolates_Ratios_Between) {
    Arm_Motion(20, 90);
    First_Stage(2, 7, 9, 6);
    DS.Link_Step_Mode = 4;
    int drawn = -1;
    Linkage_Drawing drawing;
    drawing.Draw_Position = [&](Linkage_Screen_Input&, int p) { drawn = p; };
    Run({}, drawing);
    EXPECT_EQ(drawn, 0);
    int solved = 0;
    for (int p = 0; p <= DS.Num_Points; ++p) solved += DS.Link_Row_Solved(p);
    EXPECT_EQ(solved, 91);
    EXPECT_EQ(DS.Link_Angle(1, 4), 0); // skipped rows keep what they held
    for (int p = 1; p < 4; ++p)
        EXPECT_NEAR(DS.Link_Ratio_2(p),
                    DS.Link_Ratio_2(0) + (DS.Link_Ratio_2(4) - DS.Link_Ratio_2(0)) * p / 4, 1e-6);
    // The skipped zero rows do not stretch the input range: the solved rows span 0..1.
    float hi = 0;
    for (int p = 0; p <= DS.Num_Points; p += 4) hi = std::max(hi, DS.Norm_Input_Pos(p));
    EXPECT_NEAR(hi, 1, 1e-6);
}

TEST_F(Fourbar_Test, One_Position_Solves_Only_That_Point_And_Draws_It_On_The_Caller) {
    Arm_Motion(20, 90);
    First_Stage(2, 7, 9, 6);
    Linkage_Screen_Input* drawn_on = nullptr;
    Linkage_Drawing drawing;
    drawing.Draw_Position = [&](Linkage_Screen_Input& frm, int) { drawn_on = &frm; };
    Said said;
    Calc_One_Position(90, DS.CamSlider6, said, drawing);
    EXPECT_TRUE(said.Notices.empty());
    EXPECT_EQ(drawn_on, &DS.CamSlider6);
    EXPECT_EQ(DS.Link_Row_Solved(90), 1);
    EXPECT_EQ(DS.Link_Row_Solved(89), 0);
    EXPECT_EQ(DS.Link_Angle(90, 0), 0); // the single-point path leaves the crank column alone
    EXPECT_NEAR(DS.Link_Angle(90, 2), Crank_Deg(90), 1e-3);
}

TEST_F(Fourbar_Test, A_Table_Without_Finite_Rates_Is_A_Data_Problem) {
    Arm_Motion(20, 90);
    First_Stage(2, 7, 9, 6);
    DS.Cam_Data(2, 0) = std::numeric_limits<float>::infinity();
    Run();
    ASSERT_EQ(Port->Boxes.size(), 1u); // no no-connection dialog first
    EXPECT_EQ(Port->Boxes[0].Text, "There is a problem with your data.  Cannot calculate linkage.");
    EXPECT_EQ(DS.Link_Row_Solved(0), 0);
}
