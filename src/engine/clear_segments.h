// Emptying the motion program: Clear_All (a new design's table) and ClearSegs (every row and the
// per-segment data), with the input screen's model written as the screen would show it.
#pragma once

namespace velmora {

// The speed, segment count, step and start-angle boxes back to their first values ("1", "1",
// the 1-degree step text of the number format, "0"), then ClearSegs.
void Clear_All();
// Every row of the segment table and every segment's record, conditions and spline settings
// emptied (orders 6, even knots); the angle column refilled, the other columns cleared; the
// motion and its dependent result levels cleared.
void ClearSegs();

// The list text of a 1-degree step under the current number format ("1.0" or "1,0").
const char* One_Degree_Step_Text();

} // namespace velmora
