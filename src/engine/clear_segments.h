// Emptying the motion program: Clear_All (a new design's table) and ClearSegs (every row and the
// per-segment data), with the input screen's model written as the screen would show it.
#pragma once

void Clear_All();
void ClearSegs();
