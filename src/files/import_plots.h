// The import screen's two charts: the raw measured points, the interpolated displacement and the
// velocity and acceleration views, built on the chart models the screen shows.
#pragma once

#include "plots/chart_plots.h"

namespace velmora {

// Prepares chart graph for the points First .. Last; grid and style come from the screen's boxes
// and go to chart 0. Failures are reported as "PlotSetup".
void Plot_Import_Setup(Chart_Screen& screen, int graph, int First, int Last);
// Column Col of the import work table, points First .. Last by Stp, as the chart's one set.
// Failures are reported as "Plot_Import".
void Plot_Import(Chart_Screen& screen, int graph, int Col, int First, int Last, int Stp);

// The views: raw points over the measured angles (chart 0), the interpolated displacement over
// the cam-angle steps (chart 1), velocity and acceleration (charts 0 and 1).
void Show_Raw(Chart_Screen& screen, int Last);
void Show_Splined(Chart_Screen& screen);
void Show_Derivatives(Chart_Screen& screen);
// Grid and style from the boxes onto both charts, both redrawn.
void Redraw_Graphs(Chart_Screen& screen);

} // namespace velmora
