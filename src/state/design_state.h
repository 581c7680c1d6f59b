// The one design state of the program. Each subsystem keeps its members in its own part; the
// parts are joined here so every member is reached by its own name: DS.Num_Points, DS.Cam_Data.
#pragma once

#include "dynamics/compcam_state.h"
#include "dynamics/dynamics_state.h"
#include "engine/input_model.h"
#include "engine/motion_state.h"
#include "files/files_state.h"
#include "linkage/linkage_state.h"
#include "plots/plot_state.h"
#include "sizing/sizing_state.h"
#include "state/common_state.h"

namespace velmora {

struct Design_State : Common_State,
                      Motion_State,
                      Sizing_State,
                      Plot_State,
                      Files_State,
                      Dynamics_State,
                      Compcam_State,
                      Linkage_State,
                      Input_Model_State {
    // Member by member: what a refused file must leave exactly as it was.
    bool operator==(const Design_State&) const = default;
};

extern Design_State DS;

// Puts the whole state back to a freshly started program's (tests, and nothing else).
void Reset_Design_State_For_Test();

} // namespace velmora
