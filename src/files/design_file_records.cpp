// The record walks of the design-file blocks. Every index that comes from a file is checked
// before it is used: a stored count that does not fit the design's tables raises error 9 and
// takes the reader's failure path instead of touching memory outside a table.
#include "files/design_file_records.h"

#include "engine/program_codes.h"
#include "engine/segment_driver.h"
#include "linkage/link_arrays.h"
#include "sizing/prime_radius.h"
#include "state/design_state.h"
#include "state/initialize.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace velmora {

namespace {

template <class A> auto& At(A& a, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= a.size()) throw Run_Time_Error(Err_Subscript);
    return a[static_cast<std::size_t>(i)];
}

std::string N(int i) {
    return std::to_string(i);
}

[[noreturn]] void Bad_Data(const std::string& what) {
    throw Run_Time_Error(Err_Type_Mismatch, "Bad data in the file: " + what);
}

// A kind the file keeps as its number: written as that number; at reading a number no kind
// has refuses the file, naming the field.
template <class Kind, class Of>
void Number_Kind_Rec(Record_Channel& ch, const char* field, Kind& kind, Of kind_of) {
    int number = Kind_Number(kind);
    ch.Rec(field, number);
    if (!ch.Reading()) return;
    const auto read = kind_of(number);
    if (!read) Bad_Data(field);
    kind = *read;
}

constexpr int Max_File_Variables = 1000;

// The sizes a file gives must describe a table this program can hold: at most 20 segments and
// 40 conditions, and one of the four angle steps with its own number of points.
void Check_Sizes() {
    if (DS.Num_Segments < 1 || DS.Num_Segments > Max_Segments) Bad_Data("No of segments");
    if (DS.File_Max_Segments < 0 || DS.File_Max_Segments > Max_Segments)
        throw Run_Time_Error(Err_Subscript);
    if (DS.File_Max_Bounds < 0 || DS.File_Max_Bounds > Max_Conditions)
        throw Run_Time_Error(Err_Subscript);
    // More stored columns than any layout ever had cannot be a design (and would overflow the
    // count of columns read).
    if (DS.File_Max_Variables < 0 || DS.File_Max_Variables > Max_File_Variables)
        Bad_Data("Max Variables");
    const float d = DS.Deltatheta;
    if (d != 1.0f && d != 0.5f && d != 0.25f && d != 0.125f) Bad_Data("Deltatheta");
    if (DS.Num_Points != static_cast<int>(360 / d)) Bad_Data("Max Data Points used");
}

// What the segment's program list shows for its stored code (the 7.2 layout stores that text).
std::string Shown_Program(int i) {
    return Program_Shown_For(At(DS.Prog_Code, i));
}

} // namespace

int Constraint_Rows() {
    if (DS.Num_Segments >= Max_Segments) return 0; // no slot after the last segment
    const int slot = DS.Num_Segments + 1;
    const int rows = CInt(Val(At(DS.No_of_Conditions, slot)));
    // More rows than the table holds: no save could write them, so no read keeps them (the
    // oldest layouts end before the rows, and would otherwise open a design that cannot be
    // saved).
    if (rows > DS.Constraints.UBound(1)) Bad_Data("No of conditions for segment (" + N(slot) + ")");
    return rows;
}

void Check_Counts() {
    for (int i = 1; i <= DS.Num_Segments; ++i) Knot_Count(i);
    Constraint_Rows();
}

int Knot_Count(int i) {
    const long long n =
        static_cast<long long>(CInt(Val(At(DS.No_of_Conditions, i)))) + At(DS.Orders, i);
    if (n > DS.Knots.UBound(1)) throw Run_Time_Error(Err_Subscript);
    return static_cast<int>(std::max(n, 0LL));
}

void Model_Override(bool old_type_1) {
    auto set = [](float mass, float spring, float stiffness, float zeta) {
        // Forces the file keeps were run on the inputs it stored: inputs taken from the model
        // instead are not theirs, so the forces (and what rests on them) fall. The train's
        // stiffness is none of theirs (the force run does not read it), and the file does not
        // keep it: it is only taken from the model.
        const auto same = [](float a, float b) {
            return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
        };
        if (!same(DS.Mass, mass) || !same(DS.Return_Spring_Rate, spring) ||
            !same(DS.Zeta_Initial, zeta))
            DS.Dynamicflag = false;
        DS.Mass = mass;
        DS.Return_Spring_Rate = spring;
        DS.Eff_Stiffness = stiffness;
        DS.Zeta_Initial = zeta;
    };
    switch (DS.Model_Type) {
    case Model_Kind::Form_Closed:
        set(DS.Mass_m[1], 0, old_type_1 ? DS.Kspring[2] : DS.Kspring[1], DS.Zeta[2]);
        break;
    case Model_Kind::One_Mass_End_Spring:
    case Model_Kind::Two_Mass_End_Spring:
        set(DS.Mass_m[1], DS.Kspring[2], DS.Kspring[1], DS.Zeta[2]);
        break;
    case Model_Kind::One_Mass_Follower_Spring:
    case Model_Kind::Two_Mass_Follower_Spring:
        set(DS.Mass_m[1], DS.Kspring[1], DS.Kspring[2], DS.Zeta[1]);
        break;
    default:
        break;
    }
}

void Block_A(Record_Channel& ch) {
    const bool reading = ch.Reading();
    int max_vars = DS.Max_Plot_Vars, max_segs = Max_Segments, max_bounds = Max_Conditions;
    ch.Rec("User", DS.User);
    ch.Rec("Design No.", DS.Design_No);
    ch.Rec("Date", DS.Design_Date);
    ch.Rec("Time", DS.Design_Time);
    ch.Rec("Shaft speed", DS.Omega);
    if (reading) {
        if (!Omega_Fits(DS.Omega)) Bad_Data("Shaft speed");
        Omega_Powers();
    }
    ch.Rec("No of segments", DS.Num_Segments);
    ch.Rec("Deltatheta", DS.Deltatheta);
    ch.Rec("Max Variables", reading ? DS.File_Max_Variables : max_vars);
    ch.Rec("Max Segments possible", reading ? DS.File_Max_Segments : max_segs);
    ch.Rec("Max Bounds possible", reading ? DS.File_Max_Bounds : max_bounds);
    ch.Rec("Max Data Points used", DS.Num_Points);
    if (reading) {
        Check_Sizes();
        DS.File_Data_Rows = DS.File_Max_Variables - 6;
        Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    }
}

void Block_B(Record_Channel& ch, int i, int bounds, Layout layout) {
    const std::string seg = "Segment " + N(i) + " ";
    ch.Rec(seg + "Base_Shift", At(DS.Base_Shift, i));
    std::string letter = Kind_Text(At(DS.Rise_Fall_Dwell, i));
    ch.Rec(seg + "Rise_Fall_Dwell", letter);
    if (ch.Reading()) {
        const auto kind = Motion_Kind_Of(letter);
        if (!kind) Bad_Data(seg + "Rise_Fall_Dwell");
        DS.Rise_Fall_Dwell[i] = *kind;
    }
    if (!ch.Reading() && layout == Layout::V72) {
        std::string shown = Shown_Program(i);
        ch.Rec(seg + "Program", shown);
    } else {
        ch.Rec(seg + "Program", At(DS.Prog_Code, i));
    }
    ch.Rec(seg + "Function", At(DS.Seg_Description, i));
    ch.Rec(seg + "Total_Displacement", At(DS.Total_Displacement, i));
    ch.Rec(seg + "Shift", At(DS.Shift, i));
    ch.Rec(seg + "Gamma", At(DS.Gamma, i));
    ch.Rec(seg + "Beta_Deg", At(DS.Beta_Deg, i));
    ch.Rec(seg + "Beta_Rad", At(DS.Beta_Rad, i));
    ch.Rec(seg + "Start Value", At(DS.Seg_Low_Text, i));
    ch.Rec(seg + "End Value", At(DS.Seg_High_Text, i));
    for (int j = 1; j <= bounds; ++j) {
        const std::string tail = N(j) + ", for segment " + N(i);
        ch.Rec("Thetanorm " + tail, DS.Thetanorm(j, i));
        ch.Rec("Boundary " + tail, DS.Boundary(j, i));
        ch.Rec("Equation " + tail, DS.Equation(j, i));
        ch.Rec("Coefficient " + tail, DS.Coefficient(j, i));
        ch.Rec("Pow " + tail, DS.Pow(j, i));
    }
    for (int a = 0; a <= 2; ++a)
        for (int b = 0; b <= 3; ++b)
            ch.Rec("Firstlast " + N(i) + ", " + N(a) + ", " + N(b), DS.Firstlast(i, a, b));
    ch.Rec("Total No of BCs " + N(i), At(DS.Total_No_of_BCs, i));
    for (int j = 1; j <= bounds; ++j) {
        const std::string tail = N(j) + ", for segment " + N(i);
        ch.Rec("Theta_Normalized " + tail, DS.Theta_Normalized(j, i));
        ch.Rec("Eq " + tail, DS.Eq(j, i));
        ch.Rec("BC " + tail, DS.BC(j, i));
        ch.Rec("Power " + tail, DS.Power(j, i));
    }
}

void Block_C(Record_Channel& ch, bool with_cutter) {
    ch.Rec("Prime_Rad", DS.Prime_Rad);
    ch.Rec("Offset", DS.Offset);
    Number_Kind_Rec(ch, "Followtype", DS.Followtype, Follower_Type_Of);
    ch.Rec("Follow_Rad", DS.Follow_Rad);
    ch.Rec("Rotflag", DS.Rotflag);
    ch.Rec("ArmDirect", DS.ArmDirect);
    ch.Rec("Translating", DS.Translating);
    std::string camtype = Kind_Text(DS.Camtype);
    ch.Rec("Camtype$", camtype);
    if (ch.Reading()) {
        const auto kind = Cam_Kind_Of(camtype);
        if (!kind) Bad_Data("Camtype$");
        DS.Camtype = *kind;
        // The size-cam screen's own rule: a translating roller reaches a radial cam only
        // inside its prime circle (the pressure angle takes the root of their difference).
        if (DS.Camtype == Cam_Kind::Radial &&
            Follower_Kind_Of(DS.Translating, DS.Followtype) == Follower_Kind::Translating_Roller &&
            !Prime_Radius_Fits(DS.Prime_Rad))
            Bad_Data("Prime_Rad");
    }
    ch.Rec("ArmX", DS.ArmX);
    ch.Rec("ArmY", DS.ArmY);
    if (ch.Reading())
        DS.Pivot_Distance = static_cast<float>(std::sqrt(static_cast<double>(DS.ArmX) * DS.ArmX +
                                                         static_cast<double>(DS.ArmY) * DS.ArmY));
    ch.Rec("ArmRad", DS.ArmRad);
    ch.Rec("Lift", DS.Lift);
    ch.Rec("Liftmax", DS.Liftmax);
    ch.Rec("Calculated", DS.Calculated);
    ch.Rec("Sized", DS.Sized);
    ch.Rec("Dynamicflag", DS.Dynamicflag);
    ch.Rec("Printstep", DS.Printstep);
    ch.Rec("Mass", DS.Mass);
    ch.Rec("Return_Spring_Rate", DS.Return_Spring_Rate);
    ch.Rec("Preload", DS.Preload);
    ch.Rec("Zeta_Initial", DS.Zeta_Initial);
    ch.Rec("Damping", DS.Damping);
    ch.Rec("Bearing Radius", DS.Bearing_Radius);
    ch.Rec("Mu of Shaft", DS.Mu_of_Shaft);
    ch.Rec("Mu of Follower", DS.Mu_of_Follower);
    ch.Rec("Coeff of Fluctuation", DS.Coeff_of_Fluctuation);
    ch.Rec("WhichUnit", DS.WhichUnit);
    if (ch.Reading() && (DS.WhichUnit < 1 || DS.WhichUnit > 5)) Bad_Data("WhichUnit");
    if (with_cutter) ch.Rec("Cutter Radius", DS.Cutter_Radius);
}

void Block_D(Record_Channel& ch, int i, int last_t, int last_k, bool derive_count) {
    const std::string slot = "(" + N(i) + ")";
    ch.Rec("Polydone for segment " + slot, At(DS.Polydone, i));
    ch.Rec("No of conditions for segment " + slot, At(DS.No_of_Conditions, i));
    // Every layout keeps the count as text; a text that is no count the writer could use is
    // refused here, by every reader alike.
    if (ch.Reading()) {
        const int count = CInt(Val(DS.No_of_Conditions[i]));
        if (derive_count) At(DS.Seg_Num_Conds, i) = count;
    }
    const std::string tail = N(i) + " at angle ";
    for (int k = 1; k <= last_t; ++k)
        ch.Rec("T boundary cond for segment " + tail + N(k), DS.T_boundary_cond(i, k));
    for (int k = 0; k <= last_k; ++k) {
        ch.Rec("S boundary cond for segment " + tail + N(k), DS.S_boundary_cond(i, k));
        ch.Rec("V boundary cond for segment " + tail + N(k), DS.V_boundary_cond(i, k));
        ch.Rec("A boundary cond for segment " + tail + N(k), DS.A_boundary_cond(i, k));
        ch.Rec("J boundary cond for segment " + tail + N(k), DS.J_boundary_cond(i, k));
    }
}

void Block_E(Record_Channel& ch, int i) {
    ch.Rec("Seg_Program( " + N(i) + ", 10)", At(DS.Seg_Program, i));
}

void Block_FG(Record_Channel& ch) {
    ch.Rec("Start_theta", DS.Start_theta);
    ch.Rec("End_theta", DS.End_theta);
    for (int i = 1; i <= DS.Num_Segments; ++i) {
        ch.Rec("Splines_Calculated " + N(i), At(DS.Splines_Calculated, i));
        ch.Rec("EvenKnots " + N(i), At(DS.EvenKnots, i));
        ch.Rec("Orders " + N(i), At(DS.Orders, i));
        ch.Rec("Number_of_Knots " + N(i), At(DS.Number_of_Knots, i));
        ch.Rec("Interior_Knots " + N(i), At(DS.Interior_Knots, i));
        const int n = Knot_Count(i);
        for (int j = 1; j <= n; ++j) ch.Rec("Knots( " + N(j) + ", " + N(i) + ")", DS.Knots(j, i));
        for (int k = 0; k <= 9; ++k) ch.Rec("Pbound( " + N(i) + ", " + N(k) + ")", DS.Pbound(i, k));
    }
}

void Block_H(Record_Channel& ch) {
    const int m = Constraint_Rows();
    for (int j = 1; j <= m; ++j)
        for (int k = 1; k <= 3; ++k)
            ch.Rec("Constraints( " + N(j) + ", " + N(k) + ")", DS.Constraints(j, k));
}

void Block_I(Record_Channel& ch) {
    for (int i = 1; i <= 2; ++i) {
        const std::string idx = " (" + N(i) + ")";
        ch.Rec("Mass_m" + idx, DS.Mass_m[static_cast<std::size_t>(i)]);
        ch.Rec("Kspring" + idx, DS.Kspring[static_cast<std::size_t>(i)]);
        ch.Rec("Zeta" + idx, DS.Zeta[static_cast<std::size_t>(i)]);
    }
}

void Block_J1(Record_Channel& ch) {
    Number_Kind_Rec(ch, "Model_Type", DS.Model_Type, Model_Kind_Of);
}

void Block_J2_J21(Record_Channel& ch) {
    ch.Rec("Polydyne_Calc", DS.Polydyne_Calc);
    ch.Rec("Versus_Keyway", DS.Versus_Keyway);
    for (int i = 1; i <= DS.Num_Segments; ++i) {
        ch.Rec("Full_Half (" + N(i) + ")", At(DS.Full_Half, i));
        ch.Rec("Which_half (" + N(i) + ")", At(DS.Which_half, i));
    }
    ch.Rec("Keyway_Clockangle", DS.Keyway_Clockangle);
    ch.Rec("Follower_Angle", DS.Follower_Angle);
    ch.Rec("Shift_Angle", DS.Shift_Angle);
    ch.Rec("Young's modulus (1)", DS.Youngs_Modulus[1]);
    ch.Rec("Young's modulus (2)", DS.Youngs_Modulus[2]);
    ch.Rec("Poissons' ratio (1)", DS.Poissons_Ratio[1]);
    ch.Rec("Poissons' ratio (2)", DS.Poissons_Ratio[2]);
    ch.Rec("Roller type", DS.Roller_Type);
    ch.Rec("Crown radius", DS.Crown_Radius);
    ch.Rec("Roller length", DS.Roller_Length);
    ch.Rec("Motion", DS.Motion);
    // The file keeps the old run time's integer truth value: -1 on, 0 off.
    int ext_force_on = DS.Ext_Force_On ? -1 : 0;
    ch.Rec("Ext_Force_On", ext_force_on);
    DS.Ext_Force_On = ext_force_on != 0;
    ch.Rec("Ext_Force_Calc", DS.Ext_Force_Calc);
    ch.Rec("Follower_Weight", DS.Follower_Weight);
    ch.Rec("In_Out", DS.In_Out);
    ch.Rec("Top_Bot", DS.Top_Bot);
    ch.Rec("MaxLift", DS.MaxLift);
}

void Block_J22_J27(Record_Channel& ch) {
    ch.Rec("Modelflag", DS.Modelflag);
    if (ch.Reading() && DS.Modelflag) Model_Override(false);
    ch.Rec("Comp_Mass", DS.Comp_Mass);
    ch.Rec("Comp_Spring_Rate", DS.Comp_Spring_Rate);
    ch.Rec("Comp_Preload", DS.Comp_Preload);
    ch.Rec("CompCam_Calc", DS.CompCam_Calc);
    std::string closure = Kind_Text(DS.Closure);
    ch.Rec("Closure$", closure);
    if (ch.Reading()) {
        const auto kind = Closure_Kind_Of(closure);
        if (!kind) Bad_Data("Closure$");
        DS.Closure = *kind;
    }
}

void Block_K(Record_Channel& ch, bool labelled_masses) {
    const bool reading = ch.Reading();
    // A fourbar or a Watt II sixbar: the link tables hold no other.
    Number_Kind_Rec(ch, "Links", DS.Links, Link_Count_Of);
    ch.Rec("Theta1", DS.Theta1);
    ch.Rec("Link 1", DS.Link_1);
    ch.Rec("Link 2", DS.Link_2);
    ch.Rec("Link 3", DS.Link_3);
    ch.Rec("Link 4", DS.Link_4);
    ch.Rec("Link 4a", DS.Link_4a);
    ch.Rec("Delta4", DS.Delta4);
    ch.Rec("Link 5", DS.Link_5);
    ch.Rec("Link 6", DS.Link_6);
    ch.Rec("S3x", DS.S3x);
    ch.Rec("S3y", DS.S3y);
    ch.Rec("Delta2", DS.Delta2);
    if (reading) Fourbar_To_Link_Array(DS, Kind_Number(DS.Links));
    ch.Rec("O4x", DS.O4x);
    ch.Rec("O4y", DS.O4y);
    ch.Rec("O6x", DS.O6x);
    ch.Rec("O6y", DS.O6y);
    ch.Rec("Assemflag1", DS.Assemflag1);
    ch.Rec("Assemflag2", DS.Assemflag2);
    // The file keeps the branches as the solvers' flags (+1 crossed); the linkage screens choose
    // and solve them by Open_Cross, which would otherwise stay that of the design replaced.
    if (reading) {
        DS.Open_Cross_1 = DS.Assemflag1 == 1 ? 2 : 1;
        DS.Open_Cross_2 = DS.Assemflag2 == 1 ? 2 : 1;
    }
    for (int i = 2; i <= 6; ++i) {
        float* values[] = {&DS.Mass_of_link[static_cast<std::size_t>(i)],
                           &DS.Inertia_of_link[static_cast<std::size_t>(i)], &DS.CG_of_link(i, 0),
                           &DS.CG_of_link(i, 1)};
        // Str puts a blank before the number: two blanks stand before the digit.
        static const char* const names[] = {"Mass of link ", "Inertia of link ", "CGx of link ",
                                            "CGy of link "};
        for (int q = 0; q < 4; ++q) {
            if (labelled_masses)
                ch.Rec(names[q] + Str(i), *values[q]);
            else
                ch.Bare(*values[q]);
        }
    }
    ch.Rec("Drive_End_Effector", DS.Drive_End_Effector);
    ch.Rec("Global_Slider_angle_deg", DS.Global_Slider_angle_deg);
    ch.Rec("Offset6", DS.Offset6);
    ch.Rec("Max_Neg_Disp", DS.Max_Neg_Disp);
    ch.Rec("Zoom Factor", DS.Zoom_Factor);
    if (reading && DS.Zoom_Factor == 0) DS.Zoom_Factor = 1.0f;
    ch.Rec("Stressflag", DS.Stressflag);
    Number_Kind_Rec(ch, "Linkage_Type", DS.Linkage_Type, Linkage_Layout_Of);
    // The kind's flags (the solver, the slider flags) are not kept: they follow the layout.
    if (ch.Reading()) Set_Screen_Kind(DS, Screen_Kind_Of(DS.Linkage_Type));
    if (reading) {
        std::string saved_variables; // read as text and dropped
        ch.Rec("Saved Variables", saved_variables);
    } else {
        int saved_variables = DS.Max_Cols;
        ch.Rec("Saved Variables", saved_variables);
    }
    ch.Rec("Time Base", DS.Time_Base);
    if (reading && (DS.Time_Base < 1 || DS.Time_Base > 3)) Bad_Data("Time Base");
}

} // namespace velmora
