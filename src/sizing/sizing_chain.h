// The calculation chain of the size-cam screen without the screen: pressure angle, curvature,
// then the drawing the caller passes, and Sized only when every step completed.
#pragma once

#include "state/design_kinds.h"
#include "state/notice.h"

#include <functional>

namespace velmora {

// Runs Autopress and AutoRad for follower type F, stopping at the first failure, then draw (when
// given; it adds what it has to say to the run's). When all of them complete, sets Sized and is
// Ok. On a failure (the drawing's included: it sets Calc_Cancel) it is not, with Calc_Cancel set,
// the sizing results as they were before the run and Sized unchanged. The run's boxes come back
// in the order they were met; a question on the way shows those before it first.
Said Calculate_Sizing(Follower_Type F, const std::function<void(Said&)>& draw = {});
// The sizing of a freshly built example: Calculate_Sizing, drawing nothing but computing the
// profile and then its world coordinates (columns 46, 47), which Autopress skips for examples.
Said Size_Example(Follower_Type F);
// The sizing results of the cam on view computed again on the inputs as they stand, by the steps
// of Calculate_Sizing (the follower's start radii first, the profile last), leaving the result
// levels alone: the drawing screen's conjugate cam, and the primary put back after it. Ok when
// every step completed; a failure puts back what the run wrote, with Calc_Cancel set.
Said Size_Cam_On_View(Follower_Type F);

} // namespace velmora
