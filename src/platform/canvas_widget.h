// A picture box on screen: a widget that keeps its picture in an image (the persistent image)
// and draws it on every repaint, so the picture survives being hidden, covered and printed. It
// also keeps what was drawn since the last clear, in user coordinates, and draws it again when
// the widget changes size, so a layout that settles after a screen has drawn never blanks it.
#pragma once

#include "platform/painter_canvas.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class Replay_Canvas;

class Canvas_Widget : public QWidget {
    Q_OBJECT
public:
    explicit Canvas_Widget(QWidget* parent = nullptr);
    ~Canvas_Widget() override;
    // The surface the core draws on. Its pixels are the widget's; a resize draws the picture
    // again at the new size.
    Canvas& Surface();
    const QImage& Image() const { return Picture; }
    // Called on a click (the plot windows replot).
    std::function<void()> On_Click;
    // Called once the picture has been drawn again at a new size (a table of lines is printed
    // anew, so its lines keep their spacing).
    std::function<void()> On_Resize;
    // For a picture of printed lines: text that would run past the right edge, or lines closer
    // than the font is high (a picture made smaller after it was printed), draws the whole
    // picture in a smaller font, one size for every line, so each line shows whole. The font is
    // never larger than the surface's own; the positions of the lines are kept.
    void Fit_Printed_Text(bool on);
    // The texts of the picture as it is drawn now, in drawing order (what a printout of it must
    // also show); empty past the limit of what is kept.
    std::vector<std::string> Texts() const;

    // While set (a screen being printed), picture boxes paint the vector copy of their drawing
    // instead of their pixels.
    class Scoped_Vector_Paint {
    public:
        Scoped_Vector_Paint() : Was(Vector_Paint) { Vector_Paint = true; }
        ~Scoped_Vector_Paint() { Vector_Paint = Was; }
        Scoped_Vector_Paint(const Scoped_Vector_Paint&) = delete;
        Scoped_Vector_Paint& operator=(const Scoped_Vector_Paint&) = delete;

    private:
        bool Was;
    };

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    static inline bool Vector_Paint = false;
    void Make_Image();
    QImage Picture;
    std::unique_ptr<Replay_Canvas> Painter;
};

} // namespace velmora
