// The link mass-property screens: per-link mass, inertia, centre of gravity and stiffness of the
// four-link or six-link linkage, reduced to the follower as an effective mass, its two-mass split
// and an effective stiffness for the force and vibration analyses.
#pragma once

#include "platform/design_view.h"

#include <QDialog>

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

class frm_MassProp : public QDialog, public Design_View {
    Q_OBJECT
public:
    void Activate();
    // The boxes (but one being typed in) and unit labels as the design holds them; the reduction
    // shown goes when the properties it was of changed.
    void Show_Design() override;
    // Validates every box, then applies them all and reduces; nothing changes after a refusal.
    void Calculate();
    void cmd_Done_Click();
    void cmd_Cancel_Click();

    const int Last_Link;
    int Max_Avg_Mode = 1;
    // Indexed by link number 2..Last_Link.
    std::array<QLineEdit*, 7> txt_Mass{}, txt_Inertia{}, txt_DistCG{}, txt_AngCG{}, txt_Spring{};
    // The fourth mass unit stands beside the second lumped mass.
    std::array<QLabel*, 4> lbl_MassUnit{};
    std::array<QLabel*, 3> lbl_lump{};
    std::array<QLabel*, 2> lbl_SpringUnit{}, lbl_Effective{};
    QLabel *lbl_InertiaUnit, *lbl_DistUnit, *lbl_AngUnit, *lbl_Header = nullptr;
    std::array<QRadioButton*, 2> opt_Max_Avg{};
    QPushButton *cmd_Calc, *cmd_Copy, *cmd_Print, *cmd_Cancel, *cmd_Done;
    QAction* mnu_Help;

protected:
    frm_MassProp(int last_link, QWidget* parent);
    void showEvent(QShowEvent* e) override;

private:
    void Invalidate();
    // Fills the boxes and unit labels; true when a box's text changed.
    bool Show_Boxes();
    // v: each link's mass, inertia, distance and angle (radians) of its centre of gravity and
    // stiffness, as the design holds them.
    void Apply_Properties(const std::array<std::array<double, 5>, 7>& v);
    // Link j's boxes: mass, inertia, distance and angle of the centre of gravity, stiffness.
    std::array<QLineEdit*, 5> Link_Boxes(int j) const;
    // Next and Back: the linkage screen of the current kind, or the mismatch message.
    void Return_To_Linkage(bool next);
    bool Filling = false;
};

class frm_MassProp4 : public frm_MassProp {
    Q_OBJECT
public:
    explicit frm_MassProp4(QWidget* parent = nullptr) : frm_MassProp(4, parent) {}
};
class frm_MassProp6 : public frm_MassProp {
    Q_OBJECT
public:
    explicit frm_MassProp6(QWidget* parent = nullptr) : frm_MassProp(6, parent) {}
};

frm_MassProp4& MassProp4_Screen();
frm_MassProp6& MassProp6_Screen();

} // namespace velmora
