// The unit conversion of the whole design: the factors of the direct pairs of systems and the
// conversion of every dimensioned input of every subsystem when the user picks another system.
// Factors are computed in double and held as singles, as the design keeps them.
#include "design/units.h"

#include "linkage/ground_link.h"
#include "linkage/link_arrays.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/units.h"

#include <charconv>
#include <string>
#include <vector>

namespace velmora {

namespace {

bool Valid_Unit(int code) {
    return code >= 1 && code <= 5;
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
Unit_Factors Length_Only(double length) {
    return {length, 1, 1, 1, 1};
}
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
    {{},
     {Factors_M_To_In},
     {Factors_M_To_In, Factors_In_To_Ft},
     {},
     {Factors_M_To_Cm},
     {Factors_M_To_Mm}},
    {{},
     {Factors_Cm_To_In},
     {Factors_Cm_To_In, Factors_In_To_Ft},
     {Factors_Cm_To_M},
     {},
     {Factors_Cm_To_M, Factors_M_To_Mm}},
    {{},
     {Factors_Mm_To_In},
     {Factors_Mm_To_In, Factors_In_To_Ft},
     {Factors_Mm_To_M},
     {Factors_Mm_To_M, Factors_M_To_Cm},
     {}},
};

// ---- Conversion ----

int Places(int decimals) {
    return decimals >= 0 && decimals <= 6 ? decimals : 6;
}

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

void Factors_In_To_M() {
    Store_Factors(Inch_To_Metric(Metres_Per_Inch));
}
void Factors_In_To_Cm() {
    Store_Factors(Inch_To_Metric(2.54));
}
void Factors_In_To_Mm() {
    Store_Factors(Inch_To_Metric(25.4));
}
void Factors_M_To_In() {
    Store_Factors(Reciprocal(Inch_To_Metric(Metres_Per_Inch)));
}
void Factors_Cm_To_In() {
    Store_Factors(Reciprocal(Inch_To_Metric(2.54)));
}
void Factors_Mm_To_In() {
    Store_Factors(Reciprocal(Inch_To_Metric(25.4)));
}
void Factors_In_To_Ft() {
    Store_Factors(Inch_To_Foot);
}
void Factors_Ft_To_In() {
    Store_Factors(Reciprocal(Inch_To_Foot));
}
void Factors_M_To_Mm() {
    Store_Factors(Length_Only(1000));
}
void Factors_Mm_To_M() {
    Store_Factors(Reciprocal(Length_Only(1000)));
}
void Factors_M_To_Cm() {
    Store_Factors(Length_Only(100));
}
void Factors_Cm_To_M() {
    Store_Factors(Reciprocal(Length_Only(100)));
}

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
    Convert_All_Data(DS.Conv_Length, DS.Conv_Force, DS.Conv_Mass, DS.Conv_Inertia, DS.Conv_Spring);
}

void Convert_All_Data(float length, float force, float mass, float inertia, float spring) {
    const int l = DS.Length_Decimals;
    const bool ground_follows_pivots = Ground_Link_Follows_Pivots();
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
    for (float* x :
         {&DS.Prime_Rad,     &DS.Offset,      &DS.Follow_Rad, &DS.Cutter_Radius, &DS.ArmX,
          &DS.ArmY,          &DS.ArmRad,      &DS.Link_2,     &DS.Link_3,        &DS.Link_4,
          &DS.Link_1,        &DS.Link_4a,     &DS.Link_5,     &DS.Link_6,        &DS.O4x,
          &DS.O4y,           &DS.O6x,         &DS.O6y,        &DS.Offset6,       &DS.Bearing_Radius,
          &DS.Roller_Length, &DS.Crown_Radius})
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
    // A ground link and second pivot derived from the pivots (as the linkage screen and the
    // examples derive them) are derived again from the converted pivots: converted on their own
    // (the ground link rounded to the decimals) they no longer matched them, and the linkage
    // screen's first look wrote them back as a change of the design.
    if (ground_follows_pivots) Derive_Ground_Link();

    Fourbar_To_Link_Array(DS, 6);
    Slider_To_Link_Array(DS, 6);
    Reset_Status_Flags();
    DS.Units_Changed = true;
}

bool Ground_Link_Follows_Pivots() {
    // The angle in radians goes with the angle in degrees; a design file keeps only the degrees.
    Ground_Link held = Ground_Link_Held(DS);
    const Ground_Link derived = Ground_Link_Of_Pivots(DS, DS.ArmX, DS.ArmY, DS.Linkage_Kind);
    held.Theta1_Rad = derived.Theta1_Rad;
    return held == derived;
}

void Derive_Ground_Link() {
    Put_Ground_Link(DS, Ground_Link_Of_Pivots(DS, DS.ArmX, DS.ArmY, DS.Linkage_Kind));
}

} // namespace velmora
