// Box numbers through the one reader of typed numbers.
#include "dynamics/box_number.h"

#include "state/design_state.h"
#include "state/typed_number.h"

#include <cmath>
#include <limits>

namespace velmora {

// Unreadable text becomes NaN, which carries through the scaling so that one check decides whether
// the target is written; numbers going out to a box only have their points swapped.
float Box_Number(const std::string& text, Number_Format_Kind number_format) {
    const auto v = Read_Screen_Number(text, number_format);
    return v ? static_cast<float>(*v) : std::numeric_limits<float>::quiet_NaN();
}

void Store_Box_Number(float& target, const std::string& text, double scale,
                      Number_Format_Kind number_format) {
    const double v = Box_Number(text, number_format) * scale;
    // The product is a double, so 1e38 times 10 is still 1e39 here, fails the limit and leaves
    // target as it was.
    if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max())
        target = static_cast<float>(v);
}

std::string Box_Text(std::string text) {
    // Changes its own copy, so the caller's text stays; "1.5" gives "1,5".
    if (DS.Number_Format == Number_Format_Kind::Europe)
        for (char& ch : text)
            if (ch == '.') ch = ',';
    return text;
}

} // namespace velmora
