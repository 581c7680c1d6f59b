// The knot editor's screen logic: order checks, knot checks (within the segment and in
// ascending order), even spacing, and the spline calculation.
#include "input/frm_knots.h"

#include "engine/bspline_segments.h"
#include "input/frm_bounds.h"
#include "input/screen_numbers.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
int S() { return DS.Seg; }
int K() { return DS.Orders[DS.Seg]; }
float Beta() { return DS.Gamma[DS.Seg] - DS.Shift[DS.Seg]; }
QString Int_Text(int n) { return QString::number(n); }
} // namespace

frm_Knots::frm_Knots(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_Knots");
    setWindowTitle("B-Spline Knots");
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    int column = 0;
    auto field = [&](QWidget* w, const char* name, const char* caption) {
        w->setObjectName(name);
        auto* label = new QLabel(caption, this);
        label->setBuddy(w);
        w->setAccessibleName(caption);
        top->addWidget(label, 0, column);
        top->addWidget(w, 1, column++);
    };
    txt_Order = new QLineEdit(this);
    txt_Order->setToolTip("Specify Desired Order of B-Spline");
    field(txt_Order, "txt_Order", "Spline Order");
    field(lbl_MaxOrder = new QLabel(this), "lbl_MaxOrder", "Max");
    field(lbl_Bounds = new QLabel(this), "lbl_Bounds", "# Bound. Cond.");
    field(lbl_Segment = new QLabel(this), "lbl_Segment", "Cam Segment");
    field(lbl_IntKnots = new QLabel(this), "lbl_IntKnots", "# of Interior Kts");
    field(lbl_Total_Knots = new QLabel(this), "lbl_Total_Knots", "Total # Knots");
    field(lbl_deltatheta = new QLabel(this), "lbl_deltatheta", "Delta Theta");
    outer->addLayout(top);
    auto* knots = new QGridLayout;
    knots->addWidget(new QLabel("Interior Knots @", this), 0, 0, 1, 2);
    for (int m = 0; m < Knot_Rows; ++m) {
        txt_Knot[m] = new QLineEdit(this);
        txt_Knot[m]->setObjectName(QString("txt_Knot(%1)").arg(m));
        txt_Knot[m]->setAccessibleName(QString("Interior knot %1").arg(m + 1));
        knots->addWidget(txt_Knot[m], 1 + m % 9, (m / 9) * 2);
        knots->addWidget(new QLabel("deg", this), 1 + m % 9, (m / 9) * 2 + 1);
        connect(txt_Knot[m], &QLineEdit::textChanged, this, [] { DS.Knots_Changed = false; });
        connect(txt_Knot[m], &QLineEdit::editingFinished, this, [this, m] {
            if (!Refreshing) txt_Knot_LostFocus(m);
        });
    }
    outer->addLayout(knots);
    auto* buttons = new QHBoxLayout;
    chk_Even = new QCheckBox("Even Knots", this);
    chk_Even->setObjectName("chk_Even");
    chk_Even->setToolTip("Restore to Even Knots");
    chk_Autocalc = new QCheckBox("Autocalc On", this);
    chk_Autocalc->setObjectName("chk_Autocalc");
    chk_Autocalc->setToolTip("Calculate on any changes");
    cmd_Calc = new QPushButton("&Calculate", this);
    cmd_Back = new QPushButton("< &Back ", this);
    cmd_Done = new QPushButton("  &Next >", this);
    cmd_Calc->setObjectName("cmd_Calc");
    cmd_Back->setObjectName("cmd_Back");
    cmd_Done->setObjectName("cmd_Done");
    buttons->addWidget(chk_Even);
    buttons->addWidget(chk_Autocalc);
    for (QPushButton* b : {cmd_Calc, cmd_Back, cmd_Done}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    resize(11850 / 15, 8950 / 15);

    connect(txt_Order, &QLineEdit::textChanged, this, [this] {
        DS.Knots_Changed = false;
        Order_Changed = true;
    });
    connect(txt_Order, &QLineEdit::editingFinished, this, [this] { txt_Order_LostFocus(); });
    connect(chk_Even, &QCheckBox::clicked, this, [this] { chk_Even_Click(); });
    connect(chk_Autocalc, &QCheckBox::clicked, this, [this](bool on) {
        if (on && !DS.Knots_Changed) cmd_Calc_Click();
    });
    connect(cmd_Calc, &QPushButton::clicked, this, [this] { cmd_Calc_Click(); });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { hide(); });
    connect(cmd_Back, &QPushButton::clicked, this, [this] {
        DS.Seg_Num_Conds[S()] = CInt(Val(DS.No_of_Conditions[S()]));
        hide();
        Bounds_Screen().exec();
    });
}

void frm_Knots::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Trap("Form_Activate", [this] {
        const int s = S();
        if (DS.Splines_Calculated[s] || DS.File_Loaded) {
            cmd_Calc->setEnabled(true);
            Accepted_Order = K();
            Refresh_Form();
            if (chk_Autocalc->isChecked()) cmd_Calc_Click();
        } else {
            lbl_Bounds->setText(Int_Text(DS.Num_Conds));
            lbl_MaxOrder->setText(Int_Text(DS.Num_Conds));
            lbl_Segment->setText(Int_Text(s));
            for (QLineEdit* box : txt_Knot) box->hide();
            txt_Order->clear();
            txt_Order->setFocus();
            cmd_Calc->setEnabled(false);
            cmd_Done->setEnabled(false);
            Accepted_Order = 0;
        }
        lbl_deltatheta->setText(Screen_Text(CStr(DS.Deltatheta)));
        Order_Changed = false;
    });
}

void frm_Knots::txt_Order_LostFocus() {
    if (!Order_Changed) return;
    Trap("txt_Order_LostFocus", [this] {
        const int s = S(), n = DS.Num_Conds;
        Order_Pending = true;
        const double v = Val(Model_Text(txt_Order->text()));
        DS.Orders[s] = v >= 0 && v < 1000 ? static_cast<int>(std::floor(v)) : 0;
        // The spline's working table holds orders up to 26 however many conditions there are.
        const int top = std::min(n, Max_Spline_Order);
        if (DS.Orders[s] < 4) {
            MsgBox("Spline order must be four or greater");
            DS.Orders[s] = 4;
            return Refresh_Form();
        }
        if (DS.Orders[s] > top) {
            MsgBox("Spline Order must be less than " + std::to_string(top + 1));
            DS.Orders[s] = top;
            return Refresh_Form();
        }
        if (n - DS.Orders[s] > Max_Interior_Knots) {
            MsgBox("This program can only handle cases with 17 or fewer interior knots.\r"
                   "Increase the order of your spline to reduce the number of interior knots "
                   "required.\r"
                   "Alternatively, you may go back to the boundary condition form and add more "
                   "boundary conditions which will reduce the number of interior knots for a "
                   "given spline order.",
                   vbOKOnly + vbExclamation);
            const bool previous_fits =
                Accepted_Order >= 1 && n - Accepted_Order <= Max_Interior_Knots;
            DS.Orders[s] = previous_fits ? Accepted_Order : n - Max_Interior_Knots;
            return Refresh_Form();
        }
        DS.Number_of_Knots[s] = K() + n;
        DS.Interior_Knots[s] = n - K();
        Accepted_Order = K();
        lbl_IntKnots->setText(Int_Text(DS.Interior_Knots[s]));
        cmd_Calc->setEnabled(true);
        const bool fresh = !DS.Knots_Changed || n != DS.Seg_Num_Conds[s] || !DS.Splines_Calculated[s];
        if (fresh) {
            New_Spline();
            Refreshing = true;
            chk_Even->setChecked(true);
            Refreshing = false;
        }
        Refresh_KnotData();
        Show_Knots();
        Order_Pending = false;
        if (!DS.Knots_Changed && chk_Autocalc->isChecked()) cmd_Calc_Click();
        cmd_Calc->setFocus();
    });
}

void frm_Knots::txt_Knot_LostFocus(int m) {
    Trap("txt_Knot_lostfocus", [this, m] {
        const int s = S(), j = K() + 1 + m;
        const float old = DS.Knots(j, s);
        const std::string text = Model_Text(txt_Knot[m]->text());
        const float t = static_cast<float>(Val(text));
        auto put_back = [&] {
            DS.Knots(j, s) = old;
            txt_Knot[m]->setText(Screen_Text(CStr(old)));
        };
        if (t < 0 || !Is_Number_Text(text)) {
            MsgBox("This value must be positive.  Please redo.", vbOKOnly + vbExclamation);
            cmd_Calc->setEnabled(false);
            return put_back();
        }
        DS.Knots(j, s) = t;
        // Knots beyond the segment's end are refused as out of order: they would lie past the
        // end knots.
        if (Check_Knots() && t <= Beta()) {
            DS.EvenKnots[s] = false;
            chk_Even->setChecked(false);
        } else {
            MsgBox(" Knot values must be in ascending order, left to right.  Please redo.",
                   vbOKOnly + vbExclamation);
            put_back();
        }
        if (chk_Autocalc->isChecked() && !Order_Pending && !Calculating) cmd_Calc_Click();
        cmd_Calc->setEnabled(true);
    });
}

bool frm_Knots::Check_Knots() const {
    const int s = S(), k = K(), interior = DS.Interior_Knots[s];
    for (int j = k + 1; j <= k + interior; ++j)
        if (DS.Knots(j, s) < DS.Knots(j - 1, s) || DS.Knots(j, s) > DS.Knots(j + 1, s))
            return false;
    return true;
}

void frm_Knots::chk_Even_Click() {
    Trap("chk_Even_Click in frm_knots", [this] {
        if (!chk_Even->isChecked()) {
            DS.EvenKnots[S()] = false;
        } else {
            Even_Knots();
            Refresh_KnotData();
            Update_KnotData();
        }
        if (chk_Autocalc->isChecked() && !Order_Pending && !Calculating && !Refreshing)
            cmd_Calc_Click();
    });
}

void frm_Knots::cmd_Calc_Click() {
    Trap("cmd_Calc_Click in frm_knots", [this] {
        Calculating = true;
        if (!Order_Pending) Update_KnotData();
        int flag = -1;
        CalcSplines(flag);
        if (flag != 0) {
            if (flag > 0)
                MsgBox("There has been an error in the calculation of the \r"
                       "spline data with your choice of knot locations.\r\r"
                       "Please review your data and try again.");
            cmd_Done->setEnabled(false);
        } else {
            cmd_Done->setEnabled(true);
        }
        Calculating = false;
    });
}

void frm_Knots::Refresh_Form() {
    Trap("Refresh_Form in frm_knots", [this] {
        const int s = S(), n = DS.Num_Conds;
        Refreshing = true;
        DS.Number_of_Knots[s] = K() + n;
        DS.Interior_Knots[s] = n - K();
        txt_Order->setText(Int_Text(K()));
        Order_Changed = false;
        lbl_Bounds->setText(Int_Text(n));
        lbl_MaxOrder->setText(Int_Text(n));
        lbl_Segment->setText(Int_Text(s));
        lbl_IntKnots->setText(Int_Text(DS.Interior_Knots[s]));
        Refresh_KnotData();
        Show_Knots();
        chk_Even->setChecked(DS.EvenKnots[s]);
        if (cmd_Calc->isEnabled()) cmd_Calc->setFocus();
        cmd_Done->setEnabled(false);
        Refreshing = false;
    });
}

void frm_Knots::Refresh_KnotData() {
    const int s = S();
    lbl_Total_Knots->setText(Int_Text(DS.Number_of_Knots[s]));
    const bool was = Refreshing;
    Refreshing = true;
    for (int m = 0; m < std::min(DS.Interior_Knots[s], Knot_Rows); ++m)
        txt_Knot[m]->setText(Screen_Text(CStr(static_cast<float>(FNRound(DS.Knots(K() + 1 + m, s), 1)))));
    Refreshing = was;
}

void frm_Knots::Update_KnotData() {
    const int s = S();
    lbl_Total_Knots->setText(Int_Text(DS.Number_of_Knots[s]));
    Boundary_Knots();
    for (int m = 0; m < std::min(DS.Interior_Knots[s], Knot_Rows); ++m)
        DS.Knots(K() + 1 + m, s) = static_cast<float>(Val(Model_Text(txt_Knot[m]->text())));
}

void frm_Knots::Show_Knots() {
    const int shown = std::clamp(DS.Interior_Knots[S()], 0, Knot_Rows);
    for (int m = 0; m < Knot_Rows; ++m) txt_Knot[m]->setVisible(m < shown);
}

frm_Knots& Knots_Screen() {
    static frm_Knots* screen = new frm_Knots;
    return *screen;
}
