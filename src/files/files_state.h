// Design state of design files, exports and profile import.
#pragma once

#include <string>

struct Files_State {
    bool Read_Aborted = false, Read_Partial = false, Calc_Data_Loaded = false;
    std::string SVA_Export_Kind = "sva";
    int Num_Harmonics = 15;
    std::string FFT_Seg_Choice = "All";
    std::string FFT_Var_Text; // the Fourier screen's function box (cmb_Var1)
};
