// The frame every cam law runs in: the point loop over the segment, the normalised angle, the
// fall inversion and the point store. Internal to the engine.
#pragma once

#include "engine/segment_driver.h"
#include "state/design_state.h"

namespace velmora {

// Displacement (from the segment's base) and its derivatives per radian at one point.
struct Law_Point {
    double S, V, A, J, P;
};

// The lift and the powers of beta in radians, read once per segment.
struct Law_Scale {
    double h, b1, b2, b3, b4;
};

// Runs law(x, theta) -> Law_Point at theta = 0, dtheta, ... <= beta (theta a single summed step
// by step, as the rows are laid out). mirror_fall: a fall ("F") stores the rise's mirror image.
template <class Law> void Run_Law(Law&& law, bool mirror_fall) {
    Get_Segment_Params();
    const float beta = DS.Beta_Cur, step = DS.Deltatheta;
    if (!(step > 0)) throw Run_Time_Error(Err_Invalid_Call);
    // x = theta / beta: the old run time faulted here on 0/0; nothing may be stored from it.
    if (beta == 0) throw Run_Time_Error(Err_Division_By_Zero);
    const bool fall = mirror_fall && DS.Rise_Fall_Dwell[DS.Seg] == "F";
    const float lift = DS.Lift;
    Segment_Store store(beta);
    for (float theta = 0; theta <= beta; theta += step) {
        const float x = theta / beta;
        const Law_Point q = law(static_cast<double>(x), theta);
        float S = static_cast<float>(q.S), V = static_cast<float>(q.V), A = static_cast<float>(q.A),
              J = static_cast<float>(q.J), P = static_cast<float>(q.P);
        if (fall) S = lift - S, V = -V, A = -A, J = -J, P = -P; // as Invert_For_Fall
        // The current point stays readable, as each point left it.
        DS.S_Cur = S, DS.V_Cur = V, DS.A_Cur = A, DS.J_Cur = J, DS.Ping_Cur = P;
        store.Put(theta, S, V, A, J, P);
    }
}

inline Law_Scale Current_Scale() {
    Get_Segment_Params();
    const double b = DS.Beta_Cur_Rad, b2 = DS.Beta_Cur_Rad_2;
    return {DS.Lift, b, b2, DS.Beta_Cur_Rad_3, b2 * b2};
}

inline bool Segment_Is_Fall() {
    return DS.Rise_Fall_Dwell[DS.Seg] == "F";
}
inline bool Segment_Is_Rise() {
    return DS.Rise_Fall_Dwell[DS.Seg] == "R";
}

} // namespace velmora
