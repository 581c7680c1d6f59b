// What the design-file readers share among themselves: the result levels a failed read clears,
// the closing refresh, and the check of the header's version numbers. Not for other callers.
#pragma once

#include <string>

namespace velmora {

// Every result level is cleared (the set-up stays).
void Clear_Result_Levels();
// The results table and the external-force curve are emptied.
void Clear_Results_Table();
// The refresh every load ends with: unit menu, labels and decimals, curvature texts and
// pressure-angle extremes.
void Post_Load_Refresh();
// Why the motion program of the design just read cannot be calculated ("Segment 3: ..."), or
// empty when every row calculates (or is refused by its calculation with a message the user can
// act on). Leaves the design exactly as it was.
std::string Motion_Fault();

} // namespace velmora
