// The polynomial table: the conditions imposed on the current polynomial segment and the
// coefficients of its displacement in theta / beta.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

class frm_Poly : public QDialog {
    Q_OBJECT
public:
    explicit frm_Poly(QWidget* parent = nullptr);
    // Writes the tables of segment Seg.
    void Polytable_Form();

    std::array<QLabel*, 2> pct_Poly{};
    std::array<QLabel*, 4> lbl_SegData{};
    QLabel* lbl_Header;
    QLineEdit* txt_Title;
    QPushButton* cmd_Done;

protected:
    void showEvent(QShowEvent* e) override;
};

frm_Poly& Poly_Screen();
