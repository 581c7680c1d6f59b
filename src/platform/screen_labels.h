// Labels every kind of screen makes alike: a label known by its object name, and the header
// label that shows the design's title box (user, design number, date, time, file), one line each.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace velmora {

// A label with its object name (and its text, where it has one from the start).
QLabel* Named_Label(QWidget* parent, const QString& name, const QString& text = {});

// The title box's lines in the header label; the box ends its lines with carriage returns.
void Show_Titlebox(QLabel* header);

} // namespace velmora
