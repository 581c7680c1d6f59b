// How the linkage screens are put together: one builder for each group of boxes (menus, the
// numbered fields, the stage 1 column, the picture, the stage 2 column, the buttons) and the
// wiring of their handlers. The slider screens leave out the groups their linkage has not.
#include "linkage/screens/frm_linkage.h"

#include "linkage/geometry_fields.h"
#include "platform/canvas_widget.h"
#include "platform/help_topics.h"
#include "platform/number_box.h"
#include "platform/screen_caption.h"
#include "platform/screen_placement.h"
#include "platform/status_strip.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <set>

namespace velmora {

namespace {
// Unit label beside each field (-1: the fixed "deg" label, -2: no field on this screen).
constexpr int Unit_Of_Field[22] = {-1, 1, 2, 3,  9,  -1, 7,  8,  11, 12, -2,
                                   -2, 5, 6, -2, -2, -2, -2, -2, -2, 0,  4};

QRadioButton* Option(const char* name, int i, const char* caption, QWidget* parent) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QString("%1(%2)").arg(name).arg(i));
    return o;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Two options side by side in a group box: one row keeps the columns short enough for the
// screen's built height.
void Option_Pair(QGroupBox* box, std::array<QRadioButton*, 2>& options, const char* name,
                 const char* first, const char* second) {
    auto* row = new QHBoxLayout(box);
    options = {Option(name, 0, first, box), Option(name, 1, second, box)};
    for (auto* o : options) row->addWidget(o);
}

// The widest number a field shows: lengths to three decimals in thousands, angles to two or
// four decimals in hundreds, either signed.
const QString Widest_Field_Number = "-8,888.888";

Linkage_Screen_Input& Model_Of(Link_Screen_Kind kind) {
    switch (kind) {
    case Link_Screen_Kind::Fourslide:
        return DS.CamSlider4;
    case Link_Screen_Kind::Sixslide:
        return DS.CamSlider6;
    case Link_Screen_Kind::Linkage:
        break;
    }
    return DS.Linkage_Screen;
}

// What tells the three screens apart besides their boxes: the object name, the caption after the
// program's title and the help document. The pin-jointed linkage's screen takes its own caption
// and the help of its link count instead (empty texts).
struct Kind_Screen {
    const char* Name;
    const char* Caption;
    const char* Help;
};
constexpr Kind_Screen Screen_Of(Link_Screen_Kind kind) {
    switch (kind) {
    case Link_Screen_Kind::Fourslide:
        return {"frm_CamSlider4", "Fourbar Slider Linkage",
                "/helpfiles/velmora/Fourslide_Help.pdf"};
    case Link_Screen_Kind::Sixslide:
        return {"frm_CamSlider6", "Sixbar Slider Linkage", "/helpfiles/velmora/Sixslide_Help.pdf"};
    case Link_Screen_Kind::Linkage:
        break;
    }
    return {"frm_Linkage", "", ""};
}

// The number rule of a field: link lengths are never negative (a zero length passes, as the
// geometry readers take it); offsets, angles and pivot coordinates take any number.
Number_Rule Link_Field_Rule(Link_Screen_Kind kind, int n) {
    static const std::set<int> linkage = {1, 2, 3, 4, 6, 7}, four_slide = {1, 2},
                               six_slide = {1, 2, 3, 4, 6};
    const std::set<int>& lengths = kind == Link_Screen_Kind::Fourslide  ? four_slide
                                   : kind == Link_Screen_Kind::Sixslide ? six_slide
                                                                        : linkage;
    return lengths.count(n) ? Not_Negative_Number("") : Any_Number("");
}
} // namespace

frm_Linkage::frm_Linkage(Link_Screen_Kind kind, QWidget* parent)
    : QDialog(parent), Kind(kind), Model(Model_Of(kind)) {
    const Kind_Screen screen = Screen_Of(kind);
    setObjectName(screen.Name);
    setWindowTitle(*screen.Caption ? QString::fromStdString(DS.Program_Title) + screen.Caption
                                   : Screen_Caption(screen.Name));
    QMenuBar* menu = Build_Menus();
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menu);
    lbl_Header = new QLabel(this);
    lbl_Header->setObjectName("lbl_Header");
    lbl_Header->setVisible(Slider());
    auto* middle = new QHBoxLayout;
    outer->addLayout(middle, 1);
    Build_Fields();
    middle->addLayout(Build_Stage1_Column());
    middle->addLayout(Build_Picture_Column(), 1);
    middle->addLayout(Build_Stage2_Column());
    // Fields no group of this screen holds stay hidden.
    for (auto* t : txt_Linkout)
        if (!t->parentWidget() || t->parentWidget() == this) t->hide();
    // Likewise unit labels of fields this kind of linkage has not: left on the screen itself they
    // would stand over its menu bar.
    for (auto* u : lbl_Units)
        if (u->parentWidget() == this) u->hide();
    outer->addLayout(Build_Buttons());
    Status = new Status_Strip(this);
    outer->addWidget(Status);

    Animation_Timer = new QTimer(this);
    Animation_Timer->setObjectName("Animation_Timer");
    Animation_Timer->setSingleShot(true);
    connect(Animation_Timer, &QTimer::timeout, this, [this] { Animation_Tick(); });

    Picture = &pct_Cam->Surface();

    Wire_Buttons();
    Wire_Options();
    Wire_Menus();

    // Load.
    Trap(In_Screen("Form Load"), [this] {
        Writing = true;
        for (const char* s : Step_Choices) cmb_Steps->addItem(s);
        cmb_Steps->setEditText("1");
        Writing = false;
        resize(Design_W / 15, Design_H / 15);
    });
}

QMenuBar* frm_Linkage::Build_Menus() {
    auto* menu = new QMenuBar(this);
    auto* size_menu = menu->addMenu("Screen Size");
    mnu_Standard = size_menu->addAction("Standard");
    mnu_Maximize = size_menu->addAction("Maximize");
    auto* zoom_menu = menu->addMenu("Zoom");
    mnu_ZoomIn = zoom_menu->addAction("Zoom In");
    mnu_Normal = zoom_menu->addAction("Normal");
    mnu_ZoomOut = zoom_menu->addAction("Zoom Out");
    mnu_Redraw = menu->addAction("Redraw");
    mnu_Close = menu->addAction("Close Form");
    mnu_Help = menu->addAction("Help");
    const std::pair<QAction*, const char*> names[] = {
        {mnu_Standard, "mnu_Standard"}, {mnu_Maximize, "mnu_Maximize"}, {mnu_ZoomIn, "mnu_ZoomIn"},
        {mnu_Normal, "mnu_Normal"},     {mnu_ZoomOut, "mnu_ZoomOut"},   {mnu_Redraw, "mnu_Redraw"},
        {mnu_Close, "mnu_Close"},       {mnu_Help, "mnu_Help"}};
    for (const auto& [action, name] : names) action->setObjectName(name);
    return menu;
}

// The numbered fields and the unit labels; the groups below take the ones their linkage has.
void frm_Linkage::Build_Fields() {
    for (int n = 0; n < 22; ++n) {
        txt_Linkout[n] = new QLineEdit(this);
        txt_Linkout[n]->setObjectName(QString("txt_Linkout(%1)").arg(n));
        txt_Linkout[n]->installEventFilter(this);
        connect(txt_Linkout[n], &QLineEdit::textChanged, this, [this, n](const QString& t) {
            Model.txt_Linkout[n] = t.toStdString();
            if (!Writing) Edit_Pending = true;
        });
        connect(txt_Linkout[n], &QLineEdit::editingFinished, this, [this] { Fields_LostFocus(); });
        Make_Number_Box(txt_Linkout[n], Link_Field_Rule(Kind, n));
        // As wide as the widest number, no wider: the picture takes the rest of the screen.
        txt_Linkout[n]->setFixedWidth(Width_For_Number(txt_Linkout[n], Widest_Field_Number));
    }
    for (int i = 0; i < 13; ++i) {
        lbl_Units[i] = new QLabel(this);
        lbl_Units[i]->setObjectName(QString("lbl_Units(%1)").arg(i));
    }
}

// Rows of numbered fields in a group box, each with its caption and unit label.
void frm_Linkage::Field_Rows(QGroupBox* box,
                             std::initializer_list<std::pair<int, const char*>> rows) {
    auto* g = new QGridLayout(box);
    int r = 0;
    for (const auto& [n, caption] : rows) {
        auto* label = new QLabel(caption, box);
        label->setBuddy(txt_Linkout[n]);
        txt_Linkout[n]->setAccessibleName(QString("%1 (%2)").arg(caption).arg(n));
        g->addWidget(label, r, 0);
        g->addWidget(txt_Linkout[n], r, 1);
        const bool angle =
            Unit_Of_Field[n] == -1 || n == 15 || (n == 4 && Kind == Link_Screen_Kind::Fourslide);
        g->addWidget(angle ? new QLabel("deg", box) : lbl_Units[Unit_Of_Field[n]], r, 2);
        ++r;
    }
}

// Left: the linkage type, the first stage's mode and data, pivot O4 and where SVAJ applies.
QVBoxLayout* frm_Linkage::Build_Stage1_Column() {
    const bool four_slide = Kind == Link_Screen_Kind::Fourslide;
    auto* left = new QVBoxLayout;
    auto* type_box = new QGroupBox("Linkage Type", this);
    Option_Pair(type_box, opt_Linkage, "opt_Linkage", "Fourbar", "Watt II Sixbar");
    left->addWidget(type_box);
    type_box->setVisible(!Slider());
    fra_Stage1 = new QGroupBox(four_slide ? "Linkage Mode" : "Stage 1 Mode", this);
    fra_Stage1->setObjectName("fra_Stage1");
    Option_Pair(fra_Stage1, opt_OpenCross1, "opt_OpenCross1", "Open", "Crossed");
    left->addWidget(fra_Stage1);
    fra_Links = new QGroupBox(four_slide ? "Linkage Data" : "Stage 1 Data", this);
    fra_Links->setObjectName("fra_Links");
    if (four_slide)
        Field_Rows(fra_Links, {{0, "Angle to Roller"},
                               {1, "Link 2"},
                               {2, "Link 3"},
                               {3, "Offset"},
                               {4, "Slider Angle"}});
    else
        Field_Rows(fra_Links,
                   {{0, "Angle to Roller"}, {1, "Link 2"}, {2, "Link 3"}, {3, "Link 4"}});
    left->addWidget(fra_Links);
    if (!four_slide) {
        auto* o4_box = new QGroupBox("Pivot O4 Coords", this);
        Field_Rows(o4_box, {{12, "x"}, {13, "y"}});
        left->addWidget(o4_box);
    }
    auto* svaj_box = new QGroupBox("Apply SVAJ to:", this);
    Option_Pair(svaj_box, Opt_SVAJ, "Opt_SVAJ", "Cam Arm", "End Effector");
    left->addWidget(svaj_box);
    // Outputs written by the geometry reader; the screen does not show them.
    auto* calc_box = new QGroupBox("Stage 1 Calculated", this);
    Field_Rows(calc_box, {{20, "Link 1"}, {21, "Theta1"}});
    calc_box->hide();
    left->addStretch();
    return left;
}

// Centre: the picture of the linkage and cam, and the scroll bar that steps it through time.
QVBoxLayout* frm_Linkage::Build_Picture_Column() {
    auto* centre = new QVBoxLayout;
    if (Slider()) {
        auto* note = new QLabel(
            "Note:  Initial follower position is shown at cam zero, not at machine zero", this);
        note->setWordWrap(true);
        centre->addWidget(note);
    }
    pct_Cam = new Canvas_Widget(this);
    pct_Cam->setObjectName("pct_Cam");
    pct_Cam->setToolTip("Click here to redraw cam");
    pct_Cam->setAccessibleName("pct_Cam");
    // The picture takes what the field columns leave; the drawing scales itself to it.
    pct_Cam->setMinimumSize(240, 240);
    pct_Cam->setMouseTracking(true);
    pct_Cam->installEventFilter(this);
    pct_Cam->On_Click = [this] { Calculate(); };
    centre->addWidget(pct_Cam, 1);
    hsc_step = new QScrollBar(Qt::Horizontal, this);
    hsc_step->setObjectName("hsc_step");
    hsc_step->setAccessibleName("Time");
    centre->addWidget(hsc_step);
    auto* captions = new QHBoxLayout;
    captions->addWidget(new QLabel("<-- Start", this));
    captions->addStretch();
    captions->addWidget(new QLabel("Time ---->", this));
    captions->addStretch();
    captions->addWidget(new QLabel("End -->", this));
    centre->addLayout(captions);
    return centre;
}

// Right: the design's title box (slider screens), Step Every with the cam angle shown, the second
// stage's mode, data and pivot O6, and the animation settings the parameter check reads.
QVBoxLayout* frm_Linkage::Build_Stage2_Column() {
    const bool four_slide = Kind == Link_Screen_Kind::Fourslide;
    auto* right = new QVBoxLayout;
    right->addWidget(lbl_Header);
    auto* step_box = new QGroupBox(this);
    auto* sg = new QGridLayout(step_box);
    cmb_Steps = new QComboBox(step_box);
    cmb_Steps->setObjectName("cmb_Steps");
    cmb_Steps->setEditable(true);
    cmb_Steps->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* steps_label = new QLabel("Step Every", step_box);
    steps_label->setBuddy(cmb_Steps);
    cmb_Steps->setAccessibleName("Step Every");
    sg->addWidget(steps_label, 0, 0);
    sg->addWidget(cmb_Steps, 0, 1);
    lbl_theta = new QLabel(step_box);
    lbl_theta->setObjectName("lbl_theta(0)");
    sg->addWidget(new QLabel("Cam Theta", step_box), 1, 0);
    sg->addWidget(lbl_theta, 1, 1);
    sg->addWidget(new QLabel("deg", step_box), 1, 2);
    right->addWidget(step_box);
    pnl_stage2[0] = new QGroupBox("Stage 2 Mode", this);
    pnl_stage2[0]->setObjectName("pnl_stage2(0)");
    Option_Pair(static_cast<QGroupBox*>(pnl_stage2[0]), opt_OpenCross2, "opt_OpenCross2", "Open",
                "Crossed");
    right->addWidget(pnl_stage2[0]);
    pnl_stage2[1] = new QWidget(this);
    pnl_stage2[1]->setObjectName("pnl_stage2(1)");
    auto* p2 = new QVBoxLayout(pnl_stage2[1]);
    auto* stage2_box = new QGroupBox("Stage 2 Data", pnl_stage2[1]);
    if (Kind == Link_Screen_Kind::Sixslide) {
        Field_Rows(stage2_box, {{4, " Distance to I45"},
                                {5, "Angle to I45"},
                                {6, "Link 5"},
                                {7, "Offset"},
                                {15, "Slider Angle"}});
    } else if (!four_slide) {
        Field_Rows(stage2_box,
                   {{4, " Distance to I45"}, {5, "Angle to I45"}, {6, "Link 5"}, {7, "Link 6"}});
    }
    p2->addWidget(stage2_box);
    if (!Slider()) {
        auto* o6_box = new QGroupBox("Pivot O6 Coords", pnl_stage2[1]);
        Field_Rows(o6_box, {{8, "x"}, {9, "y"}});
        p2->addWidget(o6_box);
    }
    right->addWidget(pnl_stage2[1]);
    for (auto* panel : pnl_stage2) panel->setVisible(!four_slide);
    // The animation settings Check_Parameters reads; not shown.
    hsc_speed = new QScrollBar(Qt::Horizontal, this);
    hsc_speed->setObjectName("hsc_speed");
    hsc_speed->setRange(0, 32767);
    hsc_speed->hide();
    txt_Cycles = new QLineEdit(this);
    txt_Cycles->setObjectName("txt_Cycles");
    txt_Cycles->hide();
    Make_Number_Box(txt_Cycles, Whole_Number_Between("Cycles", 1, 1000));
    right->addStretch();
    return right;
}

QHBoxLayout* frm_Linkage::Build_Buttons() {
    auto* buttons = new QHBoxLayout;
    cmd_Calc = Button("cmd_Calc", "&Calculate", this);
    cmd_Step = Button("cmd_Step", "&Step", this);
    cmd_Run = Button("cmd_Run", "&Run", this);
    cmd_Plot = Button("cmd_Plot", "Plot Funct", this);
    cmd_MassProp = Button("cmd_MassProp", "Mass Prop", this);
    cmd_Cancel = Button("cmd_Cancel", "< &Back", this);
    cmd_Done = Button("cmd_Done", "&Next >", this);
    for (auto* b : {cmd_Calc, cmd_Step, cmd_Run, cmd_Plot, cmd_MassProp, cmd_Cancel, cmd_Done})
        buttons->addWidget(b);
    if (Slider()) {
        cmd_Redraw = Button("cmd_Redraw", "Redraw", this);
        buttons->insertWidget(1, cmd_Redraw);
        connect(cmd_Redraw, &QPushButton::clicked, this, [this] { Calculate(); });
    }
    return buttons;
}

void frm_Linkage::Wire_Buttons() {
    connect(cmd_Calc, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { cmd_Done_Click(); });
    connect(cmd_Cancel, &QPushButton::clicked, this, [this] { cmd_Cancel_Click(); });
    connect(cmd_MassProp, &QPushButton::clicked, this, [this] { cmd_MassProp_Click(); });
    connect(cmd_Plot, &QPushButton::clicked, this, [this] { cmd_Plot_Click(); });
    connect(cmd_Step, &QPushButton::clicked, this, [this] {
        Trap(In_Screen("cmd_Step_Click"), [this] { Step_Linkage_Setup(Step_Index); });
    });
    connect(cmd_Run, &QPushButton::clicked, this, [] {
        MsgBox("To run the linkage in either forward or reverse direction,\r"
               "click and hold the arrows at either end of the scroll bar.\r"
               "at the bottom of the white graphic window, or drag its scroll button.",
               vbOKOnly + vbInformation);
    });
}

// The options, the time scroll bar and Step Every.
void frm_Linkage::Wire_Options() {
    for (auto* o : opt_Linkage)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) Linkage_Type_Click();
        });
    for (int stage : {1, 2}) {
        auto& opts = stage == 1 ? opt_OpenCross1 : opt_OpenCross2;
        for (auto* o : opts)
            connect(o, &QRadioButton::toggled, this, [this, stage](bool on) {
                if (on) OpenCross_Click(stage);
            });
    }
    for (auto* o : Opt_SVAJ) connect(o, &QRadioButton::clicked, this, [this] { Opt_SVAJ_Click(); });
    connect(hsc_step, &QScrollBar::valueChanged, this, [this] {
        if (!hsc_step->isSliderDown()) Scroll_Position(false);
    });
    connect(hsc_step, &QScrollBar::sliderMoved, this, [this] { Scroll_Position(true); });
    connect(cmb_Steps, &QComboBox::editTextChanged, this, [this] {
        if (!Writing) Edit_Pending = true;
    });
    connect(cmb_Steps, &QComboBox::activated, this, [this] {
        Edit_Pending = true;
        Step_Every();
    });
    connect(cmb_Steps->lineEdit(), &QLineEdit::editingFinished, this, [this] { Step_Every(); });
}

void frm_Linkage::Wire_Menus() {
    connect(mnu_Standard, &QAction::triggered, this, [this] {
        DS.Full_Screen = false;
        Reset_Screen(*this, Design_H, Design_W);
    });
    connect(mnu_Maximize, &QAction::triggered, this, [this] {
        DS.Full_Screen = true;
        Maximize_Screen(*this, Design_H, Design_W);
    });
    connect(mnu_ZoomIn, &QAction::triggered, this, [this] { Zoom(1 / 1.1); });
    connect(mnu_Normal, &QAction::triggered, this, [this] { Zoom(0); });
    connect(mnu_ZoomOut, &QAction::triggered, this, [this] { Zoom(1.1); });
    connect(mnu_Redraw, &QAction::triggered, this, [this] {
        if (Slider())
            Calculate();
        else
            Step_Reset();
    });
    connect(mnu_Close, &QAction::triggered, this, [this] { Close_Form(); });
    connect(mnu_Help, &QAction::triggered, this, [this] {
        const Kind_Screen screen = Screen_Of(Kind);
        const std::string path =
            *screen.Help ? screen.Help : Linkage_Help_Path(Kind_Number(DS.Links));
        Open_Help_Topic(std::string(screen.Name) + ".mnu_Help_Click", path, this);
    });
}

} // namespace velmora
