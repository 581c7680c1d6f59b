// The follower vibration model's integration: the step-doubling core over the model's span,
// keeping the trajectory at no less than Delta_t apart in Time_Array and Y_Array, counted in
// Kount.
#pragma once

#include "dynamics/step_doubling.h"

namespace velmora {

// Integrates nvar (1 or 2) components from x1 to x2 with relative accuracy eps, first step h1
// and smallest step hmin, in at most Model_Steps steps. ystart in: the initial state, out: the
// final one. nok and nbad count the steps taken at the first try and after a reduction. A failure
// (Cancel in a step-size box, too many steps, a non-finite state) sets Calc_Cancel; returns true
// on reaching x2. What the run says (its failure, the dwell advice) is added to said.
bool ODE_Int(Ode_State& ystart, int nvar, double x1, double x2, double eps, double h1, double hmin,
             int& nok, int& nbad, const Ode_Rhs& derivs, Said& said);

// One accepted step of nvar components from x (see Step_Doubling::Quality_Step), saying into
// said.
bool RKQC(Ode_State& y, Ode_State& dydx, int n, double& x, double htry, double eps,
          const Ode_State& yscal, double& hdid, double& hnext, const Ode_Rhs& derivs, Said& said);

} // namespace velmora
