// The stacked picture-box plots. Amplitudes and extremes scan every row of the range; the curve
// joins every Plot_Step-th row. Fourier results are drawn at their harmonic number.
#include "plots/picture_plots.h"

#include "plots/picture_primitives.h"
#include "plots/plot_math.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace velmora {

namespace {

// Right end of the horizontal scale: degrees of row last, or the harmonic itself.
float X_End(float last) {
    return DS.FFT_Mode ? last : DS.Deltatheta * last;
}

// A step left below 1 (a linkage screen's setting) would never advance.
int Row_Step() {
    return std::max(1, DS.Plot_Step);
}

// The amplitude labels of plot i; gives the decimals they were written with.
int Amplitude_Labels(Picture_Plot_Screen& s, int i, float peak) {
    const int decimals = Peak_Decimals(peak);
    Checked_At(s.pnl_Ymax, i) = FNRoundStr(peak, decimals);
    Checked_At(s.pnl_Ymin, i) = FNRoundStr(-peak, decimals);
    return decimals;
}

void Extreme_Labels(Picture_Plot_Screen& s, int plots, int i, float max, float min, int d) {
    if (plots <= 1) return;
    Checked_At(s.lbl_Min, i) = FNRoundStr(min, d);
    Checked_At(s.lbl_Max, i) = FNRoundStr(max, d);
    Checked_At(s.lbl_Peak, i) = FNRoundStr(static_cast<float>(max - min), d);
}

void Slot_Titles(Picture_Plot_Screen& s, int i, int c) {
    Checked_At(s.pnl_LeftTitle, i) = Checked_At(DS.Plot_Names, c);
    Checked_At(s.pnl_Units, i) = Checked_At(DS.Unit_Labels, c);
}

// Pixels kept clear between a plot's name or unit and the numbers or tick marks beside it.
constexpr double Title_Gap = 6;

// Draws each of the stacked plots (draw(i, least margin) says whether it drew), then again
// those whose left margin came out narrower than another's, so the plots' axes stand one above
// the other though only one needed the room for a long name or unit.
void Draw_Aligned(Picture_Plot_Screen& s, int plots, float x0,
                  const std::function<bool(int, double)>& draw) {
    std::vector<int> drawn;
    double widest = 0;
    for (int i = 0; i < plots; ++i)
        if (draw(i, 0)) {
            drawn.push_back(i);
            widest = std::max(widest, x0 - s.Plot(i).ScaleLeft());
        }
    for (int i : drawn) {
        const double margin = x0 - s.Plot(i).ScaleLeft();
        if (margin < widest * (1 - 1e-9)) draw(i, widest);
    }
}

const std::string& Text_Of(const std::vector<std::string>& texts, int i) {
    static const std::string none;
    return i >= 0 && static_cast<size_t>(i) < texts.size() ? texts[static_cast<size_t>(i)] : none;
}

// Width in pixels of the widest of the texts.
double Widest_Px(const Canvas& pict, std::initializer_list<const std::string*> texts) {
    double w = 0;
    for (const std::string* t : texts)
        if (!t->empty())
            w = std::max(w, pict.Label_Width(*t) * pict.Pixel_Width() / pict.ScaleWidth());
    return w;
}

// A plot too narrow for its name, unit or level numbers in the left margin gets a wider margin,
// so they stand whole and clear of the y axis ticks: the window keeps its right end, top and
// bottom, and every number is placed afterwards on the window in force.
void Room_For_Titles(Picture_Plot_Screen& s, int i, float x0, float x1, double least) {
    Canvas& pict = s.Plot(i);
    const double w = pict.Pixel_Width(), span = double(x1) - x0;
    const double need = 1 + Title_Gap +
                        Widest_Px(pict, {&Text_Of(s.pnl_LeftTitle, i), &Text_Of(s.pnl_Units, i),
                                         &Text_Of(s.pnl_Ymax, i), &Text_Of(s.pnl_Ymin, i)});
    if (!(span > 0) || w - need < w / 3) return; // a picture too small to help
    // Pixels left of the tick marks = (L - 0.01 span) / (L + R) * w for a margin of L user
    // units and the R right of the axis; the least L giving need pixels:
    const double right = pict.ScaleLeft() + pict.ScaleWidth(), r = right - x0;
    const double margin = std::max(least, (0.01 * span * w + need * r) / (w - need));
    if (margin <= x0 - pict.ScaleLeft()) return;
    pict.Scale(x0 - margin, pict.ScaleTop(), right, pict.ScaleTop() + pict.ScaleHeight());
}

// least: the smallest left margin in user units (one stacked plot keeping to the others').
void Grid_And_Axes(Picture_Plot_Screen& s, int i, float peak, float x0, float x1, double least) {
    Room_For_Titles(s, i, x0, x1, least);
    CartesianAxes(s, i, peak, x0, x1);
    XticMarks(s, i, peak, x0, x1);
    YticMarks(s, i, peak, 5, x0, x1);
    if (DS.Plot_Vertlines) Vertical_lines(s, i, peak, x0, x1);
    Draw_Plot_Labels(s, i, peak, x0, x1);
}

} // namespace

void Myplots_PlotSetup(Picture_Plot_Screen& screen, int plots, float first, float last) {
    Trap("PlotSetup", [&] {
        screen.Resize_Labels(std::max(plots, 0));
        const float q = (X_End(last) - first) / 4;
        for (int i = 0; i < plots; ++i) {
            screen.lbl_Header = Titlebox_Text();
            // A picture plot draws against cam angle, harmonic number or time, never a profile:
            // the layout a polar or Fourier screen left in Plot_Style does not name its axis.
            std::string& bottom = screen.pnl_BottomTitle[i];
            if (DS.FFT_Mode) {
                bottom = "Harmonic Number";
            } else if (DS.Time_Mode) {
                bottom = "Time (sec)";
            } else {
                bottom = "Cam Angle (Deg)";
            }
            if (!DS.Model_Plot && !DS.Results_Plot && !DS.Linkage_Plot)
                Update_Form_Data(screen.Data);
            if (DS.Time_Mode) {
                const float t = DS.Time_Array(DS.Kount) / 4;
                screen.pnl_Xmin[i] = FNRoundStr(0, 2);
                screen.pnl_X1[i] = FNRoundStr(t, 2);
                screen.pnl_X2[i] = FNRoundStr(2 * t, 2);
                screen.pnl_X3[i] = FNRoundStr(3 * t, 2);
                screen.pnl_Xmax[i] = FNRoundStr(4 * t, 2);
            } else {
                screen.pnl_Xmin[i] = FNRoundStr(first, 1);
                screen.pnl_X1[i] = FNRoundStr(first + q, 1);
                screen.pnl_X2[i] = FNRoundStr(first + 2 * q, 1);
                screen.pnl_X3[i] = FNRoundStr(first + 3 * q, 1);
                screen.pnl_Xmax[i] = FNRoundStr(X_End(last), 1);
            }
        }
    });
}

float Get_Plot_Peak(int column, int first, int last) {
    const Run_Extremes e = MaxMin2(DS.Cam_Data, column, first, last);
    if (column == 6) return 5 * DS.Prime_Rad;
    return std::max(std::abs(e.Max), std::abs(e.Min));
}

namespace {
// The largest and smallest value drawn over rows first to last.
Run_Extremes Drawn_Extremes(int column, int first, int last) {
    Run_Extremes e = MaxMin2(DS.Cam_Data, column, first, last);
    if (column == Col_Radius_Of_Curvature) {
        e.Max = Drawn_Value(DS, column, e.I_Max);
        e.Min = Drawn_Value(DS, column, e.I_Min);
    }
    return e;
}
} // namespace

void Draw_Plot_Labels(Picture_Plot_Screen& s, int i, float peak, float x0, float x1) {
    Canvas& pict = s.Plot(i);
    const double span = double(x1) - x0;
    // One pixel in user units, across and down the picture (down is negative when y grows up).
    const double px = pict.ScaleWidth() / pict.Pixel_Width();
    const double down = pict.ScaleHeight() / pict.Pixel_Height();
    const double line = pict.Label_Height();
    const double left_edge = pict.ScaleLeft() + px;
    const double right_edge = pict.ScaleLeft() + pict.ScaleWidth() - px;
    const int32_t black = DS.BLACK;
    // Numbers of the levels end just left of the y axis ticks.
    const double right = x0 - 0.01 * span - 3 * px;
    const std::string& top = Text_Of(s.pnl_Ymax, i);
    if (!top.empty()) {
        pict.Text_At(right, peak, top, s.Label_Color, Align_End, Align_Centre);
        pict.Text_At(right, 0, "0", s.Label_Color, Align_End, Align_Centre);
        pict.Text_At(right, -peak, Text_Of(s.pnl_Ymin, i), s.Label_Color, Align_End, Align_Centre);
    }
    // Name and unit halfway between the levels, in a column of their own left of the numbers
    // where the margin has room for both, else from the picture's left edge (the margin is wide
    // enough for that to keep clear of the ticks): never flush against the numbers.
    const double gap = Title_Gap * px;
    const double numbers = top.empty() ? 0
                                       : std::max({pict.Label_Width(top), pict.Label_Width("0"),
                                                   pict.Label_Width(Text_Of(s.pnl_Ymin, i))});
    const double title_end = right - (numbers > 0 ? numbers + gap : 0);
    const std::string &name = Text_Of(s.pnl_LeftTitle, i), &unit = Text_Of(s.pnl_Units, i);
    const bool in_column =
        std::max(pict.Label_Width(name), pict.Label_Width(unit)) <= title_end - left_edge;
    auto title = [&](const std::string& t, double y) {
        if (t.empty()) return;
        if (in_column)
            pict.Text_At(title_end, y, t, black, Align_End, Align_Centre);
        else
            pict.Text_At(left_edge, y, t, black, Align_Start, Align_Centre);
    };
    title(name, 0.5 * peak);
    title(unit, -0.5 * peak);
    // The horizontal numbers hang under the lowest level, each centred on the value its text
    // reads (the quarter rounded to the label's decimals), the axis title under them. A number
    // at the very end is nudged inside the picture rather than cut; the first starts clear of the
    // lowest level's number, whose lower half reaches down into their row.
    const double x_row = -peak + 3 * down;
    const int decimals = DS.Time_Mode ? 2 : 1;
    const std::vector<std::string>* xs[] = {&s.pnl_Xmin, &s.pnl_X1, &s.pnl_X2, &s.pnl_X3,
                                            &s.pnl_Xmax};
    for (int k = 0; k < 5; ++k) {
        const std::string& t = Text_Of(*xs[k], i);
        if (t.empty()) continue;
        double x = FNRound(x0 + span * k / 4, decimals);
        const double half = pict.Label_Width(t) / 2;
        if (x + half > right_edge) x = right_edge - half;
        if (x - half < left_edge) x = left_edge + half;
        if (k == 0 && !top.empty() && x - half < right + gap) x = right + gap + half;
        pict.Text_At(x, x_row, t, black, Align_Centre, Align_Start);
    }
    const std::string& bottom = Text_Of(s.pnl_BottomTitle, i);
    if (!bottom.empty())
        pict.Text_At(x0 + span / 2, x_row + line + down, bottom, black, Align_Centre, Align_Start);
}

void Draw_Segment_Lines(Picture_Plot_Screen& screen, int index, float peak) {
    Canvas& pict = screen.Plot(index);
    for (int s = 1; s <= DS.Num_Segments; ++s) {
        const float g = Checked_At(DS.Gamma, s);
        pict.Line(g, -0.95f * peak, g, 1.1f * peak, DS.CYAN);
    }
}

void Mark_Extremes(Picture_Plot_Screen& screen, int index) {
    const int v = Checked_At(DS.Plot_Slot_Codes, DS.This_Set);
    if (v > 4) return;
    const int c = v - 1;
    Canvas& pict = screen.Plot(index);
    // The pair's end is a row: the circles are sized on the range in degrees.
    const float radius = (DS.Deltatheta * DS.Plot_End_Angle - DS.Plot_Start_Angle) / 90;
    pict.Circle(0, DS.Firstlast(DS.Num_Segments, 2, c), radius, DS.RED);
    for (int s = 1; s <= DS.Num_Segments; ++s) {
        pict.Circle(Checked_At(DS.Shift, s), DS.Firstlast(s, 1, c), radius, DS.RED);
        pict.Circle(Checked_At(DS.Gamma, s), DS.Firstlast(s, 2, c), radius, DS.RED);
    }
}

Said Myplots_Plot(Picture_Plot_Screen& screen, int plots, float first, float last) {
    Said said;
    Trap("Plot", [&] {
        screen.Resize_Labels(std::max(plots, 0));
        const float xend = X_End(last);
        Draw_Aligned(screen, plots, first, [&](int i, double least) {
            DS.This_Set = i + 1;
            const int c = Checked_At(DS.Plot_Slot_Codes, DS.This_Set);
            Slot_Titles(screen, i, c);
            int r0 = Round_Even(first / DS.Deltatheta), r1 = Round_Even(last), step = Row_Step();
            if (DS.FFT_Mode) r0 = 0, r1 = DS.Num_Harmonics, step = 1;
            float peak = Get_Plot_Peak(c, r0, r1);
            const Run_Extremes e = Drawn_Extremes(c, r0, r1);
            const int decimals = Amplitude_Labels(screen, i, peak);
            SetWindow(screen, i, peak, first, xend, DS.Plot_Names[c], plots, said);
            if (DS.Window_Set) return false;
            Grid_And_Axes(screen, i, peak, first, xend, least);
            if (DS.Plot_Seglines) Draw_Segment_Lines(screen, i, peak);
            if (DS.Seg_Choice.Whole && DS.Plot_Circles) Mark_Extremes(screen, i);
            Canvas& pict = screen.Plot(i);
            const int32_t color = DS.Color_Plots ? DS.BLUE : DS.BLACK;
            auto x_of = [&](int r) {
                return DS.FFT_Mode ? float(r) : DS.Cam_Data(Col_Cam_Angle, r);
            };
            pict.PSet(x_of(r0), Drawn_Value(DS, c, r0));
            for (int r = r0; r <= r1; r += step)
                pict.Line_To(x_of(r), Drawn_Value(DS, c, r), color);
            Extreme_Labels(screen, plots, i, e.Max, e.Min, decimals);
            return true;
        });
    });
    return said;
}

Said Plot_Dynamics(Picture_Plot_Screen& screen, int plots, float x_start, float x_end, int n,
                   const VB_Array1<float>& x, const VB_Array2<float>& y) {
    Said said;
    Trap("Plot_Dynamics", [&] {
        screen.Resize_Labels(std::max(plots, 0));
        Draw_Aligned(screen, plots, x_start, [&](int i, double least) {
            DS.This_Set = i + 1;
            const int c = Checked_At(DS.Plot_Slot_Codes, DS.This_Set);
            Slot_Titles(screen, i, c);
            const int row = Checked_At(DS.Plot_Var_Index, DS.This_Set);
            const Run_Extremes e = MaxMin2(y, row, 1, n);
            float peak = e.Max;
            if (std::abs(e.Min) > peak) peak = std::abs(e.Min);
            const int decimals = Amplitude_Labels(screen, i, peak);
            SetWindow(screen, i, peak, x_start, x_end, DS.Plot_Names[c], plots, said);
            if (x_end - x_start == 0 && DS.Window_Set) return false;
            Grid_And_Axes(screen, i, peak, x_start, x_end, least);
            Canvas& pict = screen.Plot(i);
            const int32_t color = DS.Color_Plots ? DS.BLUE : DS.BLACK;
            pict.PSet(x(1), y(row, 1));
            for (int j = 1; j <= n; ++j) pict.Line_To(x(j), y(row, j), color);
            Extreme_Labels(screen, plots, i, e.Max, e.Min, decimals);
            return true;
        });
    });
    return said;
}

} // namespace velmora
