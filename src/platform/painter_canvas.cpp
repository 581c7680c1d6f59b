// Painting the picture-box primitives with QPainter. The pen is re-made only when colour, width
// or style change, so long curves cost one line call per point.
#include "platform/painter_canvas.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <cmath>

QColor To_QColor(int32_t rgb) {
    return QColor(Red_Of(rgb), Green_Of(rgb), Blue_Of(rgb));
}

Painter_Canvas::Painter_Canvas(QPaintDevice* device)
    : Font(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
    Restart(device);
}

Painter_Canvas::~Painter_Canvas() {
    End();
}

void Painter_Canvas::End() {
    if (Painter.isActive()) Painter.end();
}

void Painter_Canvas::Restart(QPaintDevice* device) {
    End();
    Device = device;
    if (Device) {
        Painter.begin(Device);
        Painter.setFont(Font);
    }
    Pen_Color = -1;
    Window_Changed();
}

void Painter_Canvas::Window_Changed() {
    Ax = Pixel_Width() / (Right - Left);
    Bx = -Left * Ax;
    Ay = Pixel_Height() / (Bottom - Top);
    By = -Top * Ay;
}

void Painter_Canvas::Use_Pen(int32_t color) {
    if (color == Pen_Color && DrawWidth == Pen_Width && DrawStyle == Pen_Style) return;
    QPen pen(To_QColor(color));
    pen.setWidth(std::max(DrawWidth, 1));
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    pen.setStyle(DrawStyle >= 0 && DrawStyle <= 3 ? styles[DrawStyle] : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    Painter.setPen(pen);
    Pen_Color = color, Pen_Width = DrawWidth, Pen_Style = DrawStyle;
}

void Painter_Canvas::Do_Clear(int32_t back) {
    if (!Painter.isActive()) return;
    Painter.fillRect(QRect(0, 0, Pixel_Width(), Pixel_Height()), To_QColor(back));
}

void Painter_Canvas::Do_Line(double x1, double y1, double x2, double y2, int32_t color) {
    if (!Painter.isActive()) return;
    Use_Pen(color);
    Painter.drawLine(Map(x1, y1), Map(x2, y2));
}

void Painter_Canvas::Do_Box(double x1, double y1, double x2, double y2, int32_t color,
                            bool filled) {
    if (!Painter.isActive()) return;
    const QRectF r = QRectF(Map(x1, y1), Map(x2, y2)).normalized();
    if (filled) {
        Painter.fillRect(r, To_QColor(color));
    } else {
        Use_Pen(color);
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(r);
    }
}

void Painter_Canvas::Do_Point(double x, double y, int32_t color) {
    if (!Painter.isActive()) return;
    Use_Pen(color);
    Painter.drawPoint(Map(x, y));
}

void Painter_Canvas::Do_Arc(double x, double y, double r, int32_t color, double start, double end) {
    if (!Painter.isActive()) return;
    Use_Pen(color);
    // The radius is in horizontal units; the circle is round in pixels.
    const double rp = std::abs(r * Ax);
    const QPointF c = Map(x, y);
    const QRectF box(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp);
    Painter.setBrush(Qt::NoBrush);
    if (start == end) {
        Painter.drawEllipse(box);
        return;
    }
    double span = end - start;
    if (span < 0) span += 2 * 3.141592654;
    Painter.drawArc(box, static_cast<int>(std::lround(start * 180 / 3.141592654 * 16)),
                    static_cast<int>(std::lround(span * 180 / 3.141592654 * 16)));
}

void Painter_Canvas::Do_Text(double x, double y, const std::string& text, int32_t color) {
    if (!Painter.isActive()) return;
    Use_Pen(color);
    const QPointF p = Map(x, y);
    const QFontMetricsF m(Painter.font());
    Painter.drawText(QPointF(p.x(), p.y() + m.ascent()), QString::fromStdString(text));
}

double Painter_Canvas::Pixel_Text_Width(const std::string& text) const {
    return QFontMetricsF(Font, Device).horizontalAdvance(QString::fromStdString(text));
}

double Painter_Canvas::Pixel_Text_Height() const {
    return QFontMetricsF(Font, Device).height();
}
