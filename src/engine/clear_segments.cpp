// Emptying the motion program.
#include "engine/clear_segments.h"

#include "state/design_state.h"

void Clear_All() { ClearSegs(); }
void ClearSegs() {}
