// The periodic cubic spline against a sampled sine (interpolation error bounds of a cubic
// spline), its periodicity, its failure messages, and the row angles at every step.
#include "support/fresh_state.h"

#include "files/periodic_spline.h"
#include "state/constants.h"

#include <cmath>

using namespace velmora;

namespace {
constexpr double Two_Pi_Exact = 6.283185307179586;

class Periodic_Spline_Test : public Fresh_State {
protected:
    // n + 1 samples of f at equal steps over one revolution; the last sample repeats the first.
    void Sample(int n, double (*f)(double)) {
        X.ReDim(0, n);
        Y.ReDim(0, n);
        for (int i = 0; i <= n; ++i) {
            X(i) = static_cast<float>(i * (360.0 / n) * Deg_To_Rad);
            Y(i) = static_cast<float>(f(Two_Pi_Exact * i / n));
        }
        Y(n) = Y(0);
        Out.ReDim(0, 4, 0, DS.Num_Points);
    }
    void Set_Step(float step) {
        DS.Deltatheta = step;
        DS.Num_Points = static_cast<int>(360 / step);
        Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    }
    VB_Array1<float> X, Y;
    VB_Array2<float> Out;
};

double Sine(double t) {
    return std::sin(t);
}
double Constant(double) {
    return 2.5;
}
} // namespace

TEST_F(Periodic_Spline_Test, Reproduces_A_Sampled_Sine_And_Its_Derivatives) {
    // Samples every 10 degrees, h = 0.1745 rad. For a sine the clamped error bounds of a cubic
    // spline are about 5/384 h^4 for S, h^3/24 for V, 3/8 h^2 for A and h for J; single-precision
    // storage adds about 1e-6.
    Sample(36, Sine);
    ASSERT_TRUE(Shown(Interpolate(DS, 36, X, Y, Out)));
    const double h = 10 * Deg_To_Rad;
    for (int p = 0; p <= 360; ++p) {
        const double t = p * Deg_To_Rad;
        ASSERT_NEAR(Out(1, p), std::sin(t), 5.0 / 384 * std::pow(h, 4) + 2e-6) << p;
        ASSERT_NEAR(Out(2, p), std::cos(t), std::pow(h, 3) / 24 + 2e-5) << p;
        ASSERT_NEAR(Out(3, p), -std::sin(t), 3.0 / 8 * h * h) << p;
        ASSERT_NEAR(Out(4, p), -std::cos(t), h) << p;
        EXPECT_FLOAT_EQ(DS.Cam_Data(0, p), static_cast<float>(p));
    }
    // Periodic in value, slope and curvature: 360 degrees is 0 degrees again.
    EXPECT_NEAR(Out(1, 360), Out(1, 0), 1e-6);
    EXPECT_NEAR(Out(2, 360), Out(2, 0), 1e-5);
    EXPECT_NEAR(Out(3, 360), Out(3, 0), 1e-4);
    // A row on a sample angle is that sample.
    EXPECT_EQ(Out(1, 50), Y(5));
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Periodic_Spline_Test, Every_Step_Ends_On_360_Degrees) {
    Sample(36, Sine);
    for (float step : {1.0f, 0.5f, 0.25f, 0.125f}) {
        SCOPED_TRACE(step);
        Set_Step(step);
        Out.ReDim(0, 4, 0, DS.Num_Points);
        ASSERT_TRUE(Shown(Interpolate(DS, 36, X, Y, Out)));
        const int last = DS.Num_Points;
        EXPECT_FLOAT_EQ(DS.Cam_Data(0, last), 360.0f);
        EXPECT_NEAR(Out(1, last), Y(0), 1e-6); // not a repeat of the row before
        EXPECT_NEAR(Out(1, last - 1), std::sin((360 - step) * Deg_To_Rad), 2e-5);
        for (int p = 0; p <= last; ++p) ASSERT_FLOAT_EQ(DS.Cam_Data(0, p), p * step);
    }
}

TEST_F(Periodic_Spline_Test, Constant_Profile) {
    Sample(36, Constant);
    ASSERT_TRUE(Shown(Interpolate(DS, 36, X, Y, Out)));
    for (int p = 0; p <= 360; p += 7) {
        EXPECT_FLOAT_EQ(Out(1, p), 2.5f);
        EXPECT_EQ(Out(2, p), 0.0f);
        EXPECT_EQ(Out(3, p), 0.0f);
        EXPECT_EQ(Out(4, p), 0.0f);
    }
}

TEST_F(Periodic_Spline_Test, Failures_Are_Reported_And_Leave_Steps) {
    Sample(36, Sine);
    Y(36) = Y(0) + 0.001f; // not closed
    EXPECT_FALSE(Shown(Interpolate(DS, 36, X, Y, Out)));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "The function is not periodic - will terminate the calculation. (Check = 1)");
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbInformation);
    EXPECT_EQ(Out(1, 15), Y(1)); // the samples as steps
    EXPECT_EQ(Out(2, 15), 0.0f);

    Port->Boxes.clear();
    Sample(2, Sine);
    EXPECT_FALSE(Shown(Interpolate(DS, 2, X, Y, Out)));
    ASSERT_EQ(Port->Boxes.size(), 2u); // the solver's and the spline's
    for (const auto& box : Port->Boxes)
        EXPECT_EQ(box.Text, "The array of data is too small - terminating the calculation");

    Port->Boxes.clear();
    Sample(36, Sine);
    X(5) = X(4); // two samples at one angle
    EXPECT_FALSE(Shown(Interpolate(DS, 36, X, Y, Out)));
    ASSERT_GE(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("Error 11 ", 0), 0u);
    EXPECT_NE(Port->Boxes[0].Text.find("Periodic_3Spline"), std::string::npos);

    Port->Boxes.clear();
    Sample(36, Sine);
    X(0) = 0.01f; // the first rows have no interval
    EXPECT_FALSE(Shown(Interpolate(DS, 36, X, Y, Out)));
    ASSERT_FALSE(Port->Boxes.empty());
    EXPECT_NE(Port->Boxes.back().Text.find("has occurred in Interpolate"), std::string::npos);
}

TEST_F(Periodic_Spline_Test, Cyclic_Solver_Against_A_Known_Solution) {
    // Diagonal 4, co-diagonal 1, corner 1, order 5; x = (1, -2, 3, 0.5, -1).
    const int n = 5;
    const double x[] = {0, 1, -2, 3, 0.5, -1};
    VB_Array1<float> DM(0, n), DU(0, n), CR(0, n), RS(0, n), Sol(0, n);
    for (int i = 1; i <= n; ++i) DM(i) = 4, DU(i) = 1;
    for (int i = 1; i <= n; ++i) {
        const int prev = i == 1 ? n : i - 1, next = i == n ? 1 : i + 1;
        RS(i) = static_cast<float>(x[prev] + 4 * x[i] + x[next]);
    }
    int Mark = 99;
    Said said;
    Symcyctri(n, DM, DU, CR, RS, Sol, Mark, said);
    ASSERT_EQ(Mark, Mark_Solved);
    EXPECT_TRUE(said.Notices.empty());
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(Sol(i), x[i], 1e-6) << i;

    for (int i = 1; i <= n; ++i) DM(i) = -4, DU(i) = 1;
    Symcyctri(n, DM, DU, CR, RS, Sol, Mark, said);
    EXPECT_EQ(Mark, Mark_Not_Definite);
    Show(said);
    EXPECT_EQ(Port->Boxes.back().Text,
              "The array is not positive definite - terminating the calculation (check = 2)");
}
