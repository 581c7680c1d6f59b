// The plot presets offered by the two-plot, four-plot and x-y selection screens.
#include "plots/presets.h"

#include "state/design_state.h"

void Load_Preset2_Names() {}
void Load_Preset4_Names() {}
void Load_PresetXY_Names() {}
