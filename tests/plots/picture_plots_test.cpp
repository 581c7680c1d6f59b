// The stacked picture-box plots on a closed-form motion: labels, amplitudes, curve rows, segment
// lines, boundary circles, Fourier and time plots, refused windows.
#include "plot_fixture.h"

#include "plots/picture_plots.h"
#include "plots/plot_math.h"

#include <algorithm>
#include <functional>
#include <string>

using namespace velmora;

using Picture_Plots_Test = Plot_Fixture;

// The cases stand on or just under a power of ten: 1000 needs no decimals, and each lower decade
// adds one up to three, which is also what a zero amplitude gets.
TEST_F(Picture_Plots_Test, Label_Decimals_Follow_The_Amplitude) {
    struct Case {
        float peak;
        int decimals;
    };
    for (const Case c :
         {Case{1000, 0}, Case{999.9f, 1}, Case{99.99f, 2}, Case{9.99f, 3}, Case{0, 3}})
        EXPECT_EQ(Peak_Decimals(c.peak), c.decimals) << c.peak;
}

TEST_F(Picture_Plots_Test, Horizontal_Labels_At_Half_Degree_Step) {
    Fill_Sine(0.5f);
    Make_Screen(2);
    DS.InputData.cmb_Delta = "0.50";
    // The last argument is a row number, not an angle: 720 rows of half a degree reach 360
    // degrees, so the inner labels fall on 90, 180 and 270.
    Myplots_PlotSetup(Screen, 2, 0, 720);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Screen.pnl_Xmin[i], "0.0");
        EXPECT_EQ(Screen.pnl_X1[i], "90.0");
        EXPECT_EQ(Screen.pnl_X2[i], "180.0");
        EXPECT_EQ(Screen.pnl_X3[i], "270.0");
        EXPECT_EQ(Screen.pnl_Xmax[i], "360.0");
        EXPECT_EQ(Screen.pnl_BottomTitle[i], "Cam Angle (Deg)");
    }
    EXPECT_EQ(Screen.Data.lbl_Left[5], "0.50");
    EXPECT_EQ(Screen.Data.lbl_Left[2], "All");
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Picture_Plots_Test, Time_Plot_Labels_And_Title) {
    DS.Time_Mode = true;
    DS.Kount = 4;
    // In time mode the labels come from the stored times up to entry Kount, and the 360 passed to
    // the setup does not show in them. Five entries 0.05 apart put the quarters of 0.20 exactly on
    // stored times.
    for (int j = 0; j <= 4; ++j) DS.Time_Array(j) = 0.05f * j;
    Make_Screen(4);
    Myplots_PlotSetup(Screen, 4, 0, 360);
    EXPECT_EQ(Screen.pnl_Xmin[3], "0.00");
    EXPECT_EQ(Screen.pnl_X1[3], "0.05");
    EXPECT_EQ(Screen.pnl_X2[3], "0.10");
    EXPECT_EQ(Screen.pnl_X3[3], "0.15");
    EXPECT_EQ(Screen.pnl_Xmax[3], "0.20");
    EXPECT_EQ(Screen.pnl_BottomTitle[0], "Time (sec)");
}

// The bottom title names what the plot is drawn against, whatever layout the polar selection (4)
// or the Fourier screen (5) left behind: a stress or vibration plot after either is still against
// cam angle or time.
TEST_F(Picture_Plots_Test, Bottom_Title_Follows_The_Abscissa_Not_The_Last_Layout) {
    const struct {
        int Layout;
        bool Fourier, Time;
        const char* Title;
    } cases[] = {
        {3, false, false, "Cam Angle (Deg)"}, {4, false, false, "Cam Angle (Deg)"},
        {5, false, false, "Cam Angle (Deg)"}, {4, false, true, "Time (sec)"},
        {5, true, false, "Harmonic Number"},
    };
    DS.Kount = 4;
    // DS keeps its values from one pass to the next, so each case writes the layout and both mode
    // flags, including the ones that are false.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Layout);
        DS.Plot_Style = c.Layout;
        DS.FFT_Mode = c.Fourier;
        DS.Time_Mode = c.Time;
        DS.Followtype = Follower_Type::Roller;
        Make_Screen(4);
        Myplots_PlotSetup(Screen, 4, 0, 360);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Screen.pnl_BottomTitle[i], c.Title) << i;
    }
}

TEST_F(Picture_Plots_Test, Whole_Cycle_Draws_Axes_Curve_And_Extreme_Labels) {
    Fill_Sine();
    Make_Screen(2);
    // Variables 1 and 3 are displacement and acceleration, as the titles checked below show; the
    // first slot feeds picture 0 and the second picture 1.
    Slots(1, 3);
    Show(Myplots_Plot(Screen, 2, 0, 360));
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(Screen.pnl_LeftTitle[0], "Displcmnt");
    EXPECT_EQ(Screen.pnl_LeftTitle[1], "Accel");
    EXPECT_EQ(Screen.pnl_Units[0], DS.Unit_Labels[1]);
    EXPECT_EQ(Screen.pnl_Ymax[0], "10.00"); // peak 10 gives 2 decimals
    EXPECT_EQ(Screen.pnl_Ymin[0], "-10.00");
    EXPECT_EQ(Screen.lbl_Max[0], "10.00");
    EXPECT_EQ(Screen.lbl_Min[0], "-10.00");
    // The peak label is the distance from the lowest to the highest value, 10 - (-10) = 20, not
    // the amplitude of 10 that scales the picture.
    EXPECT_EQ(Screen.lbl_Peak[0], "20.00");
    auto curve = Pict(0).Of(Prim_Kind::Line, DS.BLUE);
    ASSERT_EQ(curve.size(), 361u); // rows 0..360, the first joining the start point to itself
    EXPECT_EQ(curve[0].X1, 0);
    EXPECT_EQ(curve[0].X2, 0);
    // At one degree per row the index is also the angle, so the sine of amplitude 10 has its top
    // at index 90 and its bottom at index 270.
    EXPECT_NEAR(curve[90].Y2, 10, 1e-5);
    EXPECT_NEAR(curve[270].Y2, -10, 1e-5);
    EXPECT_EQ(curve[360].X2, 360);
    // Axes in black, no decorations by default.
    EXPECT_TRUE(Pict(0).Of(Prim_Kind::Line, DS.CYAN).empty());
    EXPECT_TRUE(Pict(0).Of(Prim_Kind::Arc).empty());
    EXPECT_EQ(DS.This_Set, 2);
}

TEST_F(Picture_Plots_Test, Gray_Mode_Draws_Black_Curves) {
    Fill_Sine();
    Make_Screen(2);
    Slots(1, 2);
    DS.Color_Plots = false;
    Show(Myplots_Plot(Screen, 2, 0, 360));
    EXPECT_TRUE(Pict(0).Of(Prim_Kind::Line, DS.BLUE).empty());
    // Black is also the colour of the axes, so the curve cannot be counted alone: its 361 lines
    // plus the axes must come to more than 361.
    EXPECT_GT(Pict(0).Of(Prim_Kind::Line, DS.BLACK).size(), 361u);
}

TEST_F(Picture_Plots_Test, Segment_Lines_And_Boundary_Circles) {
    Fill_Sine();
    Make_Screen(2);
    Slots(1, 2);
    DS.Plot_Seglines = true;
    DS.Plot_Circles = true;
    DS.Plot_Start_Angle = 0, DS.Plot_End_Angle = 360;
    Show(Myplots_Plot(Screen, 2, 0, 360));
    auto seg = Pict(1).Of(Prim_Kind::Line, DS.CYAN);
    // The motion has two segments, ending at 180 and 360, and one line marks each end; the start
    // at 0 gets none.
    ASSERT_EQ(seg.size(), 2u);
    EXPECT_EQ(seg[0].X1, 180);
    // The line is sized from the amplitude of 10: it starts at 0.95 of it below zero and ends at
    // 1.1 of it above, which gives -9.5 and 11.
    EXPECT_NEAR(seg[0].Y1, -9.5, 1e-5);
    EXPECT_NEAR(seg[0].Y2, 11, 1e-5);
    EXPECT_EQ(seg[1].X1, 360);
    // Velocity (10 cos): the end of the last segment at 0, then both ends of each segment.
    auto circles = Pict(1).Of(Prim_Kind::Arc, DS.RED);
    ASSERT_EQ(circles.size(), 5u);
    // Entry 0 is the last segment's end carried round to angle 0, entries 1 and 2 are the ends of
    // the first segment, and 3 and 4 those of the second. The boundaries at 0 and 180 therefore
    // appear twice, once for each segment that meets there.
    const double expect[5][2] = {{0, 10}, {0, 10}, {180, -10}, {180, -10}, {360, 10}};
    for (int k = 0; k < 5; ++k) {
        // A recorded arc keeps its centre in X1 and Y1 and its radius in X2, so X2 is not a second
        // point as it is for a line.
        EXPECT_EQ(circles[k].X1, expect[k][0]) << k;
        EXPECT_NEAR(circles[k].Y1, expect[k][1], 1e-4) << k;
        EXPECT_EQ(circles[k].X2, 4); // radius: a 90th of the range
    }
}

TEST_F(Picture_Plots_Test, No_Circles_On_One_Segment_Or_Beyond_Jerk) {
    Fill_Sine();
    Make_Screen(2);
    DS.Plot_Circles = true;
    DS.Plot_Seglines = true;
    DS.Seg_Choice = One_Segment(2);
    Slots(1, 2);
    Show(Myplots_Plot(Screen, 2, 180, 360));
    // With a single segment chosen the circles are left out although Plot_Circles is on, while the
    // segment lines checked next are still drawn.
    EXPECT_TRUE(Pict(0).Of(Prim_Kind::Arc).empty());
    EXPECT_EQ(Pict(0).Of(Prim_Kind::Line, DS.CYAN).size(), 2u);
    // The choice goes back to all segments first; otherwise the missing circles below could be put
    // down to the single segment instead of the variable.
    DS.Seg_Choice = Segment_Choice{};
    DS.Cam_Data(5, 10) = 12;
    // Variable 5 comes after displacement, velocity, acceleration and jerk, so its picture stays
    // without circles. Variable 1, drawn by the same call, keeps its five, which proves that the
    // option itself is still in force.
    Slots(5, 1);
    Show(Myplots_Plot(Screen, 2, 0, 360));
    EXPECT_TRUE(Pict(0).Of(Prim_Kind::Arc).empty());
    EXPECT_EQ(Pict(1).Of(Prim_Kind::Arc).size(), 5u);
}

TEST_F(Picture_Plots_Test, Segment_Range_At_Half_Degree) {
    Fill_Sine(0.5f);
    Make_Screen(2);
    Slots(1, 2);
    // Segment from 60 to 150 degrees: start in degrees, end as row 300.
    Show(Myplots_Plot(Screen, 2, 60, 300));
    auto curve = Pict(0).Of(Prim_Kind::Line, DS.BLUE);
    // The start of 60 degrees is row 60 / 0.5 = 120 and the end is already row 300, so 300 - 120 +
    // 1 = 181 rows are drawn. Treating both limits alike would give a wrong range.
    ASSERT_EQ(curve.size(), 181u); // rows 120..300
    EXPECT_EQ(curve.front().X2, 60);
    EXPECT_EQ(curve.back().X2, 150);
    // The right edge lies 4 percent of the plotted span beyond the last angle. The span here is 90
    // degrees, not the full cycle, so the edge is 150 + 3.6 = 153.6.
    EXPECT_NEAR(Pict(0).ScaleLeft() + Pict(0).ScaleWidth(), 150 + 0.04 * 90, 1e-4);
}

TEST_F(Picture_Plots_Test, Plot_Step_Joins_Every_Fifth_Row_But_Scans_Every_Row) {
    Fill_Sine();
    DS.Cam_Data(1, 91) = 12; // a spike between the visited rows
    DS.Plot_Step = 5;
    Make_Screen(2);
    Slots(1, 2);
    Show(Myplots_Plot(Screen, 2, 0, 360));
    auto curve = Pict(0).Of(Prim_Kind::Line, DS.BLUE);
    // Rows 0, 5, 10 and so on up to 360 make 72 steps, plus the starting row.
    ASSERT_EQ(curve.size(), 73u);
    EXPECT_EQ(curve[1].X2, 5);
    // The curve goes straight from row 90 to row 95 and misses the spike at row 91, yet the
    // extreme and the amplitude both report it because they are taken over every row.
    EXPECT_EQ(Screen.lbl_Max[0], "12.00");
    EXPECT_EQ(Screen.pnl_Ymax[0], "12.00");
    DS.Plot_Step = 0; // a step below 1 still advances
    Show(Myplots_Plot(Screen, 2, 0, 360));
    // The full 361 rows show that a step of zero is handled as one; adding zero to the row would
    // never reach the end.
    EXPECT_EQ(Pict(0).Of(Prim_Kind::Line, DS.BLUE).size(), 361u);
}

TEST_F(Picture_Plots_Test, Radius_Of_Curvature_Amplitude_Is_Five_Prime_Radii) {
    Fill_Sine();
    DS.Prime_Rad = 3;
    for (int i = 0; i <= 360; ++i) DS.Cam_Data(6, i) = 100;
    // Variable 6 gets 5 * 3 = 15 although every stored value is 100, so its amplitude does not
    // come from scanning the rows. Variable 3 on the next line is scanned and gives the 10 of the
    // sine.
    EXPECT_EQ(Get_Plot_Peak(6, 0, 360), 15);
    EXPECT_NEAR(Get_Plot_Peak(3, 0, 360), 10, 1e-5);
}

TEST_F(Picture_Plots_Test, Fourier_Results_Stand_At_Their_Harmonic_Number) {
    // The half-degree step is there to be ignored: harmonic rows must not be multiplied by it, or
    // row 15 would be labelled and drawn at 7.5 instead of 15.
    Fill_Sine(0.5f);
    DS.FFT_Mode = true;
    DS.Num_Harmonics = 15;
    for (int r = 0; r <= 15; ++r) DS.Cam_Data(20, r) = 16.0f - r;
    Make_Screen(2);
    Slots(20, 20);
    Myplots_PlotSetup(Screen, 2, 0, 15);
    EXPECT_EQ(Screen.pnl_BottomTitle[0], "Harmonic Number");
    EXPECT_EQ(Screen.pnl_Xmax[0], "15.0");
    Show(Myplots_Plot(Screen, 2, 0, 15));
    auto curve = Pict(0).Of(Prim_Kind::Line, DS.BLUE);
    ASSERT_EQ(curve.size(), 16u);
    for (int r = 0; r <= 15; ++r) EXPECT_EQ(curve[r].X2, r);
    EXPECT_NEAR(Pict(0).ScaleLeft() + Pict(0).ScaleWidth(), 15 * 1.04, 1e-4);
}

TEST_F(Picture_Plots_Test, Refused_Windows_Keep_Their_Labels) {
    Fill_Sine();
    Make_Screen(3);
    Slots(1, 2, 3);
    Show(Myplots_Plot(Screen, 3, 0, 360));
    // A screen of three plots uses a layout that has no window, so each picture is refused in turn
    // and adds its own message. One refusal does not stop the plots after it.
    ASSERT_EQ(Port->Boxes.size(), 3u);
    EXPECT_NE(Port->Boxes[2].Text.find("magnitude of Accel"), std::string::npos);
    // The amplitude and the title are filled in even for a refused picture, whereas the extreme
    // labels stay empty and no line is drawn.
    EXPECT_EQ(Screen.pnl_Ymax[2], "10.00");
    EXPECT_EQ(Screen.pnl_LeftTitle[2], "Accel");
    EXPECT_TRUE(Screen.lbl_Max[2].empty());
    EXPECT_TRUE(Pict(2).Of(Prim_Kind::Line).empty());
}

TEST_F(Picture_Plots_Test, Time_Solution_Curves) {
    DS.Kount = 100;
    for (int j = 1; j <= 100; ++j) {
        DS.Time_Array(j) = 0.002f * j;
        DS.Y_Array(2, j) = -3.0f + 0.05f * j; // from -2.95 up to 2
    }
    Make_Screen(2);
    // Slots count from 1, so entry 0 of both arrays is unused. The code says what kind of quantity
    // is plotted, and the index at the same position picks the row of Y_Array, here row 2 in both
    // pictures.
    DS.Plot_Slot_Codes = {0, 31, 31, 0, 0};
    DS.Plot_Var_Index = {0, 2, 2, 0, 0};
    Show(Plot_Dynamics(Screen, 2, 0, DS.Time_Array(100), 100, DS.Time_Array, DS.Y_Array));
    EXPECT_TRUE(Port->Boxes.empty());
    // The amplitude is the largest magnitude, so it comes from the lowest value, -2.95, and not
    // from the maximum of 2. Being under 10, it is written with three decimals.
    EXPECT_EQ(Screen.pnl_Ymax[0], "2.950");
    EXPECT_EQ(Screen.lbl_Min[0], "-2.950");
    EXPECT_EQ(Screen.lbl_Max[0], "2.000");
    auto curve = Pict(1).Of(Prim_Kind::Line, DS.BLUE);
    // Samples run from 1 to Kount, so 100 samples give 100 lines, the first of them joining the
    // start point to itself.
    ASSERT_EQ(curve.size(), 100u);
    EXPECT_NEAR(curve.back().X2, 0.2, 1e-6);
}

namespace {

// Turns a label back into its value. Commas and spaces are dropped first because std::stod stops
// at the first character it cannot use and would read "1,234" as 1; text without a number makes it
// throw.
double Number_Of(const std::string& text) {
    std::string plain;
    for (char ch : text)
        if (ch != ',' && ch != ' ') plain += ch;
    return std::stod(plain);
}

} // namespace

// Every number along an axis stands centred on the pixel where its value is plotted (within
// 2 px), and inside its picture, for each kind of picture plot: whole cycle, a segment range at
// a half-degree step, Fourier harmonics and a time solution, in the two- and four-plot layouts.
TEST_F(Picture_Plots_Test, Axis_Numbers_Stand_On_The_Values_They_Name) {
    struct Case {
        const char* Name;
        int Plots, W, H;
        // The drawing is held back as a function so that it runs only after the loop has reset the
        // modes and made a screen of the right size.
        std::function<void()> Draw;
    };
    auto cycle = [&](int plots) {
        Fill_Sine();
        Slots(1, 2, 3, 4);
        Myplots_PlotSetup(Screen, plots, 0, 360);
        Show(Myplots_Plot(Screen, plots, 0, 360));
    };
    const Case cases[] = {
        {"cycle, two plots", 2, 461, 240, [&] { cycle(2); }},
        {"cycle, four plots", 4, 456, 126, [&] { cycle(4); }},
        {"segment at half a degree", 4, 456, 126,
         [&] {
             Fill_Sine(0.5f);
             Slots(2, 3, 1, 4);
             // The start is 90 degrees and the end is row 540, which at half a degree is 270, so
             // the five labels run from 90 to 270 in steps of 45.
             Myplots_PlotSetup(Screen, 4, 90, 540);
             Show(Myplots_Plot(Screen, 4, 90, 540));
         }},
        {"Fourier harmonics", 2, 461, 240,
         [&] {
             Fill_Sine();
             DS.FFT_Mode = true;
             DS.Num_Harmonics = 15;
             for (int r = 0; r <= 15; ++r) DS.Cam_Data(20, r) = 16.0f - r;
             Slots(20, 20);
             Myplots_PlotSetup(Screen, 2, 0, 15);
             Show(Myplots_Plot(Screen, 2, 0, 15));
         }},
        {"time solution", 4, 685, 150,
         [&] {
             DS.Time_Mode = true;
             DS.Kount = 100;
             for (int j = 1; j <= 100; ++j) {
                 DS.Time_Array(j) = 0.003f * j;
                 for (int r = 0; r < 4; ++r) DS.Y_Array(r, j) = (r + 1) * std::sin(0.05f * j);
             }
             DS.Plot_Slot_Codes = {0, 31, 31, 31, 31};
             DS.Plot_Var_Index = {0, 0, 1, 2, 3};
             Myplots_PlotSetup(Screen, 4, 0, 360);
             Show(Plot_Dynamics(Screen, 4, 0, DS.Time_Array(100), 100, DS.Time_Array, DS.Y_Array));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The Fourier and time cases switch their mode on and never off again. Without this reset
        // the time solution would be drawn with the Fourier mode still set.
        DS.FFT_Mode = DS.Time_Mode = false;
        Make_Screen(c.Plots, c.W, c.H);
        c.Draw();
        EXPECT_TRUE(Port->Boxes.empty());
        for (int i = 0; i < c.Plots; ++i) {
            const Recording_Canvas& pic = Pict(i);
            const std::vector<std::string> xs = {Screen.pnl_Xmin[i], Screen.pnl_X1[i],
                                                 Screen.pnl_X2[i], Screen.pnl_X3[i],
                                                 Screen.pnl_Xmax[i]};
            // The middle level has no label field on the screen, so its text is given here as it
            // is drawn.
            const std::vector<std::string> ys = {Screen.pnl_Ymax[i], "0", Screen.pnl_Ymin[i]};
            int x_found = 0, y_found = 0;
            for (const Primitive& t : pic.Of(Prim_Kind::Text)) {
                SCOPED_TRACE(t.Text);
                const double half_w = 3.0 * t.Text.size(), half_h = 6.0; // the 6 x 12 label cell
                const double cx = pic.Text_Centre_X(t), cy = pic.Text_Centre_Y(t);
                EXPECT_GE(cx - half_w, 0);
                EXPECT_LE(cx + half_w, c.W);
                EXPECT_GE(cy - half_h, 0);
                EXPECT_LE(cy + half_h, c.H);
                // Whole texts are compared, so the level "0" is not mistaken for a first angle
                // written "0.0".
                const bool is_x = std::find(xs.begin(), xs.end(), t.Text) != xs.end();
                const bool is_y = std::find(ys.begin(), ys.end(), t.Text) != ys.end();
                if (is_x && t.Color == DS.BLACK) {
                    ++x_found;
                    // The first stands centred on the axis, or starts at it where centred it
                    // would run into the lowest level's number.
                    const double at = pic.X_To_Pixel(Number_Of(t.Text));
                    // A first number that is not centred has to begin at the axis instead. For
                    // "0.0", three characters wide, that puts its centre about 9 px to the right
                    // of the axis.
                    if (t.Text == xs.front() && std::abs(cx - at) > 2.0)
                        EXPECT_NEAR(cx - half_w, at, 4.0);
                    else
                        EXPECT_NEAR(cx, at, 2.0);
                } else if (is_y) {
                    ++y_found;
                    EXPECT_NEAR(cy, pic.Y_To_Pixel(Number_Of(t.Text)), 2.0);
                }
            }
            // The checks above run only for texts that were found, so these counts catch a number
            // that is missing or drawn twice.
            EXPECT_EQ(x_found, 5) << i;
            EXPECT_EQ(y_found, 3) << i;
        }
    }
}

// A plot's name and unit keep clear of its level numbers (at least 4 px apart across or down)
// and of the y axis ticks (4 px), whole inside a picture as narrow as the vibration screen's at
// its built size, where a long unit needs a wider margin; and the stacked plots keep their axes
// one above the other, the margin one needed being given to all.
TEST_F(Picture_Plots_Test, Names_And_Units_Stand_Clear_Of_Numbers_And_Ticks) {
    struct Case {
        const char* Name;
        int W, H;
        const char* Long_Unit;
    };
    // At 6 px a character the two long units take 48 and 54 px, a large share of a picture 275 px
    // wide; the wide case shows the ordinary margin.
    const Case cases[] = {{"narrow, long unit", 275, 114, "mm/sec^2"},
                          {"narrow, longer unit", 275, 114, "deg/sec^2"},
                          {"wide", 456, 126, "mm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DS.Time_Mode = true;
        DS.Kount = 100;
        for (int j = 1; j <= 100; ++j) {
            DS.Time_Array(j) = 0.0084f * j;
            for (int r = 0; r < 4; ++r) DS.Y_Array(r, j) = (r + 1) * 5000 * std::sin(0.2f * j);
        }
        // The codes do not follow the row order: picture 0 draws row 0 under code 53, named "S -
        // X". The long unit belongs to code 52 and so to the last picture, yet all four have to
        // take the margin it needs.
        DS.Plot_Slot_Codes = {0, 53, 50, 51, 52};
        DS.Plot_Var_Index = {0, 0, 1, 2, 3};
        // The vibration screen's four quantities, as the unit tables name them in millimetres.
        const char* names[] = {"X", "X dot", "X dbl dot", "S - X"};
        const std::string units[] = {"mm", "mm/sec", c.Long_Unit, "mm"};
        for (int k = 0; k < 4; ++k) {
            DS.Plot_Names[50 + k] = names[k];
            DS.Unit_Labels[50 + k] = units[k];
        }
        Make_Screen(4, c.W, c.H);
        Myplots_PlotSetup(Screen, 4, 0, 360);
        Show(Plot_Dynamics(Screen, 4, 0, DS.Time_Array(100), 100, DS.Time_Array, DS.Y_Array));
        EXPECT_TRUE(Port->Boxes.empty());
        double axis0 = -1;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const Recording_Canvas& pic = Pict(i);
            const double axis = pic.X_To_Pixel(0);
            if (i == 0) axis0 = axis;
            EXPECT_NEAR(axis, axis0, 0.5) << "the axes stand one above the other";
            // Starts at the axis and moves left to the outermost end of any black line, which is
            // the tip of the longest tick. With no ticks it stays at the axis.
            double ticks = axis;
            for (const Primitive& l : pic.Of(Prim_Kind::Line, DS.BLACK))
                ticks = std::min({ticks, pic.X_To_Pixel(l.X1), pic.X_To_Pixel(l.X2)});
            struct Box {
                double L, R, T, B;
            };
            auto box_of = [&](const Primitive& t) {
                const double cx = pic.Text_Centre_X(t), cy = pic.Text_Centre_Y(t);
                const double hw = 3.0 * t.Text.size();
                return Box{cx - hw, cx + hw, cy - 6, cy + 6};
            };
            std::vector<Box> titles, numbers;
            const std::string name = Screen.pnl_LeftTitle[i], unit = Screen.pnl_Units[i];
            ASSERT_FALSE(name.empty());
            for (const Primitive& t : pic.Of(Prim_Kind::Text)) {
                if (t.Text == name || t.Text == unit) titles.push_back(box_of(t));
                if (t.Text == Screen.pnl_Ymax[i] || t.Text == "0" || t.Text == Screen.pnl_Ymin[i])
                    numbers.push_back(box_of(t));
            }
            // Exact counts are required before the loops below, which would pass without checking
            // anything if a title or a number had not been drawn.
            ASSERT_EQ(titles.size(), 2u);
            ASSERT_EQ(numbers.size(), 3u);
            for (const Box& t : titles) {
                EXPECT_GE(t.L, 0);
                EXPECT_LE(t.R + 4, ticks);
                // Being 4 px clear on one side is enough: a title may share columns with a number
                // if their rows are apart, or rows if their columns are.
                for (const Box& n : numbers)
                    EXPECT_TRUE(t.R + 4 <= n.L || n.R + 4 <= t.L || t.B + 4 <= n.T ||
                                n.B + 4 <= t.T)
                        << "title " << t.L << "-" << t.R << "," << t.T << "-" << t.B << " number "
                        << n.L << "-" << n.R << "," << n.T << "-" << n.B;
            }
            // No two numbers overlap: the first time number ("0.00") starts clear of the lowest
            // level's ("-0.231"), whose lower half reaches down into the time numbers' row.
            std::vector<Box> all = numbers;
            for (const Primitive& t : pic.Of(Prim_Kind::Text))
                for (const auto* v : {&Screen.pnl_Xmin, &Screen.pnl_X1, &Screen.pnl_X2,
                                      &Screen.pnl_X3, &Screen.pnl_Xmax})
                    if (t.Text == (*v)[static_cast<size_t>(i)]) all.push_back(box_of(t));
            // Three levels and five time numbers make eight. A text equal to two of the labels
            // would be added twice and break the count.
            ASSERT_EQ(all.size(), 8u);
            // Starting b after a compares each of the 28 pairs once and no box with itself. Boxes
            // may touch here, unlike the 4 px asked of the titles.
            for (size_t a = 0; a < all.size(); ++a)
                for (size_t b = a + 1; b < all.size(); ++b) {
                    const Box &p = all[a], &q = all[b];
                    EXPECT_TRUE(p.R <= q.L || q.R <= p.L || p.B <= q.T || q.B <= p.T)
                        << p.L << "-" << p.R << "," << p.T << "-" << p.B << " and " << q.L << "-"
                        << q.R << "," << q.T << "-" << q.B;
                }
        }
    }
}
