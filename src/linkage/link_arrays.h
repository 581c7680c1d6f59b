// The link parameter array of the follower-driven linkages, rebuilt from the link dimensions, and
// the small conversions the geometry readers and screens share (angle to radians, branch signs).
#pragma once

namespace velmora {

struct Linkage_Screen_Input;
struct Linkage_State;

// Fills the linkage's Link_Params from the fourbar / sixbar dimensions (cells 5..8 only when n is
// not 4) after deriving the second-stage ground values from S3x, S3y and Link_1.
void Fourbar_To_Link_Array(Linkage_State& linkage, int n);
// Fills the linkage's Link_Params in the slider layout (cells 5..9 only when n is not 4).
void Slider_To_Link_Array(Linkage_State& linkage, int n);
// deg in radians, as a single.
float Convert_Angle(float deg);
// Maps the linkage's Open_Cross_1 (and Open_Cross_2 of a sixbar) to the assembly signs and checks
// the matching option of the screen.
void Get_OpenCross(Linkage_State& linkage, Linkage_Screen_Input& frm);

} // namespace velmora
