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

    // While set (a screen being printed), charts paint on white paper: a chart shown on a dark
    // background prints with the colours the renderer gives a white one.
    class Scoped_Paper {
    public:
        Scoped_Paper() : Was(Paper) { Paper = true; }
        ~Scoped_Paper() { Paper = Was; }
        Scoped_Paper(const Scoped_Paper&) = delete;
        Scoped_Paper& operator=(const Scoped_Paper&) = delete;

    private:
        bool Was;
    };

protected:
    void paintEvent(QPaintEvent*) override;

private:
    static inline bool Paper = false;
    Graph Own;
    Graph* Current;
};

} // namespace velmora
