// The compensating follower's integrator: classical fourth-order Runge-Kutta steps with quality
// control by step doubling, and a driver that advances over one interval and keeps every
// accepted point. The right-hand side is injected, so the integrator is tested on its own.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

// State components 1 (position) and 2 (velocity); element 0 is not used.
using Qel_Vector = std::array<double, 3>;
// Writes dydx at time x and state y; a fault is a thrown Run_Time_Error.
using Qel_Derivs_Fn = std::function<void(double x, const Qel_Vector& y, Qel_Vector& dydx)>;

struct Qel_Integrator {
    Qel_Derivs_Fn Derivs;
    int Max_Steps = 1000; // steps allowed for one interval, and capacity of the stored points

    // Points 0..Comp_Kount of the last integration; point 0 is the start.
    std::vector<double> Comp_Time;
    std::vector<Qel_Vector> Comp_State;
    int Comp_Kount = 0;
    int N_Ok = 0, N_Bad = 0;

    // Integrates from x1 to x2 from ystart (which receives the final state) with accuracy eps,
    // first trial step h1 and smallest step hmin. Returns true at x2; false with Calc_Cancel set
    // after a step limit, a Cancel in a step-size box or a reported fault (a fault of the
    // right-hand side, or a state that is no longer finite, is reported under "Qel_Derivs").
    bool OdeInt(Qel_Vector& ystart, double x1, double x2, double eps, double h1, double hmin);

    // One fourth-order step of size h from (x, y) with dydx already evaluated there.
    void Runge_Kutta_4(const Qel_Vector& y, const Qel_Vector& dydx, double x, double h,
                       Qel_Vector& yout);
    // One step by step doubling; advances x and y. False when the user cancelled.
    bool Runge_Kutta_QC(Qel_Vector& y, Qel_Vector& dydx, double& x, double htry, double eps,
                        const Qel_Vector& yscal, double& hdid, double& hnext);

private:
    bool Advice_Shown = false;
    void Store(double x, const Qel_Vector& y);
    void Show_Dwell_Advice();
};

// The step-size message and the dwell advice every Runge-Kutta integrator shows.
std::string Comp_Stepsize_Message(double h, double x);
std::string Comp_Dwell_Advice();
