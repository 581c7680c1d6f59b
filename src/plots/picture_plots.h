// Two or four result variables plotted stacked in one window, each on its own picture box with
// its own amplitude, number labels and optional segment lines, boundary circles and grid.
#pragma once

#include "plots/picture_plot_screen.h"
#include "state/notice.h"
#include "state/vb_array.h"

namespace velmora {

// Header, bottom titles and horizontal labels of every plot. first is the range start in
// degrees, last the last row of Cam_Data (Fourier mode: harmonics).
void Myplots_PlotSetup(Picture_Plot_Screen& screen, int plots, float first, float last);
// The curves of the Cam_Data columns of the plot slots; a window that cannot be drawn says so
// (SetWindow) for the caller to show.
Said Myplots_Plot(Picture_Plot_Screen& screen, int plots, float first, float last);
// The curves of a time solution: x(1..n), y(row, 1..n) with the row of each slot's variable.
Said Plot_Dynamics(Picture_Plot_Screen& screen, int plots, float x_start, float x_end, int n,
                   const VB_Array1<float>& x, const VB_Array2<float>& y);
// Largest absolute value of a column over rows first..last (radius of curvature: 5 Prime_Rad).
float Get_Plot_Peak(int column, int first, int last);
// The numbers and titles of plot index in its margins, drawn on its picture: +peak, "0" and -peak
// centred on their levels left of the axis, the five horizontal numbers centred under the
// quarters of x0..x1, the variable's name and unit between the levels, the axis title below.
void Draw_Plot_Labels(Picture_Plot_Screen& screen, int index, float peak, float x0, float x1);
void Draw_Segment_Lines(Picture_Plot_Screen& screen, int index, float peak);
void Mark_Extremes(Picture_Plot_Screen& screen, int index);

} // namespace velmora
