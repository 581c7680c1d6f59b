// Design state of plotting and printing: the plot slots, presets and print settings.
#pragma once

#include <array>
#include <string>
#include <vector>

struct Plot_State {
    std::array<int, 5> Plot_Var_Index{};
    int This_Set = 0;
    int Plot_Window_Kind = 0;
    bool Window_Set = false;
    int Num_Print_Vars = 0;
    std::array<int, 5> Print_Decimals{};
    float Plot_Start_Angle = 0, Plot_End_Angle = 360;
    std::vector<std::string> Preset2_Names, Preset4_Names, PresetXY_Names;
};
