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

QLabel* Panel(QWidget* parent, const char* array, int i) {
    auto* l = new QLabel(parent);
    l->setObjectName(Element_Name(array, i));
    QFont f = l->font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() * 0.8));
    l->setFont(f);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
} // namespace

Knot_Picture::Knot_Picture(int index, QWidget* parent) : Canvas_Widget(parent), Index(index) {
    setObjectName(Element_Name("pct_Plot", index));
    setAccessibleName(Element_Name("pct_Plot", index));
    setToolTip("Shift-click near a knot to select it  - then click where you want to move the "
               "selected knot to");
    pnl_LeftTitle = Panel(this, "pnl_LeftTitle", index);
    pnl_Units = Panel(this, "pnl_Units", index);
    pnl_Ymax = Panel(this, "pnl_Ymax", index);
    pnl_zero = Panel(this, "pnl_zero", index);
    pnl_Ymin = Panel(this, "pnl_Ymin", index);
    pnl_Xmin = Panel(this, "pnl_Xmin", index);
    pnl_X1 = Panel(this, "pnl_X1", index);
    pnl_X2 = Panel(this, "pnl_X2", index);
    pnl_X3 = Panel(this, "pnl_X3", index);
    pnl_Xmax = Panel(this, "pnl_Xmax", index);
    pnl_BottomTitle = Panel(this, "pnl_BottomTitle", index);
    for (QLabel* l : {pnl_Xmin, pnl_X1, pnl_X2, pnl_X3, pnl_Xmax, pnl_BottomTitle})
        l->setAlignment(Qt::AlignCenter);
    pnl_zero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The panels sit at the levels of +peak, 0 and -peak of the four-plot window (1.15 peak above
// the axis, 1.7 below) and the angle captions under its axis, at the quarter spans.
void Knot_Picture::Place_Panels() {
    const double lm = 0.18 / 1.22, top = 1.15, range = 2.85;
    const int w = width(), h = height();
    const int panel_h = std::max(10, QFontMetrics(pnl_Ymax->font()).height());
    auto y_of = [&](double level) { return static_cast<int>((top - level) / range * h); };
    auto place = [&](QLabel* l, int x, int y, int width_px) {
        l->setGeometry(x, std::clamp(y - panel_h / 2, 0, std::max(0, h - panel_h)), width_px,
                       panel_h);
    };
    const int margin = static_cast<int>(lm * w) - 4;
    place(pnl_Ymax, 2, y_of(1), margin);
    place(pnl_zero, 2, y_of(0), margin);
    place(pnl_Ymin, 2, y_of(-1), margin);
    place(pnl_LeftTitle, 2, y_of(0.45), margin);
    place(pnl_Units, 2, y_of(-0.45), margin);
    // A caption centred on its angle, narrowed where the angle lies near the picture's edge so
    // that it stays inside the picture (the last angle stands 4% of the span from the right).
    auto centred = [&](QLabel* l, double centre, int y, int width_px) {
        const int half = std::max(
            0, std::min({width_px / 2, static_cast<int>(centre), static_cast<int>(w - centre)}));
        place(l, static_cast<int>(centre) - half, y, 2 * half);
    };
    const double span_px = w / 1.22;
    const int x_row = y_of(-1.15);
    QLabel* xs[] = {pnl_Xmin, pnl_X1, pnl_X2, pnl_X3, pnl_Xmax};
    for (int k = 0; k < 5; ++k) centred(xs[k], lm * w + k * span_px / 4, x_row, 50);
    centred(pnl_BottomTitle, lm * w + span_px / 2, y_of(-1.5), 120);
}

void Knot_Picture::resizeEvent(QResizeEvent* e) {
    Canvas_Widget::resizeEvent(e);
    Place_Panels();
}

void Knot_Picture::mousePressEvent(QMouseEvent* e) {
    Pressed = true;
    Press_X = e->position().x();
    const bool select =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (On_Mouse_Down) On_Mouse_Down(Index, select, Press_X / std::max(1, width()));
}

void Knot_Picture::mouseMoveEvent(QMouseEvent* e) {
    if (!Pressed) return;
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
    if (std::abs(x - Press_X) >= Drag_Threshold && On_Drag_Release)
        On_Drag_Release(Index, x / std::max(1, width()));
}

void Knot_Picture::paintEvent(QPaintEvent* e) {
    Canvas_Widget::paintEvent(e);
    if (Drag_X < 0) return;
    QPainter p(this);
    p.setPen(QPen(QColor(255, 0, 255), 1, Qt::DashLine));
    p.drawLine(QPointF(Drag_X, 0), QPointF(Drag_X, height()));
}

} // namespace velmora
