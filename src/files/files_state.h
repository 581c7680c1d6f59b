// Design state of design files, exports and profile import.
#pragma once

#include <string>

struct Files_State {
    bool Read_Aborted = false, Read_Partial = false, Calc_Data_Loaded = false;
    std::string SVA_Export_Kind = "sva";
    int Num_Harmonics = 15;
    std::string FFT_Seg_Choice = "All";
    std::string FFT_Var_Text; // the Fourier screen's function box (cmb_Var1)

    // The header and stored counts of the design file read last.
    std::string File_Product, File_Version_Text, File_Release_Text, File_Release_Copy;
    float File_Version = 0, File_Release = 0;
    bool V72_Variant = false; // a 7.2 / 7.5 file carries a results block
    int File_Max_Variables = 0, File_Data_Rows = 0, File_Max_Segments = 0, File_Max_Bounds = 0;
    // The last read got through the whole set-up (everything before the results table).
    bool Setup_Loaded = false;
};
