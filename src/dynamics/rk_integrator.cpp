// Runge-Kutta with step doubling: two half steps against one full step give the error estimate,
// and the difference over 15 corrects the result to fifth order. A rejected trial shrinks the step
// and tries again from the same start in a loop; a run whose state or error stops being finite is
// stopped at once, since nothing downstream may receive it.
#include "dynamics/rk_integrator.h"

#include "state/design_state.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Safety = 0.9;
constexpr double Grow_Exponent = -0.2;
constexpr double Shrink_Exponent = -0.25;
constexpr float Grow_Limit = 0.0006f; // below it the next step is four times longer
constexpr double Fifth_Order_Correction = 0.06666666666666667;
constexpr double Scale_Floor = 1e-30;

bool Dwell_Advice_Shown = false;

bool Finite(const Ode_State& y, int n) {
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(y[i])) return false;
    return true;
}

void Stop_Non_Finite(double x) {
    MsgBox(Non_Finite_Text(x), vbOKOnly + vbExclamation);
    DS.Calc_Cancel = true;
    Ui().Set_Hourglass(false);
}

void Show_Dwell_Advice_Once() {
    if (Dwell_Advice_Shown) return;
    std::string msg;
    Append_Dwell_Advice(msg);
    MsgBox(msg, vbOKOnly + vbInformation);
    Dwell_Advice_Shown = true;
}

// Trials of one step from (xsav, ysav) until the scaled error is at most 1. Returns false when
// the run must stop (Cancel, or a non-finite error estimate).
bool Iterate_RKQC(Ode_State& y, Ode_State& dydx, double& h, const Ode_State& ysav,
                  const Ode_State& dysav, int n, double& x, double xsav, double eps,
                  const Ode_State& yscal, float& errmax, Ode_State& err, const Ode_Rhs& derivs) {
    for (;;) {
        const double hh = h / 2;
        Ode_State yt{}, yfull{};
        RK4(ysav, dysav, n, xsav, hh, yt, derivs);
        x = xsav + hh;
        derivs(x, yt, dydx);
        RK4(yt, dydx, n, x, hh, y, derivs);
        x = xsav + h;
        if (x == xsav) {
            if (Stepsize_Warning(h, x) == vbCancel) {
                DS.Calc_Cancel = true;
                Ui().Set_Hourglass(false);
                return false;
            }
            Show_Dwell_Advice_Once();
        }
        RK4(ysav, dysav, n, xsav, h, yfull, derivs);
        float ratio = 0;
        for (int i = 1; i <= n; ++i) {
            err[i] = y[i] - yfull[i];
            ratio = std::max(ratio, static_cast<float>(std::fabs(err[i] / yscal[i])));
        }
        if (!Finite(err, n) || !Finite(y, n)) {
            Stop_Non_Finite(xsav);
            return false;
        }
        errmax = static_cast<float>(ratio / eps);
        if (errmax <= 1) return true;
        h = Safety * h * std::pow(static_cast<double>(errmax), Shrink_Exponent);
    }
}

void Save_Point(double x, const Ode_State& y, int n) {
    ++DS.Kount;
    DS.Time_Array(DS.Kount) = static_cast<float>(x);
    for (int i = 1; i <= n; ++i) DS.Y_Array(i, DS.Kount) = static_cast<float>(y[i]);
}

} // namespace

void RK4(const Ode_State& y, const Ode_State& dydx, int n, double x, double h, Ode_State& yout,
         const Ode_Rhs& derivs) {
    const double hh = h / 2, h6 = h / 6, xh = x + hh;
    Ode_State yt{}, dyt{}, dym{};
    for (int i = 1; i <= n; ++i) yt[i] = y[i] + hh * dydx[i];
    derivs(xh, yt, dyt);
    for (int i = 1; i <= n; ++i) yt[i] = y[i] + hh * dyt[i];
    derivs(xh, yt, dym);
    for (int i = 1; i <= n; ++i) {
        yt[i] = y[i] + h * dym[i];
        dym[i] += dyt[i];
    }
    derivs(x + h, yt, dyt);
    for (int i = 1; i <= n; ++i) yout[i] = y[i] + h6 * (dydx[i] + dyt[i] + 2 * dym[i]);
}

bool RKQC(Ode_State& y, Ode_State& dydx, int n, double& x, double htry, double eps,
          const Ode_State& yscal, double& hdid, double& hnext, const Ode_Rhs& derivs) {
    const Ode_State ysav = y, dysav = dydx;
    const double xsav = x;
    double h = htry;
    DS.Calc_Cancel = false;
    float errmax = 0;
    Ode_State err{};
    if (!Iterate_RKQC(y, dydx, h, ysav, dysav, n, x, xsav, eps, yscal, errmax, err, derivs))
        return false;
    hdid = h;
    hnext = errmax > Grow_Limit ? Safety * h * std::pow(static_cast<double>(errmax), Grow_Exponent)
                                : 4 * h;
    for (int i = 1; i <= n; ++i) y[i] += err[i] * Fifth_Order_Correction;
    return true;
}

bool ODE_Int(Ode_State& ystart, int nvar, double x1, double x2, double eps, double h1,
             double hmin, int& nok, int& nbad, const Ode_Rhs& derivs) {
    Dwell_Advice_Shown = false;
    DS.Calc_Cancel = false;
    double x = x1;
    double h = x2 > x1 ? std::fabs(h1) : -std::fabs(h1);
    nok = nbad = 0;
    DS.Kount = 0;
    Ode_State y = ystart, dydx{}, yscal{};
    double xsav = x - 2.0 * DS.Delta_t;
    const float save_spacing = std::fabs(DS.Delta_t);
    for (int step = 1; step <= DS.Model_Steps; ++step) {
        dydx = {};
        derivs(x, y, dydx);
        if (!Finite(dydx, nvar)) {
            Stop_Non_Finite(x);
            return false;
        }
        for (int i = 1; i <= nvar; ++i) yscal[i] = std::fabs(y[i]) + std::fabs(h * dydx[i]) + Scale_Floor;
        if (static_cast<float>(std::fabs(x - xsav)) > save_spacing && DS.Kount < DS.Model_Steps - 1) {
            Save_Point(x, y, nvar);
            xsav = x;
        }
        if ((x + h - x2) * (x + h - x1) > 0) h = x2 - x;
        double hdid = 0, hnext = 0;
        if (!RKQC(y, dydx, nvar, x, h, eps, yscal, hdid, hnext, derivs)) return false;
        if (hdid == h)
            ++nok;
        else
            ++nbad;
        if ((x - x2) * (x2 - x1) >= 0) {
            ystart = y;
            Save_Point(x, y, nvar);
            return true;
        }
        if (std::fabs(hnext) < hmin) {
            if (MsgBox("Runge-Kutta step size has become smaller than minimum",
                       vbRetryCancel + vbExclamation) == vbCancel) {
                DS.Calc_Cancel = true;
                return false;
            }
            Show_Dwell_Advice_Once();
        }
        h = hnext;
    }
    MsgBox("Did not converge.  Took too many steps in the integration routine and has given up."
           "\r\r",
           vbOKOnly + vbInformation);
    DS.Calc_Cancel = true;
    Ui().Set_Hourglass(false);
    return false;
}

std::string Stepsize_Text(double h, double x) {
    return "The step size has become insignificant in the Runge-Kutta ODE solver.\r\r Time step =  " +
           Str(h) + "  sec,  Time position =  " + Str(x) +
           "  sec\r\rYour system may be too stiff or your accuracy too large. \r\r"
           "Try reducing the system K, changing the mass, or changing accuracy value. ";
}

int Stepsize_Warning(double h, double x) {
    return MsgBox(Stepsize_Text(h, x), vbRetryCancel + vbInformation);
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
