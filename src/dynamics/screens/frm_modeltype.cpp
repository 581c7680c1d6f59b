// The vibration model picker: four drawn model diagrams in a two-by-two grid, the options that
// stand for one choice across their frames, and the Info texts.
#include "dynamics/screens/frm_modeltype.h"

#include "design/design_edits.h"
#include "dynamics/screens/model_diagram.h"
#include "platform/screen_caption.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "platform/shell_requests.h"
#include "plots/screens/cam_data_frames.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Lets the user pick one of four vibration models and carries the pick into the design. One table,
// indexed by option, ties each choice to its grid place, Info text and model type; the constructor
// builds the frames from it, and Show_Design and cmd_Done_Click use it to go between the design's
// type and a checked option. Until Next runs, the pick lives only in the radio buttons, so Back
// leaves the design untouched. Mouse events on the diagrams reach the same steps through the event
// filter.
constexpr int Design_Height = 8950, Design_Width = 11850;

// Option order and screen order differ, so each entry carries its own place. Help_Index follows
// the grid, Row * 2 + Column: option 0 sits at row 1, column 1 and has Info index 3, while option
// 2 at row 0, column 0 has index 0.
struct Choice {
    const char* Caption;
    int Row, Column; // place in the two-by-two grid
    int Help_Index;
    Model_Kind Model_Type;
};
// By option index.
constexpr Choice Choices[4] = {
    {"Two-Mass SDOF Model - Spring at end effector", 1, 1, 3, Model_Kind::Two_Mass_End_Spring},
    {"One-Mass SDOF Model - Spring at end effector", 1, 0, 2, Model_Kind::One_Mass_End_Spring},
    {"One-Mass SDOF Model - Spring at cam follower", 0, 0, 0, Model_Kind::One_Mass_Follower_Spring},
    {"Two-Mass SDOF Model - Spring at cam follower", 0, 1, 1, Model_Kind::Two_Mass_Follower_Spring},
};

const char* const Line_Closure = "This model is for systems that have the joint-closure 'spring'";
const char* const Lumped_1 = "This model also lumps the entire mass of the follower train ";
const char* const Lumped_2 = "as a single mass located at the roller follower.";
const char* const Split_1 = "This model splits the mass of the follower train ";
const char* const Split_2 = "into two masses, one located at the roller follower.";
const char* const Split_3 = "and one located at the end of the follower train";
const char* const At_End = "acting at the end of the follower train";

} // namespace

// Builds the text from shared paragraphs: where the closure spring acts, how the mass is lumped or
// split, then which rate is which. Indices 0 and 1 have the spring near the cam and end with k2 as
// the follower system's rate; 2 and 3 have it at the end of the train and end with k1.
std::string Model_Info_Text(int help_index) {
    using Lines = std::vector<std::string>;
    // The closing empty string becomes a blank line between paragraphs.
    const Lines near_cam = {Line_Closure, "acting close to the cam and a significant amount of",
                            "follower mass 'downstream' of the joint-closure spring.", ""};
    const Lines k2 = {"The effective spring rate k2 of the follower system is distinct",
                      "from the spring rate k1 of the joint-closure spring."};
    const Lines k1 = {"The effective spring rate k1 of the follower system is distinct",
                      "from the spring rate k2 of the joint-closure spring."};
    Lines lines;
    auto add = [&lines](const Lines& more) { lines.insert(lines.end(), more.begin(), more.end()); };
    switch (help_index) {
    case 0:
        add(near_cam), add({Lumped_1, Lumped_2, ""}), add(k2);
        break;
    case 1:
        add(near_cam), add({Split_1, Split_2, Split_3, ""}), add(k2);
        break;
    case 2:
        add({Line_Closure, At_End, "", Lumped_1, Lumped_2, ""}), add(k1);
        break;
    case 3:
        add({Line_Closure, At_End, "", Split_1, Split_2, Split_3, ""}), add(k1);
        break;
    default:
        return "";
    }
    std::string text;
    // Every line gets its own "\r", the last one too: index 0 joins 4 + 3 + 2 = 9 lines and so
    // holds nine of them.
    for (const std::string& l : lines) text += l + "\r";
    return text;
}

frm_ModelType::frm_ModelType(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_ModelType");
    setWindowTitle(Screen_Caption("frm_ModelType"));
    auto* outer = new QHBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid, 1);
    for (int i = 0; i < 4; ++i) {
        const Choice& c = Choices[i];
        fra_Plotstyle[i] = new QGroupBox(c.Caption, this);
        fra_Plotstyle[i]->setObjectName(Element_Name("fra_Plotstyle", i));
        auto* inside = new QGridLayout(fra_Plotstyle[i]);
        Picture[i] = new Model_Diagram(c.Model_Type, fra_Plotstyle[i]);
        Picture[i]->setObjectName(QString("Picture%1").arg(i + 1));
        // The diagram's mouse events go through eventFilter, which turns them into a selection or
        // Next.
        Picture[i]->installEventFilter(this);
        opt_PickPlot[i] = new QRadioButton("Select", fra_Plotstyle[i]);
        opt_PickPlot[i]->setObjectName(Element_Name("opt_PickPlot", i));
        opt_PickPlot[i]->setFont(QFont("Arial"));
        opt_PickPlot[i]->installEventFilter(this);
        // Help is filled by Info index, not option index: the first pass, i = 0, sets Help[3]. The
        // reference lets the new button land directly in that slot.
        QPushButton*& info = Help[c.Help_Index];
        info = new QPushButton("Info", fra_Plotstyle[i]);
        info->setObjectName(Element_Name("Help", c.Help_Index));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        info->setAutoDefault(false);
        // The diagram takes the frame's room, so the four models read at a glance.
        Picture[i]->setMinimumSize(162, 154);
        Picture[i]->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        Picture[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        inside->addWidget(opt_PickPlot[i], 0, 1, Qt::AlignRight | Qt::AlignTop);
        // Spans both rows of column 0, leaving column 1 for Select at the top and Info at the
        // bottom.
        inside->addWidget(Picture[i], 0, 0, 2, 1);
        inside->addWidget(info, 1, 1, Qt::AlignBottom);
        inside->setColumnStretch(0, 1);
        grid->addWidget(fra_Plotstyle[i], c.Row, c.Column);
        connect(opt_PickPlot[i], &QRadioButton::clicked, this,
                [this] { cmd_Done->setEnabled(true); });
        // Copied by value into the click handler, which runs long after this pass of the loop has
        // ended.
        const int h = c.Help_Index;
        connect(info, &QPushButton::clicked, this, [h] {
            const std::string text = Model_Info_Text(h);
            if (!text.empty()) MsgBox(text, vbOKOnly + vbInformation);
        });
    }
    // The options sit in four frames but are one choice.
    auto* choice = new QButtonGroup(this);
    // Radio buttons exclude each other by themselves only under one parent; the exclusive group
    // extends that across the frames, so checking one clears the other three.
    for (QRadioButton* o : opt_PickPlot) choice->addButton(o);
    auto* side = new QVBoxLayout;
    cmd_Back = new QPushButton("< &Back", this);
    cmd_Back->setObjectName("cmd_Back");
    cmd_Done = new QPushButton("&Next >", this);
    cmd_Done->setObjectName("cmd_Done");
    for (QPushButton* b : {cmd_Back, cmd_Done}) {
        b->setAutoDefault(false);
        side->addWidget(b);
    }
    side->addStretch();
    outer->addLayout(side);
    // Integer division gives a starting size of 790 by 596; showEvent passes the undivided values
    // to Fit_Screen.
    resize(Design_Width / 15, Design_Height / 15);
    connect(cmd_Back, &QPushButton::clicked, this, &QDialog::hide);
    connect(cmd_Done, &QPushButton::clicked, this, [this] { cmd_Done_Click(); });
}

// Stores the checked option's model type through the vibration edit, then swaps this dialog for
// the model screen. The group allows one checked option at most, so the loop makes at most one
// edit; with none checked the design keeps its type.
void frm_ModelType::cmd_Done_Click() {
    // Another model takes the vibration results of the one before away (the vibration edit).
    for (int i = 0; i < 4; ++i)
        if (opt_PickPlot[i]->isChecked()) {
            const Model_Kind type = Choices[i].Model_Type;
            Edit_Vibration_Model([type] { DS.Model_Type = type; });
        }
    hide();
    Open_Work_Screen("frm_Model");
}

// Setting the check from code emits no clicked signal, so the handler connected in the constructor
// does not run and Next is enabled here as well.
void frm_ModelType::Picture_Click(int picture) {
    opt_PickPlot[picture]->setChecked(true);
    cmd_Done->setEnabled(true);
}

// The option must be checked before cmd_Done_Click, which reads the choice from the radio buttons.
void frm_ModelType::Picture_DblClick(int picture) {
    opt_PickPlot[picture]->setChecked(true);
    cmd_Done_Click();
}

// Rereads the design at each showing, so a pick abandoned with Back gives way to the stored model
// when that is one of the four.
void frm_ModelType::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Trap("frm_Modeltype.activate", [&] { Fit_Screen(*this, Design_Height, Design_Width); });
    Show_Design();
}

// With no matching type nothing is checked or cleared, and the options stay as they were.
void frm_ModelType::Show_Design() {
    // The design's model is the one selected; a form-closed model is none of the four.
    for (int i = 0; i < 4; ++i)
        if (Choices[i].Model_Type == DS.Model_Type) opt_PickPlot[i]->setChecked(true);
}

// Handles releases and double clicks on the diagrams, but only double clicks on the radio buttons.
// A single release on a radio button passes through, so the button checks itself and emits clicked
// as usual.
bool frm_ModelType::eventFilter(QObject* watched, QEvent* e) {
    const bool click = e->type() == QEvent::MouseButtonRelease;
    const bool double_click = e->type() == QEvent::MouseButtonDblClick;
    if (click || double_click) {
        for (int i = 0; i < 4; ++i) {
            if (watched == Picture[i]) {
                double_click ? Picture_DblClick(i) : Picture_Click(i);
                // Returning true ends the event here; the diagram itself does not receive it.
                return true;
            }
            if (watched == opt_PickPlot[i] && double_click) {
                opt_PickPlot[i]->setChecked(true);
                cmd_Done_Click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}

frm_ModelType& Model_Type_Screen() {
    return Screen_Instance<frm_ModelType>();
}

} // namespace velmora
