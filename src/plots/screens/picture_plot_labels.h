// The number and caption panels around stacked picture plots (titles, units, axis numbers, Max,
// Min and P to P): every screen that shows a picture plot model carries the same set.
#pragma once

#include "plots/picture_plot_screen.h"

#include <vector>

class QLabel;

struct Picture_Plot_Labels {
    std::vector<QLabel*> pnl_LeftTitle, pnl_Units, pnl_Ymax, pnl_zero, pnl_Ymin, pnl_Xmin, pnl_X1,
        pnl_X2, pnl_X3, pnl_Xmax, pnl_BottomTitle, lbl_Min, lbl_Max, lbl_Peak;

    // Writes the model's panel texts into the panels (a plot without a label keeps its panel).
    void Show_Labels(const Picture_Plot_Screen& model);
};
