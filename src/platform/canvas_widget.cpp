// The picture box widget and its replaying surface. Every primitive since the last clear is kept
// with the pen that drew it; windows are kept as asked for, so a window that keeps its aspect is
// fitted afresh to the new size when the picture is drawn again.
#include "platform/canvas_widget.h"

#include <QPainter>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {

// A long animation that never clears could keep growing the list; past this many primitives the
// picture is no longer kept, and a resize scales the last image instead.
constexpr size_t Max_Kept = 2'000'000;

class Replay_Canvas : public Painter_Canvas {
public:
    using Painter_Canvas::Painter_Canvas;

    // Draws everything kept on the current device (after Restart on a new image).
    void Replay() {
        if (Overflow) return;
        Replaying = true;
        const int width = DrawWidth, style = DrawStyle;
        for (const Op& o : Ops) {
            DrawWidth = o.Width, DrawStyle = o.Style;
            switch (o.Kind) {
            case Op_Window:
                Scale(o.A, o.B, o.C, o.D, o.Keep);
                break;
            case Op_Clear:
                Painter_Canvas::Do_Clear(o.Color);
                break;
            case Op_Line:
                Painter_Canvas::Do_Line(o.A, o.B, o.C, o.D, o.Color);
                break;
            case Op_Box:
                Painter_Canvas::Do_Box(o.A, o.B, o.C, o.D, o.Color, o.Filled);
                break;
            case Op_Point:
                Painter_Canvas::Do_Point(o.A, o.B, o.Color);
                break;
            case Op_Arc:
                Painter_Canvas::Do_Arc(o.A, o.B, o.C, o.Color, o.D, o.E);
                break;
            case Op_Text:
                Painter_Canvas::Do_Text(o.A, o.B, o.Text, o.Color);
                break;
            case Op_Text_At:
                Painter_Canvas::Do_Text_At(o.A, o.B, o.Text, o.Color, o.H, o.V);
                break;
            }
        }
        DrawWidth = width, DrawStyle = style;
        Replaying = false;
    }
    bool Kept() const { return !Overflow; }
    // The vector copy of the picture for a printout, drawn from what is kept when a printout asks
    // for it: recorded beside every primitive, it cost every redraw a second drawing, and every
    // clear the sealing (and checksum) of the copy it threw away. Empty when the picture is not
    // kept or is too large to copy, as the recording was past its limit.
    const std::vector<QPicture>& Vector_Copy() {
        Vector.clear();
        if (Overflow) return Vector;
        Record(true);
        Paint_Pixels(false);
        Replay();
        Paint_Pixels(true);
        Vector = Recording();
        Record(false);
        return Vector;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Op& o : Ops)
            if (o.Kind == Op_Text || o.Kind == Op_Text_At) texts.push_back(o.Text);
        return texts;
    }
    // A new image of another size: the windows are fitted to it and the picture drawn again.
    void Resized(QPaintDevice* device) {
        Replaying = true;
        Restart(device);
        Refit();
        Replaying = false;
        if (Fitting) Fit_Font();
        Replay();
    }
    void Fit_Printed_Text(bool on) {
        Fitting = on;
        Own_Font = Font;
    }

protected:
    void Window_Changed() override {
        Painter_Canvas::Window_Changed();
        Op o;
        o.Kind = Op_Window;
        o.A = Want_Left, o.B = Want_Top, o.C = Want_Right, o.D = Want_Bottom;
        o.Keep = Want_Aspect;
        Keep(std::move(o));
    }
    void Do_Clear(int32_t back) override {
        // A new picture is printed in the surface's own font, and made smaller only as it needs.
        if (!Replaying && Fitting) Use_Font(Own_Font);
        if (!Replaying) {
            Ops.clear();
            Overflow = false;
            Window_Changed();
            Op o;
            o.Kind = Op_Clear;
            o.Color = back;
            Keep(std::move(o));
        }
        Painter_Canvas::Do_Clear(back);
    }
    void Do_Line(double x1, double y1, double x2, double y2, int32_t color) override {
        Keep(Shape(Op_Line, x1, y1, x2, y2, color));
        Painter_Canvas::Do_Line(x1, y1, x2, y2, color);
    }
    void Do_Box(double x1, double y1, double x2, double y2, int32_t color, bool filled) override {
        Op o = Shape(Op_Box, x1, y1, x2, y2, color);
        o.Filled = filled;
        Keep(std::move(o));
        Painter_Canvas::Do_Box(x1, y1, x2, y2, color, filled);
    }
    void Do_Point(double x, double y, int32_t color) override {
        Keep(Shape(Op_Point, x, y, 0, 0, color));
        Painter_Canvas::Do_Point(x, y, color);
    }
    void Do_Arc(double x, double y, double r, int32_t color, double start, double end) override {
        Op o = Shape(Op_Arc, x, y, r, start, color);
        o.E = end;
        Keep(std::move(o));
        Painter_Canvas::Do_Arc(x, y, r, color, start, end);
    }
    void Do_Text(double x, double y, const std::string& text, int32_t color) override {
        Op o = Shape(Op_Text, x, y, 0, 0, color);
        o.Text = text;
        Keep(std::move(o));
        if (Fitting && !Replaying && !Overflow &&
            X_To_Pixel(x) + Pixel_Text_Width(text) > Pixel_Width() - Edge) {
            // Too wide: the lines printed so far are drawn again, with this one, in the font
            // that fits them all.
            Fit_Font();
            Painter_Canvas::Do_Clear(BackColor);
            Replay();
            return;
        }
        Painter_Canvas::Do_Text(x, y, text, color);
    }
    void Do_Text_At(double x, double y, const std::string& text, int32_t color, int h,
                    int v) override {
        Op o = Shape(Op_Text_At, x, y, 0, 0, color);
        o.Text = text, o.H = h, o.V = v;
        Keep(std::move(o));
        Painter_Canvas::Do_Text_At(x, y, text, color, h, v);
    }

private:
    // The largest font, up to the surface's own, in which every kept line ends inside the right
    // edge and no line of text reaches into the next.
    void Fit_Font() {
        Use_Font(Own_Font);
        std::vector<double> rows;
        double scale = 1;
        for (const Op& o : Ops) {
            if (o.Kind != Op_Text) continue;
            // Empty lines hold no ink to run into.
            if (o.Text.find_first_not_of(' ') != std::string::npos) rows.push_back(Y_To_Pixel(o.B));
            const double left = X_To_Pixel(o.A), width = Pixel_Text_Width(o.Text);
            if (width > 0 && left + width > Pixel_Width() - Edge)
                scale = std::min(scale, (Pixel_Width() - Edge - left) / width);
        }
        std::sort(rows.begin(), rows.end());
        for (size_t i = 1; i < rows.size(); ++i)
            if (rows[i] - rows[i - 1] > 0.5)
                scale = std::min(scale, (rows[i] - rows[i - 1]) / Pixel_Text_Height());
        if (scale >= 1) return;
        // Glyph widths do not shrink quite in proportion: step down until the lines fit.
        const bool points = Own_Font.pointSizeF() > 0;
        const double own = points ? Own_Font.pointSizeF() : Own_Font.pixelSize();
        for (double size = own * std::max(scale, Smallest_Part); size >= own * Smallest_Part;
             size *= 0.95) {
            QFont smaller = Own_Font;
            if (points)
                smaller.setPointSizeF(size);
            else
                smaller.setPixelSize(std::max(1, static_cast<int>(size)));
            Use_Font(smaller);
            if (Fits()) return;
        }
    }
    bool Fits() const {
        for (const Op& o : Ops)
            if (o.Kind == Op_Text &&
                X_To_Pixel(o.A) + Pixel_Text_Width(o.Text) > Pixel_Width() - Edge)
                return false;
        return true;
    }
    // Room kept free at the right edge, in pixels, and the smallest font made, as a part of the
    // surface's own.
    static constexpr double Edge = 2;
    static constexpr double Smallest_Part = 0.5;
    enum Op_Kind { Op_Window, Op_Clear, Op_Line, Op_Box, Op_Point, Op_Arc, Op_Text, Op_Text_At };
    struct Op {
        Op_Kind Kind = Op_Clear;
        double A = 0, B = 0, C = 0, D = 0, E = 0;
        int32_t Color = 0;
        int Width = 1, Style = Pen_Solid, H = 0, V = 0;
        bool Filled = false;
        Aspect Keep = Aspect::Stretch;
        std::string Text;
    };
    Op Shape(Op_Kind kind, double a, double b, double c, double d, int32_t color) const {
        Op o;
        o.Kind = kind;
        o.A = a, o.B = b, o.C = c, o.D = d;
        o.Color = color;
        o.Width = DrawWidth, o.Style = DrawStyle;
        return o;
    }
    void Keep(Op&& o) {
        if (Replaying || Overflow) return;
        if (Ops.size() >= Max_Kept) {
            Overflow = true;
            Ops.clear();
            Ops.shrink_to_fit();
            return;
        }
        Ops.push_back(std::move(o));
    }
    std::vector<Op> Ops;
    std::vector<QPicture> Vector;
    bool Replaying = false, Overflow = false, Fitting = false;
    QFont Own_Font;
};

// The image and its painter are made when the picture is first drawn or shown, not with the
// screen: a screen is built long before (or without ever) showing every picture box it has.
Canvas_Widget::Canvas_Widget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Canvas_Widget::~Canvas_Widget() = default;

void Canvas_Widget::Make_Image() {
    const QSize s = size().isValid() && !size().isEmpty() ? size() : QSize(1, 1);
    QImage next(s, QImage::Format_RGB32);
    next.fill(Qt::white);
    if (!Painter) {
        Picture = std::move(next);
        Painter = std::make_unique<Replay_Canvas>(&Picture);
        return;
    }
    Painter->End();
    if (!Painter->Kept() && !Picture.isNull()) {
        QPainter p(&next);
        p.drawImage(QRect(QPoint(0, 0), s), Picture);
    }
    Picture = std::move(next);
    // The window, pens and colours of the old surface carry over to the new image.
    Painter->Resized(&Picture);
}

void Canvas_Widget::Fit_Printed_Text(bool on) {
    Surface(); // the painter that prints the lines
    Painter->Fit_Printed_Text(on);
}

std::vector<std::string> Canvas_Widget::Texts() const {
    return Painter ? Painter->Texts() : std::vector<std::string>();
}

Canvas& Canvas_Widget::Surface() {
    if (!Painter || (Picture.size() != size() && !size().isEmpty())) Make_Image();
    return *Painter;
}

void Canvas_Widget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!Painter) {
        p.fillRect(rect(), Qt::white); // nothing drawn yet
        return;
    }
    if (Vector_Paint) {
        const std::vector<QPicture>& copy = Painter->Vector_Copy();
        if (!copy.empty()) {
            // What was drawn past the edges stays out of the printout, as it does on screen.
            p.setClipRect(rect());
            p.fillRect(rect(), Qt::white);
            for (const QPicture& piece : copy) p.drawPicture(0, 0, piece);
            return;
        }
    }
    p.drawImage(0, 0, Picture);
}

void Canvas_Widget::resizeEvent(QResizeEvent*) {
    if (Painter) Make_Image();
    if (On_Resize) On_Resize();
    update();
}

void Canvas_Widget::mousePressEvent(QMouseEvent*) {
    if (On_Click) On_Click();
}

} // namespace velmora
