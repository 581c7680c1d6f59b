// Layout sketches: a white frame with one period of a sine, or a cam-like polar profile.
#include "plots/screens/layout_sketch.h"

#include <QGroupBox>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace velmora {

Layout_Sketch::Layout_Sketch(QWidget* parent, bool polar) : QWidget(parent), Polar(polar) {
    setMinimumSize(90, 24);
    setCursor(Qt::PointingHandCursor);
}

void Layout_Sketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect().adjusted(2, 2, -2, -2);
    p.fillRect(r, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(r);
    QPainterPath path;
    const int n = 60;
    // The loop includes both ends, so 61 points are joined by 60 segments. The last point lies at
    // t = 2 pi, which finishes the sine period and brings the polar curve back to its start.
    for (int i = 0; i <= n; ++i) {
        const double t = 2 * 3.141592654 * i / n;
        QPointF q;
        if (Polar) {
            // The radius runs from 0.2 to 0.4 of the shorter side, below the half that would reach
            // the frame. The y term is negated because y grows downward on a widget.
            const double rad = 0.3 + 0.1 * std::sin(t);
            const double s = std::min(r.width(), r.height());
            q = r.center() + QPointF(rad * s * std::cos(t), -rad * s * std::sin(t));
        } else {
            q = QPointF(r.left() + r.width() * i / n,
                        r.center().y() - 0.35 * r.height() * std::sin(t));
        }
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    p.setPen(QPen(Qt::blue, 1.5));
    p.drawPath(path);
}

void Add_Layout_Sketches(QGroupBox* frame, int layout) {
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(2);
    // Layout 2 gives two sketches and layout 3 gives four; layouts 1 and 4 fall through to one.
    const int charts = layout == 2 ? 2 : layout == 3 ? 4 : 1;
    for (int i = 0; i < charts; ++i) {
        auto* s = new Layout_Sketch(frame, layout == 4);
        s->setObjectName(QString("Sketch%1").arg(i + 1));
        // Replaces the pointing hand set by the sketch's constructor with the ordinary arrow.
        s->setCursor(Qt::ArrowCursor);
        column->addWidget(s, 1);
    }
}

} // namespace velmora
