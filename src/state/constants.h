// The program's numeric constants. The results are defined with these truncated values, so they
// are used instead of a more exact pi: design files and thresholds compare the numbers they give.
#pragma once

namespace velmora {

constexpr double Pi = 3.141592654;
constexpr double Half_Pi = 1.570796327;
constexpr double Two_Pi = 6.283185308;
constexpr double Deg_To_Rad = 0.017453292522222223;
constexpr double Rad_To_Deg = 57.29577950560105;
constexpr double Rpm_To_Rad_S = 3.141592654 / 30.0;

} // namespace velmora
