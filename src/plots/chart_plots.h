// Result curves on the chart windows: set-up of the charts, one variable per chart, up to four
// variables on one chart, the polar profile charts, the segment range and the grid styles.
#pragma once

#include "plots/form_data.h"
#include "plots/graph.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// What the chart routines reach on a chart window.
struct Chart_Screen {
    std::vector<Graph> grf_Plot;
    bool chk_HGrid = false, chk_VGrid = false, chk_Line = true, chk_Sticks = false;
    // The window's handler of its style boxes, run when a routine changes chk_Line or chk_Sticks.
    std::function<void()> Styles_Changed;
    std::string cmb_Segment = "All";
    std::string lbl_Header;
    Cam_Data_Labels Data;
};

// The unit of a results-table column as its numbers read, with the table's scale: "mm/sec",
// "10^3 mm/sec^3" for a jerk per second (held in thousands), "deg" for a Fourier phase; the
// Fourier coefficients take the unit of the variable transformed. Empty for a column without one.
std::string Column_Unit(int column);

// The chart texts: all in bold-style family 1 at all_size percent, the title at 120 percent.
void Set_Chart_Fonts(Graph& g, int all_size);

void CamPlotsubs_PlotSetup(Chart_Screen& screen, int charts, float first, float last);
void CamPlotsubs_Plot(Chart_Screen& screen, int charts, float first, float last);
void MultiPlot(Chart_Screen& screen);
void PolarPlot(Chart_Screen& screen);
void MultiPolarPlot(Chart_Screen& screen, float first, float last);
// The range of the screen's segment choice: (start angle in degrees, end row).
void Get_Plot_Segment(const Chart_Screen& screen, float& first, float& last);
void SetGridstyle(Chart_Screen& screen, int charts);

} // namespace velmora
