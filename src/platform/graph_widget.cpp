// The chart widget.
#include "platform/graph_widget.h"

#include "platform/painter_canvas.h"
#include "plots/graph_renderer.h"

#include <QPainter>

Graph_Widget::Graph_Widget(Graph_Kind kind, QWidget* parent)
    : QWidget(parent), Own(kind), Current(&Own) {
    Own.On_Draw = [this] { repaint(); };
}

Graph& Graph_Widget::Model() {
    return *Current;
}

void Graph_Widget::Attach(Graph& model) {
    Current = &model;
    Current->On_Draw = [this] { repaint(); };
    update();
}

QImage Graph_Widget::Picture() const {
    QImage image(size().isEmpty() ? QSize(1, 1) : size(), QImage::Format_RGB32);
    Painter_Canvas c(&image);
    Render_Graph(*Current, c);
    c.End();
    return image;
}

void Graph_Widget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, Picture());
}
