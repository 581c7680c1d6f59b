// Reading typed numbers.
#include "engine/typed_number.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

// Gathers the accepted characters in digits, leaving out blanks and commas, and converts that copy
// once, so "1,250.5 mm" gives 1250.5.
double Leading_Number(const std::string& text) {
    std::string digits;
    size_t i = 0;
    const auto at = [&](size_t k) { return k < text.size() ? text[k] : '\0'; };
    const auto is_digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    while (at(i) == ' ' || at(i) == '\t') ++i;
    if (at(i) == '+' || at(i) == '-') digits += text[i++];
    bool any = false;
    // A comma is skipped only after a digit, so ",5" reads as 0.
    while (is_digit(at(i)) || (any && at(i) == ',')) {
        if (at(i) != ',') digits += text[i], any = true;
        ++i;
    }
    if (at(i) == '.') {
        digits += text[i++];
        while (is_digit(at(i))) digits += text[i++], any = true;
    }
    if (!any) return 0.0;
    // An E with no digit behind it ends the number: "2E+" gives 2.
    if ((at(i) == 'E' || at(i) == 'e') &&
        (is_digit(at(i + 1)) || ((at(i + 1) == '+' || at(i + 1) == '-') && is_digit(at(i + 2))))) {
        digits += 'E';
        ++i;
        if (at(i) == '+' || at(i) == '-') digits += text[i++];
        while (is_digit(at(i))) digits += text[i++];
    }
    const double v = std::strtod(digits.c_str(), nullptr);
    // An exponent too large for a double, as in "1E999", gives 0 rather than infinity.
    return std::isfinite(v) ? v : 0.0;
}

int Leading_Count(const std::string& text) {
    const double v = Leading_Number(text);
    // Keeps the cast within int's range; 3000000000 gives 0, not the largest int.
    if (!(std::fabs(v) < 2147483647.0)) return 0;
    return static_cast<int>(std::nearbyint(v));
}

// An empty text counts as blank, since the loop finds nothing to reject.
bool Is_Blank(const std::string& text) {
    for (char c : text)
        if (c != ' ' && c != '\t') return false;
    return true;
}
