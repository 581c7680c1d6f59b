// The named cam laws run over a segment. Each law is a function of its segment's frame returning
// its point (trig_laws.h, poly_laws.h); Run_Cam_Law runs the one a motion code names through the
// frame of law_frame.h, whose store alone writes the table. Derivatives are formed per radian
// and stored in the time base of the table. A fall is the mirror image of the rise, except for
// the double harmonic, Dudley and four-power laws, whose fall is the rise run backwards.
#pragma once

#include "engine/law_frame.h"

namespace velmora {

// Computes the segment of frame f with the law of motion code `code`; full_half and which_half
// choose a half law's part (1: the full law; 2: the first or second half by which_half). The
// dwell holds the frame's lift. The trigonometric laws and the dwell trap nothing: a fault
// reaches the caller. The polynomial laws and the harmonic families trap their own faults and
// report them under their own name (points stored before a fault stay); those that carry a
// degree or power put it in the segment's description once computed. Codes of no law here
// (polynomial, B-spline, unknown, a half law of no known half) store nothing.
void Run_Cam_Law(int code, int full_half, int which_half, const Law_Frame& f);

} // namespace velmora
