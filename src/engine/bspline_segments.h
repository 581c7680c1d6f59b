// B-spline segments: the knot vector of a segment (end knots repeated by the order, interior
// knots even or placed), the basis functions and their first four derivatives by Cox-de Boor,
// the collocation of the segment's conditions (Constraints) and the evaluation into the table.
// Each routine takes the segment and the parts of the design it works on (pass DS).
#pragma once

#include "engine/motion_parts.h"
#include "state/notice.h"
#include "state/vb_array.h"

#include <string>
#include <vector>

namespace velmora {

// Starts the spline of segment seg afresh: clears Calculated, Modelflag, Polydyne_Calc and
// Splines_Calculated(seg), then Boundary_Knots and Even_Knots.
void New_Spline(Motion_Parts parts, int seg);
// Knots 1..k of segment seg are 0 and knots n+1..n+k its beta (Number_of_Knots must be k + n).
void Boundary_Knots(Motion_State& motion, int seg);
// Interior knots evenly over segment seg; sets EvenKnots(seg).
void Even_Knots(Motion_State& motion, int seg);
// Why the spline of segment seg cannot be computed with Orders, Num_Conds and Knots as they
// are; empty when it can: an order from 1 to the number of conditions and at most 26, at most 17
// interior knots, and knots within 0..beta in ascending order.
std::string Knot_Fault(const Motion_State& motion, int seg);
// What a spline calculation came to: Failing_Column is 0 when the spline was solved and stored,
// the failing column of the system when the solve failed (the table then keeps its rows), and -1
// when the calculation was refused or stopped by a fault (reported) before it was stored whole.
struct Spline_Result {
    int Failing_Column = -1;
    // Why it was refused, for the caller to show (Show in state/ui_port.h).
    std::vector<Notice> Notices;
    bool Solved() const { return Failing_Column == 0; }
};
// Computes the spline of segment seg into the results table from Constraints (filled by
// Poly_Bounds_Setup).
Spline_Result CalcSplines(Motion_Parts parts, int seg);

// Value at x of basis function i of order m on the knots T (1-based), n basis functions; the
// last one is 1 at the segment's end angle end_angle. Order 1 directly, higher orders recursively.
double B_Spline(const VB_Array1<float>& T, float x, int m, int i, int n, float end_angle);

// The knot editor's two help boxes (question icon, OK), for the editor to show; the order's
// names the design's number of conditions.
Notice Order_Help(int conditions);
Notice Knot_Help();

} // namespace velmora
