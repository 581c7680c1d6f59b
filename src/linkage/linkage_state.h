// Design state of the cam-driven linkages: the linkage description (dimensions, branch choices,
// mass properties), the derived ground values, the per-position scalars of the last solved point,
// the per-point result arrays that Dimension_Link_Arrays sizes, and the input model of the three
// linkage screens (their numbered dimension fields, unit labels and branch options).
#pragma once

#include "linkage/linkage_kinds.h"
#include "state/vb_array.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// The texts and choices of one linkage screen (frm_Linkage, frm_CamSlider4 or frm_CamSlider6),
// kept in the design state so the geometry readers work whether the screen exists or not.
struct Linkage_Screen_Input {
    static constexpr int Field_Count = 22;
    std::array<std::string, Field_Count> txt_Linkout;
    std::array<std::string, 13> lbl_Units;
    std::array<bool, 2> opt_OpenCross1{true, false}; // 0 "Open", 1 "Crossed"
    std::array<bool, 2> opt_OpenCross2{true, false};
    int hsc_speed = 16384; // animation speed scroll bar
    std::string txt_Cycles = " 1";
    bool operator==(const Linkage_Screen_Input&) const = default;
};

struct Linkage_State {
    // Linkage_Record.
    Linkage_Layout Linkage_Type = Linkage_Layout::Fourbar;
    Link_Count Links = Link_Count::Four;
    Link_Screen_Kind Linkage_Kind = Link_Screen_Kind::Linkage;
    bool Fourbar_Slider = false, Sixbar_Slider = false;
    Sixbar_Chain Sixbar_Type = Sixbar_Chain::Watt;
    float Theta1 = 0, Theta1_Rad = 0;
    float Link_1 = 0, Link_2 = 0, Link_3 = 0, Link_4 = 0, Link_5 = 0, Link_6 = 0, Link_4a = 0;
    float Delta2 = 0, Delta4 = 0;
    float O4x = 0, O4y = 0, O6x = 0, O6y = 0;
    float S3x = 0, S3y = 0;
    float Offset6 = 0, Global_Slider_angle_deg = 0;
    int Open_Cross_1 = 1, Open_Cross_2 = 1; // 1 open, 2 crossed
    int Assemflag1 = -1, Assemflag2 = -1;   // -1 open, +1 crossed
    bool Drive_End_Effector = false, Link_Calculated = false;
    std::array<float, 10> Link_Params{};
    std::array<float, 7> Mass_of_link{}, Inertia_of_link{}, Stiffness_of_link{}; // links 2..6
    VB_Array2<float> CG_of_link{0, 6, 0, 1}; // (link, 0 distance / 1 angle in radians)

    // Second-stage ground values derived by Fourbar_To_Link_Array.
    float O6_Rel_X = 0, O6_Rel_Y = 0;
    float Ground2_Length = 0, Ground2_Angle_Deg = 0, Ground2_Angle = 0;
    float S3_Length = 0, S3_Angle_Deg = 0, S3_Angle = 0;
    // Angles in radians set by the geometry readers.
    float Stage2_Delta4_Rad = 0, Delta4_Rad = 0;
    float Slider_Angle_Deg = 0, Slider_Angle_Rad = 0;

    // Per-position scalars: the last solved (or reached) point.
    float Link_Input_Angle = 0, Link_Input_Angle_Deg = 0;
    float Theta2 = 0, Theta2_Rad = 0, Omega2 = 0, Alpha2 = 0;
    float Theta3_Rad = 0, Theta4_Rad = 0, Theta5_Rad = 0, Theta6_Rad = 0;
    float Omega3 = 0, Omega4 = 0, Omega5 = 0, Omega6 = 0;
    float Alpha3 = 0, Alpha4 = 0, Alpha5 = 0, Alpha6 = 0;
    bool Position_Solved = false;
    int Link_Direction = 1;
    int Link_Index = 0;

    // Calculation settings shared with the screens.
    int Link_Step_Mode = 1;
    int Link_Steps = 360;
    // Time stamps of the linkage positions, exported with them (seconds).
    float Link_Time_Start = 0, Link_Cycle_Time = 0, Link_Time_Step = 0;
    bool SVAJ_Point_Changed = false, Linkage_Plot = false;
    bool Back_From_MassProp = false, Back_From_Linkplots = false;
    int Max_Avg_Mode = 2; // mass reflection: 1 mean, 2 largest magnitude

    // Per-point results, point 0..Num_Points first.
    VB_Array2<float> Link_Angle, Link_Omega, Link_Alpha;
    VB_Array3<float> Joint_XY;
    VB_Array1<float> Link_Ratio_1, Link_Ratio_2, Link_Ratio_3;
    VB_Array1<float> Norm_Input_Pos, Norm_Output_Pos, Norm_Input_Vel, Norm_Output_Vel,
        Norm_Input_Acc, Norm_Output_Acc;
    // 1 where the last calculation solved the point. Rows skipped by the stride or cleared by a
    // failed assembly are 0, and the ratio curves leave them out of every extreme.
    VB_Array1<uint8_t> Link_Row_Solved;

    // Input models of the linkage screens.
    Linkage_Screen_Input Linkage_Screen, CamSlider4, CamSlider6;
    bool operator==(const Linkage_State&) const = default;
};

// Re-creates the linkage's per-point arrays over points 0..n, cleared.
void Dimension_Link_Arrays(Linkage_State& linkage, int n);

// The design solves its linkage as the screen of kind describes it: Linkage_Kind (which solver
// the positions take), the two slider flags and, for the pin-jointed linkage, the Watt chain.
bool Holds_Screen_Kind(const Linkage_State& linkage, Link_Screen_Kind kind);
void Set_Screen_Kind(Linkage_State& linkage, Link_Screen_Kind kind);
// The layout chosen on the linkage-type picker: its number, its link count and its screen's kind.
void Set_Linkage_Layout(Linkage_State& linkage, Linkage_Layout layout);

} // namespace velmora
