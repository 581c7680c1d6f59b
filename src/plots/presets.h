// The plot variables and presets offered by the selection screens: name lists by result level,
// the preset tables and their application, one-letter preset codes, slot recording, the segment
// list.
#pragma once

#include "plots/selection_screen.h"

#include <string>

namespace velmora {

void Load_Preset2_Names();
void Load_Preset4_Names();
void Load_PresetXY_Names();

void Load_Names(Combo_Box& combo);
// kind 2 or 4; any other kind offers the x-y preset.
void Load_Presets(Combo_Box& combo, int kind);
// True when the preset the box still shows (from an earlier visit) is one it now offers; one the
// design no longer offers is taken off the box.
bool Keep_Offered_Preset(Combo_Box& combo);
// "All" and one entry per segment, from the motion program screen's program and motion texts.
void Load_SegmentList(Combo_Box& combo, int count);

void Choose_Preset4(Selection_Screen& screen);
void Choose_Preset2(Selection_Screen& screen);
void Choose_Preset_P(Selection_Screen& screen);
void TrapPreset4(const std::string& code, std::string& preset_name, bool& found);
// Records the box's text as the variable of the slot (1 to 4).
void Variable_Picked(Selection_Screen& screen, Combo_Box& combo, int slot);
void Select_OK(Selection_Screen& screen, Combo_Box& combo, Combo_Box& enable_combo, int slot);

} // namespace velmora
