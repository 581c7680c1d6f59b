// The knot editor's pictures: S, V, A and J of a spline segment against the closed form of the
// spline they must be, their captions and knot lines, and the basis functions with their colours,
// all read back from recording pictures.
#include "design/spline_fixture.h"
#include "support/shown.h"

#include "design/spline_plot.h"
#include "state/numeric.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace velmora;

namespace {
constexpr double Beta_Rad = 3.141592654 / 2; // the segment's 90 degrees

// The 3-4-5 rise from 0 to 1 and its derivatives per radian at x = theta / beta.
double Rise_345(int d, double x) {
    switch (d) {
    case 0:
        return x * x * x * (10 - 15 * x + 6 * x * x);
    case 1:
        return 30 * x * x * (1 - 2 * x + x * x) / Beta_Rad;
    case 2:
        return 60 * x * (1 - 3 * x + 2 * x * x) / (Beta_Rad * Beta_Rad);
    default:
        return 60 * (1 - 6 * x + 6 * x * x) / (Beta_Rad * Beta_Rad * Beta_Rad);
    }
}

} // namespace

TEST_F(Spline_Screen_Test, Curves_Are_The_Spline_Of_The_Conditions_With_Their_Captions) {
    // Order 6 on six conditions: no interior knot, the spline is the single 3-4-5 polynomial.
    ASSERT_EQ(Spline(6), 0);
    Recorded_Plots plots;
    Show(SplinePlot(plots.Screen, 4, 90, 180));
    const char* const peaks[] = {"1.0000", "1.1937", "2.3399", "15.48"};
    const char* const minima[] = {"0.0000", "0.0000", "-2.3399", "-7.74"};
    const char* const maxima[] = {"1.0000", "1.1937", "2.3399", "15.48"};
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(m);
        const Recording_Canvas& pict = plots.Pictures[m];
        // The window spans the segment with the four-plot margins.
        EXPECT_NEAR(pict.ScaleLeft(), 90 - 0.18 * 90, 1e-4);
        EXPECT_NEAR(pict.ScaleWidth(), 1.22 * 90, 1e-4);
        const auto blue = pict.Of(Prim_Kind::Line, DS.BLUE);
        ASSERT_EQ(blue.size(), 91u);
        for (const Primitive& p : blue) {
            const double x = (p.X2 - 90) / 90;
            EXPECT_NEAR(p.Y2, Rise_345(m, x), 2e-4 * (1 + std::fabs(Rise_345(m, x)))) << p.X2;
        }
        EXPECT_EQ(plots.Screen.pnl_LeftTitle[m], DS.Plot_Names[m + 1]);
        EXPECT_EQ(plots.Screen.pnl_Units[m], DS.Unit_Labels[m + 1]);
        EXPECT_EQ(plots.Screen.pnl_Ymax[m], peaks[m]);
        EXPECT_EQ(plots.Screen.pnl_Ymin[m], std::string("-") + peaks[m]);
        EXPECT_DOUBLE_EQ(std::stod(plots.Screen.lbl_Min[m]), std::stod(minima[m]));
        EXPECT_EQ(plots.Screen.lbl_Max[m], maxima[m]);
        EXPECT_EQ(plots.Screen.pnl_BottomTitle[m], "Cam Angle (Deg)");
        const std::vector<std::string> x_captions = {
            plots.Screen.pnl_Xmin[m], plots.Screen.pnl_X1[m], plots.Screen.pnl_X2[m],
            plots.Screen.pnl_X3[m], plots.Screen.pnl_Xmax[m]};
        // The segment's own angles, 90 to 180 degrees, not angles from its start.
        EXPECT_EQ(x_captions,
                  (std::vector<std::string>{"90.0", "112.5", "135.0", "157.5", "180.0"}));
        // Drawn on the picture as on every picture plot: the levels' numbers in red beside the
        // axis at 90 degrees (ending within 3% of the span left of it), each angle number under
        // its angle (the first nudged clear of the lowest level's number).
        std::map<std::string, Primitive> texts;
        for (const Primitive& t : pict.Of(Prim_Kind::Text)) texts[t.Text] = t;
        // The negative level is built by append: GCC 12 at -O3 warns falsely (-Wrestrict) on
        // "-" + a short string.
        std::string negative = "-";
        negative.append(peaks[m]);
        for (const std::string& level : {std::string(peaks[m]), negative}) {
            ASSERT_TRUE(texts.count(level)) << level;
            const Primitive& t = texts[level];
            EXPECT_EQ(t.Color, 255) << level;
            EXPECT_EQ(t.Align_H, Align_End);
            EXPECT_LT(t.X1, 90);
            EXPECT_GT(t.X1, 90 - 0.03 * 90);
        }
        for (size_t k = 1; k + 1 < x_captions.size(); ++k) {
            ASSERT_TRUE(texts.count(x_captions[k])) << x_captions[k];
            EXPECT_NEAR(texts[x_captions[k]].X1, 90 + 22.5 * static_cast<double>(k), 1e-3);
            EXPECT_EQ(texts[x_captions[k]].Align_H, Align_Centre);
        }
        for (const std::string& end : {x_captions.front(), x_captions.back()})
            EXPECT_TRUE(texts.count(end)) << end;
        // Only the end knots: lines at the segment's start and end.
        EXPECT_EQ(pict.Of(Prim_Kind::Line, DS.MAGENTA).size(), 2u);
    }
    EXPECT_EQ(plots.Screen.lbl_Peak[3], "23.22");
}

TEST_F(Spline_Screen_Test, Knot_Lines_Stand_At_The_Knots_Whether_Or_Not_The_Spline_Is_Computed) {
    ASSERT_EQ(Spline(4), 0); // two interior knots, moved from 30 and 60 to 20 and 75
    DS.Knots(5, Spline_Seg) = 20;
    DS.Knots(6, Spline_Seg) = 75;
    ASSERT_TRUE(Shown_Result(CalcSplines(DS, DS.Seg)).Solved());
    for (const bool computed : {true, false}) {
        SCOPED_TRACE(computed);
        DS.Splines_Calculated[Spline_Seg] = computed;
        Recorded_Plots plots;
        Show(SplinePlot(plots.Screen, 4, 90, 180));
        for (int m = 0; m < 4; ++m) {
            const auto lines = plots.Pictures[m].Of(Prim_Kind::Line, DS.MAGENTA);
            ASSERT_EQ(lines.size(), 4u);
            std::vector<double> at;
            for (const Primitive& p : lines) {
                // Vertical, from -0.95 to 1.1 times the picture's peak.
                EXPECT_EQ(p.X1, p.X2);
                EXPECT_NEAR(p.Y2 / -p.Y1, 1.1 / 0.95, 1e-6);
                at.push_back(p.X1);
            }
            EXPECT_EQ(at, (std::vector<double>{90, 180, 110, 165}));
            EXPECT_EQ(plots.Pictures[m].Of(Prim_Kind::Line, DS.BLUE).empty(), !computed);
        }
        // Not computed: every picture is scaled to the segment's lift.
        if (!computed) {
            for (int m = 0; m < 4; ++m) EXPECT_EQ(plots.Screen.pnl_Ymax[m], "1.0000");
        }
    }
}

TEST_F(Spline_Screen_Test, Basis_Functions_Sum_To_One_In_Their_Colours_Over_The_Segment) {
    ASSERT_EQ(Spline(4), 0);
    DS.Plot_Start_Angle = 0, DS.Plot_End_Angle = 360; // the plot range of another screen
    Recorded_Plots plots;
    Show(Show_Splines(plots.Screen, DS.Spline_Work));
    const Recording_Canvas& values = plots.Pictures[0];
    EXPECT_NEAR(values.ScaleLeft(), 90 - 0.18 * 90, 1e-4);
    EXPECT_NEAR(values.ScaleWidth(), 1.22 * 90, 1e-4);
    EXPECT_EQ(plots.Screen.pnl_Ymax[0], "1.00");
    // Each of the six functions is one curve of 91 steps in its colour; the four knot lines are
    // magenta too.
    const std::map<int32_t, size_t> expected = {{DS.BLUE, 91},   {DS.RED, 91},
                                                {DS.GREEN, 91},  {DS.MAGENTA, 91 + 4},
                                                {DS.PURPLE, 91}, {DS.CYAN, 91}};
    for (const auto& [color, count] : expected)
        EXPECT_EQ(values.Of(Prim_Kind::Line, color).size(), count) << color;
    // At every angle the basis functions sum to one (a partition of unity).
    std::map<double, double> sums;
    for (const Primitive& p : values.Of(Prim_Kind::Line))
        if (p.Color != DS.BLACK && p.X1 != p.X2) sums[p.X2] += p.Y2; // no knot line, no dash
    ASSERT_EQ(sums.size(), 90u);
    for (const auto& [x, sum] : sums) EXPECT_NEAR(sum, 1.0, 1e-5) << x;
    // The dashed zero line: a dash of beta / 160 at every whole degree of the segment.
    const auto dashes = values.Of(Prim_Kind::Line, DS.BLACK);
    ASSERT_EQ(dashes.size(), 91u);
    EXPECT_DOUBLE_EQ(dashes.front().X1, 90);
    EXPECT_NEAR(dashes.front().X2 - dashes.front().X1, 90.0 / 160, 1e-6);
    // The first derivative per degree of the first basis function at the start: -3 / 30.
    EXPECT_NEAR(DS.Spline_Work(1, 1, 90), -3.0 / 30, 1e-6);
    // Its third, -6 / 30^3, is as small as the third derivatives of the basis get: the jerk
    // picture's levels read their peak to two digits at least, not "0.000".
    EXPECT_NEAR(DS.Spline_Work(3, 1, 90), -6.0 / 27000, 1e-9);
    double jerk_peak = 0;
    for (int i = 1; i <= DS.Num_Conds; ++i)
        for (int r = 90; r <= 180; ++r)
            jerk_peak = std::max(jerk_peak, double(std::fabs(DS.Spline_Work(3, i, r))));
    ASSERT_GT(jerk_peak, 6.0 / 27000 * 0.99);
    EXPECT_NEAR(std::stod(plots.Screen.pnl_Ymax[3]), jerk_peak, jerk_peak * 0.01);
}

TEST(Spline_Plot, Basis_Colour_Is_Decided_By_The_Last_Divisor) {
    Set_Colors();
    const std::vector<std::pair<int, int32_t>> cases = {
        {1, DS.BLUE},  {2, DS.RED},     {3, DS.GREEN},   {4, DS.MAGENTA}, {5, DS.PURPLE},
        {6, DS.CYAN},  {7, DS.BLUE},    {8, DS.MAGENTA}, {9, DS.GREEN},   {10, DS.PURPLE},
        {12, DS.CYAN}, {15, DS.PURPLE}, {20, DS.PURPLE}, {30, DS.CYAN},   {11, DS.BLUE}};
    for (const auto& [i, color] : cases) EXPECT_EQ(Basis_Color(i), color) << i;
}
