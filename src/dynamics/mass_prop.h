// Default follower-train values of the current unit system.
#pragma once

void MassProp();
