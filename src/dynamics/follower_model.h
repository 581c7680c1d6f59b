// The lumped follower models as the integrator sees them: the cam input looked up in the results
// table at the angle reached at time t, the acceleration of the responding mass per model type,
// and the post-pass that adds accelerations to the saved solution and resamples its second
// revolution onto the table rows (columns 29 to 33) with the separation test.
#pragma once

#include "dynamics/rk_integrator.h"
#include "state/design_kinds.h"
#include "state/vb_array.h"

namespace velmora {

// The cam input at one instant: displacement and velocity (per second).
struct Cam_Input {
    double S, V;
};

// What the equations read, taken from the design once per run so the right-hand side has no
// side effect and no repeated look-ups.
struct Follower_Model {
    Model_Kind Type = Model_Kind::One_Mass_Follower_Spring;
    double Omega = 0;
    float Deltatheta = 1;
    int Num_Points = 0, Time_Base = 1;
    const VB_Array2<float>* Table = nullptr;
    int Col_S = 1, Col_V = 2; // the cam input: the polydyne columns while a polydyne cam holds
    bool Polydyne = false;
    double Zeta_1 = 0, Zeta_2 = 0, Wn_1 = 0, Wn_2 = 0, Wn_1_Sq = 0, Wn_2_Sq = 0;

    // The cam input at time t.
    Cam_Input Lookup(double t) const;
    // The acceleration of the responding mass for the model type.
    double Accel(double x, double xdot, double S, double V) const;
    // The rates of the state for the model type.
    void Derivs(double t, const Ode_State& y, Ode_State& dydx) const;
};

Follower_Model Follower_Model_From_Design();

// The right-hand side on the current design, as the integrator calls it.
void Derivs(double t, const Ode_State& y, Ode_State& dydx);

// Adds x'' and s - x to every saved point, then resamples. Returns true when every row was
// filled; false after a no-progress solution (said says so) or an Abort (Calc_Cancel set). A
// separation question shows what said holds first.
bool Xdoubledot(Said& said);
bool Resample(Said& said);

// The message of a solution that never left its start.
extern const char* const No_Progress_Text;

} // namespace velmora
