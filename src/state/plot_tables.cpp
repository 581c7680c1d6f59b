// Plot-variable name tables.
#include "state/plot_tables.h"

#include "state/design_state.h"

void Load_Plot_Names() {}
void Load_Plot_Headings() {}
void Load_Plot_Symbols() {}
void Load_Axis_Titles() {}
void Load_SVAJ_Names() {}
void Get_Plot_Code(std::string& name, std::array<int, 5>& codes, int slot) {}
