// Test fixture of the sizing tests: a fresh design with a dwell-rise-dwell-fall motion written
// into Cam_Data from closed forms (cycloidal rise and fall), so the tests do not need the engine,
// and numeric differentiation of closed-form curves for the independent checks.
#pragma once

#include "support/fresh_state.h"

#include <cmath>
#include <functional>

using namespace velmora;

// Displacement and its first two derivatives per radian of cam angle.
struct Motion_Value {
    double S, S1, S2, S3;
};

// Cycloidal rise over 0..120 deg, dwell to 180, cycloidal fall to 300, dwell to 360.
inline Motion_Value DRDF_Motion(double theta_deg, double h) {
    const double two_pi = 2 * M_PI, beta = two_pi / 3;
    auto cyc = [&](double t) {
        const double x = t / beta;
        return Motion_Value{h * (x - std::sin(two_pi * x) / two_pi),
                            h / beta * (1 - std::cos(two_pi * x)),
                            two_pi * h / (beta * beta) * std::sin(two_pi * x),
                            two_pi * two_pi * h / (beta * beta * beta) * std::cos(two_pi * x)};
    };
    const double t = theta_deg * M_PI / 180;
    if (theta_deg <= 120) return cyc(t);
    if (theta_deg <= 180) return {h, 0, 0, 0};
    if (theta_deg <= 300) {
        const Motion_Value m = cyc(t - M_PI);
        return {h - m.S, -m.S1, -m.S2, -m.S3};
    }
    return {0, 0, 0, 0};
}

class Sizing_Test : public Fresh_State {
protected:
    void SetUp() override {
        Fresh_State::SetUp();
        DS.Starting_Up = false;
        DS.Camtype = Cam_Kind::Radial;
        DS.Translating = true;
        DS.Followtype = Follower_Type::Roller;
        DS.Rotflag = 1;
        DS.ArmDirect = 1;
        DS.In_Out = -1;
        DS.Top_Bot = 1;
        DS.Offset = 0;
        DS.Shift_Angle = 0;
        DS.Follower_Angle = 0;
        DS.Prime_Rad = 3;
        DS.Follow_Rad = 0.5f;
        DS.Cutter_Radius = 0.75f;
        DS.Keyway_Location = "12 O'clock";
        DS.Unit_Labels[1] = "in";
        DS.Unit_Labels[6] = "in";
        Load_Motion(1.0, 3, 1.0f);
    }

    // Fills columns 0 to 4 at Deltatheta = step with the motion of law scaled to lift h, its
    // derivatives in the table convention of the time base (per second at speed omega, per
    // degree, per radian).
    void Load_Motion(double h, int time_base, float omega, float step = 1.0f,
                     const std::function<Motion_Value(double, double)>& law = DRDF_Motion) {
        DS.Deltatheta = step;
        DS.Num_Points = static_cast<int>(std::lround(360 / step));
        Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
        DS.Time_Base = time_base;
        DS.Omega = omega;
        // Per degree every derivative carries the one factor pi/180, whatever its order.
        const double w = time_base == 1 ? omega : 1;
        const double g = time_base == 2 ? 3.141592654 / 180 : 1;
        for (int i = 0; i <= DS.Num_Points; ++i) {
            const double theta = i * step;
            const Motion_Value m = law(theta, h);
            DS.Cam_Data(0, i) = static_cast<float>(theta);
            DS.Cam_Data(1, i) = static_cast<float>(m.S);
            DS.Cam_Data(2, i) = static_cast<float>(m.S1 * w * g);
            DS.Cam_Data(3, i) = static_cast<float>(m.S2 * w * w * g);
            DS.Cam_Data(4, i) = static_cast<float>(m.S3 * w * w * w * g);
        }
        DS.Liftmax = static_cast<float>(h);
        DS.Lift = static_cast<float>(h);
    }
};

// A plane curve given by a closed form of the cam angle (degrees).
using Curve = std::function<void(double theta_deg, double& x, double& y)>;

// Tangent (per radian) and signed curvature of a curve by central differences.
struct Curve_Local {
    double Tx, Ty, Kappa;
};
inline Curve_Local Differentiate(const Curve& c, double theta_deg) {
    const double h = 1e-3; // degrees
    double x0, y0, xp, yp, xm, ym;
    c(theta_deg, x0, y0);
    c(theta_deg + h, xp, yp);
    c(theta_deg - h, xm, ym);
    const double hr = h * M_PI / 180;
    const double tx = (xp - xm) / (2 * hr), ty = (yp - ym) / (2 * hr);
    const double ax = (xp - 2 * x0 + xm) / (hr * hr), ay = (yp - 2 * y0 + ym) / (hr * hr);
    const double speed = std::hypot(tx, ty);
    return {tx, ty, (tx * ay - ty * ax) / (speed * speed * speed)};
}
