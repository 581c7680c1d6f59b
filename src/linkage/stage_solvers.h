// The closed-form stage solvers of the cam-driven linkages: the fourbar (also the first stage of
// the sixbar and the sixbar slider), the Watt II second stage, the offset slider-crank and the two
// slider kinds, with the no-connection handlers that ask how to go on and clear the failed row.
// Each solver works on cam point p with the crank motion the position driver has set; status is
// the driver's answer slot: 3 Abort, 4 Retry, 5 Ignore (dialogs suppressed).
#pragma once

namespace velmora {

// Return true when point p was solved and stored; false after a no-connection (row cleared) or
// a data fault (Calc_Cancel set).
bool Calc_Fourbar(int p, int& status);
bool Calc_Sixbar(int p, int& status);
bool Calc_Slider_4(int p, int& status);
bool Calc_SixSlide(int p, int& status);

// theta2 in radians. Shows the dialog unless status is 5, stores the answer in status and clears
// row p, keeping only the crank angle (rounded to 2 decimals) in Link_Angle(p, 0).
void Noconnect4(float theta2, int p, int& status);
// As Noconnect4 for the given stage; the row's crank angle Link_Angle(p, 0) is kept as it was.
void Noconnect6(float theta2, int p, int& status, int stage);

// The offset slider-crank in its own frame (pin on y = c). branch 1 open, 2 crossed. Returns
// false, with Calc_Cancel set and the outputs after t3 untouched, when the coupler cannot reach
// the slider line or a crank, coupler or coupler direction makes the rates undefined.
bool Slider_Lite(int branch, float t, float w, float al, float a, float b, float c, float& Ax,
                 float& Ay, float& Bx, float& By, float& t3, float& w3, float& al3, float& v,
                 float& f);

// The texts of the no-connection dialogs.
const char* Noconnect_Choices();

} // namespace velmora
