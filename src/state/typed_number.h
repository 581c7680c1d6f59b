// Numbers typed into the screens' boxes: read exactly as the user meant them under the number
// format, or refused with the reason, and the one rule every number box follows (a name, a range,
// whole numbers or not) with the message that names the box and its range.
#pragma once

#include "state/design_kinds.h"

#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum class Typed_Number_Fault {
    None,
    Empty,        // nothing but blanks
    Not_A_Number, // letters, blanks inside, a misplaced grouping mark, a second decimal mark ...
    Too_Large,    // beyond what a single holds (the design keeps singles)
    Too_Small,    // not zero, but a single would hold it as zero
};

struct Typed_Number {
    Typed_Number_Fault Fault = Typed_Number_Fault::None;
    double Value = 0;
    bool Ok() const { return Fault == Typed_Number_Fault::None; }
};

// Reads a typed text under a number format: Europe has a decimal comma and groups by points,
// USA a decimal point and groups by commas. Blanks around the number are
// allowed, none inside it. The number is an optional sign, digits with at most one decimal mark,
// and an optional exponent (E or e, optional sign, digits). A grouping mark is taken only where
// it groups the whole part by thousands ("1,234,567.5"; not "1,23", ",5" or "1,5" under USA), so
// it is never silently dropped or misread; the one blank that the six-decimal display puts after
// the third decimal ("0.123 456") is also read. Anything else is refused, the whole text counts:
// "12abc", "1 2", "1d3" and "NaN" are no numbers. A number of any length is read to the nearest
// double; one beyond the range of a single is Too_Large, one that a single holds as zero Too_Small.
Typed_Number Read_Typed_Number(std::string_view text, Number_Format_Kind number_format);

// The rule of one number box: what the user is told and what is taken.
struct Number_Rule {
    std::string Name; // the box's caption as the screen shows it
    double Low = -std::numeric_limits<double>::infinity();
    double High = std::numeric_limits<double>::infinity();
    bool Low_Open = false;      // the low end itself is refused
    bool High_Open = false;     // the high end itself is refused
    bool Whole = false;         // counts: whole numbers only
    bool Empty_Allowed = false; // an empty box means "not given yet" and is no error
};

// The fastest camshaft a speed box takes, in rpm: far beyond any machine, and low enough that
// the fourth power of the speed in rad/s, which the results table holds, stays finite.
inline constexpr double Highest_Cam_Speed = 1e6;

// Common rules.
Number_Rule Any_Number(std::string name);
Number_Rule Positive_Number(std::string name);     // greater than 0
Number_Rule Not_Negative_Number(std::string name); // 0 or more
Number_Rule Number_Between(std::string name, double low, double high);
Number_Rule Whole_Number_Between(std::string name, double low, double high);

// The allowed range in words, numbers under the number format: "a number from 0 to 360",
// "a whole number from 1 to 20", "a number greater than 0", "a number".
std::string Range_Text(const Number_Rule& rule, Number_Format_Kind number_format);

// The outcome of checking a typed text against a rule: the number, or the message that names
// the box and the allowed range and says what is wrong with the text.
struct Rule_Check {
    std::optional<double> Value; // empty when refused, or when an allowed empty box was read
    std::string Message;         // empty when accepted
    bool Refused() const { return !Message.empty(); }
};
Rule_Check Check_Typed_Number(std::string_view text, const Number_Rule& rule,
                              Number_Format_Kind number_format);

// The typed text as the design holds number texts (decimal point, no grouping marks, the blanks
// around it kept), when it is a number under the format; otherwise nothing.
std::optional<std::string> Point_Form(std::string_view text, Number_Format_Kind number_format);

// A number text kept in a screen's input model: written by code in the point form (Str, CStr) or
// in the number format's form, or typed and taken by the box's rule, which takes grouping marks
// out. Under "Europe" a text with a comma is read with a decimal comma, any other in the point
// form; under "USA" in the point form. The whole text must be the number: nothing otherwise.
std::optional<double> Read_Model_Number(std::string_view text, Number_Format_Kind number_format);
// A number text in the number format's form, as a screen shows and a user types it: read as the
// number boxes read it (Read_Typed_Number under the format), so a text has one value whether a
// box's rule or a screen's calculation reads it ("1.234" under "Europe" is 1234 to both). A text
// that reading refuses and that holds no comma is taken in the point form, as code wrote such
// texts ("0.05"). Nothing for a text that is no number, or one a single cannot hold.
std::optional<double> Read_Screen_Number(std::string_view text, Number_Format_Kind number_format);
// As Read_Model_Number, but a text that is no number reads as Val reads it (its leading number,
// or 0), as the screens' readers always did for texts their code wrote.
double Model_Value(std::string_view text, Number_Format_Kind number_format);
// A box showing a design's value in a rounded text holds that value while its number is the
// number of a text it shows the value in (untouched, the same number typed again, or tidied of
// grouping marks): then its reader takes the design's value, not the rounded number, so a box
// never moves the value it shows. shown: the texts the box shows the value in.
bool Shows_Number_Of(std::string_view text, std::initializer_list<std::string_view> shown,
                     Number_Format_Kind number_format);

} // namespace velmora
