// The picture box widget.
#include "platform/canvas_widget.h"

#include <QPainter>

Canvas_Widget::Canvas_Widget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    Make_Image();
}

Canvas_Widget::~Canvas_Widget() = default;

void Canvas_Widget::Make_Image() {
    const QSize s = size().isValid() && !size().isEmpty() ? size() : QSize(1, 1);
    QImage next(s, QImage::Format_RGB32);
    next.fill(Qt::white);
    if (Painter) Painter->End();
    Picture = std::move(next);
    if (!Painter) {
        Painter = std::make_unique<Painter_Canvas>(&Picture);
        Painter->Record(true);
    } else {
        // Keep the window, pens and colours of the old surface on the new image.
        Painter->Restart(&Picture);
    }
}

Canvas& Canvas_Widget::Surface() {
    if (Picture.size() != size() && !size().isEmpty()) Make_Image();
    return *Painter;
}

void Canvas_Widget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (Vector_Paint) {
        const std::vector<QPicture>& copy = Painter->Recording();
        if (!copy.empty()) {
            p.fillRect(rect(), Qt::white);
            for (const QPicture& piece : copy) p.drawPicture(0, 0, piece);
            return;
        }
    }
    p.drawImage(0, 0, Picture);
}

void Canvas_Widget::resizeEvent(QResizeEvent*) {
    Make_Image();
}

void Canvas_Widget::mousePressEvent(QMouseEvent*) {
    if (On_Click) On_Click();
}
