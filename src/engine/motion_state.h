// The motion program record: per-segment arrays 0..20 (slot 0 unused), the polynomial and
// B-spline fields of each segment, and the engine's shared working values of the current point.
#pragma once

#include "state/vb_array.h"

#include <array>
#include <string>

constexpr int Max_Segments = 20;
constexpr int Max_Conditions = 40;

template <class T> using Seg_Array = std::array<T, Max_Segments + 1>;

struct Motion_State {
    Seg_Array<std::string> Rise_Fall_Dwell, Prog_Code, Seg_Description, Seg_Low_Text, Seg_High_Text;
    Seg_Array<int> Seg_Program{}, Full_Half{}, Which_half{};
    Seg_Array<float> Beta_Deg{}, Beta_Rad{}, Shift{}, Gamma{}, Base_Shift{}, Total_Displacement{};
    std::array<bool, Max_Segments> SegDone{}; // rows 0..19 of the motion program screen
    VB_Array3<float> Firstlast{0, 20, 0, 2, 0, 3};

    // The current point, per radian, from a cam function to Store_Point.
    float S_Cur = 0, V_Cur = 0, A_Cur = 0, J_Cur = 0, Ping_Cur = 0;
    float Beta_Cur = 0;

    // Polynomial segments from boundary conditions: texts (segment 0..20, row 0..9).
    VB_Array2<std::string> S_boundary_cond{0, 20, 0, 9}, V_boundary_cond{0, 20, 0, 9},
        A_boundary_cond{0, 20, 0, 9}, J_boundary_cond{0, 20, 0, 9}, Pbound{0, 20, 0, 9},
        T_boundary_cond{0, 20, 0, 9};
    Seg_Array<int> No_of_Conditions{}, Seg_Num_Conds{};
    Seg_Array<bool> Polydone{};
    int Total_No_of_BCs = 0;
    int Num_Conds = 0;
    // Condition and coefficient tables (k 0..40, segment 0..20); index 0 of Coefficient = count.
    VB_Array2<float> Theta_Normalized{0, 40, 0, 20}, Eq{0, 40, 0, 20}, Boundary{0, 40, 0, 20},
        BC{0, 40, 0, 20}, Power{0, 40, 0, 20}, Pow{0, 40, 0, 20}, Coefficient{0, 40, 0, 20},
        Thetanorm{0, 40, 0, 20}, Equation{0, 40, 0, 20};
    VB_Array2<float> Constraints{0, 40, 0, 3};
    bool Bounds_Solved = false;

    // B-spline segments.
    std::array<int, Max_Segments + 1> Orders{};
    Seg_Array<int> Number_of_Knots{}, Interior_Knots{};
    VB_Array2<float> Knots{0, 66, 0, 20};
    Seg_Array<bool> EvenKnots{}, Splines_Calculated{};
    bool Knots_Changed = false;
};
