// Number texts of the linkage messages and fields: the general (shortest) form of a Single or a
// Double, and the sign-padded form that puts a blank before a non-negative number.
#pragma once

#include <string>

std::string General_Text(double x, int significant_digits);
inline std::string Single_Text(float x) { return General_Text(x, 7); }
inline std::string Double_Text(double x) { return General_Text(x, 15); }
// " 2" for 2, "-2" for -2.
std::string Sign_Padded_Text(double x);
