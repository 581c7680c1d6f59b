// The two parts of the design state a linkage position is solved from and into: the linkage
// record (links, crank motion, the result arrays) and the shared settings (the stop flag of long
// calculations, the unit change mark). A stage solver that takes these rather than reaching the
// whole design state is rebuilt only when one of these two parts changes.
#pragma once

#include "linkage/linkage_state.h"
#include "state/common_state.h"

#include <concepts>

namespace velmora {

struct Linkage_Parts {
    Linkage_State& Linkage;
    Common_State& Common;
    // Any state that holds both parts, as the design state does: Calc_Fourbar(DS, p, status).
    template <class State>
    requires std::derived_from<State, Linkage_State> && std::derived_from<State, Common_State>
    Linkage_Parts(State& state) : Linkage(state), Common(state) {}
};

} // namespace velmora
