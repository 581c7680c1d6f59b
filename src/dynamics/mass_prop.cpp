// Default follower-train values of the current unit system.
#include "dynamics/mass_prop.h"

#include "state/design_state.h"

void MassProp() {}
