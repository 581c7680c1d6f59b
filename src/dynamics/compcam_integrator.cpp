// Runge-Kutta steps, step-doubling quality control and the interval driver of the compensating
// follower's integration, with the textbook constants of step doubling.
#include "dynamics/compcam_integrator.h"

#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <cmath>
#include <string>

namespace {
constexpr double Safety = 0.9, Pshrink = -0.25, Pgrow = -0.2, Errcon = 0.0006;

void Check_Finite(const Qel_Vector& v) {
    if (!std::isfinite(v[1]) || !std::isfinite(v[2])) throw Run_Time_Error(6);
}
} // namespace

std::string Comp_Stepsize_Message(double h, double x) {
    return "The step size has become insignificant in the Runge-Kutta ODE solver.\r\r"
           " Time step =  " +
           Str(h) + "  sec,  Time position =  " + Str(x) +
           "  sec\r\r"
           "Your system may be too stiff or your accuracy too large. \r\r"
           "Try reducing the system K, changing the mass, or changing accuracy value. ";
}

std::string Comp_Dwell_Advice() {
    return "If your cam starts with a dwell at zero displacement, that will\r"
           "cause the Runge-Kutta step size to be too small, and it will abort.\r\r"
           "You must start your cam program cycle with a rise or a fall:\r"
           "i.e., phase shift the cam program to do this dynamic analysis.\r\r";
}

void Qel_Integrator::Show_Dwell_Advice() {
    if (Advice_Shown) return;
    MsgBox(Comp_Dwell_Advice(), vbOKOnly + vbInformation);
    Advice_Shown = true;
}

void Qel_Integrator::Runge_Kutta_4(const Qel_Vector& y, const Qel_Vector& dydx, double x, double h,
                                   Qel_Vector& yout) {
    const double hh = h * 0.5, h6 = h / 6, xh = x + hh;
    Qel_Vector yt{}, dyt{}, dym{};
    for (int i = 1; i <= 2; ++i) yt[i] = y[i] + hh * dydx[i];
    Derivs(xh, yt, dyt);
    for (int i = 1; i <= 2; ++i) yt[i] = y[i] + hh * dyt[i];
    Derivs(xh, yt, dym);
    for (int i = 1; i <= 2; ++i) {
        yt[i] = y[i] + h * dym[i];
        dym[i] += dyt[i];
    }
    Derivs(x + h, yt, dyt);
    for (int i = 1; i <= 2; ++i) yout[i] = y[i] + h6 * (dydx[i] + dyt[i] + 2 * dym[i]);
    Check_Finite(yout);
}

bool Qel_Integrator::Runge_Kutta_QC(Qel_Vector& y, Qel_Vector& dydx, double& x, double htry,
                                    double eps, const Qel_Vector& yscal, double& hdid,
                                    double& hnext) {
    const double xsav = x;
    const Qel_Vector ysav = y, dysav = dydx;
    Qel_Vector ytemp{};
    double h = htry, errmax = 0;
    for (;;) {
        const double hh = h * 0.5;
        Runge_Kutta_4(ysav, dysav, xsav, hh, ytemp);
        x = xsav + hh;
        Derivs(x, ytemp, dydx);
        Runge_Kutta_4(ytemp, dydx, x, hh, y);
        x = xsav + h;
        if (x == xsav) {
            if (MsgBox(Comp_Stepsize_Message(h, x), vbRetryCancel + vbInformation) == vbCancel)
                return false;
            Show_Dwell_Advice();
        }
        Runge_Kutta_4(ysav, dysav, xsav, h, ytemp);
        errmax = 0;
        for (int i = 1; i <= 2; ++i) {
            ytemp[i] = y[i] - ytemp[i];
            errmax = std::max(errmax, std::fabs(ytemp[i] / yscal[i]));
        }
        errmax /= eps;
        if (!std::isfinite(errmax)) throw Run_Time_Error(6);
        if (errmax <= 1.0) break;
        // A step that cannot shrink any more would loop for ever: the time no longer moves.
        const double shrunk = std::pow(errmax, Pshrink) * (h * Safety);
        if (xsav + shrunk == xsav) {
            if (MsgBox(Comp_Stepsize_Message(shrunk, xsav), vbRetryCancel + vbInformation) ==
                vbCancel)
                return false;
            Show_Dwell_Advice();
        }
        h = shrunk;
    }
    hdid = h;
    hnext = errmax > Errcon ? std::pow(errmax, Pgrow) * (h * Safety) : 4 * h;
    for (int i = 1; i <= 2; ++i) y[i] += ytemp[i] * 0.06666666666666667;
    Check_Finite(y);
    return true;
}

void Qel_Integrator::Store(double x, const Qel_Vector& y) {
    ++Comp_Kount;
    Comp_Time.push_back(x);
    Comp_State.push_back(y);
}

bool Qel_Integrator::OdeInt(Qel_Vector& ystart, double x1, double x2, double eps, double h1,
                            double hmin) {
    Advice_Shown = false;
    N_Ok = N_Bad = 0;
    Comp_Kount = 0;
    Comp_Time.assign(1, x1);
    Comp_State.assign(1, ystart);
    double x = x1;
    // The step takes the direction of the interval; the old negative-step notice is not shown.
    double h = x2 > x1 ? std::fabs(h1) : -std::fabs(h1);
    Qel_Vector y = ystart, dydx{}, yscal{};
    double xsav = x;
    try {
        for (int step = 1; step <= Max_Steps; ++step) {
            Derivs(x, y, dydx);
            Check_Finite(dydx);
            for (int i = 1; i <= 2; ++i)
                yscal[i] = std::fabs(h * dydx[i]) + std::fabs(y[i]) + 1e-30;
            if (x != xsav && Comp_Kount < Max_Steps - 1) {
                Store(x, y);
                xsav = x;
            }
            if ((x + h - x2) * (x + h - x1) > 0) h = x2 - x;
            double hdid = 0, hnext = 0;
            if (!Runge_Kutta_QC(y, dydx, x, h, eps, yscal, hdid, hnext)) {
                DS.Calc_Cancel = true;
                return false;
            }
            (hdid == h ? N_Ok : N_Bad)++;
            if ((x2 - x1) * (x - x2) >= 0) {
                ystart = y;
                Store(x, y);
                return true;
            }
            if (std::fabs(hnext) < hmin) {
                if (MsgBox("Runge-Kutta step size has become smaller than minimum",
                           vbRetryCancel + vbExclamation) == vbCancel) {
                    DS.Calc_Cancel = true;
                    return false;
                }
                Show_Dwell_Advice();
            }
            h = hnext;
        }
    } catch (const Run_Time_Error& e) {
        // Retrying the same evaluation would only fail again or carry a NaN on: stop.
        Error(e.Number, "Qel_Derivs");
        DS.Calc_Cancel = true;
        return false;
    }
    MsgBox("Did not converge.  Took too many steps in the integration routine and has given "
           "up.\r\r",
           vbOKOnly + vbInformation);
    DS.Calc_Cancel = true;
    return false;
}
