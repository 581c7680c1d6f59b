// The two parts of the design state a segment of the motion program is computed from and into:
// the motion program record (conditions, coefficient tables, knots) and the shared settings
// (angle step, time base, shaft speed, lift, result levels). A routine that takes these rather
// than reaching the whole design state is rebuilt only when one of these two parts changes.
#pragma once

#include "engine/motion_state.h"
#include "state/common_state.h"

#include <concepts>

namespace velmora {

struct Motion_Parts {
    Motion_State& Motion;
    Common_State& Common;
    // Any state that holds both parts, as the design state does: Solve_Poly(DS, seg).
    template <class State>
    requires std::derived_from<State, Motion_State> && std::derived_from<State, Common_State>
    Motion_Parts(State& state) : Motion(state), Common(state) {}
};

} // namespace velmora
