// The cam data labels shown beside every plot and printed table (cam speed, rotation, range, step,
// prime radius, offset, pressure-angle and curvature extremes, follower radius) and their colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

struct Cam_Data_Labels {
    std::array<std::string, 6> lbl_Left;
    std::array<std::string, 7> lbl_Right;
    std::array<std::string, 11> lbl_Unit{"rad/s",  "deg", "deg", "deg",    "length", "length",
                                         "length", "deg", "deg", "length", "length"};
    int32_t Back_Color = 0xFFFF00; // cyan
    int32_t Unit_Color = 0xFF00FF; // magenta
};

// Fills the labels from the design state; failures are reported as "Update_Form_Data".
void Update_Form_Data(Cam_Data_Labels& labels);
// Colour-mode value of the check in Check_Color_Switch: the window's opt_Color(0).
void Check_Color_Switch(bool opt_color_0);

} // namespace velmora
