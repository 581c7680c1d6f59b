// Follower model equations and resampling. Table rates are taken to per second through the time
// base and back for the resampled columns. Look-ups clamp their rows to the table, and rows past
// the last saved time take the last saved state, so no row is left unwritten or read out of range.
#include "dynamics/follower_model.h"

#include "dynamics/force_torque.h"
#include "dynamics/rk_integrator.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/time_base.h"
#include "state/ui_port.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// Shown by both stops in Resample: too few saved points or zero speed, and two neighbouring saved
// points at the same angle.
const char* const No_Progress_Text =
    "Something is wrong with the solution. - Cannot continue.\r The solution has not advanced "
    "beyond time zero";

// The angle reached at t is folded into one turn and the two rows around it are blended linearly.
// With a 2 degree step, 365 degrees folds to 5, giving rows 2 and 3 and f = 0.5. On the last row
// i2 equals i1, so the blend returns that row itself. S stays in table units; only V is converted
// to per second.
Cam_Input Follower_Model::Lookup(double t) const {
    const float raw = static_cast<float>(Omega * t * Rad_To_Deg);
    const float theta = FN_Modulo(raw, 360.0f);
    const int i1 = std::clamp(static_cast<int>(std::floor(theta / Deltatheta)), 0, Num_Points);
    const int i2 = std::min(i1 + 1, Num_Points);
    const double f =
        std::clamp((theta - i1 * static_cast<double>(Deltatheta)) / Deltatheta, 0.0, 1.0);
    const VB_Array2<float>& tab = *Table;
    auto lerp = [&](int col) { return tab(col, i1) + (tab(col, i2) - tab(col, i1)) * f; };
    return {lerp(Col_S), Table_To_Per_Second(lerp(Col_V), 1, Time_Base, Omega)};
}

double Follower_Model::Accel(double x, double xdot, double S, double V) const {
    switch (Type) {
    case Model_Kind::Form_Closed:
    case Model_Kind::One_Mass_Follower_Spring:
    case Model_Kind::Two_Mass_Follower_Spring:
    case Model_Kind::Two_Mass_End_Spring:
        // Spring and damper act between cam and mass, so both terms vanish while the mass follows
        // the cam exactly.
        return 2 * Zeta_2 * Wn_2 * (V - xdot) + Wn_2_Sq * (S - x);
    case Model_Kind::One_Mass_End_Spring:
        // Cam terms use the first frequency and damping ratio, restoring terms the second. At rest
        // x settles at S * Wn_1_Sq / Wn_2_Sq: with 9 and 10, a lift of 10 gives x = 9.
        return 2 * Zeta_1 * Wn_1 * V + Wn_1_Sq * S - 2 * Zeta_2 * Wn_2 * xdot - Wn_2_Sq * x;
    }
    return 0;
}

// Splits the second-order equation into two first-order ones: y[0] is the displacement, y[1] its
// rate per second.
void Follower_Model::Derivs(double t, const Ode_State& y, Ode_State& dydx) const {
    const Cam_Input cam = Lookup(t);
    dydx[0] = y[1];
    dydx[1] = Accel(y[0], y[1], cam.S, cam.V);
}

Follower_Model Follower_Model_From_Design() {
    Follower_Model m;
    m.Type = DS.Model_Type;
    m.Omega = DS.Omega;
    m.Deltatheta = DS.Deltatheta;
    m.Num_Points = DS.Num_Points;
    m.Time_Base = DS.Time_Base;
    // The scalars are copies but the table is only pointed to, so later changes to DS.Cam_Data
    // show through the model.
    m.Table = &DS.Cam_Data;
    m.Polydyne = DS.Polydyne_Calc;
    m.Col_S = m.Polydyne ? Col_Polydyne_S : Col_Displacement;
    m.Col_V = m.Polydyne ? Col_Polydyne_V : Col_Velocity;
    m.Zeta_1 = DS.Zeta[1], m.Zeta_2 = DS.Zeta[2];
    m.Wn_1 = DS.Omega_N[1], m.Wn_2 = DS.Omega_N[2];
    m.Wn_1_Sq = DS.Omega_N_Sq[1], m.Wn_2_Sq = DS.Omega_N_Sq[2];
    return m;
}

void Derivs(double t, const Ode_State& y, Ode_State& dydx) {
    Follower_Model_From_Design().Derivs(t, y, dydx);
}

bool Xdoubledot(Said& said) {
    bool done = false;
    Trap("Xdoubledot", [&] {
        const Follower_Model m = Follower_Model_From_Design();
        // Cleared before the first store, so it is already false if the loop stops part-way.
        DS.Time_Rows_Zero.Known = false;
        for (int i = 1; i <= DS.Kount; ++i) {
            const Cam_Input cam = m.Lookup(DS.Time_Array(i));
            // Rows 1 and 2 of Y_Array are the integrated state; rows 3 and 0 are derived from them
            // here and must be filled before Resample interpolates all four.
            const double x = DS.Y_Array(1, i), xdot = DS.Y_Array(2, i);
            DS.Y_Array(3, i) = To_Single(m.Accel(x, xdot, cam.S, cam.V));
            DS.Y_Array(0, i) = To_Single(cam.S - x);
        }
        done = true;
    });
    return done && Resample(said);
}

namespace {

// The dynamic force of a row from the follower state and the cam motion, all per second and in
// the force formulas' length unit.
double Dynamic_Force(Model_Kind type, double x, double xdot, double xddot, double S, double V,
                     double A) {
    const auto& m = DS.Mass_m;
    const auto& c = DS.Damp_Coef;
    const auto& k = DS.Kspring;
    const double P = DS.Preload;
    switch (type) {
    case Model_Kind::Form_Closed:
        return m[1] * xddot;
    case Model_Kind::One_Mass_End_Spring:
        return m[1] * xddot + c[2] * xdot + k[2] * x + P;
    case Model_Kind::One_Mass_Follower_Spring:
        return m[1] * xddot + c[1] * xdot + k[1] * x + P;
    case Model_Kind::Two_Mass_Follower_Spring:
        // This is m1*A + c1*V + k1*S plus the coupling c2*(V - xdot) + k2*(S - x) and the preload.
        // S and x must therefore share one datum and scale.
        return m[1] * A + (c[1] + c[2]) * V + (k[1] + k[2]) * S - c[2] * xdot - k[2] * x + P;
    case Model_Kind::Two_Mass_End_Spring:
        return m[2] * xddot + m[1] * A + c[2] * xdot + k[2] * x + P;
    }
    return 0;
}

void No_Progress(Said& said) {
    Stop_With_Failure(DS.Calc_Cancel, said, No_Progress_Text, vbExclamation);
}

} // namespace

bool Resample(Said& said) {
    bool done = false;
    Trap("Resample", [&] {
        auto& t = DS.Cam_Data;
        const int n = DS.Num_Points, kount = DS.Kount, tb = DS.Time_Base;
        const Model_Kind type = DS.Model_Type;
        const double om = DS.Omega, rate = om * Rad_To_Deg; // degrees per second
        // Interpolation needs two points, and a zero rate would divide by zero in trev.
        if (kount < 2 || rate == 0) return No_Progress(said);
        const auto& time = DS.Time_Array;
        const double trev = 360.0 / rate;
        int lo = 1;
        for (int k = 1; k <= kount; ++k)
            if (time(k) <= trev) lo = k;
        // Cleared up front so that rows after an Abort hold zeros in the motion columns, not an
        // earlier run's values.
        for (int p = 0; p <= n; ++p)
            for (int col = Col_S_Minus_X; col <= Col_X_Ddot; ++col) t(col, p) = 0;

        // The mass riding the cam moves with the cam input: the polydyne motion when it holds.
        const bool poly = DS.Polydyne_Calc;
        const int cs = poly ? Col_Polydyne_S : Col_Displacement;
        const int cv = poly ? Col_Polydyne_V : Col_Velocity;
        const int ca = poly ? Col_Polydyne_A : Col_Acceleration;
        // An oscillating follower's lift in degrees becomes arc length at the arm: 10 degrees on a
        // 100 mm arm is 17.45 mm, or 0.01745 m under unit code 5.
        const double scale =
            (DS.Translating ? 1.0 : Deg_To_Rad * DS.ArmRad) / Force_Length_Divisor(DS.WhichUnit);
        // The springs are measured from the cam's lowest point, as in the force analysis, so a
        // follower riding the cam exactly has the kinetostatic force whatever its base.
        const float smin = MaxMin2(t, Col_Displacement, 0, n).Min;
        for (int p = 0; p <= n; ++p) {
            // Row 0 samples 360 degrees, the start of the second revolution.
            const float theta = 360.0f + static_cast<float>(p) * DS.Deltatheta;
            const double tp = theta / rate;
            while (lo < kount && time(lo + 1) <= tp) ++lo;
            const int hi = std::min(lo + 1, kount);
            double f = 0;
            // At the last saved point hi equals lo, f stays 0 and that state is held.
            if (hi != lo) {
                const double th_lo = rate * time(lo), th_hi = rate * time(hi);
                if (th_hi == th_lo) return No_Progress(said);
                f = std::clamp((theta - th_lo) / (th_hi - th_lo), 0.0, 1.0);
            }
            double state[4];
            for (int j = 0; j <= 3; ++j) {
                state[j] = DS.Y_Array(j, lo) + (DS.Y_Array(j, hi) - DS.Y_Array(j, lo)) * f;
                t(Col_S_Minus_X + j, p) = To_Single(state[j]);
            }
            // The loop above stored these two per second; they are overwritten in the table's time
            // base, one division by om per derivative order. state itself stays per second for the
            // force below.
            t(Col_X_Dot, p) = To_Single(state[2] * Table_Factor(1, tb, om) / om);
            t(Col_X_Ddot, p) = To_Single(state[3] * Table_Factor(2, tb, om) / (om * om));

            const double S = (t(cs, p) - smin) * scale;
            const double V = Table_To_Per_Second(t(cv, p) * scale, 1, tb, om);
            const double A = Table_To_Per_Second(t(ca, p) * scale, 2, tb, om);
            const double F = Dynamic_Force(type, (state[1] - smin) * scale, state[2] * scale,
                                           state[3] * scale, S, V, A);
            // A form-closed follower may carry negative force, so it is never tested; for the
            // others a force of exactly 0 already counts as separation.
            const bool tested = type != Model_Kind::Form_Closed;
            if (!tested || F > 0) {
                t(Col_Force_Dyn, p) = To_Single(F);
                continue;
            }
            DS.Jump_Flag = true;
            t(Col_Force_Dyn, p) = Two_Masses(type) ? 0.0f : To_Single(F);
            // Asks only while the answer is vbRetry, so an Ignore silences the remaining rows. The
            // answer is not reset here, so its value on entry matters.
            if (DS.Separation_Answer == vbRetry)
                DS.Separation_Answer = Separation_Warning(t(Col_Cam_Angle, p), said);
            // The current row is already stored; leaving here keeps done false, so the caller sees
            // an incomplete run.
            if (DS.Separation_Answer == vbAbort) {
                DS.Calc_Cancel = true;
                return;
            }
        }
        done = true;
    });
    return done;
}

} // namespace velmora
