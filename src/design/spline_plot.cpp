// Drawing of a B-spline segment and of its basis on the knot editor's pictures. Angles accumulate
// by repeated single-precision addition of the step, as the segment's own tabulation did, so every
// drawn point falls on the row the calculation wrote.
#include "design/spline_plot.h"

#include "engine/segment_driver.h"
#include "plots/picture_plots.h"
#include "plots/picture_primitives.h"
#include "state/checked_index.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
// The labels are sized for at least this many pictures, and both drawing functions hand this
// number to SetWindow even when fewer pictures are drawn.
constexpr int Four_Plots = 4;

// Decimals of the S, V, A, J captions by the size of the peak.
int Curve_Decimals(float peak) {
    // The tests run from the largest limit down and the first match wins: a peak of 12.5 gets 2
    // decimals, 7 gets 3, and anything below 5, zero included, gets 4.
    if (peak >= 100) return 0;
    if (peak >= 10) return 2;
    if (peak >= 5) return 3;
    return 4;
}

// Decimals of the basis-function captions (-1: the scientific form): two significant digits at
// least, so the small derivatives of the basis (a jerk's peak of 0.0004 per degree cubed) do
// not read 0.000.
int Basis_Decimals(float peak) {
    if (peak >= 100) return 0;
    if (peak >= 10) return 1;
    if (peak >= 1) return 2;
    if (peak >= 0.01f) return 3;
    if (peak >= 0.001f) return 4;
    return -1;
}

// Slot v shows table column v, so picture m (from 0) draws column m + 1. SplinePlot also indexes
// its five-element extremes by the slot code, which therefore has to stay within 1 to 4.
void Set_Slots() {
    for (int v = 1; v <= 4; ++v) {
        DS.Plot_Slot_Codes[v] = v;
        DS.Plot_Var_Index[v] = v - 1;
    }
}

// The segment's duration; its end angle minus its start angle, as the knots are measured.
float Segment_Beta(int s) {
    return DS.Gamma[s] - DS.Shift[s];
}

// The angle numbers of the plots: the segment's own angles x0 to x1 in quarters.
void Angle_Labels(Picture_Plot_Screen& screen, int count, float x0, float x1) {
    // For a segment from 90 to 180 the quarter is 22.5, giving inner captions at 112.5, 135 and
    // 157.5. The callers size the label lists before this writes into them.
    const float q = (x1 - x0) / 4;
    for (int m = 0; m < count; ++m) {
        screen.pnl_BottomTitle[m] = "Cam Angle (Deg)";
        screen.pnl_Xmin[m] = FNRoundStr(x0, 1);
        screen.pnl_X1[m] = FNRoundStr(x0 + q, 1);
        screen.pnl_X2[m] = FNRoundStr(x0 + 2 * q, 1);
        screen.pnl_X3[m] = FNRoundStr(x0 + 3 * q, 1);
        screen.pnl_Xmax[m] = FNRoundStr(x1, 1);
    }
}
} // namespace

// Later tests overwrite earlier ones, so their order matters: 12 passes through red, green and
// magenta and ends cyan, 15 ends purple, and 1 or 7 stays blue.
int32_t Basis_Color(int i) {
    int32_t color = DS.BLUE;
    if (i % 2 == 0) color = DS.RED;
    if (i % 3 == 0) color = DS.GREEN;
    if (i % 4 == 0) color = DS.MAGENTA;
    if (i % 5 == 0) color = DS.PURPLE;
    if (i % 6 == 0) color = DS.CYAN;
    return color;
}

void Clear_Spline_Plots(Picture_Plot_Screen& screen) {
    // Sizing comes first so that the loops below find the text entries of all four pictures. A
    // picture without a canvas is skipped, yet its texts are still emptied.
    screen.Resize_Labels(Four_Plots);
    for (Canvas* pict : screen.pct_Plot)
        if (pict) pict->Cls();
    for (auto* v :
         {&screen.pnl_LeftTitle, &screen.pnl_Units, &screen.pnl_Ymax, &screen.pnl_Ymin,
          &screen.pnl_Xmin, &screen.pnl_X1, &screen.pnl_X2, &screen.pnl_X3, &screen.pnl_Xmax,
          &screen.pnl_BottomTitle, &screen.lbl_Min, &screen.lbl_Max, &screen.lbl_Peak})
        for (auto& text : *v) text.clear();
}

void Draw_Knot_Lines(Picture_Plot_Screen& screen, int m, float peak) {
    Trap("Draw_Knot_Lines", [&] {
        const int s = DS.Seg, k = Item(DS.Orders, s);
        // Knots are measured from the start of their segment, so the durations of all earlier
        // segments are added to reach cam angles. With earlier segments of 60 and 90 degrees, a
        // knot at 20 is drawn at 170.
        float o = 0;
        for (int j = 1; j < s; ++j) o += Item(DS.Beta_Deg, j);
        Canvas& pict = screen.Plot(m);
        auto line = [&](float t) {
            pict.Line(o + t, -0.95f * peak, o + t, 1.1f * peak, DS.MAGENTA);
        };
        line(DS.Knots(1, s));
        line(DS.Knots(Item(DS.Number_of_Knots, s), s));
        // Interior knots follow the first k entries, k being the segment's order: order 6 with 3
        // interior knots draws entries 7, 8 and 9.
        for (int j = k + 1; j <= k + Item(DS.Interior_Knots, s); ++j) line(DS.Knots(j, s));
    });
}

Said SplinePlot(Picture_Plot_Screen& screen, int count, float x0, float x1) {
    Said said;
    Trap("SplinePlot", [&] {
        const int s = DS.Seg;
        const float dtheta = DS.Deltatheta;
        screen.Resize_Labels(std::max(count, Four_Plots));
        Angle_Labels(screen, count, x0, x1);
        // The extremes cover the whole window x0 to x1, while the curve below covers only the
        // segment. In a wider window the minimum and maximum can therefore come from outside the
        // drawn curve.
        const int first = Nearest_Row(x0), last = Nearest_Row(x1);
        float top[5] = {}, bottom[5] = {};
        Set_Slots();
        for (int v = 1; v <= 4; ++v) {
            const Run_Extremes e = MaxMin2(DS.Cam_Data, v, first, last);
            top[v] = e.Max, bottom[v] = e.Min;
        }
        const bool calculated = Item(DS.Splines_Calculated, s);
        const int points = To_Integer(Segment_Beta(s) / dtheta);
        for (int m = 0; m < count; ++m) {
            DS.This_Set = m + 1;
            const int c = Item(DS.Plot_Slot_Codes, DS.This_Set);
            screen.Plot(m).Cls();
            screen.pnl_LeftTitle[m] = Item(DS.Plot_Names, c);
            screen.pnl_Units[m] = Item(DS.Unit_Labels, c);
            // Until the spline is calculated the lift sets the scale of every picture, so axes and
            // knot lines can be drawn without a curve.
            float peak = calculated ? Get_Plot_Peak(c, first, last) : DS.Lift;
            const int d = Curve_Decimals(peak);
            screen.pnl_Ymax[m] = FNRoundStr(peak, d);
            screen.pnl_Ymin[m] = FNRoundStr(-peak, d);
            // Blanked before anything can skip the rest of the picture, so values from an earlier
            // drawing don't remain beside an empty one.
            screen.lbl_Min[m].clear();
            screen.lbl_Max[m].clear();
            screen.lbl_Peak[m].clear();
            SetWindow(screen, m, peak, x0, x1, Item(DS.Plot_Names, c), Four_Plots, said);
            // A true flag here abandons this picture only; the loop goes on with the next one.
            if (DS.Window_Set) continue;
            CartesianAxes(screen, m, peak, x0, x1);
            XticMarks(screen, m, peak, x0, x1);
            YticMarks(screen, m, peak, 5, x0, x1);
            Draw_Plot_Labels(screen, m, peak, x0, x1);
            Draw_Knot_Lines(screen, m, peak);
            if (!calculated) continue;
            Canvas& pict = screen.Plot(m);
            const int r0 = Nearest_Row(DS.Shift[s]);
            // Places the pen on the segment's first row, since each Line_To continues from the
            // last point.
            pict.PSet(DS.Cam_Data(Col_Cam_Angle, r0), DS.Cam_Data(c, r0));
            float x = DS.Shift[s];
            // The integer count ends the loop, so rounding drift in x can't drop or add a point. A
            // 90 degree segment at a 0.5 degree step gives 180 steps and 181 points, both ends
            // included.
            for (int p = 0; p <= points; ++p, x += dtheta) {
                const int r = Nearest_Row(x);
                pict.Line_To(DS.Cam_Data(Col_Cam_Angle, r), DS.Cam_Data(c, r), DS.BLUE);
            }
            screen.lbl_Min[m] = FNRoundStr(bottom[c], d);
            screen.lbl_Max[m] = FNRoundStr(top[c], d);
            // This is the full swing, unlike the axis peak: a maximum of 2 and a minimum of -3
            // give 5.
            screen.lbl_Peak[m] = FNRoundStr(top[c] - bottom[c], d);
        }
    });
    return said;
}

// The window spans the segment, as SplinePlot's, so the angle captions it left stay true.
Said Show_Splines(Picture_Plot_Screen& screen, const VB_Array3<float>& Spline_Work) {
    Said said;
    Trap("Show_Splines", [&] {
        const int s = DS.Seg, n = DS.Num_Conds;
        const float dtheta = DS.Deltatheta, x0 = DS.Shift[s], x1 = DS.Gamma[s];
        const float beta = Segment_Beta(s);
        const int points = To_Integer(beta / dtheta);
        const int first = Nearest_Row(x0), last = Nearest_Row(x1);
        screen.Resize_Labels(Four_Plots);
        Angle_Labels(screen, Four_Plots, x0, x1);
        Set_Slots();
        for (int d = 0; d <= 3; ++d) {
            DS.This_Set = d + 1;
            screen.lbl_Min[d].clear();
            screen.lbl_Max[d].clear();
            screen.lbl_Peak[d].clear();
            // Starting from a tabulated value rather than zero keeps the extremes true when all
            // values share one sign.
            float top = Spline_Work(d, 1, first), bottom = top;
            for (int i = 1; i <= n; ++i)
                for (int r = first; r <= last; ++r) {
                    top = std::max(top, Spline_Work(d, i, r));
                    bottom = std::min(bottom, Spline_Work(d, i, r));
                }
            // The axis is symmetric about zero, so the larger magnitude sets it: 0.2 and -0.5 give
            // 0.5.
            float peak = std::max(top, std::abs(bottom));
            screen.Plot(d).Cls();
            screen.pnl_LeftTitle[d] = Item(DS.Plot_Names, Item(DS.Plot_Slot_Codes, DS.This_Set));
            // The basis functions weigh the control points: they carry no unit of their own.
            screen.pnl_Units[d].clear();
            const int decimals = Basis_Decimals(peak);
            screen.pnl_Ymax[d] = FNRoundStr(peak, decimals);
            screen.pnl_Ymin[d] = FNRoundStr(-peak, decimals);
            SetWindow(screen, d, peak, x0, x1, "", Four_Plots, said);
            if (DS.Window_Set) continue;
            Draw_Plot_Labels(screen, d, peak, x0, x1);
            Draw_Knot_Lines(screen, d, peak);
            Canvas& pict = screen.Plot(d);
            for (int i = 1; i <= n; ++i) {
                const int32_t color = Basis_Color(i);
                float x = x0;
                // Each function starts with its own pen position; otherwise a line would join it
                // to the end of the previous one.
                pict.PSet(x, Spline_Work(d, i, Nearest_Row(x)));
                for (int p = 0; p <= points; ++p, x += dtheta)
                    pict.Line_To(x, Spline_Work(d, i, Nearest_Row(x)), color);
            }
            // Draws the zero line as one dash per whole degree, each beta / 160 long: half a
            // degree for an 80 degree segment, and joined into a solid line from 160 degrees up.
            for (int g = To_Integer(x0); g <= To_Integer(x1); ++g)
                pict.Line(g, 0, g + beta / 160, 0, DS.BLACK);
        }
    });
    return said;
}

} // namespace velmora
