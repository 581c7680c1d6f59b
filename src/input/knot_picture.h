// One plot picture of the knot editor: a picture box (its numbers and titles are drawn on it by
// the plot routines, as on every picture plot), and the mouse handling that selects and moves
// knots. A press is the picture's MouseDown; a drag shows the knot line following the pointer and
// its release moves the knot where it was let go.
#pragma once

#include "platform/canvas_widget.h"

#include <functional>

namespace velmora {

class Knot_Picture : public Canvas_Widget {
    Q_OBJECT
public:
    Knot_Picture(int index, QWidget* parent);

    // Press: (picture index, a select key held, pointer's place across the picture from 0 at the
    // left edge to 1 at the right). Release after a drag: (index, place).
    std::function<void(int, bool, double)> On_Mouse_Down;
    std::function<void(int, double)> On_Drag_Release;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int Index;
    double Press_X = 0;
    double Drag_X = -1; // pixel column of the knot line being dragged, -1 when none
    bool Pressed = false;
};

} // namespace velmora
