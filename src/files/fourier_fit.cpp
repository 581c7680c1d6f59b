// Fourier-series fit: least-squares coefficients of equally spaced samples (the same cosine and
// sine sums as the transform), residual variances, term choice and evaluation by rotation.
#include "files/fourier_fit.h"

#include "files/fourier_sums.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <cmath>

void Fourier2(int m, const VB_Array1<float>& Y, float& a0, VB_Array1<float>& A, VB_Array1<float>& B,
              float& am, VB_Array1<float>& E) {
    Trap_Rethrow("Fourier2", [&] {
        const int N = 2 * m;
        std::vector<double> y(static_cast<size_t>(N));
        double sum = 0, squares = 0;
        for (int i = 0; i < N; ++i) {
            y[i] = Y(i);
            sum += y[i];
            squares += y[i] * y[i];
        }
        const double mean2 = Checked_Div(sum, m);
        a0 = static_cast<float>(mean2);
        std::vector<double> C, S;
        Harmonic_Sums(y, m, C, S);
        // The residual sums fall by each harmonic's share; kept in double, because they are small
        // differences of large sums and single precision made them change sign.
        std::vector<double> residual(static_cast<size_t>(m) + 1);
        residual[0] = squares - mean2 * mean2 * m / 2;
        for (int k = 1; k <= m - 1; ++k) {
            const double a = C[k] / m, b = S[k] / m;
            A(k) = static_cast<float>(a);
            B(k) = static_cast<float>(b);
            residual[k] = residual[k - 1] - (a * a + b * b) * m;
        }
        const double cos_m = m > 0 ? C[m] / m : 0;
        am = static_cast<float>(cos_m);
        if (m > 0) residual[m] = residual[m - 1] - cos_m * cos_m * m / 2;
        for (int k = 0; k <= m - 1; ++k) E(k) = static_cast<float>(residual[k] / (N - 1 - 2 * k));
        if (m > 0) E(m) = static_cast<float>(residual[m]);
    });
}

int Fourier_Terms(int m, const VB_Array1<float>& E) {
    int terms = 0;
    double r = E(0);
    for (int k = 1; k <= m; ++k) {
        if (E(k) != 0) r = std::fabs(static_cast<double>(E(k - 1)) - E(k)) / E(k);
        if (r < 0.001f) {
            if (E(k + 1) != 0) r = std::fabs(static_cast<double>(E(k)) - E(k + 1)) / E(k + 1);
            if (r < 0.1f) terms = k - 1;
        }
    }
    return terms;
}

void Fourier_Eval(int terms, float a0, const VB_Array1<float>& A, const VB_Array1<float>& B,
                  double x, double xa, double xb, double& S, double& V, double& Acc, double& J) {
    Trap_Rethrow("Fourier_Eval", [&] {
        const double omega = Checked_Div(Two_Pi, xb - xa);
        const double theta = (x - xa) * omega;
        // cos k theta and sin k theta by rotation: one pair of trigonometric calls per point.
        const double c1 = std::cos(theta), s1 = std::sin(theta);
        double c = 1, s = 0;
        S = a0 / 2.0;
        V = Acc = J = 0;
        for (int k = 1; k <= terms; ++k) {
            const double next_c = c * c1 - s * s1;
            s = s * c1 + c * s1;
            c = next_c;
            const double g = k * omega, a = A(k), b = B(k);
            S += a * c + b * s;
            V += g * (b * c - a * s);
            Acc -= g * g * (a * c + b * s);
            J += g * g * g * (a * s - b * c);
        }
    });
}

void Fit_Fourier(int terms, float a0, const VB_Array1<float>& A, const VB_Array1<float>& B,
                 VB_Array2<float>& Out) {
    Trap_Rethrow("Fit_Fourier", [&] {
        for (int p = 0; p <= DS.Num_Points; ++p) {
            double S = 0, V = 0, Acc = 0, J = 0;
            // Each row at its own angle, so row Num_Points (360 degrees) repeats row 0.
            Fourier_Eval(terms, a0, A, B, p * static_cast<double>(DS.Deltatheta), 0, 360, S, V, Acc,
                         J);
            Out(1, p) = To_Single(S);
            Out(2, p) = To_Single(V);
            Out(3, p) = To_Single(Acc);
            Out(4, p) = To_Single(J);
        }
    });
}

bool Fourier_Interpolate(int count, const VB_Array1<float>& Y, VB_Array2<float>& Out) {
    if (count % 2 != 0) {
        MsgBox("The Fourier function requires an even number of data points",
               vbOKOnly + vbInformation);
        return false;
    }
    return Trap("Fit_Fourier", [&] {
        const int m = count / 2;
        VB_Array1<float> A(0, m), B(0, m), E(0, m + 1);
        float a0 = 0, am = 0;
        Fourier2(m, Y, a0, A, B, am, E);
        Fit_Fourier(Fourier_Terms(m, E), a0, A, B, Out);
    });
}
