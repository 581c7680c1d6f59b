// The plot-variable name tables: the results-table columns named from their registry rows; the
// vibration-model variables placed through the model plot bases; the x-y pairs of profile
// columns; and the name-to-code lookup of the plot lists.
#include "state/plot_tables.h"

#include "state/column_registry.h"
#include "state/design_state.h"
#include "state/run_time_error.h"

namespace velmora {

namespace {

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
    for (const Column_Row& c : Column_Registry) DS.Plot_Names[c.Number] = c.Name;
    for (const Model_Names& m : Model_Variables) At(DS.Plot_Names, DS.*m.Base + 24) = m.Name;
    for (int i = 0; i < static_cast<int>(std::size(XY_Pairs)); ++i)
        At(DS.Plot_Names, DS.Model_Plot_Base_1 + 25 + i) = XY_Pairs[i].Name;
    Name_Time_Scaled_Variables();
    Name_Cam_Type_Columns();
}

void Load_Plot_Headings() {
    DS.Plot_Headings.fill("");
    for (int k = 1; k < Column_Count; ++k) DS.Plot_Headings[k - 1] = Column_Registry[k].Heading;
    for (const Model_Names& m : Model_Variables) At(DS.Plot_Headings, DS.*m.Base + 23) = m.Heading;
    for (int i = 0; i < static_cast<int>(std::size(XY_Pairs)); ++i)
        DS.Plot_Headings[Var_Cam_Profile - 1 + i] = XY_Pairs[i].Heading;
}

void Load_Plot_Symbols() {
    DS.Plot_Symbols.fill("");
    for (int k = 1; k < Column_Count; ++k) DS.Plot_Symbols[k - 1] = Column_Registry[k].Symbol;
    Name_Cam_Type_Columns();
}

void Load_Axis_Titles() {
    DS.Axis_Titles.fill("");
    // Every written column is named in the all-data export, World_Y and the compensation torques
    // included, so no column of numbers goes out without its name.
    for (const Column_Row& c : Column_Registry)
        DS.Axis_Titles[c.Number] = c.Axis ? c.Axis : DS.Plot_Names[c.Number];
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
