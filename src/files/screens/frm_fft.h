// The Fourier analysis screen: one result variable, the whole cycle or one segment, transformed
// and shown as real part, imaginary part, amplitude and phase against harmonic number, with the
// total harmonic power and the sum of the amplitudes.
#pragma once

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

class frm_FFT : public QDialog {
    Q_OBJECT
public:
    explicit frm_FFT(QWidget* parent = nullptr);
    ~frm_FFT() override;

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
    void Clear_FFT_Screen();
    void Enable_FFT_Buttons(bool state);
    void Next();
    void Back();
    bool Updating_Lists = false;
};

// The screen's one instance, created on first use.
frm_FFT& FFT_Screen();

} // namespace velmora
