// The primitives of the stacked picture-box plots: the coordinate window of one plot, its axes,
// tick marks and quarter-span grid, and the 36-chord circle the cam and follower drawings use.
#pragma once

#include "plots/picture_plot_screen.h"
#include "state/notice.h"

#include <cstdint>
#include <string>

namespace velmora {

void Draw_Circle(float radius, float cx, float cy, float factor, int32_t color, Canvas& pict);

// Clears pct_Plot(index) and gives it the window of a curve of amplitude peak over xmin..xmax for
// a window of layout (2 or 4) stacked plots; gives the sum of the window's top and bottom (0 for
// a refused window). A zero peak becomes 0.0001 in the caller's variable, which the axes drawn
// next take. A refused window sets Window_Set and says the magnitude message naming the variable
// into said.
float SetWindow(Picture_Plot_Screen& screen, int index, float& peak, float xmin, float xmax,
                const std::string& name, int layout, Said& said);
void CartesianAxes(Picture_Plot_Screen& screen, int index, float peak, float xmin, float xmax);
void XticMarks(Picture_Plot_Screen& screen, int index, float peak, float xmin, float xmax);
void YticMarks(Picture_Plot_Screen& screen, int index, float peak, int divisions, float xmin,
               float xmax);
void Vertical_lines(Picture_Plot_Screen& screen, int index, float peak, float xmin, float xmax);

// The message of a refused window.
std::string Magnitude_Message(const std::string& name);

} // namespace velmora
