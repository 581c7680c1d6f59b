// The plot-variable name tables (names, symbols, headings, axis titles) and Get_Plot_Code, which
// turns a name picked in a list into the numbers of its plot variable.
#pragma once

#include <array>
#include <string>

void Load_Plot_Names();    // Plot_Names, by plot variable
void Load_Plot_Headings(); // Plot_Headings, by plot variable - 1
void Load_Plot_Symbols();  // Plot_Symbols, by plot variable - 1
void Load_Axis_Titles();   // Axis_Titles, by plot variable
void Load_SVAJ_Names();

// Name may be cleared (no match). Codes is indexed by slot 0..4.
void Get_Plot_Code(std::string& name, std::array<int, 5>& codes, int slot);
