// Reading a typed number the way the input boxes are read: the leading numeric part of a text.
#pragma once

#include <string>

// Leading blanks skipped, an optional sign, digits (grouping commas skipped), one decimal point,
// an optional exponent; a text that does not start with a number reads as 0.
double Leading_Number(const std::string& text);
// A count typed as a number: the leading number rounded to the nearest integer, halves to even.
int Leading_Count(const std::string& text);
// True when the text holds nothing but blanks: an empty condition box.
bool Is_Blank(const std::string& text);
