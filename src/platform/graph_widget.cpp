// The chart widget.
#include "platform/graph_widget.h"

#include "platform/painter_canvas.h"
#include "plots/graph_renderer.h"

#include <QPainter>

namespace velmora {

namespace {
constexpr int White_Background = 15; // of the chart's 16-colour palette
}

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

// Drawn straight onto the widget rather than through an image, so a printout or PDF of the screen
// gets the chart's lines and texts as such instead of screen pixels.
void Graph_Widget::paintEvent(QPaintEvent*) {
    Painter_Canvas c(this);
    if (Paper && Current->Background != White_Background) {
        Graph on_paper = *Current;
        on_paper.Background = White_Background;
        Render_Graph(on_paper, c);
    } else {
        Render_Graph(*Current, c);
    }
    c.End();
}

} // namespace velmora
