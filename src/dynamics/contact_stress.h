// Hertz contact stress between cam and follower, row by row: a flat face or a cylindrical roller
// (line contact) and a crowned roller (elliptical contact from two fitted coefficients). Writes
// the peak compressive stress (column 42, negative) and the peak shear stress (column 43).
#pragma once

#include "state/notice.h"

#include <array>
#include <string>

namespace velmora {

// The elliptical-contact coefficients of a crowned roller, theta in degrees.
double Stress_Term_1(float theta);
double Stress_Term_2(float theta);

// Computes columns 42 and 43 for every row. roller_type 1 cylindrical, 2 crowned (roller
// followers only); E and nu element 1 the cam, 2 the follower; length is the contact length, or
// the crown radius of a crowned roller. Refuses to run without a force analysis or with a modulus
// or Poisson's ratio out of range, saying why. Ok only when every row was computed. A run that
// stops (the follower leaving the cam at a row, a refused input) ends its results there:
// Stress_Last_Row names the last row computed and the rows after it are cleared.
Said Stress(int roller_type, const std::array<float, 3>& E, const std::array<float, 3>& nu,
            float length);

// The Calculate of the stress screen on the design state's inputs: Stressflag is set only by a
// complete run. A contact length (or crown radius) that is not positive is refused.
Said Stress_Calculate();

// The steel Young's modulus text of a unit system, in its stress unit (psi, psf, Pa, MPa, MPa).
std::string Steel_Youngs_Modulus_Text(int unit_code);

} // namespace velmora
