// Five-point smoothing and least-squares derivatives: exact on low-order polynomials, with the
// one-sided end formulas, scaled by the angle step.
#include "support/fresh_state.h"

#include "files/smoothing.h"

#include "files/periodic_spline.h"
#include "state/constants.h"

#include <cmath>
#include <random>

using namespace velmora;

using Profile_Smoothing_Test = Fresh_State;

namespace {
VB_Array1<double> Polynomial(int N, double c0, double c1, double c2, double c3) {
    VB_Array1<double> y(0, N);
    for (int i = 0; i <= N; ++i) y(i) = c0 + i * (c1 + i * (c2 + i * c3));
    return y;
}
} // namespace

TEST_F(Profile_Smoothing_Test, Quadratics_Pass_Unchanged_And_Cubics_Show_The_End_Corrections) {
    const int N = 40;
    VB_Array1<double> out;
    Smooth(N, Polynomial(N, 3, -2, 0.5, 0), out);
    const VB_Array1<double> quadratic = Polynomial(N, 3, -2, 0.5, 0);
    for (int i = 0; i <= N; ++i) EXPECT_NEAR(out(i), quadratic(i), 1e-9) << i;

    Smooth(N, Polynomial(N, 0, 0, 0, 1), out);
    EXPECT_NEAR(out(0), 1.2, 1e-9);
    EXPECT_NEAR(out(1), 1 - 2.4, 1e-9);
    EXPECT_NEAR(out(N), N * N * N - 1.2, 1e-9);
    EXPECT_NEAR(out(N - 1), (N - 1.0) * (N - 1) * (N - 1) + 2.4, 1e-9);
    EXPECT_NEAR(out(20), 8000.0, 1e-9); // interior: the symmetric weights keep a cubic
}

TEST_F(Profile_Smoothing_Test, Derivatives_Of_Lines_And_Parabolas) {
    const int N = 30;
    VB_Array1<double> d;
    for (float step : {1.0f, 0.5f}) {
        SCOPED_TRACE(step);
        Lanczos_Derivative(N, Polynomial(N, 4, 1, 0, 0), d, step);
        for (int i = 0; i <= N; ++i) EXPECT_NEAR(d(i), 1 / step, 1e-9) << i;
        Lanczos_Derivative(N, Polynomial(N, 0, 0, 1, 0), d, step);
        for (int i = 0; i <= N; ++i) EXPECT_NEAR(d(i), 2 * i / step, 1e-9) << i;
    }
}

TEST_F(Profile_Smoothing_Test, Three_Passes_Give_Velocity_Acceleration_And_Jerk) {
    const int N = 360;
    VB_Array2<float> work(0, 4, 0, N);
    Lanzcos(N, Polynomial(N, 2, 0, 0, 0), work, 1);
    for (int i = 0; i <= N; i += 10)
        for (int c = 2; c <= 4; ++c) EXPECT_NEAR(work(c, i), 0.0f, 1e-12);
    // y = i^2 / 2: V = i, A = 1 and J = 0 per degree in the interior.
    Lanzcos(N, Polynomial(N, 0, 0, 0.5, 0), work, 1);
    for (int i = 10; i <= N - 10; i += 10) {
        EXPECT_NEAR(work(2, i), i, 1e-6);
        EXPECT_NEAR(work(3, i), 1.0, 1e-6);
        EXPECT_NEAR(work(4, i), 0.0, 1e-6);
    }
}

TEST_F(Profile_Smoothing_Test, Too_Few_Points_Are_Refused) {
    VB_Array1<double> out;
    EXPECT_THROW(Smooth(3, Polynomial(3, 1, 1, 1, 0), out), Run_Time_Error);
    EXPECT_THROW(Lanczos_Derivative(3, Polynomial(3, 1, 1, 1, 0), out, 1), Run_Time_Error);
}

TEST_F(Profile_Smoothing_Test, Smoothed_Route_Quiets_The_Derivatives_Of_Noisy_Data) {
    // A harmonic rise of 10 measured every degree with a scatter of 0.002: the spline's analytic
    // acceleration amplifies the scatter by 1/h^2, the smoothed least-squares derivatives do not.
    const int n = 360;
    std::mt19937 random(7);
    std::normal_distribution<double> scatter(0, 0.002);
    VB_Array1<float> X(0, n), Y(0, n);
    for (int i = 0; i <= n; ++i) {
        X(i) = static_cast<float>(i * Deg_To_Rad);
        Y(i) = static_cast<float>(5 * (1 - std::cos(i * Deg_To_Rad)) + scatter(random));
    }
    Y(n) = Y(0);
    VB_Array2<float> work(0, 4, 0, n);
    ASSERT_TRUE(Shown(Interpolate(DS, n, X, Y, work)));
    VB_Array1<double> S(0, n), smooth;
    for (int p = 0; p <= n; ++p) S(p) = work(1, p);
    auto rms_error = [&](auto acceleration) {
        double sum = 0;
        for (int p = 10; p <= n - 10; ++p) {
            const double exact = 5 * std::cos(p * Deg_To_Rad) * Deg_To_Rad * Deg_To_Rad;
            sum += std::pow(acceleration(p) - exact, 2);
        }
        return std::sqrt(sum / (n - 19));
    };
    // The spline's acceleration per radian squared, in degrees like the smoothed route's.
    const double spline = rms_error([&](int p) { return work(3, p) * Deg_To_Rad * Deg_To_Rad; });
    Smooth(n, S, smooth);
    Lanzcos(n, smooth, work, 1);
    const double smoothed = rms_error([&](int p) { return static_cast<double>(work(3, p)); });
    EXPECT_LT(smoothed * 5, spline);
}
