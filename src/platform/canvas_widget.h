// A picture box on screen: a widget that keeps its picture in an image (the persistent image)
// and draws it on every repaint, so the picture survives being hidden, covered and printed.
#pragma once

#include "platform/painter_canvas.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class Canvas_Widget : public QWidget {
    Q_OBJECT
public:
    explicit Canvas_Widget(QWidget* parent = nullptr);
    ~Canvas_Widget() override;
    // The surface the core draws on. Its pixels are the widget's; a resize starts a clean picture.
    Canvas& Surface();
    const QImage& Image() const { return Picture; }
    // Called on a click (the plot windows replot).
    std::function<void()> On_Click;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void Make_Image();
    QImage Picture;
    std::unique_ptr<Painter_Canvas> Painter;
};
