// The knot editor's screen logic: order checks, knot checks (within the segment and in
// ascending order), even spacing, the mouse on the plots, and the spline calculation.
#include "input/frm_knots.h"

#include "design/spline_plot.h"
#include "engine/bspline_segments.h"
#include "engine/motion_state.h"
#include "input/frm_bounds.h"
#include "input/knot_picture.h"
#include "input/screen_numbers.h"
#include "input/select_on_focus.h"
#include "platform/help_topics.h"
#include "platform/number_box.h"
#include "platform/redraw_timer.h"
#include "platform/run_modal.h"
#include "platform/screen_caption.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "state/checked_index.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QMenuBar>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
// The segment under edit, read from the design state on each call, so a change of DS.Seg shows at
// once in K(), Beta() and Shown_Rows().
int S() {
    return DS.Seg;
}
// The order also places the interior knots in the table: screen row m, counted from 0, is knot K()
// + 1 + m. With order 5, rows 0 to 2 are knots 6 to 8.
int K() {
    return DS.Orders[DS.Seg];
}
// The segment's length. Knots are kept relative to the segment's start, so they run from 0 to this
// value: a segment from 90 to 150 gives 60.
float Beta() {
    return DS.Gamma[DS.Seg] - DS.Shift[DS.Seg];
}
QString Int_Text(int n) {
    return QString::number(n);
}
// Rows of knots shown: never more than the screen has.
int Shown_Rows() {
    // The count can leave the screen's range. Three conditions with order 4 give -1 and so no row,
    // and a count above the number of rows is cut to it, which keeps loops over the row arrays
    // within bounds.
    return std::clamp(DS.Interior_Knots[DS.Seg], 0, frm_Knots::Knot_Rows);
}

// A caption and its value in cell (row, pair) of the strip above the plots.
QLabel* Value_Label(QWidget* parent, const char* name, const char* caption, QGridLayout* grid,
                    int row, int pair) {
    auto* cap = new QLabel(caption, parent);
    auto* value = new QLabel(parent);
    value->setObjectName(name);
    value->setAccessibleName(caption);
    value->setMinimumWidth(28);
    value->setFrameShape(QFrame::Panel);
    value->setFrameShadow(QFrame::Sunken);
    cap->setBuddy(value);
    // Each pair takes two columns, so pair 3 fills columns 6 and 7. Pair 0 of row 0 belongs to the
    // order box and its caption.
    grid->addWidget(cap, row, 2 * pair);
    grid->addWidget(value, row, 2 * pair + 1);
    return value;
}
} // namespace

frm_Knots::frm_Knots(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_Knots");
    setWindowTitle(Screen_Caption("frm_Knots"));
    setModal(true);
    resize(800, 648);

    Menu = new QMenuBar(this);
    Menu->setGeometry(0, 0, 800, 22);
    QMenu* help = Menu->addMenu("Help");
    help->setObjectName("mnu_Helptop");
    mnu_Help = help->addAction("General");
    mnu_Orderhelp = help->addAction("Choosing the Spline Order");
    mnu_Knothelp = help->addAction("Moving the Knots");
    mnu_Help->setObjectName("mnu_Help");
    mnu_Orderhelp->setObjectName("mnu_Orderhelp");
    mnu_Knothelp->setObjectName("mnu_Knothelp");

    auto* strip = new QWidget(this);
    strip->setGeometry(4, 24, 600, 54);
    auto* grid = new QGridLayout(strip);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(2);
    auto* order_caption = new QLabel("Spline Order", strip);
    txt_Order = new QLineEdit(strip);
    txt_Order->setObjectName("txt_Order");
    txt_Order->setAccessibleName("Spline Order");
    txt_Order->setToolTip("Specify Desired Order of B-Spline");
    txt_Order->setMaximumWidth(44);
    Select_All_On_Focus(txt_Order);
    order_caption->setBuddy(txt_Order);
    grid->addWidget(order_caption, 0, 0);
    grid->addWidget(txt_Order, 0, 1);
    lbl_MinOrder = Value_Label(strip, "lbl_MinOrder", "Min", grid, 0, 1);
    lbl_MinOrder->setText("4");
    lbl_MaxOrder = Value_Label(strip, "lbl_MaxOrder", "Max", grid, 0, 2);
    lbl_Bounds = Value_Label(strip, "lbl_Bounds", "# Bound. Cond.", grid, 0, 3);
    lbl_Segment = Value_Label(strip, "lbl_Segment", "Cam Segment", grid, 1, 0);
    lbl_IntKnots = Value_Label(strip, "lbl_IntKnots", "# of Interior Kts", grid, 1, 1);
    lbl_Total_Knots = Value_Label(strip, "lbl_Total_Knots", "Total # Knots", grid, 1, 2);
    lbl_deltatheta = Value_Label(strip, "lbl_deltatheta", "Delta Theta", grid, 1, 3);

    Build_Plots();
    Build_Knot_Rows();

    chk_Even = new QCheckBox("Even Knots", this);
    chk_Even->setObjectName("chk_Even");
    chk_Even->setToolTip("Restore to Even Knots");
    chk_Even->setGeometry(612, 436, 180, 20);
    chk_Autocalc = new QCheckBox("Autocalc On", this);
    chk_Autocalc->setObjectName("chk_Autocalc");
    chk_Autocalc->setToolTip("Calculate on any changes");
    chk_Autocalc->setGeometry(612, 458, 180, 20);
    auto button = [this](const char* name, const char* caption, int x, int y, int w) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // Buttons in a dialog are auto-default unless told otherwise. Switched off, Enter in the
        // order or a knot box ends the edit without also pressing a button.
        b->setAutoDefault(false);
        b->setGeometry(x, y, w, 26);
        return b;
    };
    cmd_Calc = button("cmd_Calc", "&Calculate", 612, 486, 180);
    cmd_Plot = button("cmd_Plot", "Replot", 612, 516, 180);
    cmd_Plot->setToolTip("Display the B-Spline Functions");
    cmd_Show = button("cmd_Show", "&Show Splines", 612, 546, 180);
    cmd_Show->setToolTip("Display the Basis Functions");
    cmd_Back = button("cmd_Back", "< &Back ", 612, 606, 88);
    cmd_Done = button("cmd_Done", "  &Next >", 704, 606, 88);
    lbl_TooFewConds = new QLabel(
        "A B-spline needs at least four boundary conditions. Go < Back and give more.", this);
    lbl_TooFewConds->setObjectName("lbl_TooFewConds");
    lbl_TooFewConds->setWordWrap(true);
    lbl_TooFewConds->setGeometry(612, 82, 180, 80);
    lbl_TooFewConds->hide();

    // The design rectangles that resizeEvent scales from. A direct child created after this loop
    // would keep its place when the screen is resized. The menu bar is left out because
    // resizeEvent sizes it by itself.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != Menu) Design_Places.push_back({w, w->geometry()});

    // This runs for text written by code too, which is why showEvent clears Order_Changed after
    // filling the box.
    connect(txt_Order, &QLineEdit::textChanged, this, [this] {
        DS.Knots_Changed = false;
        Order_Changed = true;
    });
    connect(txt_Order, &QLineEdit::editingFinished, this, [this] { txt_Order_LostFocus(); });
    // A code write of the box runs the handler too, which the screen's own updates rely on.
    connect(chk_Even, &QCheckBox::toggled, this, [this] { chk_Even_Click(); });
    // Connected to clicked, unlike the Even Knots box, so setting this tick from code starts no
    // calculation.
    connect(chk_Autocalc, &QCheckBox::clicked, this, [this] { chk_Autocalc_Click(); });
    connect(cmd_Calc, &QPushButton::clicked, this, [this] { cmd_Calc_Click(); });
    connect(cmd_Plot, &QPushButton::clicked, this, [this] { cmd_Plot_Click(); });
    connect(cmd_Show, &QPushButton::clicked, this, [this] { cmd_Show_Click(); });
    connect(cmd_Done, &QPushButton::clicked, this,
            [this] { Trap("cmd_Done_Click in frm_knots", [this] { hide(); }); });
    connect(cmd_Back, &QPushButton::clicked, this, [this] { cmd_Back_Click(); });
    connect(mnu_Help, &QAction::triggered, this, [] {
        Open_Help_Topic("frm_Knots.mnu_Help_Click", "/helpfiles/velmora/Spline_Help.pdf");
    });
    connect(mnu_Orderhelp, &QAction::triggered, this, [] { Show(Order_Help(DS.Num_Conds)); });
    connect(mnu_Knothelp, &QAction::triggered, this, [] { Show(Knot_Help()); });
}

// Leaving a box as the screen goes away must not run its checks on a half-destroyed screen.
frm_Knots::~frm_Knots() {
    Quiet_While_Taken_Down(*this);
    txt_Order->disconnect(this);
    for (QLineEdit* box : txt_Knot) box->disconnect(this);
}

// Controls keep their design proportions; pictures, re-made at their new size, are drawn again.
void frm_Knots::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The scale is taken against the 800 by 648 design size. At 1200 by 972 both factors are 1.5
    // and a control designed at (612, 82) moves to (918, 123). Working from the stored rectangles
    // keeps rounding from adding up over many resizes.
    const double sx = width() / 800.0, sy = height() / 648.0;
    Menu->setGeometry(0, 0, width(), Menu->sizeHint().height());
    for (auto& [w, r] : Design_Places)
        w->setGeometry(static_cast<int>(r.x() * sx), static_cast<int>(r.y() * sy),
                       static_cast<int>(r.width() * sx), static_cast<int>(r.height() * sy));
    if (Shown == View::None) return;
    // Which view to draw is decided when the callback runs, so plots cleared in the meantime are
    // not brought back.
    Start_Redraw_Timer(this, 0, [this] {
        if (Shown == View::Curves) cmd_Plot_Click();
        if (Shown == View::Basis) cmd_Show_Click();
    });
}

void frm_Knots::Build_Plots() {
    for (int i = 0; i < Plots; ++i) {
        const int top = 82 + 140 * i;
        auto* pict = pct_Plot[i] = new Knot_Picture(i, this);
        pict->setGeometry(6, top, 530, 136);
        // Before the first plot of the segment a picture has no angles to click on.
        pict->On_Mouse_Down = [this](int plot, bool select, double place) {
            if (Plots_Scaled) pct_Plot_MouseDown(select, Angle_At(plot, place));
        };
        // The end of a drag moves the knot directly and so needs its own Trap, while
        // pct_Plot_MouseDown brings one with it.
        pict->On_Drag_Release = [this](int plot, double place) {
            if (!Plots_Scaled) return;
            Trap("pct_Plot_MouseDown", [&] { Move_Selected_Knot(Angle_At(plot, place)); });
        };
        // The model draws on the pictures' own surfaces. They must be added in the order of
        // pct_Plot, because Angle_At and Show_Model use one index for both.
        Model.pct_Plot.push_back(&pict->Surface());
        // The three tables are read with the same k and must stay in step, or a value would stand
        // under the wrong caption.
        const char* const captions[] = {"Max", "Min", "P to P"};
        std::array<QLabel*, Plots>* values[] = {&lbl_Max, &lbl_Min, &lbl_Peak};
        const char* const names[] = {"lbl_Max", "lbl_Min", "lbl_Peak"};
        for (int k = 0; k < 3; ++k) {
            auto* cap = new QLabel(captions[k], this);
            cap->setGeometry(540, top + 4 + 42 * k, 66, 16);
            auto* v = (*values[k])[i] = new QLabel(this);
            v->setObjectName(QString("%1(%2)").arg(names[k]).arg(i));
            v->setAccessibleName(QString("%1 %2").arg(captions[k]).arg(i + 1));
            v->setGeometry(540, top + 20 + 42 * k, 66, 18);
            cap->setBuddy(v);
        }
    }
    Model.Resize_Labels(Plots);
}

void frm_Knots::Build_Knot_Rows() {
    Fra_Knots = new QGroupBox("Interior Knots @", this);
    Fra_Knots->setObjectName("Fra_Knots");
    Fra_Knots->setToolTip("Select Knot to be moved");
    // With 17 rows the frame is 20 + 323 + 6 = 349 high and ends at 431, just above the Even Knots
    // box at 436. More rows would need the controls below it moved.
    Fra_Knots->setGeometry(612, 82, 180, 20 + 19 * Knot_Rows + 6);
    Knot_Group = new QButtonGroup(this);
    for (int m = 0; m < Knot_Rows; ++m) {
        const int y = 20 + 19 * m;
        auto* opt = opt_knot[m] = new QRadioButton(Fra_Knots);
        opt->setObjectName(QString("opt_knot(%1)").arg(m));
        opt->setAccessibleName(QString("Select interior knot %1").arg(m + 1));
        opt->setGeometry(6, y, 20, 18);
        // The group makes the row buttons exclusive. Hide_Knots has to lift that for a moment to
        // clear them.
        Knot_Group->addButton(opt, m);
        auto* box = txt_Knot[m] = new QLineEdit(Fra_Knots);
        box->setObjectName(QString("txt_Knot(%1)").arg(m));
        box->setAccessibleName(QString("Interior knot %1").arg(m + 1));
        box->setGeometry(28, y, 90, 18);
        Select_All_On_Focus(box);
        box->setStyleSheet("background-color: #ffff00;");
        auto* deg = new QLabel("deg", Fra_Knots);
        deg->setGeometry(124, y, 30, 18);
        deg->setObjectName(QString("lbl_deg(%1)").arg(m));
        connect(opt, &QRadioButton::clicked, this, [this, m] { opt_knot_Click(m); });
        // Any change of the text clears the flag, also one made by code. A cleared flag sends
        // txt_Order_LostFocus to its New_Spline branch and lets chk_Autocalc_Click calculate.
        connect(box, &QLineEdit::textChanged, this, [] { DS.Knots_Changed = false; });
        // Moving the focus while code refills the boxes can end an edit as well. Refreshing keeps
        // that from being checked as the user's entry.
        connect(box, &QLineEdit::editingFinished, this, [this, m] {
            if (!Refreshing) txt_Knot_LostFocus(m);
        });
    }
}

// Turns a place across the picture, as a fraction of its width, into a cam angle on that plot's
// scale. With a left edge of 90 and a width of 60, place 0.25 is 105. The result still includes
// the segment's start angle.
double frm_Knots::Angle_At(int i, double place) const {
    const Canvas& c = Model.Plot(i);
    return c.ScaleLeft() + place * c.ScaleWidth();
}

void frm_Knots::Show_Model() {
    for (int i = 0; i < Plots; ++i) {
        Knot_Picture* p = pct_Plot[i];
        // A plot without a text in the model shows an empty label, so a short list is never read
        // past its end.
        const auto text = [&](const std::vector<std::string>& v) {
            return QString::fromStdString(static_cast<size_t>(i) < v.size() ? v[i] : "");
        };
        lbl_Min[i]->setText(Screen_Text(text(Model.lbl_Min).toStdString()));
        lbl_Max[i]->setText(Screen_Text(text(Model.lbl_Max).toStdString()));
        lbl_Peak[i]->setText(Screen_Text(text(Model.lbl_Peak).toStdString()));
        p->update();
    }
}

namespace {
// The order and the knots under the number rule: an order the working table can take, knots
// within the segment (their order along it is the screen's own check).
void Knot_Box_Rules(frm_Knots& k) {
    // The lower limit of 4 keeps the range from turning upside down: three conditions give 4 to 4,
    // and Show_Order_Range then closes the box. Thirty conditions give 4 to 26.
    const int top = std::max(4, std::min(DS.Num_Conds, Max_Spline_Order));
    Make_Number_Box(k.txt_Order, Whole_Number_Between("", 4, top));
    for (QLineEdit* box : k.txt_Knot) Make_Number_Box(box, Number_Between("", 0, Beta()));
}
} // namespace

void frm_Knots::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The limits depend on the segment's length and number of conditions, so they are set again at
    // each showing.
    Knot_Box_Rules(*this);
    Trap("Form_Activate", [this] {
        Fit_Screen(*this, 8950, 11850);
        const int s = S();
        DS.Plot_Window_Kind = Plots;
        // Mouse actions on the plots are ignored from here until a calculation succeeds, because
        // the scales may still belong to another segment.
        Plots_Scaled = false;
        Auto_Calc = chk_Autocalc->isChecked();
        // Here the order and knots in the design state are shown again. Otherwise the screen
        // starts with an empty order box, and the knots stay hidden until an order is accepted.
        if (DS.Splines_Calculated[s] || DS.File_Loaded) {
            Fra_Knots->show();
            // Calculate has to be enabled before Refresh_Form, which gives it the focus only if it
            // is. Refresh_Form shuts Replot and Show Splines again until a calculation has
            // succeeded.
            for (QPushButton* b : {cmd_Calc, cmd_Plot, cmd_Show}) b->setEnabled(true);
            Accepted_Order = K();
            Refresh_Form();
            if (Auto_Calc) cmd_Calc_Click();
        } else {
            Clear_Plots();
            lbl_Bounds->setText(Int_Text(DS.Num_Conds));
            lbl_Segment->setText(Int_Text(s));
            Fra_Knots->hide();
            txt_Order->clear();
            txt_Order->setFocus();
            for (QPushButton* b : {cmd_Calc, cmd_Plot, cmd_Show, cmd_Done}) b->setEnabled(false);
            // Zero means no order has been accepted yet. It fails the "at least 4" test in
            // txt_Order_LostFocus, so it is never restored as a previous order.
            Accepted_Order = 0;
        }
        // Comes after both branches because, with fewer than four conditions, it must close
        // controls that either of them may have opened.
        Show_Order_Range();
        lbl_deltatheta->setText(Screen_Text(CStr(DS.Deltatheta)));
        // Filling the order box above has set the flag. Left set, merely leaving the untouched box
        // would rebuild the knots.
        Order_Changed = false;
    });
}

void frm_Knots::txt_Order_LostFocus() {
    if (!Order_Changed) return;
    Trap("txt_Order_LostFocus", [this] {
        const int s = S(), n = DS.Num_Conds;
        // Holds back the calculations that the Even Knots box and the knot boxes would start while
        // the order is being changed. The calculation near the end runs with the flag still set
        // and so skips Update_KnotData, which has just been run.
        Order_Pending = true;
        const double v = Val(Model_Text(txt_Order->text()));
        // Fractions are dropped, so 5.9 becomes 5. A negative number or one of 1000 and above
        // becomes 0, which avoids an overflowing conversion, is refused by the next test and ends
        // as order 4.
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
        // With 8 conditions and order 5 there are 13 knots, 3 of them interior. The other 10 are
        // the end knots, five at each end.
        DS.Number_of_Knots[s] = K() + n;
        DS.Interior_Knots[s] = n - K();
        if (DS.Interior_Knots[s] > Max_Interior_Knots) {
            MsgBox("This program can only handle cases with 17 or fewer interior knots.\r"
                   "Increase the order of your spline to reduce the number of interior knots "
                   "required.\r"
                   "Alternatively, you may go back to the boundary condition form and add more "
                   "boundary conditions which will reduce the number of interior knots for a "
                   "given spline order.",
                   vbOKOnly + vbExclamation);
            // The screen has 17 knot rows: the previous order comes back when it fits them,
            // else the smallest order that does.
            const bool previous_fits = Accepted_Order >= 4 && Accepted_Order <= top &&
                                       n - Accepted_Order <= Max_Interior_Knots;
            // With 24 conditions, order 5 would need 19 interior knots. A previous order of 8
            // needs 16 and comes back; without one that fits, 24 - 17 = 7 is taken. This branch
            // needs at least 22 conditions, so the fallback is never below 5.
            DS.Orders[s] = previous_fits ? Accepted_Order : n - Max_Interior_Knots;
            return Refresh_Form();
        }
        Accepted_Order = K();
        lbl_IntKnots->setText(Int_Text(DS.Interior_Knots[s]));
        Fra_Knots->show();
        cmd_Calc->setEnabled(true);
        // The curves and basis functions of the previous order no longer apply, so their buttons
        // stay shut until cmd_Calc_Click succeeds.
        cmd_Show->setEnabled(false);
        cmd_Plot->setEnabled(false);
        Clear_Plots();
        if (DS.Knots_Changed) {
            // Stored knots are kept only if the segment has been calculated and its number of
            // conditions is still the same.
            if (n != DS.Seg_Num_Conds[s] || !DS.Splines_Calculated[s]) {
                chk_Even->setChecked(true);
                New_Spline(DS, DS.Seg);
            }
            Hide_Knots();
            Refresh_KnotData();
            Show_Knots();
        } else {
            // Called directly, not left to the tick box: if Even Knots is already ticked,
            // setChecked sends no signal and chk_Even_Click does not run.
            New_Spline(DS, DS.Seg);
            chk_Even->setChecked(true);
            // Hiding the rows first removes those the new order no longer has. Going from five
            // interior knots to three, rows 3 and 4 stay hidden.
            Hide_Knots();
            Refresh_KnotData();
            Show_Knots();
            Update_KnotData();
            if (Auto_Calc) cmd_Calc_Click();
        }
        cmd_Calc->setFocus();
        // The row selected before may not exist under the new order, so the selection starts again
        // at the first knot.
        opt_knot_Click(0);
        Order_Pending = false;
    });
}

void frm_Knots::txt_Knot_LostFocus(int m) {
    Trap("txt_Knot_lostfocus", [this, m] {
        // Rows past the knots of this order hold no knot: their boxes are hidden.
        if (m < 0 || m >= Shown_Rows()) return;
        Clear_Plots();
        const int s = S(), j = K() + 1 + m;
        const float old = DS.Knots(j, s);
        const std::string text = Model_Text(txt_Knot[m]->text());
        const double typed = Val(text);
        // Restores both the table and the box. The box gets the old value unrounded.
        auto put_back = [&] {
            DS.Knots(j, s) = old;
            Refreshing = true;
            txt_Knot[m]->setText(Screen_Text(CStr(old)));
            Refreshing = false;
        };
        // Text that is no number is refused as a negative value is: the knot stays.
        if (typed < 0 || !Is_Number_Text(text) ||
            text.find_first_not_of(" \t") == std::string::npos || !std::isfinite(typed)) {
            Show(Positive_Notice());
            cmd_Calc->setEnabled(false);
            return put_back();
        }
        // The value goes into the table before the test because Check_Knots reads the table. If it
        // is out of order, put_back takes it out again.
        DS.Knots(j, s) = static_cast<float>(typed);
        Auto_Calc = chk_Autocalc->isChecked();
        // A knot beyond the segment's end lies past the end knots: out of order, also when it is
        // the only interior knot.
        if (Check_Knots() && DS.Knots(j, s) <= Beta()) {
            DS.EvenKnots[s] = false;
            // Clearing the tick runs chk_Even_Click, which would start a calculation of its own.
            // The flag stops that, so one entry leads to at most one calculation, the one below.
            Entering_Knot = true;
            chk_Even->setChecked(false);
            Entering_Knot = false;
        } else {
            MsgBox(" Knot values must be in ascending order, left to right.  Please redo.",
                   vbOKOnly + vbExclamation);
            put_back();
        }
        // This also runs after a knot was put back for being out of order, since Clear_Plots has
        // already emptied the plots and they need drawing again.
        if (Auto_Calc && !Order_Pending && !Calculating) cmd_Calc_Click();
        cmd_Calc->setEnabled(true);
    });
}

void frm_Knots::opt_knot_Click(int m) {
    Trap("opt_knot_Click", [this, m] {
        Selected_Knot = m;
        // The buttons are connected to clicked, which setChecked does not send, so this does not
        // call itself.
        Item(opt_knot, m)->setChecked(true);
    });
}

void frm_Knots::pct_Plot_MouseDown(bool select_key, double x) {
    Trap("pct_Plot_MouseDown", [this, select_key, x] {
        const int s = S();
        const double xr = x - DS.Shift[s], step = DS.Deltatheta;
        if (!select_key) return Move_Selected_Knot(x);
        for (int m = 0; m < Shown_Rows(); ++m) {
            const double t = DS.Knots(K() + 1 + m, s);
            // A knot is picked within one table step to either side, limits excluded. With a step
            // of 1 and a knot at 20, a click at 19.2 or 20.9 selects it and one at 21 does not.
            // The loop goes on after a hit, so of two close knots the later one wins.
            if (t - step < xr && xr < t + step) opt_knot_Click(m);
        }
    });
}

// A plain click, or the end of a drag: the selected knot goes to the angle, kept one table step
// inside the segment and rounded to a tenth of a degree, through its box's own checks.
void frm_Knots::Move_Selected_Knot(double x) {
    // Without an accepted order the frame is hidden, and with no interior knots even row 0 is past
    // the end. In both cases there is nothing to move.
    if (!Fra_Knots->isVisible() || Selected_Knot >= Shown_Rows()) return;
    const double xr = x - DS.Shift[S()], step = DS.Deltatheta, beta = Beta();
    // For a segment from 90 to 150 and a step of 1, a click at 112.34 gives 22.3, one at 90.4
    // gives 1 and one at 149.7 gives 59. The limits replace the rounded value and are not rounded
    // themselves.
    double t = FNRound(xr, 1);
    if (xr <= step) t = step;
    if (xr >= beta - step) t = beta - step;
    Refreshing = true;
    txt_Knot[Selected_Knot]->setText(Screen_Text(CStr(static_cast<float>(t))));
    Refreshing = false;
    // Setting the text does not end an edit, so the check is called here. A move past a
    // neighbouring knot is refused there and the old place comes back.
    txt_Knot_LostFocus(Selected_Knot);
}

// Equal neighbours pass, so knots may coincide. A single interior knot is not compared with
// anything here, which is why txt_Knot_LostFocus tests the segment's end separately.
bool frm_Knots::Check_Knots() const {
    const int s = S(), k = K(), interior = DS.Interior_Knots[s];
    if (interior < 2) return true;
    // The first and last interior knots are also compared with the end knots beside them: with
    // order 5 and three interior knots, 6 to 8 are tested against 5 and 9. The end knots must
    // therefore be in the table already.
    for (int j = k + 1; j <= k + interior; ++j)
        if (DS.Knots(j, s) < DS.Knots(j - 1, s) || DS.Knots(j, s) > DS.Knots(j + 1, s))
            return false;
    return true;
}

// For changes that may come from code as well as from the user. Each flag marks work in progress
// that either calculates at its own end or must not calculate at all.
void frm_Knots::Calculate_If_Free() {
    if (Auto_Calc && !Order_Pending && !Calculating && !Refreshing && !Entering_Knot)
        cmd_Calc_Click();
}

void frm_Knots::chk_Even_Click() {
    Trap("chk_Even_Click in frm_knots", [this] {
        Auto_Calc = chk_Autocalc->isChecked();
        if (!chk_Even->isChecked()) {
            // Clearing the tick moves no knot. It only records that the spacing is no longer kept
            // even.
            DS.EvenKnots[S()] = false;
        } else {
            Clear_Plots();
            Even_Knots(DS, DS.Seg);
            // The spacing goes to the boxes rounded to a tenth and is then read back, so the table
            // holds what the screen shows: 16.667 becomes 16.7.
            Refresh_KnotData();
            Update_KnotData();
        }
        Calculate_If_Free();
    });
}

void frm_Knots::chk_Autocalc_Click() {
    Auto_Calc = chk_Autocalc->isChecked();
    if (Auto_Calc && !DS.Knots_Changed) cmd_Calc_Click();
}

void frm_Knots::cmd_Calc_Click() {
    if (!Check_Focused_Number_Box(this)) return;
    Trap("cmd_Calc_Click in frm_knots", [this] {
        Calculating = true;
        // Takes the knots from the boxes before solving, so that the spline matches what is on the
        // screen.
        if (!Order_Pending) Update_KnotData();
        const Spline_Result result = CalcSplines(DS, DS.Seg);
        Show(result.Notices);
        if (!result.Solved()) {
            // A failure without a failing column is reported through the result's notices alone.
            if (result.Failing_Column > 0)
                MsgBox("There has been an error in the calculation of the \r"
                       "spline data with your choice of knot locations.\r\r"
                       "Please review your data and try again.");
            Clear_Plots();
            // Next is shut together with the plots, so the screen cannot be completed with a
            // spline that was not solved.
            for (QPushButton* b : {cmd_Plot, cmd_Show, cmd_Done}) b->setEnabled(false);
        } else {
            Show(SplinePlot(Model, Plots, DS.Shift[S()], DS.Gamma[S()]));
            // From here the pictures have a scale and the mouse can select and move knots.
            Plots_Scaled = true;
            Shown = View::Curves;
            Show_Model();
            for (QPushButton* b : {cmd_Plot, cmd_Show, cmd_Done}) b->setEnabled(true);
        }
        Calculating = false;
    });
    // Repeated outside Trap because an error in the body skips the line above. A flag left set
    // would block later automatic calculations.
    Calculating = false;
}

// Draws the curves again without solving, for instance after the basis functions were shown or the
// screen was resized.
void frm_Knots::cmd_Plot_Click() {
    Trap("cmd_Plot_Click in frm_knots", [this] {
        Show(SplinePlot(Model, Plots, DS.Shift[S()], DS.Gamma[S()]));
        Shown = View::Curves;
        Show_Model();
    });
}

void frm_Knots::cmd_Show_Click() {
    Show(Show_Splines(Model, Spline_Work_Table()));
    // Recorded so that a resize draws the basis functions again and not the curves.
    Shown = View::Basis;
    Show_Model();
}

void frm_Knots::cmd_Back_Click() {
    Trap("cmd_Back_Click in frm_knots", [this] {
        DS.Seg_Num_Conds[S()] = CInt(Val(DS.No_of_Conditions[S()]));
        // Hidden before the boundary-condition screen opens, so the two modal screens do not stand
        // on top of each other.
        hide();
        Run_Modal(Bounds_Screen());
    });
}

// Rebuilds the screen from the order in the design state. Callers set DS.Orders first; the knot
// counts are worked out from it here, which also replaces the counts of a refused order.
void frm_Knots::Refresh_Form() {
    Trap("Refresh_Form in frm_knots", [this] {
        const int s = S(), n = DS.Num_Conds;
        Refreshing = true;
        DS.Number_of_Knots[s] = K() + n;
        DS.Interior_Knots[s] = n - K();
        txt_Order->setText(Int_Text(K()));
        lbl_Bounds->setText(Int_Text(n));
        lbl_Segment->setText(Int_Text(s));
        lbl_IntKnots->setText(Int_Text(DS.Interior_Knots[s]));
        Hide_Knots();
        Refresh_KnotData();
        Show_Knots();
        // If this changes the tick, chk_Even_Click runs and may space the knots again. Refreshing
        // is still set, so no calculation follows.
        chk_Even->setChecked(DS.EvenKnots[s]);
        if (cmd_Calc->isEnabled()) cmd_Calc->setFocus();
        for (QPushButton* b : {cmd_Plot, cmd_Show, cmd_Done}) b->setEnabled(false);
        opt_knot_Click(0);
        Show_Order_Range();
    });
    // Cleared outside Trap so that an error on the way cannot leave the knot boxes ignoring
    // entries.
    Refreshing = false;
}

// The orders the segment allows: 4 up to its number of conditions, at most the working table's
// largest. With fewer than four conditions there is no such order (Max would stand below Min):
// the order box is closed and the screen says what is missing.
void frm_Knots::Show_Order_Range() {
    const int top = std::min(DS.Num_Conds, Max_Spline_Order);
    const bool too_few = top < 4;
    lbl_MaxOrder->setText(too_few ? QString() : Int_Text(top));
    lbl_TooFewConds->setVisible(too_few);
    txt_Order->setEnabled(!too_few);
    if (!too_few) return;
    Fra_Knots->hide();
    for (QPushButton* b : {cmd_Calc, cmd_Plot, cmd_Show, cmd_Done}) b->setEnabled(false);
    cmd_Back->setFocus();
}

void frm_Knots::Refresh_KnotData() {
    Trap("Refresh_KnotData in frm_knots", [this] {
        const int s = S();
        lbl_Total_Knots->setText(Int_Text(DS.Number_of_Knots[s]));
        // Refresh_Form calls this with the flag already set and needs it to stay so. Restoring the
        // earlier value, not false, keeps that protection.
        const bool was = Refreshing;
        Refreshing = true;
        for (int m = 0; m < Shown_Rows(); ++m)
            txt_Knot[m]->setText(
                Screen_Text(CStr(static_cast<float>(FNRound(DS.Knots(K() + 1 + m, s), 1)))));
        Refreshing = was;
    });
}

// The way back from Refresh_KnotData: the boxes overwrite the table. After a change of order or
// spacing the boxes must be filled first, or knots of the old layout would be stored.
void frm_Knots::Update_KnotData() {
    Trap("Update_KnotData in frm_knots", [this] {
        const int s = S();
        lbl_Total_Knots->setText(Int_Text(DS.Number_of_Knots[s]));
        Boundary_Knots(DS, DS.Seg);
        for (int m = 0; m < Shown_Rows(); ++m)
            DS.Knots(K() + 1 + m, s) = static_cast<float>(Val(Model_Text(txt_Knot[m]->text())));
    });
}

void frm_Knots::Hide_Knots() {
    // An exclusive group does not let its checked button be cleared, so the old selection would
    // survive the loop below.
    Knot_Group->setExclusive(false);
    for (int m = 0; m < Knot_Rows; ++m) {
        opt_knot[m]->setChecked(false);
        for (QWidget* w : {static_cast<QWidget*>(opt_knot[m]), static_cast<QWidget*>(txt_Knot[m]),
                           Fra_Knots->findChild<QWidget*>(QString("lbl_deg(%1)").arg(m))})
            w->hide();
    }
    Knot_Group->setExclusive(true);
}

void frm_Knots::Show_Knots() {
    Trap("Show_Knots in frm_knots", [this] {
        for (int m = Shown_Rows() - 1; m >= 0; --m) {
            for (QWidget* w :
                 {static_cast<QWidget*>(opt_knot[m]), static_cast<QWidget*>(txt_Knot[m]),
                  Fra_Knots->findChild<QWidget*>(QString("lbl_deg(%1)").arg(m))})
                w->show();
            opt_knot_Click(m);
        }
        // Selects row 0 even when there are no interior knots. Move_Selected_Knot refuses that
        // case by comparing the row with Shown_Rows().
        opt_knot_Click(0);
    });
}

void frm_Knots::Clear_Plots() {
    Trap("Clear_Plots in frm_knots", [this] {
        Clear_Spline_Plots(Model);
        // With no view recorded, a resize does not draw the old plots again.
        Shown = View::None;
        Show_Model();
    });
}

frm_Knots& Knots_Screen() {
    return Screen_Instance<frm_Knots>();
}

} // namespace velmora
