// The adaptive Runge-Kutta integrator against closed forms, its step control and its messages.
#include "dynamics_fixture.h"

#include "dynamics/rk_integrator.h"

#include <cmath>

using namespace velmora;

namespace {

Ode_Rhs Decay() {
    return [](double, const Ode_State& y, Ode_State& d) { d[0] = -y[0]; };
}
Ode_Rhs Oscillator(double wn, double zeta) {
    return [=](double, const Ode_State& y, Ode_State& d) {
        d[0] = y[1];
        d[1] = -wn * wn * y[0] - 2 * zeta * wn * y[1];
    };
}

class Rk_Test : public Dynamics_Fixture {
protected:
    bool Run(Ode_State& y, int n, double x1, double x2, double eps, const Ode_Rhs& f,
             int steps = 100000, double h1 = 0.01) {
        Solution_Room(steps);
        DS.Delta_t = static_cast<float>((x2 - x1) / steps);
        Said said;
        const bool reached = ODE_Int(y, n, x1, x2, eps, h1, 0, nok, nbad, f, said);
        Show(said);
        return reached;
    }
    int nok = 0, nbad = 0;
};

} // namespace

// One step of y' = -y from 1 with h = 0.1: two half steps plus their difference from the full
// step over 15, with R(z) the RK4 growth factor 1 + z + z^2/2 + z^3/6 + z^4/24.
TEST_F(Rk_Test, One_Step_Is_The_Extrapolated_Step_Doubling) {
    auto R = [](double z) { return 1 + z + z * z / 2 + z * z * z / 6 + z * z * z * z / 24; };
    const double halves = R(-0.05) * R(-0.05), full = R(-0.1);
    Ode_State y{1, 0}, dydx{-1, 0}, yscal{1.1, 0};
    double x = 0, hdid = 0, hnext = 0;
    Said said;
    ASSERT_TRUE(RKQC(y, dydx, 1, x, 0.1, 1e-6, yscal, hdid, hnext, Decay(), said));
    EXPECT_TRUE(said.Notices.empty());
    EXPECT_NEAR(y[0], halves + (halves - full) / 15, 1e-15);
    EXPECT_NEAR(y[0], std::exp(-0.1), 1e-9);
    EXPECT_DOUBLE_EQ(x, 0.1);
    EXPECT_DOUBLE_EQ(hdid, 0.1);
    // errmax = |halves - full| / 1.1 / 1e-6 = 0.0636..., above 0.0006: the step grows by
    // 0.9 errmax^-0.2.
    const double errmax = std::fabs(halves - full) / 1.1 / 1e-6;
    EXPECT_NEAR(hnext, 0.9 * 0.1 * std::pow(errmax, -0.2), 1e-6);
}

TEST_F(Rk_Test, Exponential_Decay_Within_Its_Accuracy) {
    for (double eps : {1e-6, 1e-7, 1e-8, 1e-9}) {
        SCOPED_TRACE(eps);
        Ode_State y{1, 0};
        ASSERT_TRUE(Run(y, 1, 0, 1, eps, Decay(), 1000));
        EXPECT_NEAR(y[0], std::exp(-1.0), 10 * eps);
        EXPECT_FLOAT_EQ(DS.Time_Array(DS.Kount), 1.0f);
        EXPECT_LE(DS.Kount, DS.Model_Steps);
        for (int k = 2; k < DS.Kount; ++k)
            EXPECT_GT(DS.Time_Array(k) - DS.Time_Array(k - 1), DS.Delta_t * 0.999f);
    }
}

// An undamped and a damped oscillator from x = 1 at rest over several periods:
// x = e^(-zeta wn t) (cos wd t + zeta / sqrt(1 - zeta^2) sin wd t).
TEST_F(Rk_Test, Oscillators_Follow_Their_Closed_Forms) {
    const double wn = 2 * Pi * 5;
    for (double zeta : {0.0, 0.1, 0.5}) {
        SCOPED_TRACE(zeta);
        Ode_State y{1, 0};
        ASSERT_TRUE(Run(y, 2, 0, 1, 1e-8, Oscillator(wn, zeta)));
        const double wd = wn * std::sqrt(1 - zeta * zeta);
        for (int k = 1; k <= DS.Kount; k += 97) {
            const double t = DS.Time_Array(k);
            const double x =
                std::exp(-zeta * wn * t) *
                (std::cos(wd * t) + zeta / std::sqrt(1 - zeta * zeta) * std::sin(wd * t));
            // x' = -wn / sqrt(1 - zeta^2) e^(-zeta wn t) sin wd t
            const double v =
                -wn / std::sqrt(1 - zeta * zeta) * std::exp(-zeta * wn * t) * std::sin(wd * t);
            EXPECT_NEAR(DS.Y_Array(1, k), x, 2e-6) << t;
            EXPECT_NEAR(DS.Y_Array(2, k), v, 2e-6 * wn) << t;
        }
        const double x_end = std::exp(-zeta * wn) *
                             (std::cos(wd) + zeta / std::sqrt(1 - zeta * zeta) * std::sin(wd));
        EXPECT_NEAR(y[0], x_end, 1e-6);
    }
}

// A state of zeros has no error: each step is accepted at once and the next is four times
// longer, until one is cut to end exactly at x2.
TEST_F(Rk_Test, Steps_Grow_Fourfold_Without_Error_And_End_Exactly) {
    Ode_State y{0, 0};
    ASSERT_TRUE(Run(y, 1, 0, 1, 1e-6, [](double, const Ode_State&, Ode_State& d) { d[0] = 0; }));
    const float expected[] = {0, 0.01f, 0.05f, 0.21f, 0.85f, 1};
    ASSERT_EQ(DS.Kount, 6);
    for (int k = 1; k <= 6; ++k) EXPECT_FLOAT_EQ(DS.Time_Array(k), expected[k - 1]);
    EXPECT_EQ(nok, 5);
    EXPECT_EQ(nbad, 0);
}

// A fast decay tried with a long first step: the trial is rejected and shrunk, so steps are
// counted as reduced, and the result is still within the accuracy.
TEST_F(Rk_Test, Rejected_Steps_Shrink_And_Are_Counted) {
    Ode_State y{1, 0};
    const Ode_Rhs stiff = [](double, const Ode_State& s, Ode_State& d) { d[0] = -50 * s[0]; };
    ASSERT_TRUE(Run(y, 1, 0, 0.2, 1e-7, stiff, 100000, 0.1));
    EXPECT_GT(nbad, 0);
    EXPECT_GT(nok, 0);
    EXPECT_NEAR(y[0], std::exp(-10.0), 1e-7);
}

TEST_F(Rk_Test, Gives_Up_After_Its_Step_Budget) {
    Ode_State y{1, 0};
    EXPECT_FALSE(Run(y, 2, 0, 1, 1e-9, Oscillator(2 * Pi * 5, 0), 20));
    EXPECT_TRUE(DS.Calc_Cancel);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Did not converge.  Took too many steps in the integration "
                                   "routine and has given up.\r\r");
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbInformation);
}

// No span at all: the zero step does not advance the time, the box says so, Retry shows the
// dwell advice once and the start is saved as the only point.
TEST_F(Rk_Test, A_Step_That_Cannot_Advance_Asks_And_Advises_Once) {
    Ode_State y{1, 0};
    Port->Answers = {vbRetry, vbOK};
    ASSERT_TRUE(Run(y, 1, 0.5, 0.5, 1e-6, Decay()));
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes[0].Text, Stepsize_Text(0, 0.5));
    EXPECT_EQ(Port->Boxes[0].Style, vbRetryCancel + vbInformation);
    EXPECT_EQ(Port->Boxes[0].Text.substr(0, 70),
              "The step size has become insignificant in the Runge-Kutta ODE solver.\r");
    std::string advice;
    Append_Dwell_Advice(advice);
    EXPECT_EQ(Port->Boxes[1].Text, advice);
    EXPECT_EQ(DS.Kount, 1);
    EXPECT_FLOAT_EQ(DS.Time_Array(1), 0.5f);

    Port->Boxes.clear();
    Port->Answers = {vbCancel};
    EXPECT_FALSE(Run(y, 1, 0.5, 0.5, 1e-6, Decay()));
    EXPECT_TRUE(DS.Calc_Cancel);
    EXPECT_EQ(Port->Boxes.size(), 1u);
}

TEST_F(Rk_Test, Step_Below_The_Minimum_Asks_Retry_Or_Cancel) {
    Ode_State y{1, 0};
    Solution_Room(1000);
    DS.Delta_t = 0.001f;
    Port->Answers = {vbCancel};
    Said said;
    EXPECT_FALSE(ODE_Int(y, 1, 0, 1, 1e-6, 0.01, 10.0, nok, nbad, Decay(), said));
    Show(said);
    EXPECT_TRUE(DS.Calc_Cancel);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Runge-Kutta step size has become smaller than minimum");
}

TEST_F(Rk_Test, A_Non_Finite_State_Stops_The_Run) {
    for (double bad : {NAN, INFINITY}) {
        Port->Boxes.clear();
        Ode_State y{1, 0};
        const Ode_Rhs rhs = [bad](double x, const Ode_State& s, Ode_State& d) {
            d[0] = x > 0.3 ? bad : -s[0];
        };
        EXPECT_FALSE(Run(y, 1, 0, 1, 1e-6, rhs, 1000));
        EXPECT_TRUE(DS.Calc_Cancel);
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text.find("The solution has become infinite or undefined"), 0u);
        for (int k = 1; k <= DS.Kount; ++k) EXPECT_TRUE(std::isfinite(DS.Y_Array(1, k)));
    }
}
