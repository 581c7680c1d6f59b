// Draws a chart model on any picture surface, so the chart window, the clipboard picture and the
// printout are the same drawing.
#pragma once

#include "plots/canvas.h"
#include "plots/graph.h"

namespace velmora {

// Draws the whole chart over the surface's pixels (the surface's window is set to its pixels).
void Render_Graph(const Graph& graph, Canvas& canvas);

// The value axis of a line chart: a range that holds lo..hi with round tick steps, a step clear
// of any nonzero extreme that falls on a round limit.
struct Value_Axis {
    double Min, Max, Step;
};
Value_Axis Nice_Axis(double lo, double hi);
// Fixed limits lo..hi with round tick steps inside them (the first tick at or above lo).
Value_Axis Fixed_Axis(double lo, double hi);
// The palette colour a curve of set colour index is drawn in on background index: a colour that
// would vanish on the background (black on dark blue, white on white) turns to one that shows.
int32_t Curve_Color(int color, int background);

} // namespace velmora
