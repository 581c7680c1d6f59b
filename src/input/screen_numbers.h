// Number texts between the design state, which holds them with a decimal point, and the screen,
// which shows and reads them under the number format ("Europe": decimal comma).
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace velmora {

// The model's text as the screen shows it.
QString Screen_Text(const std::string& model_text);
// A typed text as the model holds it: a number under the number format in its point form, without
// grouping marks; any other text as typed (the box's number rule refuses it on leaving).
std::string Model_Text(const QString& screen_text);
// The point form of a typed number, an empty text for an empty box, nothing for a text that is no
// number under the number format ("1.5" under "Europe" is none: it must not be kept as 1.5).
std::optional<std::string> Model_Number(const QString& screen_text);
// True when the text is empty or a whole number (blanks around it allowed) under Val's rules.
bool Is_Number_Text(const std::string& model_text);
// A model text that a reader may have written with a decimal comma, with a decimal point.
std::string Point_Text(const std::string& text);
// Decimals of the angle labels under the current step: one more for each halving of 1 degree.
int Angle_Decimals();

} // namespace velmora
