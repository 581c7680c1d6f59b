// The Watt II sixbar and the two slider kinds through the position driver: positions against
// independent geometry, loop closure, rates against differentiated positions, and the failures
// (a first stage that cannot assemble skips the second; a slider that cannot reach its line).
#include "linkage_fixture.h"

#include "state/ui_port.h"

using namespace velmora;

namespace {
struct Sixbar_Geometry {
    double a = 2, b = 7, c = 9, d = 6;          // first stage
    double a2 = 3, delta4 = 40, b2 = 6, c2 = 5; // link 4a, its angle to link 4, links 5 and 6
    Point O6{11, 2};                            // in the linkage frame
};

// Joints C and D of the second stage (linkage frame) at crank angle t2.
std::optional<std::pair<Point, Point>> Sixbar_CD(const Sixbar_Geometry& g, double t2, bool open1,
                                                 bool open2) {
    const auto B = Fourbar_B(g.a, g.b, g.c, g.d, t2, open1);
    if (!B) return std::nullopt;
    const double P = std::atan2(B->y, B->x - g.d) + Rad(g.delta4);
    const Point C{g.d + g.a2 * std::cos(P), g.a2 * std::sin(P)};
    const auto D = Circle_Meet(C, g.b2, g.O6, g.c2, open2);
    if (!D) return std::nullopt;
    return std::make_pair(C, *D);
}
} // namespace

class Sixbar_Test : public Linkage_Fixture {
protected:
    Sixbar_Geometry G;
    void Sixbar(bool open1, bool open2) {
        First_Stage(G.a, G.b, G.c, G.d, open1);
        DS.Links = Link_Count::Six;
        DS.Linkage_Type = Linkage_Layout::Sixbar;
        DS.Link_4a = static_cast<float>(G.a2), DS.Delta4 = static_cast<float>(G.delta4);
        DS.Stage2_Delta4_Rad = static_cast<float>(Rad(G.delta4));
        DS.Link_5 = static_cast<float>(G.b2), DS.Link_6 = static_cast<float>(G.c2);
        DS.S3x = static_cast<float>(G.O6.x), DS.S3y = static_cast<float>(G.O6.y);
        DS.Open_Cross_2 = open2 ? 1 : 2;
        DS.Assemflag2 = open2 ? -1 : 1;
        Fourbar_To_Link_Array(DS, 6);
    }
};

TEST_F(Sixbar_Test, Both_Stages_Match_Geometry_Close_And_Give_True_Rates) {
    Arm_Motion(20, 90);
    for (bool open2 : {true, false}) {
        SCOPED_TRACE(open2 ? "second stage open" : "second stage crossed");
        Sixbar(true, open2);
        Run();
        ASSERT_TRUE(Port->Boxes.empty());
        for (int p = 0; p <= DS.Num_Points; p += 5) {
            const double t2 = Rad(Crank_Deg(p));
            const auto CD = Sixbar_CD(G, t2, true, open2);
            ASSERT_TRUE(CD) << p;
            const auto [C, D] = *CD;
            const double Cx = DS.Joint_XY(p, 3, 0), Cy = DS.Joint_XY(p, 3, 1);
            const double Dx = DS.Joint_XY(p, 4, 0), Dy = DS.Joint_XY(p, 4, 1);
            EXPECT_NEAR(Cx, C.x, 3e-5) << p;
            EXPECT_NEAR(Cy, C.y, 3e-5) << p;
            EXPECT_NEAR(Dx, D.x, 3e-5) << p;
            EXPECT_NEAR(Dy, D.y, 3e-5) << p;
            EXPECT_NEAR(std::hypot(Dx - Cx, Dy - Cy), G.b2, 1e-5 * G.b2);
            EXPECT_NEAR(std::hypot(Dx - G.O6.x, Dy - G.O6.y), G.c2, 1e-5 * G.c2);
            EXPECT_NEAR(std::hypot(Cx - G.d, Cy), G.a2, 1e-5 * G.a2);
            EXPECT_EQ(DS.Joint_XY(p, 5, 0), static_cast<float>(G.O6.x));
            EXPECT_EQ(DS.Joint_XY(p, 5, 1), static_cast<float>(G.O6.y));
            // Output rocker rate and acceleration from the chained positions.
            const auto th6 = [&](double t) {
                const auto cd = Sixbar_CD(G, t, true, open2);
                return std::atan2(cd->second.y - G.O6.y, cd->second.x - G.O6.x);
            };
            const double h = 1e-4, w2 = Crank_Rate(p), al2 = Crank_Acc(p);
            const double d1 = (th6(t2 + h) - th6(t2 - h)) / (2 * h);
            const double d2 = (th6(t2 + h) - 2 * th6(t2) + th6(t2 - h)) / (h * h);
            EXPECT_NEAR(Angle_Diff(DS.Link_Angle(p, 6), Deg(th6(t2))), 0, 2e-3) << p;
            EXPECT_NEAR(DS.Link_Omega(p, 6), d1 * w2, 1e-4 * (1 + std::fabs(d1 * w2))) << p;
            EXPECT_NEAR(DS.Link_Alpha(p, 6), d2 * w2 * w2 + d1 * al2,
                        3e-3 * (1 + std::fabs(d2 * w2 * w2)))
                << p;
        }
    }
}

TEST_F(Sixbar_Test, First_Stage_Failure_Skips_The_Second_And_Clears_The_Whole_Row) {
    G.a = 4, G.b = 3, G.c = 3, G.d = 6; // the first stage assembles over part of the cycle only
    Arm_Motion(90, 100);
    Sixbar(true, true);
    for (int p = 0; p <= DS.Num_Points; ++p)
        for (int k = 2; k <= 6; ++k) DS.Link_Angle(p, k) = DS.Link_Alpha(p, k) = 999;
    EXPECT_EQ(Run({vbIgnore}), vbIgnore);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("Linkage cannot connect", 0), 0u); // stage 1's dialog
    int failed = 0;
    for (int p = 0; p <= DS.Num_Points; ++p) {
        if (DS.Link_Row_Solved(p)) continue;
        ++failed;
        for (int k = 2; k <= 6; ++k) {
            EXPECT_EQ(DS.Link_Angle(p, k), 0) << p;
            EXPECT_EQ(DS.Link_Alpha(p, k), 0) << p;
        }
        EXPECT_EQ(DS.Joint_XY(p, 5, 0), 0);
    }
    EXPECT_GT(failed, 10);
}

TEST_F(Sixbar_Test, Second_Stage_That_Cannot_Reach_Names_Stage_Two) {
    G.b2 = 1, G.c2 = 1; // links 5 and 6 far too short for O4-O6
    Arm_Motion(20, 90);
    Sixbar(true, true);
    Run({vbAbort});
    ASSERT_EQ(Port->Boxes.size(), 1u);
    char lead[160];
    std::snprintf(lead, sizeof lead,
                  "Stage  2 of linkage cannot connect or is indeterminate at Theta2 =  %.15g "
                  "Degrees\r\r",
                  std::floor(Crank_Deg(0) * 100 + 0.5) / 100);
    EXPECT_EQ(Port->Boxes[0].Text.rfind(lead, 0), 0u) << Port->Boxes[0].Text;
    EXPECT_EQ(DS.Link_Row_Solved(0), 0);
    EXPECT_EQ(DS.Link_Angle(0, 4), 0);
    EXPECT_FALSE(DS.Position_Solved);
}

TEST_F(Sixbar_Test, Zero_Second_Stage_Link_Cannot_Connect_Instead_Of_Dividing) {
    Arm_Motion(20, 90);
    G.a2 = 0;
    Sixbar(true, true);
    Run({vbIgnore});
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("Stage  2", 0), 0u);
    for (int p = 0; p <= DS.Num_Points; ++p) EXPECT_EQ(DS.Link_Row_Solved(p), 0);
}

using Slider_Test = Linkage_Fixture;

namespace {
void Fourslide(double a, double b, double offset, int branch) {
    DS.Linkage_Kind = Link_Screen_Kind::Fourslide;
    DS.Linkage_Type = Linkage_Layout::Fourbar_Slider;
    DS.Links = Link_Count::Four;
    DS.Fourbar_Slider = true;
    DS.Link_2 = static_cast<float>(a), DS.Link_3 = static_cast<float>(b);
    DS.Link_4 = static_cast<float>(offset);
    DS.Open_Cross_1 = branch;
    DS.Theta1 = 30; // the entered slider line, here along the ground line of the fixture
    DS.Theta1_Rad = static_cast<float>(Rad(30));
}

// Slider position along its line at crank angle t, by branch (1 ahead of the crank pin).
double Slider_X(double a, double b, double c, double t, int branch) {
    const double s = (a * std::sin(t) - c) / b;
    return a * std::cos(t) + (branch == 1 ? 1 : -1) * b * std::sqrt(1 - s * s);
}
} // namespace

TEST_F(Slider_Test, Slider_Crank_Branches_Against_Closed_Form) {
    const double a = 2, b = 6, c = 1;
    Arm_Motion(20, 90);
    for (int branch : {1, 2}) {
        SCOPED_TRACE(branch);
        First_Stage(a, b, 3, 6); // frames of the fixture; O4 plays no part in the slider
        Fourslide(a, b, c, branch);
        Run();
        ASSERT_TRUE(Port->Boxes.empty());
        EXPECT_FLOAT_EQ(DS.Theta1, 30); // the entered slider angle is kept
        for (int p = 0; p <= DS.Num_Points; p += 6) {
            const double t = Rad(Crank_Deg(p)), w = Crank_Rate(p), al = Crank_Acc(p), h = 1e-4;
            const auto x = [&](double u) { return Slider_X(a, b, c, u, branch); };
            EXPECT_NEAR(DS.Link_Angle(p, 4), x(t), 2e-5 * b) << p;
            EXPECT_FLOAT_EQ(DS.Joint_XY(p, 1, 1), static_cast<float>(c));
            const double Ax = DS.Joint_XY(p, 0, 0), Ay = DS.Joint_XY(p, 0, 1);
            EXPECT_NEAR(std::hypot(DS.Joint_XY(p, 1, 0) - Ax, c - Ay), b, 1e-5 * b);
            const double d1 = (x(t + h) - x(t - h)) / (2 * h);
            const double d2 = (x(t + h) - 2 * x(t) + x(t - h)) / (h * h);
            EXPECT_NEAR(DS.Link_Omega(p, 4), d1 * w, 1e-4 * (1 + std::fabs(d1 * w))) << p;
            EXPECT_NEAR(DS.Link_Alpha(p, 4), d2 * w * w + d1 * al,
                        2e-3 * (1 + std::fabs(d2 * w * w)))
                << p;
        }
    }
}

TEST_F(Slider_Test, Offset_Beyond_Reach_Stops_At_The_First_Point) {
    Arm_Motion(20, 90);
    First_Stage(2, 6, 3, 6);
    Fourslide(2, 6, 9, 1);
    Run();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "There is a problem with your data.  Cannot calculate linkage.");
    EXPECT_EQ(DS.Link_Row_Solved(0), 0);
    EXPECT_EQ(DS.Link_Row_Solved(1), 0);
}

TEST_F(Slider_Test, Zero_Coupler_Is_A_Data_Problem_Without_A_Division) {
    Arm_Motion(20, 90);
    First_Stage(2, 6, 3, 6);
    Fourslide(2, 0, 0, 1);
    Run();
    ASSERT_EQ(Port->Boxes.size(), 1u); // the problem message only, no failure report first
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbCritical);
}

TEST_F(Slider_Test, Sixbar_Slider_Closes_On_Its_Line) {
    Arm_Motion(20, 90);
    First_Stage(2, 7, 9, 6);
    DS.Linkage_Kind = Link_Screen_Kind::Sixslide;
    DS.Linkage_Type = Linkage_Layout::Sixbar_Slider;
    DS.Links = Link_Count::Six;
    DS.Sixbar_Slider = true;
    DS.Link_4a = 3, DS.Delta4 = 40, DS.Delta4_Rad = static_cast<float>(Rad(40));
    DS.Link_5 = 8, DS.Offset6 = 0.5f;
    DS.Slider_Angle_Deg = 15, DS.Slider_Angle_Rad = static_cast<float>(Rad(15));
    DS.Open_Cross_2 = 1;
    Run();
    ASSERT_TRUE(Port->Boxes.empty());
    const double u = Rad(15);
    for (int p = 0; p <= DS.Num_Points; p += 9) {
        const double Cx = DS.Joint_XY(p, 4, 0), Cy = DS.Joint_XY(p, 4, 1);
        const double Dx = DS.Joint_XY(p, 5, 0), Dy = DS.Joint_XY(p, 5, 1);
        EXPECT_NEAR(std::hypot(Cx, Cy), 3, 3e-5) << p; // C on link 4a about O4
        EXPECT_NEAR(std::hypot(Dx - Cx, Dy - Cy), 8, 8e-5) << p;
        // D on the slider line: offset 0.5 across it, at the stored position along it.
        EXPECT_NEAR(-Dx * std::sin(u) + Dy * std::cos(u), 0.5, 2e-5) << p;
        EXPECT_NEAR(Dx * std::cos(u) + Dy * std::sin(u), DS.Link_Angle(p, 6), 2e-5) << p;
        // Link 4a turns with the rocker, 40 degrees ahead of it.
        EXPECT_NEAR(Angle_Diff(Deg(std::atan2(Cy, Cx)), DS.Link_Angle(p, 4) + 40), 0, 1e-3);
    }
}
