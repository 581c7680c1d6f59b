// Reading the number at the start of a typed text: blanks skipped, an optional sign, digits with
// the given group separator between them, the decimal separator and an exponent. Anything after
// the number is ignored; a text without a leading number reads 0.
#pragma once

#include <string>

// group 0: no digit grouping accepted.
double Leading_Number(const std::string& text, char decimal, char group);
