// Painting the picture-box primitives with QPainter. The pen is re-made only when colour, width
// or style change, so long curves cost one line call per point.
#include "platform/painter_canvas.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace velmora {

QColor To_QColor(int32_t rgb) {
    return QColor(Red_Of(rgb), Green_Of(rgb), Blue_Of(rgb));
}

Painter_Canvas::Painter_Canvas(QPaintDevice* device)
    : Font(QFontDatabase::systemFont(QFontDatabase::FixedFont)),
      Label_Font(QFontDatabase::systemFont(QFontDatabase::GeneralFont)) {
    Label_Font.setPointSizeF(std::max(6.0, Label_Font.pointSizeF() * 0.8));
    Restart(device);
}

Painter_Canvas::~Painter_Canvas() {
    End();
}

void Painter_Canvas::End() {
    if (Painter.isActive()) Painter.end();
    if (Recorder.isActive()) Recorder.end();
}

void Painter_Canvas::Restart(QPaintDevice* device) {
    End();
    Device = device;
    if (Device) {
        Painter.begin(Device);
        Painter.setFont(Font);
    }
    Pen_Color = -1;
    // A new device starts a clean picture, and so a clean copy.
    Chunks.clear();
    Recorded_Steps = 0;
    if (Recording_On && Device) Begin_Chunk();
    Window_Changed();
}

void Painter_Canvas::Use_Font(const QFont& font) {
    Font = font;
    if (Painter.isActive()) Painter.setFont(Font);
    if (Recorder.isActive()) Recorder.setFont(Font);
}

void Painter_Canvas::Record(bool on) {
    Recording_On = on;
    Stop_Recording();
    Chunks.clear();
    if (on && Device) Begin_Chunk();
}

void Painter_Canvas::Begin_Chunk() {
    Chunk = QPicture();
    Recorder.begin(&Chunk);
    Recorder.setFont(Font);
    Pen_Color = -1; // the next pen is set on both painters
}

void Painter_Canvas::Stop_Recording() {
    if (!Recorder.isActive()) return;
    Recorder.end();
    Chunks.clear();
}

const std::vector<QPicture>& Painter_Canvas::Recording() {
    // A picture plays only once its painter has ended: seal what was drawn so far and go on
    // recording into a new piece.
    if (Recorder.isActive()) {
        Recorder.end();
        Chunks.push_back(Chunk);
        Begin_Chunk();
    }
    return Chunks;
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
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                          Qt::DashDotLine};
    pen.setStyle(DrawStyle >= 0 && DrawStyle <= 3 ? styles[DrawStyle] : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    Painter.setPen(pen);
    if (Recorder.isActive()) Recorder.setPen(pen);
    Pen_Color = color, Pen_Width = DrawWidth, Pen_Style = DrawStyle;
}

void Painter_Canvas::Do_Clear(int32_t back) {
    if (!Painter.isActive()) return;
    // What lay under the clear is gone from the copy too.
    if (Recording_On) {
        if (Recorder.isActive()) Recorder.end();
        Chunks.clear();
        Recorded_Steps = 0;
        Begin_Chunk();
    }
    const QRect all(0, 0, Pixel_Width(), Pixel_Height());
    Both([&](QPainter& p) { p.fillRect(all, To_QColor(back)); });
}

void Painter_Canvas::Do_Line(double x1, double y1, double x2, double y2, int32_t color) {
    if (!Painter.isActive()) return;
    Use_Pen(color);
    const QPointF a = Map(x1, y1), b = Map(x2, y2);
    Both([&](QPainter& p) { p.drawLine(a, b); });
}

void Painter_Canvas::Do_Box(double x1, double y1, double x2, double y2, int32_t color,
                            bool filled) {
    if (!Painter.isActive()) return;
    const QRectF r = QRectF(Map(x1, y1), Map(x2, y2)).normalized();
    if (filled) {
        Both([&](QPainter& p) { p.fillRect(r, To_QColor(color)); });
    } else {
        Use_Pen(color);
        Both([&](QPainter& p) {
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        });
    }
}

void Painter_Canvas::Do_Point(double x, double y, int32_t color) {
    if (!Painter.isActive()) return;
    Use_Pen(color);
    const QPointF at = Map(x, y);
    Both([&](QPainter& p) { p.drawPoint(at); });
}

void Painter_Canvas::Do_Arc(double x, double y, double r, int32_t color, double start, double end) {
    if (!Painter.isActive()) return;
    Use_Pen(color);
    // The radius is in horizontal units; the circle is round in pixels.
    const double rp = std::abs(r * Ax);
    const QPointF c = Map(x, y);
    const QRectF box(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp);
    if (start == end) {
        Both([&](QPainter& p) {
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(box);
        });
        return;
    }
    double span = end - start;
    if (span < 0) span += 2 * 3.141592654;
    const int from = static_cast<int>(std::lround(start * 180 / 3.141592654 * 16));
    const int length = static_cast<int>(std::lround(span * 180 / 3.141592654 * 16));
    Both([&](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.drawArc(box, from, length);
    });
}

void Painter_Canvas::Do_Text(double x, double y, const std::string& text, int32_t color) {
    if (!Painter.isActive()) return;
    Use_Pen(color);
    const QPointF at = Map(x, y);
    const QFontMetricsF m(Painter.font());
    const QPointF base(at.x(), at.y() + m.ascent());
    const QString line = QString::fromStdString(text);
    Both([&](QPainter& p) { p.drawText(base, line); });
}

// The anchor is placed in pixels, so a centred label stays centred whatever the window.
void Painter_Canvas::Do_Text_At(double x, double y, const std::string& text, int32_t color, int h,
                                int v) {
    if (!Painter.isActive()) return;
    Use_Pen(color);
    const QString q = QString::fromStdString(text);
    const QFontMetricsF m(Label_Font, Device);
    const QPointF p = Map(x, y);
    const QPointF base(p.x() - m.horizontalAdvance(q) * h / 2,
                       p.y() - m.height() * v / 2 + m.ascent());
    // On the vector copy too: a printout of the picture keeps its axis numbers and titles.
    Both([&](QPainter& painter) {
        painter.setFont(Label_Font);
        painter.drawText(base, q);
        painter.setFont(Font);
    });
}

double Painter_Canvas::Pixel_Label_Width(const std::string& text) const {
    return QFontMetricsF(Label_Font, Device).horizontalAdvance(QString::fromStdString(text));
}

double Painter_Canvas::Pixel_Label_Height() const {
    return QFontMetricsF(Label_Font, Device).height();
}

double Painter_Canvas::Pixel_Text_Width(const std::string& text) const {
    return QFontMetricsF(Font, Device).horizontalAdvance(QString::fromStdString(text));
}

double Painter_Canvas::Pixel_Text_Height() const {
    return QFontMetricsF(Font, Device).height();
}

} // namespace velmora
