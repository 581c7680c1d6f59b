// The knot editor's plot picture and its mouse.
#include "input/knot_picture.h"

#include "plots/screens/cam_data_frames.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
// Pointer travel, in pixels, below which a press and release are one click, not a drag.
constexpr double Drag_Threshold = 3;
} // namespace

Knot_Picture::Knot_Picture(int index, QWidget* parent) : Canvas_Widget(parent), Index(index) {
    setObjectName(Element_Name("pct_Plot", index));
    setAccessibleName(Element_Name("pct_Plot", index));
    setToolTip("Shift-click near a knot to select it  - then click where you want to move the "
               "selected knot to");
}

void Knot_Picture::mousePressEvent(QMouseEvent* e) {
    Pressed = true;
    Press_X = e->position().x();
    const bool select =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The callback runs on each press, before it is known whether a drag follows. A press at 150
    // in a picture 600 wide gives 0.25; the floor of 1 avoids dividing by a zero width.
    if (On_Mouse_Down) On_Mouse_Down(Index, select, Press_X / std::max(1, width()));
}

void Knot_Picture::mouseMoveEvent(QMouseEvent* e) {
    if (!Pressed) return;
    // The threshold only holds back the start: after a press at 100, a move to 102 is ignored and
    // 103 shows the line, which then also follows the pointer back towards 100.
    if (std::abs(e->position().x() - Press_X) < Drag_Threshold && Drag_X < 0) return;
    Drag_X = e->position().x();
    update();
}

void Knot_Picture::mouseReleaseEvent(QMouseEvent* e) {
    if (!Pressed) return;
    Pressed = false;
    Drag_X = -1;
    update();
    const double x = e->position().x();
    // Distance is measured from press to release, so a drag brought back within the threshold
    // moves nothing. The place is not clamped: a release outside the picture gives less than 0 or
    // more than 1.
    if (std::abs(x - Press_X) >= Drag_Threshold && On_Drag_Release)
        On_Drag_Release(Index, x / std::max(1, width()));
}

void Knot_Picture::paintEvent(QPaintEvent* e) {
    // The base paints first, so the dashed line lies on top of the plot.
    Canvas_Widget::paintEvent(e);
    if (Drag_X < 0) return;
    QPainter p(this);
    p.setPen(QPen(QColor(255, 0, 255), 1, Qt::DashLine));
    p.drawLine(QPointF(Drag_X, 0), QPointF(Drag_X, height()));
}

} // namespace velmora
