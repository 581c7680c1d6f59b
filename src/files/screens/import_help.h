// The import screen's help texts, shown in information boxes from its Help menu and from a double
// click in the starting-angle box.
#pragma once

#include <string>

namespace velmora {

enum class Import_Help {
    Importing_Data,
    Lanzcos_Smoothing,
    Cubic_Spline,
    Fourier_Series,
    Follower_Radius,
    Starting_Angle
};

const std::string& Import_Help_Text(Import_Help topic);
void Show_Import_Help(Import_Help topic);

} // namespace velmora
