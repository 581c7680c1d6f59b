// The linkage plots screen on the calculated fourbar example: the charts' titles and curves, the
// extremes beside them against the arm's own motion, two and four plots, and Back to the linkage.
#include "link_fixture.h"

#include "linkage/screens/frm_linkplots.h"
#include "platform/graph_widget.h"
#include "state/units.h"

#include <QGroupBox>
#include <QLabel>

using namespace velmora;

namespace {
frm_Linkplots& Plots() {
    return Linkplots_Screen();
}
} // namespace

TEST_F(Link_Screens, Plots_Show_Link_Two_Turning_With_The_Arm_And_The_Ratio_Curves) {
    Open_Fourbar();
    ASSERT_TRUE(DS.Position_Solved);
    Screen().cmd_Plot->click();
    EXPECT_FALSE(Screen().isVisible());
    ASSERT_TRUE(Plots().isVisible());
    // Two plots by default: link 2's angle on chart 4, link 3's angular velocity on chart 5.
    const Graph& angle = Plots().grf_Plot[4]->Model();
    const Graph& omega = Plots().grf_Plot[5]->Model();
    EXPECT_EQ(angle.LeftTitle, "Angle of Link 2 (deg)");
    EXPECT_EQ(omega.LeftTitle, "Omega of Link 3 (rad/sec)");
    EXPECT_EQ(angle.BottomTitle, "Cam Angle (deg)");
    ASSERT_EQ(angle.NumPoints(), DS.Num_Points + 1);
    // Link 2 is the arm's crank: its angle from the fixed x axis is the arm's rest direction plus
    // the arm's swing less the angle to the roller.
    const double rest = std::atan2(DS.Roller_Start_Y - DS.ArmY, DS.Roller_Start_X - DS.ArmX);
    float lo = 1e9f, hi = -1e9f;
    for (int p = 0; p <= DS.Num_Points; p += 10) {
        double want = rest * 180 / M_PI + DS.ArmDirect * DS.Cam_Data(1, p) - DS.Delta2;
        want = std::fmod(want + 720, 360.0);
        EXPECT_NEAR(std::fmod(angle.Sets[0].Data[p] + 720.0, 360.0), want, 2e-3) << p;
        EXPECT_EQ(angle.Sets[0].Labels[p], std::to_string(static_cast<int>(p * DS.Deltatheta)));
    }
    for (int p = 0; p <= DS.Num_Points; ++p) {
        lo = std::min(lo, DS.Cam_Data(1, p));
        hi = std::max(hi, DS.Cam_Data(1, p));
    }
    // Its peak-to-peak swing is the arm's; above 10 it has one more decimal than the extremes.
    const QString peak = Plots().lbl_Peak[0]->text();
    EXPECT_NEAR(peak.toDouble(), hi - lo, 2e-3) << peak.toStdString();

    // Four plots: the ratios on plot 4 by default; the choices of plots 3 and 4 survive.
    Plots().opt_Plots[1]->click();
    EXPECT_TRUE(Plots().grf_Plot[0]->isVisibleTo(&Plots()));
    EXPECT_FALSE(Plots().grf_Plot[4]->isVisibleTo(&Plots()));
    EXPECT_FALSE(Plots().opt_Link[1][5]->isVisibleTo(&Plots())); // a fourbar has no link 5
    const Graph& ratio = Plots().grf_Plot[3]->Model();
    EXPECT_EQ(ratio.LeftTitle, "Dsplcmt Out / Dsplcmt In");
    for (int p = 0; p <= DS.Num_Points; p += 30)
        if (ratio.Sets[0].Has_Data[p]) {
            EXPECT_FLOAT_EQ(ratio.Sets[0].Data[p], DS.Link_Ratio_1(p)) << p;
        }
    Plots().opt_Function[4][5]->click();
    EXPECT_EQ(ratio.LeftTitle, "Velocity Out / Velocity In");
    Plots().opt_Plots[0]->click();
    EXPECT_FALSE(Plots().fra_function[3]->isVisibleTo(&Plots()));
    EXPECT_EQ(Plots().Plot_Function[4], 5);

    // Back returns to the linkage screen, which calculates again on its activation.
    Plots().cmd_Cancel->click();
    EXPECT_FALSE(Plots().isVisible());
    EXPECT_TRUE(Screen().isVisible());
    EXPECT_FALSE(DS.Back_From_Linkplots); // cleared by that activation
    EXPECT_TRUE(DS.Position_Solved);
}

// Each linkage chart's vertical axis is set from its own curve, not rounded out by the chart: a
// curve that crosses zero (link 3's angular velocity) runs between 1.1 times its minimum and 1.1
// times its maximum; one that stays on one side of zero (link 2's angle) gets room on both sides
// and never touches the frame.
TEST_F(Link_Screens, Plot_Axes_Are_Set_From_Each_Curve) {
    Open_Fourbar();
    ASSERT_TRUE(DS.Position_Solved);
    Screen().cmd_Plot->click();
    ASSERT_TRUE(Plots().isVisible());
    auto extremes = [](auto value) {
        float lo = value(0), hi = value(0);
        for (int p = 1; p <= DS.Num_Points; ++p)
            lo = std::min(lo, value(p)), hi = std::max(hi, value(p));
        return std::pair{lo, hi};
    };
    const auto [w_lo, w_hi] = extremes([](int p) { return DS.Link_Omega(p, 3); });
    ASSERT_LT(w_lo, 0.0f);
    ASSERT_GT(w_hi, 0.0f);
    const Graph& omega = Plots().grf_Plot[5]->Model();
    ASSERT_TRUE(omega.Y_Limits);
    EXPECT_FLOAT_EQ(omega.Y_Axis_Min, 1.1f * w_lo);
    EXPECT_FLOAT_EQ(omega.Y_Axis_Max, 1.1f * w_hi);

    const Graph& angle = Plots().grf_Plot[4]->Model();
    const auto [a_lo, a_hi] =
        extremes([&](int p) { return angle.Sets[0].Data[static_cast<size_t>(p)]; });
    ASSERT_TRUE(angle.Y_Limits);
    EXPECT_LT(angle.Y_Axis_Min, a_lo);
    EXPECT_GT(angle.Y_Axis_Max, a_hi);
    EXPECT_GT(angle.Y_Axis_Min, a_lo - (a_hi - a_lo)); // room, not a range that flattens it
    EXPECT_LT(angle.Y_Axis_Max, a_hi + (a_hi - a_lo));
}

TEST(Link_Plot_Values, Angles_Wrap_Once_Above_One_Turn_And_Titles_Follow_The_Kind) {
    Reset_Design_State_For_Test();
    Dimension_Link_Arrays(DS, 2);
    DS.Theta1 = 30;
    const struct { float Stored, Plotted; } cases[] = {{350, 20}, {330, 360}, {-50, -20}, {10, 40}};
    for (const auto& c : cases) {
        DS.Link_Angle(1, 3) = c.Stored;
        EXPECT_FLOAT_EQ(Link_Plot_Value(1, 3, 1), c.Plotted) << c.Stored;
    }
    DS.Translating = true;
    CamUnits(5, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    DS.Linkage_Type = Linkage_Layout::Fourbar_Slider;
    EXPECT_EQ(Link_Plot_Title(2, 4), "Veloc of Link 4 (mm/sec)");
    EXPECT_EQ(Link_Plot_Title(2, 3), "Omega of Link 3 (rad/sec)");
    EXPECT_EQ(Link_Plot_Title(3, 4), "Accel of Link 4 (mm/sec^2)");
    EXPECT_EQ(Link_Plot_Title(3, 2), "Alpha of Link 2 (rad/sec^2)");
    DS.Linkage_Type = Linkage_Layout::Sixbar_Slider;
    EXPECT_EQ(Link_Plot_Title(1, 6), "Dsplcmt of Link 6 (mm)");
    EXPECT_EQ(Link_Plot_Title(1, 5), "Angle of Link 5 (deg)");
    EXPECT_EQ(Link_Plot_Title(4, 6), "Dsplcmt Out / Dsplcmt In");
    EXPECT_EQ(Link_Plot_Title(7, 6), "");
    Reset_Design_State_For_Test();
}
