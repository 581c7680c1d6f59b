// The compensating follower's integration: the step-doubling core over one interval, keeping
// every accepted point. The right-hand side is injected, so the integration is tested on its own.
#pragma once

#include "dynamics/step_doubling.h"

#include <vector>

namespace velmora {

// State components 0 (position) and 1 (velocity).
using Qel_Vector = Ode_State;
// Writes dydx at time x and state y; a fault is a thrown Run_Time_Error.
using Qel_Derivs_Fn = Ode_Rhs;

struct Qel_Integrator {
    // A run stops on and sets this flag: the design's stop flag of long calculations
    // (Calc_Cancel).
    explicit Qel_Integrator(bool& cancel) : Cancel(cancel) {}

    Qel_Derivs_Fn Derivs;
    int Max_Steps = 1000; // steps allowed for one interval, and capacity of the stored points
    double Max_Step = 0;  // above zero, the longest step (the points stand no farther apart)

    // Points 0..Comp_Kount of the last integration; point 0 is the start.
    std::vector<double> Comp_Time;
    std::vector<Qel_Vector> Comp_State;
    int Comp_Kount = 0;
    int N_Ok = 0, N_Bad = 0;

    // Integrates from x1 to x2 from ystart (which receives the final state) with accuracy eps,
    // first trial step h1 and smallest step hmin. Returns true at x2; false with the stop flag set
    // after a step limit, a Cancel in a step-size box or a reported fault (a fault of the
    // right-hand side, or a state that is no longer finite, is reported under "Qel_Derivs"). What
    // the run says is added to said.
    bool OdeInt(Qel_Vector& ystart, double x1, double x2, double eps, double h1, double hmin,
                Said& said);

private:
    bool& Cancel;
};

} // namespace velmora
