// The shape the plot and output windows share: the cam data frames and the title box on the
// left, the charts, pictures or table in the middle, options and buttons on the right, laid out
// by their content so every text is whole at the size a window is built at and at any larger.
#pragma once

#include <QSize>

class QBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

namespace velmora {

// The panel of the design's title lines (user, design number, date, time, file), with room for
// all five lines in its own font.
QLabel* Title_Box(QWidget* parent);

// A column of the window, without margins of its own.
QBoxLayout* Column(int spacing = 4);

// A named button of the screen, added to the column or row.
QPushButton* Add_Button(QBoxLayout* into, QWidget* screen, const char* name, const char* caption);

// Lays the three columns out side by side: the outer two at their own width, the middle one
// taking what is left.
void Three_Columns(QWidget& screen, QLayout* left, QLayout* middle, QLayout* right);

// Builds the screen at its design size (pixels), widened or heightened where its content needs
// more, and returns that size: the size a user who shrinks the window back sees.
QSize Build_At_Design_Size(QWidget& screen, QSize design);

// Fits the screen to the monitor from the size it was built at.
void Fit_Built_Screen(QWidget& screen, QSize built);

} // namespace velmora
