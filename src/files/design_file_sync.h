// What a design-file read shows on the screens' input models: the motion-program, size-cam,
// draw-cam and dynamics screens are filled from the design state just read, so they show the
// loaded design without recalculating. The design state itself is never derived from these texts.
#pragma once

#include <string>

namespace velmora {

enum class Sync_Variant {
    Current, // the labelled current layout
    V72,     // the 7.2 / 7.5 layout
    Old,     // the 6.0 and early 7.0 reader
    Old71,   // the 7.0 / 7.1 reader
};

// The motion-program screen's examples box, speed, segment count and angle step.
void Sync_Input_Header();
// The motion-program screen's row of segment i.
void Sync_Segment(int i, Sync_Variant variant);
// The size-cam, draw-cam and dynamics screens after the cam, follower and force set-up.
void Sync_Setup(Sync_Variant variant);
// The size-cam cutter box.
void Sync_Cutter();
// The follower angle, start angle, track surface and top/bottom choices of the stress block.
void Sync_Stress(Sync_Variant variant);
// A text with its decimal points turned to commas under "Europe".
std::string Regional_Text(std::string text);
// A number as the screens show it: the general form, with a decimal comma under "Europe".
std::string Box_Text(double value);
std::string Box_Text(float value);

} // namespace velmora
