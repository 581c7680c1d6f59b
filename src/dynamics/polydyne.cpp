// The polydyne correction inverts, without damping, the equation of the responding mass that the
// integrator solves, so a simulated polydyne cam reproduces the designed motion. For the one-spring
// models x'' = wn2^2 (s - x) gives s = x + x''/wn2^2; for model 2 wn1^2 s = wn2^2 x + x''. With x
// the designed motion S and x'' = omega^2 A' (A' per radian squared) that is s = R S + C A'.
#include "dynamics/polydyne.h"

#include "dynamics/model_calc.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/time_base.h"
#include "state/ui_port.h"

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

struct Polydyne_Factors {
    double R, C;
};

Polydyne_Factors Factors_For_Model() {
    const double m1 = DS.Mass_m[1], m2 = DS.Mass_m[2], k1 = DS.Kspring[1], k2 = DS.Kspring[2];
    const double w2 = static_cast<double>(DS.Omega) * DS.Omega;
    switch (DS.Model_Type) {
    case Model_Kind::One_Mass_End_Spring:
        return {Checked_Div(k1 + k2, k1), Checked_Div(w2 * m1, k1)};
    case Model_Kind::One_Mass_Follower_Spring:
        return {1, Checked_Div(w2 * m1, k2)};
    case Model_Kind::Two_Mass_Follower_Spring:
        return {1, Checked_Div(w2 * m2, k2)};
    case Model_Kind::Two_Mass_End_Spring:
        return {1, Checked_Div(w2 * m2, k1 + k2)};
    case Model_Kind::Form_Closed:
        break;
    }
    return {0, 0};
}

} // namespace

Said Calc_Polydyne() {
    if (DS.Model_Type == Model_Kind::Form_Closed) {
        // Named as the user meets the models: by the closure and the picker, not by number.
        return Refusal(
            "A polydyne cam needs a force-closed follower train: choose \"Force Closed\" on the "
            "Cam Dynamics screen, then one of the four spring-closed models on the Select Dynamic "
            "Model screen.  The form-closed model has no train spring to correct for.",
            vbOKOnly + vbExclamation);
    }
    bool done = false;
    Trap("Calc_Polydyne", [&] {
        if (DS.Omega == 0) throw Run_Time_Error(Err_Division_By_Zero);
        const Polydyne_Factors f = Factors_For_Model();
        auto& t = DS.Cam_Data;
        const int n = DS.Num_Points, tb = DS.Time_Base;
        const double om = DS.Omega;
        std::vector<float> sp(n + 1), vp(n + 1), ap(n + 1);
        for (int i = 0; i <= n; ++i) {
            const double v = Table_To_Per_Radian(t(Col_Velocity, i), 1, tb, om);
            const double a = Table_To_Per_Radian(t(Col_Acceleration, i), 2, tb, om);
            const double j = Table_To_Per_Radian(t(Col_Jerk, i), 3, tb, om);
            const double p = Table_To_Per_Radian(t(Col_Ping, i), 4, tb, om);
            sp[i] = To_Single(f.R * t(Col_Displacement, i) + f.C * a);
            vp[i] = To_Single((f.R * v + f.C * j) * Table_Factor(1, tb, om));
            ap[i] = To_Single((f.R * a + f.C * p) * Table_Factor(2, tb, om));
        }
        for (int i = 0; i <= n; ++i) {
            t(Col_Polydyne_S, i) = sp[i];
            t(Col_Polydyne_V, i) = vp[i];
            t(Col_Polydyne_A, i) = ap[i];
            t(Col_S_Minus_X, i) = sp[i] - t(Col_X, i);
        }
        done = true;
    });
    // The polydyne stands once its columns are written (the vibration model is then run on it).
    if (done) DS.Polydyne_Calc = true;
    return {done, {}};
}

void Save_NonPolydyne_Profile() {
    auto& t = DS.Cam_Data;
    for (int p = 0; p <= DS.Num_Points; ++p)
        for (int k = 0; k < 4; ++k) t(Col_X_Nonpolydyne + k, p) = t(Col_X_coord + k, p);
}

void Clear_Model_Arrays() {
    Clear_Model_Solution();
    DS.Modelflag = false;
}

} // namespace velmora
