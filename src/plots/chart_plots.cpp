// The chart routines. Each chart gets exactly as many points as the rows it is given (the step
// of a linkage screen, Fourier mode and the polar profile included), so no point index runs past
// the chart; Fourier charts with few harmonics still get a tick every point.
#include "plots/chart_plots.h"

#include "plots/plot_math.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace velmora {

namespace {

Graph& Chart(Chart_Screen& s, int i) {
    return Checked_At(s.grf_Plot, i);
}

// Rows between two plotted points. A Plot_Step of 5 with Deltatheta 0.5 gives 10; a Plot_Step of
// 0.1 would round to 0 and becomes 1. The step must stay positive, since Rows::Count divides by it
// and the fill loops would not end with zero.
int Row_Step() {
    return std::max(1, Round_Even(DS.Plot_Step / DS.Deltatheta));
}

// An inclusive row range. Count must agree with the loops that walk it, because the chart is sized
// from it and a point number past the chart throws Err_Subscript. Rows 0 to 360 by 7 give 51 + 1 =
// 52 points, the last at row 357; a reversed range gives 0 and its loop does not run.
struct Rows {
    int First, Last, Step;
    int Count() const { return Last < First ? 0 : (Last - First) / Step + 1; }
};

// The two arguments differ in kind: first is an angle, turned into a row here, while last is
// already a row and is only snapped to a multiple of Deltatheta. With Deltatheta 0.5, first 90
// becomes row 180 and last 720 stays 720.
Rows Angle_Rows(float first, float last) {
    return {Round_Even(first / DS.Deltatheta),
            Round_Even(Round_Even(last / DS.Deltatheta) * DS.Deltatheta), Row_Step()};
}

// In Fourier mode a row is a harmonic, so its number is the label.
std::string Row_Label(int p) {
    if (DS.FFT_Mode) return std::to_string(p);
    return Plain_Number(FNRound(DS.Cam_Data(Col_Cam_Angle, p), 2));
}

// Sets count from 1 and the mask wraps them round the four colours: set 4 gets 13, set 5 gets 9
// again. Without colour all sets are black and the line pattern tells them apart.
int Set_Color(int set) {
    static const int colours[] = {9, 12, 10, 13};
    return DS.Color_Plots ? colours[(set - 1) & 3] : 0;
}

// Both flags are stored before the handler runs, so it sees the new pair, and it runs only on a
// real change.
void Set_Styles(Chart_Screen& s, bool line, bool sticks) {
    const bool changed = s.chk_Line != line || s.chk_Sticks != sticks;
    s.chk_Line = line;
    s.chk_Sticks = sticks;
    if (changed && s.Styles_Changed) s.Styles_Changed();
}

// Fills the current set of chart g from a column over the rows; labels as the row's angle.
void Fill_Set(Graph& g, const Rows& rows, int column) {
    // Only ever grows the chart: the size is shared by all sets, so a smaller count would cut
    // points from curves already filled.
    g.Set_NumPoints(std::max(g.NumPoints(), rows.Count()));
    int point = 1;
    for (int p = rows.First; p <= rows.Last; p += rows.Step, ++point) {
        // The setters below write at ThisPoint, so it is set first. Points and rows advance apart:
        // from row 180 by 10, point 2 holds row 190.
        g.ThisPoint = point;
        g.Set_GraphData(Drawn_Value(DS, column, p));
        g.Set_LabelText(Row_Label(p));
    }
}

// The column whose transform the Fourier columns hold: the variable named by the last transform.
int Fourier_Source_Column() {
    // The index is both the place of the name and the column number. An empty variable text is
    // refused, so it cannot match a column whose name is empty too.
    for (int k = 1; k <= Col_Net_Comp_Torque; ++k)
        if (!DS.FFT_Var_Text.empty() && DS.Plot_Names[static_cast<size_t>(k)] == DS.FFT_Var_Text)
            return k;
    return -1;
}

} // namespace

std::string Column_Unit(int column) {
    if (column == Col_Ang_FFT) return "deg";
    if (column >= Col_Real_FFT && column < Col_Ang_FFT) {
        // The coefficients borrow their unit by asking again for the source column; the test for
        // source == column stops a column found as its own source from recursing without end.
        const int source = Fourier_Source_Column();
        return source < 0 || source == column ? std::string() : Column_Unit(source);
    }
    if (column < 0 || static_cast<size_t>(column) >= DS.Unit_Labels.size()) return {};
    const std::string& unit = DS.Unit_Labels[static_cast<size_t>(column)];
    const std::string& name = Checked_At(DS.Plot_Names, column);
    // The names of the columns the table holds in thousands end in "*E3".
    const bool thousands = name.size() >= 3 && name.compare(name.size() - 3, 3, "*E3") == 0;
    return thousands && !unit.empty() ? "10^3 " + unit : unit;
}

void SetGridstyle(Chart_Screen& screen, int charts) {
    Trap("SetGridstyle", [&] {
        for (int i = 0; i < charts; ++i) {
            Graph& g = Chart(screen, i);
            // The styles are sums the renderer takes apart: both grids give 3, line with sticks
            // gives 6. With neither line nor sticks the sum is 0, which still draws lines.
            g.GridStyle = (screen.chk_HGrid ? 1 : 0) + (screen.chk_VGrid ? 2 : 0);
            g.GraphStyle = (screen.chk_Line ? 4 : 0) + (screen.chk_Sticks ? 2 : 0);
        }
    });
}

void CamPlotsubs_PlotSetup(Chart_Screen& screen, int charts, float first, float last) {
    Trap("PlotSetup", [&] {
        // Here too last is a row and first an angle: row 720 at Deltatheta 0.5 is 360 degrees,
        // less the start.
        const float span = DS.Deltatheta * last - first;
        for (int i = 0; i < charts; ++i) {
            Graph& g = Chart(screen, i);
            screen.lbl_Header = Titlebox_Text();
            SetGridstyle(screen, charts);
            int tick = 1;
            if (DS.FFT_Mode) {
                // Harmonic 0 counts as a point, so 60 harmonics need 61 points and get a tick
                // every 4.
                g.Set_NumPoints(DS.Num_Harmonics + 1);
                tick = std::max(1, Round_Even(DS.Num_Harmonics / 15.0));
            } else {
                // A provisional size of one point per degree, both ends included: a span of 360
                // gives 361 points, ticks every 30 and labels every 60. CamPlotsubs_Plot sizes the
                // chart again from the rows.
                g.Set_NumPoints(Round_Even(span + 1));
                tick = std::max(1, Round_Even(span / 12.0));
            }
            g.TickEvery = tick;
            g.LabelEvery = 2 * tick;
            g.Set_NumSets(std::max(DS.Num_Sets, 1));
            // The profile titles belong to the x-y layout; Fourier results (whose screen leaves
            // layout 5) are always against harmonic number.
            if (DS.Plot_Style < 4 || DS.FFT_Mode)
                g.BottomTitle = DS.FFT_Mode ? "Harmonic Number" : "Cam Angle (Deg)";
            else if (DS.Followtype == Follower_Type::Roller)
                g.BottomTitle = "Cam Profile at Follower Centerline";
            else if (DS.Followtype == Follower_Type::Flat)
                g.BottomTitle = "Cam Surface Profile";
            Update_Form_Data(screen.Data);
            Set_Chart_Fonts(g, 80);
        }
    });
}

// Set_FontSize writes to whichever text FontUse names at that moment, so each FontUse must precede
// its size. FontUse is left at 0, and a later size change addresses the title unless it is set
// again.
void Set_Chart_Fonts(Graph& g, int all_size) {
    g.FontUse = 4;
    g.Set_FontSize(all_size);
    g.Font_Style = 2;
    g.Font_Family = 1;
    g.FontUse = 0;
    g.Set_FontSize(120);
}

// Chart i shows plot slot i + 1, held in DS.This_Set, and always as set 1 of its own chart. In
// MultiPlot the same field numbers both the slot and the set.
void CamPlotsubs_Plot(Chart_Screen& screen, int charts, float first, float last) {
    Trap("Plot", [&] {
        for (int i = 0; i < charts; ++i) {
            Graph& g = Chart(screen, i);
            g.Set_DrawMode(2);
            DS.This_Set = i + 1;
            g.ThisSet = 1;
            g.PatternedLines = 1;
            g.Set_PatternData(0);
            g.ThickLines = 0;
            const int column = Checked_At(DS.Plot_Slot_Codes, DS.This_Set);
            // Heading and unit have different keys: the heading goes through Plot_Var_Index, the
            // unit through the slot's column code.
            g.LeftTitle =
                Unit_Title(Checked_At(DS.Plot_Headings, Checked_At(DS.Plot_Var_Index, DS.This_Set)),
                           Column_Unit(column));
            Rows rows{0, DS.Num_Harmonics, 1};
            if (DS.FFT_Mode) {
                g.Set_LegendText("FFT of " + DS.FFT_Var_Text);
                Set_Styles(screen, false, true);
            } else {
                rows = Angle_Rows(first, last);
                // The unit stands in the axis title: the one curve needs no legend.
                g.Set_LegendText("");
                Set_Styles(screen, true, false);
            }
            // Fill_Set never shrinks a chart, so the exact size is set here; otherwise points of
            // an earlier, longer plot would remain at the end.
            g.Set_NumPoints(rows.Count());
            Fill_Set(g, rows, DS.Plot_Slot_Codes[static_cast<size_t>(DS.This_Set)]);
        }
    });
}

// Puts every slot on chart 0 as a set of its own. The chart needs DS.Num_Sets sets beforehand, as
// CamPlotsubs_PlotSetup gives it, or the first missing set throws Err_Subscript.
void MultiPlot(Chart_Screen& screen) {
    Trap("MultiPlot", [&] {
        Graph& g = Chart(screen, 0);
        g.Set_DrawMode(2);
        for (DS.This_Set = 1; DS.This_Set <= DS.Num_Sets; ++DS.This_Set) {
            g.ThisSet = DS.This_Set;
            g.PatternedLines = 1;
            g.Set_PatternData(DS.This_Set - 1);
            // Column codes count from 1 but the symbols from 0, hence v - 1 for the symbol and v
            // for the unit.
            const int v = Checked_At(DS.Plot_Slot_Codes, DS.This_Set);
            // The curves share one value axis: each names its own unit and scale.
            g.Set_LegendText(Unit_Title(Checked_At(DS.Plot_Symbols, v - 1), Column_Unit(v)));
            g.Set_ColorData(Set_Color(DS.This_Set));
            Rows rows = DS.FFT_Mode ? Rows{Round_Even(DS.Plot_Start_Angle / DS.Deltatheta),
                                           DS.Num_Harmonics, 1}
                                    : Angle_Rows(DS.Plot_Start_Angle, DS.Plot_End_Angle);
            Fill_Set(g, rows, v);
        }
        // The loop leaves the shared This_Set one past the last set; this brings it back into
        // range.
        DS.This_Set = DS.Num_Sets;
    });
}

void PolarPlot(Chart_Screen& screen) {
    Trap("PolarPlot", [&] {
        Graph& g = Chart(screen, 0);
        g.Set_DrawMode(2);
        DS.This_Set = 1;
        g.ThisSet = 1;
        g.PatternedLines = 1;
        g.Set_PatternData(0);
        g.ThickLines = 0;
        g.Set_ColorData(DS.Color_Plots ? 1 : 0);
        const Rows rows{0, DS.Num_Points, Row_Step()};
        g.LeftTitle = Unit_Title("Radius", Column_Unit(Col_Radius));
        g.Set_NumPoints(rows.Count());
        int point = 1;
        for (int p = rows.First; p <= rows.Last; p += rows.Step, ++point) {
            g.ThisPoint = point;
            g.Set_GraphData(DS.Cam_Data(Col_Radius, p));
            // Set after the value, because on a line chart Set_GraphData overwrites the position
            // with the point number. The renderer reads it as an angle in degrees.
            g.Set_XPosData(DS.Cam_Data(Col_Theta, p));
            g.Set_LabelText(FNRoundStr(DS.Cam_Data(Col_Cam_Angle, p), 1));
        }
    });
}

void MultiPolarPlot(Chart_Screen& screen, float first, float last) {
    Trap("MultiPolarPlot", [&] {
        Graph& g = Chart(screen, 0);
        g.Set_DrawMode(2);
        const Rows rows = Angle_Rows(first, last);
        g.Set_NumPoints(std::max(g.NumPoints(), rows.Count()));
        g.LeftTitle = Unit_Title("Radius", Column_Unit(Checked_At(DS.Plot_X_Codes, 1)));
        for (DS.This_Set = 1; DS.This_Set <= DS.Num_Sets; ++DS.This_Set) {
            g.ThisSet = DS.This_Set;
            g.PatternedLines = 1;
            g.Set_PatternData(DS.This_Set - 1);
            g.Set_ColorData(Set_Color(DS.This_Set));
            // The X code supplies the distance from the centre and the Y code the angle.
            const int xc = Checked_At(DS.Plot_X_Codes, DS.This_Set);
            const int yc = Checked_At(DS.Plot_Y_Codes, DS.This_Set);
            int point = 1;
            for (int p = rows.First; p <= rows.Last; p += rows.Step, ++point) {
                g.ThisPoint = point;
                g.Set_GraphData(DS.Cam_Data(xc, p));
                g.Set_XPosData(DS.Cam_Data(yc, p));
                g.Set_LabelText(Plain_Number(FNRound(DS.Cam_Data(Col_Cam_Angle, p), 2)));
            }
        }
        DS.This_Set = DS.Num_Sets;
    });
}

// Besides returning the range, this records the choice in DS.Seg_Choice and, for a single segment,
// DS.Seg, which Update_Form_Data reads for its labels.
void Get_Plot_Segment(const Chart_Screen& screen, float& first, float& last) {
    Trap("Get_Plot_Segment", [&] {
        const std::string entry = screen.cmb_Segment.substr(0, 3);
        float f = 0, l = 0;
        if (entry == "All") {
            DS.Seg_Choice = Segment_Choice{};
            l = static_cast<float>(DS.Num_Points);
        } else {
            const int seg = Round_Even(std::strtod(entry.c_str(), nullptr));
            if (seg < 0 || seg > 20) throw Run_Time_Error(Err_Subscript);
            DS.Seg_Choice = One_Segment(seg);
            DS.Seg = seg;
            f = DS.Shift[static_cast<size_t>(seg)];
            // The end angle becomes a row while the start stays in degrees, as Angle_Rows expects:
            // Gamma 90 at Deltatheta 0.5 gives 180.
            l = DS.Gamma[static_cast<size_t>(seg)] / DS.Deltatheta;
        }
        // Harmonics replace the range, but the segment choice stored above stands.
        if (DS.FFT_Mode) f = 0, l = static_cast<float>(DS.Num_Harmonics);
        // Written last, so a refused segment leaves the caller's values as they were.
        first = f;
        last = l;
    });
}

} // namespace velmora
