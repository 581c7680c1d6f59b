// The contact-stress screen. Box texts follow the number format (steel's Poisson's ratio reads
// "0,28" under "Europe"), so they are read under it too. A refused input stops Calculate with one
// message and leaves the design as it was; every input read goes through the stress edit, so a
// stress standing on other inputs falls there and the plots never show stresses of other inputs.
#include "dynamics/screens/frm_stress.h"

#include "design/calculate.h"
#include "design/design_edits.h"
#include "dynamics/box_number.h"
#include "dynamics/contact_stress.h"
#include "dynamics/screens/screen_parts.h"
#include "dynamics/screens/stacked_plots.h"
#include "platform/number_box.h"
#include "platform/redraw_timer.h"
#include "platform/screen_instances.h"
#include "platform/status_strip.h"
#include "plots/picture_plots.h"
#include "plots/screens/cam_data_frames.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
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

constexpr int Cam = 1, Follower = 2;

void Positive_Nonzero_Message() {
    MsgBox("This value must be positive and nonzero.  Please redo.", vbOKOnly + vbExclamation);
}

constexpr const char* Steel_Ratio = "0.28";

// The design's part is of steel, or of nothing yet (its boxes then start at steel's values).
bool Design_Is_Steel(int part) {
    const float e = DS.Youngs_Modulus[part];
    return !(e > 0) || (e == Box_Number(Steel_Youngs_Modulus_Text(DS.WhichUnit)) &&
                        DS.Poissons_Ratio[part] == Box_Number(Steel_Ratio));
}

// A box shows the design's number unless it is being typed in; a text of that number stays as
// it was written.
void Show_Number(QLineEdit* box, float value) {
    if (box->isModified() || Box_Number(box->text().toStdString(), DS.Number_Format) == value)
        return;
    box->setText(Q(Box_Text(CStr(value))));
}

} // namespace

frm_Stress::frm_Stress(QWidget* parent) : Result_Screen("frm_Stress", parent) {
    auto* body = new QHBoxLayout;
    Outer->addLayout(body, 1);
    auto* inputs = new QVBoxLayout;
    // The column holds three frames, the check box and the header: packed a little closer than
    // the default, it stands within the screen's built height beside the four plots.
    inputs->setSpacing(3);
    body->addLayout(inputs);

    auto box = [this](QLineEdit*& b, const char* name) {
        b = new QLineEdit(this);
        b->setObjectName(name);
        b->installEventFilter(this);
        connect(b, &QLineEdit::textEdited, this, [this] {
            Changed = true;
            Clear_Stress_Plots();
        });
        return b;
    };
    Make_Unit_Labels(lbl_Unit, this, "lbl_Unit");
    // A material frame: Steel / Other, Young's modulus with its unit, Poisson's ratio.
    auto material = [&](const char* caption, std::array<QRadioButton*, 2>& opt,
                        const char* opt_name, QLineEdit*& e, const char* e_name, QLineEdit*& v,
                        const char* v_name, QLabel* unit) {
        auto* f = new QGroupBox(caption, this);
        auto* g = new QGridLayout(f);
        g->setVerticalSpacing(3);
        // Steel over Other at the right of the two values: a row less, so the follower's
        // instruction has room for a second line at the built height.
        opt = {new QRadioButton("Steel", f), new QRadioButton("Other", f)};
        for (int i = 0; i < 2; ++i) {
            opt[i]->setObjectName(Element_Name(opt_name, i));
            g->addWidget(opt[i], i, 3);
        }
        opt[0]->setChecked(true);
        g->addWidget(new QLabel("Young's Modulus", f), 0, 0);
        g->addWidget(box(e, e_name), 0, 1);
        g->addWidget(unit, 0, 2);
        g->addWidget(new QLabel("Poisson's Ratio", f), 1, 0);
        g->addWidget(box(v, v_name), 1, 1);
        inputs->addWidget(f);
    };
    material("Cam Material", opt_Cam, "opt_Cam", txt_Cam_E, "txt_Cam_E", txt_Cam_V, "txt_Cam_V",
             lbl_Unit[0]);
    material("Follower Material", opt_Follower, "opt_Follower", txt_Fol_E, "txt_Fol_E", txt_Fol_v,
             "txt_Fol_v", lbl_Unit[1]);

    auto* geometry = new QGroupBox("Follower", this);
    auto* g = new QGridLayout(geometry);
    g->setVerticalSpacing(3);
    auto* kind = new QHBoxLayout;
    kind->setSpacing(4);
    kind->addWidget(new QLabel("You have chosen a ", geometry));
    lbl_Follower = new QLabel(geometry);
    lbl_Follower->setObjectName("lbl_Follower");
    kind->addWidget(lbl_Follower);
    kind->addWidget(new QLabel("follower.", geometry));
    kind->addStretch();
    g->addLayout(kind, 0, 0, 1, 3);
    lbl_foltype = new QLabel(geometry);
    lbl_foltype->setObjectName("lbl_foltype");
    lbl_foltype->setWordWrap(true);
    g->addWidget(lbl_foltype, 1, 0, 1, 3);
    opt_Fol_type = {new QRadioButton("Cylindrical", geometry),
                    new QRadioButton("Crowned", geometry)};
    for (int i = 0; i < 2; ++i) {
        opt_Fol_type[i]->setObjectName(Element_Name("opt_Fol_type", i));
        g->addWidget(opt_Fol_type[i], 2, i);
    }
    opt_Fol_type[0]->setChecked(true);
    g->addWidget(new QLabel("Contact Length", geometry), 3, 0);
    g->addWidget(box(txt_Length, "txt_Length"), 3, 1);
    g->addWidget(lbl_Unit[3], 3, 2);
    lbl_Crown = new QLabel("Crown Radius", geometry);
    lbl_Crown->setObjectName("lbl_Crown");
    g->addWidget(lbl_Crown, 4, 0);
    g->addWidget(box(txt_Crownrad, "txt_Crownrad"), 4, 1);
    g->addWidget(lbl_Unit[2], 4, 2);
    g->addWidget(new QLabel("Follower Weight", geometry), 5, 0);
    g->addWidget(box(txt_Weight, "txt_Weight"), 5, 1);
    g->addWidget(lbl_Unit[4], 5, 2);
    inputs->addWidget(geometry);
    chk_Extforce = new QCheckBox(" Include dynamic external force  ", this);
    chk_Extforce->setObjectName("chk_Extforce");
    inputs->addWidget(chk_Extforce);
    lbl_Header = Header_Label(this);
    inputs->addWidget(lbl_Header);
    inputs->addStretch();

    Plots = new Stacked_Plots(4, this);
    body->addWidget(Plots, 1);

    Finish_Frame({Back_Button(), Calculate_Button(), Replot_Button(cmd_Replot), Next_Button(),
                  Print_Button(), Copy_Button()});

    connect(cmd_Calc, &QPushButton::clicked, this, [this] { cmd_Calc_Click(); });
    connect(cmd_Replot, &QPushButton::clicked, this, [this] { cmd_Replot_Click(); });
    connect(cmd_Done, &QPushButton::clicked, this, &QDialog::hide);
    connect(cmd_Cancel, &QPushButton::clicked, this, &QDialog::hide);
    for (int i = 0; i < 2; ++i) {
        connect(opt_Cam[i], &QRadioButton::clicked, this, [this, i] { opt_Cam_Click(i); });
        connect(opt_Follower[i], &QRadioButton::clicked, this,
                [this, i] { opt_Follower_Click(i); });
        connect(opt_Fol_type[i], &QRadioButton::clicked, this,
                [this, i] { opt_Fol_type_Click(i); });
    }
    connect(chk_Extforce, &QCheckBox::clicked, this, [this] { chk_Extforce_Click(); });
}

float frm_Stress::Number(const QLineEdit* box) const {
    return Box_Number(box->text().toStdString(), DS.Number_Format);
}

void frm_Stress::Clear_Stress_Plots() {
    Plots->Clear();
}

// Steel fills and locks the part's two boxes; Other opens them with their texts as they are.
void frm_Stress::Material_Defaults(int part) {
    const bool steel = (part == Cam ? opt_Cam : opt_Follower)[0]->isChecked();
    QLineEdit* e = part == Cam ? txt_Cam_E : txt_Fol_E;
    QLineEdit* v = part == Cam ? txt_Cam_V : txt_Fol_v;
    if (steel) {
        v->setText(Q(Box_Text(Steel_Ratio)));
        e->setText(Q(Steel_Youngs_Modulus_Text(DS.WhichUnit)));
    }
    e->setEnabled(!steel);
    v->setEnabled(!steel);
}

void frm_Stress::Show_Stress_Geometry() {
    Show_Number(txt_Length, DS.Roller_Length);
    if (DS.Followtype == Follower_Type::Roller && !opt_Fol_type[0]->isChecked())
        Show_Number(txt_Crownrad, DS.Crown_Radius);
}

void frm_Stress::Read_Stress_Inputs() {
    const auto read = [](float& target, QLineEdit* box) {
        Store_Box_Number(target, box->text().toStdString(), 1, DS.Number_Format);
        box->setModified(false);
    };
    Edit_Stress([&] {
        read(DS.Youngs_Modulus[Cam], txt_Cam_E);
        read(DS.Youngs_Modulus[Follower], txt_Fol_E);
        read(DS.Poissons_Ratio[Cam], txt_Cam_V);
        read(DS.Poissons_Ratio[Follower], txt_Fol_v);
        read(DS.Roller_Length, txt_Length);
        if (DS.Followtype == Follower_Type::Roller) {
            DS.Roller_Type = opt_Fol_type[0]->isChecked() ? 1 : 2;
            if (DS.Roller_Type == 2) read(DS.Crown_Radius, txt_Crownrad);
        }
    });
}

// The boxes in order; the first that holds no number above 0 gets the message and the focus.
bool frm_Stress::Check_Stress_Inputs() {
    Read_Stress_Inputs();
    const bool crowned = DS.Followtype == Follower_Type::Roller && DS.Roller_Type == 2;
    for (QLineEdit* box :
         {txt_Cam_E, txt_Cam_V, txt_Fol_E, txt_Fol_v, crowned ? txt_Crownrad : txt_Length}) {
        if (!(Number(box) > 0)) {
            Positive_Nonzero_Message();
            box->setFocus();
            return false;
        }
    }
    Edit_Stress([this] {
        Store_Box_Number(DS.Follower_Weight, txt_Weight->text().toStdString(), 1, DS.Number_Format);
    });
    txt_Weight->setModified(false);
    return true;
}

// The plots end where the results end: a run that stopped where the follower leaves the cam
// shows its rows up to there, and nothing of the rows after it.
void frm_Stress::Plot_Results() {
    if (Last_Row < 1) return;
    DS.Plot_Slot_Codes[1] = DS.Modelflag ? Col_Force_Dyn : Col_Force_Kin;
    DS.Plot_Slot_Codes[2] = Col_Radius_Of_Curvature;
    DS.Plot_Slot_Codes[3] = Col_Sig_max;
    DS.Plot_Slot_Codes[4] = Col_Tau_max;
    DS.Plot_Window_Kind = 4;
    DS.Results_Plot = true;
    Myplots_PlotSetup(Plots->Model, 4, 0, static_cast<float>(Last_Row));
    Show(Myplots_Plot(Plots->Model, 4, 0, static_cast<float>(Last_Row)));
    DS.Results_Plot = false;
    Plots->Show_Model();
}

void frm_Stress::cmd_Calc_Click() {
    if (!Check_Focused_Number_Box(this)) return;
    Clear_Stress_Plots();
    // A refused input leaves the design as it was, and the stress standing on it stands.
    if (Check_Stress_Inputs()) {
        const Calc_Outcome outcome = Calculate_Design_Stress();
        Show(outcome.Notices);
        // A run that stopped shows the rows it computed, until the design changes.
        Last_Row = DS.Stress_Last_Row;
        Run_Basis = Stress_Basis();
    }
    Show_Design();
}

void frm_Stress::cmd_Replot_Click() {
    Plot_Results();
}

void frm_Stress::opt_Cam_Click(int index) {
    opt_Cam[index]->setChecked(true);
    Material_Defaults(Cam);
    // Other opens the boxes: the materials change only with what is typed in them.
    if (index == 0) cmd_Calc_Click();
}

void frm_Stress::opt_Follower_Click(int index) {
    opt_Follower[index]->setChecked(true);
    Material_Defaults(Follower);
    if (index == 0) cmd_Calc_Click();
}

void frm_Stress::opt_Fol_type_Click(int index) {
    opt_Fol_type[index]->setChecked(true);
    const bool crowned = index == 1;
    Edit_Stress([crowned] { DS.Roller_Type = crowned ? 2 : 1; });
    txt_Crownrad->setEnabled(crowned);
    txt_Length->setEnabled(!crowned);
    lbl_foltype->setText(crowned ? "Please specify the follower crown radius."
                                 : "Please specify contact length as the smaller of cam face "
                                   "width or roller length.");
    Clear_Stress_Plots();
    cmd_Calc_Click();
}

void frm_Stress::chk_Extforce_Click() {
    const bool add = chk_Extforce->isChecked();
    const bool forces_stood = DS.Dynamicflag;
    Edit_Dynamics([add] { DS.Add_Ext_Force = add; });
    // The forces rest on the external force (the camshaft torque takes it), so they fell with
    // the tick: they are run again on the same inputs, as the force screen's box does, and the
    // stress is computed on forces that stand. Torques that accumulate would take this cam's
    // torque twice: then the forces wait for the force screen, and the stress says so.
    if (forces_stood && !DS.Dynamicflag && DS.Torque_Start_Fresh)
        Show(Calculate_Design_Dynamics().Notices);
    cmd_Calc_Click();
}

void frm_Stress::Box_LostFocus(QLineEdit* box) {
    if (!Changed || Checking || box == txt_Weight) return;
    const QScopedValueRollback<bool> guard(Checking, true);
    const float v = Number(box);
    const bool is_length = box == txt_Length || box == txt_Crownrad;
    // Moduli and ratios of exactly 0 pass here and are refused by the check of Calculate.
    if (is_length ? !(v > 0) : !(v >= 0)) {
        if (box == txt_Length)
            MsgBox("You must specify a positive, nonzero contact length", vbOKOnly + vbExclamation);
        else if (box == txt_Crownrad)
            MsgBox("You must specify a positive, nonzero crown radius", vbOKOnly + vbExclamation);
        else
            Positive_Nonzero_Message();
        box->setText(Good_Text(box)); // the box and the design keep the last good value
        return;
    }
    Edit_Stress([&] {
        if (box == txt_Cam_E) DS.Youngs_Modulus[Cam] = v;
        if (box == txt_Fol_E) DS.Youngs_Modulus[Follower] = v;
        if (box == txt_Cam_V) DS.Poissons_Ratio[Cam] = v;
        if (box == txt_Fol_v) DS.Poissons_Ratio[Follower] = v;
        if (box == txt_Length) DS.Roller_Length = v;
        if (box == txt_Crownrad) DS.Crown_Radius = v;
    });
    box->setModified(false);
    Changed = false;
    cmd_Calc_Click();
}

void frm_Stress::Activate() {
    Show_Frame();
    // The materials as the design holds them: steel's, or others typed.
    for (int part : {Cam, Follower})
        (part == Cam ? opt_Cam : opt_Follower)[Design_Is_Steel(part) ? 0 : 1]->setChecked(true);
    for (QLineEdit* box :
         {txt_Cam_E, txt_Cam_V, txt_Fol_E, txt_Fol_v, txt_Length, txt_Crownrad, txt_Weight})
        box->setModified(false);
    lbl_foltype->clear();
    Last_Row = -1;
    Changed = false;
    Show_Design();
    // With no stress standing, the screen computes one on what it shows.
    if (!DS.Stressflag) cmd_Calc_Click();
}

uint64_t frm_Stress::Stress_Basis() {
    return Group_Fingerprint(Input_Group::Stress) * 31 + Group_Fingerprint(Input_Group::Dynamics) +
           DS.Dynamicflag.Sets();
}

void frm_Stress::Show_Design() {
    if (Busy || Dialog_Under_Way()) return;
    const QScopedValueRollback<bool> busy(Busy, true);
    const auto& u = DS.Unit_Labels;
    const int unit_of[] = {Col_Sig_max, Col_Sig_max, Col_X_coord, Col_X_coord, Col_Force_Kin};
    for (int i = 0; i < 5; ++i) lbl_Unit[i]->setText(Q(u[unit_of[i]]));
    const bool roller = DS.Followtype != Follower_Type::Flat;
    lbl_Follower->setText(roller ? "Roller" : "Flat-Faced");
    const QString flat_note = "Contact length is the smaller of cam face width or roller length.";
    if (!roller)
        lbl_foltype->setText(flat_note);
    else if (lbl_foltype->text().isEmpty() || lbl_foltype->text() == flat_note)
        lbl_foltype->setText("Please specify type.");
    for (QWidget* w : {static_cast<QWidget*>(opt_Fol_type[0]),
                       static_cast<QWidget*>(opt_Fol_type[1]), static_cast<QWidget*>(txt_Crownrad),
                       static_cast<QWidget*>(lbl_Crown), static_cast<QWidget*>(lbl_Unit[2])})
        w->setVisible(roller);
    const bool crowned = roller && DS.Roller_Type == 2;
    opt_Fol_type[crowned ? 1 : 0]->setChecked(true);
    txt_Length->setVisible(true);
    txt_Length->setEnabled(!crowned);
    txt_Crownrad->setEnabled(crowned);
    // Other materials typed elsewhere (a design opened) show as Other; steel keeps the choice.
    for (int part : {Cam, Follower}) {
        auto& opt = part == Cam ? opt_Cam : opt_Follower;
        if (!Design_Is_Steel(part)) opt[1]->setChecked(true);
        Material_Defaults(part);
        if (opt[0]->isChecked()) continue;
        Show_Number(part == Cam ? txt_Cam_E : txt_Fol_E, DS.Youngs_Modulus[part]);
        Show_Number(part == Cam ? txt_Cam_V : txt_Fol_v, DS.Poissons_Ratio[part]);
    }
    Show_Stress_Geometry();
    Show_Number(txt_Weight, DS.Follower_Weight);
    chk_Extforce->setEnabled(DS.Ext_Force_Calc);
    chk_Extforce->setChecked(DS.Ext_Force_Calc && DS.Add_Ext_Force);
    // The plots show the stress standing, or the rows of a run that stopped, until a change.
    if (DS.Stressflag)
        Last_Row = DS.Stress_Last_Row;
    else if (!(Last_Row >= 1 && DS.Dynamicflag && Run_Basis == Stress_Basis()))
        Last_Row = -1;
    Clear_Stress_Plots();
    Plot_Results();
    cmd_Done->setEnabled(DS.Stressflag);
    Pnl_Status->Refresh();
}

void frm_Stress::Prepare_Show() {
    // Every box under the number rule, applied before the screen's own check reads the box.
    Number_Rule ratio = Number_Between("", 0, 0.5);
    ratio.Low_Open = true;
    const std::pair<QLineEdit*, Number_Rule> rules[] = {
        {txt_Cam_E, Positive_Number("Cam Young's Modulus")},
        {txt_Fol_E, Positive_Number("Follower Young's Modulus")},
        {txt_Cam_V,
         [&] {
             ratio.Name = "Cam Poisson's Ratio";
             return ratio;
         }()},
        {txt_Fol_v,
         [&] {
             ratio.Name = "Follower Poisson's Ratio";
             return ratio;
         }()},
        {txt_Length, Positive_Number("Contact Length")},
        {txt_Crownrad, Positive_Number("Crown Radius")},
        {txt_Weight, Any_Number("Follower Weight")}};
    for (const auto& [box, rule] : rules) Make_Number_Box(box, rule);
}

void frm_Stress::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Start_Redraw_Timer(this, 0, [this] {
        if (Last_Row >= 1) cmd_Replot_Click();
    });
}

void frm_Stress::closeEvent(QCloseEvent* e) {
    hide();
    e->accept();
}

frm_Stress& Stress_Screen() {
    return Screen_Instance<frm_Stress>();
}

} // namespace velmora
