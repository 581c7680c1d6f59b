// The chart control on screen: draws its chart model through the one renderer whenever it is
// painted, and at once when the model is told DrawMode 2.
#pragma once

#include "plots/graph.h"

#include <QImage>
#include <QWidget>

namespace velmora {

class Graph_Widget : public QWidget {
    Q_OBJECT
public:
    explicit Graph_Widget(Graph_Kind kind = Line_Graph, QWidget* parent = nullptr);
    // The model is the widget's; DrawMode 2 on it repaints the widget.
    Graph& Model();
    void Attach(Graph& model);
    // The picture of the chart at the widget's size (clipboard, print).
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Graph Own;
    Graph* Current;
};

} // namespace velmora
