// Unit systems: the unit words and plot-variable labels of each system and the displayed
// decimals. The conversion of the whole design to another system is in design/units.cpp.
#include "state/units.h"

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
    case 1:
        return {"/sec", "/sec^2", "/sec^3"};
    case 2:
        return {"/deg", "/deg", "/deg"};
    case 3:
        return {"/rad", "/rad", "/rad"};
    default:
        return {"", "", ""};
    }
}

void Build_Labels(int unit_code, VB_Array1<std::string>& w) {
    const Unit_Words u = Units_Of(unit_code);
    const std::string L = u.Length, F = u.Force, S = u.Stress;
    const std::string D = DS.Translating ? L : "deg";
    const std::string Q = F + "-" + L;
    const std::string B = DS.Camtype == Cam_Kind::Barrel ? "deg" : L;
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
    w(Col_Theta) = DS.Camtype == Cam_Kind::Linear ? L : "deg";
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
        for (int k :
             {Col_Torque, Col_Frict_Trq, Col_Flywhl_Trq, Col_Comp_Cam_Torque, Col_Net_Comp_Torque})
            w(k) = F + "- m";
    // The torque integral sums the torque column over the cam angle in degrees.
    w(Col_Torque_Integral) = w(Col_Torque) + "-deg";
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
