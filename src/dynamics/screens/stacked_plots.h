// Plots stacked on a result screen (stress, vibration): one picture box per plot with its number
// panels beside and under it and Max / Min / P to P to its right, showing a picture plot model
// that the shared plot routines fill.
#pragma once

#include "plots/picture_plot_screen.h"

#include <QWidget>

#include <vector>

class Canvas_Widget;
class QLabel;

class Stacked_Plots : public QWidget {
    Q_OBJECT
public:
    Stacked_Plots(int plots, QWidget* parent = nullptr);

    // Empties every picture and every panel (a screen's Clear plots).
    void Clear();
    // Shows the model's texts and repaints the pictures.
    void Show_Model();

    Picture_Plot_Screen Model;
    std::vector<Canvas_Widget*> pct_Plot;
    std::vector<QLabel*> pnl_LeftTitle, pnl_Units, pnl_Ymax, pnl_zero, pnl_Ymin, pnl_Xmin, pnl_X1,
        pnl_X2, pnl_X3, pnl_Xmax, pnl_BottomTitle, lbl_Min, lbl_Max, lbl_Peak;

private:
    std::vector<std::vector<QLabel*>*> All_Panels();
};
