// The contact-stress screen: cam and follower materials (steel defaults or typed), contact length
// or crown radius, follower weight, Calculate (Hertz stress over the cycle) and four stacked
// plots of force, radius of curvature, contact stress and shear stress.
#pragma once

#include "dynamics/screens/result_screen.h"
#include "platform/design_view.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

class Stacked_Plots;

class frm_Stress : public Result_Screen, public Design_View {
    Q_OBJECT
public:
    explicit frm_Stress(QWidget* parent = nullptr);

    // Showing computes the stress when none stands; one standing is shown as it is.
    void Activate() override;
    // Units, follower, materials, boxes not being typed in, the plots of the stress standing and
    // Next, as the design holds them; writes nothing.
    void Show_Design() override;
    void cmd_Calc_Click();
    void cmd_Replot_Click();
    void opt_Cam_Click(int index);
    void opt_Follower_Click(int index);
    void opt_Fol_type_Click(int index);
    void chk_Extforce_Click();
    // The check of a box, as leaving it or pressing Enter in it runs it.
    void Box_LostFocus(QLineEdit* box) override;

    QLineEdit *txt_Cam_E, *txt_Cam_V, *txt_Fol_E, *txt_Fol_v, *txt_Length, *txt_Crownrad,
        *txt_Weight;
    std::array<QRadioButton*, 2> opt_Cam{}, opt_Follower{}, opt_Fol_type{};
    QCheckBox* chk_Extforce;
    QLabel *lbl_Follower, *lbl_foltype, *lbl_Crown;
    std::array<QLabel*, 5> lbl_Unit{};
    QPushButton* cmd_Replot;
    Stacked_Plots* Plots;
    bool Changed = false;

protected:
    void Prepare_Show() override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Clear_Stress_Plots();
    void Material_Defaults(int part);
    void Show_Stress_Geometry();
    // The boxes' numbers into the design, through the stress edit.
    void Read_Stress_Inputs();
    bool Check_Stress_Inputs();
    void Plot_Results();
    float Number(const QLineEdit* box) const;
    int Last_Row = -1; // the last row of the shown results, -1 none
    bool Checking = false;
    bool Busy = false;
    // What the rows of the last run rest on: they stay on view while it is unchanged.
    static uint64_t Stress_Basis();
    uint64_t Run_Basis = 0;
};

frm_Stress& Stress_Screen();

} // namespace velmora
