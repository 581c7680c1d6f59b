// Design state of plotting and printing: the plot slots, presets and print settings, the shared
// plot options of the plot windows and the input model of the print selection screen.
#pragma once

#include "state/design_kinds.h"

#include <array>
#include <string>
#include <vector>

namespace velmora {

// What the print selection screen shows and the printed tables read back: its column captions.
struct Print_Select_Input {
    std::array<std::string, 4> lbl_Function;
    bool operator==(const Print_Select_Input&) const = default;
};

struct Plot_State {
    std::array<int, 5> Plot_Var_Index{};
    int This_Set = 0;
    int Plot_Window_Kind = 0;
    bool Window_Set = false;
    int Num_Print_Vars = 0;
    std::array<int, 5> Print_Decimals{};
    float Plot_Start_Angle = 0, Plot_End_Angle = 360;
    std::vector<std::string> Preset2_Names, Preset4_Names, PresetXY_Names;

    int Plot_Style = 0;        // layout of the plot type screen, 4 polar; 0 before the first choice
    int Plot_Style_Option = 1; // 1 picture-box windows, 2 chart windows
    int Num_Sets = 0;
    Segment_Choice Seg_Choice;
    int OutputDest = 0; // 0 data grid, 1 printer, 2 print file
    int Print_Rows = 0, Print_Cols = 0;
    int Print_First = 0, Print_Last = 0;
    Print_Select_Input PrintSelect;
    bool operator==(const Plot_State&) const = default;
};

} // namespace velmora
