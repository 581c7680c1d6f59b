// One row per written column of the results table Cam_Data: its number, the names the plot lists,
// legends, printed tables and axes show, the dimension its unit label is built from, and the
// place it takes in the profile export. The name tables (plot_tables.cpp), the unit labels
// (units.cpp) and the profile export (export_text.cpp) are all read from here.
//
// Adding a column: its number in state/columns.h, one row here at that place (the checks below
// refuse a row out of place or a missing one), then the computation that fills it.
#pragma once

#include "state/columns.h"

#include <array>
#include <cstddef>

namespace velmora {

// What a column's unit label is made of, under the unit system, the follower motion (a
// translating follower moves a length, an oscillating one an angle) and the time base.
enum class Unit_Dim {
    None,          // no unit (the Fourier results)
    Degrees,       // "deg" always
    Motion,        // the follower's motion: a length or "deg"
    Motion_Rate,   // motion per time unit ("/sec", "/deg" or "/rad")
    Motion_Rate_2, // per time unit squared
    Motion_Rate_3, // per time unit cubed
    Motion_Rate_4, // "/sec^4" in every time base
    Length,
    Profile_Angle, // "deg", but a length along the bar on a linear cam
    Surface_Angle, // a length, but "deg" on a barrel cam
    Force,
    Torque,        // force-length; newton-metres when lengths are centimetres or millimetres
    Torque_Degree, // a torque summed over the cam angle in degrees
    Stress,
};

// The profile export (kinds 1 to 5) writes a pair of columns: the leading column of a radial cam
// or of a developed (barrel, linear) one, followed by its partner.
enum class Profile_Side { None, Radial, Developed };
struct Profile_Export {
    int Kind = 0;
    Profile_Side Side = Profile_Side::None;
    int Partner = -1;
};
constexpr int Profile_Export_Kinds = 5;

struct Column_Row {
    int Number;
    const char* Name;    // in the plot lists (per-second time base, radial cam)
    const char* Symbol;  // in legends
    const char* Heading; // over printed tables
    const char* Axis;    // axis title and export heading; nullptr: the name the list shows
    Unit_Dim Unit;
    Profile_Export Export = {};
};

namespace column_rows {
constexpr Profile_Export Radial(int kind, int partner) {
    return {kind, Profile_Side::Radial, partner};
}
constexpr Profile_Export Developed(int kind, int partner) {
    return {kind, Profile_Side::Developed, partner};
}
using enum Unit_Dim;
} // namespace column_rows

// The jerk and ping names are the per-second ones; Name_Time_Scaled_Variables follows the time
// base. The profile names are the radial ones; Name_Cam_Type_Columns follows the cam type.
inline constexpr std::array<Column_Row, Column_Count> Column_Registry = [] {
    using namespace column_rows;
    return std::array<Column_Row, Column_Count>{{
        {Col_Cam_Angle, "", "", "", "Cam Angle", Degrees},
        {Col_Displacement, "Displcmnt", "S", "Displ ", "Displacement", Motion},
        {Col_Velocity, "Velocity", "V", "Veloc", "Velocity", Motion_Rate},
        {Col_Acceleration, "Accel", "A", "Acc", "Acceleration", Motion_Rate_2},
        {Col_Jerk, "Jerk *E3", "J", "Jrk", "Jerk x 10^3", Motion_Rate_3},
        {Col_Pressure_Angle, "Phi", "P", "Phi   ", "Pressure Angle", Degrees},
        {Col_Radius_Of_Curvature, "Rho", "r", "Rho   ", "Radius of Curvature", Length},
        {Col_Force_Kin, "Force-kin", "F-kin", "Force", "Force", Force},
        {Col_Torque, "Torque", "T", "Torque", "Torque", Torque},
        {Col_X_coord, "X_coord", "X", "Xcoord", "X-Cam Profile", Length, Radial(1, Col_Y_coord)},
        {Col_Y_coord, "Y_coord", "Y", "Ycoord", "Y-Cam Profile", Length},
        {Col_Radius, "Radius", "R", "Radius", "Cam Profile Radius", Length},
        {Col_Theta, "Theta", "Th", "Theta ", "Cam Profile Theta", Profile_Angle,
         Developed(1, Col_Radius)},
        {Col_X_vs_key, "X_vs_key", "X-kw", "X-shift", "X-shifted to keyway", Length,
         Radial(4, Col_Y_vs_key)},
        {Col_Y_vs_key, "Y_vs_key", "Y-kw", "Y-shift", "Y-shifted to keyway", Length,
         Developed(4, Col_X_vs_key)},
        {Col_Frict_Trq, "Frict Trq", "Fr", "T-frict ", "Friction Torque", Torque},
        {Col_Flywhl_Trq, "Flywhl Trq", "Fl", "T-Flywl", "Flywheel Torque", Torque},
        {Col_Ping, "Ping *E3", "Pg", "Ping", "Ping x 10^3", Motion_Rate_4},
        {Col_Real_FFT, "Real FFT", "Re", "Real", nullptr, None},
        {Col_Imag_FFT, "Imag FFT", "Im", "Imag", nullptr, None},
        {Col_Mag_FFT, "Mag FFT", "Mg", "Mag", nullptr, None},
        {Col_Ang_FFT, "Ang FFT", "Ph", "Phs", nullptr, None},
        {Col_Polydyne_S, "Polydn S", "Sp", "PD-Disp", nullptr, Motion},
        {Col_Polydyne_V, "Polydn V", "Vp", "PD-Veloc", nullptr, Motion_Rate},
        {Col_Polydyne_A, "Polydn A", "Ap", "PD-Accel", nullptr, Motion_Rate_2},
        {Col_X_Nonpolydyne, "X-nonpolydyn", "x-kin", "X-nonplydn", nullptr, Length},
        {Col_Y_Nonpolydyne, "Y-nonpolydyn", "y-kin", "Y-nonplydn", nullptr, Length},
        {Col_R_Nonpolydyne, "R-nonpolydyn", "R-kin", "R-nonplydn", nullptr, Length},
        {Col_Th_Nonpolydyne, "Th-nonpolydyn", "Th-kin", "T-nonplydn", nullptr, Profile_Angle},
        {Col_S_Minus_X, "S - X", "S - X", "s - x", nullptr, Motion},
        // The trailing blank tells the column from the vibration model's "X" (plot variable 50).
        {Col_X, "X ", "X", "x", nullptr, Motion},
        {Col_X_Dot, "X dot", "Xdot", "x dot", nullptr, Motion_Rate},
        {Col_X_Ddot, "Xdbl dot", "Xddot", "x ddot", nullptr, Motion_Rate_2},
        {Col_Force_Dyn, "Force-Dyn", "F-dyn", "F dyn", nullptr, Force},
        {Col_Radius_key, "Radius_key", "R_key", "", nullptr, Length},
        {Col_Theta_key, "Theta_key", "Th_key", "", nullptr, Degrees},
        {Col_X_Surface, "X_Surface", "X_Srf", "", nullptr, Length, Radial(2, Col_Y_Surface)},
        {Col_Y_Surface, "Y_Surface", "Y_Srf", "", nullptr, Surface_Angle,
         Developed(2, Col_X_Surface)},
        {Col_X_Surf_key, "X_Surf_key", "X_Srf_key", "", nullptr, Length, Radial(5, Col_Y_Surf_key)},
        {Col_Y_Surf_key, "Y_Surf_key", "Y_Srf_key", "", nullptr, Surface_Angle,
         Developed(5, Col_X_Surf_key)},
        {Col_X_Cutter, "X_Cutter", "X_Ctr", "", nullptr, Length, Radial(3, Col_Y_Cutter)},
        {Col_Y_Cutter, "Y_Cutter", "Y_Ctr", "", nullptr, Surface_Angle, Developed(3, Col_X_Cutter)},
        {Col_Sig_max, "Sig_max", "Sigmax", "", nullptr, Stress},
        {Col_Tau_max, "Tau_max", "Taumax", "", nullptr, Stress},
        {Col_Ext_Force, "Ext Force", "Ext Force", "", nullptr, Force},
        {Col_Torque_Integral, "Torque_Integral", "Torque_Integral", "", nullptr, Torque_Degree},
        {Col_World_X, "World_X", "World_X", "", nullptr, Length},
        {Col_World_Y, "World_Y", "World_Y", "", nullptr, Length},
        {Col_Comp_Cam_Torque, "Comp Cam Torque", "Comp Cam Torque", "Comp Cam Torque", nullptr,
         Torque},
        {Col_Net_Comp_Torque, "Net Comp Torque", "Net Comp Torque", "Net Comp Torque", nullptr,
         Torque},
    }};
}();

constexpr bool Column_Rows_In_Place() {
    for (size_t i = 0; i < Column_Registry.size(); ++i)
        if (Column_Registry[i].Number != static_cast<int>(i)) return false;
    return true;
}
static_assert(Column_Rows_In_Place(), "each column's row sits at its number");

// The two columns the profile export of a kind (1 to 5) writes, leading one first, for a radial
// or a developed cam; {-1, -1} for a kind outside 1..5.
constexpr std::array<int, 2> Profile_Export_Columns(int kind, bool radial) {
    const Profile_Side side = radial ? Profile_Side::Radial : Profile_Side::Developed;
    for (const Column_Row& row : Column_Registry)
        if (row.Export.Kind == kind && row.Export.Side == side)
            return {row.Number, row.Export.Partner};
    return {-1, -1};
}

} // namespace velmora
