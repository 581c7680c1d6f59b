// Polynomial segments from boundary conditions: the conditions typed for a segment (texts of the
// design state) are collected and scaled, the polynomial of as many terms as conditions is
// solved for, and it is evaluated into the results table. The collection also serves B-splines.
#pragma once

namespace velmora {

// Collects the conditions of segment Seg from its texts (rows 0 start, 9 end, 1..8 interior at
// the angles of T_boundary_cond) against the count Num_Conds; sets Bounds_Solved and, when the
// count matches, Constraints. Shows the count and zero-beta messages.
void Poly_Bounds_Setup();
// Builds and solves the system of segment Seg and evaluates it (CalPoly). True when the segment
// was computed; on a failed solve the coefficients and the results table are left as they were.
bool Solve_Poly();
// Element (i, j) of the system: the Eq(i)-th derivative of x^Power(j) at Theta_Normalized(i).
double Poly_Matrix(double x, int i, int j);
// Stores the solution in Poly_RHS as the segment's coefficients and writes its rows.
void CalPoly();

// The whole road for polynomial segment seg from its condition texts: Seg and Num_Conds (from
// No_of_Conditions) are set, the conditions collected and, when complete, solved. True when the
// segment was computed.
bool Solve_Polynomial_Segment(int seg);

} // namespace velmora
