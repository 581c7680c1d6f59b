// The Fourier analysis screen: one result variable, the whole cycle or one segment, transformed
// and shown as real part, imaginary part, amplitude and phase against harmonic number, with the
// total harmonic power and the sum of the amplitudes. It shows the design's Fourier analysis: the
// function, range and count the design holds, and the transform while it stands.
#pragma once

#include "platform/design_view.h"
#include "plots/chart_plots.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QAction;

namespace velmora {

class Graph_Widget;
class Status_Strip;

class frm_FFT : public QDialog, public Design_View {
    Q_OBJECT
public:
    explicit frm_FFT(QWidget* parent = nullptr);
    ~frm_FFT() override;

    // The lists, boxes, charts, sums and Next as the design holds them; writes nothing.
    void Show_Design() override;

    // The user's choices, as the list boxes' Click (and Enter) run them.
    void Variable_Chosen();
    void Harmonics_Chosen();
    void Segment_Chosen();
    void Clear_Clicked();

    QComboBox *cmb_Var1, *cmb_Harmonics, *cmb_Segment;
    QCheckBox *chk_HGrid, *chk_VGrid, *chk_Line, *chk_Sticks;
    std::array<Graph_Widget*, 4> grf_Plot{};
    QLabel *lbl_Power, *lbl_powerunits, *lbl_sum, *lbl_sumunits, *lbl_Function, *lbl_Header,
        *lbl_Header2;
    QPushButton *cmd_Clear1, *cmd_Done, *cmd_Cancel, *cmd_Print, *cmd_Copy;
    QAction* mnu_Help;
    Status_Strip* Pnl_Status;

    // The four charts as the chart routines see them.
    Chart_Screen Charts;
    int Tick_Divisor = 15;
    float Power_Sum = 0, Amplitude_Sum = 0;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Activate();
    void Replot_FFT();
    void FFT_Plot_Setup();
    void FFT_Plot();
    void Load_Harmonics();
    bool Read_Harmonics();
    bool Check_Function(const std::string& name);
    // The count a transform can show (at most half the points): a larger one is cut, with word.
    void Hold_Harmonics_In_Limit();
    void Next();
    void Back();
    bool Updating_Lists = false;
};

// The screen's one instance, created on first use.
frm_FFT& FFT_Screen();

} // namespace velmora
