// Box numbers. A text beyond the range of a double raises the conversion's overflow; here it reads
// as no number at all.
#include "dynamics/screens/box_number.h"

#include "state/design_state.h"
#include "state/run_time_error.h"
#include "state/text_codec.h"

#include <cmath>
#include <limits>

float Box_Number(const std::string& text, std::string_view number_format) {
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    try {
        const double v = number_format == "Europe" ? Val_Format(text, number_format) : Val(text);
        const float f = static_cast<float>(v);
        return std::isfinite(f) ? f : none;
    } catch (const Run_Time_Error&) {
        return none;
    }
}

void Store_Box_Number(float& target, const std::string& text, double scale,
                      std::string_view number_format) {
    const double v = Box_Number(text, number_format) * scale;
    if (std::isfinite(static_cast<float>(v))) target = static_cast<float>(v);
}

std::string Box_Text(std::string text) {
    if (DS.Number_Format == "Europe")
        for (char& ch : text)
            if (ch == '.') ch = ',';
    return text;
}
