// The conventions every sizing loop shares: which columns hold the motion, the conjugate cam,
// the link ratios of a cam-driven linkage, the time-base conversions to per-radian derivatives,
// and the failure trap of the sizing chain (a trapped failure always stops the run).
#pragma once

#include "state/columns.h"
#include "state/constants.h"
#include "state/design_state.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

// Columns of S, V, A: the polydyne motion while it is computed, else the plain motion.
struct Motion_Columns {
    int S, V, A;
};
inline Motion_Columns Motion_Source() {
    return DS.Polydyne_Calc ? Motion_Columns{Col_Polydyne_S, Col_Polydyne_V, Col_Polydyne_A}
                            : Motion_Columns{Col_Displacement, Col_Velocity, Col_Acceleration};
}

// r1, r2, r3 of a point: the linkage's ratios while its end effector drives the cam, a ratio of
// exactly 0 counting as 1; otherwise 1.
struct Link_Ratios {
    float R1 = 1, R2 = 1, R3 = 1;
};
Link_Ratios Link_Ratios_Driven(int i); // the linkage's ratios at point i
inline Link_Ratios Link_Ratios_At(int i) {
    return DS.Drive_End_Effector ? Link_Ratios_Driven(i) : Link_Ratios{};
}

// A translating follower's derivative of order 1 or 2 per radian of cam angle: V / Omega or
// A / Omega_Squared per second, times 180/pi per degree (one factor whatever the order), as is per
// radian. Empty for any other time base (each routine then applies its own rule for the point).
// Inline: every sizing loop converts each point.
// The same with the time base and the powers of omega given, for a loop that reads them once.
inline std::optional<float> Per_Radian(float value, int order, int time_base, float omega,
                                       float omega_squared) {
    switch (time_base) {
    case 1:
        return To_Single(Checked_Div(value, order == 1 ? omega : omega_squared));
    case 2:
        return To_Single(value * 180.0 / Pi);
    case 3:
        return value;
    default:
        return std::nullopt;
    }
}
inline std::optional<float> Per_Radian(float value, int order) {
    return Per_Radian(value, order, DS.Time_Base, DS.Omega, DS.Omega_Squared);
}

// The conjugate cam's follower motion while the draw-cam screen shows it.
inline float Conjugate_S(float s) {
    return DS.Show_Option ? DS.Liftmax - s : s;
}
inline float Conjugate_D(float d) {
    return DS.Show_Option ? -d : d;
}

// The pressure angle (degrees) of a translating roller follower at one point: s and v, the
// follower's displacement and its rate per radian; d0, the distance along the line of motion at
// which s counts from 0 (sqrt(Rp^2 - Offset^2)).
inline float Roller_Pressure_Angle(float s, float v, float d0, float offset) {
    return To_Single(std::atan(Checked_Div(v - offset, s + d0)) * Rad_To_Deg);
}

// The radius of curvature of a translating roller's centre path at one point: r, the centre's
// distance along the line of motion; d1 and d2, the first two derivatives of the motion per
// radian; e, the offset of the line. Positive where the path is convex.
inline float Roller_Path_Rho(double r, float d1, float d2, double e) {
    const double slip = static_cast<double>(d1) - e;
    const double num = std::pow(r * r + slip * slip, 1.5);
    const double den = r * r + slip * (2.0 * d1 - e) - r * d2;
    return To_Single(Checked_Div(num, den));
}

// The failure trap of a sizing procedure: reports through Error under its name and sets
// Calc_Cancel, so no caller can take a failed run for a sized cam. False on failure.
bool Sizing_Trap(const std::string& procedure, const std::function<void()>& body);

// Marks one run of the sizing chain. The outermost run clears Calc_Cancel once when it starts;
// the procedures it calls leave the flag alone, so a failure at one point is never forgotten.
// When the outermost run ends with Calc_Cancel set, the results table, the pivot track and the
// sizing results are put back as they were before it: nothing of a failed run is half-applied.
class Sizing_Run {
public:
    Sizing_Run();
    ~Sizing_Run();
    Sizing_Run(const Sizing_Run&) = delete;
    Sizing_Run& operator=(const Sizing_Run&) = delete;

private:
    struct Snapshot;
    std::unique_ptr<Snapshot> Saved; // held by the outermost run only, for its length only
};

} // namespace velmora
