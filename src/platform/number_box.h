// Number boxes: the one rule every screen's number box follows. A box made a number box knows its
// caption and allowed range and keeps the last good text it showed (every write from code is one,
// typing is not). Typing is never fought; when the user leaves the box (or presses Enter), or an
// action reads it, a typed text that is no number under the number format, or lies outside the
// range, gets a message that names the box and its range, and the box gets its last good text
// back before any handler of the screen sees it: the box and the design keep the last good value.
// An accepted text with grouping marks is shown without them, as the number the program took.
#pragma once

#include "state/typed_number.h"

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace velmora {

// A rule without a name takes the box's accessible name (its caption, with the row number for a
// row of boxes). write puts a text into the box when the guard puts back or tidies it (a screen
// whose box mirrors a model text writes both); without it the box's text is set.
void Make_Number_Box(QLineEdit* box, Number_Rule rule,
                     std::function<void(const QString&)> write = {});
// A range that follows the design (the knots of a segment lie within its beta).
void Set_Number_Rule(QLineEdit* box, Number_Rule rule);
// The rule of a number box; nullptr for a box that is none.
const Number_Rule* Number_Box_Rule(const QLineEdit* box);
// The name the box's messages use.
QString Number_Box_Name(const QLineEdit* box);
// The last good text of a number box.
QString Good_Text(const QLineEdit* box);

// Checks a number box that was typed in since its last good text, as leaving it does: false when
// its text was refused (message shown, last good text back).
bool Check_Number_Box(QLineEdit* box);
// An action about to read the screen's boxes: the box holding the focus, when typed in, is
// checked and taken first, as leaving it would (keyboard shortcuts press buttons without taking
// the focus). False when its text was refused: the action does not go on.
bool Check_Focused_Number_Box(QWidget* screen);
// The number in the box under the number format, after Check_Number_Box; nothing for a refused
// text, or an empty box whose rule allows it.
std::optional<double> Read_Number_Box(QLineEdit* box);

// Boxes that hold words, not numbers (names, titles): marked so that a walk over a screen's boxes
// can tell every box's kind.
void Make_Text_Box(QLineEdit* box);
bool Is_Text_Box(const QLineEdit* box);

// The width a box needs to show the widest number it shows whole, measured in its own font and
// style: a box given at least this much cannot cut a number off however the screen is sized.
int Width_For_Number(const QLineEdit* box, const QString& widest);

} // namespace velmora
