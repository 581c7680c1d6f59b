// Unit systems: the unit words and plot-variable labels of each system and the displayed
// decimals. The conversion of the whole design to another system is in design/units.cpp.
#include "state/units.h"

#include "state/column_registry.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/plot_tables.h"
#include "state/run_time_error.h"
#include "state/text_codec.h"
#include "state/time_base.h"

#include <charconv>
#include <vector>

namespace velmora {

namespace {

bool Valid_Unit(int code) {
    return code >= 1 && code <= 5;
}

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
    case Per_Second:
        return {"/sec", "/sec^2", "/sec^3"};
    case Per_Degree:
        return {"/deg", "/deg", "/deg"};
    case Per_Radian:
        return {"/rad", "/rad", "/rad"};
    default:
        return {"", "", ""};
    }
}

// The unit label of a column's dimension. Torques are computed in newton-metres when lengths
// are centimetres or millimetres; the torque integral sums the torque over the cam angle in
// degrees.
std::string Unit_Text(Unit_Dim dim, int unit_code) {
    const Unit_Words u = Units_Of(unit_code);
    const std::string& L = u.Length;
    const std::string D = DS.Translating ? L : "deg";
    const Time_Suffixes t = Suffixes_Of(DS.Time_Base);
    const bool metre_torque = unit_code == 4 || unit_code == 5;
    switch (dim) {
    case Unit_Dim::None:
        return "";
    case Unit_Dim::Degrees:
        return "deg";
    case Unit_Dim::Motion:
        return D;
    case Unit_Dim::Motion_Rate:
        return D + t.T1;
    case Unit_Dim::Motion_Rate_2:
        return D + t.T2;
    case Unit_Dim::Motion_Rate_3:
        return D + t.T3;
    case Unit_Dim::Motion_Rate_4:
        return D + "/sec^4"; // in every time base
    case Unit_Dim::Length:
        return L;
    case Unit_Dim::Profile_Angle: // unrolled into the length along the bar on a linear cam
        return DS.Camtype == Cam_Kind::Linear ? L : "deg";
    case Unit_Dim::Surface_Angle:
        return DS.Camtype == Cam_Kind::Barrel ? "deg" : L;
    case Unit_Dim::Force:
        return u.Force;
    case Unit_Dim::Torque:
        return metre_torque ? u.Force + "- m" : u.Force + "-" + L;
    case Unit_Dim::Torque_Degree:
        return Unit_Text(Unit_Dim::Torque, unit_code) + "-deg";
    case Unit_Dim::Stress:
        return u.Stress;
    }
    return "";
}

void Build_Labels(int unit_code, VB_Array1<std::string>& w) {
    for (const Column_Row& c : Column_Registry) w(c.Number) = Unit_Text(c.Unit, unit_code);
    // The model's responses are plotted against time, whatever the time base of the table.
    const std::string D = Unit_Text(Unit_Dim::Motion, unit_code);
    w(DS.Model_Plot_Base_2 + 24) = D;
    w(DS.Model_Plot_Base_3 + 24) = D + "/sec";
    w(DS.Model_Plot_Base_4 + 24) = D + "/sec^2";
    w(DS.Model_Plot_Base_1 + 24) = D;
}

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

} // namespace velmora
