// The force and torque screen. Every box check works on the design state's model first and shows
// the model after, so a refused entry leaves the last good value in the design and a reset text
// in the box, and a calculation's texts (labels, damping, flywheel table) reach the screen.
#include "dynamics/screens/frm_dynamics.h"

#include "design/calculate.h"
#include "design/design_edits.h"
#include "design/force_torque_plot.h"
#include "dynamics/box_number.h"
#include "dynamics/flywheel.h"
#include "dynamics/force_torque.h"
#include "dynamics/screens/screen_parts.h"
#include "input/screen_numbers.h"
#include "platform/graph_widget.h"
#include "platform/number_box.h"
#include "platform/redraw_timer.h"
#include "platform/screen_instances.h"
#include "platform/shell_requests.h"
#include "platform/status_strip.h"
#include "plots/screens/cam_data_frames.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/typed_number.h"
#include "state/ui_port.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace velmora {

namespace {

void Positive_Value_Warning() {
    Show(Positive_Notice());
}
void Friction_Warning() {
    MsgBox("Friction cannot be zero or negative.  Please redo.", vbOKOnly + vbExclamation);
}

// One row of the box checks: the accepted range (above 0, and at most 1 where capped), the
// refusal, the text the box is reset to, and the stores of an accepted value.
struct Box_Check {
    bool Capped_At_One;
    std::function<void()> Refusal;
    const char* Reset;
    std::function<void(float)> Store;
};

const std::array<Box_Check, frm_Dynamics::Box_Count>& Box_Checks() {
    static const std::array<Box_Check, frm_Dynamics::Box_Count> checks = {{
        {false, Positive_Value_Warning, "0.01",
         [](float v) {
             DS.Mass = v;
             if (!DS.CompCam_Calc) DS.Comp_Mass = v / 2;
         }},
        {false, Positive_Value_Warning, "1",
         [](float v) {
             DS.Preload = v;
             if (!DS.CompCam_Calc) DS.Comp_Preload = v;
         }},
        {false, Positive_Value_Warning, "1",
         [](float v) {
             DS.Return_Spring_Rate = v;
             if (!DS.CompCam_Calc) DS.Comp_Spring_Rate = v;
         }},
        {false, Positive_Value_Warning, "1", [](float v) { DS.Damping = v; }},
        {true,
         [] { MsgBox("Zeta must be between 0 and 1.  Please redo", vbOKOnly + vbExclamation); },
         "0.25", [](float v) { DS.Zeta_Initial = v; }},
        {false, Positive_Value_Warning, "1", [](float v) { DS.Bearing_Radius = v / 2; }},
        {false, Friction_Warning, "0.1", [](float v) { DS.Mu_of_Follower = v; }},
        {false, Friction_Warning, "0.01", [](float v) { DS.Mu_of_Shaft = v; }},
        {true,
         [] {
             MsgBox(" Coefficient of fluctuation must be between zero and one - Try .05 ",
                    vbOKOnly);
         },
         "0.05", [](float v) { DS.Coeff_of_Fluctuation = v; }},
    }};
    return checks;
}

std::string* Model_Text(frm_Dynamics::Box box) {
    Dynamics_Input& m = DS.Dynamics;
    std::string* texts[] = {&m.txt_Mass,           &m.txt_Preload,  &m.txt_Spring,
                            &m.txt_Damping.Edit(), &m.txt_Zeta,     &m.txt_Journal,
                            &m.txt_Folfrict,       &m.txt_Jnlfrict, &m.txt_Fluct};
    return texts[box];
}

// The design keeps the torque mode as "each run replaces the camshaft torque".
bool Start_Fresh() {
    return DS.Torque_Start_Fresh;
}

std::string Rounded(float value, int decimals) {
    return CStr(FNRound(value, decimals));
}

// The design's value a box shows (in the box's own measure: the journal's diameter), and the
// decimals it is rounded to there; none for the damping, which the force run writes.
struct Shown_Value {
    float Value;
    int Decimals;
};
std::optional<Shown_Value> Design_Value_Of(frm_Dynamics::Box box) {
    const bool comp = DS.CompCam_Calc;
    switch (box) {
    case frm_Dynamics::Box_Mass:
        return Shown_Value{comp ? DS.Comp_Mass : DS.Mass, DS.Mass_Decimals};
    case frm_Dynamics::Box_Preload:
        return Shown_Value{comp ? DS.Comp_Preload : DS.Preload, DS.Force_Decimals};
    case frm_Dynamics::Box_Spring:
        return Shown_Value{comp ? DS.Comp_Spring_Rate : DS.Return_Spring_Rate, DS.Spring_Decimals};
    case frm_Dynamics::Box_Zeta:
        return Shown_Value{DS.Zeta_Initial, 2};
    case frm_Dynamics::Box_Journal:
        return Shown_Value{2 * DS.Bearing_Radius, DS.Length_Decimals};
    case frm_Dynamics::Box_Folfrict:
        return Shown_Value{DS.Mu_of_Follower, 3};
    case frm_Dynamics::Box_Jnlfrict:
        return Shown_Value{DS.Mu_of_Shaft, 3};
    case frm_Dynamics::Box_Fluct:
        return Shown_Value{DS.Coeff_of_Fluctuation, 2};
    case frm_Dynamics::Box_Damping:
    case frm_Dynamics::Box_Count:
        break;
    }
    return std::nullopt;
}

// The number a box holds. A box still showing the design's value, rounded as the screen shows it
// (untouched, or the same text typed again), gives the exact value: Calculate on an untouched
// screen stored the rounded number, a changed input that withdrew the vibration resting on the
// mass, spring and damping the model shows of this train, though nothing was typed.
float Box_Value(frm_Dynamics::Box box) {
    const std::string& text = *Model_Text(box);
    if (const std::optional<Shown_Value> shown = Design_Value_Of(box))
        if (Shows_Number_Of(text, {Rounded(shown->Value, shown->Decimals), CStr(shown->Value)},
                            DS.Number_Format))
            return shown->Value;
    return Box_Number(text, DS.Number_Format);
}

} // namespace

frm_Dynamics::frm_Dynamics(QWidget* parent) : Result_Screen("frm_Dynamics", parent) {
    auto* grid = new QGridLayout;
    Outer->addLayout(grid, 1);
    Build_Inputs(grid);
    Build_Results(grid);
    Finish_Frame({Back_Button(), Calculate_Button(), Next_Button(), Print_Button(), Copy_Button()});

    connect(cmd_Calc, &QPushButton::clicked, this, [this] { cmd_Calc_Click(); });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { cmd_Done_Click(); });
    connect(cmd_Cancel, &QPushButton::clicked, this, [this] { cmd_Cancel_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(opt_Closure[i], &QRadioButton::clicked, this, [this, i] { opt_Closure_Click(i); });
        connect(opt_Torque[i], &QRadioButton::clicked, this, [this, i] { opt_Torque_Click(i); });
    }
    connect(chk_Extforce, &QCheckBox::clicked, this, [this] { chk_Extforce_Click(); });
    connect(chk_compcam, &QCheckBox::clicked, this, [this] { chk_compcam_Click(); });
    for (int b = 0; b < Box_Count; ++b) {
        QLineEdit* box = Boxes[b];
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this, b](const QString& text) {
            *Model_Text(static_cast<Box>(b)) = velmora::Model_Text(text);
            Dynamics_Changed = true;
        });
        // Installed after the screen's own watch, so the rule is applied before the screen reads.
        static const char* const names[Box_Count] = {
            "Effective Mass",    "Spring Preload",   "Spring Constant",
            "Damping",           "Damping Ratio",    "Cam Journal Dia",
            "Follower Friction", "Journal Friction", "Coef Fluctuation"};
        Number_Rule rule = Positive_Number(names[b]);
        if (Box_Checks()[b].Capped_At_One) rule.High = 1;
        Make_Number_Box(box, rule, [this, b](const QString& text) {
            Set_Box(static_cast<Box>(b), velmora::Model_Text(text));
        });
    }
}

void frm_Dynamics::Build_Inputs(QGridLayout* grid) {
    auto frame = [this](const char* name, const char* caption) {
        auto* f = new QGroupBox(caption, this);
        f->setObjectName(name);
        return f;
    };
    auto box = [this](QLineEdit*& b, Box which, const char* name, const char* tip) {
        b = new QLineEdit(this);
        b->setObjectName(name);
        b->setToolTip(tip);
        Boxes[which] = b;
        return b;
    };
    Make_Unit_Labels(lbl_Unit, this, "lbl_Unit");
    // 13 is the unit of Cc, the damping coefficient's.
    const char* right2[] = {"rad/s", "rad/s", "Cc",   "Wn",   "Wd", "Ratio z", "Coefficient C",
                            "",      "Fmax",  "Fmin", "Tmax", "",   "",        ""};
    for (int i = 0; i < 14; ++i)
        lbl_Right2[i] = Named_Label(this, Element_Name("lbl_Right2", i), right2[i]);

    auto* closure = frame("SSFrame6", "Joint Closure");
    auto* closure_rows = new QVBoxLayout(closure);
    opt_Closure[0] = new QRadioButton("Force Closed", closure);
    opt_Closure[0]->setToolTip("Uses a spring closure");
    opt_Closure[1] = new QRadioButton("Form Closed", closure);
    opt_Closure[1]->setToolTip("Tracked, ribbed, or conjugate cam");
    for (int i = 0; i < 2; ++i) {
        opt_Closure[i]->setObjectName(Element_Name("opt_Closure", i));
        closure_rows->addWidget(opt_Closure[i]);
    }
    opt_Closure[0]->setChecked(true);

    // A frame with one box and the unit beside it (the spring and damping units are fractions).
    auto boxed = [&](const char* name, const char* caption, QLineEdit* b,
                     std::initializer_list<QWidget*> extra) {
        auto* f = frame(name, caption);
        auto* row = new QHBoxLayout(f);
        row->addWidget(b);
        for (QWidget* w : extra) row->addWidget(w);
        return f;
    };
    fra_Mass = boxed("fra_Mass", "Effective Mass",
                     box(txt_Mass, Box_Mass, "txt_Mass",
                         "Effective mass at roller follower - must be in mass units"),
                     {lbl_Unit[0]});
    fra_Preload =
        boxed("fra_Preload", "Spring Preload",
              box(txt_Preload, Box_Preload, "txt_Preload", "Initial spring load at assembly"),
              {lbl_Unit[3]});
    fra_Spring = boxed("fra_Spring", "Spring Constant",
                       box(txt_Spring, Box_Spring, "txt_Spring", "Return spring rate"),
                       {Unit_Fraction(this, lbl_Unit[1], lbl_Unit[2])});
    fra_Damping = frame("fra_Damping", "Damping ");
    {
        auto* g = new QGridLayout(fra_Damping);
        g->addWidget(lbl_Right2[6], 0, 0);
        g->addWidget(box(txt_Damping, Box_Damping, "txt_Damping", "Damping coefficient"), 0, 1);
        g->addWidget(Unit_Fraction(this, lbl_Unit[4], lbl_Unit[5]), 0, 2);
        g->addWidget(lbl_Right2[5], 1, 0);
        g->addWidget(box(txt_Zeta, Box_Zeta, "txt_Zeta", "Dimensionless damping ratio, zeta"), 1,
                     1);
        // The captions and the unit fraction share the column's width with the two boxes: keep
        // room for a coefficient such as 126.49 whole rather than scrolled out of sight.
        for (QLineEdit* b : {txt_Damping, txt_Zeta})
            b->setMinimumWidth(b->fontMetrics().horizontalAdvance("126.49") + 10);
    }
    chk_Extforce = new QCheckBox("Add ext. force", this);
    chk_Extforce->setObjectName("chk_Extforce");
    chk_Extforce->setToolTip("This will superpose any external force previously calculated");
    auto* journal = boxed("SSFrame1", "Cam Journal Dia",
                          box(txt_Journal, Box_Journal, "txt_Journal",
                              "Camshaft diameter for friction torque calculation"),
                          {lbl_Unit[6]});
    auto* folfrict = boxed(
        "SSFrame2", "Follower Friction",
        box(txt_Folfrict, Box_Folfrict, "txt_Folfrict", "Friction coefficient at follower"), {});
    auto* jnlfrict = boxed(
        "SSFrame3", "Journal Friction",
        box(txt_Jnlfrict, Box_Jnlfrict, "txt_Jnlfrict", "Shaft bearing friction coefficient "), {});
    auto* torque = frame("SSFrame5", "Torque Calcs");
    auto* torque_rows = new QVBoxLayout(torque);
    opt_Torque[0] = new QRadioButton("Start Fresh", torque);
    opt_Torque[0]->setToolTip("New torque calculation overwrites previous values");
    opt_Torque[1] = new QRadioButton("Accumulate", torque);
    opt_Torque[1]->setToolTip("Retains previous torque and adds new to it");
    for (int i = 0; i < 2; ++i) {
        opt_Torque[i]->setObjectName(Element_Name("opt_Torque", i));
        torque_rows->addWidget(opt_Torque[i]);
    }
    opt_Torque[0]->setChecked(true);
    auto* fluct = boxed(
        "SSFrame4", "Coef Fluctuation",
        box(txt_Fluct, Box_Fluct, "txt_Fluct", "Desired coefficient of fluctuaion for a flywheel"),
        {});
    auto* comp = frame("SSFrame7", "Torque Comp Cam");
    chk_compcam = new QCheckBox("Calc Comp Cam", comp);
    chk_compcam->setObjectName("chk_compcam");
    chk_compcam->setToolTip("Create a torque compensation cam");
    (new QVBoxLayout(comp))->addWidget(chk_compcam);

    // Two columns of frames, the follower train's on the left and the shaft's on the right: in one
    // column the twelve would stand taller than the screen is built. The focus keeps the order the
    // boxes were made in, down the first column and then the second.
    auto* columns = new QHBoxLayout;
    columns->setSpacing(4);
    const std::initializer_list<QWidget*> sides[] = {
        {closure, fra_Mass, fra_Preload, fra_Spring, fra_Damping, chk_Extforce},
        {journal, folfrict, jnlfrict, torque, fluct, comp}};
    for (const auto& side : sides) {
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        for (QWidget* w : side) column->addWidget(w);
        column->addStretch();
        columns->addLayout(column);
    }
    grid->addLayout(columns, 0, 0, 2, 1);
}

void frm_Dynamics::Build_Results(QGridLayout* grid) {
    lbl_Header = Header_Label(this);
    auto* charts = new QVBoxLayout;
    Add_Chart_Pair(grf_Plot, this, charts, {170, 200}); // force above torque
    grf_Plot[0]->setToolTip("Kinetostatic force at follower");
    grf_Plot[1]->setToolTip("Kinetostatic camshaft torque");
    grid->addLayout(charts, 0, 1);

    pct_Pict1 = new QPlainTextEdit(this);
    pct_Pict1->setObjectName("pct_Pict1");
    pct_Pict1->setReadOnly(true);
    pct_Pict1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    pct_Pict1->setToolTip("These data can be used to calculate flywheel size - see the help");
    // A table in columns: its lines never wrap, and the box has room for the widest of its
    // words and numbers (32 characters: a row's two areas end by column 28). Its rule of 46
    // dashes runs on to the box's edge on a narrow screen, as a rule may, with no scroll bar.
    pct_Pict1->setLineWrapMode(QPlainTextEdit::NoWrap);
    pct_Pict1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pct_Pict1->setMinimumWidth(pct_Pict1->fontMetrics().horizontalAdvance(QString(32, '0')) +
                               2 * static_cast<int>(pct_Pict1->document()->documentMargin()) +
                               2 * pct_Pict1->frameWidth() + 4);

    auto* labels = new QGridLayout;
    auto value = [this](QLabel*& l, const char* name, const char* tip) {
        l = Named_Label(this, name);
        l->setToolTip(tip);
        l->setFrameShape(QFrame::Panel);
        l->setMinimumWidth(80);
        return l;
    };
    struct Row {
        int Caption;
        QLabel** Label;
        const char* Name;
        const char* Tip;
        int Unit; // -1 none
    };
    const Row rows[] = {
        {8, &lbl_Fmax, "lbl_Fmax", "Maximum follower force", 11},
        {9, &lbl_Fmin, "lbl_Fmin", "Minimum follower force", 12},
        {10, &lbl_Tmax, "lbl_Tmax", "Maximum torque", 7},
        {3, &lbl_OmegaN, "lbl_OmegaN", "Undamped natural frequency", 1},
        {4, &lbl_OmegaD, "lbl_OmegaD", "Damped natural frequency", 0},
        {2, &lbl_Cc, "lbl_Cc", "Coefficient of critical damping", 13},
    };
    int r = 0;
    for (const Row& row : rows) {
        labels->addWidget(lbl_Right2[row.Caption], r, 0);
        labels->addWidget(value(*row.Label, row.Name, row.Tip), r, 1);
        if (row.Unit >= 0) labels->addWidget(lbl_Right2[row.Unit], r, 2);
        ++r;
    }
    auto* side = new QVBoxLayout;
    side->addWidget(lbl_Header);
    side->addLayout(labels);
    side->addWidget(pct_Pict1, 1);
    grid->addLayout(side, 0, 2);
    // Room to spare goes to the charts and the listing, which on a wide screen shows its rule
    // whole.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
}

void frm_Dynamics::Set_Box(Box box, const std::string& text) {
    *Model_Text(box) = text;
    Boxes[box]->setText(Screen_Text(text));
}

void frm_Dynamics::Show_Results_Model() {
    const Dynamics_Input& m = DS.Dynamics;
    // A run's numbers only while its forces stand.
    const auto shown = [](const std::string& text) { return DS.Dynamicflag ? Q(text) : QString(); };
    lbl_OmegaN->setText(shown(m.lbl_OmegaN));
    lbl_OmegaD->setText(shown(m.lbl_OmegaD));
    lbl_Cc->setText(shown(m.lbl_Cc));
    lbl_Fmax->setText(shown(m.lbl_Fmax));
    lbl_Fmin->setText(shown(m.lbl_Fmin));
    lbl_Tmax->setText(shown(m.lbl_Tmax));
    if (!txt_Damping->isModified())
        txt_Damping->setText(Screen_Text(m.txt_Damping)); // in the number format, as every box
    pct_Pict1->setPlainText(Q(m.pct_Pict1).replace("\r\n", "\n"));
}

void frm_Dynamics::Put_DynamicsData() {
    const bool comp = DS.CompCam_Calc;
    const std::pair<Box, std::string> texts[] = {
        {Box_Mass, Rounded(comp ? DS.Comp_Mass : DS.Mass, DS.Mass_Decimals)},
        {Box_Spring,
         Rounded(comp ? DS.Comp_Spring_Rate : DS.Return_Spring_Rate, DS.Spring_Decimals)},
        {Box_Preload, Rounded(comp ? DS.Comp_Preload : DS.Preload, DS.Force_Decimals)},
        {Box_Zeta, Rounded(DS.Zeta_Initial, 2)},
        {Box_Journal, Rounded(2 * DS.Bearing_Radius, DS.Length_Decimals)},
        {Box_Folfrict, Rounded(DS.Mu_of_Follower, 3)},
        {Box_Jnlfrict, Rounded(DS.Mu_of_Shaft, 3)},
        {Box_Fluct, Rounded(DS.Coeff_of_Fluctuation, 2)}};
    // A box being typed in keeps what is typed until it is left.
    for (const auto& [box, text] : texts)
        if (!Boxes[box]->isModified()) Set_Box(box, text);
}

void frm_Dynamics::Get_DynamicsData() {
    const bool start_fresh = opt_Torque[0]->isChecked();
    Edit_Dynamics([start_fresh] {
        // Every box read before any is stored: a box shows its value of the design as it was.
        std::array<float, Box_Count> v{};
        for (int b = 0; b < Box_Count; ++b) v[b] = Box_Value(static_cast<Box>(b));
        const auto store = [&v](float& target, Box box, double scale = 1) {
            const double x = static_cast<double>(v[box]) * scale;
            if (std::isfinite(x) && std::fabs(x) <= std::numeric_limits<float>::max())
                target = static_cast<float>(x);
        };
        store(DS.Mass, Box_Mass);
        if (DS.Closure == Closure_Kind::Force) {
            store(DS.Return_Spring_Rate, Box_Spring);
            store(DS.Preload, Box_Preload);
            store(DS.Zeta_Initial, Box_Zeta);
        } else {
            DS.Preload = DS.Return_Spring_Rate = DS.Damping = 0;
        }
        store(DS.Bearing_Radius, Box_Journal, 0.5);
        store(DS.Mu_of_Follower, Box_Folfrict);
        store(DS.Mu_of_Shaft, Box_Jnlfrict);
        store(DS.Coeff_of_Fluctuation, Box_Fluct);
        DS.Torque_Start_Fresh = start_fresh;
    });
    for (QLineEdit* b : Boxes) b->setModified(false);
    cmd_Calc->setEnabled(true);
}

void frm_Dynamics::Show_Results() {
    Show_Results_Model();
    PlotForceTorque(grf_Plot[0]->Model(), grf_Plot[1]->Model());
    grf_Plot[0]->show();
    grf_Plot[1]->show();
    pct_Pict1->show();
    cmd_Done->setEnabled(true);
}

void frm_Dynamics::Hide_Results() {
    grf_Plot[0]->hide();
    grf_Plot[1]->hide();
    DS.Dynamics.pct_Pict1.clear();
    pct_Pict1->clear();
    pct_Pict1->hide();
}

void frm_Dynamics::Show_Spring_Frames(bool shown) {
    for (QWidget* w : {static_cast<QWidget*>(fra_Spring), static_cast<QWidget*>(fra_Preload),
                       static_cast<QWidget*>(fra_Damping), static_cast<QWidget*>(lbl_OmegaN),
                       static_cast<QWidget*>(lbl_OmegaD), static_cast<QWidget*>(lbl_Cc)})
        w->setVisible(shown);
    for (int i = 0; i <= 4; ++i) lbl_Right2[i]->setVisible(shown);
    lbl_Right2[13]->setVisible(shown);
}

void frm_Dynamics::Activate() {
    Dynamics_Activating = true;
    Show_Frame();
    if (!DS.CompCam_Calc) {
        chk_compcam->setEnabled(true);
        chk_compcam->setChecked(false);
    }
    // Looking at the screen changes nothing: computed forces stay shown, and stay behind Vibration
    // and Stress, until Calculate replaces them or an entry makes them stale.
    if (!DS.Dynamicflag) ResetForceTorque();
    for (QLineEdit* b : Boxes) b->setModified(false);
    cmd_Calc->setEnabled(true);
    Dynamics_Changed = false;
    Dynamics_Activating = false;
    Show_Design();
}

void frm_Dynamics::Show_Units() {
    const auto& u = DS.Unit_Labels;
    // Spring rate and damping in the units the force formulas take (per metre in the centimetre
    // and millimetre systems); the journal in the design's length.
    const Force_Input_Units f = Force_Input_Units_Of(DS.WhichUnit);
    const std::string unit_texts[] = {f.Mass,         f.Force,  f.Length,      f.Force,
                                      f.Force + "-s", f.Length, u[Col_X_coord]};
    for (int i = 0; i < 7; ++i) lbl_Unit[i]->setText(Q(unit_texts[i]));
    Fit_Unit_Fractions({lbl_Unit[1], lbl_Unit[4]});
    lbl_Right2[11]->setText(Q(u[7]));
    lbl_Right2[12]->setText(Q(u[7]));
    lbl_Right2[7]->setText(Q(u[8]));
    lbl_Right2[13]->setText(Q(f.Force + "-s/" + f.Length)); // as the damping coefficient's
}

void frm_Dynamics::Show_Design() {
    if (Busy || Validating || Dynamics_Activating || Dialog_Under_Way()) return;
    const QScopedValueRollback<bool> busy(Busy, true);
    Show_Units();
    opt_Closure[1]->setEnabled(DS.Followtype != Follower_Type::Flat);
    opt_Closure[static_cast<int>(DS.Closure)]->setChecked(true);
    Show_Spring_Frames(DS.Closure != Closure_Kind::Form);
    Put_DynamicsData();
    Show_Results_Model();
    if (DS.Dynamicflag) {
        PlotForceTorque(grf_Plot[0]->Model(), grf_Plot[1]->Model());
        grf_Plot[0]->show();
        grf_Plot[1]->show();
        pct_Pict1->show();
    } else {
        grf_Plot[0]->hide();
        grf_Plot[1]->hide();
        pct_Pict1->clear();
        pct_Pict1->hide();
    }
    cmd_Done->setEnabled(DS.Dynamicflag);
    // The external force counts while it is computed and ticked, whichever screen ticked it.
    chk_Extforce->setEnabled(DS.Ext_Force_Calc);
    chk_Extforce->setChecked(DS.Ext_Force_Calc && DS.Add_Ext_Force);
    Pnl_Status->Refresh();
}

void frm_Dynamics::cmd_Calc_Click() {
    if (!Check_Focused_Number_Box(this)) return;
    const Closure_Kind closure =
        opt_Closure[0]->isChecked() ? Closure_Kind::Force : Closure_Kind::Form;
    Edit_Dynamics([closure] { DS.Closure = closure; });
    Get_DynamicsData();
    Show(Calculate_Design_Dynamics().Notices);
    // What the run wrote (labels, damping, table) is shown even after a refusal or an Abort:
    // the columns plotted are whatever the run left.
    Show_Results();
    DS.Results_Plot = false;
    Pnl_Status->Refresh();
}

void frm_Dynamics::cmd_Done_Click() {
    Enable_Model_And_Stress_Buttons();
    hide();
}

void frm_Dynamics::cmd_Cancel_Click() {
    hide();
}

void frm_Dynamics::opt_Closure_Click(int index) {
    if (Dynamics_Activating) return;
    opt_Closure[index]->setChecked(true);
    Edit_Dynamics([index] {
        if (index == 0) {
            DS.Closure = Closure_Kind::Force;
        } else {
            DS.Closure = Closure_Kind::Form;
            DS.Model_Type = Model_Kind::Form_Closed;
        }
    });
    Show_Spring_Frames(index == 0);
    Get_DynamicsData();
    Hide_Results();
    cmd_Calc_Click();
}

void frm_Dynamics::opt_Torque_Click(int index) {
    opt_Torque[index]->setChecked(true);
    Edit_Dynamics([index] { DS.Torque_Start_Fresh = index == 0; });
    if (index == 0) {
        Hide_Results();
        cmd_Calc->setEnabled(true);
    } else {
        MsgBox("Selecting Torque Accumulation will cause each succeeding\r"
               " torque calculation to add to the existing torque function.\r\r"
               "So do not click the Calculate Button on this form more than once\r"
               "for each new cam on the camshaft after designing it on the other forms.",
               vbOKOnly + vbExclamation);
    }
    if (opt_Torque[0]->isChecked()) {
        DS.Dynamics.pct_Pict1.clear();
        pct_Pict1->clear();
    }
}

void frm_Dynamics::chk_Extforce_Click() {
    const bool add = chk_Extforce->isChecked();
    Edit_Dynamics([add] { DS.Add_Ext_Force = add; });
    // With torques accumulating it waits for Calculate, as an entry does: run at once, this
    // cam's torque would be added to the camshaft's a second time.
    if (Start_Fresh()) {
        cmd_Calc_Click();
    } else {
        cmd_Done->setEnabled(DS.Dynamicflag);
        if (!DS.Dynamicflag) Hide_Results();
    }
    Pnl_Status->Refresh();
}

void frm_Dynamics::chk_compcam_Click() {
    if (chk_compcam->isChecked()) {
        hide();
        Open_Work_Screen("frm_CompCam");
    }
    Pnl_Status->Refresh();
}

void frm_Dynamics::Box_LostFocus(Box box) {
    // The refusal box takes the focus from the box being checked: that is no second leaving.
    if (!Dynamics_Changed || Validating) return;
    const QScopedValueRollback<bool> guard(Validating, true);
    const Box_Check& check = Box_Checks()[box];
    const float v = Box_Value(box);
    if (!(v > 0 && (!check.Capped_At_One || v <= 1))) {
        // The box's rule refuses a typed value before this; a value written here otherwise goes
        // back to the last good one, which the design still holds.
        check.Refusal();
        Set_Box(box, velmora::Model_Text(Good_Text(Boxes[box])));
        return;
    }
    // An entry that changed an input withdraws the forces resting on it; the value the box held
    // entered again withdraws nothing.
    const bool changed = Edit_Dynamics([&check, v] { check.Store(v); }).Changed;
    Boxes[box]->setModified(false);
    if (box == Box_Spring) {
        txt_Damping->setEnabled(false);
        txt_Zeta->setEnabled(true);
    }
    if (opt_Torque[0]->isChecked()) {
        DS.Dynamics.pct_Pict1.clear();
        pct_Pict1->clear();
    }
    if (changed) {
        cmd_Done->setEnabled(false);
        if (!Start_Fresh()) Hide_Results();
    }
    if (Start_Fresh()) {
        cmd_Calc_Click();
        Dynamics_Changed = false;
    }
}

void frm_Dynamics::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Start_Redraw_Timer(this, 0, [this] {
        Fly();
        pct_Pict1->setPlainText(Q(DS.Dynamics.pct_Pict1).replace("\r\n", "\n"));
    });
}

// Closing the window is Next after a calculation and Back before one; it is never refused.
void frm_Dynamics::closeEvent(QCloseEvent* e) {
    if (DS.Dynamicflag)
        cmd_Done_Click();
    else
        cmd_Cancel_Click();
    e->accept();
}

void frm_Dynamics::Box_LostFocus(QLineEdit* box) {
    for (int b = 0; b < Box_Count; ++b)
        if (box == Boxes[b]) Box_LostFocus(static_cast<Box>(b));
}

frm_Dynamics& Dynamics_Screen() {
    return Screen_Instance<frm_Dynamics>();
}

} // namespace velmora
