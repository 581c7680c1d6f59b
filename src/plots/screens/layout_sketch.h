// The small drawing of one chart of a plot layout (a frame with a curve; the polar layout a
// closed profile), shown on the plot type screen and in the layout frame of the selection
// screens so the user sees what the layout will look like.
#pragma once

#include <QWidget>

class QGroupBox;

namespace velmora {

class Layout_Sketch : public QWidget {
    Q_OBJECT
public:
    Layout_Sketch(QWidget* parent, bool polar);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool Polar;
};

// Fills a layout frame with the sketches of layout 1 to 4 (Plot_Style): one chart, two and four
// charts stacked, or the polar chart.
void Add_Layout_Sketches(QGroupBox* frame, int layout);

} // namespace velmora
