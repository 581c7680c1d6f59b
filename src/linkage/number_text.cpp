// Number texts of the linkage messages and fields.
#include "linkage/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string General_Text(double x, int significant_digits) {
    if (x == 0) return "0";
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*g", significant_digits, x);
    std::string s = buf;
    // Exponent in the two-digit, signed form the messages have always shown: 1E-05, 2.5E+12.
    const auto e = s.find('e');
    if (e == std::string::npos) return s;
    std::string mantissa = s.substr(0, e);
    const int exponent = std::atoi(s.c_str() + e + 1);
    char exp_buf[16];
    std::snprintf(exp_buf, sizeof exp_buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return mantissa + exp_buf;
}

std::string Sign_Padded_Text(double x) {
    const std::string s = Double_Text(x);
    return x >= 0 ? " " + s : s;
}
