// The B-spline knot editor: the spline's order, its interior knots typed, spaced evenly or moved
// on the plots with the mouse, and Calculate, which computes the segment from the conditions
// collected on the boundary-condition screen and draws S, V, A, J or the basis functions.
// Next returns to that screen's caller; Back reopens it.
#pragma once

#include "plots/picture_plot_screen.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <utility>
#include <vector>

class QButtonGroup;
class QMenuBar;
class QAction;

namespace velmora {

class Knot_Picture;

class frm_Knots : public QDialog {
    Q_OBJECT
public:
    static constexpr int Knot_Rows = 17;
    static constexpr int Plots = 4;
    explicit frm_Knots(QWidget* parent = nullptr);
    ~frm_Knots() override;

    // Handlers.
    void txt_Order_LostFocus();
    void txt_Knot_LostFocus(int m);
    void opt_knot_Click(int m);
    void pct_Plot_MouseDown(bool select_key, double x);
    void chk_Even_Click();
    void chk_Autocalc_Click();
    void cmd_Calc_Click();
    void cmd_Plot_Click();
    void cmd_Show_Click();
    void cmd_Back_Click();
    // Procedures.
    void Refresh_Form();
    void Refresh_KnotData();
    void Update_KnotData();
    void Hide_Knots();
    void Show_Knots();
    void Clear_Plots();
    bool Check_Knots() const;

    int Selected_Knot = 0;

    QLineEdit* txt_Order;
    QLabel *lbl_MinOrder, *lbl_MaxOrder, *lbl_Bounds, *lbl_Segment, *lbl_IntKnots, *lbl_Total_Knots,
        *lbl_deltatheta;
    // Shown instead of an order range when the segment has too few conditions for any spline.
    QLabel* lbl_TooFewConds;
    QGroupBox* Fra_Knots;
    std::array<QRadioButton*, Knot_Rows> opt_knot{};
    std::array<QLineEdit*, Knot_Rows> txt_Knot{};
    QCheckBox *chk_Even, *chk_Autocalc;
    QPushButton *cmd_Calc, *cmd_Plot, *cmd_Show, *cmd_Back, *cmd_Done;
    std::array<Knot_Picture*, Plots> pct_Plot{};
    std::array<QLabel*, Plots> lbl_Min{}, lbl_Max{}, lbl_Peak{};
    QMenuBar* Menu;
    QAction *mnu_Help, *mnu_Orderhelp, *mnu_Knothelp;

    // What the drawing routines write: the pictures' surfaces and caption texts.
    Picture_Plot_Screen Model;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Show_Order_Range();
    void Build_Plots();
    void Build_Knot_Rows();
    void Show_Model();
    void Move_Selected_Knot(double x);
    // The cam angle at a place across picture i (0 left edge, 1 right edge) in its window.
    double Angle_At(int i, double place) const;
    void Calculate_If_Free();
    bool Auto_Calc = false, Order_Changed = false, Order_Pending = false, Calculating = false,
         Refreshing = false;
    bool Entering_Knot = false;
    bool Plots_Scaled = false; // the pictures have a cam-angle window to map the mouse with // a
                               // knot entry unticks Even Knots and calculates once itself
    int Accepted_Order = 0; // the last order accepted, put back when an order needs too many knots
    QButtonGroup* Knot_Group;
    // The controls' places at the design size (800 by 648 pixels), scaled with the window.
    std::vector<std::pair<QWidget*, QRect>> Design_Places;
    enum class View { None, Curves, Basis } Shown = View::None; // what the pictures show
};

frm_Knots& Knots_Screen();

} // namespace velmora
