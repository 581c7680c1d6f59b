// Adaptive fourth-order Runge-Kutta with quality control by step doubling, the one integrator
// core of the program: the follower vibration model and the compensating follower each drive it
// and say only how their points are kept and how a fault is reported. Two half steps against one
// full step give the error estimate, and their difference over 15 corrects the result to fifth
// order.
#pragma once

#include "state/notice.h"

#include <array>
#include <functional>
#include <string>

namespace velmora {

// A state or rate vector: component 0 the position, 1 the velocity; a run of one component uses
// component 0 only.
using Ode_State = std::array<double, 2>;
// The right-hand side: the rates dydx of the state y at time x. It must not touch the design; a
// fault is a thrown Run_Time_Error.
using Ode_Rhs = std::function<void(double x, const Ode_State& y, Ode_State& dydx)>;

struct Step_Doubling {
    // The run stops on this flag: the design's stop flag of long calculations (Calc_Cancel), set
    // when a run fails or the user cancels, cleared when a run starts.
    explicit Step_Doubling(bool& cancel) : Cancel(cancel) {}

    Ode_Rhs Derivs;
    int N = 2;            // components in use, 1 (component 0) or 2
    int Max_Steps = 1000; // steps allowed for one run
    // A point of the run is kept when the time has moved more than Keep_Spacing since the last
    // kept one and fewer than Max_Steps - 1 are kept; the end of the run is always kept. With
    // Keep_Start the starting point is kept as well.
    float Keep_Spacing = 0;
    bool Keep_Start = false;
    // Above zero, no step is longer: the kept points then stand at most this far apart, for a
    // caller that joins them with straight lines.
    double Max_Step = 0;
    std::function<void(double x, const Ode_State& y)> Keep;
    // Reports a state, rate or error estimate that is no longer finite at time x; by default the
    // box of Non_Finite_Text. A handler may throw to report it otherwise.
    std::function<void(double x)> On_Non_Finite;

    int N_Ok = 0, N_Bad = 0; // steps taken at the first try, and after a reduction

    // Integrates from x1 to x2 with relative accuracy eps, first step h1 (its sign follows the
    // interval) and smallest step hmin. ystart in: the initial state, out: the final one. Returns
    // true on reaching x2; false with the stop flag set after Cancel in a step-size box, a step
    // budget spent (the "Did not converge" box) or a fault that is no longer finite. What the run
    // says (its failure, the dwell advice) is added to said after what the caller said before; a
    // step-size question shows that first, so the user reads the boxes in the order they came.
    bool Run(Ode_State& ystart, double x1, double x2, double eps, double h1, double hmin,
             Said& said);

    // One classical Runge-Kutta step of length h from (x, y) with the rates dydx at x.
    void RK4(const Ode_State& y, const Ode_State& dydx, double x, double h, Ode_State& yout) const;
    // One accepted step from x: tries htry, shrinks until the error ratio is at most 1, advances
    // x and y, returns the step taken and the next one proposed. False when the run must stop.
    bool Quality_Step(Ode_State& y, Ode_State& dydx, double& x, double htry, double eps,
                      const Ode_State& yscal, double& hdid, double& hnext, Said& said);

private:
    bool& Cancel;
    bool Advice_Shown = false;
    bool Finite(const Ode_State& v) const;
    bool Stop_Non_Finite(double x, Said& said);
    bool Step_Cannot_Advance(double h, double x, Said& said);
    void Say_Dwell_Advice_Once(Said& said);
};

// The box for a step too small to advance the time.
std::string Stepsize_Text(double h, double x);
// Asks about it after what so_far holds; returns 4 Retry or 2 Cancel.
int Stepsize_Warning(double h, double x, Said& so_far);
// Appends the advice about programs that start with a dwell.
void Append_Dwell_Advice(std::string& msg);
// The message of a run stopped by a non-finite state.
std::string Non_Finite_Text(double x);

// A run that fails (too many steps, a non-finite state, no progress) says so in its own box and
// sets its stop flag (Calc_Cancel); it is not a cancel the user asked for, and its caller must
// not report it as one. Stop_With_Failure says the box into said, sets cancel and marks the stop
// as a failure; Stopped_By_Failure tells the caller; Clear_Failure starts a new run unmarked.
void Stop_With_Failure(bool& cancel, Said& said, const std::string& text, int icon);
bool Stopped_By_Failure();
void Clear_Failure();

} // namespace velmora
