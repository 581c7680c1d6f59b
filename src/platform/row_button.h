// A push button added to a screen's row of command buttons. Enter in a number box must not
// press a row button, so none of them becomes the dialog's default.
#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace velmora {

QPushButton* Row_Button(QWidget* parent, QHBoxLayout* row, const char* name, const char* caption);

} // namespace velmora
