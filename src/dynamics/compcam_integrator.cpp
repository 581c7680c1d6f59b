// The compensating follower's integration on the step-doubling core: every point that moved the
// time is kept, and any fault of the right-hand side is reported as the integration's own.
#include "dynamics/compcam_integrator.h"

#include "state/error_reporter.h"

namespace velmora {

bool Qel_Integrator::OdeInt(Qel_Vector& ystart, double x1, double x2, double eps, double h1,
                            double hmin, Said& said) {
    Comp_Kount = 0;
    Comp_Time.assign(1, x1);
    Comp_State.assign(1, ystart);
    Step_Doubling ode(Cancel);
    ode.Derivs = Derivs;
    ode.Max_Steps = Max_Steps;
    ode.Max_Step = Max_Step;
    ode.Keep = [this](double x, const Ode_State& y) {
        ++Comp_Kount;
        Comp_Time.push_back(x);
        Comp_State.push_back(y);
    };
    // Retrying the same evaluation would only fail again or carry a NaN on: stop.
    ode.On_Non_Finite = [](double) { throw Run_Time_Error(6); };
    bool reached = false;
    try {
        reached = ode.Run(ystart, x1, x2, eps, h1, hmin, said);
    } catch (const Run_Time_Error& e) {
        Error(e.Number, "Qel_Derivs");
        Cancel = true;
    }
    N_Ok = ode.N_Ok, N_Bad = ode.N_Bad;
    return reached;
}

} // namespace velmora
