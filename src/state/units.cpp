// Unit systems and conversion.
#include "state/units.h"

#include "state/design_state.h"

Unit_Words Units_Of(int unit_code) { return {}; }
std::string Unit_System_Name(int unit_code) { return {}; }
void CamUnits(int unit_code, std::array<std::string, 61>& labels, int n) {}
void Set_Unit_Decimals(int unit_code) {}
void Convert_Units(int from_code, int to_code) {}
