// The motion program record: per-segment arrays 0..20 (slot 0 unused), the polynomial and
// B-spline fields of each segment, and the powers of the shaft speed. Part of the one design
// state DS (state/design_state.h).
#pragma once

#include "state/design_kinds.h"
#include "state/vb_array.h"

#include <array>
#include <string>

namespace velmora {

constexpr int Max_Segments = 20;
constexpr int Max_Conditions = 40;
constexpr int Max_Spline_Order = 26;   // the depth of the B-spline recursion table
constexpr int Max_Interior_Knots = 17; // the knot editor's rows

template <class T> using Seg_Array = std::array<T, Max_Segments + 1>;

struct Motion_State {
    // The record, one entry per segment 1..Num_Segments.
    Seg_Array<Motion_Kind> Rise_Fall_Dwell{};
    Seg_Array<std::string> Prog_Code, Seg_Description, Seg_Low_Text, Seg_High_Text;
    Seg_Array<int> Seg_Program{}, Full_Half{}, Which_half{};
    Seg_Array<float> Beta_Deg{}, Beta_Rad{}, Shift{}, Gamma{}, Base_Shift{}, Total_Displacement{};
    std::array<bool, Max_Segments> SegDone{}; // rows 0..19 of the motion program screen
    // (segment 0..20, place 1 first row / 2 last row, quantity 0..3 = S, V, A, J as stored)
    VB_Array3<float> Firstlast{0, 20, 0, 2, 0, 3};

    float Omega_Squared = 1.0f, Omega_Cubed = 1.0f;
    // The end position of a polynomial segment was left open: its lift comes from the result.
    bool End_Position_Open = false;

    // Polynomial segments from boundary conditions: texts (segment 0..20, row 0..9).
    VB_Array2<std::string> S_boundary_cond{0, 20, 0, 9}, V_boundary_cond{0, 20, 0, 9},
        A_boundary_cond{0, 20, 0, 9}, J_boundary_cond{0, 20, 0, 9}, Pbound{0, 20, 0, 9},
        T_boundary_cond{0, 20, 0, 9};
    Seg_Array<std::string> No_of_Conditions; // the typed count of conditions
    Seg_Array<int> Seg_Num_Conds{};
    Seg_Array<bool> Polydone{};
    std::array<int, Max_Conditions + 1> Total_No_of_BCs{}; // by segment
    int Num_Conds = 2;
    // Condition and coefficient tables (k 0..40, segment 0..20); index 0 of Coefficient = count.
    VB_Array2<float> Theta_Normalized{0, 40, 0, 20}, Eq{0, 40, 0, 20}, Boundary{0, 40, 0, 20},
        BC{0, 40, 0, 20}, Power{0, 40, 0, 20}, Pow{0, 40, 0, 20}, Coefficient{0, 40, 0, 20},
        Thetanorm{0, 40, 0, 20}, Equation{0, 40, 0, 20};
    // The conditions last collected: (k 1..n, 1 local angle in degrees / 2 order / 3 typed value)
    VB_Array2<float> Constraints{0, 40, 0, 3};
    bool Bounds_Solved = false;
    // Solver workspace of the polynomial system.
    VB_Array2<double> Poly_A{1, 40, 1, 40};
    VB_Array1<double> Poly_RHS{1, 40};

    // B-spline segments.
    Seg_Array<int> Orders{};
    Seg_Array<int> Number_of_Knots{}, Interior_Knots{};
    VB_Array2<float> Knots{0, 66, 0, 20}; // degrees from the segment's start
    Seg_Array<bool> EvenKnots{}, Splines_Calculated{};
    bool Knots_Changed = false;
    float Start_theta = 0, End_theta = 0; // carried by the design file only
    bool operator==(const Motion_State&) const = default;
};

} // namespace velmora
