// Polynomial segments from boundary conditions: the conditions typed for a segment (texts of the
// motion program) are collected and scaled, the polynomial of as many terms as conditions is
// solved for, and it is evaluated into the results table. The collection also serves B-splines.
// Each routine takes the segment and the parts of the design it works on (Motion_Parts: pass DS).
#pragma once

#include "engine/motion_parts.h"
#include "state/notice.h"

namespace velmora {

// Collects the conditions of segment seg from its texts (rows 0 start, 9 end, 1..8 interior at
// the angles of T_boundary_cond) against the count Num_Conds; sets Bounds_Solved and, when the
// count matches, Constraints. Says the count and zero-beta messages (refused on a count that does
// not match).
Said Poly_Bounds_Setup(Motion_Parts parts, int seg);
// Builds and solves the system of segment seg and evaluates it (CalPoly). Ok when the segment
// was computed; on a failed solve, refused with its message, the coefficients and the results
// table left as they were.
Said Solve_Poly(Motion_Parts parts, int seg);
// Element (i, j) of segment seg's system: the Eq(i)-th derivative of x^Power(j) at
// Theta_Normalized(i).
double Poly_Matrix(const Motion_State& motion, int seg, double x, int i, int j);
// Stores the solution in Poly_RHS as segment seg's coefficients and writes its rows.
void CalPoly(Motion_Parts parts, int seg);

// The whole road for polynomial segment seg from its condition texts: Seg and Num_Conds (from
// No_of_Conditions) are set, the conditions collected and, when complete, solved. True when the
// segment was computed; what the collection and the solve said, in order.
Said Solve_Polynomial_Segment(Motion_Parts parts, int seg);

} // namespace velmora
