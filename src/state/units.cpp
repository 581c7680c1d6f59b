// Unit systems: the unit words and plot-variable labels of each system, the displayed decimals,
// the conversion factors of the direct pairs and the conversion of every dimensioned input of the
// design. Factors are computed in double and held as singles, as the design keeps them.
#include "state/units.h"

#include "linkage/link_arrays.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/plot_tables.h"
#include "state/run_time_error.h"
#include "state/text_codec.h"

#include <charconv>
#include <vector>

namespace {

bool Valid_Unit(int code) { return code >= 1 && code <= 5; }

struct Unit_System {
    const char* Name;
    Unit_Words Words;
};
const Unit_System Systems[] = {
    {"in-lb-bl-s", {"in", "lb", "bl", "psi"}}, {"ft-lb-sl-s", {"ft", "lb", "sl", "psf"}},
    {"m-kg-N-s", {"m", "N", "kg", "Pa"}},      {"cm-kg-N-s", {"cm", "N", "kg", "MPa"}},
    {"mm-kg-N-s", {"mm", "N", "kg", "MPa"}},
};

// ---- Labels ----

struct Time_Suffixes {
    const char *T1, *T2, *T3;
};
Time_Suffixes Suffixes_Of(int time_base) {
    switch (time_base) {
    case 1: return {"/sec", "/sec^2", "/sec^3"};
    case 2: return {"/deg", "/deg", "/deg"};
    case 3: return {"/rad", "/rad", "/rad"};
    default: return {"", "", ""};
    }
}

void Build_Labels(int unit_code, VB_Array1<std::string>& w) {
    const Unit_Words u = Units_Of(unit_code);
    const std::string L = u.Length, F = u.Force, S = u.Stress;
    const std::string D = DS.Translating ? L : "deg";
    const std::string Q = F + "-" + L;
    const std::string B = DS.Camtype == "Barrel" ? "deg" : L;
    const Time_Suffixes t = Suffixes_Of(DS.Time_Base);

    w(Col_Cam_Angle) = "deg";
    w(Col_Displacement) = D;
    w(Col_Velocity) = D + t.T1;
    w(Col_Acceleration) = D + t.T2;
    w(Col_Jerk) = D + t.T3;
    w(Col_Pressure_Angle) = "deg";
    w(Col_Radius_Of_Curvature) = L;
    w(Col_Force_Kin) = F;
    w(Col_Torque) = Q;
    w(Col_X_coord) = w(Col_Y_coord) = w(Col_Radius) = L;
    // The profile angle is an angle, except on a linear cam, where it is unrolled into the
    // length along the bar.
    w(Col_Theta) = DS.Camtype == "Linear" ? L : "deg";
    w(Col_X_vs_key) = w(Col_Y_vs_key) = L;
    w(Col_Frict_Trq) = w(Col_Flywhl_Trq) = Q;
    w(Col_Ping) = D + "/sec^4"; // in every time base
    w(Col_Polydyne_S) = D;
    w(Col_Polydyne_V) = D + t.T1;
    w(Col_Polydyne_A) = D + t.T2;
    for (int k = Col_X_Nonpolydyne; k <= Col_Th_Nonpolydyne; ++k)
        w(k) = w(k - (Col_X_Nonpolydyne - Col_X_coord));
    w(Col_S_Minus_X) = w(Col_X) = D;
    w(Col_X_Dot) = D + t.T1;
    w(Col_X_Ddot) = D + t.T2;
    w(Col_Force_Dyn) = F;
    w(Col_Radius_key) = L;
    w(Col_Theta_key) = "deg";
    w(Col_X_Surface) = w(Col_X_Surf_key) = w(Col_X_Cutter) = L;
    w(Col_Y_Surface) = w(Col_Y_Surf_key) = w(Col_Y_Cutter) = B;
    w(Col_Sig_max) = w(Col_Tau_max) = S;
    w(Col_Ext_Force) = F;
    w(Col_World_X) = w(Col_World_Y) = L;
    w(Col_Comp_Cam_Torque) = w(Col_Net_Comp_Torque) = Q;
    // The model's responses are plotted against time, whatever the time base of the table.
    w(DS.Model_Plot_Base_2 + 24) = D;
    w(DS.Model_Plot_Base_3 + 24) = D + "/sec";
    w(DS.Model_Plot_Base_4 + 24) = D + "/sec^2";
    w(DS.Model_Plot_Base_1 + 24) = D;
    // Torques are computed in newton-metres when lengths are centimetres or millimetres.
    if (unit_code == 4 || unit_code == 5)
        for (int k : {Col_Torque, Col_Frict_Trq, Col_Flywhl_Trq, Col_Comp_Cam_Torque,
                      Col_Net_Comp_Torque})
            w(k) = F + "- m";
    // The torque integral sums the torque column over the cam angle in degrees.
    w(Col_Torque_Integral) = w(Col_Torque) + "-deg";
}

// ---- Factors ----

struct Unit_Factors {
    double Length, Force, Mass, Inertia, Spring;
};

constexpr double Metres_Per_Inch = 0.0254;
constexpr double Newtons_Per_Pound = 4.448222;
constexpr double Kg_Per_Blob = 386 / 2.2046225; // blob: 1 lbf s^2 / in

// Inches to a metric system whose length unit is length_per_inch of an inch; mass, inertia,
// spring rate and force are those of the metre system in all three.
Unit_Factors Inch_To_Metric(double length_per_inch) {
    return {length_per_inch, Newtons_Per_Pound, Kg_Per_Blob,
            Metres_Per_Inch * Metres_Per_Inch * Kg_Per_Blob, Newtons_Per_Pound / Metres_Per_Inch};
}
Unit_Factors Length_Only(double length) { return {length, 1, 1, 1, 1}; }
constexpr Unit_Factors Inch_To_Foot{1.0 / 12, 1, 12, 1.0 / 12, 12};

Unit_Factors Reciprocal(const Unit_Factors& f) {
    return {1 / f.Length, 1 / f.Force, 1 / f.Mass, 1 / f.Inertia, 1 / f.Spring};
}

void Store_Factors(const Unit_Factors& f) {
    DS.Conv_Length = static_cast<float>(f.Length);
    DS.Conv_Force = static_cast<float>(f.Force);
    DS.Conv_Mass = static_cast<float>(f.Mass);
    DS.Conv_Inertia = static_cast<float>(f.Inertia);
    DS.Conv_Spring = static_cast<float>(f.Spring);
}

Unit_Factors Stored_Factors() {
    return {DS.Conv_Length, DS.Conv_Force, DS.Conv_Mass, DS.Conv_Inertia, DS.Conv_Spring};
}

// The route of every pair of systems, one or two direct steps (rows from, columns to).
using Factor_Setter = void (*)();
struct Route {
    Factor_Setter First = nullptr, Second = nullptr;
};
const Route Routes[6][6] = {
    {},
    {{}, {}, {Factors_In_To_Ft}, {Factors_In_To_M}, {Factors_In_To_Cm}, {Factors_In_To_Mm}},
    {{},
     {Factors_Ft_To_In},
     {},
     {Factors_Ft_To_In, Factors_In_To_M},
     {Factors_Ft_To_In, Factors_In_To_Cm},
     {Factors_Ft_To_In, Factors_In_To_Mm}},
    {{}, {Factors_M_To_In}, {Factors_M_To_In, Factors_In_To_Ft}, {}, {Factors_M_To_Cm},
     {Factors_M_To_Mm}},
    {{}, {Factors_Cm_To_In}, {Factors_Cm_To_In, Factors_In_To_Ft}, {Factors_Cm_To_M}, {},
     {Factors_Cm_To_M, Factors_M_To_Mm}},
    {{}, {Factors_Mm_To_In}, {Factors_Mm_To_In, Factors_In_To_Ft}, {Factors_Mm_To_M},
     {Factors_Mm_To_M, Factors_M_To_Cm}, {}},
};

// ---- Conversion ----

int Places(int decimals) { return decimals >= 0 && decimals <= 6 ? decimals : 6; }

// Every converted value and text, computed before any of them is stored.
class Conversion {
public:
    void Value(float& x, float factor, int decimals) {
        Values.push_back({&x, To_Single(FNRound(static_cast<double>(x) * factor, decimals))});
    }
    // A length derived from converted inputs: scaled exactly, not rounded to the shown decimals.
    void Scaled(float& x, float factor) {
        Values.push_back({&x, To_Single(static_cast<double>(x) * factor)});
    }
    // Number texts of the design are held with a point, so a comma in one can only be a grouping
    // mark. An empty text stays empty unless empty_is_zero.
    void Text(std::string& text, float factor, int decimals, bool empty_is_zero) {
        if (text.empty() && !empty_is_zero) return;
        const double value = FNRound(Val_Grouped(text) * factor, decimals);
        To_Single(value); // the text must read back as a single
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0,
                                       std::chars_format::fixed, Places(decimals));
        Texts.push_back({&text, std::string(buffer, end.ptr)});
    }
    void Store() {
        for (const auto& v : Values) *v.Target = v.New;
        for (auto& t : Texts) *t.Target = std::move(t.New);
    }

private:
    struct Planned_Value {
        float* Target;
        float New;
    };
    struct Planned_Text {
        std::string* Target;
        std::string New;
    };
    std::vector<Planned_Value> Values;
    std::vector<Planned_Text> Texts;
};

} // namespace

Unit_Words Units_Of(int unit_code) {
    return Valid_Unit(unit_code) ? Systems[unit_code - 1].Words : Unit_Words{};
}

std::string Unit_System_Name(int unit_code) {
    return Valid_Unit(unit_code) ? Systems[unit_code - 1].Name : "";
}

void CamUnits(int unit_code, std::array<std::string, 61>& labels, int n) {
    Trap("CamUnits in mod_Main", [&] {
        Name_Time_Scaled_Variables();
        VB_Array1<std::string> working(0, DS.Max_Label_Vars + 6);
        Build_Labels(unit_code, working);
        for (int i = 0; i <= n; ++i) {
            if (i >= static_cast<int>(labels.size())) throw Run_Time_Error(Err_Subscript);
            labels[static_cast<size_t>(i)] = working(i);
        }
    });
}

void Set_Unit_Decimals(int unit_code) {
    struct Decimals {
        int Length, Force, Torque, Mass, Inertia, Spring;
    };
    static constexpr Decimals table[] = {
        {3, 2, 2, 4, 2, 1}, {3, 2, 3, 3, 2, 1}, {4, 2, 3, 3, 3, 0},
        {3, 2, 3, 3, 3, 0}, {2, 2, 3, 3, 3, 0},
    };
    if (!Valid_Unit(unit_code)) return;
    const Decimals& d = table[unit_code - 1];
    DS.Length_Decimals = d.Length;
    DS.Force_Decimals = d.Force;
    DS.Torque_Decimals = d.Torque;
    DS.Mass_Decimals = d.Mass;
    DS.Inertia_Decimals = d.Inertia;
    DS.Spring_Decimals = d.Spring;
}

void Factors_In_To_M() { Store_Factors(Inch_To_Metric(Metres_Per_Inch)); }
void Factors_In_To_Cm() { Store_Factors(Inch_To_Metric(2.54)); }
void Factors_In_To_Mm() { Store_Factors(Inch_To_Metric(25.4)); }
void Factors_M_To_In() { Store_Factors(Reciprocal(Inch_To_Metric(Metres_Per_Inch))); }
void Factors_Cm_To_In() { Store_Factors(Reciprocal(Inch_To_Metric(2.54))); }
void Factors_Mm_To_In() { Store_Factors(Reciprocal(Inch_To_Metric(25.4))); }
void Factors_In_To_Ft() { Store_Factors(Inch_To_Foot); }
void Factors_Ft_To_In() { Store_Factors(Reciprocal(Inch_To_Foot)); }
void Factors_M_To_Mm() { Store_Factors(Length_Only(1000)); }
void Factors_Mm_To_M() { Store_Factors(Reciprocal(Length_Only(1000))); }
void Factors_M_To_Cm() { Store_Factors(Length_Only(100)); }
void Factors_Cm_To_M() { Store_Factors(Reciprocal(Length_Only(100))); }

void Convert_Units(int from_code, int to_code) {
    if (from_code == to_code || !Valid_Unit(from_code) || !Valid_Unit(to_code)) return;
    Set_Unit_Decimals(to_code);
    const Route& route = Routes[from_code][to_code];
    route.First();
    if (route.Second) {
        // Rounding the intermediate system would cut the target's digits (7.62 cm through
        // metres at 2 decimals is 80 mm): both steps go into one factor, rounded once.
        const Unit_Factors first = Stored_Factors();
        route.Second();
        const Unit_Factors second = Stored_Factors();
        Store_Factors({first.Length * second.Length, first.Force * second.Force,
                       first.Mass * second.Mass, first.Inertia * second.Inertia,
                       first.Spring * second.Spring});
    }
    Convert_All_Data(DS.Conv_Length, DS.Conv_Force, DS.Conv_Mass, DS.Conv_Inertia,
                     DS.Conv_Spring);
}

void Convert_All_Data(float length, float force, float mass, float inertia, float spring) {
    const int l = DS.Length_Decimals;
    Conversion c;
    // For an oscillating follower these texts are angles.
    if (DS.Translating) {
        for (int seg = 1; seg <= Max_Segments; ++seg) {
            c.Text(DS.Seg_Low_Text[seg], length, l, true);
            c.Text(DS.Seg_High_Text[seg], length, l, true);
            for (int row = 0; row <= 9; ++row)
                for (auto* texts : {&DS.S_boundary_cond, &DS.V_boundary_cond, &DS.A_boundary_cond,
                                    &DS.J_boundary_cond, &DS.Pbound})
                    c.Text((*texts)(seg, row), length, l, false);
        }
    }
    for (float* x : {&DS.Prime_Rad, &DS.Offset, &DS.Follow_Rad, &DS.Cutter_Radius, &DS.ArmX,
                     &DS.ArmY, &DS.ArmRad, &DS.Link_2, &DS.Link_3, &DS.Link_4, &DS.Link_1,
                     &DS.Link_4a, &DS.Link_5, &DS.Link_6, &DS.O4x, &DS.O4y, &DS.O6x, &DS.O6y,
                     &DS.Offset6, &DS.Bearing_Radius, &DS.Roller_Length, &DS.Crown_Radius})
        c.Value(*x, length, l);
    for (float* x : {&DS.Mass, &DS.Comp_Mass}) c.Value(*x, mass, DS.Mass_Decimals);
    for (float* x : {&DS.Return_Spring_Rate, &DS.Comp_Spring_Rate})
        c.Value(*x, spring, DS.Spring_Decimals);
    for (float* x : {&DS.Preload, &DS.Comp_Preload, &DS.Follower_Weight})
        c.Value(*x, force, DS.Force_Decimals);
    for (int i = 1; i <= 2; ++i) {
        c.Value(DS.Mass_m[i], mass, DS.Mass_Decimals);
        c.Value(DS.Kspring[i], spring, DS.Spring_Decimals);
    }
    for (int i = 2; i <= 6; ++i) {
        c.Value(DS.Mass_of_link[i], mass, DS.Mass_Decimals);
        c.Value(DS.CG_of_link(i, 0), length, l);
        c.Value(DS.Inertia_of_link[i], inertia, DS.Inertia_Decimals);
        c.Value(DS.Stiffness_of_link[i], spring, DS.Spring_Decimals);
    }
    // The second ground pivot in the ground link's frame, from which the linkage parameters below
    // are rebuilt: left in the old unit it would mix units in the sixbar's second stage.
    c.Scaled(DS.S3x, length);
    c.Scaled(DS.S3y, length);
    c.Store();

    Fourbar_To_Link_Array(6);
    Slider_To_Link_Array(6);
    Reset_Status_Flags();
    DS.Units_Changed = true;
}
