// The shared steps of the plot and print selection screens: setup method, clearing, enabling the
// frames one after the other as variables are chosen, applying a preset.
#pragma once

#include "plots/selection_screen.h"

namespace velmora {

void Check_Printset(Selection_Screen& screen, int n);
void Clear_Labels(Selection_Screen& screen, int n);
void Clear_Variables(Selection_Screen& screen, int n);
void Print_Frames(Selection_Screen& screen, bool state, int n);
void Preset_Frame(Selection_Screen& screen, bool state);
// OK1 to OK4: box k has been chosen for the slot; k below 4 opens box k + 1.
void OK_Box(Selection_Screen& screen, int k, int slot);
void ClearPreset(Selection_Screen& screen, int n);
void Refresh_PlotSelect(Selection_Screen& screen, int n);

} // namespace velmora
