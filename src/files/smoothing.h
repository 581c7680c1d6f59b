// Five-point least-squares smoothing of a resampled profile and its least-squares derivatives
// (applied three times for velocity, acceleration and jerk), per degree of cam angle.
#pragma once

#include "state/vb_array.h"

namespace velmora {

// Y_Out(0..N) = Y_In smoothed once by the five-point quadratic, with one-sided end formulas.
// N must be at least 4 (error 9 otherwise).
void Smooth(int N, const VB_Array1<double>& Y_In, VB_Array1<double>& Y_Out);
// D(0..N) = dY / d(angle) with the angle step in degrees (the design's Deltatheta), five-point
// least squares.
void Lanczos_Derivative(int N, const VB_Array1<double>& Y, VB_Array1<double>& D, float step);
// Work(2..4, 0..N) = first, second and third derivative of S over the angle step, each taken
// from the previous one in double.
void Lanzcos(int N, const VB_Array1<double>& S, VB_Array2<float>& Work, float step);

} // namespace velmora
