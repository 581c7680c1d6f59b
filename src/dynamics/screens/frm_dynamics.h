// The force and torque screen: follower-train inputs checked box by box, joint closure and torque
// mode, Calculate (force, torque and flywheel analysis, then the two charts), the result labels and
// the flywheel table. The box texts live in the design state's input model (DS.Dynamics).
#pragma once

#include "dynamics/screens/result_screen.h"
#include "platform/design_view.h"

#include <array>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QGridLayout;

namespace velmora {

class Graph_Widget;

class frm_Dynamics : public Result_Screen, public Design_View {
    Q_OBJECT
public:
    // The nine numeric boxes, in the order of their checks.
    enum Box : int {
        Box_Mass,
        Box_Preload,
        Box_Spring,
        Box_Damping,
        Box_Zeta,
        Box_Journal,
        Box_Folfrict,
        Box_Jnlfrict,
        Box_Fluct,
        Box_Count
    };

    explicit frm_Dynamics(QWidget* parent = nullptr);

    void Activate() override;
    // Units, closure, boxes not being typed in, the results, charts and table of the forces
    // standing, the external force's box and Next, as the design holds them; writes nothing.
    void Show_Design() override;
    void cmd_Calc_Click();
    void cmd_Done_Click();
    void cmd_Cancel_Click();
    void opt_Closure_Click(int index);
    void opt_Torque_Click(int index);
    void chk_Extforce_Click();
    void chk_compcam_Click();
    // The box's check, as leaving it or pressing Enter in it runs it.
    void Box_LostFocus(Box box);
    void Box_LostFocus(QLineEdit* box) override;

    QLineEdit* Text_Box(Box box) const { return Boxes[box]; }

    QLineEdit *txt_Mass, *txt_Spring, *txt_Preload, *txt_Zeta, *txt_Damping, *txt_Journal,
        *txt_Folfrict, *txt_Jnlfrict, *txt_Fluct;
    std::array<QRadioButton*, 2> opt_Closure{}, opt_Torque{};
    QCheckBox *chk_Extforce, *chk_compcam;
    QGroupBox *fra_Mass, *fra_Spring, *fra_Preload, *fra_Damping;
    std::array<Graph_Widget*, 2> grf_Plot{};
    QPlainTextEdit* pct_Pict1;
    QLabel *lbl_Fmax, *lbl_Fmin, *lbl_Tmax, *lbl_OmegaN, *lbl_OmegaD, *lbl_Cc;
    std::array<QLabel*, 7> lbl_Unit{};
    std::array<QLabel*, 14> lbl_Right2{};

    bool Dynamics_Changed = false;
    bool Dynamics_Activating = false;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Build_Inputs(QGridLayout* grid);
    void Build_Results(QGridLayout* grid);
    void Get_DynamicsData();
    void Put_DynamicsData();
    void Show_Results();
    void Hide_Results();
    // The model's result texts (labels, damping box, flywheel table) into the controls.
    void Show_Results_Model();
    void Set_Box(Box box, const std::string& text);
    void Show_Spring_Frames(bool shown);
    void Show_Units();
    // The boxes not being typed in, with the design's values.
    void Show_Boxes();
    bool Busy = false;
    std::array<QLineEdit*, Box_Count> Boxes{};
    bool Validating = false;
};

frm_Dynamics& Dynamics_Screen();

} // namespace velmora
