// What the plot and print selection routines reach on a selection screen: the variable boxes,
// the slot labels, the preset box, the frames and Clear buttons, the setup method and Next.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace velmora {

struct Combo_Box {
    std::vector<std::string> Items;
    std::string Text;
    bool Enabled = true;
    void Clear() { Items.clear(); }
    void AddItem(const std::string& s) { Items.push_back(s); }
};

struct Selection_Screen {
    std::array<Combo_Box, 5> cmb_Var;           // boxes 1 to 4 (element 0 unused)
    std::array<bool, 5> fra_Function_Enabled{}; // frames 1 to 4
    std::array<bool, 5> cmd_Clear_Enabled{};    // Clear buttons 1 to 4
    std::array<std::string, 4> lbl_Function;    // slots 1 to 4
    Combo_Box cmb_Preset;
    bool fra_Preset_Enabled = true, cmd_ClearPreset_Enabled = true;
    int opt_PrintSet = 0; // 0 "Preset Formats", 1 "Mix and Match"
    bool cmd_Done_Enabled = false;
    std::string Focus; // the control that took the focus last
};

} // namespace velmora
