// The plot-variable name tables: one row per results-table column with its list name, legend
// symbol, printed heading and axis title; the vibration-model variables placed through the model
// plot bases; the x-y pairs of profile columns; and the name-to-code lookup of the plot lists.
#include "state/plot_tables.h"

#include "state/columns.h"
#include "state/design_state.h"
#include "state/run_time_error.h"

namespace velmora {

namespace {

struct Column_Names {
    const char* Name;
    const char* Symbol;
    const char* Heading;
    const char* Axis; // columns 18 to 46 take their name as axis title
};

// Plot variables 0 to 49, one per column of Cam_Data. The jerk and ping names are the per-second
// ones; Name_Time_Scaled_Variables follows the time base.
constexpr Column_Names Columns[] = {
    {"", "", "", "Cam Angle"},
    {"Displcmnt", "S", "Displ ", "Displacement"},
    {"Velocity", "V", "Veloc", "Velocity"},
    {"Accel", "A", "Acc", "Acceleration"},
    {"Jerk *E3", "J", "Jrk", "Jerk x 10^3"},
    {"Phi", "P", "Phi   ", "Pressure Angle"},
    {"Rho", "r", "Rho   ", "Radius of Curvature"},
    {"Force-kin", "F-kin", "Force", "Force"},
    {"Torque", "T", "Torque", "Torque"},
    {"X_coord", "X", "Xcoord", "X-Cam Profile"},
    {"Y_coord", "Y", "Ycoord", "Y-Cam Profile"},
    {"Radius", "R", "Radius", "Cam Profile Radius"},
    {"Theta", "Th", "Theta ", "Cam Profile Theta"},
    {"X_vs_key", "X-kw", "X-shift", "X-shifted to keyway"},
    {"Y_vs_key", "Y-kw", "Y-shift", "Y-shifted to keyway"},
    {"Frict Trq", "Fr", "T-frict ", "Friction Torque"},
    {"Flywhl Trq", "Fl", "T-Flywl", "Flywheel Torque"},
    {"Ping *E3", "Pg", "Ping", "Ping x 10^3"},
    {"Real FFT", "Re", "Real", ""},
    {"Imag FFT", "Im", "Imag", ""},
    {"Mag FFT", "Mg", "Mag", ""},
    {"Ang FFT", "Ph", "Phs", ""},
    {"Polydn S", "Sp", "PD-Disp", ""},
    {"Polydn V", "Vp", "PD-Veloc", ""},
    {"Polydn A", "Ap", "PD-Accel", ""},
    {"X-nonpolydyn", "x-kin", "X-nonplydn", ""},
    {"Y-nonpolydyn", "y-kin", "Y-nonplydn", ""},
    {"R-nonpolydyn", "R-kin", "R-nonplydn", ""},
    {"Th-nonpolydyn", "Th-kin", "T-nonplydn", ""},
    {"S - X", "S - X", "s - x", ""},
    {"X ", "X", "x", ""}, // the trailing blank tells it from the model's "X" (variable 50)
    {"X dot", "Xdot", "x dot", ""},
    {"Xdbl dot", "Xddot", "x ddot", ""},
    {"Force-Dyn", "F-dyn", "F dyn", ""},
    {"Radius_key", "R_key", "", ""},
    {"Theta_key", "Th_key", "", ""},
    {"X_Surface", "X_Srf", "", ""},
    {"Y_Surface", "Y_Srf", "", ""},
    {"X_Surf_key", "X_Srf_key", "", ""},
    {"Y_Surf_key", "Y_Srf_key", "", ""},
    {"X_Cutter", "X_Ctr", "", ""},
    {"Y_Cutter", "Y_Ctr", "", ""},
    {"Sig_max", "Sigmax", "", ""},
    {"Tau_max", "Taumax", "", ""},
    {"Ext Force", "Ext Force", "", ""},
    {"Torque_Integral", "Torque_Integral", "", ""},
    {"World_X", "World_X", "", ""},
    {"World_Y", "World_Y", "", ""},
    {"Comp Cam Torque", "Comp Cam Torque", "Comp Cam Torque", ""},
    {"Net Comp Torque", "Net Comp Torque", "Net Comp Torque", ""},
};
static_assert(std::size(Columns) == Col_Net_Comp_Torque + 1);

// The vibration model against time: name and heading, with the model plot base it hangs on.
struct Model_Names {
    int Common_State::*Base;
    const char* Name;
    const char* Heading;
};
constexpr Model_Names Model_Variables[] = {
    {&Common_State::Model_Plot_Base_2, "X", "x"},
    {&Common_State::Model_Plot_Base_3, "X dot", "x dot"},
    {&Common_State::Model_Plot_Base_4, "X dbl dot", "x ddot"},
    {&Common_State::Model_Plot_Base_1, "S - X", "s - x"},
};

// The x-y pairs, plot variables 54 to 59, with the columns plotted against each other.
struct XY_Pair {
    const char* Name;
    const char* Heading;
    int X_Column, Y_Column;
};
constexpr XY_Pair XY_Pairs[] = {
    {"Cam Profile", "Profile", Col_Radius, Col_Theta},
    {"Non-Polydyne Profile", "NP profile", Col_R_Nonpolydyne, Col_Th_Nonpolydyne},
    {"Cam Profile vs Keyway", "", Col_Radius_key, Col_Theta_key},
    {"Cam Surface Profile", "", Col_X_Surface, Col_Y_Surface},
    {"Cam Surface vs Keyway", "", Col_X_Surf_key, Col_Y_Surf_key},
    {"Cam Cutter Coord", "", Col_X_Cutter, Col_Y_Cutter},
};
static_assert(std::size(XY_Pairs) == Var_Cutter_Path - Var_Cam_Profile + 1);

// Writes through the state's arrays with the bounds check of the old run time: a model plot base
// that points outside the tables is a subscript failure, not a stray write.
template <size_t N> std::string& At(std::array<std::string, N>& table, int i) {
    if (i < 0 || i >= static_cast<int>(N)) throw Run_Time_Error(9);
    return table[static_cast<size_t>(i)];
}

} // namespace

void Name_Cam_Type_Columns() {
    struct Profile_Names {
        int Col;
        const char *Radial_Name, *Radial_Symbol, *Developed_Name, *Developed_Symbol;
    };
    static constexpr Profile_Names Names[] = {
        {Col_Radius, "Radius", "R", "Z-coord", "Z"},
        {Col_Theta, "Theta", "Th", "Lambda", "Lm"},
        {Col_X_Surface, "X_Surface", "X_Srf", "Z_Surface", "Z_Srf"},
        {Col_Y_Surface, "Y_Surface", "Y_Srf", "Lambda_Surf", "Lm_Srf"},
        {Col_X_Cutter, "X_Cutter", "X_Ctr", "Z_Cutter", "Z_Ctr"},
        {Col_Y_Cutter, "Y_Cutter", "Y_Ctr", "Lambda_Ctr", "Lm_Ctr"},
    };
    const bool radial = DS.Camtype == Cam_Kind::Radial;
    for (const Profile_Names& n : Names) {
        DS.Plot_Names[n.Col] = radial ? n.Radial_Name : n.Developed_Name;
        DS.Plot_Symbols[n.Col - 1] = radial ? n.Radial_Symbol : n.Developed_Symbol;
    }
}

void Name_Time_Scaled_Variables() {
    const bool per_second = DS.Time_Base == 1;
    DS.Plot_Names[Col_Jerk] = per_second ? "Jerk *E3" : "Jerk";
    DS.Plot_Names[Col_Ping] = per_second ? "Ping *E3" : "Ping";
}

void Load_Plot_Names() {
    DS.Plot_Names.fill("");
    for (int k = 1; k <= Col_Net_Comp_Torque; ++k) DS.Plot_Names[k] = Columns[k].Name;
    for (const Model_Names& m : Model_Variables) At(DS.Plot_Names, DS.*m.Base + 24) = m.Name;
    for (int i = 0; i < static_cast<int>(std::size(XY_Pairs)); ++i)
        At(DS.Plot_Names, DS.Model_Plot_Base_1 + 25 + i) = XY_Pairs[i].Name;
    Name_Time_Scaled_Variables();
    Name_Cam_Type_Columns();
}

void Load_Plot_Headings() {
    DS.Plot_Headings.fill("");
    for (int k = 1; k <= Col_Net_Comp_Torque; ++k) DS.Plot_Headings[k - 1] = Columns[k].Heading;
    for (const Model_Names& m : Model_Variables) At(DS.Plot_Headings, DS.*m.Base + 23) = m.Heading;
    for (int i = 0; i < static_cast<int>(std::size(XY_Pairs)); ++i)
        DS.Plot_Headings[Var_Cam_Profile - 1 + i] = XY_Pairs[i].Heading;
}

void Load_Plot_Symbols() {
    DS.Plot_Symbols.fill("");
    for (int k = 1; k <= Col_Net_Comp_Torque; ++k) DS.Plot_Symbols[k - 1] = Columns[k].Symbol;
    Name_Cam_Type_Columns();
}

void Load_Axis_Titles() {
    DS.Axis_Titles.fill("");
    for (int k = 0; k <= Col_Ping; ++k) DS.Axis_Titles[k] = Columns[k].Axis;
    // Every written column is named in the all-data export, World_Y and the compensation torques
    // included, so no column of numbers goes out without its name.
    for (int k = Col_Real_FFT; k <= Col_Net_Comp_Torque; ++k) DS.Axis_Titles[k] = DS.Plot_Names[k];
}

void Load_SVAJ_Names() {
    DS.SVAJ_Names = {"Disp", "Veloc", "Accel", "Jerk", "Ping"};
}

bool Get_Plot_Code(const std::string& name, std::array<int, 5>& codes, int slot) {
    if (slot < 0 || slot >= static_cast<int>(codes.size())) throw Run_Time_Error(9);
    DS.FFT_Mode = false;
    DS.Time_Mode = false;
    for (int k = 1; k <= Col_Net_Comp_Torque; ++k) {
        if (name != DS.Plot_Names[k]) continue;
        codes[slot] = k - 1;
        DS.Plot_Slot_Codes[slot] = k;
        DS.FFT_Mode = k >= Col_Real_FFT && k <= Col_Ang_FFT;
        return true;
    }
    for (int k = Var_Cam_Profile; k <= Var_Cutter_Path; ++k) {
        if (name != DS.Plot_Names[k]) continue;
        const XY_Pair& pair = XY_Pairs[k - Var_Cam_Profile];
        DS.Plot_X_Codes[slot] = pair.X_Column;
        DS.Plot_Y_Codes[slot] = pair.Y_Column;
        codes[slot] = k - 1;
        return true;
    }
    codes[slot] = -1;
    return false;
}

} // namespace velmora
