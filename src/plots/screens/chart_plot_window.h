// The chart plot windows: one chart with up to four curves (frm_Plot1), two (frm_Plot2) or four
// (frm_Plot3) charts of one variable each, and the polar chart of up to four profiles (frm_Plot4),
// with the cam data frames, grid, style, background and colour options, Print, Copy, Back, Next.
#pragma once

#include "platform/design_view.h"
#include "plots/chart_plots.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

class Cam_Data_Frames;
class Graph_Widget;

class Chart_Plot_Window : public QDialog, public Design_View {
    Q_OBJECT
public:
    // window 1 to 4: frm_Plot1 to frm_Plot4.
    explicit Chart_Plot_Window(int window, QWidget* parent = nullptr);

    // The curves drawn again from the design, or empty charts once a variable shown was
    // withdrawn; the cam size frame as the sizing stands.
    void Show_Design() override;

    // The drawing of the window's row: MultiPlot twice, Plot once, or MultiPolarPlot twice.
    void Draw();
    // Apply_Graph_Style: the grid and style boxes to every chart, drawn at once.
    void Apply_Graph_Style();
    int Charts() const { return N_Charts; }

    Chart_Screen Model;
    std::vector<Graph_Widget*> grf_Plot;
    QLabel* lbl_Header;
    Cam_Data_Frames* Frames;
    QCheckBox *chk_HGrid, *chk_VGrid, *chk_Line, *chk_Sticks;
    std::array<QRadioButton*, 3> opt_Back{}; // not on the polar window
    std::array<QRadioButton*, 2> opt_Color{};
    QLineEdit* Text1;
    QPushButton *cmd_Copy, *cmd_PlotPrint, *cmd_PlotDone;
    QPushButton* cmd_Back = nullptr; // frm_Plot1 only; the others go back with cmd_Replot
    QPushButton* cmd_Replot;
    // Shows the selection screen of the window again (installed by that screen).
    std::function<void()> On_Back;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Activate();
    // The option chosen, not the other one's state: that may still be set while this runs.
    void Color_Changed(bool colour);
    void Background_Changed(int option);
    void Show_Styles();
    void Show_Labels();
    void Go_Back();
    bool Results_Stand() const;
    int Window, N_Charts;
    QSize Built; // the size the window is built at, before it is fitted to the monitor
};

// The windows' one instance each (1 to 4), created on first use.
Chart_Plot_Window& Plot_Window(int window);
// Whether window 1 to 4 has been made yet (none is made by asking).
bool Plot_Window_Made(int window);

} // namespace velmora
