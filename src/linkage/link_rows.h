// Row-level helpers shared by the stage solvers: how an angle is stored, how a failed row is
// cleared and how the output's sense of motion is recorded.
#pragma once

#include <initializer_list>

namespace velmora {

struct Linkage_State;

// Degrees of an angle in radians as the result arrays hold it: one turn taken off above 360.
float Stored_Degrees(double rad);
// Clears every result of row p (angles 1..7, all rates, all joints) and its solved mark; the crank
// angle Link_Angle(p, 0) stays as it is.
void Clear_Link_Row(Linkage_State& linkage, int p);
// Marks row p solved and sets Position_Solved.
void Mark_Row_Solved(Linkage_State& linkage, int p);
// Link_Direction from the input rate and the output rate; an input at rest keeps the old value.
void Set_Link_Direction(Linkage_State& linkage, double w_in, double w_out);
// True when every value is finite: a rate that overflowed is a position that cannot be solved.
bool All_Finite(std::initializer_list<double> values);

} // namespace velmora
