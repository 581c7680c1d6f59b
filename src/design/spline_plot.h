// The knot editor's four pictures: S, V, A and J of the current B-spline segment with its knot
// lines, or the segment's basis functions and their first three derivatives. Drawn on the
// plot-screen model, so the same code serves the screen and the recording canvas of the tests.
#pragma once

#include "plots/picture_plot_screen.h"
#include "state/notice.h"
#include "state/vb_array.h"

namespace velmora {

// S, V, A, J of segment Seg on pictures 0..count-1 over the absolute cam angles x0..x1.
// A window that cannot be drawn says so for the caller to show.
Said SplinePlot(Picture_Plot_Screen& screen, int count, float x0, float x1);
// The knot lines of Seg (start, end, then the interior knots) on picture m.
void Draw_Knot_Lines(Picture_Plot_Screen& screen, int m, float peak);
// The basis functions of Seg from its last tabulation, derivatives 0..3 on pictures 0..3.
Said Show_Splines(Picture_Plot_Screen& screen, const VB_Array3<float>& Spline_Work);
// Empties the four pictures with their captions and labels.
void Clear_Spline_Plots(Picture_Plot_Screen& screen);
// The colour of basis function i: the last of the divisors 2..6 that divides i decides.
int32_t Basis_Color(int i);

} // namespace velmora
