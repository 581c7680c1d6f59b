// Adaptive fourth-order Runge-Kutta integration with step doubling and local extrapolation, for
// the follower vibration model (and any small system handed a right-hand side). Saves the
// trajectory at no less than Delta_t apart into Time_Array and Y_Array, counting in Kount.
#pragma once

#include <array>
#include <functional>
#include <string>

// A state or rate vector, components 1 and 2 (element 0 unused).
using Ode_State = std::array<double, 3>;
// The right-hand side: the rates dydx of the state y at time x. It must not touch the design.
using Ode_Rhs = std::function<void(double x, const Ode_State& y, Ode_State& dydx)>;

// Integrates nvar (1 or 2) components from x1 to x2 with relative accuracy eps, first step h1
// and smallest step hmin, in at most Model_Steps steps. ystart in: the initial state, out: the
// final one. nok and nbad count the steps taken at the first try and after a reduction. A failure
// (Cancel in a step-size box, too many steps, a non-finite state) shows its message and sets
// Calc_Cancel; returns true on reaching x2.
bool ODE_Int(Ode_State& ystart, int nvar, double x1, double x2, double eps, double h1,
             double hmin, int& nok, int& nbad, const Ode_Rhs& derivs);

// One classical Runge-Kutta step of length h from (x, y) with the rates dydx at x.
void RK4(const Ode_State& y, const Ode_State& dydx, int n, double x, double h, Ode_State& yout,
         const Ode_Rhs& derivs);

// One accepted step from x: tries htry, shrinks until the error ratio is at most 1, advances x
// and y, returns the step taken and the next one proposed. Returns false when the run must stop.
bool RKQC(Ode_State& y, Ode_State& dydx, int n, double& x, double htry, double eps,
          const Ode_State& yscal, double& hdid, double& hnext, const Ode_Rhs& derivs);

// The box for a step too small to advance the time: returns 4 Retry or 2 Cancel.
int Stepsize_Warning(double h, double x);
std::string Stepsize_Text(double h, double x);
// Appends the advice about programs that start with a dwell.
void Append_Dwell_Advice(std::string& msg);

// The message of a run stopped by a non-finite state.
std::string Non_Finite_Text(double x);
