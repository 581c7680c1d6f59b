// The cosine and sine sums behind the transform and the Fourier fit: the fast transform against
// the direct sums written out here, for even, odd and prime counts, and against closed forms.
#include "files/fourier_sums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace velmora;

namespace {
// The sums by their definition, with the angle index h n reduced modulo N exactly.
void Direct_Sums(const std::vector<double>& x, int H, std::vector<double>& C,
                 std::vector<double>& S) {
    const long N = static_cast<long>(x.size());
    C.assign(H + 1, 0.0);
    S.assign(H + 1, 0.0);
    for (int h = 1; h <= H; ++h)
        for (long n = 0; n < N; ++n) {
            const double a = 2 * std::numbers::pi * static_cast<double>((h * n) % N) / N;
            C[h] += x[n] * std::cos(a);
            S[h] += x[n] * std::sin(a);
        }
}
} // namespace

TEST(Fourier_Sums, Same_As_The_Direct_Sums_For_Any_Count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-5, 5);
    // Even and odd counts, primes, the powers the transform splits into, a whole cycle at the
    // finest step and one more; harmonics past N/2 and past N wrap round.
    for (int N : {1, 2, 3, 4, 5, 6, 7, 15, 97, 360, 1001, 2880, 2881}) {
        SCOPED_TRACE(N);
        std::vector<double> x(N);
        for (double& v : x) v = value(random);
        const int H = N + 3;
        std::vector<double> C, S, C_ref, S_ref;
        Harmonic_Sums(x, H, C, S);
        Direct_Sums(x, H, C_ref, S_ref);
        ASSERT_EQ(C.size(), static_cast<size_t>(H + 1));
        ASSERT_EQ(S.size(), static_cast<size_t>(H + 1));
        double scale = 0;
        for (int h = 1; h <= H; ++h)
            scale = std::max({scale, std::fabs(C_ref[h]), std::fabs(S_ref[h])});
        for (int h = 1; h <= H; ++h) {
            EXPECT_NEAR(C[h], C_ref[h], 1e-9 * scale) << "harmonic " << h;
            EXPECT_NEAR(S[h], S_ref[h], 1e-9 * scale) << "harmonic " << h;
        }
        EXPECT_EQ(C[0], 0);
        EXPECT_EQ(S[0], 0);
    }
}

TEST(Fourier_Sums, Closed_Forms_Of_Cosines_Sines_And_A_Constant) {
    // x = 4 + 3 cos(5 t) - 2 sin(9 t) at t = 2 pi n / N: C[5] = 3 N / 2, S[9] = -N, every other
    // harmonic (the constant included, which has none) 0.
    for (int N : {40, 45, 360, 2880}) {
        SCOPED_TRACE(N);
        std::vector<double> x(N);
        for (int n = 0; n < N; ++n) {
            const double t = 2 * std::numbers::pi * n / N;
            x[n] = 4 + 3 * std::cos(5 * t) - 2 * std::sin(9 * t);
        }
        std::vector<double> C, S;
        Harmonic_Sums(x, N / 2, C, S);
        for (int h = 1; h <= N / 2; ++h) {
            EXPECT_NEAR(C[h], h == 5 ? 1.5 * N : 0.0, 1e-9 * N) << h;
            EXPECT_NEAR(S[h], h == 9 ? -1.0 * N : 0.0, 1e-9 * N) << h;
        }
    }
}

TEST(Fourier_Sums, Nothing_To_Sum) {
    std::vector<double> C{1, 2}, S{3};
    Harmonic_Sums({}, 3, C, S);
    EXPECT_EQ(C, std::vector<double>(4, 0.0));
    EXPECT_EQ(S, std::vector<double>(4, 0.0));
    Harmonic_Sums({1.0, 2.0}, 0, C, S);
    EXPECT_EQ(C, std::vector<double>(1, 0.0));
}
