// What the design-file readers share among themselves: the result levels a failed read clears,
// the closing refresh, and the check of the header's version numbers. Not for other callers.
#pragma once

#include <string>

namespace velmora {

struct Design_State;

// Every result level is cleared (the set-up stays).
void Clear_Result_Levels();
// The results table and the external-force curve are emptied.
void Clear_Results_Table();
// The refresh every load ends with: unit menu, labels and decimals, curvature texts and
// pressure-angle extremes.
void Post_Load_Refresh();
// Writes the design as a save would, into memory: a failure of the writer is raised as it would
// be raised by a save. The results table's values are held to the writer's rule rather than
// written out: their text cannot fail.
void Save_On_Trial();
// Swaps the vibration model's time rows, sized for its longest run, with the note of whether they
// are all zero, which goes with them.
void Swap_Time_Rows(Design_State& a, Design_State& b);
// Why the design just read cannot be calculated ("Segment 3: its motion cannot be calculated
// (Overflow)", "the forces on its follower cannot ..."), or empty when every row calculates and
// the cam sizes and its forces run (or are refused by their calculation with a message the user
// can act on). Leaves the design exactly as it was.
std::string Calculation_Fault();

} // namespace velmora
