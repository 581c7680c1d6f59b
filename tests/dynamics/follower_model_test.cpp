// The follower models against closed forms: the table look-up, free and base-excited vibration,
// the residual vibration after a cycloidal rise, and the resampling onto the table rows with its
// force formulas and separation test.
#include "dynamics_fixture.h"

#include "dynamics/follower_model.h"
#include "dynamics/force_torque.h"
#include "dynamics/rk_integrator.h"

#include <cmath>

using namespace velmora;

namespace {

class Follower_Test : public Dynamics_Fixture {
protected:
    void SetUp() override {
        Dynamics_Fixture::SetUp();
        DS.WhichUnit = 3;
        DS.Time_Base = 1;
        DS.Translating = true;
        DS.Omega = static_cast<float>(2 * Pi);
        Table(0.125f);
    }
    // A one-spring model (types 1, 3, 4, 5 share the element-2 equation).
    void One_Spring(int type, double wn, double zeta) {
        DS.Model_Type = *Model_Kind_Of(type);
        DS.Omega_N[2] = static_cast<float>(wn);
        DS.Omega_N_Sq[2] = static_cast<float>(wn * wn);
        DS.Zeta[2] = static_cast<float>(zeta);
    }
    bool Integrate(double x0, double t_end, double eps = 1e-9, int steps = 20000) {
        Solution_Room(steps);
        DS.Delta_t = static_cast<float>(t_end / steps);
        const Follower_Model m = Follower_Model_From_Design();
        Ode_State y{x0, 0};
        int nok = 0, nbad = 0;
        Said said;
        const bool reached = ODE_Int(
            y, 2, 0, t_end, eps, 0.001, 0, nok, nbad,
            [&m](double t, const Ode_State& s, Ode_State& d) { m.Derivs(t, s, d); }, said);
        Show(said);
        return reached;
    }
};

} // namespace

TEST_F(Follower_Test, Lookup_Interpolates_The_Angle_Reached) {
    for (int p = 0; p <= DS.Num_Points; ++p) DS.Cam_Data(Col_Displacement, p) = p * 0.125f;
    const Follower_Model m = Follower_Model_From_Design();
    for (double t : {0.0, 0.1234, 0.5, 0.9999, 1.3, 2.71}) {
        const double theta = std::fmod(2 * Pi * t * Rad_To_Deg, 360.0);
        EXPECT_NEAR(m.Lookup(t).S, theta, 2e-4) << t;
    }
}

// Free vibration with the cam at rest: x = e^(-zeta wn t)(cos wd t + zeta/sqrt(1-zeta^2) sin wd t),
// the same for every one-spring type since all use the element-2 parameters.
TEST_F(Follower_Test, Free_Vibration_Of_The_One_Spring_Types) {
    for (int type : {1, 3, 4, 5}) {
        SCOPED_TRACE(type);
        One_Spring(type, 60, 0.05);
        ASSERT_TRUE(Integrate(1, 0.5));
        const double wn = DS.Omega_N[2], z = DS.Zeta[2], wd = wn * std::sqrt(1 - z * z);
        for (int k = 1; k <= DS.Kount; k += 501) {
            const double t = DS.Time_Array(k);
            const double x = std::exp(-z * wn * t) *
                             (std::cos(wd * t) + z / std::sqrt(1 - z * z) * std::sin(wd * t));
            EXPECT_NEAR(DS.Y_Array(1, k), x, 1e-5) << t;
        }
    }
}

// Model 2 at a constant cam lift settles at wn1^2 / wn2^2 of it.
TEST_F(Follower_Test, Two_Spring_Model_Has_Its_Static_Gain) {
    for (int p = 0; p <= DS.Num_Points; ++p) DS.Cam_Data(Col_Displacement, p) = 2;
    DS.Model_Type = Model_Kind::One_Mass_End_Spring;
    DS.Omega_N_Sq = {0, 900, 2500};
    DS.Omega_N = {0, 30, 50};
    DS.Zeta = {0, 0.3f, 0.3f};
    // A start from rest at zero stalls the step control (the dwell advice); start off zero.
    ASSERT_TRUE(Integrate(0.1, 2, 1e-7, 100000));
    EXPECT_NEAR(DS.Y_Array(1, DS.Kount), 2 * 900.0 / 2500.0, 1e-5);
}

// Harmonic base excitation S = Y sin(theta): the steady amplitude is
// Y sqrt(1 + (2 zeta r)^2) / sqrt((1 - r^2)^2 + (2 zeta r)^2), r = Omega / wn.
TEST_F(Follower_Test, Harmonic_Base_Excitation_Steady_Amplitude) {
    Fill([](double th) { return Motion_Point{0.5 * std::sin(th), 0.5 * std::cos(th)}; });
    const double wn = 3 * DS.Omega, zeta = 0.3, r = DS.Omega / wn;
    One_Spring(3, wn, zeta);
    ASSERT_TRUE(Integrate(0.01, 8, 1e-7, 200000));
    float peak = 0;
    for (int k = 1; k <= DS.Kount; ++k)
        if (DS.Time_Array(k) > 6) peak = std::max(peak, std::fabs(DS.Y_Array(1, k)));
    const double q = 2 * zeta * r;
    EXPECT_NEAR(peak, 0.5 * std::sqrt(1 + q * q) / std::sqrt((1 - r * r) * (1 - r * r) + q * q),
                2e-4);
}

// An undamped one-mass follower after a cycloidal rise of h in time T (input frequency
// W = 2 pi / T) vibrates on the dwell with the amplitude of the Duhamel integral of the rise's
// acceleration, h W^3 |sin(wn T / 2)| / (pi wn |wn^2 - W^2|), measured here without sampling as
// sqrt((x - h)^2 + (x' / wn)^2).
TEST_F(Follower_Test, One_Mass_Residual_Vibration_After_A_Cycloidal_Rise) {
    const double h = 1, beta = Pi / 2, wn = 40;
    Fill([&](double th) { return Cycloidal_Rise(th, h, beta); });
    One_Spring(1, wn, 0);
    ASSERT_TRUE(Integrate(0, 0.9));
    const double T = beta / DS.Omega, W = 2 * Pi / T;
    const double amplitude =
        h * W * W * W * std::fabs(std::sin(wn * T / 2)) / (Pi * wn * std::fabs(wn * wn - W * W));
    int checked = 0;
    for (int k = 1; k <= DS.Kount; ++k) {
        const double t = DS.Time_Array(k);
        if (t < 0.3 || t > 0.9) continue;
        const double e = DS.Y_Array(1, k) - h, v = DS.Y_Array(2, k) / wn;
        EXPECT_NEAR(std::sqrt(e * e + v * v), amplitude, 0.003 * amplitude) << t;
        ++checked;
    }
    EXPECT_GT(checked, 100);
    EXPECT_NEAR(amplitude, 0.1251, 1e-4);
}

// A saved solution linear in time resamples exactly, the rates go back to the table's time base,
// and every force formula of the model types comes out of the row's values.
class Resample_Test : public Follower_Test {
protected:
    void SetUp() override {
        Follower_Test::SetUp();
        Table(1);
        DS.Omega = 10;
        Solution_Room(100);
        // x = 0.01 + 0.02 t, x' = 0.02 + 0.5 t, x'' = 3 (independent linear rows).
        DS.Kount = 41;
        for (int k = 1; k <= DS.Kount; ++k) {
            const float t = (k - 1) * 0.035f;
            DS.Time_Array(k) = t;
            DS.Y_Array(0, k) = -t;
            DS.Y_Array(1, k) = 0.01f + 0.02f * t;
            DS.Y_Array(2, k) = 0.02f + 0.5f * t;
            DS.Y_Array(3, k) = 3;
        }
        for (int p = 0; p <= DS.Num_Points; ++p) {
            DS.Cam_Data(Col_Displacement, p) = 0.05f;
            DS.Cam_Data(Col_Velocity, p) = 0.1f;
            DS.Cam_Data(Col_Acceleration, p) = 2;
        }
        DS.Mass_m = {0, 2, 3};
        DS.Damp_Coef = {0, 5, 7};
        DS.Kspring = {0, 1000, 2000};
        DS.Preload = 100;
        DS.Separation_Answer = vbRetry;
    }
    static double Time_Of_Row(int p) { return (360.0 + p) / (10 * Rad_To_Deg); }
    // Resample, with what it said shown.
    static bool Resampled() {
        Said said;
        const bool done = Resample(said);
        Show(said);
        return done;
    }
};

TEST_F(Resample_Test, Linear_Solution_Resamples_Exactly_With_Each_Force) {
    for (int type : {1, 2, 3, 4, 5}) {
        for (int tb : {1, 2, 3}) {
            SCOPED_TRACE(type * 10 + tb);
            DS.Model_Type = *Model_Kind_Of(type);
            DS.Time_Base = tb;
            ASSERT_TRUE(Resampled());
            for (int p : {0, 90, 359, 360}) {
                const double t = Time_Of_Row(p);
                const double x = 0.01 + 0.02 * t, xd = 0.02 + 0.5 * t, xdd = 3;
                EXPECT_NEAR(DS.Cam_Data(Col_S_Minus_X, p), -t, 2e-6);
                EXPECT_NEAR(DS.Cam_Data(Col_X, p), x, 2e-6);
                const double back1 = tb == 1 ? 1 : tb == 2 ? Pi / 180 / 10 : 0.1;
                const double back2 = tb == 1 ? 1 : tb == 2 ? Pi / 180 / 100 : 0.01;
                EXPECT_NEAR(DS.Cam_Data(Col_X_Dot, p), xd * back1, 2e-6 * xd * back1);
                EXPECT_NEAR(DS.Cam_Data(Col_X_Ddot, p), xdd * back2, 2e-6 * xdd * back2);
                // The table's S, V and A in its own time base, as rates per second. The springs
                // count from the table's lowest S (0.05 throughout), as the force analysis does.
                const double S = 0.05, V = 0.1 / back1, A = 2 / back2, smin = 0.05;
                const double s = S - smin, u = x - smin;
                const double F[] = {2 * xdd, 2 * xdd + 7 * xd + 2000 * u + 100,
                                    2 * xdd + 5 * xd + 1000 * u + 100,
                                    2 * A + 12 * V + 3000 * s - 7 * xd - 2000 * u + 100,
                                    3 * xdd + 2 * A + 7 * xd + 2000 * u + 100};
                const double f = F[type - 1];
                EXPECT_NEAR(DS.Cam_Data(Col_Force_Dyn, p), f > 0 || type == 1 ? f : 0,
                            1e-5 * std::fabs(f) + 1e-4);
            }
        }
    }
    EXPECT_FALSE(DS.Jump_Flag);
}

// Rows past the last saved time take its state; nothing is left unwritten.
TEST_F(Resample_Test, Rows_Past_The_Last_Saved_Point_Take_Its_State) {
    DS.Kount = 30; // ends well before 720 degrees
    DS.Model_Type = Model_Kind::One_Mass_Follower_Spring;
    ASSERT_TRUE(Resampled());
    EXPECT_FLOAT_EQ(DS.Cam_Data(Col_X, 360), DS.Y_Array(1, 30));
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Resample_Test, A_Solution_That_Never_Advanced_Is_Refused) {
    DS.Kount = 1;
    EXPECT_FALSE(Resampled());
    EXPECT_TRUE(DS.Calc_Cancel);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, No_Progress_Text);
}

// Separation for the spring-closed types: types 2 and 3 keep the negative force, 4 and 5 store 0;
// Retry asks again at each row, Ignore is silent, Abort stops at once. Type 1 never asks.
TEST_F(Resample_Test, Separation_By_Type_And_Answer) {
    DS.Preload = -1e6; // the force is negative on every row
    struct Case {
        int Type, Answer;
        size_t Boxes;
        bool Complete;
    };
    for (const Case c :
         {Case{1, vbRetry, 0, true}, Case{2, vbIgnore, 1, true}, Case{3, vbIgnore, 1, true},
          Case{4, vbIgnore, 1, true}, Case{5, vbAbort, 1, false}}) {
        SCOPED_TRACE(c.Type);
        Port->Boxes.clear();
        Port->Answers = {c.Answer};
        DS.Model_Type = *Model_Kind_Of(c.Type);
        DS.Separation_Answer = vbRetry;
        DS.Jump_Flag = false;
        DS.Calc_Cancel = false;
        for (int p = 0; p <= DS.Num_Points; ++p) DS.Cam_Data(Col_Force_Dyn, p) = 42;
        EXPECT_EQ(Resampled(), c.Complete);
        EXPECT_EQ(Port->Boxes.size(), c.Boxes);
        EXPECT_EQ(DS.Jump_Flag, c.Type != 1);
        if (c.Boxes) {
            EXPECT_EQ(Port->Boxes[0].Text, Separation_Text(0));
        }
        const float first = DS.Cam_Data(Col_Force_Dyn, 0);
        if (c.Type == 2 || c.Type == 3) {
            EXPECT_LT(first, -1e5);
        }
        if (c.Type >= 4) {
            EXPECT_EQ(first, 0);
        }
        // Abort at once: the next row is untouched.
        if (!c.Complete) {
            EXPECT_TRUE(DS.Calc_Cancel);
            EXPECT_EQ(DS.Cam_Data(Col_Force_Dyn, 1), 42);
        }
    }
}
