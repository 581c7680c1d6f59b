// The conventions every sizing loop shares: which columns hold the motion, the conjugate cam,
// the link ratios of a cam-driven linkage, the time-base conversions to per-radian derivatives,
// and the failure trap of the sizing chain (a trapped failure always stops the run).
#pragma once

#include "state/columns.h"
#include "state/constants.h"
#include "state/design_state.h"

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
inline std::optional<float> Per_Radian(float value, int order) {
    switch (DS.Time_Base) {
    case 1:
        return To_Single(Checked_Div(value, order == 1 ? DS.Omega : DS.Omega_Squared));
    case 2:
        return To_Single(value * 180.0 / Pi);
    case 3:
        return value;
    default:
        return std::nullopt;
    }
}

// The conjugate cam's follower motion while the draw-cam screen shows it.
inline float Conjugate_S(float s) {
    return DS.Show_Option ? DS.Liftmax - s : s;
}
inline float Conjugate_D(float d) {
    return DS.Show_Option ? -d : d;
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
