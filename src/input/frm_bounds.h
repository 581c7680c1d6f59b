// The boundary-condition screen of a polynomial or B-spline segment: the requested number of
// conditions, a grid of S, V, A, J and P values at the segment's start, end and up to eight
// interior angles, and Next, which hands the grid to the engine and goes on to the polynomial
// table or the knot editor.
#pragma once

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <functional>

namespace velmora {

class frm_Bounds : public QDialog {
    Q_OBJECT
public:
    explicit frm_Bounds(QWidget* parent = nullptr);
    ~frm_Bounds() override;

    static constexpr int Grid_Rows = 10;
    static constexpr int Columns = 5; // S, V, A, J, P: derivative orders 0 to 4
    // The value boxes by column and row: Bound(0, r) is txt_Sbound(r), ... Bound(4, r)
    // txt_Pbound(r).
    QLineEdit*& Bound(int column, int row) { return Value_Boxes[column][row]; }

    std::array<std::array<QLineEdit*, Grid_Rows>, Columns> Value_Boxes{};
    std::array<QLineEdit*, 9> txt_Theta{};         // rows 1 to 8
    std::array<QLabel*, Grid_Rows> lbl_Segangle{}; // the global angle of each row
    QLineEdit* txt_NoConds;
    QLabel *lbl_Selected, *lbl_Segment, *lbl_End;
    QPushButton *cmd_Done, *cmd_Cancel, *cmd_ClearBounds, *cmd_PlotPrint, *cmd_Copy;
    QAction* mnu_Help;

    // The screen's handlers and procedures.
    void txt_NoConds_LostFocus();
    void CheckBounds();
    void Check_Bound_Value(int row);
    void Fill_Bounds_Row(int row);
    void Fill_Bounds_Row2(int row);
    void EnableBounds();
    void DisableBounds();
    void ClearMostBounds();
    void ClearBounds();
    void Save_Bounds_Text();
    void PlaceBounds();
    void Number_Box_Rules();
    void Done_Click();
    void Cancel_Click();
    // Print Form: the direct-print question, the printer dialog, the screen's picture.
    void cmd_PlotPrint_Click();

    // Shown after a polynomial solve and for a B-spline segment (installed by their owners;
    // by default the polynomial table and the knot editor screens).
    std::function<void()> Show_Poly_Table, Show_Knots;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool More_Warned = false;
    bool NoConds_Changed = false;
    bool Closing_By_Code = false; // hide() by Next or Back is no close by the window button
};

frm_Bounds& Bounds_Screen();

} // namespace velmora
