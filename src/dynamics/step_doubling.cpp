// The step-doubling integrator core: Runge-Kutta steps, the quality-controlled step and the
// driver over an interval, with the messages every integrator of the program says. A run whose
// state or error stops being finite is stopped at once, since nothing downstream may receive it.
#include "dynamics/step_doubling.h"

#include "state/calc_questions.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
constexpr double Safety = 0.9;
constexpr double Grow_Exponent = -0.2;
// An errmax of 16 gives 16^-0.25 = 0.5, so with Safety the step is retried at 0.45 h.
constexpr double Shrink_Exponent = -0.25;
// At this limit the growth formula gives 0.9 * 0.0006^-0.2, about 3.97, so the change to the fixed
// factor 4 is nearly smooth.
constexpr double Grow_Limit = 0.0006; // below it the next step is four times longer
// One fifteenth, 1 / (2^4 - 1): halving a fourth-order step cuts its error about sixteenfold, so
// the two half steps still miss by about a fifteenth of their difference from the full step.
constexpr double Fifth_Order_Correction = 0.06666666666666667;
// Keeps the error scale above zero for a component whose value and slope are both zero. Even a
// tiny error is then huge against it: 1e-20 over 1e-30 is 1e10.
constexpr double Scale_Floor = 1e-30;

const char* const Too_Many_Steps_Text =
    "Did not converge.  Took too many steps in the integration routine and has given up.\r\r";
const char* const Below_Minimum_Text = "Runge-Kutta step size has become smaller than minimum";

// Stays set until Clear_Failure, as Run does not reset it. Answering Cancel to a step-size
// question does not set it.
bool Failure_Reported = false;
} // namespace

void Stop_With_Failure(bool& cancel, Said& said, const std::string& text, int icon) {
    Ui().Set_Hourglass(false);
    said.Say(text, vbOKOnly + icon);
    cancel = true;
    Failure_Reported = true;
}

bool Stopped_By_Failure() {
    return Failure_Reported;
}

void Clear_Failure() {
    Failure_Reported = false;
}

bool Step_Doubling::Finite(const Ode_State& v) const {
    for (int i = 0; i < N; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

// Returns false on both paths so that a caller can return it directly. On_Non_Finite, when set,
// takes the place of the standard message.
bool Step_Doubling::Stop_Non_Finite(double x, Said& said) {
    Failure_Reported = true;
    if (!On_Non_Finite) {
        Stop_With_Failure(Cancel, said, Non_Finite_Text(x), vbExclamation);
        return false;
    }
    Cancel = true;
    Ui().Set_Hourglass(false);
    On_Non_Finite(x);
    return false;
}

void Step_Doubling::Say_Dwell_Advice_Once(Said& said) {
    if (Advice_Shown) return;
    std::string msg;
    Append_Dwell_Advice(msg);
    said.Say(msg, vbOKOnly + vbInformation);
    Advice_Shown = true;
}

// The step h no longer moves the time from x: Retry goes on, after the dwell advice; Cancel
// stops the run.
bool Step_Doubling::Step_Cannot_Advance(double h, double x, Said& said) {
    if (Stepsize_Warning(h, x, said) == vbCancel) {
        Cancel = true;
        Ui().Set_Hourglass(false);
        return false;
    }
    Say_Dwell_Advice_Once(said);
    return true;
}

void Step_Doubling::RK4(const Ode_State& y, const Ode_State& dydx, double x, double h,
                        Ode_State& yout) const {
    const double hh = h / 2, h6 = h / 6, xh = x + hh;
    Ode_State yt{}, dyt{}, dym{};
    for (int i = 0; i < N; ++i) yt[i] = y[i] + hh * dydx[i];
    Derivs(xh, yt, dyt);
    for (int i = 0; i < N; ++i) yt[i] = y[i] + hh * dyt[i];
    Derivs(xh, yt, dym);
    for (int i = 0; i < N; ++i) {
        yt[i] = y[i] + h * dym[i];
        // Sums the two midpoint slopes, which the last line weights by 2. It must come after yt[i]
        // has used the second one alone, and it frees dyt for the slope at the end.
        dym[i] += dyt[i];
    }
    Derivs(x + h, yt, dyt);
    for (int i = 0; i < N; ++i) yout[i] = y[i] + h6 * (dydx[i] + dyt[i] + 2 * dym[i]);
}

// Takes two half steps into y and one full step into yfull, retrying from the saved start until
// they agree within eps. On success x stands at the end of the step taken; dydx is left as a
// midpoint slope, so Run computes it afresh.
bool Step_Doubling::Quality_Step(Ode_State& y, Ode_State& dydx, double& x, double htry, double eps,
                                 const Ode_State& yscal, double& hdid, double& hnext, Said& said) {
    const Ode_State ysav = y, dysav = dydx;
    const double xsav = x;
    double h = htry, errmax = 0;
    Ode_State err{};
    for (;;) {
        const double hh = h / 2;
        Ode_State yt{}, yfull{};
        RK4(ysav, dysav, xsav, hh, yt);
        x = xsav + hh;
        Derivs(x, yt, dydx);
        RK4(yt, dydx, x, hh, y);
        x = xsav + h;
        if (x == xsav && !Step_Cannot_Advance(h, x, said)) return false;
        RK4(ysav, dysav, xsav, h, yfull);
        errmax = 0;
        for (int i = 0; i < N; ++i) {
            err[i] = y[i] - yfull[i];
            errmax = std::max(errmax, std::fabs(err[i] / yscal[i]));
        }
        // err and y are tested themselves because std::max here drops a NaN and errmax would not
        // show it. xsav is reported, since x already stands at the end of the trial.
        if (!Finite(err) || !Finite(y)) return Stop_Non_Finite(xsav, said);
        errmax /= eps;
        if (errmax <= 1) break;
        // A step that cannot shrink any more would loop for ever: the time no longer moves.
        const double shrunk = Safety * h * std::pow(errmax, Shrink_Exponent);
        if (xsav + shrunk == xsav && !Step_Cannot_Advance(shrunk, xsav, said)) return false;
        h = shrunk;
    }
    hdid = h;
    // An accepted errmax of 1 still gives 0.9 h, while 1/32 gives 1.8 h.
    hnext = errmax > Grow_Limit ? Safety * h * std::pow(errmax, Grow_Exponent) : 4 * h;
    for (int i = 0; i < N; ++i) y[i] += err[i] * Fifth_Order_Correction;
    return true;
}

// ystart is replaced only when x2 is reached; a run that returns false leaves it as it was.
bool Step_Doubling::Run(Ode_State& ystart, double x1, double x2, double eps, double h1, double hmin,
                        Said& said) {
    Advice_Shown = false;
    Cancel = false;
    N_Ok = N_Bad = 0;
    int kept = 0;
    double x = x1;
    double h = x2 > x1 ? std::fabs(h1) : -std::fabs(h1);
    Ode_State y = ystart, dydx{}, yscal{};
    // Two spacings back, so with a positive spacing the first point passes the distance test below
    // and is kept.
    double xsav = Keep_Start ? x - 2.0 * Keep_Spacing : x;
    for (int step = 1; step <= Max_Steps; ++step) {
        dydx = {};
        Derivs(x, y, dydx);
        if (!Finite(dydx)) return Stop_Non_Finite(x, said);
        for (int i = 0; i < N; ++i)
            yscal[i] = std::fabs(y[i]) + std::fabs(h * dydx[i]) + Scale_Floor;
        // Stopping at Max_Steps - 1 leaves room for the end point, which is kept whatever its
        // spacing.
        if (static_cast<float>(std::fabs(x - xsav)) > Keep_Spacing && kept < Max_Steps - 1) {
            ++kept;
            if (Keep) Keep(x, y);
            xsav = x;
        }
        if (Max_Step > 0 && std::fabs(h) > Max_Step) h = std::copysign(Max_Step, h);
        // Positive when the step would pass x2, in either direction. From 0 to 1 at x = 0.9 with h
        // = 0.3 it is 0.2 * 1.2, so h is cut to 0.1.
        if ((x + h - x2) * (x + h - x1) > 0) h = x2 - x;
        double hdid = 0, hnext = 0;
        if (!Quality_Step(y, dydx, x, h, eps, yscal, hdid, hnext, said)) return false;
        (hdid == h ? N_Ok : N_Bad)++;
        if ((x - x2) * (x2 - x1) >= 0) {
            ystart = y;
            if (Keep) Keep(x, y);
            return true;
        }
        // An hmin of 0 turns this question off. On Retry the run goes on with the small step
        // unchanged.
        if (std::fabs(hnext) < hmin) {
            if (Ask(Calc_Question::Solver_Step, Below_Minimum_Text, vbRetryCancel + vbExclamation,
                    said) == vbCancel) {
                Cancel = true;
                return false;
            }
            Say_Dwell_Advice_Once(said);
        }
        h = hnext;
    }
    Stop_With_Failure(Cancel, said, Too_Many_Steps_Text, vbInformation);
    return false;
}

std::string Stepsize_Text(double h, double x) {
    return "The step size has become insignificant in the Runge-Kutta ODE solver.\r\r Time step = "
           " " +
           Str(h) + "  sec,  Time position =  " + Str(x) +
           "  sec\r\rYour system may be too stiff or your accuracy too large. \r\r"
           "Try reducing the system K, changing the mass, or changing accuracy value. ";
}

// Step_Cannot_Advance stops on vbCancel and goes on with any other answer.
int Stepsize_Warning(double h, double x, Said& so_far) {
    return Ask(Calc_Question::Solver_Step, Stepsize_Text(h, x), vbRetryCancel + vbInformation,
               so_far);
}

void Append_Dwell_Advice(std::string& msg) {
    msg += "If your cam starts with a dwell at zero displacement, that will\r";
    msg += "cause the Runge-Kutta step size to be too small, and it will abort.\r\r";
    msg += "You must start your cam program cycle with a rise or a fall:\r";
    msg += "i.e., phase shift the cam program to do this dynamic analysis.\r\r";
}

std::string Non_Finite_Text(double x) {
    return "The solution has become infinite or undefined at time" + Str(x) +
           " sec.  The calculation has stopped.\r\rCheck the masses, spring rates, damping "
           "ratios and accuracy of the model.";
}

} // namespace velmora
