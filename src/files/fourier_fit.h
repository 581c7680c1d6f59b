// Fourier-series fit of the samples of one cam revolution: coefficients and residual variances,
// the automatic choice of the number of harmonics, and the series with its first three
// derivatives at every angle step of the results table.
#pragma once

#include "state/notice.h"
#include "state/vb_array.h"

namespace velmora {

struct Common_State;

// Fits 2m equally spaced, unclosed samples Y(0..count-1) (sample i at i * 360 / count degrees) and
// fills Out(1..4, p) with S, V, A, J per degree at p * Deltatheta for p = 0..Num_Points (the angle
// step and rows of common). Refused, Out unchanged, for an odd count (saying so) or when the fit
// failed (reported as it failed).
Said Fourier_Interpolate(const Common_State& common, int count, const VB_Array1<float>& Y,
                         VB_Array2<float>& Out);

// Coefficients of 2m samples: a0 twice the mean, A(k), B(k) for harmonics 1..m-1, am the cosine of
// harmonic m; E(k) the residual variance after k harmonics (k < m), E(m) the residual sum after
// harmonic m. A, B are sized 0..m and E 0..m+1 here.
void Fourier2(int m, const VB_Array1<float>& Y, float& a0, VB_Array1<float>& A, VB_Array1<float>& B,
              float& am, VB_Array1<float>& E);
// The number of harmonics kept: the last harmonic k < m whose power A(k)^2 + B(k)^2 stands above
// the noise of the samples Y(0..2m-1), so the derivatives (which raise harmonic k by k, k^2, k^3)
// are not made of amplified noise. Noise-free samples keep every harmonic that is not nil.
int Fourier_Terms(int m, const VB_Array1<float>& Y, const VB_Array1<float>& A,
                  const VB_Array1<float>& B);
// The series of `terms` harmonics at every row of common.
void Fit_Fourier(const Common_State& common, int terms, float a0, const VB_Array1<float>& A,
                 const VB_Array1<float>& B, VB_Array2<float>& Out);
// The series and its derivatives at x for a period from xa to xb (derivatives per unit of x).
void Fourier_Eval(int terms, float a0, const VB_Array1<float>& A, const VB_Array1<float>& B,
                  double x, double xa, double xb, double& S, double& V, double& Acc, double& J);

} // namespace velmora
