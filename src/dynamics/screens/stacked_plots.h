// Plots stacked on a result screen (stress, vibration): one picture box per plot with its number
// panels beside and under it and Max / Min / P to P to its right, showing a picture plot model
// that the shared plot routines fill.
#pragma once

#include "plots/picture_plot_screen.h"
#include "plots/screens/picture_plot_labels.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace velmora {

class Canvas_Widget;

class Stacked_Plots : public QWidget, public Picture_Plot_Labels {
    Q_OBJECT
public:
    Stacked_Plots(int plots, QWidget* parent = nullptr);

    // Empties every picture and every panel (a screen's Clear plots).
    void Clear();
    // Shows the model's texts and repaints the pictures.
    void Show_Model();

    Picture_Plot_Screen Model;
    std::vector<Canvas_Widget*> pct_Plot;

private:
    std::vector<std::vector<QLabel*>*> All_Panels();
};

} // namespace velmora
