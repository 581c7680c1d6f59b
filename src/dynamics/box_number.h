// The number in a screen box or its model text, as the result screens read it: the whole text must
// be one number (Read_Model_Number: in the number format's form or the point form), and one that
// a single holds; anything else (empty, "12abc", "1e39") reads as NaN, so a check refuses it and
// nothing non-finite reaches the design.
#pragma once

#include <string>
#include <string_view>

// number_format "Europe" reads a text with a comma as a decimal comma; any other text, and any
// text under another format, with a decimal point.
float Box_Number(const std::string& text, std::string_view number_format = "USA");
// target = scale times the box's number, unless that is no finite single (target kept).
void Store_Box_Number(float& target, const std::string& text, double scale = 1,
                      std::string_view number_format = "USA");

// A number text as a box shows it: the point becomes a comma under "Europe".
std::string Box_Text(std::string text);
