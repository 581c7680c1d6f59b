// The link parameter array of the follower-driven linkages, rebuilt from the link dimensions.
#include "linkage/link_arrays.h"

#include "state/design_state.h"

void Fourbar_To_Link_Array(int n) {}
void Slider_To_Link_Array(int n) {}
