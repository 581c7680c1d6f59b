// Five-point least-squares smoothing and differentiation. Both treat the cycle as an open
// interval: the two points at each end take one-sided formulas and nothing wraps around.
#include "files/smoothing.h"

#include "state/run_time_error.h"

namespace velmora {

namespace {
// Five points are the indices 0 to 4, so N is the last index and not the count. With N = 4 the
// fourth difference has just one element, D4(0), which both ends then share.
void Require_Five_Points(int N, const VB_Array1<double>& Y) {
    if (N < 4 || Y.LBound() > 0 || Y.UBound() < N) throw Run_Time_Error(Err_Subscript);
}
} // namespace

// Corrects each point by a multiple of its higher differences. Pass two different arrays: Y_Out is
// redimensioned before Y_In is read.
void Smooth(int N, const VB_Array1<double>& Y_In, VB_Array1<double>& Y_Out) {
    Require_Five_Points(N, Y_In);
    VB_Array1<double> D1(0, N + 3), D2(0, N + 2), D3(0, N + 1), D4(0, N);
    Y_Out.ReDim(0, N);
    for (int i = 0; i <= N - 1; ++i) D1(i) = Y_In(i + 1) - Y_In(i);
    for (int i = 0; i <= N - 2; ++i) D2(i) = D1(i + 1) - D1(i);
    for (int i = 0; i <= N - 3; ++i) D3(i) = D2(i + 1) - D2(i);
    const double c3 = 3.0 / 35.0, c1 = 1.0 / 7.0;
    for (int i = 0; i <= N - 4; ++i) {
        D4(i) = D3(i + 1) - D3(i);
        Y_Out(i + 2) = Y_In(i + 2) - c3 * D4(i); // weights (-3, 12, 17, 12, -3) / 35
    }
    // Expanded, this gives the weights (31, 9, -3, -5, 3) / 35, and the next line (9, 13, 12, 6,
    // -5) / 35. The other end mirrors them, with the sign of the odd difference D3 reversed.
    Y_Out(0) = Y_In(0) + 0.2 * D3(0) + c3 * D4(0);
    Y_Out(1) = Y_In(1) - 0.4 * D3(0) - c1 * D4(0);
    Y_Out(N) = Y_In(N) - 0.2 * D3(N - 3) + c3 * D4(N - 4);
    Y_Out(N - 1) = Y_In(N - 1) + 0.4 * D3(N - 3) - c1 * D4(N - 4);
}

void Lanczos_Derivative(int N, const VB_Array1<double>& Y, VB_Array1<double>& D, float step) {
    Require_Five_Points(N, Y);
    D.ReDim(0, N);
    const float h = step;
    // The divisors are rounded to Single before the Double division, so results depend on that
    // rounding.
    const double h5 = static_cast<float>(5 * h), h10 = static_cast<float>(10 * h),
                 h20 = static_cast<float>(20 * h);
    for (int i = 2; i <= N - 2; ++i)
        D(i) = -Y(i - 2) / h5 - Y(i - 1) / h10 + Y(i + 1) / h10 + Y(i + 2) / h5;
    // The end formulas use four points and stay exact for a straight line: Y = 0, 1, 2, 3 with
    // step 1 gives (13 + 34 - 27) / 20 = 1.
    D(0) = (-21 * Y(0) + 13 * Y(1) + 17 * Y(2) - 9 * Y(3)) / h20;
    D(1) = (-11 * Y(0) + 3 * Y(1) + 7 * Y(2) + Y(3)) / h20;
    D(N) = (21 * Y(N) - 13 * Y(N - 1) - 17 * Y(N - 2) + 9 * Y(N - 3)) / h20;
    D(N - 1) = (11 * Y(N) - 3 * Y(N - 1) - 7 * Y(N - 2) - Y(N - 3)) / h20;
}

void Lanzcos(int N, const VB_Array1<double>& S, VB_Array2<float>& Work, float step) {
    VB_Array1<double> V, A, J;
    Lanczos_Derivative(N, S, V, step);
    Lanczos_Derivative(N, V, A, step);
    Lanczos_Derivative(N, A, J, step);
    // Work must already reach row 4 and column N; its other rows are left alone.
    for (int i = 0; i <= N; ++i) {
        Work(2, i) = static_cast<float>(V(i));
        Work(3, i) = static_cast<float>(A(i));
        Work(4, i) = static_cast<float>(J(i));
    }
}

} // namespace velmora
