// The plot-variable name tables (names, symbols, headings, axis titles) and Get_Plot_Code, which
// turns a name picked in a list into the numbers of its plot variable. Plot_Names and Axis_Titles
// are indexed by plot variable k; Plot_Symbols and Plot_Headings by k - 1, the list code.
#pragma once

#include <array>
#include <string>

namespace velmora {

void Load_Plot_Names();    // Plot_Names, by plot variable
void Load_Plot_Headings(); // Plot_Headings, by plot variable - 1
void Load_Plot_Symbols();  // Plot_Symbols, by plot variable - 1
void Load_Axis_Titles();   // Axis_Titles, by plot variable (copies names 18 to 49)
void Load_SVAJ_Names();

// The profile columns hold polar data on a radial cam and developed data (Z, Lambda) on a barrel
// or linear one; their names and symbols follow DS.Camtype.
void Name_Cam_Type_Columns();

// Jerk and ping carry "*E3" in their names only per second, where the table holds them x 10^3.
void Name_Time_Scaled_Variables();

// Looks name up among the plot variables 1 to 49, then the x-y pairs 54 to 59 (exact, case-
// sensitive, first match). A column sets codes(slot) = k - 1 and Plot_Slot_Codes(slot) = k, and
// Fourier mode for 18 to 21; a pair sets codes(slot) = k - 1 and Plot_X_Codes, Plot_Y_Codes(slot).
// No match sets codes(slot) = -1 and gives false. FFT_Mode and Time_Mode end False unless a
// Fourier column was found. A slot outside 0..4 raises run-time error 9.
bool Get_Plot_Code(const std::string& name, std::array<int, 5>& codes, int slot);

} // namespace velmora
