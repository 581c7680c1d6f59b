// The torque-compensation screen. The box checks, the calculation, Next and the results file are
// the compensation core's; the screen shows its model and draws the torques after each run.
#include "dynamics/screens/frm_compcam.h"

#include "design/force_torque_plot.h"
#include "dynamics/compcam_calc.h"
#include "dynamics/compcam_inputs.h"
#include "dynamics/compcam_output.h"
#include "dynamics/force_torque.h"
#include "dynamics/screens/screen_parts.h"
#include "platform/graph_widget.h"
#include "platform/help_topics.h"
#include "platform/number_box.h"
#include "platform/screen_instances.h"
#include "platform/shell_requests.h"
#include "platform/status_strip.h"
#include "plots/screens/cam_data_frames.h"
#include "state/design_state.h"
#include "state/numeric.h"
#include "state/ui_port.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Show_Instructions copies entry i into lbl_help[i], so this array, the label array and the loops
// that count to 3 must change together.
const char* const Instructions[3] = {
    "A torque compensation cam drives a second follower train so that its torque on the camshaft "
    "is opposite to that of the primary cam and cancels the inertia torque completely. The "
    "'Calculate' button computes the displacement, velocity and acceleration functions the "
    "compensating cam needs. Only the inertia components of the torque can be cancelled; any "
    "torque due to damping remains, and the 'Torque Reduced % ' figure at the left counts the "
    "inertia components only.",
    "Enter the effective mass of the compensating follower train and the spring constant and "
    "preload of its closure spring or air cylinder, one of which it needs to work. The prime "
    "circle of the compensating cam starts as that of the primary cam; change it later on the "
    "'Size Cam' screen to control pressure angle and radius of curvature.",
    "The 'Solver Control' data set up the Runge-Kutta solution and usually serve as they are. "
    "Review the results here in the plots of the primary and compensating cam torques. If the "
    "model has not been saved yet, you will be asked to save the primary cam data before the "
    "compensating cam design is completed, because it overwrites the primary cam data.",
};

} // namespace

// Builds the boxes and result captions in a left column, the instructions and charts in a right
// one, then connects the buttons. No design value is read here: unit texts, box texts and enabled
// states arrive later through Show_Design and Show_Model.
frm_CompCam::frm_CompCam(QWidget* parent) : Result_Screen("frm_CompCam", parent, Menu::Own) {
    auto* menu_bar = new QMenuBar(this);
    QMenu* help = menu_bar->addMenu("Help");
    QAction* general = help->addAction("General");
    general->setObjectName("mnu_GeneralHelp");
    QAction* instructions = help->addAction("Instructions");
    instructions->setObjectName("mnu_Instructions");
    Outer->setMenuBar(menu_bar);

    auto* body = new QHBoxLayout;
    Outer->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left);
    lbl_Header = Header_Label(this);
    left->addWidget(lbl_Header);
    Make_Unit_Labels(lbl_Unit, this, "lbl_Unit");
    // Makes one captioned box in a row of the given grid. The member pointer comes in by reference
    // so that it is set here, while the edit handler below captures the pointer's value and stays
    // valid after this call returns.
    auto box = [this](QLineEdit*& b, const char* name, QGridLayout* g, int row,
                      const char* caption) {
        b = new QLineEdit(this);
        b->setObjectName(name);
        b->installEventFilter(this);
        g->addWidget(new QLabel(caption, this), row, 0);
        g->addWidget(b, row, 1);
        // Qt sends textEdited for the user's typing but not for setText, so texts written by
        // Show_Model do not set Entry_Changed and cause no check.
        connect(b, &QLineEdit::textEdited, this, [this, b](const QString& text) {
            if (std::string* model = Text_Of(b)) *model = text.toStdString();
            if (b == txt_start_step) return; // read only by Calculate
            DS.CompCam.Entry_Changed = true;
            // Leaving Mass, Spring or Preload recalculates by itself (see Box_LostFocus). Accuracy
            // and Max Steps do not, so their new values need a press of Calculate.
            if (b == txt_eps || b == txt_max_steps) cmd_Calc->setEnabled(true);
        });
    };
    auto* system = new QGroupBox("System Data", this);
    auto* sg = new QGridLayout(system);
    box(txt_Mass, "txt_Mass", sg, 0, "Comp Mass");
    sg->addWidget(lbl_Unit[0], 0, 2);
    box(txt_Spring, "txt_Spring", sg, 1, "Comp Spring");
    sg->addWidget(Unit_Fraction(system, lbl_Unit[1], lbl_Unit[2]), 1, 2);
    box(txt_Preload, "txt_Preload", sg, 2, "Comp Preload");
    sg->addWidget(lbl_Unit[3], 2, 2);
    left->addWidget(system);
    auto* solver = new QGroupBox("Solver Control", this);
    auto* vg = new QGridLayout(solver);
    box(txt_eps, "txt_eps", vg, 0, "Accuracy");
    box(txt_max_steps, "txt_max_steps", vg, 1, "Max Steps");
    box(txt_start_step, "txt_start_step", vg, 2, "Start Step");
    vg->addWidget(new QLabel("sec", solver), 2, 2);
    lbl_Kount = new QLabel(solver);
    lbl_Kount->setObjectName("lbl_Kount");
    vg->addWidget(new QLabel("Iterations", solver), 3, 0);
    vg->addWidget(lbl_Kount, 3, 1);
    left->addWidget(solver);
    auto* reduced = new QGroupBox("Torque Reduced", this);
    auto* rl = new QHBoxLayout(reduced);
    lbl_percent = new QLabel(reduced);
    lbl_percent->setObjectName("lbl_percent");
    rl->addWidget(lbl_percent);
    rl->addWidget(new QLabel("%", reduced));
    left->addWidget(reduced);
    left->addStretch();

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    fra_help = new QGroupBox("Instructions for Creating a Torque Compensating Cam", this);
    fra_help->setObjectName("fra_help");
    // The panel and its three labels are all watched, so a click on the text and one on the space
    // around it are treated alike in eventFilter.
    fra_help->installEventFilter(this);
    auto* hl = new QVBoxLayout(fra_help);
    for (int i = 0; i < 3; ++i) {
        lbl_help[i] = new QLabel(fra_help);
        lbl_help[i]->setObjectName(Element_Name("lbl_help", i));
        lbl_help[i]->setWordWrap(true);
        lbl_help[i]->installEventFilter(this);
        hl->addWidget(lbl_help[i]);
    }
    // The paragraphs read one after another from the top; spare room stays below them.
    hl->setSpacing(12);
    hl->addStretch();
    right->addWidget(fra_help);
    Add_Chart_Pair(grf_Plot, this, right, {420, 200}); // primary torque above compensating

    // Must come before the connections below: cmd_Reset and cmd_Outputfile are handed over by
    // address and have no button until this call has filled them in.
    Finish_Frame({Back_Button(),
                  Calculate_Button(),
                  Next_Button(),
                  Replot_Button(cmd_Replot),
                  {&cmd_Reset, "cmd_Reset", "&Reset"},
                  {&cmd_Outputfile, "cmd_Outputfile", "&Output File"},
                  Print_Button(),
                  Copy_Button()});

    connect(cmd_Calc, &QPushButton::clicked, this, [this] { cmd_Calc_Click(); });
    connect(cmd_Replot, &QPushButton::clicked, this, [this] { cmd_Replot_Click(); });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { cmd_Done_Click(); });
    connect(cmd_Reset, &QPushButton::clicked, this, [this] { cmd_Reset_Click(); });
    // Back only hides the window. What was typed stays in DS.CompCam, and Activate sets the flags
    // again at the next visit.
    connect(cmd_Cancel, &QPushButton::clicked, this, &QDialog::hide);
    connect(cmd_Outputfile, &QPushButton::clicked, this, [] { Show(Comp_Output_File()); });
    connect(general, &QAction::triggered, this,
            [this] { Open_Help_For("frm_CompCam.mnu_GeneralHelp", this); });
    connect(instructions, &QAction::triggered, this, [this] {
        // The flags go into the model first because Show_Model reads them: with Help_Shown set it
        // shows the panel and hides both charts.
        DS.CompCam.Help_Shown = true;
        DS.CompCam.cmd_Replot_Enabled = false;
        Show_Model();
        Show_Instructions();
    });
}

// Finds the model text belonging to a box by comparing pointers. The result points into
// DS.CompCam, so it outlives the local table; it is null for an unlisted box. Show_Model and
// Prepare_Show dereference it untested, so a box added to their lists must be added here too.
std::string* frm_CompCam::Text_Of(const QLineEdit* box) {
    Compcam_Input& m = DS.CompCam;
    const std::pair<const QLineEdit*, std::string*> texts[] = {
        {txt_Mass, &m.txt_Mass},           {txt_Spring, &m.txt_Spring},
        {txt_Preload, &m.txt_Preload},     {txt_eps, &m.txt_eps},
        {txt_max_steps, &m.txt_max_steps}, {txt_start_step, &m.txt_start_step}};
    for (const auto& [b, text] : texts)
        if (b == box) return text;
    return nullptr;
}

void frm_CompCam::Show_Instructions() {
    for (int i = 0; i < 3; ++i) lbl_help[i]->setText(Instructions[i]);
}

// Copies one way, from DS.CompCam to the widgets, so callers change the model first. It can hide
// the charts but does not bring them back; that is left to Show_Charts.
void frm_CompCam::Show_Model() {
    const Compcam_Input& m = DS.CompCam;
    // Only a text that differs is written, since setText moves the cursor to the end and drops the
    // undo history even when the text is the same.
    for (QLineEdit* b : {txt_Mass, txt_Spring, txt_Preload, txt_eps, txt_max_steps, txt_start_step})
        if (b->text().toStdString() != *Text_Of(b)) b->setText(Q(*Text_Of(b)));
    lbl_percent->setText(Q(m.lbl_percent));
    lbl_Kount->setText(Q(m.lbl_Kount));
    cmd_Done->setEnabled(m.cmd_Done_Enabled);
    cmd_Replot->setEnabled(m.cmd_Replot_Enabled);
    cmd_Reset->setEnabled(m.cmd_Reset_Enabled);
    cmd_Outputfile->setEnabled(m.cmd_Outputfile_Enabled);
    if (m.Help_Shown) {
        fra_help->show();
        grf_Plot[0]->hide();
        grf_Plot[1]->hide();
    } else {
        fra_help->hide();
    }
}

// Fills both plots in one call before showing them, so the pair shows the same torques. The
// instructions panel is left as it is; callers that need it hidden run Show_Model first.
void frm_CompCam::Show_Charts() {
    PlotTorques(grf_Plot[0]->Model(), grf_Plot[1]->Model());
    grf_Plot[0]->show();
    grf_Plot[1]->show();
}

void frm_CompCam::Activate() {
    if (DS.Deltatheta < 1) {
        MsgBox(Comp_Step_Message, vbOKOnly);
        hide();
    }
    Show_Frame();
    Show_Instructions();
    Compcam_Input& m = DS.CompCam;
    m.cmd_Outputfile_Enabled = true;
    m.Help_Shown = true;
    m.cmd_Replot_Enabled = false;
    m.lbl_Kount.clear();
    // Zero means the design holds no value yet, and the box keeps its model text. The force and
    // torque screen supplies a first value: while no compensation is accepted, an effective mass
    // of 2 entered there stores a Comp_Mass of 1, and this box opens with 1.
    if (DS.Comp_Mass != 0) m.txt_Mass = Comp_Shown_Text(DS.Comp_Mass, DS.Mass_Decimals);
    if (DS.Comp_Spring_Rate != 0)
        m.txt_Spring = Comp_Shown_Text(DS.Comp_Spring_Rate, DS.Spring_Decimals);
    if (DS.Comp_Preload != 0) m.txt_Preload = Comp_Shown_Text(DS.Comp_Preload, DS.Force_Decimals);
    m.lbl_percent.clear();
    // Calculate and Back have no flag in the model, so Show_Model does not set them and they are
    // enabled directly.
    cmd_Calc->setEnabled(true);
    cmd_Cancel->setEnabled(true);
    m.cmd_Done_Enabled = false;
    // Filling the boxes is no entry: with the flag cleared, tabbing through them runs no check and
    // no calculation.
    m.Entry_Changed = false;
    DS.Calc_Cancel = false;
    Ui().Set_Hourglass(false);
    Show_Design();
}

void frm_CompCam::Show_Units() {
    // The compensating spring works in the units of the force formulas (per metre in the
    // centimetre and millimetre systems).
    const Force_Input_Units f = Force_Input_Units_Of(DS.WhichUnit);
    // In the order of the labels: mass, then force over length for the spring's fraction, then
    // force for the preload.
    const std::string unit_texts[] = {f.Mass, f.Force, f.Length, f.Force};
    for (int i = 0; i < 4; ++i) lbl_Unit[i]->setText(Q(unit_texts[i]));
    Fit_Unit_Fractions({lbl_Unit[1]});
}

void frm_CompCam::Show_Design() {
    // While a dialog is under way the screen is left untouched, and a later call brings it up to
    // date.
    if (Dialog_Under_Way()) return;
    Show_Units();
    Show_Model();
    Pnl_Status->Refresh();
}

void frm_CompCam::cmd_Calc_Click() {
    // The box being typed in may not have been checked yet. If its number is refused, nothing is
    // calculated and the model and charts stay as they were.
    if (!Check_Focused_Number_Box(this)) return;
    const bool done = Shown(Calculate_Comp_Cam());
    // The model is shown after a failed run too, so texts and button states match whatever the run
    // left; the charts are redrawn only after a successful one.
    Show_Model();
    if (done) Show_Charts();
    Pnl_Status->Refresh();
}

// Draws the present torques without calculating, which also brings back charts that the
// instructions had hidden.
void frm_CompCam::cmd_Replot_Click() {
    Show_Charts();
}

void frm_CompCam::cmd_Done_Click() {
    // The way to save is passed as a function, so Comp_Next decides whether and when it is called.
    // On refusal the screen stays open with its entries.
    const bool accepted = Comp_Next([] { return Save_Design_In_Layout("Velmora 9.x"); });
    Pnl_Status->Refresh();
    if (!accepted) return;
    hide();
    Open_Work_Screen("frm_SizeCam");
}

// Returns to the instructions and clears the percentage. The box texts and the values stored in
// the design are kept.
void frm_CompCam::cmd_Reset_Click() {
    Compcam_Input& m = DS.CompCam;
    m.Help_Shown = true;
    m.cmd_Replot_Enabled = false;
    m.lbl_percent.assign(1, ' '); // a literal here trips GCC 12's false -Wrestrict alarm
    m.cmd_Reset_Enabled = m.cmd_Outputfile_Enabled = false;
    Show_Model();
}

// Finds the box in the table, lets the core check and store it, then shows the outcome. Start Step
// is not in the table, so leaving it does nothing here.
void frm_CompCam::Box_LostFocus(QLineEdit* box) {
    // Pointers to members do not depend on an instance, so one static table can serve every call.
    static const std::pair<QLineEdit * frm_CompCam::*, Comp_Box> boxes[] = {
        {&frm_CompCam::txt_Mass, Comp_Box::Mass},
        {&frm_CompCam::txt_Spring, Comp_Box::Spring},
        {&frm_CompCam::txt_Preload, Comp_Box::Preload},
        {&frm_CompCam::txt_eps, Comp_Box::Eps},
        {&frm_CompCam::txt_max_steps, Comp_Box::Max_Steps}};
    for (const auto& [member, which] : boxes) {
        if (this->*member != box) continue;
        // One flag covers all five boxes. Without a new entry nothing is checked, which spares a
        // recalculation each time the focus moves.
        if (!DS.CompCam.Entry_Changed) return;
        const bool recalculates =
            which == Comp_Box::Mass || which == Comp_Box::Spring || which == Comp_Box::Preload;
        const bool stored = Shown(Comp_Box_LostFocus(which));
        Show_Model();
        if (DS.CompCam.Entry_Changed) box->setFocus(); // refused: the box asks again
        // A recalculated torque is drawn at once unless the instructions are up, since they take
        // the charts' place.
        if (stored && recalculates && !DS.CompCam.Help_Shown) Show_Charts();
        if (stored && !recalculates) cmd_Calc->setEnabled(true);
        Pnl_Status->Refresh();
    }
}

void frm_CompCam::Prepare_Show() {
    // Every box under the number rule, applied before the screen's own check reads the box.
    const std::pair<QLineEdit*, Number_Rule> rules[] = {
        {txt_Mass, Positive_Number("Comp Mass")},
        {txt_Spring, Positive_Number("Comp Spring")},
        {txt_Preload, Positive_Number("Comp Preload")},
        {txt_eps, Positive_Number("Accuracy")},
        {txt_max_steps, Whole_Number_Between("Max Steps", 1, Comp_Max_Steps_Limit)},
        {txt_start_step, Positive_Number("Start Step")}};
    // The lambda takes its own copy of the pointer because the rules table is gone by the time the
    // box is edited.
    for (const auto& [box, rule] : rules)
        Make_Number_Box(box, rule, [this, b = box](const QString& text) {
            *Text_Of(b) = text.toStdString();
            // As setText sends no textEdited, the handler from the constructor does not run; the
            // model is therefore written alongside the box.
            b->setText(text);
        });
}

// Closing the window is Next once the compensation was accepted, else Back; never refused.
void frm_CompCam::closeEvent(QCloseEvent* e) {
    if (DS.CompCam_Calc)
        cmd_Done_Click();
    else
        hide();
    // Accepted on both paths, so the window closes even where Comp_Next refused and cmd_Done_Click
    // returned without hiding it.
    e->accept();
}

bool frm_CompCam::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease &&
        (watched == fra_help || watched == lbl_help[0] || watched == lbl_help[1] ||
         watched == lbl_help[2])) {
        // Clearing the flag keeps the next Show_Model from bringing the panel back, and lets
        // Box_LostFocus draw charts again.
        DS.CompCam.Help_Shown = false;
        fra_help->hide(); // the charts stay hidden until the next plot
        return true;
    }
    // Other events, those of the watched boxes included, go on to the base class.
    return Result_Screen::eventFilter(watched, e);
}

frm_CompCam& CompCam_Screen() {
    return Screen_Instance<frm_CompCam>();
}

} // namespace velmora
