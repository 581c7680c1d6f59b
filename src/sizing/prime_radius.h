// The prime-radius and eccentricity checks that the size-cam and draw-cam screens make before
// they accept a typed value, and the size-cam screen's reading of its prime-radius box.
#pragma once

#include "state/notice.h"

namespace velmora {

extern const char* const Prime_Radius_Refused;
extern const char* const Eccentricity_Refused;

// A radial cam's prime radius must be positive and beyond the magnitude of the eccentricity
// (a negative offset places the follower on the other side, not nearer the centre).
bool Prime_Radius_Fits(float p);
// The eccentricity of a translating follower must stay inside the prime circle.
bool Eccentricity_Fits(float e);
// Reads DS.SizeCam.txt_Prime into Prime_Rad by cam type. A refused radial value says
// Prime_Radius_Refused and puts the design's own prime radius back into the box.
Said Read_Prime_Radius();

} // namespace velmora
