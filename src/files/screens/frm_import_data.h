// The measured-profile import screen: the inputs and options of an import, Import Data, Fit
// Functions, Show Data / Show Derivs, Save Functions, Next and Back, and the two charts. The
// import's model is DS.Import_data; the screen shows it and hands every command to the work flow.
#pragma once

#include "plots/chart_plots.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

class Graph_Widget;
class Status_Strip;

class frm_Import_data : public QDialog {
    Q_OBJECT
public:
    explicit frm_Import_data(QWidget* parent = nullptr);
    ~frm_Import_data() override;

    QLineEdit *txt_ShiftAng, *txt_Omega, *txt_Data, *txt_follower, *txt_Base, *txt_Probe;
    QComboBox *cmb_Units, *cmb_Delta;
    std::array<QLabel*, 2> lbl_Length{};
    std::array<QRadioButton*, 3> opt_Interpolate{};
    std::array<QRadioButton*, 2> opt_Folmotion{}, opt_Coordinate{}, opt_Coord{}, opt_Back{};
    QCheckBox *chk_Normalize, *chk_Rawdata, *chk_HGrid, *chk_VGrid, *chk_Line, *chk_Sticks;
    QPushButton *cmd_Import, *cmd_Calc, *cmd_Functions, *cmd_Derivs, *cmd_Save_Functions, *cmd_Done,
        *cmd_Cancel, *cmd_Copy, *cmd_PlotPrint;
    std::array<Graph_Widget*, 2> grf_Plot{};
    QLabel* lbl_Header;
    Status_Strip* Pnl_Status;
    QAction *mnu_Importhelp, *mnu_Lanzcos, *mnu_Cubic, *mnu_Fourier, *mnu_general, *mnu_Startangle,
        *mnu_Prime, *mnu_Follower;

    // The two charts as the chart routines see them.
    Chart_Screen Charts;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_Inputs();
    void Build_Commands();
    void Connect_Inputs();
    void Show_Model();
    void Box_Edited(QLineEdit* box);
    void Box_Done(QLineEdit* box);
    // The follower radius typed for the profile imported on this visit, as the design's edit.
    void Take_Follower_Radius(double value);
    void Units_Apply();
    void Delta_Apply();
    void Method_Clicked(int index);
    void Folmotion_Clicked(int index);
    void Show_Units();
    void Show_Length_Units();
    void Show_Data();
    void Import();
    void Fit();
    void Derivs();
    void Save();
    void Next();
    void Back();
    bool Has_Import() const;
};

// The screen's one instance, created on first use.
frm_Import_data& Profile_Import_Screen();

} // namespace velmora
