/*
 * Defers a number's formatting to a stored closure, which streaming the text also triggers.
 */
#include "state/lazy_text.h"

#include "state/numeric.h"

#include <ostream>

namespace velmora {

void Lazy_Text::Set_Rounded(double value, int decimals, Number_Format_Kind format) {
    // Captured by value because these parameters are gone by the first read.
    Set_Made_By([value, decimals, format] { return FNRoundStr(value, decimals, format); });
}

std::ostream& operator<<(std::ostream& out, const Lazy_Text& text) {
    return out << text.Str();
}

} // namespace velmora
