// The in-place conversion of the whole design when the user picks another unit system (1 in, 2 ft,
// 3 m, 4 cm, 5 mm). Results are never converted: a conversion makes every result level stale.
#pragma once

namespace velmora {

// Converts every dimensioned input of the design from one system to the other and clears every
// result level. A route through a third system (feet to metric through inches, centimetres to
// millimetres through metres) multiplies the factors of both steps and rounds once, so no digit
// is lost on the way. Rounds to the target's decimals (set here for the target). Equal codes or a
// code outside 1..5 convert nothing. Throws Run_Time_Error(6), changing nothing, when a converted
// value would not fit a single.
void Convert_Units(int from_code, int to_code);

// Each sets the five factors (Conv_Length, _Force, _Mass, _Inertia, _Spring) of one direct pair.
void Factors_In_To_M();
void Factors_M_To_In();
void Factors_In_To_Cm();
void Factors_Cm_To_In();
void Factors_In_To_Mm();
void Factors_Mm_To_In();
void Factors_In_To_Ft();
void Factors_Ft_To_In();
void Factors_M_To_Mm();
void Factors_Mm_To_M();
void Factors_M_To_Cm();
void Factors_Cm_To_M();

// Multiplies every dimensioned input by the factor of its kind and rounds it to the displayed
// decimals; for a translating follower also the segment start and end texts and the boundary-
// condition texts (rows 0 to 9). All values are computed first and stored only when every one
// fits, so a failure (Run_Time_Error(6)) leaves the design as it was.
void Convert_All_Data(float length, float force, float mass, float inertia, float spring);

// The linkage's ground link (length and angle, from the arm's pivot to O4) and its second ground
// pivot in the ground link's frame (from O6), derived from the pivots as the linkage screen of
// the design's kind derives them as it shows them: the fourbar slider's ground angle is its own
// input, its pivots give it none. Follows: the design holds them so, bit for bit.
bool Ground_Link_Follows_Pivots();
void Derive_Ground_Link();

} // namespace velmora
