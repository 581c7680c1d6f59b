// Fourier-series fit: least-squares coefficients of equally spaced samples (the same cosine and
// sine sums as the transform), residual variances, term choice and evaluation by rotation.
#include "files/fourier_fit.h"

#include "files/fourier_sums.h"
#include "state/common_state.h"
#include "state/constants.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {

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

namespace {

// Mean power a^2 + b^2 that white noise of the samples leaves in each harmonic, estimated twice,
// each estimate an upper bound that the signal can only raise: from the upper half of the
// spectrum (the median power over ln 2, the median of an exponential), and from the fourth
// differences of the samples round the revolution, whose lower quartile lies in the stretches
// where the cam hardly changes (the quartile of |d| for Gaussian d of variance 70 sigma^2 is
// 0.3186 of its deviation; a harmonic carries 4 sigma^2 / N of it).
double Noise_Power(int m, const VB_Array1<float>& Y, const VB_Array1<float>& A,
                   const VB_Array1<float>& B) {
    std::vector<double> upper;
    for (int k = std::max(1, m / 2); k <= m - 1; ++k)
        upper.push_back(static_cast<double>(A(k)) * A(k) + static_cast<double>(B(k)) * B(k));
    double spectral = 0;
    if (!upper.empty()) {
        std::nth_element(upper.begin(), upper.begin() + upper.size() / 2, upper.end());
        spectral = upper[upper.size() / 2] / std::log(2.0);
    }
    const int N = 2 * m;
    std::vector<double> d(static_cast<size_t>(N));
    const auto y = [&](int i) { return static_cast<double>(Y(((i % N) + N) % N)); };
    for (int i = 0; i < N; ++i)
        d[i] = std::fabs(y(i - 2) - 4 * y(i - 1) + 6 * y(i) - 4 * y(i + 1) + y(i + 2));
    std::nth_element(d.begin(), d.begin() + N / 4, d.end());
    const double deviation = d[N / 4] / 0.3186;
    const double differences = 4 * deviation * deviation / 70 / N;
    return std::min(spectral, differences);
}

} // namespace

int Fourier_Terms(int m, const VB_Array1<float>& Y, const VB_Array1<float>& A,
                  const VB_Array1<float>& B) {
    // A harmonic of pure noise has an exponentially distributed power: 16 times the mean is
    // passed with a chance of 1e-7. The floor keeps the rounding of the sums themselves out.
    constexpr double Noise_Factor = 16, Rounding_Floor = 1e-14;
    double largest = 0;
    for (int k = 1; k <= m - 1; ++k)
        largest =
            std::max(largest, static_cast<double>(A(k)) * A(k) + static_cast<double>(B(k)) * B(k));
    const double threshold =
        std::max(Noise_Factor * Noise_Power(m, Y, A, B), Rounding_Floor * largest);
    int terms = 0;
    for (int k = 1; k <= m - 1; ++k)
        if (static_cast<double>(A(k)) * A(k) + static_cast<double>(B(k)) * B(k) > threshold)
            terms = k;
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

void Fit_Fourier(const Common_State& common, int terms, float a0, const VB_Array1<float>& A,
                 const VB_Array1<float>& B, VB_Array2<float>& Out) {
    Trap_Rethrow("Fit_Fourier", [&] {
        for (int p = 0; p <= common.Num_Points; ++p) {
            double S = 0, V = 0, Acc = 0, J = 0;
            // Each row at its own angle, so row Num_Points (360 degrees) repeats row 0.
            Fourier_Eval(terms, a0, A, B, p * static_cast<double>(common.Deltatheta), 0, 360, S, V,
                         Acc, J);
            Out(1, p) = To_Single(S);
            Out(2, p) = To_Single(V);
            Out(3, p) = To_Single(Acc);
            Out(4, p) = To_Single(J);
        }
    });
}

Said Fourier_Interpolate(const Common_State& common, int count, const VB_Array1<float>& Y,
                         VB_Array2<float>& Out) {
    if (count % 2 != 0)
        return Refusal("The Fourier function requires an even number of data points",
                       vbOKOnly + vbInformation);
    Said said;
    said.Ok = Trap("Fit_Fourier", [&] {
        const int m = count / 2;
        VB_Array1<float> A(0, m), B(0, m), E(0, m + 1);
        float a0 = 0, am = 0;
        Fourier2(m, Y, a0, A, B, am, E);
        Fit_Fourier(common, Fourier_Terms(m, Y, A, B), a0, A, B, Out);
    });
    return said;
}

} // namespace velmora
