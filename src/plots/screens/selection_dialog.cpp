// The common body of the selection screens. The boxes are laid out in a grid: the setup method and
// preset frames on top, the function frames beside their slot frames, the segment box, then the
// screen's own frames and the buttons.
#include "plots/screens/selection_dialog.h"

#include "platform/status_strip.h"
#include "plots/screens/cam_data_frames.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Only the preset and segment boxes are made editable; the function boxes are list-only, so their
// text is an entry of their list or blank.
QComboBox* Combo(QWidget* parent, const QString& name, bool editable) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setAccessibleName(name);
    c->setEditable(editable);
    if (editable) {
        // Without this, pressing Enter on typed text would add it to the widget's list, which
        // would then no longer match the model's Items.
        c->setInsertPolicy(QComboBox::NoInsert);
        // The screens decide what a typed text means (letter codes); no completion of their own.
        c->setCompleter(nullptr);
    }
    c->setMinimumWidth(160);
    return c;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Brings one widget in line with its model box. The box's signals are blocked meanwhile, so
// showing the model does not start the handlers that react to a changed text.
void Show_Combo(QComboBox* box, const Combo_Box& m) {
    QSignalBlocker block(box);
    // The list is rebuilt only when its length or an entry differs; the comparison stops at the
    // first mismatch.
    bool same = box->count() == static_cast<int>(m.Items.size());
    for (int i = 0; same && i < box->count(); ++i)
        same = box->itemText(i).toStdString() == m.Items[static_cast<size_t>(i)];
    if (!same) {
        box->clear();
        for (const auto& s : m.Items) box->addItem(QString::fromStdString(s));
    }
    const QString text = QString::fromStdString(m.Text);
    // A text that is not in the list gives index -1. A list-only box then shows blank, and the
    // next Pull reads that blank back into the model; an editable box still shows the text through
    // setEditText.
    box->setCurrentIndex(box->findText(text));
    if (box->isEditable()) box->setEditText(text);
    box->setEnabled(m.Enabled);
}

} // namespace

// Setting the index by code does not emit activated, the signal the preset and function handlers
// are connected to, so it is emitted here by hand. A text missing from the list still emits it,
// with -1.
void Pick_Entry(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    box->setCurrentIndex(i);
    if (box->isEditable()) box->setEditText(text);
    emit box->activated(i);
}

// Builds the widgets first and connects them last. The handlers are pure virtual here, so none may
// run before the derived screen is constructed. Functions above 4 would get no box, as the arrays
// and the loop end at 4.
Selection_Dialog::Selection_Dialog(const char* name, int functions, const char* plot_frame,
                                   const char* plot_caption, const char* back_name,
                                   const char* segment_caption)
    : QDialog(nullptr), Functions(functions) {
    setObjectName(name);
    // Integer division gives 790 by 632 pixels.
    resize(11850 / 15, 9480 / 15);
    auto* outer = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    mnu_Help = menu->addAction("Help");
    mnu_Help->setObjectName("mnu_Help");
    outer->setMenuBar(menu);
    Grid = new QGridLayout;
    outer->addLayout(Grid);

    SSFrame3 = new QGroupBox("Choose Setup Method", this);
    SSFrame3->setObjectName("SSFrame3");
    auto* m = new QVBoxLayout(SSFrame3);
    const char* methods[] = {"Preset Formats", "Mix and Match"};
    for (int i = 0; i < 2; ++i) {
        opt_PrintSet[i] = new QRadioButton(methods[i], SSFrame3);
        opt_PrintSet[i]->setObjectName(Element_Name("opt_PrintSet", i));
        m->addWidget(opt_PrintSet[i]);
    }
    // Checked before toggled is connected below, so this first setting does not call Method_Click.
    opt_PrintSet[0]->setChecked(true);
    Grid->addWidget(SSFrame3, 0, 0);

    fra_Preset = new QGroupBox("Select from Preset Formats", this);
    fra_Preset->setObjectName("fra_Preset");
    auto* p = new QHBoxLayout(fra_Preset);
    cmb_Preset = Combo(fra_Preset, "cmb_Preset", true);
    cmb_Preset->setMinimumWidth(420);
    cmd_ClearPreset = Button(fra_Preset, "cmd_ClearPreset", "&Clear");
    p->addWidget(cmb_Preset, 1);
    p->addWidget(cmd_ClearPreset);
    Grid->addWidget(fra_Preset, 0, 1, 1, 2);

    for (int k = 1; k <= 4; ++k) {
        const int row = k;
        if (k <= functions) {
            fra_Function[k] = new QGroupBox(QString("Function %1").arg(k), this);
            fra_Function[k]->setObjectName(QString("fra_Function%1").arg(k));
            auto* f = new QHBoxLayout(fra_Function[k]);
            cmb_Var[k] = Combo(fra_Function[k], QString("cmb_Var%1").arg(k), false);
            cmd_Clear[k] = Button(fra_Function[k], QString("cmd_Clear%1").arg(k), "&Clear");
            f->addWidget(cmb_Var[k], 1);
            f->addWidget(cmd_Clear[k]);
            // Function frame k spans columns 0 and 1 of row k, and its slot frame sits beside it
            // in column 2. Rows 1 to 4 are thus taken, and the segment box goes in row 5.
            Grid->addWidget(fra_Function[k], row, 0, 1, 2);
        }
        const int i = k - 1;
        Plot_Frame[i] = new QGroupBox(QString("%1%2").arg(plot_caption).arg(k), this);
        Plot_Frame[i]->setObjectName(Element_Name(plot_frame, i));
        auto* l = new QHBoxLayout(Plot_Frame[i]);
        lbl_Function[i] = new QLabel(Plot_Frame[i]);
        lbl_Function[i]->setObjectName(Element_Name("lbl_Function", i));
        lbl_Function[i]->setMinimumWidth(160);
        l->addWidget(lbl_Function[i]);
        Grid->addWidget(Plot_Frame[i], row, 2);
        // All four slot frames and labels are made even on a two-function screen, because Push
        // writes to four labels; the surplus ones are only hidden.
        Plot_Frame[i]->setVisible(k <= functions);
    }

    SSFrame4 = new QGroupBox(segment_caption, this);
    SSFrame4->setObjectName("SSFrame4");
    auto* s = new QHBoxLayout(SSFrame4);
    cmb_Segment = Combo(SSFrame4, "cmb_Segment", true);
    s->addWidget(cmb_Segment);
    Grid->addWidget(SSFrame4, 5, 0);
    // This sets the model alone. The box shows it at the first Push, so a Push has to come before
    // the first Pull, which would replace it with the box's own text.
    Segment_Model.Text = "All";

    auto* buttons = new QHBoxLayout;
    cmd_Back = Button(this, back_name, "< &Back");
    cmd_Done = Button(this, "cmd_Done", "&Next >");
    buttons->addStretch();
    buttons->addWidget(cmd_Back);
    buttons->addWidget(cmd_Done);
    outer->addStretch();
    outer->addLayout(buttons);
    Pnl_Status = new Status_Strip(this);
    outer->addWidget(Pnl_Status);

    // A change of method toggles both buttons, one off and one on; acting only on the one turned
    // on runs Method_Click once.
    for (int i = 0; i < 2; ++i)
        connect(opt_PrintSet[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) Run([this] { Method_Click(); });
        });
    connect(cmb_Preset, &QComboBox::activated, this, [this] { Run([this] { Preset_Click(); }); });
    connect(cmd_ClearPreset, &QPushButton::clicked, this,
            [this] { Run([this] { Clear_Click(0); }); });
    for (int k = 1; k <= functions; ++k) {
        connect(cmb_Var[k], &QComboBox::activated, this,
                [this, k] { Run([this, k] { Var_Click(k); }); });
        connect(cmd_Clear[k], &QPushButton::clicked, this,
                [this, k] { Run([this, k] { Clear_Click(k); }); });
    }
    // This signal also comes with each typed character, so Segment_Changed has to cope with
    // half-typed ranges.
    connect(cmb_Segment, &QComboBox::currentTextChanged, this, [this] {
        if (!Pushing) Run([this] { Segment_Changed(); });
    });
    // Next opens another screen modally: it runs outside Run, so the handlers of a screen shown
    // again from there take the widgets' state afresh.
    connect(cmd_Done, &QPushButton::clicked, this, [this] {
        Pull();
        Done_Click();
    });
    connect(cmd_Back, &QPushButton::clicked, this, [this] { Back_Click(); });
    connect(mnu_Help, &QAction::triggered, this, [this] { Help_Click(); });
    // Double-clicks reach the box's text (the preset box is editable), the box itself, or the
    // entries of its open list.
    for (QComboBox* box : {cmb_Preset, cmb_Var[1], cmb_Var[2], cmb_Var[3], cmb_Var[4]}) {
        // On a two-function screen boxes 3 and 4 were never made and are null.
        if (!box) continue;
        box->installEventFilter(this);
        if (box->lineEdit()) box->lineEdit()->installEventFilter(this);
        box->view()->viewport()->installEventFilter(this);
    }
}

// Works on the frames that exist at the time of the call, nested ones included; a frame added
// later keeps its default margins.
void Selection_Dialog::Close_Up_Frames() {
    for (QGroupBox* frame : findChildren<QGroupBox*>())
        if (QLayout* inside = frame->layout()) inside->setContentsMargins(9, 3, 9, 6);
}

// Index 0 stands for the preset box, 1 to Functions for the function boxes. Returning true keeps
// the double-click from the widget's own handling; one on a disabled box passes on to QDialog.
bool Selection_Dialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (int n = 0; n <= Functions; ++n) {
            QComboBox* box = n == 0 ? cmb_Preset : cmb_Var[static_cast<size_t>(n)];
            if (box && box->isEnabled() &&
                (watched == box || watched == box->lineEdit() ||
                 watched == box->view()->viewport())) {
                Double_Click(box, n, watched, pos);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Picking from the list goes through Pick_Entry and so the activated signal; a double-click on the
// box's text runs the handler again for the choice already shown. Both end in a Push, so the state
// of Next is current when it is tested below.
void Selection_Dialog::Double_Click(QComboBox* box, int n, QObject* watched, const QPoint& pos) {
    // An entry of the open list is the choice; the list closes either way.
    const QModelIndex at = box->view()->indexAt(pos);
    const bool in_list = watched == box->view()->viewport();
    box->hidePopup();
    if (in_list) {
        if (!at.isValid()) return;
        Pick_Entry(box, at.data().toString());
    } else if (box->currentText().trimmed().isEmpty()) {
        return;
    } else if (n == 0) {
        Run([this] { Preset_Click(); });
    } else {
        Run([this, n] { Var_Click(n); });
    }
    // A preset goes on as soon as Next is enabled, while a function also needs every slot filled:
    // with two of four slots chosen, the double-click only chooses.
    if (cmd_Done->isEnabled() && (n == 0 || All_Chosen())) cmd_Done->click();
}

// This is the text as of the last Pull or handler, not the live text of the box.
std::string Selection_Dialog::Segment_Text() const {
    return Segment_Model.Text;
}

// Does nothing while a handler runs, since starting the choices again would change the model under
// it. Only the entries are compared, so a different text or enabled state alone does not reset the
// user's choices.
void Selection_Dialog::Show_Design() {
    if (Depth > 0 || Dialog_Under_Way()) return;
    Combo_Box variables, presets;
    Offered_Now(variables, presets);
    if (variables.Items != Model.cmb_Var[1].Items || presets.Items != Model.cmb_Preset.Items)
        Run([this] { Show_Choices(); });
    else
        Pnl_Status->Refresh();
}

void Selection_Dialog::Run(const std::function<void()>& handler) {
    // A handler run from inside another (an option set by code) works on the model as the outer
    // handler left it, not on the widgets, which are shown only after it.
    if (Depth == 0) Pull();
    // Depth counts nested handlers; Show_Design also reads it to stay out of a running one.
    ++Depth;
    handler();
    --Depth;
    Push();
}

// Only texts and the setup method are read back; lists and enabled states go one way, from model
// to widgets. During a Push the widgets are half updated, and reading them would overwrite model
// values not yet shown.
void Selection_Dialog::Pull() {
    if (Pushing) return;
    for (int k = 1; k <= Functions; ++k)
        Model.cmb_Var[k].Text = cmb_Var[k]->currentText().toStdString();
    Model.cmb_Preset.Text = cmb_Preset->currentText().toStdString();
    Segment_Model.Text = cmb_Segment->currentText().toStdString();
    Model.opt_PrintSet = opt_PrintSet[1]->isChecked() ? 1 : 0;
}

// The setup method buttons are not set here: a routine that changes Model.opt_PrintSet leaves them
// as they are, and the next Pull restores the buttons' value.
void Selection_Dialog::Push() {
    Pushing = true;
    for (int k = 1; k <= Functions; ++k) {
        Show_Combo(cmb_Var[k], Model.cmb_Var[k]);
        fra_Function[k]->setEnabled(Model.fra_Function_Enabled[k]);
        cmd_Clear[k]->setEnabled(Model.cmd_Clear_Enabled[k]);
    }
    Show_Combo(cmb_Preset, Model.cmb_Preset);
    fra_Preset->setEnabled(Model.fra_Preset_Enabled);
    cmd_ClearPreset->setEnabled(Model.cmd_ClearPreset_Enabled);
    Show_Combo(cmb_Segment, Segment_Model);
    for (int i = 0; i < 4; ++i)
        lbl_Function[i]->setText(QString::fromStdString(Model.lbl_Function[i]));
    cmd_Done->setEnabled(Model.cmd_Done_Enabled);
    // Focus holds an object name, such as "cmb_Var2", and must match the one given in the
    // constructor. It comes after the enabling above, because a disabled widget cannot take the
    // focus, and is cleared so that later pushes leave the focus alone.
    if (!Model.Focus.empty()) {
        if (auto* w = findChild<QWidget*>(QString::fromStdString(Model.Focus))) w->setFocus();
        Model.Focus.clear();
    }
    // Released before Model_Shown, so that the hook may pull again.
    Pushing = false;
    Model_Shown();
}

} // namespace velmora
