// The number in a screen box, as the result screens read it: the leading number of the text
// (none reads 0), and NaN for a number no single can hold, so a check refuses it and nothing
// non-finite reaches the design.
#pragma once

#include <string>
#include <string_view>

// number_format "Europe" reads a decimal comma; any other reads a decimal point.
float Box_Number(const std::string& text, std::string_view number_format = "USA");
// target = scale times the box's number, unless that is no finite single (target kept).
void Store_Box_Number(float& target, const std::string& text, double scale = 1,
                      std::string_view number_format = "USA");

// A number text as a box shows it: the point becomes a comma under "Europe".
std::string Box_Text(std::string text);
