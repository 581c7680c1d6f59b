// The B-spline knot editor: the spline's order, its interior knots typed or spaced evenly, and
// Calculate, which computes the segment from the conditions collected on the boundary-condition
// screen. Next returns to that screen's caller; Back reopens it.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

class frm_Knots : public QDialog {
    Q_OBJECT
public:
    static constexpr int Knot_Rows = 17;
    explicit frm_Knots(QWidget* parent = nullptr);

    void txt_Order_LostFocus();
    void txt_Knot_LostFocus(int m);
    void chk_Even_Click();
    void cmd_Calc_Click();
    void Refresh_Form();
    void Refresh_KnotData();
    void Update_KnotData();
    void Show_Knots();
    bool Check_Knots() const;

    QLineEdit* txt_Order;
    QLabel *lbl_Bounds, *lbl_MaxOrder, *lbl_Segment, *lbl_IntKnots, *lbl_Total_Knots,
        *lbl_deltatheta;
    std::array<QLineEdit*, Knot_Rows> txt_Knot{};
    QCheckBox *chk_Even, *chk_Autocalc;
    QPushButton *cmd_Calc, *cmd_Back, *cmd_Done;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool Order_Changed = false, Order_Pending = false, Calculating = false, Refreshing = false;
    int Accepted_Order = 0; // the last order accepted, put back when an order needs too many knots
};

frm_Knots& Knots_Screen();
