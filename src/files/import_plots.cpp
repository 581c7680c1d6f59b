// The import charts. Each view sets its chart up for exactly the points it sends, so a view
// always replaces what the chart showed before.
#include "files/import_plots.h"

#include "plots/plot_math.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/run_time_error.h"

#include <algorithm>

namespace velmora {

void Plot_Import_Setup(Chart_Screen& screen, int graph, int First, int Last) {
    Trap("PlotSetup", [&] {
        SetGridstyle(screen, 1);
        Graph& g = Checked_At(screen.grf_Plot, graph);
        // An empty range, with Last below First, still gives the chart one point, because the
        // count is held at 1 or more.
        g.Set_NumPoints(std::max(1, Last - First + 1));
        // About twelve ticks span the range and every second one is labelled: points 0 to 360 give
        // a tick every 30 points and a label every 60. Short ranges are held at a tick for every
        // point.
        g.TickEvery = std::max(1, Round_Even((Last - First) / 12.0));
        g.LabelEvery = 2 * g.TickEvery;
        g.Set_NumSets(1);
        g.BottomTitle = "Cam Angle (Deg)";
        Set_Chart_Fonts(g, 80);
    });
}

void Plot_Import(Chart_Screen& screen, int graph, int Col, int First, int Last, int Stp) {
    Trap("Plot_Import", [&] {
        Graph& g = Checked_At(screen.grf_Plot, graph);
        const Import_Data_Screen& s = DS.Import_data;
        g.ThisSet = 1;
        g.PatternedLines = 1;
        g.Set_PatternData(Col);
        g.Set_LegendText(Checked_At(DS.Import_data.Set_Labels, Col));
        // A step of zero would never reach Last, so it is raised as an error for the trap to
        // report.
        if (Stp == 0) throw Run_Time_Error(Err_Overflow);
        int c = 1;
        for (int p = First; Stp > 0 ? p <= Last : p >= Last; p += Stp, ++c) {
            g.ThisPoint = c;
            g.Set_GraphData(s.Import_Work(Col, p));
            // Column 0 holds the samples by their own number, so its labels come from the measured
            // angles; the fitted columns follow the rows of the results table.
            const float x = Col == 0 ? s.Import_Angle_Deg(p) : DS.Cam_Data(Col_Cam_Angle, p);
            g.Set_LabelText(FNRoundStr(x, 1));
        }
        g.Set_DrawMode(2);
    });
}

void Show_Raw(Chart_Screen& screen, int Last) {
    Plot_Import_Setup(screen, 0, 0, Last);
    Plot_Import(screen, 0, 0, 0, Last, 1);
}

void Show_Splined(Chart_Screen& screen) {
    const int first = DS.Import_data.First_Point;
    Plot_Import_Setup(screen, 1, first, DS.Num_Points);
    Plot_Import(screen, 1, 1, first, DS.Num_Points, 1);
}

void Show_Derivatives(Chart_Screen& screen) {
    const int first = DS.Import_data.First_Point;
    for (int chart = 0; chart <= 1; ++chart) {
        Plot_Import_Setup(screen, chart, first, DS.Num_Points);
        // Chart 0 takes column 2 and chart 1 column 3, the first and second derivatives.
        Plot_Import(screen, chart, chart + 2, first, DS.Num_Points, 1);
    }
}

void Redraw_Graphs(Chart_Screen& screen) {
    SetGridstyle(screen, 2);
    for (Graph& g : screen.grf_Plot) g.Set_DrawMode(2);
}

} // namespace velmora
