// The picture plot windows: two (frm_Myplot2) or four (frm_MyPlot3) plots stacked, with the cam
// data frames, colour options, the three decoration check boxes and Replot, Copy, Print, Back,
// Next.
#pragma once

#include "platform/design_view.h"
#include "plots/picture_plot_screen.h"
#include "plots/screens/cam_data_frames.h"
#include "plots/screens/picture_plot_labels.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <functional>
#include <vector>

class QBoxLayout;
class QLayout;

namespace velmora {

class Canvas_Widget;

class Picture_Plot_Window : public QDialog, public Picture_Plot_Labels, public Design_View {
    Q_OBJECT
public:
    // The plots drawn again from the design, or blank pictures and values once a variable shown
    // was withdrawn; the cam size frame as the sizing stands.
    void Show_Design() override;
    // Draws all plots of the window and shows the labels.
    void Replot();
    // Replot, unless the results shown were withdrawn (Replot is then not offered).
    void Replot_Standing();
    void Set_Plot_Colors();

    std::vector<Canvas_Widget*> pct_Plot;
    QLabel* lbl_Header;
    Cam_Data_Frames* Frames;
    std::vector<QRadioButton*> opt_Color;
    QCheckBox *chk_Vertline, *chk_Segline, *chk_Circles;
    QPushButton *cmd_Back, *cmd_PlotDone, *cmd_PlotPrint, *cmd_Copy, *cmd_Replot;
    QLineEdit* Text1 = nullptr; // the strip under the plots of the two-plot window

    Picture_Plot_Screen Model;
    // Shows the selection screen again (installed by the screen that owns it).
    std::function<void()> On_Back;

protected:
    Picture_Plot_Window(int plots, const char* name, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    virtual void Activate() {}
    virtual void Color_Changed() {}
    // Lays the columns out once the window's own controls are in them.
    void Lay_Out();
    std::array<QBoxLayout*, 3> Columns{}; // left, middle, right

private:
    QLayout* Build_Plot(int i);
    QSize Drawn_Size; // of the pictures when last drawn
    QSize Built;      // the size the window is built at, before it is fitted to the monitor
    void Show_Model();
    int Plots;
    int32_t Label_Color;
};

class frm_Myplot2 : public Picture_Plot_Window {
    Q_OBJECT
public:
    explicit frm_Myplot2(QWidget* parent = nullptr);

protected:
    void Color_Changed() override;
};

class frm_MyPlot3 : public Picture_Plot_Window {
    Q_OBJECT
public:
    explicit frm_MyPlot3(QWidget* parent = nullptr);

protected:
    void Activate() override;
};

// The windows' one instance each, created on first use.
frm_Myplot2& Myplot2_Screen();
frm_MyPlot3& MyPlot3_Screen();

} // namespace velmora
