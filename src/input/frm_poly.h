// The polynomial table: the conditions imposed on the current polynomial segment and the
// coefficients of its displacement in theta / beta, drawn on two pictures and printed.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace velmora {

class Canvas;
class Canvas_Widget;

class frm_Poly : public QDialog {
    Q_OBJECT
public:
    explicit frm_Poly(QWidget* parent = nullptr);
    // Draws the tables of segment Seg on the pictures and the segment's data labels.
    void Polytable_Form();
    // The printer dialog (no question first), then the printed table.
    void cmd_Print_Click();

    std::array<Canvas_Widget*, 2> pct_Poly{};
    // The surfaces the tables are drawn on: the pictures' own (tests put recording ones here).
    std::array<Canvas*, 2> Pictures{};
    std::array<QLabel*, 4> lbl_SegData{};
    QLabel *lbl_Header, *lbl_Title, *lbl_Bounds, *lbl_Exponents;
    QLineEdit* txt_Title;
    QPushButton *cmd_Done, *cmd_Print, *cmd_Copy;

protected:
    void showEvent(QShowEvent* e) override;
};

frm_Poly& Poly_Screen();

} // namespace velmora
