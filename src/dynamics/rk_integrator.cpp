// The vibration model's integration on the step-doubling core: the trajectory goes to the design
// state's solution arrays as it is kept.
#include "dynamics/rk_integrator.h"

#include "state/design_state.h"

namespace velmora {

bool ODE_Int(Ode_State& ystart, int nvar, double x1, double x2, double eps, double h1, double hmin,
             int& nok, int& nbad, const Ode_Rhs& derivs, Said& said) {
    Step_Doubling ode(DS.Calc_Cancel);
    ode.Derivs = derivs;
    ode.N = nvar;
    ode.Max_Steps = DS.Model_Steps;
    ode.Keep_Spacing = std::abs(DS.Delta_t);
    ode.Keep_Start = true;
    DS.Kount = 0;
    DS.Time_Rows_Zero.Known = false;
    ode.Keep = [nvar](double x, const Ode_State& y) {
        ++DS.Kount;
        DS.Time_Array(DS.Kount) = static_cast<float>(x);
        // The saved solution keeps the position in row 1 and the velocity in row 2.
        for (int i = 0; i < nvar; ++i) DS.Y_Array(i + 1, DS.Kount) = static_cast<float>(y[i]);
    };
    const bool reached = ode.Run(ystart, x1, x2, eps, h1, hmin, said);
    nok = ode.N_Ok, nbad = ode.N_Bad;
    return reached;
}

bool RKQC(Ode_State& y, Ode_State& dydx, int n, double& x, double htry, double eps,
          const Ode_State& yscal, double& hdid, double& hnext, const Ode_Rhs& derivs, Said& said) {
    Step_Doubling ode(DS.Calc_Cancel);
    ode.Derivs = derivs;
    ode.N = n;
    DS.Calc_Cancel = false;
    return ode.Quality_Step(y, dydx, x, htry, eps, yscal, hdid, hnext, said);
}

} // namespace velmora
