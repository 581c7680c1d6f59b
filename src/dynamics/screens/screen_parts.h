// Pieces the dynamics, vibration and stress screens share: the header panel, the Help menu, the
// button row, a unit drawn as a fraction, and the numeric box's focus and Enter handling.
#pragma once

#include "platform/row_button.h"
#include "platform/screen_labels.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <string>

class QBoxLayout;
class QDialog;
class QEvent;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace velmora {

QString Q(const std::string& s);

// The framed header panel lbl_Header (its text by Show_Titlebox).
QLabel* Header_Label(QWidget* parent);

// A menu bar with the one item "Help" that opens the screen's help topic ("screen.mnu_Help").
void Add_Help_Menu(QDialog* screen, QBoxLayout* layout, const char* opener);

// A unit such as force over length drawn as a fraction.
QWidget* Unit_Fraction(QWidget* parent, QLabel* over, QLabel* under);
// After new unit texts: each fraction (named by a label of it) asks its frame for room again,
// which the frame may not have heard of while it was hidden.
void Fit_Unit_Fractions(std::initializer_list<QLabel*> labels);

// The numeric box events of a screen's event filter: leaving the box or Enter in it runs check,
// getting the focus selects the whole text.
void Numeric_Box_Event(QObject* watched, QEvent* e, const std::function<void(QLineEdit*)>& check);

} // namespace velmora
