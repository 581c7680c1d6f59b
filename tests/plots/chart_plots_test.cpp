// The chart routines fill the chart model as the windows rely on (points, ticks, labels, colours,
// patterns, ranges), and the renderer draws that model: curves, ticks and labels.
#include "plot_fixture.h"

#include "plots/chart_plots.h"
#include "plots/graph_renderer.h"
#include "state/columns.h"
#include "state/plot_tables.h"
#include "state/time_base.h"
#include "state/units.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace velmora;

class Chart_Plots_Test : public Plot_Fixture {
protected:
    Chart_Screen Screen_With(int charts) {
        Chart_Screen s;
        s.grf_Plot.assign(static_cast<size_t>(charts), Graph());
        return s;
    }
    static std::vector<std::string> Labels(const Graph& g) { return g.Sets[0].Labels; }
};

TEST_F(Chart_Plots_Test, Whole_Cycle_At_Half_Degree) {
    Fill_Sine(0.5f);
    Chart_Screen s = Screen_With(2);
    float first = -1, last = -1;
    Get_Plot_Segment(s, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 720);
    DS.Num_Sets = 2;
    Slots(1, 2);
    CamPlotsubs_PlotSetup(s, 2, first, last);
    EXPECT_EQ(s.grf_Plot[1].NumPoints(), 361);
    EXPECT_EQ(s.grf_Plot[1].TickEvery, 30);
    EXPECT_EQ(s.grf_Plot[1].LabelEvery, 60);
    EXPECT_EQ(s.grf_Plot[0].BottomTitle, "Cam Angle (Deg)");
    CamPlotsubs_Plot(s, 2, first, last);
    const Graph& g = s.grf_Plot[0];
    ASSERT_EQ(g.NumPoints(), 361);
    EXPECT_EQ(Labels(g)[0], "0");
    EXPECT_EQ(Labels(g)[1], "1");
    EXPECT_EQ(Labels(g)[360], "360");
    EXPECT_NEAR(g.Sets[0].Data[90], 10, 1e-5); // row 180 is 90 degrees
    // The unit stands in the value axis title; the one curve needs no legend.
    EXPECT_EQ(g.LeftTitle, "Displ (" + DS.Unit_Labels[1] + ")");
    EXPECT_EQ(g.Sets[0].Legend, "");
    EXPECT_TRUE(s.chk_Line);
    EXPECT_FALSE(s.chk_Sticks);
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Chart_Plots_Test, Segment_Range_And_Tick_Spacing) {
    Fill_Sine(0.5f);
    DS.Num_Segments = 12;
    DS.Shift[12] = 60, DS.Gamma[12] = 150;
    Chart_Screen s = Screen_With(1);
    s.cmb_Segment = "12 - Mod Sine Rise";
    float first = 0, last = 0;
    Get_Plot_Segment(s, first, last);
    EXPECT_EQ(DS.Seg, 12);
    EXPECT_EQ(first, 60);
    EXPECT_EQ(last, 300);
    DS.Num_Sets = 1;
    Slots(1, 2);
    CamPlotsubs_PlotSetup(s, 1, first, last);
    EXPECT_EQ(s.grf_Plot[0].NumPoints(), 91);
    EXPECT_EQ(s.grf_Plot[0].TickEvery, 8); // 7.5 rounds to the even 8
    CamPlotsubs_Plot(s, 1, first, last);
    EXPECT_EQ(Labels(s.grf_Plot[0]).front(), "60");
    EXPECT_EQ(Labels(s.grf_Plot[0]).back(), "150");
    // A 5-degree range still ticks every point.
    CamPlotsubs_PlotSetup(s, 1, 0, 10);
    EXPECT_EQ(s.grf_Plot[0].TickEvery, 1);
    EXPECT_EQ(s.grf_Plot[0].LabelEvery, 2);
    // A segment number beyond the table is reported and leaves the range.
    s.cmb_Segment = "25 - x";
    Get_Plot_Segment(s, first, last);
    EXPECT_EQ(first, 60);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("Get_Plot_Segment"), std::string::npos);
}

TEST_F(Chart_Plots_Test, Fourier_Charts_Tick_Every_Point_At_Least) {
    Fill_Sine(0.25f);
    DS.FFT_Mode = true;
    DS.FFT_Var_Text = "Accel";
    DS.Num_Sets = 1;
    Slots(20, 21);
    // The Fourier screen leaves layout 5; its charts are still against harmonic number.
    DS.Plot_Style = 5;
    for (int nh : {15, 5}) {
        DS.Num_Harmonics = nh;
        Chart_Screen s = Screen_With(1);
        s.cmb_Segment = "3 - x";
        float first = 1, last = 1;
        Get_Plot_Segment(s, first, last);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(last, nh);
        CamPlotsubs_PlotSetup(s, 1, first, last);
        EXPECT_EQ(s.grf_Plot[0].NumPoints(), nh + 1);
        EXPECT_EQ(s.grf_Plot[0].TickEvery, 1);
        EXPECT_EQ(s.grf_Plot[0].LabelEvery, 2);
        EXPECT_EQ(s.grf_Plot[0].BottomTitle, "Harmonic Number");
        CamPlotsubs_Plot(s, 1, first, last);
        EXPECT_EQ(Labels(s.grf_Plot[0]).back(), std::to_string(nh));
        EXPECT_EQ(s.grf_Plot[0].Sets[0].Legend, "FFT of Accel");
        EXPECT_TRUE(s.chk_Sticks);
        EXPECT_FALSE(s.chk_Line);
    }
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Chart_Plots_Test, Multiplot_Colours_And_Patterns) {
    Fill_Sine();
    DS.Num_Sets = 3;
    Slots(1, 2, 3);
    DS.Plot_Symbols[0] = "S", DS.Plot_Symbols[1] = "V", DS.Plot_Symbols[2] = "A";
    for (bool colour : {false, true}) {
        DS.Color_Plots = colour;
        Chart_Screen s = Screen_With(1);
        CamPlotsubs_PlotSetup(s, 1, 0, 360);
        MultiPlot(s);
        const Graph& g = s.grf_Plot[0];
        ASSERT_EQ(g.NumSets(), 3);
        const int expect[3] = {9, 12, 10};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(g.Sets[k].Color, colour ? expect[k] : 0);
            EXPECT_EQ(g.Sets[k].Pattern, k);
        }
        EXPECT_EQ(g.Sets[1].Legend, "V (" + DS.Unit_Labels[2] + ")");
        EXPECT_EQ(g.NumPoints(), 361);
    }
}

// S, V, A and J share the one chart's value axis: the legend names each curve's unit and the
// scale its numbers are in. Jerk per second is held in thousands (the table value times 10^3 is
// the jerk per second, as the time-base conversion says), so its legend reads 10^3 of its unit;
// per degree it is held as it is. The chart draws the legends as given.
TEST_F(Chart_Plots_Test, One_Chart_Legend_Names_Each_Curves_Unit_And_Scale) {
    Fill_Sine();
    DS.Translating = true;
    DS.Num_Sets = 4;
    Slots(1, 2, 3, 4);
    Load_Plot_Symbols();
    for (const int base : {1, 2}) {
        SCOPED_TRACE(base);
        DS.Time_Base = base;
        CamUnits(5, DS.Unit_Labels, DS.Max_Plot_Vars + 1); // mm, names jerk by the time base
        Chart_Screen s = Screen_With(1);
        CamPlotsubs_PlotSetup(s, 1, 0, 360);
        MultiPlot(s);
        const Graph& g = s.grf_Plot[0];
        ASSERT_EQ(g.NumSets(), 4);
        const std::vector<std::string> want =
            base == 1
                ? std::vector<std::string>{"S (mm)", "V (mm/sec)", "A (mm/sec^2)",
                                           "J (10^3 mm/sec^3)"}
                : std::vector<std::string>{"S (mm)", "V (mm/deg)", "A (mm/deg)", "J (mm/deg)"};
        const double table_jerk = 2.5;
        if (base == 1) {
            EXPECT_DOUBLE_EQ(Table_To_Per_Second(table_jerk, 3, 1, 1.0), 2500);
        }
        Recording_Canvas c(900, 400);
        Render_Graph(g, c);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(g.Sets[static_cast<size_t>(k)].Legend, want[static_cast<size_t>(k)]);
            int drawn = 0;
            for (const Primitive& t : c.Of(Prim_Kind::Text)) drawn += t.Text == want[k];
            EXPECT_EQ(drawn, 1) << want[k];
        }
    }
}

// A chart of one variable names its unit on its value axis ("Veloc (mm/sec)"); a Fourier phase
// is in degrees and the coefficients are in the unit of the variable transformed.
TEST_F(Chart_Plots_Test, Value_Axis_Titles_Name_Their_Units) {
    Fill_Sine();
    DS.Translating = true;
    DS.Time_Base = 1;
    CamUnits(5, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    Load_Plot_Headings();
    DS.Num_Sets = 2;
    Slots(2, 4);
    Chart_Screen s = Screen_With(2);
    CamPlotsubs_PlotSetup(s, 2, 0, 360);
    CamPlotsubs_Plot(s, 2, 0, 360);
    EXPECT_EQ(s.grf_Plot[0].LeftTitle, "Veloc (mm/sec)");
    EXPECT_EQ(s.grf_Plot[1].LeftTitle, "Jrk (10^3 mm/sec^3)");
    Recording_Canvas c(690, 360);
    Render_Graph(s.grf_Plot[0], c);
    int drawn = 0;
    for (const Primitive& t : c.Of(Prim_Kind::Text)) drawn += t.Text == "Veloc (mm/sec)";
    EXPECT_EQ(drawn, 1);

    DS.FFT_Var_Text = DS.Plot_Names[Col_Acceleration];
    EXPECT_EQ(Column_Unit(Col_Real_FFT), "mm/sec^2");
    EXPECT_EQ(Column_Unit(Col_Mag_FFT), "mm/sec^2");
    EXPECT_EQ(Column_Unit(Col_Ang_FFT), "deg");
    DS.FFT_Var_Text.clear();
    EXPECT_EQ(Column_Unit(Col_Real_FFT), "");
}

TEST_F(Chart_Plots_Test, Plot_Step_Left_By_A_Linkage_Screen_Stays_Inside_The_Chart) {
    Fill_Sine();
    DS.Plot_Step = 5;
    DS.Num_Sets = 1;
    Slots(1, 2);
    Chart_Screen s = Screen_With(1);
    CamPlotsubs_PlotSetup(s, 1, 0, 360);
    CamPlotsubs_Plot(s, 1, 0, 360);
    EXPECT_EQ(s.grf_Plot[0].NumPoints(), 73);
    EXPECT_EQ(Labels(s.grf_Plot[0])[1], "5");
    for (int i = 0; i <= 360; ++i)
        DS.Cam_Data(11, i) = 2, DS.Cam_Data(12, i) = static_cast<float>(i);
    Chart_Screen p = Screen_With(1);
    p.grf_Plot[0] = Graph(Polar_Graph);
    CamPlotsubs_PlotSetup(p, 1, 0, 90);
    PolarPlot(p);
    EXPECT_EQ(p.grf_Plot[0].NumPoints(), 73);
    EXPECT_EQ(p.grf_Plot[0].Sets[0].XPos[72], 360);
    EXPECT_EQ(p.grf_Plot[0].Sets[0].Color, 1);
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Chart_Plots_Test, Grid_And_Graph_Styles_From_The_Check_Boxes) {
    Chart_Screen s = Screen_With(2);
    struct Case {
        bool h, v, line, sticks;
        int grid, graph;
    };
    for (const Case c :
         {Case{false, false, false, false, 0, 0}, Case{true, false, false, true, 1, 2},
          Case{false, true, true, false, 2, 4}, Case{true, true, true, true, 3, 6}}) {
        s.chk_HGrid = c.h, s.chk_VGrid = c.v, s.chk_Line = c.line, s.chk_Sticks = c.sticks;
        SetGridstyle(s, 2);
        for (const Graph& g : s.grf_Plot) {
            EXPECT_EQ(g.GridStyle, c.grid);
            EXPECT_EQ(g.GraphStyle, c.graph);
        }
    }
}

TEST_F(Chart_Plots_Test, Renderer_Draws_Curves_Ticks_And_Labels) {
    Graph g;
    g.Set_NumSets(2);
    g.Set_NumPoints(13);
    g.TickEvery = 2, g.LabelEvery = 4;
    g.BottomTitle = "Cam Angle (Deg)";
    for (int s = 1; s <= 2; ++s) {
        g.ThisSet = s;
        g.Set_ColorData(s == 1 ? 9 : 12);
        g.Set_LegendText(s == 1 ? "S" : "V");
        for (int p = 1; p <= 13; ++p) {
            g.ThisPoint = p;
            g.Set_GraphData(static_cast<float>(s * (p - 7)));
            g.Set_LabelText(std::to_string(30 * (p - 1)));
        }
    }
    Recording_Canvas c(800, 400);
    Render_Graph(g, c);
    const int32_t light_blue = Palette_Color(9), light_red = Palette_Color(12);
    EXPECT_EQ(light_blue, 0xFF0000); // RGB(0, 0, 255)
    // 12 segments per curve plus the legend line.
    EXPECT_EQ(c.Of(Prim_Kind::Line, light_blue).size(), 13u);
    EXPECT_EQ(c.Of(Prim_Kind::Line, light_red).size(), 13u);
    std::vector<std::string> texts;
    for (const auto& p : c.Of(Prim_Kind::Text)) texts.push_back(p.Text);
    for (const char* t : {"0", "120", "240", "360", "S", "V", "Cam Angle (Deg)"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "30"), texts.end()); // not a label point
    // The curve rises monotonically: y in pixels falls from point to point.
    auto blue = c.Of(Prim_Kind::Line, light_blue);
    for (size_t k = 1; k < 12; ++k) EXPECT_LT(blue[k].Y2, blue[k].Y1);
    const Value_Axis a = Nice_Axis(-12, 12);
    EXPECT_EQ(a.Step, 5);
    EXPECT_EQ(a.Min, -15);
    EXPECT_EQ(a.Max, 15);
    // A preload of 25 under a peak of 64.3 stands a step clear of the frame; a zero baseline
    // and an extreme between round values keep their limits.
    const Value_Axis f = Nice_Axis(25, 64.3);
    EXPECT_EQ(f.Step, 5);
    EXPECT_EQ(f.Min, 20);
    EXPECT_EQ(f.Max, 65);
    const Value_Axis s = Nice_Axis(0, 25);
    EXPECT_EQ(s.Min, 0);
    EXPECT_EQ(s.Max, 30);
    // Flat curves: all zero (nothing computed yet) reads -1 to 1 in quarters; a constant 50
    // spans 45 to 55, which round steps of 2 widen to 44 to 56, the line in the middle.
    const Value_Axis z = Nice_Axis(0, 0);
    EXPECT_EQ(z.Min, -1);
    EXPECT_EQ(z.Max, 1);
    EXPECT_EQ(z.Step, 0.25);
    const Value_Axis k = Nice_Axis(50, 50);
    EXPECT_EQ(k.Min, 44);
    EXPECT_EQ(k.Max, 56);
}

// A chart too short for a number at every tick of its value axis numbers every second (or
// third) tick, zero among them, so no two numbers overlap; a tall chart numbers every tick.
TEST_F(Chart_Plots_Test, Short_Chart_Numbers_Fewer_Ticks_So_None_Overlap) {
    Graph g;
    g.Set_NumSets(1);
    g.Set_NumPoints(2);
    g.ThisSet = 1;
    for (int p = 1; p <= 2; ++p) {
        g.ThisPoint = p;
        g.Set_GraphData(p == 1 ? -25000.0f : 15000.0f); // ticks every 5000 from -25000 to 15000
        g.Set_LabelText(p == 1 ? "first" : "last");
    }
    const Value_Axis axis = Nice_Axis(-25000, 15000);
    const int ticks = static_cast<int>(std::lround((axis.Max - axis.Min) / axis.Step)) + 1;
    for (const int height : {110, 140, 600}) {
        Recording_Canvas c(500, height);
        Render_Graph(g, c);
        std::vector<double> centres;
        bool zero = false;
        for (const Primitive& t : c.Of(Prim_Kind::Text, 0)) {
            if (t.Text == "first" || t.Text == "last") continue; // the angle axis
            centres.push_back(c.Text_Centre_Y(t));
            zero = zero || t.Text == "0";
        }
        SCOPED_TRACE(height);
        EXPECT_TRUE(zero);
        std::sort(centres.begin(), centres.end());
        for (size_t k = 1; k < centres.size(); ++k)
            EXPECT_GE(centres[k] - centres[k - 1], 13.0); // the canvas's text height
        if (height == 600)
            EXPECT_EQ(static_cast<int>(centres.size()), ticks);
        else
            EXPECT_LT(static_cast<int>(centres.size()), ticks);
    }
}

// The polar chart's scale stands outside its circle, clear of the curves: the angles every 30
// degrees beyond the rim, each on its ray; the radius on a ruler under the circle, each number
// under the pixel of its radius, named by the chart's radius title. No two texts overlap and none
// stands inside the circle; a point of radius 3 is drawn 3 ruler units from the centre.
TEST_F(Chart_Plots_Test, Polar_Chart_Scale_Stands_Outside_The_Circle) {
    Graph g(Polar_Graph);
    g.Set_NumSets(1);
    g.Set_NumPoints(36);
    g.LeftTitle = "Radius (mm)";
    g.BottomTitle = "Cam Profile at Follower Centerline";
    for (int p = 1; p <= 36; ++p) {
        g.ThisPoint = p;
        g.Set_GraphData(p == 1 ? 3.0f : 2.9f);
        g.Set_XPosData(10.0f * (p - 1));
    }
    for (const auto& [w, h] : {std::pair{600, 500}, std::pair{420, 560}, std::pair{900, 420}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Recording_Canvas c(w, h);
        Render_Graph(g, c);
        Primitive outer;
        for (const Primitive& a : c.Of(Prim_Kind::Arc, 0))
            if (a.X2 > outer.X2) outer = a;
        ASSERT_GT(outer.X2, 80);
        const double cx = outer.X1, cy = outer.Y1, R = outer.X2;
        const Value_Axis axis = Nice_Axis(0, 3);
        const double px_per_unit = R / axis.Max;
        struct Box {
            double L, T, Rt, B;
            std::string Text;
        };
        std::vector<Box> boxes;
        std::vector<int> angles;
        std::vector<double> radii;
        bool titled = false;
        for (const Primitive& t : c.Of(Prim_Kind::Text)) {
            const double x = c.Text_Centre_X(t), y = c.Text_Centre_Y(t);
            const double half_w = 3.5 * t.Text.size(), half_h = 6.5;
            boxes.push_back({x - half_w, y - half_h, x + half_w, y + half_h, t.Text});
            // No text inside the circle: its box lies wholly outside the rim.
            const double nx = std::clamp(cx, x - half_w, x + half_w),
                         ny = std::clamp(cy, y - half_h, y + half_h);
            EXPECT_GT(std::hypot(nx - cx, ny - cy), R) << t.Text;
            if (t.Text == g.LeftTitle) {
                titled = true;
                continue;
            }
            if (t.Text == g.BottomTitle) continue;
            if (y < cy + R + 2 * half_h + 2) {
                // An angle: on its own ray.
                const int a = std::stoi(t.Text);
                angles.push_back(a);
                const double ray = std::atan2(cy - y, x - cx) * 180 / M_PI;
                EXPECT_NEAR(std::remainder(ray - a, 360.0), 0, 12) << t.Text;
            } else {
                // A radius on the ruler: under its pixel.
                const double r = std::stod(t.Text);
                radii.push_back(r);
                if (r < axis.Max - 1e-9) {
                    EXPECT_NEAR(x, cx + r * px_per_unit, 1.0) << t.Text;
                }
            }
        }
        EXPECT_TRUE(titled);
        EXPECT_EQ(angles,
                  (std::vector<int>{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}));
        ASSERT_EQ(radii.size(), static_cast<size_t>(std::lround(axis.Max / axis.Step)) + 1);
        EXPECT_EQ(radii.front(), 0);
        EXPECT_DOUBLE_EQ(radii.back(), axis.Max);
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                const Box &p = boxes[a], &q = boxes[b];
                const bool apart = p.Rt <= q.L || q.Rt <= p.L || p.B <= q.T || q.B <= p.T;
                EXPECT_TRUE(apart) << p.Text << " over " << q.Text;
            }
        for (const Box& b : boxes) {
            EXPECT_GE(b.L, 0) << b.Text;
            EXPECT_LE(b.Rt, w) << b.Text;
            EXPECT_GE(b.T, 0) << b.Text;
            EXPECT_LE(b.B, h) << b.Text;
        }
        // The first point, radius 3 at angle 0, lies 3 units right of the centre.
        bool on_ring = false;
        for (const Primitive& l : c.Prims)
            if ((l.Kind == Prim_Kind::Point || l.Kind == Prim_Kind::Line) &&
                std::abs(l.X1 - (cx + 3 * px_per_unit)) < 1 && std::abs(l.Y1 - cy) < 1)
                on_ring = true;
        EXPECT_TRUE(on_ring);
    }
}

// Sticks stand inside the frame, the first and last too (a spectrum's mean and its highest
// harmonic), evenly spaced with their labels under them; a line chart still spans the frame.
TEST_F(Chart_Plots_Test, Sticks_Stand_Inside_The_Frame) {
    for (int style : {2, 0}) {
        SCOPED_TRACE(style);
        Graph g;
        g.Set_NumSets(1);
        g.Set_NumPoints(16);
        g.GraphStyle = style;
        for (int p = 1; p <= 16; ++p) {
            g.ThisPoint = p;
            g.Set_GraphData(static_cast<float>(p));
            g.Set_LabelText(std::to_string(p - 1));
        }
        Recording_Canvas c(600, 300);
        Render_Graph(g, c);
        const auto frames = c.Of(Prim_Kind::Box, 0);
        ASSERT_FALSE(frames.empty());
        const double left = frames[0].X1, right = frames[0].X2;
        const double step = (right - left) / (style == 2 ? 16 : 15);
        const double first = style == 2 ? left + step / 2 : left;
        for (const Primitive& t : c.Of(Prim_Kind::Text)) {
            if (t.Y1 < frames[0].Y2) continue; // the value axis numbers
            const int k = std::stoi(t.Text);
            EXPECT_NEAR(c.Text_Centre_X(t), first + k * step, 1.0) << t.Text;
        }
        if (style == 2) {
            const auto sticks = c.Of(Prim_Kind::Line, Palette_Color(0));
            double lo = right, hi = left;
            for (const Primitive& l : sticks)
                if (l.X1 == l.X2 && l.Y2 < l.Y1 - 5) { // upward from the zero line
                    lo = std::min(lo, l.X1);
                    hi = std::max(hi, l.X1);
                }
            EXPECT_NEAR(lo, left + step / 2, 0.5);
            EXPECT_NEAR(hi, right - step / 2, 0.5);
        }
    }
}

// The legend shows each curve as the chart draws it: a dark blue set on the dark blue background
// is drawn white, and so is its legend sample, on a patch of that background.
TEST_F(Chart_Plots_Test, Legend_Sample_Matches_The_Curve_On_A_Dark_Background) {
    Graph g;
    g.Set_NumSets(1);
    g.Set_NumPoints(3);
    g.Background = 1;
    g.Set_ColorData(1);
    g.Set_LegendText("S");
    for (int p = 1; p <= 3; ++p) {
        g.ThisPoint = p;
        g.Set_GraphData(static_cast<float>(p));
    }
    Recording_Canvas c(400, 200);
    Render_Graph(g, c);
    const int32_t drawn = Curve_Color(1, 1);
    ASSERT_NE(drawn, Palette_Color(1));
    // Two curve segments and the legend sample, all in the colour that shows.
    EXPECT_EQ(c.Of(Prim_Kind::Line, drawn).size(), 3u);
    EXPECT_TRUE(c.Of(Prim_Kind::Line, Palette_Color(1)).empty());
    EXPECT_EQ(c.Of(Prim_Kind::Filled_Box, Palette_Color(1)).size(), 2u); // plot area and patch
}
