// The prime-radius and eccentricity checks that the size-cam and draw-cam screens make before
// they accept a typed value, and the size-cam screen's reading of its prime-radius box.
#pragma once

#include "state/notice.h"

#include <string>

namespace velmora {

extern const char* const Prime_Radius_Refused;
extern const char* const Eccentricity_Refused;

// A radial cam's prime radius must be positive and beyond the magnitude of the eccentricity
// (a negative offset places the follower on the other side, not nearer the centre).
bool Prime_Radius_Fits(float p);
// The eccentricity of a translating follower must stay inside the prime circle.
bool Eccentricity_Fits(float e);
// The text the size-cam screen's prime-radius box shows the design's prime radius in: the radius
// of a radial or barrel cam, the length (rounded) of a linear one.
std::string Prime_Box_Text();
// Reads DS.SizeCam.txt_Prime into Prime_Rad by cam type. A box holding the number of
// Prime_Box_Text holds the design's own prime radius, which is kept exactly (a rounded cam length
// read back would move it). A refused radial value says Prime_Radius_Refused and puts the
// design's own prime radius back into the box.
Said Read_Prime_Radius();

} // namespace velmora
