// Periodic cubic spline through the samples of one cam revolution, resampled at every angle step
// of the results table with its first three derivatives; and the symmetric cyclic tridiagonal
// solver it needs.
#pragma once

#include "state/notice.h"
#include "state/vb_array.h"

namespace velmora {

struct Common_State;

// The spline's work tables, all indexed 0..n. On interval i the spline is
// Y(i) + B(i) u + C(i) u^2 + D(i) u^3 with u = x - X(i).
struct Periodic_Spline_Work {
    VB_Array1<float> B, C, D, H, DM, DU, CR, RS;
    void Allocate(int n);
};

// Outcome of the cyclic solver: 1 solved, 0 singular, -1 not positive definite, -2 under three
// unknowns.
enum Spline_Mark : int {
    Mark_Solved = 1,
    Mark_Singular = 0,
    Mark_Not_Definite = -1,
    Mark_Too_Small = -2
};

// Fits the spline through (X(i), Y(i)), i = 0..n (X in radians from 0 to one revolution, Y(n) equal
// to Y(0)), and fills Out(1..4, p) with S, V, A, J per radian at p * Deltatheta degrees for
// p = 0..Num_Points, and Cam_Data(Col_Cam_Angle, p) with that angle (the step, rows and table of
// common). Ok when the spline was solved; otherwise it says why and Out holds the samples as
// steps with zero derivatives.
Said Interpolate(Common_State& common, int n, const VB_Array1<float>& X, const VB_Array1<float>& Y,
                 VB_Array2<float>& Out);

// Coefficients of the periodic spline; returns the solver's mark (a non-periodic Y counts as
// singular). Why it failed is said into said, the solver's box first.
int Periodic_3Spline(int n, const VB_Array1<float>& X, const VB_Array1<float>& Y,
                     Periodic_Spline_Work& w, Said& said);
// Solves the symmetric cyclic tridiagonal system of order n: diagonal DM(1..n), co-diagonal
// DU(1..n-1), corner DU(n), right-hand side RS(1..n), into Sol(1..n). DM, DU, CR, RS are
// overwritten.
void Symcyctri(int n, VB_Array1<float>& DM, VB_Array1<float>& DU, VB_Array1<float>& CR,
               VB_Array1<float>& RS, VB_Array1<float>& Sol, int& Mark, Said& said);
// The factorisation R' D R in place, and the solution with it.
void Cyctrichol(int n, VB_Array1<float>& DM, VB_Array1<float>& DU, VB_Array1<float>& CR, int& Mark,
                Said& said);
void Cyctrisolve(int n, const VB_Array1<float>& DM, const VB_Array1<float>& DU,
                 const VB_Array1<float>& CR, VB_Array1<float>& RS, VB_Array1<float>& Sol);

} // namespace velmora
