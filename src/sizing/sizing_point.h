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

// How a per-point formula meets a zero divisor or a value that no single holds. Single converts a
// value the formula goes on with; Stored, a value that goes into a column of the table as it is.
// Raise_At_Once: the old run time's failure, raised where it happens.
struct Raise_At_Once {
    static double Div(double num, double den) { return Checked_Div(num, den); }
    static float Single(double x) { return To_Single(x); }
    static float Stored(double x) { return To_Single(x); }
};
// Deferred_Check: nothing is raised inside a loop that gives up as a whole on any failure; it looks
// once after its last point. A check that may raise is a barrier that no store or computation
// moves across: checked at each value, the one-pass sizing took a tenth longer.
// - A quotient with a zero divisor is infinite or undefined, and times 0 it makes the sum NaN.
// - A value the formula goes on with adds its magnitude to the sum, so the sum is past the limit
//   when any one of them is (Within). A sum of many values near the limit may pass it too: the
//   loop then gives up on values that would fit, so only a loop whose points can be redone with
//   every check in place (the separate passes) may use this.
// - A stored value is left to Values_Within over its column after the loop: one past the largest
//   single has become infinite or the largest single, and the limit is below both.
struct Deferred_Check {
    double Sum = 0;
    double Div(double num, double den) {
        const double q = num / den;
        Sum += q * 0.0;
        return q;
    }
    float Single(double x) {
        Sum += std::fabs(x);
        return static_cast<float>(x);
    }
    static float Stored(double x) { return static_cast<float>(x); }
    // False when a value the loop went on with (or a quotient) failed; limit: at most the largest
    // single.
    bool Within(float limit) const { return Sum < limit; }
};
// True when every one of count values is finite and below limit in magnitude.
bool Values_Within(const float* values, int count, float limit);

// A translating follower's derivative of order 1 or 2 per radian of cam angle: V / Omega or
// A / Omega_Squared per second, times 180/pi per degree (one factor whatever the order), as is per
// radian. Empty for any other time base (each routine then applies its own rule for the point).
// Inline: every sizing loop converts each point.
// The same under a time base fixed where the loop is compiled (1 to 3), omega_power being omega
// or its square by the order, for a loop that asks for the time base once.
template <int Time_Base, class Check = Raise_At_Once>
inline float Per_Radian_Under(float value, float omega_power, Check&& check = {}) {
    static_assert(Time_Base >= 1 && Time_Base <= 3);
    if constexpr (Time_Base == 1)
        return check.Single(check.Div(value, omega_power));
    else if constexpr (Time_Base == 2)
        return check.Single(value * 180.0 / Pi);
    else
        return value;
}
// The same with the time base and the powers of omega given, for a loop that reads them once.
inline std::optional<float> Per_Radian(float value, int order, int time_base, float omega,
                                       float omega_squared) {
    const float power = order == 1 ? omega : omega_squared;
    switch (time_base) {
    case 1:
        return Per_Radian_Under<1>(value, power);
    case 2:
        return Per_Radian_Under<2>(value, power);
    case 3:
        return Per_Radian_Under<3>(value, power);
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
// The follower's line for the cam on view. The conjugate's follower stands opposite the primary's:
// turned by 180 degrees, and a translating roller's offset on a radial cam mirrored. The design
// keeps the primary's offset and angle, so showing the conjugate changes none of its inputs.
inline bool Conjugate_Offset_Mirrored() {
    return DS.Show_Option && DS.Camtype == Cam_Kind::Radial && DS.Translating &&
           DS.Followtype == Follower_Type::Roller;
}
inline float Conjugate_Offset() {
    return Conjugate_Offset_Mirrored() ? -DS.Offset : DS.Offset;
}
inline float Conjugate_Follower_Angle() {
    return DS.Show_Option ? DS.Follower_Angle + 180 : DS.Follower_Angle;
}

// The pressure angle (degrees) of a translating roller follower at one point: s and v, the
// follower's displacement and its rate per radian; d0, the distance along the line of motion at
// which s counts from 0 (sqrt(Rp^2 - Offset^2)).
template <class Check = Raise_At_Once>
inline float Roller_Pressure_Angle(float s, float v, float d0, float offset, Check&& check = {}) {
    return check.Stored(std::atan(check.Div(v - offset, s + d0)) * Rad_To_Deg);
}

// The radius of curvature of a translating roller's centre path at one point: r, the centre's
// distance along the line of motion; d1 and d2, the first two derivatives of the motion per
// radian; e, the offset of the line. Positive where the path is convex.
template <class Check = Raise_At_Once>
inline float Roller_Path_Rho(double r, float d1, float d2, double e, Check&& check = {}) {
    const double slip = static_cast<double>(d1) - e;
    const double num = std::pow(r * r + slip * slip, 1.5);
    const double den = r * r + slip * (2.0 * d1 - e) - r * d2;
    return check.Stored(check.Div(num, den));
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
