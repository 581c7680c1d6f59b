// The vibration model screen. Box texts follow the number format and are read under it; each box
// check refuses what the calculation would refuse, with a reset text that itself passes, so a box
// never keeps asking for a value it was just given.
#include "dynamics/screens/frm_model.h"

#include "design/design_edits.h"
#include "dynamics/box_number.h"
#include "dynamics/force_torque.h"
#include "dynamics/model_calc.h"
#include "dynamics/model_data.h"
#include "dynamics/polydyne.h"
#include "dynamics/rk_integrator.h"
#include "dynamics/screens/model_diagram.h"
#include "dynamics/screens/screen_parts.h"
#include "dynamics/screens/stacked_plots.h"
#include "engine/program_codes.h"
#include "platform/number_box.h"
#include "platform/redraw_timer.h"
#include "platform/screen_instances.h"
#include "platform/shell_requests.h"
#include "platform/status_strip.h"
#include "plots/picture_plots.h"
#include "plots/screens/cam_data_frames.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <cmath>

namespace velmora {

namespace {

// Parses under DS.Number_Format, so the text must have been written in that same format. The
// result need not be a usable number: Activate tests it with std::isfinite, and the box checks use
// comparisons that a NaN fails.
float Read(const std::string& text) {
    return Box_Number(text, DS.Number_Format);
}

// A model box's number: the design's exact value while the box shows it.
float Value_Of(const std::string& text) {
    const std::optional<float> shown = Model_Box_Shows(text);
    return shown ? *shown : Read(text);
}

// Each cam turn lasts 2 pi / |Omega| seconds. At Omega = 100 rad/s two turns take 4 pi / 100 =
// 0.12566 s. The absolute value lets a cam turning the other way give a positive time, and a
// standing cam (Omega 0) gives 0 instead of a division by zero.
double Two_Cam_Periods() {
    return DS.Omega == 0 ? 0 : 2 * Two_Pi / std::fabs(DS.Omega);
}

// The three decimals can cut the time short: at Omega = 102 the two periods are 0.1232 s but the
// text says 0.123. The end time check in Box_LostFocus allows 0.0005 s for this, so a change to
// the decimals here needs the same change there.
std::string Two_Periods_Text() {
    return FNRoundStr(Two_Cam_Periods(), 3);
}

} // namespace

frm_Model::frm_Model(QWidget* parent) : Result_Screen("frm_Model", parent) {
    // Two narrow columns of frames beside the plots: the model (header, picture and boxes) and the
    // solver with the results of a run (frequencies, periods, run data). The four plots need
    // nearly the whole height the screen is built at, so nothing stands above them.
    auto* body = new QHBoxLayout;
    body->setSpacing(4);
    Outer->addLayout(body, 1);
    auto* inputs = new QVBoxLayout;
    auto* solver = new QVBoxLayout;
    for (QVBoxLayout* column : {inputs, solver}) {
        column->setSpacing(3);
        body->addLayout(column);
    }
    lbl_Header = Header_Label(this);
    inputs->addWidget(lbl_Header);
    Build_Model_Frame(inputs);
    Build_Solver_Frame(solver);
    Build_Result_Frames(solver);
    inputs->addStretch();
    solver->addStretch();

    auto* right = new QVBoxLayout;
    // The plots' column has stretch 1 and the two columns of frames have none, so spare width from
    // a larger window goes to the plots.
    body->addLayout(right, 1);
    Plots = new Stacked_Plots(4, this);
    right->addWidget(Plots, 1);
    auto* plot_options = new QHBoxLayout;
    // Qt makes radio buttons with the same parent exclusive. This pair belongs to the screen and
    // the solver pair to its own group box, so a choice in one pair does not clear the other.
    opt_Color = {new QRadioButton("Color Plots", this), new QRadioButton("Gray Plots", this)};
    for (int i = 0; i < 2; ++i) {
        opt_Color[i]->setObjectName(Element_Name("opt_Color", i));
        plot_options->addWidget(opt_Color[i]);
        connect(opt_Color[i], &QRadioButton::clicked, this, [this] { opt_Color_Click(); });
    }
    // setChecked does not emit clicked, so opt_Color_Click, and with it a redraw, does not run
    // while the screen is still being built.
    opt_Color[0]->setChecked(true);
    chk_Vertline = new QCheckBox("Vertical Grid", this);
    chk_Vertline->setObjectName("chk_Vertline");
    plot_options->addWidget(chk_Vertline);
    plot_options->addStretch();
    right->addLayout(plot_options);

    // This screen words Calc and Print shorter, and has no Copy.
    Finish_Frame({Back_Button(),
                  {&cmd_Calc, "cmd_Calc", "&Calc"},
                  Replot_Button(cmd_Replot),
                  {&cmd_Print, "cmd_Print", "&Print"},
                  Next_Button()});

    // Finish_Frame is handed &cmd_Calc and &cmd_Print to fill in, so connections to the buttons
    // have to stand after it. The box handlers connected earlier also use cmd_Calc, but they look
    // it up through this only when the user types.
    connect(cmd_Calc, &QPushButton::clicked, this, [this] { cmd_Calc_Click(); });
    connect(cmd_Replot, &QPushButton::clicked, this, [this] { Redraw(); });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { cmd_Done_Click(); });
    connect(cmd_Cancel, &QPushButton::clicked, this, [this] { cmd_Cancel_Click(); });
    connect(chk_Polydyne, &QCheckBox::clicked, this, [this] { chk_Polydyne_Click(); });
    connect(chk_Vertline, &QCheckBox::clicked, this, [this](bool on) {
        DS.Plot_Vertlines = on;
        Redraw();
    });
    // The choice goes through the same vibration edit as a box value, so a solution found with
    // another solver does not stay on as if it were current. When the design holds Gear,
    // Show_Design checks that disabled button, and a click here brings the design back to Runge
    // Kutta.
    connect(opt_Solver[0], &QRadioButton::clicked, this, [this] {
        const Vibration_Solver picked =
            opt_Solver[0]->isChecked() ? Vibration_Solver::Runge_Kutta : Vibration_Solver::Gear;
        Edit_Vibration_Model([picked] { DS.Model_Solver = picked; });
        cmd_Calc->setEnabled(true);
    });
}

// The unit labels are shared out by index: 0 and 1 for the masses, 2 over 3 for k1, 4 over 5 for
// k2 and 6 for the preload. Show_Design fills them and Show_Rows hides them by these same numbers,
// so a new row with a unit means changing all three places.
void frm_Model::Build_Model_Frame(QVBoxLayout* column) {
    auto* frame = new QGroupBox("System Parameters", this);
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(4);
    pct_Pict1 = new Model_Diagram(DS.Model_Type, frame);
    pct_Pict1->setObjectName("pct_Pict1");
    g->addWidget(pct_Pict1, 0, 0, 1, 3, Qt::AlignCenter);
    Make_Unit_Labels(lbl_Unit, frame, "lbl_Unit");
    auto box = [this, frame](const QString& name) {
        auto* b = new QLineEdit(frame);
        b->setObjectName(name);
        b->installEventFilter(this);
        // textEdited comes from the user's typing and not from setText, so refreshing the boxes
        // never marks the screen as changed. Each keystroke goes into the model's text at once,
        // while the design's number waits for Box_LostFocus or Calc. Text_Of is asked at the
        // keystroke because the member that will hold this box is assigned only after the lambda
        // returns.
        connect(b, &QLineEdit::textEdited, this, [this, b](const QString& text) {
            if (std::string* model = Text_Of(b)) *model = text.toStdString();
            Changed = true;
            cmd_Calc->setEnabled(true);
        });
        return b;
    };
    // The row number runs on through the three loops: the picture has row 0, masses 1 and 2,
    // springs 3 and 4, damping 5 and 6. That leaves 7 for the preload, and the increment before
    // use puts the polydyne box in row 8.
    int r = 1;
    const char* mass_caps[] = {"m1", "m2"};
    const char* spring_caps[] = {"k1", "k2"};
    const char* zeta_caps[] = {"z1", "z2"};
    for (int i = 0; i < 2; ++i, ++r) {
        lbl_mass[i] = Named_Label(frame, Element_Name("lbl_mass", i), mass_caps[i]);
        txt_Mass[i] = box(Element_Name("txt_Mass", i));
        g->addWidget(lbl_mass[i], r, 0);
        g->addWidget(txt_Mass[i], r, 1);
        g->addWidget(lbl_Unit[i], r, 2);
    }
    for (int i = 0; i < 2; ++i, ++r) {
        lbl_spring[i] = Named_Label(frame, Element_Name("lbl_spring", i), spring_caps[i]);
        txt_Spring[i] = box(Element_Name("txt_Spring", i));
        g->addWidget(lbl_spring[i], r, 0);
        g->addWidget(txt_Spring[i], r, 1);
        g->addWidget(Unit_Fraction(frame, lbl_Unit[2 + 2 * i], lbl_Unit[3 + 2 * i]), r, 2);
    }
    for (int i = 0; i < 2; ++i, ++r) {
        lbl_zeta[i] = Named_Label(frame, Element_Name("lbl_zeta", i), zeta_caps[i]);
        txt_Zeta[i] = box(Element_Name("txt_Zeta", i));
        g->addWidget(lbl_zeta[i], r, 0);
        g->addWidget(txt_Zeta[i], r, 1);
    }
    lbl_Preload = Named_Label(frame, "lbl_Preload", "Preload");
    txt_Preload = box("txt_Preload");
    g->addWidget(lbl_Preload, r, 0);
    g->addWidget(txt_Preload, r, 1);
    g->addWidget(lbl_Unit[6], r, 2);
    chk_Polydyne = new QCheckBox("Make Polydyne Cam", frame);
    chk_Polydyne->setObjectName("chk_Polydyne");
    g->addWidget(chk_Polydyne, ++r, 0, 1, 3);
    column->addWidget(frame);
}

void frm_Model::Build_Solver_Frame(QVBoxLayout* column) {
    auto* frame = new QGroupBox("Differential Equation Solver Control", this);
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(2);
    opt_Solver = {new QRadioButton("Runge Kutta", frame), new QRadioButton("Gear", frame)};
    for (int i = 0; i < 2; ++i) {
        opt_Solver[i]->setObjectName(Element_Name("opt_Solver", i));
        g->addWidget(opt_Solver[i], 0, i);
    }
    opt_Solver[0]->setChecked(true);
    opt_Solver[1]->setEnabled(false); // no second integrator
    // Each row holds the address of a member pointer, so one loop can both create the box and
    // store it in its member. The rows are local to this method, which is why the handler captures
    // the box pointer b by value and nothing of the row.
    struct Row {
        QLineEdit** Box;
        const char* Name;
        const char* Caption;
    };
    const Row rows[] = {{&txt_t_start, "txt_t_start", "Start Time"},
                        {&txt_t_end, "txt_t_end", "End Time (sec)"},
                        {&txt_x_start, "txt_x_start", "x-Initial"},
                        {&txt_max_steps, "txt_max_steps", "Max Steps"},
                        {&txt_eps, "txt_eps", "Accuracy"},
                        {&txt_start_step, "txt_start_step", "Start Step"}};
    int r = 1;
    for (const Row& row : rows) {
        auto* b = new QLineEdit(frame);
        b->setObjectName(row.Name);
        b->installEventFilter(this);
        connect(b, &QLineEdit::textEdited, this, [this, b](const QString& text) {
            if (std::string* model = Text_Of(b)) *model = text.toStdString();
            if (b == txt_start_step) return; // read only when the model is stored
            Changed = true;
            cmd_Calc->setEnabled(true);
        });
        *row.Box = b;
        g->addWidget(new QLabel(row.Caption, frame), r, 0);
        g->addWidget(b, r++, 1);
    }
    column->addWidget(frame);
}

void frm_Model::Build_Result_Frames(QVBoxLayout* column) {
    // Natural frequencies: a row per mode (omega 1, omega 2) in rad/s, Hz and cycles a minute,
    // then the frequency ratio.
    auto* freqs = new QGroupBox("Natural Freqs.", this);
    freqs->setObjectName("fra_Freqs");
    auto* fg = new QGridLayout(freqs);
    const char* units[] = {"rad/s", "Hz", "rpm"};
    for (int c = 0; c < 3; ++c)
        fg->addWidget(Named_Label(freqs, Element_Name("lbl_FreqUnit", c), units[c]), 0, c + 1,
                      Qt::AlignRight);
    const QString modes[] = {QString::fromUtf8("\u03c9"
                                               "1"),
                             QString::fromUtf8("\u03c9"
                                               "2")};
    for (int m = 0; m < 2; ++m) {
        fg->addWidget(Named_Label(freqs, Element_Name("lbl_Mode", m), modes[m]), m + 1, 0);
        for (int c = 0; c < 3; ++c) {
            // The reference makes the assignment land in the member array. The labels are numbered
            // mode by mode, three units each: the second mode in Hz is 3 * 1 + 1 = 4. Show_Labels
            // copies the model's six texts by the same numbers, so both must keep this order.
            QLabel*& l = lbl_OmegaN[3 * m + c];
            l = Named_Label(freqs, Element_Name("lbl_OmegaN", 3 * m + c));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setFrameShape(QFrame::Panel);
            fg->addWidget(l, m + 1, c + 1);
        }
    }
    fg->addWidget(Named_Label(freqs, "lbl_FreqRatio_Caption", "Frequency Ratio"), 3, 0, 1, 3);
    lbl_FreqRatio = Named_Label(freqs, "lbl_FreqRatio");
    lbl_FreqRatio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_FreqRatio->setFrameShape(QFrame::Panel);
    fg->addWidget(lbl_FreqRatio, 3, 3);
    auto* periods = new QGroupBox("Periods", this);
    periods->setObjectName("fra_Periods");
    auto* pg = new QGridLayout(periods);
    QLabel** period_labels[] = {&lbl_Period, &lbl_T_natural, &lbl_T_rise, &lbl_Gamma};
    const char* period_names[] = {"lbl_Period", "lbl_T_natural", "lbl_T_rise", "lbl_Gamma"};
    const char* period_caps[] = {"Cam Period", "Nat. Period 1/ f1", "Motion Period", "Gamma Ratio"};
    for (int i = 0; i < 4; ++i) {
        *period_labels[i] = Named_Label(periods, period_names[i]);
        (*period_labels[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*period_labels[i])->setFrameShape(QFrame::Panel);
        pg->addWidget(new QLabel(period_caps[i], periods), i, 0);
        pg->addWidget(*period_labels[i], i, 1);
        // The first three rows are times; the fourth, the gamma ratio, has no unit.
        if (i < 3) pg->addWidget(new QLabel("sec", periods), i, 2);
    }
    auto* run = new QGroupBox("Model Run Data", this);
    auto* rg = new QGridLayout(run);
    lbl_Kount = Named_Label(run, "lbl_Kount");
    lbl_Delta_t = Named_Label(run, "lbl_Delta_t");
    rg->addWidget(new QLabel("Steps Taken", run), 0, 0);
    rg->addWidget(lbl_Kount, 0, 1);
    rg->addWidget(new QLabel("Minimum Delta-t ", run), 1, 0);
    rg->addWidget(lbl_Delta_t, 1, 1);
    rg->addWidget(new QLabel("sec", run), 1, 2);
    for (QGridLayout* grid : {fg, pg, rg}) grid->setVerticalSpacing(2);
    column->addWidget(freqs);
    column->addWidget(periods);
    column->addWidget(run);
}

// Ties each box to its text in DS.Model, and returns null for a box it does not know. The typing
// handlers test for null, but Show_Model_Boxes, Box_LostFocus and the handler set in Prepare_Show
// dereference the result directly. A new box must therefore be added here before it joins those
// lists.
std::string* frm_Model::Text_Of(const QLineEdit* box) {
    Model_Input& m = DS.Model;
    for (int i = 0; i < 2; ++i) {
        if (box == txt_Mass[i]) return &m.txt_Mass[i];
        if (box == txt_Spring[i]) return &m.txt_Spring[i];
        if (box == txt_Zeta[i]) return &m.txt_Zeta[i];
    }
    const std::pair<const QLineEdit*, std::string*> others[] = {
        {txt_Preload, &m.txt_Preload},      {txt_t_start, &m.txt_t_start},
        {txt_t_end, &m.txt_t_end},          {txt_x_start, &m.txt_x_start},
        {txt_max_steps, &m.txt_max_steps},  {txt_eps, &m.txt_eps},
        {txt_start_step, &m.txt_start_step}};
    for (const auto& [b, text] : others)
        if (b == box) return text;
    return nullptr;
}

// Each box its text of the model, unless it is being typed in.
void frm_Model::Show_Model_Boxes() {
    // Typing sets Qt's modified flag and setText clears it. A typed text is thus protected from a
    // refresh until its check accepts it, Calc stores it or Activate clears the flags.
    for (QLineEdit* b :
         {txt_Mass[0], txt_Mass[1], txt_Spring[0], txt_Spring[1], txt_Zeta[0], txt_Zeta[1],
          txt_Preload, txt_t_start, txt_t_end, txt_x_start, txt_max_steps, txt_eps, txt_start_step})
        if (!b->isModified()) b->setText(Q(*Text_Of(b)));
}

void frm_Model::Show_Labels() {
    const Model_Input& m = DS.Model;
    for (int i = 0; i < 6; ++i) lbl_OmegaN[i]->setText(Q(m.lbl_OmegaN[i]));
    lbl_FreqRatio->setText(Q(m.lbl_FreqRatio));
    lbl_Period->setText(Q(m.lbl_Period));
    lbl_T_natural->setText(Q(m.lbl_T_natural));
    lbl_T_rise->setText(Q(m.lbl_T_rise));
    lbl_Gamma->setText(Q(m.lbl_Gamma));
    // The run's own data only while its solution stands.
    lbl_Kount->setText(DS.Modelflag ? Q(m.lbl_Kount) : QString());
    lbl_Delta_t->setText(DS.Modelflag ? Q(m.lbl_Delta_t) : QString());
}

// The rows, captions and picture of the model type.
void frm_Model::Show_Rows() {
    // The form-closed model needs one mass, one spring and one damper, so its captions lose their
    // number and the second rows and the preload go. The other types show both springs, both
    // dampers and the preload, and m2 only with two masses. Hidden boxes still hold their texts
    // and are still filled by Show_Model_Boxes.
    const Model_Kind type = DS.Model_Type;
    pct_Pict1->Set_Model_Type(type);
    const bool one_row = type == Model_Kind::Form_Closed, two_masses = Two_Masses(type);
    lbl_mass[0]->setText(two_masses ? "m1" : "m");
    lbl_spring[0]->setText(one_row ? "k" : "k1");
    lbl_zeta[0]->setText(one_row ? "z" : "z1");
    for (QWidget* w : {static_cast<QWidget*>(txt_Mass[1]), static_cast<QWidget*>(lbl_mass[1]),
                       static_cast<QWidget*>(lbl_Unit[1])})
        w->setVisible(two_masses);
    for (QWidget* w : {static_cast<QWidget*>(txt_Spring[1]), static_cast<QWidget*>(lbl_spring[1]),
                       static_cast<QWidget*>(lbl_Unit[4]), static_cast<QWidget*>(lbl_Unit[5]),
                       static_cast<QWidget*>(txt_Zeta[1]), static_cast<QWidget*>(lbl_zeta[1]),
                       static_cast<QWidget*>(txt_Preload), static_cast<QWidget*>(lbl_Preload),
                       static_cast<QWidget*>(lbl_Unit[6])})
        w->setVisible(!one_row);
}

// Used when the user turns down a very small accuracy. Only the text and the box go back to 0.001;
// DS.Model_Eps is not touched here. Box_LostFocus returns with Changed still set, so leaving the
// box again checks the 0.001 and stores it.
void frm_Model::Update_Eps() {
    DS.Model.txt_eps = Box_Text("0.001");
    txt_eps->setText(Q(DS.Model.txt_eps));
}

void frm_Model::Activate() {
    Show_Frame();
    DS.Color_Plots = opt_Color[0]->isChecked();
    Spline_Flag = false;
    // Segments count from 1, and a single B-spline segment is enough to set the flag. It only
    // changes the wording, splinedyne for polydyne, on the check box and in its message.
    for (int s = 1; s <= DS.Num_Segments; ++s)
        if (DS.Seg_Program[s] == Code_B_Spline) Spline_Flag = true;
    // A vibration result or polydyne cam standing is shown as it is. Without one, the boxes show
    // the design's model and a run from the motion's first position over two cam periods at the
    // usual accuracy. Showing stores nothing: the boxes go into the design with an entry or Calc.
    if (!DS.Modelflag && !DS.Polydyne_Calc) {
        Set_Eff_Stiffness();
        DS.Model_Min_Step = 0;
        Model_Input& m = DS.Model;
        // A first position that does not read as a finite number becomes 0, so the start box is
        // not given a text that its own check would refuse.
        const float x0 = Read(DS.InputData.txt_Low[0]);
        m.txt_x_start = Box_Text(CStr(std::isfinite(x0) ? x0 : 0.0f));
        m.txt_t_end = Two_Periods_Text();
        m.txt_eps = Box_Text("0.001");
        Put_ModelData();
        ResetModel();
        Show_Model_Frequencies();
    }
    // Boxes typed in and left unstored on an earlier visit would still count as modified, and
    // Show_Model_Boxes would skip them. Clearing the flags first makes Show_Design fill every box
    // from the model.
    for (QLineEdit* b :
         {txt_Mass[0], txt_Mass[1], txt_Spring[0], txt_Spring[1], txt_Zeta[0], txt_Zeta[1],
          txt_Preload, txt_t_start, txt_t_end, txt_x_start, txt_max_steps, txt_eps, txt_start_step})
        b->setModified(false);
    // Must come before Show_Design, which leaves Calc as it finds it when there are plots to draw.
    // With a solution and its time steps at hand Calc starts disabled, until an edit enables it. A
    // solution without time steps leaves it enabled.
    cmd_Calc->setEnabled(!DS.Modelflag || !Time_Series_Held());
    Changed = false;
    Show_Design();
    // A motion that begins with a dwell at position 0 is turned away with advice. The hide is
    // queued, so it runs from the event loop after this call has finished. Leaving then keeps
    // Show_Design from refreshing the screen and keeps closeEvent from acting as Next or Back on
    // the way out.
    if (DS.Rise_Fall_Dwell[1] == Motion_Kind::Dwell && DS.Model_Ystart[1] == 0) {
        std::string msg;
        Append_Dwell_Advice(msg);
        MsgBox(msg, vbOKOnly + vbExclamation);
        QMetaObject::invokeMethod(
            this, [this] { hide(); }, Qt::QueuedConnection);
        Leaving = true;
    }
}

// Does nothing while a refresh is already running, while the screen is on its way out or while a
// dialog is open. The rollback puts Busy back on every way out of the method, so an exception
// cannot leave the screen frozen.
void frm_Model::Show_Design() {
    if (Busy || Leaving || Dialog_Under_Way()) return;
    const QScopedValueRollback<bool> busy(Busy, true);
    Show_Rows();
    // The model's springs are in the units of the force formulas (per metre in the centimetre and
    // millimetre systems), as its resampled force takes them.
    const Force_Input_Units f = Force_Input_Units_Of(DS.WhichUnit);
    const std::string unit_texts[] = {f.Mass,  f.Mass,   f.Force, f.Length,
                                      f.Force, f.Length, f.Force};
    for (int i = 0; i < 7; ++i) lbl_Unit[i]->setText(Q(unit_texts[i]));
    Fit_Unit_Fractions({lbl_Unit[2], lbl_Unit[4]});
    Show_Model_Boxes();
    Show_Labels();
    chk_Polydyne->setText(Spline_Flag ? "Make Splinedyne Cam" : "Make Polydyne Cam");
    {
        const QSignalBlocker block(chk_Polydyne);
        chk_Polydyne->setChecked(DS.Polydyne_Calc);
    }
    // The correction starts from a solution, so the box can be ticked only when one stands. With a
    // polydyne cam in the design it stays enabled even without a solution, or the user could not
    // untick it.
    chk_Polydyne->setEnabled(DS.Modelflag || DS.Polydyne_Calc);
    opt_Solver[DS.Model_Solver == Vibration_Solver::Runge_Kutta ? 0 : 1]->setChecked(true);
    // Solved and drawable differ for a design read from a file: it has a solution but no time
    // steps. Next is then enabled, Replot is not, the plots are cleared and Calc is enabled so
    // that the steps can be made again. When the plots can be drawn, Calc keeps the state its
    // caller gave it.
    const bool solved = DS.Modelflag;
    const bool drawable = solved && Time_Series_Held();
    cmd_Done->setEnabled(solved);
    cmd_Replot->setEnabled(drawable);
    cmd_Calc->setEnabled(!drawable || cmd_Calc->isEnabled());
    if (drawable)
        Redraw();
    else
        Plots->Clear();
    Pnl_Status->Refresh();
}

// Returns true only when the boxes were stored and the run succeeded. A focused box that fails its
// number rule stops it before the plots or the design are touched.
bool frm_Model::cmd_Calc_Click() {
    if (!Check_Focused_Number_Box(this)) return false;
    Plots->Clear();
    // The boxes go into the design through the vibration edit (what rests on a changed value
    // falls), then the run stores the same values again and solves.
    Said stored;
    // The edit's outcome is kept in a variable outside the lambda so that it can be shown
    // afterwards. If Get_ModelData refuses the boxes, the && stops there and Model_Calc does not
    // run on values that were not accepted.
    Edit_Vibration_Model([&stored] { stored = Get_ModelData(); });
    const bool solved = Shown(stored) && Shown(Model_Calc());
    // The boxes were stored by the run: what they show is the design's.
    for (QLineEdit* b : findChildren<QLineEdit*>()) b->setModified(false);
    Changed = false;
    // Set before Show_Design, which does not change Calc while plots can be drawn. After a failed
    // run the button stays enabled for another try.
    cmd_Calc->setEnabled(!solved);
    Show_Design();
    return solved;
}

// Kount serves as an index, so its range is tested before the array is read. With arrays for 1000
// steps, a Kount of 240 reads Time_Array(240), while 0 or 1200 gives false without reading. A last
// time of 0 means that the steps were never filled in.
bool frm_Model::Time_Series_Held() {
    // A design read from a file holds its run's response by cam angle, not the run's time steps:
    // there is no response in time to draw until the model is run again.
    return DS.Kount > 0 && DS.Kount <= DS.Time_Array.UBound() && DS.Time_Array(DS.Kount) != 0;
}

void frm_Model::Redraw() {
    if (!Time_Series_Held()) {
        Plots->Clear();
        return;
    }
    // These two flags are shared design state that switches the plotting routines over to the
    // model's response in time. They are on only for the two calls below and go off again before
    // the plots are shown, so a return added in between would leave them set for other plots.
    DS.Model_Plot = DS.Time_Mode = true;
    DS.Plot_Window_Kind = 4;
    const int slot_codes[] = {DS.Model_Plot_Base_1, DS.Model_Plot_Base_2, DS.Model_Plot_Base_3,
                              DS.Model_Plot_Base_4};
    for (int i = 1; i <= 4; ++i) {
        // Slots count from 1 but plot variables and slot_codes count from 0, so slot 3 shows
        // variable 2 and takes its code from slot_codes[2].
        DS.Plot_Var_Index[i] = i - 1;
        DS.Plot_Slot_Codes[i] = slot_codes[i - 1] + 24;
    }
    Plots->Model.Label_Color = DS.Color_Plots ? 255 : DS.BLACK;
    // The time axis ends at the last step taken, Time_Array(Kount), and not at the end time that
    // was asked for.
    const float t_end = DS.Time_Array(std::clamp(DS.Kount, 0, DS.Time_Array.UBound()));
    Myplots_PlotSetup(Plots->Model, 4, 0, t_end);
    Show(Plot_Dynamics(Plots->Model, 4, 0, t_end, DS.Kount, DS.Time_Array, DS.Y_Array));
    DS.Model_Plot = DS.Time_Mode = false;
    Plots->Show_Model();
}

void frm_Model::opt_Color_Click() {
    DS.Color_Plots = opt_Color[0]->isChecked();
    Redraw();
}

// Ticking asks first, then corrects the cam with Calc_Polydyne and solves again; unticking drops
// the correction and solves without it. By the time this runs Qt has already changed the tick, so
// the Show_Design at the end is what sets it back when the user cancels or the correction is
// refused.
void frm_Model::chk_Polydyne_Click() {
    if (chk_Polydyne->isChecked()) {
        const std::string kind = Spline_Flag ? "splinedyne" : "polydyne";
        const int answer = MsgBox(
            "Note: A " + kind +
                " cam requires a follower displacement function\r"
                "that is continuous through the 4th derivative of displacement (ping).\r\r"
                "For a double-dwell cam, the 11-deg Poly function is suitable.\r"
                "For a single-dwell cam, the Thoren and Stoddart functions are suitable.\r"
                "Also, any spline or polynomial function with suitable continuity will work.\r\r"
                "If you have chosen such suitable functions for all motions, select OK.\r"
                "Otherwise, select Cancel.\r",
            vbOKCancel + vbInformation);
        // A cancelled or refused correction leaves the design as it was: no polydyne cam, and
        // the box unticked as the design shows it.
        if (answer == vbOK) {
            Plots->Clear();
            if (Shown(Calc_Polydyne())) {
                cmd_Calc_Click();
                cmd_Calc_Click();
                // Comes after the runs so that it uses Col_X as they leave it. Both end points are
                // included, Num_Points + 1 values in all; a corrected lift of 1.250 with an X of
                // 1.247 gives 0.003.
                for (int p = 0; p <= DS.Num_Points; ++p)
                    DS.Cam_Data(Col_S_Minus_X, p) =
                        DS.Cam_Data(Col_Polydyne_S, p) - DS.Cam_Data(Col_X, p);
            }
        }
    } else {
        // The correction has to go before the runs, so that they solve for the cam without it.
        Drop_Polydyne();
        cmd_Calc_Click();
        cmd_Calc_Click();
        // A successful run has just disabled Calc. It is enabled again here, and Show_Design keeps
        // it so.
        cmd_Calc->setEnabled(true);
    }
    Show_Design();
}

// With a polydyne cam the profile is saved before the screen hides and frm_SizeCam opens. Without
// one, Next only hides the screen, since the solution is already in the design.
void frm_Model::cmd_Done_Click() {
    if (DS.Polydyne_Calc) {
        Save_NonPolydyne_Profile();
        hide();
        Open_Work_Screen("frm_SizeCam");
        return;
    }
    hide();
}

// Leaving by Back gives up a polydyne cam, so it asks first, and any answer but Yes keeps the
// screen as it is. After Yes the model is solved once more, so the design does not keep results of
// the dropped cam.
void frm_Model::cmd_Cancel_Click() {
    if (DS.Polydyne_Calc) {
        const int answer =
            MsgBox("You have calculated a Polydyne cam but have not gone forward with creating "
                   "its \rprofile, which requires that you exit this form with the Next button."
                   "\r\rDo you wish to abandon the Polydyne calculation at this point?\r",
                   vbYesNo + vbInformation);
        if (answer != vbYes) return;
        Drop_Polydyne();
        cmd_Calc_Click();
    }
    hide();
    // Other closures go back to the choice of model type; with form closure that screen is passed
    // over.
    if (DS.Closure != Closure_Kind::Form) Open_Work_Screen("frm_ModelType");
}

// Runs only after an edit. Checking keeps out a second check while the first is at work: a message
// box takes the focus from the box, which could otherwise start the same check again. The start
// step has no check here.
void frm_Model::Box_LostFocus(QLineEdit* box) {
    if (!Changed || Checking || box == txt_start_step) return;
    const QScopedValueRollback<bool> guard(Checking, true);
    std::string& text = *Text_Of(box);
    // A box showing the design's value in a rounded text keeps the exact value.
    const float v = Value_Of(text);
    // Picks the element of the paired boxes, so one comparison with txt_Mass[i] covers both m1 and
    // m2. For the boxes without a partner i is 0 and plays no part.
    const int i = box == txt_Mass[1] || box == txt_Spring[1] || box == txt_Zeta[1] ? 1 : 0;
    // The refusal's message; an empty message accepts the value.
    std::string message;
    if (box == txt_Mass[i]) {
        // The tests are written as a negated good range, here and below, because a NaN fails every
        // comparison. An unreadable number is thus refused, where v <= 0 would let it through.
        if (!(v > 0)) message = Positive_Notice().Text;
    } else if (box == txt_Spring[i]) {
        if (!(v > 0)) message = Positive_Notice().Text;
    } else if (box == txt_Zeta[i]) {
        if (!(v >= 0 && v <= 1)) message = "Zeta must be between 0 and 1.  Please redo";
    } else if (box == txt_Preload) {
        if (!(v > 0)) message = "Preload must be > 0.  Please redo";
    } else if (box == txt_x_start || box == txt_t_start) {
        if (!(v >= 0)) message = Positive_Notice().Text;
    } else if (box == txt_t_end) {
        // The default is two periods to 3 decimals; the rounding of that text is let pass.
        if (!(v - DS.Model_T_Start >= Two_Cam_Periods() - 0.0005))
            message = "You need to calculate at least two cam cycles to let transients die out";
    } else if (box == txt_max_steps) {
        if (!(v >= 1 && v <= 1000000))
            message = "Max Steps must be a whole number from 1 to 1000000.  Please redo.";
    } else if (box == txt_eps) {
        // Zero and below are refused outright, but a small positive value is only questioned:
        // 0.0005 passes at once, while 0.00005 asks. Without a Yes nothing is stored, the usual
        // accuracy is put back and the focus returns to the box.
        if (!(v > 0)) {
            message = Positive_Notice().Text;
        } else if (v < 0.0001f &&
                   MsgBox("Too small an accuracy value may cause the Runge-Kutta algorithm to "
                          "loop infinitely.\r\rContinue anyway?",
                          vbYesNo + vbInformation) != vbYes) {
            Update_Eps();
            box->setFocus();
            return;
        }
    }
    if (!message.empty()) {
        // The box and the design keep the last good value.
        MsgBox(message, vbOKOnly + vbExclamation);
        // Typing has already written the refused text into the model, so putting back the box
        // alone would leave the bad text for the next refresh or Calc to pick up.
        text = Good_Text(box).toStdString();
        box->setText(Good_Text(box));
        return;
    }
    // The flag is cleared before Show_Design so that this box is refreshed along with the others.
    // With Changed off, moving on through further boxes without typing checks nothing.
    box->setModified(false);
    Changed = false;
    // A value that changed an input takes the solution (and a polydyne cam) resting on it away.
    Edit_Vibration_Model([&] { Store_Box(box, i, v); });
    Show_Design();
}

// Called inside the vibration edit with a value that has passed its check. Boxes count from 0 and
// the design's elements from 1, so k2, with i = 1, goes to Kspring[2].
void frm_Model::Store_Box(const QLineEdit* box, int i, float v) {
    const Model_Kind type = DS.Model_Type;
    if (box == txt_Mass[i]) {
        DS.Mass_m[i + 1] = v;
    } else if (box == txt_Spring[i]) {
        DS.Kspring[i + 1] = v;
        const float first = Value_Of(DS.Model.txt_Spring[0]),
                    second = Value_Of(DS.Model.txt_Spring[1]);
        // The model type decides which spring returns the follower and which is the stiffness of
        // the train. With k1 = 30000 and k2 = 150, an end spring type takes 150 as return rate and
        // 30000 as stiffness; a follower spring type takes them the other way round. Form closure
        // has no return spring, so its rate is 0. Both are worked out anew whichever spring box
        // changed.
        switch (type) {
        case Model_Kind::Form_Closed:
            DS.Return_Spring_Rate = 0, DS.Eff_Stiffness = first;
            break;
        case Model_Kind::One_Mass_End_Spring:
        case Model_Kind::Two_Mass_End_Spring:
            DS.Return_Spring_Rate = DS.Kspring[2], DS.Eff_Stiffness = first;
            break;
        case Model_Kind::One_Mass_Follower_Spring:
        case Model_Kind::Two_Mass_Follower_Spring:
            DS.Return_Spring_Rate = DS.Kspring[1], DS.Eff_Stiffness = second;
            break;
        default:
            break;
        }
    } else if (box == txt_Zeta[i]) {
        // The one damper of the form-closed model is element 2.
        DS.Zeta[type == Model_Kind::Form_Closed ? 2 : i + 1] = v;
    } else if (box == txt_Preload) {
        DS.Preload = v;
    } else if (box == txt_x_start) {
        // The start position is element 1, the one Activate tests for a motion beginning with a
        // dwell. The whole array is written, so the other elements go back to 0.
        DS.Model_Ystart = {0, v, 0};
    } else if (box == txt_t_start) {
        DS.Model_T_Start = v;
    } else if (box == txt_t_end) {
        DS.Model_T_End = v;
    } else if (box == txt_max_steps) {
        // The solution's arrays are sized anew only for another cap (the solution then falls).
        if (CInt(v) != DS.Model_Steps) {
            // The new cap is set first because both arrays take their size from it: 1000 steps
            // give indexes 0 to 1000. Kount goes to 0 since the old steps are gone, and
            // Time_Series_Held then reports nothing to draw.
            DS.Model_Steps = CInt(v);
            DS.Time_Array.ReDim(0, DS.Model_Steps);
            DS.Y_Array.ReDim(0, 3, 0, DS.Model_Steps);
            DS.Kount = 0;
        }
    } else if (box == txt_eps) {
        DS.Model_Eps = v;
    }
}

void frm_Model::Prepare_Show() {
    // Every box under the number rule, applied before the screen's own check reads the box.
    const std::pair<QLineEdit*, Number_Rule> rules[] = {
        {txt_Mass[0], Positive_Number("m1")},
        {txt_Mass[1], Positive_Number("m2")},
        {txt_Spring[0], Positive_Number("k1")},
        {txt_Spring[1], Positive_Number("k2")},
        {txt_Zeta[0], Number_Between("z1", 0, 1)},
        {txt_Zeta[1], Number_Between("z2", 0, 1)},
        {txt_Preload, Positive_Number("Preload")},
        {txt_t_start, Not_Negative_Number("Start Time")},
        {txt_t_end, Positive_Number("End Time (sec)")},
        {txt_x_start, Not_Negative_Number("x-Initial")},
        {txt_max_steps, Whole_Number_Between("Max Steps", 1, 1000000)},
        {txt_eps, Positive_Number("Accuracy")},
        {txt_start_step, Positive_Number("Start Step")}};
    // The handler takes its own copy of the box pointer, b = box, because it outlives the loop. It
    // writes the text to both the model and the box, since setText does not emit textEdited and
    // the model would otherwise miss it.
    for (const auto& [box, rule] : rules)
        Make_Number_Box(box, rule, [this, b = box](const QString& text) {
            *Text_Of(b) = text.toStdString();
            b->setText(text);
        });
    // Activate may have set this on an earlier visit. Left on, it would make Show_Design return at
    // once and the screen would show old contents.
    Leaving = false;
}

void frm_Model::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The flag is tested when the timer fires and not when the window is resized, so a solution
    // dropped in between is not drawn.
    Start_Redraw_Timer(this, 0, [this] {
        if (DS.Modelflag) Redraw();
    });
}

// Closing the window is Next after a solution and Back before one; it is never refused.
void frm_Model::closeEvent(QCloseEvent* e) {
    // With Leaving set the screen is already being hidden, so closing must not also run Next or
    // Back, which could open another screen or ask about a polydyne cam.
    if (!Leaving) DS.Modelflag ? cmd_Done_Click() : cmd_Cancel_Click();
    e->accept();
}

frm_Model& Model_Screen() {
    return Screen_Instance<frm_Model>();
}

} // namespace velmora
