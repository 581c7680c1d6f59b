// The vibration model screen: the model's picture and boxes (masses, springs, damping ratios,
// preload), the solver settings, natural frequencies and periods, Calc (integrate, resample,
// four time plots), the polydyne option, and Next / Back. Box texts live in DS.Model.
#pragma once

#include "dynamics/screens/result_screen.h"
#include "platform/design_view.h"

#include <array>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace velmora {

class Model_Diagram;
class Stacked_Plots;

class frm_Model : public Result_Screen, public Design_View {
    Q_OBJECT
public:
    explicit frm_Model(QWidget* parent = nullptr);

    // Showing sets the boxes to a run's starting values only while no vibration result stands.
    void Activate() override;
    // Rows and picture of the model type, units, boxes not being typed in, frequencies and run
    // data, the solution's plots, the polydyne box and the buttons, as the design holds them.
    void Show_Design() override;
    // The Calc action; true when the model was solved and plotted.
    bool cmd_Calc_Click();
    void Redraw();
    static bool Time_Series_Held();
    void cmd_Done_Click();
    void cmd_Cancel_Click();
    void chk_Polydyne_Click();
    void opt_Color_Click();
    // The check of a box, as leaving it or pressing Enter in it runs it.
    void Box_LostFocus(QLineEdit* box) override;
    void Update_Eps();

    std::array<QLineEdit*, 2> txt_Mass{}, txt_Spring{}, txt_Zeta{};
    QLineEdit *txt_Preload, *txt_t_start, *txt_t_end, *txt_x_start, *txt_max_steps, *txt_eps,
        *txt_start_step;
    std::array<QLabel*, 2> lbl_mass{}, lbl_spring{}, lbl_zeta{};
    QLabel* lbl_Preload;
    std::array<QLabel*, 7> lbl_Unit{};
    std::array<QLabel*, 6> lbl_OmegaN{};
    QLabel *lbl_FreqRatio, *lbl_Period, *lbl_T_natural, *lbl_T_rise, *lbl_Gamma, *lbl_Kount,
        *lbl_Delta_t;
    std::array<QRadioButton*, 2> opt_Solver{}, opt_Color{};
    QCheckBox *chk_Vertline, *chk_Polydyne;
    QPushButton* cmd_Replot;
    Model_Diagram* pct_Pict1;
    Stacked_Plots* Plots;
    bool Changed = false;
    bool Spline_Flag = false;

protected:
    void Prepare_Show() override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Build_Model_Frame(QVBoxLayout* column);
    void Build_Solver_Frame(QVBoxLayout* column);
    void Build_Result_Frames(QVBoxLayout* column);
    void Show_Model_Boxes();
    void Show_Labels();
    void Show_Rows();
    std::string* Text_Of(const QLineEdit* box);
    // An accepted value of a box into the design (i: the first or second element's box).
    void Store_Box(const QLineEdit* box, int i, float v);
    bool Checking = false;
    bool Leaving = false;
    bool Busy = false;
};

frm_Model& Model_Screen();

} // namespace velmora
