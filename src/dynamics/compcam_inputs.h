// The compensation screen's entries and acceptance: the checks of its five numeric boxes, and
// Next, which copies the compensating motion into the results table once the primary design is
// safely saved.
#pragma once

#include "state/notice.h"

#include <functional>

namespace velmora {

enum class Comp_Box { Mass, Spring, Preload, Eps, Max_Steps };

// Leaving a box (or Enter in it) after its text changed. A refused entry says why, puts back the
// box's replacement text, stores nothing and is not Ok. An accepted one stores the value; the
// three follower boxes then recalculate, and what that run said comes back with it. An accuracy
// below 0.0001 is asked about (Ask).
Said Comp_Box_LostFocus(Comp_Box box);

// The default accuracy text under the number format.
void Update_Eps();

// Largest step limit the max-steps box accepts.
inline constexpr int Comp_Max_Steps_Limit = 1000000;

// Copies the compensating motion into Cam_Data columns 1 to 4 and 7, with its velocity and
// acceleration in the results table's time-base convention.
void Copy_Comp_Motion();

// Next on the compensation screen. Asks before overwriting the primary motion; an unsaved design
// is first saved through save_as, which returns true only when the file was written. A Cancel in
// the box or a save that did not happen changes nothing. On acceptance sets CompCam_Calc, copies
// the motion and clears the result levels that the old motion fed; returns true (the caller then
// shows the size-cam screen).
bool Comp_Next(const std::function<bool()>& save_as);

} // namespace velmora
