// The Max, Min and P to P panels beside stacked picture plots: every screen that shows a picture
// plot model carries the same set. The axis numbers and titles are drawn on the pictures
// themselves (Draw_Plot_Labels), so they stay on the values they name at any size.
#pragma once

#include "plots/picture_plot_screen.h"

#include <vector>

class QLabel;

namespace velmora {

struct Picture_Plot_Labels {
    std::vector<QLabel*> lbl_Min, lbl_Max, lbl_Peak;

    // Writes the model's panel texts into the panels (a plot without a label keeps its panel).
    void Show_Labels(const Picture_Plot_Screen& model);
};

} // namespace velmora
