// Plain number texts of the plot labels.
#include "plots/plot_math.h"

#include <cstdio>

namespace velmora {

std::string Plain_Number(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", x);
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

} // namespace velmora
