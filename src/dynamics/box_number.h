// The number in a screen box or its model text, as the result screens read it: the whole text must
// be one number (Read_Screen_Number: as the number boxes read it, else in the point form), and
// one that a single holds; anything else (empty, "12abc", "1e39") reads as NaN, so a check refuses
// it and nothing non-finite reaches the design.
#pragma once

#include "state/design_kinds.h"

#include <string>
#include <string_view>

namespace velmora {

// Under the Europe number format a decimal comma and grouping points ("1.234" is 1234, as in a
// number box); a text no box takes and without a comma ("0.5"), with a decimal point.
float Box_Number(const std::string& text,
                 Number_Format_Kind number_format = Number_Format_Kind::USA);
// target = scale times the box's number, unless that is no finite single (target kept).
void Store_Box_Number(float& target, const std::string& text, double scale = 1,
                      Number_Format_Kind number_format = Number_Format_Kind::USA);

// A number text as a box shows it: the point becomes a comma under "Europe".
std::string Box_Text(std::string text);

} // namespace velmora
