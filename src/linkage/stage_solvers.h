// The closed-form stage solvers of the cam-driven linkages: the fourbar (also the first stage of
// the sixbar and the sixbar slider), the Watt II second stage, the offset slider-crank and the two
// slider kinds, with the no-connection handlers that ask how to go on and clear the failed row.
// Each solver works on cam point p with the crank motion the position driver has set; status is
// the driver's answer slot: 3 Abort, 4 Retry, 5 Ignore (dialogs suppressed).
#pragma once

#include "linkage/linkage_parts.h"

#include <optional>

namespace velmora {

// Return true when point p was solved and stored in the linkage part; false after a
// no-connection (row cleared) or a data fault (the shared part's Calc_Cancel set).
bool Calc_Fourbar(Linkage_Parts parts, int p, int& status);
bool Calc_Sixbar(Linkage_Parts parts, int p, int& status);
bool Calc_Slider_4(Linkage_Parts parts, int p, int& status);
bool Calc_SixSlide(Linkage_Parts parts, int p, int& status);

// theta2 in radians. Shows the dialog unless status is 5, stores the answer in status and clears
// row p, keeping only the crank angle (rounded to 2 decimals) in Link_Angle(p, 0).
void Noconnect4(Linkage_State& linkage, float theta2, int p, int& status);
// As Noconnect4 for the given stage; the row's crank angle Link_Angle(p, 0) is kept as it was.
void Noconnect6(Linkage_State& linkage, float theta2, int p, int& status, int stage);

// One position of the offset slider-crank: the crank pin A, the slider pin B, the coupler's
// angle, rate and acceleration, and the slider's velocity and acceleration along its line.
struct Slider_Position {
    float Ax = 0, Ay = 0, Bx = 0, By = 0;
    float T3 = 0, W3 = 0, Al3 = 0;
    float V = 0, F = 0;
};
// The slider-crank in its own frame (pin on y = c), crank a at angle t with rate w and
// acceleration al, coupler b. branch 1 open, 2 crossed. Empty, with cancel (Calc_Cancel) set,
// when the coupler cannot reach the slider line or a crank, coupler or coupler direction makes the
// rates undefined.
std::optional<Slider_Position> Slider_Lite(bool& cancel, int branch, float t, float w, float al,
                                           float a, float b, float c);

// The texts of the no-connection dialogs.
const char* Noconnect_Choices();

} // namespace velmora
