// The plot window, axes, ticks, grid and the 36-chord circle, checked in user coordinates.
#include "plot_fixture.h"

#include "plots/picture_primitives.h"

using namespace velmora;

namespace {
// SetWindow with what it said shown, as the plotting screens show it.
float Window(Picture_Plot_Screen& screen, int index, float& peak, float xmin, float xmax,
             const std::string& name, int layout) {
    Said said;
    // SetWindow takes the amplitude by reference and may change it, so the caller's variable has
    // to be passed on, not a copy. Its messages collect in said and reach Port->Boxes only through
    // Show.
    const float centre = SetWindow(screen, index, peak, xmin, xmax, name, layout, said);
    Show(said);
    return centre;
}
} // namespace

using Primitives_Test = Plot_Fixture;

TEST_F(Primitives_Test, Window_Edges_By_Layout) {
    struct Case {
        int layout;
        double left, right, top, bottom, centre;
    };
    // The edges are fractions of the span of 360 and the amplitude of 10. Layout 2 leaves 0.16 of
    // the span on the left (-57.6) and 0.04 on the right (374.4), with the top at 1.14 and the
    // bottom at 1.4 amplitudes. Layout 4 has wider left and bottom margins.
    for (const Case c :
         {Case{2, -57.6, 374.4, 11.4, -14, -2.6}, Case{4, -64.8, 374.4, 11.5, -17, -5.5}}) {
        Make_Screen(1);
        float peak = 10;
        const float centre = Window(Screen, 0, peak, 0, 360, "Displcmnt", c.layout);
        // The flag reads false after a window that was accepted and true after one that was
        // refused.
        EXPECT_FALSE(DS.Window_Set);
        EXPECT_NEAR(Pict(0).ScaleLeft(), c.left, 1e-4);
        EXPECT_NEAR(Pict(0).ScaleLeft() + Pict(0).ScaleWidth(), c.right, 1e-4);
        EXPECT_NEAR(Pict(0).ScaleTop(), c.top, 1e-5);
        // Values grow upwards, so the scale height is negative: 11.4 + (-25.4) gives the bottom
        // edge of -14.
        EXPECT_NEAR(Pict(0).ScaleTop() + Pict(0).ScaleHeight(), c.bottom, 1e-5);
        EXPECT_NEAR(centre, c.centre, 1e-5);
        ASSERT_FALSE(Pict(0).Prims.empty());
        EXPECT_EQ(Pict(0).Prims[0].Kind, Prim_Kind::Clear);
    }
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Primitives_Test, Zero_Peak_Becomes_A_Tiny_Positive_Amplitude) {
    Make_Screen(1);
    float peak = 0;
    Window(Screen, 0, peak, 0, 360, "Phi", 2);
    // The replacement is written back to the caller, so the axes and ticks drawn afterwards use it
    // too. The top edge then follows the usual rule, 1.14 * 0.0001; a zero amplitude would leave a
    // scale without height.
    EXPECT_FLOAT_EQ(peak, 0.0001f);
    EXPECT_FALSE(DS.Window_Set);
    EXPECT_NEAR(Pict(0).ScaleTop(), 0.000114, 1e-9);
}

TEST_F(Primitives_Test, Refused_Windows_Name_The_Variable_And_Keep_The_Old_Window) {
    struct Case {
        int layout;
        float xmin, xmax;
    };
    // Layouts 3 and 1 have no window, and the third case has a valid layout but a span of zero.
    // All of them give the same message.
    for (const Case c : {Case{3, 0, 360}, Case{1, 0, 360}, Case{2, 90, 90}}) {
        Make_Screen(1);
        Port->Boxes.clear();
        float peak = 5;
        Window(Screen, 0, peak, c.xmin, c.xmax, "Accel", c.layout);
        EXPECT_TRUE(DS.Window_Set);
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text,
                  "The magnitude of Accel exceeds the capacity of this window.\r\n"
                  "Switch to the 'Annotated' style of plot instead of the 'Aligned' style,\r\n"
                  "or use a plot type with a larger window to see this function.");
        EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbExclamation);
    }
    // A missing picture box is not a refusal of the window but a failure of the routine.
    Make_Screen(1);
    Port->Boxes.clear();
    float peak = 1;
    // Only one picture was made, so index 3 does not exist; the message names the routine instead
    // of the variable.
    Window(Screen, 3, peak, 0, 360, "Accel", 2);
    EXPECT_TRUE(DS.Window_Set);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("has occurred in SetWindow"), std::string::npos);
}

TEST_F(Primitives_Test, Axes_And_Tick_Marks_Over_A_Full_Cycle) {
    Make_Screen(1);
    float peak = 10;
    Window(Screen, 0, peak, 0, 360, "S", 2);
    CartesianAxes(Screen, 0, peak, 0, 360);
    auto axes = Pict(0).Of(Prim_Kind::Line);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(std::vector<double>({axes[0].X1, axes[0].Y1, axes[0].X2, axes[0].Y2}),
              std::vector<double>({0, 0, 360, 0}));
    EXPECT_EQ(std::vector<double>({axes[1].X1, axes[1].Y1, axes[1].X2, axes[1].Y2}),
              std::vector<double>({0, -10, 0, 10}));

    // Setting the window again clears the picture, so the ticks are counted without the axes drawn
    // before.
    Window(Screen, 0, peak, 0, 360, "S", 2);
    XticMarks(Screen, 0, peak, 0, 360);
    auto ticks = Pict(0).Of(Prim_Kind::Line, DS.BLACK);
    // Loop ticks every 15 degrees up to 345 (the next position lies just above 360 in single
    // precision), then the closing tick at 360.
    ASSERT_EQ(ticks.size(), 25u);
    for (int k = 0; k < 24; ++k) EXPECT_NEAR(ticks[k].X1, 15.0 * k, 1e-3) << k;
    EXPECT_EQ(ticks[24].X1, 360);
    EXPECT_NEAR(ticks[3].Y1, -0.7, 1e-6);
    EXPECT_NEAR(ticks[3].Y2, 0.7, 1e-6);

    Window(Screen, 0, peak, 0, 360, "S", 2);
    // Five divisions of an amplitude of 10 give a step of 2, starting from -10. Each tick reaches
    // 1 percent of the span of 360 to either side of the axis, which is 3.6.
    YticMarks(Screen, 0, peak, 5, 0, 360);
    auto yt = Pict(0).Of(Prim_Kind::Line);
    ASSERT_EQ(yt.size(), 12u); // -10, -8, ..., 10 and 12 (above the top edge)
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(yt[k].Y1, -10 + 2.0 * k, 1e-5);
    EXPECT_NEAR(yt[0].X1, -3.6, 1e-5);
    EXPECT_NEAR(yt[0].X2, 3.6, 1e-5);
}

TEST_F(Primitives_Test, Vertical_Grid_Follows_The_Colour_Mode) {
    for (bool colour : {true, false}) {
        DS.Color_Plots = colour;
        Make_Screen(1);
        float peak = 10;
        Window(Screen, 0, peak, 0, 360, "S", 2);
        Vertical_lines(Screen, 0, peak, 0, 360);
        auto lines = Pict(0).Of(Prim_Kind::Line, colour ? DS.MAGENTA : DS.BLACK);
        ASSERT_EQ(lines.size(), 4u);
        // The lines stand at the four quarters, 90 to 360, and none at 0, where the vertical axis
        // is. They end at the amplitude itself.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(lines[k].X1, 90.0 * (k + 1));
            EXPECT_NEAR(lines[k].Y1, -9.5, 1e-6);
            EXPECT_EQ(lines[k].Y2, 10);
        }
    }
}

TEST_F(Primitives_Test, Zero_Divisions_Is_Reported_And_Zero_Spans_Return) {
    Make_Screen(1);
    YticMarks(Screen, 0, 10, 0, 0, 360);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    // Error 11 is Visual Basic's number for division by zero, raised here by asking for no
    // divisions.
    EXPECT_NE(Port->Boxes[0].Text.find("Error 11 "), std::string::npos);
    EXPECT_NE(Port->Boxes[0].Text.find("has occurred in YticMarks"), std::string::npos);
    // An empty span or a zero amplitude makes the step zero, and a loop adding it would never end.
    // These calls only have to return; nothing they draw is checked.
    XticMarks(Screen, 0, 10, 5, 5);
    Vertical_lines(Screen, 0, 10, 5, 5);
    YticMarks(Screen, 0, 0, 5, 0, 360);
    SUCCEED();
}

TEST_F(Primitives_Test, Circle_Of_36_Chords_Runs_Clockwise_And_Ends_At_The_Centre) {
    Recording_Canvas c;
    c.Scale(-2, 2, 2, -2);
    Draw_Circle(1, 0, 0, 1, DS.RED, c);
    auto lines = c.Of(Prim_Kind::Line, DS.RED);
    // The 36 chords of 10 degrees are preceded by one that joins the start point to itself, hence
    // 37 lines.
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[0].X2, 1); // the first chord has zero length
    EXPECT_EQ(lines[0].X1, 1);
    for (int k = 0; k <= 36; ++k) {
        const double a = 10.0 * k * 3.141592654 / 180;
        EXPECT_NEAR(lines[k].X2, std::cos(a), 1e-6) << k;
        // The sine is negated because y grows upwards on this scale and the circle runs clockwise:
        // a quarter turn, at k = 9, arrives at the bottom, -1.
        EXPECT_NEAR(lines[k].Y2, -std::sin(a), 1e-6) << k;
    }
    EXPECT_NEAR(lines[1].Y2, -0.1736, 1e-4);
    EXPECT_NEAR(lines[9].Y2, -1, 1e-6);
    auto points = c.Of(Prim_Kind::Point);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].X1, 0);
    EXPECT_EQ(points[1].Y1, 0);
    // The drawing position is left at the centre, so whatever is drawn next from the current point
    // starts there and not on the rim.
    EXPECT_EQ(c.CurrentX, 0);
    EXPECT_EQ(c.CurrentY, 0);
}
