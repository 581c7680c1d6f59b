// What the parts of the text codec share among themselves: the decimal digits of a value, the
// typed reading of one file item and the Write # text of a real number. Not for other callers.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A positive magnitude as significant digits d1 d2 ... (no trailing zeros, at least one digit)
// and the decimal exponent of d1: the value is d1.d2d3... x 10^Exponent. Zero gives "0", 0.
struct Decimal_Digits {
    std::string Digits = "0";
    int Exponent = 0;
};
// The magnitude rounded to nearest at the given count of significant digits (1 to 17).
Decimal_Digits Decimal_Digits_Of(double magnitude, int digits);

// One unquoted item of a sequential file read as a number or a Boolean (see Seq_Reader).
float Item_Single(std::string_view item);
double Item_Double(std::string_view item);
int Item_Integer(std::string_view item);
bool Item_Boolean(std::string_view item);

// A real number as Write # writes it: the general form, shortest among 7 to 9 digits (15 to 17
// for a Double) that reads back exact; Run_Time_Error(6) for NaN or infinity.
std::string Write_Text(float value);
std::string Write_Text(double value);

} // namespace velmora
