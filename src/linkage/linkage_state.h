// Design state of the cam-driven linkages: dimensions, mass properties, the linkage choice and
// the per-point result arrays that Dimension_Link_Arrays sizes.
#pragma once

#include "state/vb_array.h"

#include <array>
#include <string>

struct Linkage_State {
    float Link_1 = 0, Link_2 = 0, Link_3 = 0, Link_4 = 0, Link_5 = 0, Link_6 = 0, Link_4a = 0;
    float O4x = 0, O4y = 0, O6x = 0, O6y = 0, Offset6 = 0;
    std::array<float, 7> Mass_of_link{}, Inertia_of_link{}, Stiffness_of_link{}; // links 2..6
    VB_Array2<float> CG_of_link{0, 6, 0, 1};
    std::array<float, 10> Link_Params{};

    int Links = 4;
    int Link_Step_Mode = 1;
    int Link_Steps = 360;
    bool Drive_End_Effector = false, Link_Calculated = false;
    int Open_Cross_1 = 1, Open_Cross_2 = 1;
    bool Assemflag1 = true, Assemflag2 = true;
    int Linkage_Type = 0; // 0 fourbar, 1 sixbar (Watt II), 2 fourbar slider, 3 sixbar slider
    bool Fourbar_Slider = false, Sixbar_Slider = false;
    std::string Sixbar_Type = "W";

    // Per-point results (point 0..Num_Points first).
    VB_Array2<float> Link_Angle, Link_Omega, Link_Alpha;
    VB_Array3<float> Joint_XY;
    VB_Array1<float> Link_Ratio_1, Link_Ratio_2, Link_Ratio_3;
    std::array<VB_Array1<float>, 6> Normalised_Motion;
};

// Re-creates the per-point linkage arrays over points 0..n, cleared.
void Dimension_Link_Arrays(int n);
