// Draws a chart model on any picture surface, so the chart window, the clipboard picture and the
// printout are the same drawing.
#pragma once

#include "plots/canvas.h"
#include "plots/graph.h"

// Draws the whole chart over the surface's pixels (the surface's window is set to its pixels).
void Render_Graph(const Graph& graph, Canvas& canvas);

// The value axis of a line chart: a range that holds lo..hi with round tick steps.
struct Value_Axis {
    double Min, Max, Step;
};
Value_Axis Nice_Axis(double lo, double hi);
