// The named cam laws. Each computes the segment Seg into the results table over its beta, with
// the lift Lift, through the frame of law_frame.h; derivatives are formed per radian and stored
// by Store_Point in the time base of the table. A fall is the mirror image of the rise, except
// for the double harmonic, Dudley and four-power laws, whose fall is the rise run backwards.
#pragma once

#include <array>

namespace velmora {

// Trigonometric laws and the dwell. They trap nothing: a fault reaches the caller.
void Dwell(float level);
void Cycloid_Full();
void Cycloid_1st_Half();
void Cycloid_2nd_Half();
void SHM_Full();
void SHM_1st_Half();
void SHM_2nd_Half();
void Double_Harmonic();
void Mod_Sine();
void Mod_Trap();

// Polynomial laws and the harmonic families. Each traps its own faults and reports them under
// its own name; points stored before a fault stay.
void Poly_345();
void Poly_3456();
void Poly_4567();
void Poly_11();
void Berzak_D();
void Berzak_E();
void Dudley(float& p); // p below 4 is raised to 4 and written back
void Thoren(float& p1, float& p2, float& p3, float& p4);
void Freudenstein_1_3();
void GutmanF3();

// The coefficients of the four-power law F(u) = 1 + C0 u^2 + sum Ck u^pk (C[0] .. C[4]).
std::array<double, 5> Four_Power_Coefficients(const std::array<double, 4>& p);
// The coefficients of the Dudley law: C2, Cp, Cp+2, Cp+4 for power p (already at least 4).
std::array<double, 4> Dudley_Coefficients(double p);

} // namespace velmora
