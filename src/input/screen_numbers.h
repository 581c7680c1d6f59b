// Number texts between the design state, which holds them with a decimal point, and the screen,
// which shows and reads them under the number format ("Europe": decimal comma).
#pragma once

#include <QString>

#include <string>

// The model's text as the screen shows it.
QString Screen_Text(const std::string& model_text);
// A typed text as the model holds it: under "Europe" a decimal comma becomes a point and grouping
// points are dropped; other characters stay as typed, so a text that is not a number stays one.
std::string Model_Text(const QString& screen_text);
// True when the text is empty or a whole number (blanks around it allowed) under Val's rules.
bool Is_Number_Text(const std::string& model_text);
// A model text that a reader may have written with a decimal comma, with a decimal point.
std::string Point_Text(const std::string& text);
// Decimals of the angle labels under the current step: one more for each halving of 1 degree.
int Angle_Decimals();
