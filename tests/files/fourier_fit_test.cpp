// The Fourier-series fit against closed forms: coefficients of a shifted cosine, derivatives of
// a sine per degree, residual variances, the even-count rule and periodic rows.
#include "support/fresh_state.h"

#include "files/fourier_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace velmora;

namespace {
constexpr double Two_Pi_Exact = 6.283185307179586;
constexpr double Per_Degree = Two_Pi_Exact / 360;

class Fourier_Fit_Test : public Fresh_State {
protected:
    void Sample(int count, double (*f)(double)) {
        Y.ReDim(0, count);
        for (int i = 0; i < count; ++i) Y(i) = static_cast<float>(f(Two_Pi_Exact * i / count));
        Out.ReDim(0, 4, 0, DS.Num_Points);
    }
    VB_Array1<float> Y;
    VB_Array2<float> Out;
};

double Shifted_Cosine(double t) {
    return 2 + std::cos(3 * t);
}
double Two_Harmonics(double t) {
    return 5 + std::sin(2 * t) - 0.5 * std::cos(7 * t);
}
} // namespace

TEST_F(Fourier_Fit_Test, Coefficients_And_Residuals_Of_A_Shifted_Cosine) {
    Sample(360, Shifted_Cosine);
    const int m = 180;
    VB_Array1<float> A(0, m), B(0, m), E(0, m + 1);
    float a0 = 0, am = 0;
    Fourier2(m, Y, a0, A, B, am, E);
    EXPECT_NEAR(a0, 4.0, 1e-5);
    EXPECT_NEAR(A(3), 1.0, 1e-6);
    for (int k : {1, 2, 4, 100, 179}) {
        EXPECT_NEAR(A(k), 0.0, 1e-6) << k;
        EXPECT_NEAR(B(k), 0.0, 1e-6) << k;
    }
    EXPECT_NEAR(am, 0.0, 1e-6);
    // Sum of squares about the mean is 360 / 2; its variance has 359 degrees of freedom.
    EXPECT_NEAR(E(0), 180.0 / 359, 1e-5);
    EXPECT_NEAR(E(2), 180.0 / 355, 1e-5);
    EXPECT_NEAR(E(3), 0.0, 1e-6);
    EXPECT_EQ(Fourier_Terms(m, Y, A, B), 3);
}

TEST_F(Fourier_Fit_Test, Series_And_Derivatives_Per_Degree) {
    Sample(360, Two_Harmonics);
    ASSERT_TRUE(Shown(Fourier_Interpolate(DS, 360, Y, Out)));
    for (int p = 0; p <= 360; p += 15) {
        const double t = p * Per_Degree, w = Per_Degree;
        EXPECT_NEAR(Out(1, p), Two_Harmonics(t), 1e-5) << p;
        // The term choice stops at the rounding noise of the single-precision samples.
        EXPECT_NEAR(Out(2, p), 2 * w * std::cos(2 * t) + 3.5 * w * std::sin(7 * t), 1e-6) << p;
        EXPECT_NEAR(Out(3, p), -4 * w * w * std::sin(2 * t) + 24.5 * w * w * std::cos(7 * t), 5e-6)
            << p;
        EXPECT_NEAR(
            Out(4, p),
            -8 * std::pow(w, 3) * std::cos(2 * t) - 171.5 * std::pow(w, 3) * std::sin(7 * t), 2e-5)
            << p;
    }
    for (int c = 1; c <= 4; ++c)
        EXPECT_NEAR(Out(c, 360), Out(c, 0), 1e-6 * std::fabs(Out(c, 0)) + 1e-12);
}

TEST_F(Fourier_Fit_Test, Shifted_Cosine_At_Zero_Degrees) {
    Sample(360, Shifted_Cosine);
    ASSERT_TRUE(Shown(Fourier_Interpolate(DS, 360, Y, Out)));
    EXPECT_NEAR(Out(1, 0), 3.0, 1e-5);
    EXPECT_NEAR(Out(2, 0), 0.0, 1e-7);
}

TEST_F(Fourier_Fit_Test, Square_Wave_Rings_Between_Its_Samples) {
    // A dwell-to-dwell jump: the series passes through every sample but overshoots between them
    // (the ripple in dwells the Fourier route is known for), by the Gibbs order of 9 to 14 % of
    // the jump, and no more.
    Sample(72, [](double t) { return t < Two_Pi_Exact / 2 - 1e-9 ? 1.0 : 0.0; });
    DS.Deltatheta = 0.125f;
    DS.Num_Points = 2880;
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    Out.ReDim(0, 4, 0, DS.Num_Points);
    ASSERT_TRUE(Shown(Fourier_Interpolate(DS, 72, Y, Out)));
    double high = 0, low = 0;
    for (int p = 0; p <= 2880; ++p) {
        high = std::max(high, static_cast<double>(Out(1, p)));
        low = std::min(low, static_cast<double>(Out(1, p)));
        if (p % 40 == 0) {
            ASSERT_NEAR(Out(1, p), Y((p / 40) % 72), 1e-5) << p;
        }
    }
    EXPECT_GT(high - 1, 0.08);
    EXPECT_LT(high - 1, 0.15);
    EXPECT_NEAR(low, -(high - 1), 1e-4); // odd symmetry about the mean
}

TEST_F(Fourier_Fit_Test, Constant_Samples_Give_A_Constant) {
    Sample(200, [](double) { return 7.25; });
    ASSERT_TRUE(Shown(Fourier_Interpolate(DS, 200, Y, Out)));
    for (int p = 0; p <= 360; p += 9) {
        EXPECT_NEAR(Out(1, p), 7.25, 1e-5);
        EXPECT_NEAR(Out(2, p), 0.0, 1e-7);
        EXPECT_NEAR(Out(3, p), 0.0, 1e-7);
    }
}

TEST_F(Fourier_Fit_Test, Odd_Count_Is_Refused) {
    Sample(361, Shifted_Cosine);
    Out(1, 10) = 42;
    EXPECT_FALSE(Shown(Fourier_Interpolate(DS, 361, Y, Out)));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "The Fourier function requires an even number of data points");
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbInformation);
    EXPECT_EQ(Out(1, 10), 42.0f);
}

TEST_F(Fourier_Fit_Test, Rows_Follow_The_Angle_Step) {
    DS.Deltatheta = 0.125f;
    DS.Num_Points = 2880;
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    Sample(2880, Two_Harmonics);
    ASSERT_TRUE(Shown(Fourier_Interpolate(DS, 2880, Y, Out)));
    EXPECT_NEAR(Out(1, 2880), Out(1, 0), 1e-5);
    EXPECT_NEAR(Out(1, 1000), Two_Harmonics(125 * Per_Degree), 1e-5);
}

namespace {
// S, S', S'', S''' per radian of a profile with closed-form derivatives.
struct Exact {
    double S, V, A, J;
};

// The polar radius of a circle of radius R whose centre lies e from the cam centre:
// r = e cos t + h, h = sqrt(g), g = R^2 - e^2 sin^2 t; from h^2 = g by hand: h1 = g1 / 2h,
// h2 = (g2 - 2 h1^2) / 2h, h3 = (g3 - 6 h1 h2) / 2h (the digit is the order of the derivative).
Exact Eccentric_Circle(double t) {
    const double R = 50, e = 5;
    const double g = R * R - e * e * std::sin(t) * std::sin(t);
    const double g1 = -e * e * std::sin(2 * t), g2 = -2 * e * e * std::cos(2 * t),
                 g3 = 4 * e * e * std::sin(2 * t);
    const double h = std::sqrt(g), h1 = g1 / (2 * h), h2 = (g2 - 2 * h1 * h1) / (2 * h),
                 h3 = (g3 - 6 * h1 * h2) / (2 * h);
    return {e * std::cos(t) + h, -e * std::sin(t) + h1, -e * std::cos(t) + h2,
            e * std::sin(t) + h3};
}

// Cycloidal rise of 10 over 120 deg, dwell to 180, cycloidal return to 300, dwell.
Exact Cycloidal_Cam(double t) {
    const double h = 10, beta = Two_Pi_Exact / 3;
    const auto rise = [&](double u) {
        const double x = u / beta, a = Two_Pi_Exact * x;
        return Exact{h * (x - std::sin(a) / Two_Pi_Exact), h / beta * (1 - std::cos(a)),
                     Two_Pi_Exact * h / (beta * beta) * std::sin(a),
                     Two_Pi_Exact * Two_Pi_Exact * h / (beta * beta * beta) * std::cos(a)};
    };
    if (t <= beta) return rise(t);
    if (t <= Two_Pi_Exact / 2) return {h, 0, 0, 0};
    if (t <= 5 * beta / 2) {
        const Exact r = rise(t - Two_Pi_Exact / 2);
        return {h - r.S, -r.V, -r.A, -r.J};
    }
    return {0, 0, 0, 0};
}
} // namespace

// A measured profile in single precision: the automatic term count stops where the harmonics
// reach the rounding noise of the samples, so that noise, raised by k^3 in the jerk, does not
// swamp it. Checked against the closed forms, per degree, at rows away from the cam's jerk steps
// (where any series rings).
TEST_F(Fourier_Fit_Test, Derivatives_Of_Single_Precision_Profiles_Stay_Near_The_Closed_Forms) {
    struct Case {
        const char* Name;
        Exact (*F)(double);
        double Jerk_Tolerance;     // share of the peak jerk
        std::vector<double> Steps; // cam angles (deg) of jerk steps, avoided by 15 deg
    };
    const Case cases[] = {{"circle", Eccentric_Circle, 0.02, {}},
                          {"cycloidal cam", Cycloidal_Cam, 0.05, {0, 120, 180, 300, 360}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Y.ReDim(0, 360);
        for (int i = 0; i < 360; ++i) Y(i) = static_cast<float>(c.F(Two_Pi_Exact * i / 360).S);
        Out.ReDim(0, 4, 0, DS.Num_Points);
        ASSERT_TRUE(Shown(Fourier_Interpolate(DS, 360, Y, Out)));
        const double w = Per_Degree;
        double peak[5] = {};
        for (int p = 0; p <= 360; ++p) {
            const Exact e = c.F(p * w);
            peak[2] = std::max(peak[2], std::fabs(e.V * w));
            peak[3] = std::max(peak[3], std::fabs(e.A * w * w));
            peak[4] = std::max(peak[4], std::fabs(e.J * w * w * w));
        }
        for (int p = 0; p <= 360; ++p) {
            bool near_step = false;
            for (double a : c.Steps) near_step = near_step || std::fabs(p - a) < 15;
            if (near_step) continue;
            const Exact e = c.F(p * w);
            ASSERT_NEAR(Out(1, p), e.S, 1e-3) << p;
            ASSERT_NEAR(Out(2, p), e.V * w, 0.01 * peak[2]) << p;
            ASSERT_NEAR(Out(3, p), e.A * w * w, 0.02 * peak[3]) << p;
            ASSERT_NEAR(Out(4, p), e.J * w * w * w, c.Jerk_Tolerance * peak[4]) << p;
        }
    }
}
