// Reading the number at the start of a typed text.
#include "linkage/field_number.h"

#include <cctype>
#include <cstdlib>

// The number is copied into plain in a form strtod reads, with separators dropped or replaced on
// the way. With decimal ',' and group '.', the text "1.234,5" becomes "1234.5".
double Leading_Number(const std::string& text, char decimal, char group) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string plain; // the number rewritten with '.' and no grouping, for strtod
    if (i < n && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    bool digits = false;
    const auto is_digit = [&](size_t k) {
        return k < n && std::isdigit(static_cast<unsigned char>(text[k]));
    };
    while (i < n) {
        if (is_digit(i)) {
            plain += text[i++];
            digits = true;
        } else if (group != 0 && text[i] == group && digits && is_digit(i + 1)) {
            // Group sizes are not checked, so with group ',' "1,2,3" reads 123, while "12, 5"
            // stops at 12.
            ++i; // a group separator only counts between digits
        } else {
            break;
        }
    }
    if (i < n && text[i] == decimal) {
        ++i;
        plain += '.';
        while (is_digit(i)) {
            plain += text[i++];
            digits = true;
        }
    }
    // A lone sign or decimal separator ends here.
    if (!digits) return 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        // k looks ahead without moving i, so an 'e' with no digits behind it, as in "5em" or
        // "5e+", leaves 5.
        size_t k = i + 1;
        std::string exponent = "e";
        if (k < n && (text[k] == '+' || text[k] == '-')) exponent += text[k++];
        if (is_digit(k)) {
            while (is_digit(k)) exponent += text[k++];
            plain += exponent;
        }
    }
    return std::strtod(plain.c_str(), nullptr);
}
