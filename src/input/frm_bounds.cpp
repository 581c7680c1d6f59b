// The boundary-condition screen: the count check, the condition counter, interior angles, the
// grid kept per segment in the design's texts, and Next / Back / Clear.
#include "input/frm_bounds.h"

#include "engine/poly_segments.h"
#include "engine/program_codes.h"
#include "input/frm_knots.h"
#include "input/frm_poly.h"
#include "input/screen_numbers.h"
#include "input/select_on_focus.h"
#include "platform/clipboard.h"
#include "platform/help_topics.h"
#include "platform/number_box.h"
#include "platform/page_printer.h"
#include "platform/run_modal.h"
#include "platform/screen_caption.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace velmora {

namespace {
// The column index runs S, V, A, J, P here, in the captions and in the cases of Stored_Text. A
// change of order has to be made in all three, or values are stored under the wrong derivative.
const char* const Column_Names[] = {"txt_Sbound", "txt_Vbound", "txt_Abound", "txt_Jbound",
                                    "txt_Pbound"};
const char* const Column_Captions[] = {"S", "V", "A", "J", "P"};
const QString Grey = "background-color: #c0c0c0;";
const QString Yellow = "background-color: #ffff00;";
const QString Cyan = "background-color: #00ffff;";

// The design's text of column c, row r of segment s.
std::string& Stored_Text(int c, int s, int r) {
    // Returning a reference lets Save_Bounds_Text write and PlaceBounds read through the same
    // mapping. Every index past 3 lands on Pbound.
    switch (c) {
    case 0:
        return DS.S_boundary_cond(s, r);
    case 1:
        return DS.V_boundary_cond(s, r);
    case 2:
        return DS.A_boundary_cond(s, r);
    case 3:
        return DS.J_boundary_cond(s, r);
    default:
        return DS.Pbound(s, r);
    }
}

double Number_Of(const QString& screen_text) {
    // Val reads an empty text as 0, so an empty label counts as zero in the angle sums and limits
    // below.
    return Val(Model_Text(screen_text));
}
} // namespace

frm_Bounds::frm_Bounds(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_Bounds");
    setWindowTitle(Screen_Caption("frm_Bounds"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    mnu_Help = menu->addAction("Help");
    mnu_Help->setObjectName("mnu_Help");
    outer->setMenuBar(menu);
    auto* top = new QHBoxLayout;
    // Labels and boxes join the row in the order of the calls. The accessible name repeats the
    // caption so that a screen reader can announce the box.
    auto caption = [&](const char* text, QWidget* w) {
        auto* label = new QLabel(text, this);
        label->setBuddy(w);
        w->setAccessibleName(text);
        top->addWidget(label);
        top->addWidget(w);
    };
    lbl_Segment = new QLabel(this);
    lbl_Segment->setObjectName("lbl_Segment");
    caption("Segment Number", lbl_Segment);
    txt_NoConds = new QLineEdit(this);
    txt_NoConds->setObjectName("txt_NoConds");
    Select_All_On_Focus(txt_NoConds);
    caption("Number of Conditions Requested", txt_NoConds);
    lbl_Selected = new QLabel(this);
    lbl_Selected->setObjectName("lbl_Selected");
    caption("Number of Conditions Selected", lbl_Selected);
    lbl_End = new QLabel(this);
    lbl_End->setObjectName("lbl_End");
    caption("Beta (deg)", lbl_End);
    top->addStretch();
    // A count of at most 40 conditions: a short box, not the rest of the row.
    txt_NoConds->setFixedWidth(txt_NoConds->fontMetrics().horizontalAdvance("00000") + 12);
    outer->addLayout(top);

    auto* grid = new QGridLayout;
    // The seven headings side by side on one line are wider than the screen: each wraps under
    // its column, at the bottom of the heading row.
    auto heading = [&](const QString& text, int column) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        grid->addWidget(label, 0, column);
    };
    heading("Local Theta (deg)", 0);
    heading("Global Theta (deg)", 1);
    for (int c = 0; c < Columns; ++c)
        heading(QString("Boundary Condition %1").arg(Column_Captions[c]), 2 + c);
    for (int r = 0; r < Grid_Rows; ++r) {
        // Only the interior rows 1 to 8 get an angle box. Rows 0 and 9 have none, so loops over
        // txt_Theta must keep to 1 to 8.
        if (r >= 1 && r <= 8) {
            txt_Theta[r] = new QLineEdit(this);
            txt_Theta[r]->setObjectName(QString("txt_Theta(%1)").arg(r));
            txt_Theta[r]->setAccessibleName(QString("Local Theta (deg) %1").arg(r));
            grid->addWidget(txt_Theta[r], r + 1, 0);
            Select_All_On_Focus(txt_Theta[r]);
            // Typing opens the row at once, so the user can move straight on to its values; the
            // angle itself is judged only when editing finishes. The signal also fires when code
            // sets or clears the box, which is why the clearing routines grey the rows last.
            connect(txt_Theta[r], &QLineEdit::textChanged, this, [this, r] { Fill_Bounds_Row(r); });
            connect(txt_Theta[r], &QLineEdit::editingFinished, this,
                    [this, r] { Check_Bound_Value(r); });
        }
        lbl_Segangle[r] = new QLabel(this);
        lbl_Segangle[r]->setObjectName(QString("lbl_Segangle(%1)").arg(r));
        grid->addWidget(lbl_Segangle[r], r + 1, 1);
        for (int c = 0; c < Columns; ++c) {
            // Bound yields the slot itself, so this both creates the box and files it in the grid.
            QLineEdit* box = Bound(c, r) = new QLineEdit(this);
            box->setObjectName(QString("%1(%2)").arg(Column_Names[c]).arg(r));
            box->setAccessibleName(QString("%1 %2").arg(Column_Captions[c]).arg(r));
            grid->addWidget(box, r + 1, 2 + c);
            Select_All_On_Focus(box);
            connect(box, &QLineEdit::editingFinished, this, [this] { CheckBounds(); });
        }
    }
    outer->addLayout(grid);
    outer->addStretch(1);
    auto* buttons = new QHBoxLayout;
    cmd_Cancel = new QPushButton("< &Back", this);
    cmd_ClearBounds = new QPushButton("Clea&r", this);
    cmd_Done = new QPushButton("&Next >", this);
    cmd_PlotPrint = new QPushButton("&Print Form", this);
    cmd_Copy = new QPushButton("&Copy", this);
    cmd_Cancel->setObjectName("cmd_Cancel");
    cmd_ClearBounds->setObjectName("cmd_ClearBounds");
    cmd_Done->setObjectName("cmd_Done");
    cmd_PlotPrint->setObjectName("cmd_PlotPrint");
    cmd_Copy->setObjectName("cmd_Copy");
    for (QPushButton* b : {cmd_Copy, cmd_PlotPrint, cmd_Cancel, cmd_ClearBounds, cmd_Done}) {
        // Without this, Enter in a box of the dialog could press one of these buttons instead of
        // just finishing the edit.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    // The sizes are in twips, 15 to a pixel at 96 dpi. The integer division gives 790 by 596
    // pixels.
    resize(11850 / 15, 8950 / 15);

    // Any change of text sets the flag, including one made by code; showEvent resets it after
    // filling the box.
    connect(txt_NoConds, &QLineEdit::textChanged, this, [this] { NoConds_Changed = true; });
    connect(txt_NoConds, &QLineEdit::editingFinished, this, [this] { txt_NoConds_LostFocus(); });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { Done_Click(); });
    connect(cmd_Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(cmd_ClearBounds, &QPushButton::clicked, this, [this] { ClearBounds(); });
    connect(cmd_PlotPrint, &QPushButton::clicked, this, [this] { cmd_PlotPrint_Click(); });
    // The conditions are a grid of boxes; they go along as text with the grid's headings.
    connect(cmd_Copy, &QPushButton::clicked, this,
            [this, grid] { Copy_Screen(this, nullptr, Grid_Text(*grid)); });
    connect(mnu_Help, &QAction::triggered, this, [] {
        Open_Help_Topic("frm_Bounds.mnu_Help_Click", "/helpfiles/velmora/Poly_Help.pdf");
    });
    // The grid stays closed until a valid count of conditions has been entered.
    DisableBounds();
}

void frm_Bounds::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Trap("frm_Bounds.form_activate", [this] {
        Fit_Screen(*this, 8950, 11850);
        cmd_PlotPrint->setEnabled(true);
        cmd_Copy->setEnabled(true);
        ClearMostBounds();
        // The old contents go before the rules are set and the segment's own conditions are
        // placed. The count box isn't cleared here.
        Number_Box_Rules();
        // A segment computed before gets its stored conditions back. They are placed before the
        // rows are enabled, because EnableBounds opens an interior row only if its global angle is
        // already shown.
        if (DS.Polydone[DS.Seg]) {
            PlaceBounds();
            EnableBounds();
            // The count requested and the conditions placed are those of the segment: the screen
            // counts them and opens Next as it does for typed ones.
            const std::string requested = Model_Text(txt_NoConds->text());
            const double v = Val(requested);
            const int n = v > -1e9 && v < 1e9 ? CInt(v) : 0;
            if (n >= 2 && n <= Max_Conditions && Is_Number_Text(requested)) DS.Num_Conds = n;
            CheckBounds();
        }
        // Last, because PlaceBounds sets the count box and so raises the flag. From here on it
        // records only changes made during this visit.
        NoConds_Changed = false;
    });
}

// Every box of the grid under the number rule; an empty box is a condition not given. The local
// angles lie inside the segment's beta.
void frm_Bounds::Number_Box_Rules() {
    // Set again on each showing, since the upper limit of the local angles is read from the Beta
    // label. That label must hold the segment's beta before the screen is shown.
    Number_Rule count = Whole_Number_Between("", 2, Max_Conditions);
    count.Empty_Allowed = true;
    Make_Number_Box(txt_NoConds, count);
    Number_Rule theta = Number_Between("", 0, Number_Of(lbl_End->text()));
    // Both ends are excluded: at beta 90 neither 0 nor 90 is an interior angle, as those belong to
    // the end rows.
    theta.Low_Open = theta.High_Open = theta.Empty_Allowed = true;
    for (int r = 1; r <= 8; ++r) Make_Number_Box(txt_Theta[r], theta);
    Number_Rule value = Any_Number("");
    value.Empty_Allowed = true;
    for (const auto& column : Value_Boxes)
        for (QLineEdit* box : column) Make_Number_Box(box, value);
}

// The window's close button abandons the calculation as Back does, after the user confirms.
void frm_Bounds::closeEvent(QCloseEvent* e) {
    // Done_Click and Cancel_Click raise this flag while they hide the screen, so a close event in
    // that time passes without the question.
    if (Closing_By_Code) return QDialog::closeEvent(e);
    const int answer = MsgBox(
        "Closing this form with the control box as you have done will abort the calculation.\r"
        "You must click the Next button to complete the calculation.\r\r"
        "Do you wish to close the form without completing the calculation?",
        vbOKCancel + vbInformation);
    if (answer != vbOK) return e->ignore();
    // The event is refused even after OK, because Cancel_Click hides the screen itself once it has
    // cleared the boxes and reset Bounds_Solved.
    e->ignore();
    Cancel_Click();
}

void frm_Bounds::txt_NoConds_LostFocus() {
    Trap("txt_NoConds_LostFocus", [this] {
        const std::string text = Model_Text(txt_NoConds->text());
        if (text.empty()) return DisableBounds(), CheckBounds();
        const double v = Val(text);
        // The range test keeps a huge entry away from CInt, which would overflow. Such an entry
        // becomes 0 and fails the test for at least 2.
        const int n = v > -1e9 && v < 1e9 ? CInt(v) : 0;
        // Val stops at the first character it can't read and would take 12 from "12abc", so the
        // whole text has to be a number as well.
        if (n >= 2 && n <= Max_Conditions && Is_Number_Text(text)) {
            // Stored before CheckBounds runs, because that compares the filled boxes with it. A
            // rejected entry leaves the former count in the design.
            DS.Num_Conds = n;
            EnableBounds();
            CheckBounds();
        } else {
            DisableBounds();
            MsgBox("Number of boundary conditions must be between 2 and 40 - please re-enter",
                   vbOKOnly, "VELMORA");
        }
    });
}

void frm_Bounds::CheckBounds() {
    Trap("CheckBounds", [this] {
        // Counts every box that isn't empty, so a typed 0 is a condition and a blank is not. With
        // 6 requested, 5 filled boxes keep Next closed, 6 open it and 7 close it again with a
        // message.
        int count = 0;
        for (const auto& column : Value_Boxes)
            for (QLineEdit* box : column) count += !box->text().isEmpty();
        lbl_Selected->setText(QString::number(count));
        if (count < DS.Num_Conds) {
            cmd_Done->setEnabled(false);
            More_Warned = false;
        } else if (count == DS.Num_Conds) {
            cmd_Done->setEnabled(true);
            // When the count fits, focus jumps to Next. This overrides the focus EnableBounds has
            // just given to the grid.
            cmd_Done->setFocus();
            More_Warned = false;
        } else {
            // The message comes once per excess: it isn't repeated while the count stays too high,
            // and is armed again when the count falls to the requested number or below.
            if (!More_Warned)
                MsgBox("You have input more boundary conditions than specified", vbOKOnly,
                       "VELMORA");
            More_Warned = true;
            cmd_Done->setEnabled(false);
        }
    });
}

// Accepts, restores or drops the local angle of an interior row, and opens or closes the row's
// boxes to match. Without an angle the row's values mean nothing, so an emptied angle clears them
// too.
void frm_Bounds::Check_Bound_Value(int r) {
    const QString text = txt_Theta[r]->text();
    if (text.isEmpty()) {
        lbl_Segangle[r]->clear();
        for (int c = 0; c < Columns; ++c) Bound(c, r)->clear();
        return Fill_Bounds_Row2(r);
    }
    const double t = Number_Of(text), e = Number_Of(lbl_End->text());
    if (t > 0 && t < e && Is_Number_Text(Model_Text(text))) {
        // Row 0 holds the segment's starting angle. With a start of 30 and a local angle of 45 the
        // label shows 75, in Single precision.
        const double global = t + Number_Of(lbl_Segangle[0]->text());
        lbl_Segangle[r]->setText(Screen_Text(CStr(static_cast<float>(global))));
        return Fill_Bounds_Row(r);
    }
    MsgBox(" Value must be between zero and " + lbl_End->text().toStdString(), vbOKOnly, "VELMORA");
    // The box and the design keep the last good angle, when there was one that still fits.
    const QString good = Good_Text(txt_Theta[r]);
    // Comparing with the rejected text ends the recursion. If the restored angle doesn't fit
    // either, for instance because beta is now smaller, the next pass finds the two equal and
    // clears the box.
    if (!good.isEmpty() && good != text) {
        txt_Theta[r]->setText(good);
        return Check_Bound_Value(r);
    }
    lbl_Segangle[r]->clear();
    // Clearing the box fires textChanged, which opens the row again, so the greying has to come
    // after it.
    txt_Theta[r]->clear();
    Fill_Bounds_Row2(r);
}

void frm_Bounds::Fill_Bounds_Row(int r) {
    for (int c = 0; c < Columns; ++c) {
        Bound(c, r)->setEnabled(true);
        Bound(c, r)->setStyleSheet(Yellow);
    }
}

void frm_Bounds::Fill_Bounds_Row2(int r) {
    for (int c = 0; c < Columns; ++c) {
        Bound(c, r)->setEnabled(false);
        Bound(c, r)->setStyleSheet(Grey);
    }
}

void frm_Bounds::EnableBounds() {
    Trap("EnableBounds", [this] {
        for (int r = 0; r < Grid_Rows; ++r) {
            // Interior rows open once their angle is accepted.
            if (r == 0 || r == 9 || !lbl_Segangle[r]->text().isEmpty()) Fill_Bounds_Row(r);
            // Every interior angle box opens, even where the row's values stay closed: the angle
            // is what opens them.
            if (r >= 1 && r <= 8) {
                txt_Theta[r]->setEnabled(true);
                txt_Theta[r]->setStyleSheet(Yellow);
                lbl_Segangle[r]->setStyleSheet(Cyan);
            }
        }
        // Entry starts at the velocity of row 0 and not at its displacement.
        Bound(1, 0)->setFocus();
    });
}

void frm_Bounds::DisableBounds() {
    Trap("DisableBounds", [this] {
        for (int r = 0; r < Grid_Rows; ++r) {
            Fill_Bounds_Row2(r);
            if (r >= 1 && r <= 8) {
                txt_Theta[r]->setEnabled(false);
                txt_Theta[r]->setStyleSheet(Grey);
                lbl_Segangle[r]->setStyleSheet(Grey);
            }
        }
        cmd_Done->setEnabled(false);
    });
}

// Keeps the S values of rows 0 and 9 and the requested count, and empties everything else in the
// grid. ClearBounds empties those as well.
void frm_Bounds::ClearMostBounds() {
    Trap("frm_Bounds.ClearMostBounds", [this] {
        for (int r = 0; r < Grid_Rows; ++r)
            for (int c = 0; c < Columns; ++c)
                if (c > 0 || (r >= 1 && r <= 8)) Bound(c, r)->clear();
        for (int r = 1; r <= 8; ++r) txt_Theta[r]->clear(), lbl_Segangle[r]->clear();
        // After the clearing, because each angle box that loses its text opens its row through
        // textChanged.
        DisableBounds();
        txt_NoConds->setEnabled(true);
        txt_NoConds->setFocus();
    });
}

void frm_Bounds::ClearBounds() {
    Trap("frm_Bounds.ClearBounds", [this] {
        txt_NoConds->clear();
        for (auto& column : Value_Boxes)
            for (QLineEdit* box : column) box->clear();
        for (int r = 1; r <= 8; ++r) txt_Theta[r]->clear(), lbl_Segangle[r]->clear();
        DisableBounds();
        txt_NoConds->setEnabled(true);
        txt_NoConds->setFocus();
    });
}

void frm_Bounds::Save_Bounds_Text() {
    const int s = DS.Seg;
    DS.No_of_Conditions[s] = Model_Text(txt_NoConds->text());
    // Empty boxes are stored too, so a condition the user removed also disappears from the design.
    for (int r = 1; r <= 8; ++r) DS.T_boundary_cond(s, r) = Model_Text(txt_Theta[r]->text());
    for (int r = 0; r < Grid_Rows; ++r)
        for (int c = 0; c < Columns; ++c) Stored_Text(c, s, r) = Model_Text(Bound(c, r)->text());
}

void frm_Bounds::PlaceBounds() {
    Trap("frm_Bounds.PlaceBounds", [this] {
        const int s = DS.Seg;
        txt_NoConds->setText(Screen_Text(DS.No_of_Conditions[s]));
        for (int r = 1; r <= 8; ++r) {
            if (!DS.T_boundary_cond(s, r).empty())
                txt_Theta[r]->setText(Screen_Text(DS.T_boundary_cond(s, r)));
            // Runs before the values are placed, since for an empty angle it clears the row's
            // boxes. For a given angle it fills in the global angle.
            Check_Bound_Value(r);
        }
        for (int r = 0; r < Grid_Rows; ++r)
            for (int c = 0; c < Columns; ++c)
                if (!Stored_Text(c, s, r).empty())
                    Bound(c, r)->setText(Screen_Text(Stored_Text(c, s, r)));
    });
}

void frm_Bounds::Done_Click() {
    // A number box still being edited must pass its rule first; otherwise the click has no effect
    // and nothing is stored.
    if (!Check_Focused_Number_Box(this)) return;
    Trap("frm_Bounds.cmd_Done", [this] {
        const int s = DS.Seg;
        // The setup below is given only the design, so the boxes have to be stored in it
        // beforehand.
        Save_Bounds_Text();
        if (DS.Seg_Program[s] == Code_Polynomial) {
            Show(Poly_Bounds_Setup(DS, DS.Seg));
            // A refused setup leaves the screen open with the entries in place, so the user can
            // correct them and press Next again.
            if (!DS.Bounds_Solved) return;
            // A failed solve leaves Bounds_Solved False: the row is then not marked computed.
            Show(Solve_Poly(DS, DS.Seg));
            DS.Polydone[s] = true;
            Closing_By_Code = true;
            hide();
            Closing_By_Code = false;
            // A handler in Show_Poly_Table takes the place of the modal polynomial screen. Neither
            // opens if the solve failed.
            if (DS.Bounds_Solved && Show_Poly_Table)
                Show_Poly_Table();
            else if (DS.Bounds_Solved)
                Run_Modal(Poly_Screen());
        } else if (DS.Seg_Program[s] == Code_B_Spline) {
            Show(Poly_Bounds_Setup(DS, DS.Seg));
            if (!DS.Bounds_Solved) return;
            // Tells the knot screen whether the count box was changed during this visit.
            DS.Knots_Changed = NoConds_Changed;
            DS.Seg_Num_Conds[s] = DS.Num_Conds;
            // A B-spline needs at least as many conditions as its order, so an order of 6 with 4
            // conditions is cut to 4.
            if (DS.Orders[s] > DS.Num_Conds) DS.Orders[s] = DS.Num_Conds;
            Closing_By_Code = true;
            hide();
            Closing_By_Code = false;
            DS.Polydone[s] = true;
            if (Show_Knots)
                Show_Knots();
            else
                Run_Modal(Knots_Screen());
        } else {
            MsgBox("Something is wrong - Data are corrupted");
        }
    });
}

void frm_Bounds::Cancel_Click() {
    // Only the screen is emptied. The design keeps its stored texts, and a segment marked as
    // computed shows them again on the next visit.
    ClearBounds();
    Closing_By_Code = true;
    hide();
    Closing_By_Code = false;
    // Tells whoever opened the screen that no solution came from it.
    DS.Bounds_Solved = false;
}

void frm_Bounds::cmd_PlotPrint_Click() {
    Trap("frm_Bounds.PrintForm", [this] { Print_Form(this); });
}

frm_Bounds& Bounds_Screen() {
    return Screen_Instance<frm_Bounds>();
}

frm_Bounds::~frm_Bounds() {
    // Runs in the destructor's body, while the child boxes still exist; the base class deletes
    // them afterwards.
    Quiet_While_Taken_Down(*this);
}

} // namespace velmora
