// The linkage screen of the fourbar and the Watt II sixbar, and the two slider screens.
#include "linkage/screens/frm_linkage.h"

#include "design/calculate.h"
#include "linkage/geometry_fields.h"
#include "linkage/link_arrays.h"
#include "linkage/linkage_drawing.h"
#include "linkage/position_driver.h"
#include "linkage/screens/frm_linkage_type.h"
#include "linkage/screens/frm_linkplots.h"
#include "linkage/screens/frm_massprop.h"
#include "platform/canvas_widget.h"
#include "platform/help_topics.h"
#include "platform/number_box.h"
#include "platform/redraw_timer.h"
#include "platform/screen_caption.h"
#include "platform/screen_instances.h"
#include "shell/screen_placement.h"
#include "shell/screen_table.h"
#include "shell/status_strip.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/run_time_error.h"
#include "state/text_codec.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <set>

namespace {
constexpr int Design_H = 9480, Design_W = 11850;
// Unit label beside each field (-1: the fixed "deg" label, -2: no field on this screen).
constexpr int Unit_Of_Field[22] = {-1, 1, 2, 3,  9,  -1, 7,  8,  11, 12, -2,
                                   -2, 5, 6, -2, -2, -2, -2, -2, -2, 0,  4};

std::map<const Linkage_Screen_Input*, std::function<Canvas*()>>& Pictures() {
    static std::map<const Linkage_Screen_Input*, std::function<Canvas*()>> m;
    return m;
}

Canvas* Picture_Of(const Linkage_Screen_Input& model) {
    const auto it = Pictures().find(&model);
    return it == Pictures().end() ? nullptr : it->second();
}

void Install_Drawing_Hooks() {
    auto& hooks = Linkage_Drawing_Hooks();
    hooks.Draw_Position = [](Linkage_Screen_Input& frm, int p) {
        Canvas* pict = Picture_Of(frm);
        if (!pict) return;
        AutoScale_Linkage(DS.Links, p);
        Linkage_Plot_Setup(*pict, frm);
        Link_Window().Slider_Color = Link_Window().Link_Color;
        DrawLinkage(*pict, p);
    };
    hooks.Clear_Picture = [](Linkage_Screen_Input& frm) {
        if (Canvas* pict = Picture_Of(frm)) pict->Cls();
    };
}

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
} // namespace

void Register_Link_Picture(Linkage_Screen_Input& model, std::function<Canvas*()> picture) {
    Install_Drawing_Hooks();
    Pictures()[&model] = std::move(picture);
}

void Forget_Link_Picture(const Linkage_Screen_Input& model) {
    Pictures().erase(&model);
}

Linkage_Screen_Input& Model_Of(Link_Screen_Kind kind) {
    switch (kind) {
    case Link_Screen_Kind::Fourslide:
        return DS.CamSlider4;
    case Link_Screen_Kind::Sixslide:
        return DS.CamSlider6;
    default:
        return DS.Linkage_Screen;
    }
}

const char* Name_Of(Link_Screen_Kind kind) {
    switch (kind) {
    case Link_Screen_Kind::Fourslide:
        return "frm_CamSlider4";
    case Link_Screen_Kind::Sixslide:
        return "frm_CamSlider6";
    default:
        return "frm_Linkage";
    }
}

namespace {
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

frm_Linkage::frm_Linkage(QWidget* parent) : frm_Linkage(Link_Screen_Kind::Linkage, parent) {}

// The model outlives its screen: a drawing asked for after the screen is gone finds no picture.
frm_Linkage::~frm_Linkage() {
    Forget_Link_Picture(Model);
}

frm_Linkage::frm_Linkage(Link_Screen_Kind kind, QWidget* parent)
    : QDialog(parent), Kind(kind), Model(Model_Of(kind)) {
    const bool four_slide = kind == Link_Screen_Kind::Fourslide;
    const bool six_slide = kind == Link_Screen_Kind::Sixslide;
    setObjectName(Name_Of(kind));
    setWindowTitle(four_slide  ? QString::fromStdString(DS.Program_Title) + "Fourbar Slider Linkage"
                   : six_slide ? QString::fromStdString(DS.Program_Title) + "Sixbar Slider Linkage"
                               : Screen_Caption("frm_Linkage"));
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

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menu);
    lbl_Header = new QLabel(this);
    lbl_Header->setObjectName("lbl_Header");
    outer->addWidget(lbl_Header);
    lbl_Header->setVisible(Slider());
    auto* middle = new QHBoxLayout;
    outer->addLayout(middle, 1);

    // The numbered fields, each with its caption and unit label.
    for (int n = 0; n < 22; ++n) {
        txt_Linkout[n] = new QLineEdit(this);
        txt_Linkout[n]->setObjectName(QString("txt_Linkout(%1)").arg(n));
        txt_Linkout[n]->installEventFilter(this);
        connect(txt_Linkout[n], &QLineEdit::textChanged, this, [this, n](const QString& t) {
            Model.txt_Linkout[n] = t.toStdString();
            if (!Writing) Edit_Pending = true;
        });
        connect(txt_Linkout[n], &QLineEdit::editingFinished, this, [this] { Fields_LostFocus(); });
        Make_Number_Box(txt_Linkout[n], Link_Field_Rule(kind, n));
    }
    for (int i = 0; i < 13; ++i) {
        lbl_Units[i] = new QLabel(this);
        lbl_Units[i]->setObjectName(QString("lbl_Units(%1)").arg(i));
    }
    auto field_rows = [this, four_slide](QGroupBox* box,
                                         std::initializer_list<std::pair<int, const char*>> rows) {
        auto* g = new QGridLayout(box);
        int r = 0;
        for (const auto& [n, caption] : rows) {
            auto* label = new QLabel(caption, box);
            label->setBuddy(txt_Linkout[n]);
            txt_Linkout[n]->setAccessibleName(QString("%1 (%2)").arg(caption).arg(n));
            g->addWidget(label, r, 0);
            g->addWidget(txt_Linkout[n], r, 1);
            const bool angle = Unit_Of_Field[n] == -1 || n == 15 || (n == 4 && four_slide);
            g->addWidget(angle ? new QLabel("deg", box) : lbl_Units[Unit_Of_Field[n]], r, 2);
            ++r;
        }
    };

    auto* left = new QVBoxLayout;
    auto* type_box = new QGroupBox("Linkage Type", this);
    auto* type_lay = new QVBoxLayout(type_box);
    opt_Linkage = {Option("opt_Linkage", 0, "Fourbar", type_box),
                   Option("opt_Linkage", 1, "Watt II Sixbar", type_box)};
    for (auto* o : opt_Linkage) type_lay->addWidget(o);
    left->addWidget(type_box);
    type_box->setVisible(!Slider());
    fra_Stage1 = new QGroupBox(four_slide ? "Linkage Mode" : "Stage 1 Mode", this);
    fra_Stage1->setObjectName("fra_Stage1");
    auto* s1 = new QVBoxLayout(fra_Stage1);
    opt_OpenCross1 = {Option("opt_OpenCross1", 0, "Open", fra_Stage1),
                      Option("opt_OpenCross1", 1, "Crossed", fra_Stage1)};
    for (auto* o : opt_OpenCross1) s1->addWidget(o);
    left->addWidget(fra_Stage1);
    fra_Links = new QGroupBox(four_slide ? "Linkage Data" : "Stage 1 Data", this);
    fra_Links->setObjectName("fra_Links");
    if (four_slide)
        field_rows(fra_Links, {{0, "Angle to Roller"},
                               {1, "Link 2"},
                               {2, "Link 3"},
                               {3, "Offset"},
                               {4, "Slider Angle"}});
    else
        field_rows(fra_Links,
                   {{0, "Angle to Roller"}, {1, "Link 2"}, {2, "Link 3"}, {3, "Link 4"}});
    left->addWidget(fra_Links);
    if (!four_slide) {
        auto* o4_box = new QGroupBox("Pivot O4 Coords", this);
        field_rows(o4_box, {{12, "x"}, {13, "y"}});
        left->addWidget(o4_box);
    }
    auto* svaj_box = new QGroupBox("Apply SVAJ to:", this);
    auto* sv = new QVBoxLayout(svaj_box);
    Opt_SVAJ = {Option("Opt_SVAJ", 0, "Cam Arm", svaj_box),
                Option("Opt_SVAJ", 1, "End Effector", svaj_box)};
    for (auto* o : Opt_SVAJ) sv->addWidget(o);
    left->addWidget(svaj_box);
    // Outputs written by the geometry reader; the screen does not show them.
    auto* calc_box = new QGroupBox("Stage 1 Calculated", this);
    field_rows(calc_box, {{20, "Link 1"}, {21, "Theta1"}});
    calc_box->hide();
    left->addStretch();
    middle->addLayout(left);

    auto* centre = new QVBoxLayout;
    if (Slider())
        centre->addWidget(new QLabel(
            "Note:  Initial follower position is shown at cam zero, not at machine zero", this));
    pct_Cam = new Canvas_Widget(this);
    pct_Cam->setObjectName("pct_Cam");
    pct_Cam->setToolTip("Click here to redraw cam");
    pct_Cam->setAccessibleName("pct_Cam");
    pct_Cam->setMinimumSize(7665 / 15, 7605 / 15);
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
    middle->addLayout(centre, 1);

    auto* right = new QVBoxLayout;
    auto* step_box = new QGroupBox(this);
    auto* sg = new QGridLayout(step_box);
    cmb_Steps = new QComboBox(step_box);
    cmb_Steps->setObjectName("cmb_Steps");
    cmb_Steps->setEditable(true);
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
    auto* s2 = new QVBoxLayout(pnl_stage2[0]);
    opt_OpenCross2 = {Option("opt_OpenCross2", 0, "Open", pnl_stage2[0]),
                      Option("opt_OpenCross2", 1, "Crossed", pnl_stage2[0])};
    for (auto* o : opt_OpenCross2) s2->addWidget(o);
    right->addWidget(pnl_stage2[0]);
    pnl_stage2[1] = new QWidget(this);
    pnl_stage2[1]->setObjectName("pnl_stage2(1)");
    auto* p2 = new QVBoxLayout(pnl_stage2[1]);
    auto* stage2_box = new QGroupBox("Stage 2 Data", pnl_stage2[1]);
    if (six_slide) {
        field_rows(stage2_box, {{4, " Distance to I45"},
                                {5, "Angle to I45"},
                                {6, "Link 5"},
                                {7, "Offset"},
                                {15, "Slider Angle"}});
    } else if (!four_slide) {
        field_rows(stage2_box,
                   {{4, " Distance to I45"}, {5, "Angle to I45"}, {6, "Link 5"}, {7, "Link 6"}});
    }
    p2->addWidget(stage2_box);
    if (!Slider()) {
        auto* o6_box = new QGroupBox("Pivot O6 Coords", pnl_stage2[1]);
        field_rows(o6_box, {{8, "x"}, {9, "y"}});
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
    middle->addLayout(right);
    // Fields no group of this screen holds stay hidden.
    for (auto* t : txt_Linkout)
        if (!t->parentWidget() || t->parentWidget() == this) t->hide();
    // Likewise unit labels of fields this kind of linkage has not: left on the screen itself they
    // would stand over its menu bar.
    for (auto* u : lbl_Units)
        if (u->parentWidget() == this) u->hide();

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
    outer->addLayout(buttons);
    Status = new Status_Strip(this);
    outer->addWidget(Status);

    Animation_Timer = new QTimer(this);
    Animation_Timer->setObjectName("Animation_Timer");
    Animation_Timer->setSingleShot(true);
    connect(Animation_Timer, &QTimer::timeout, this, [this] { Animation_Tick(); });

    Picture = &pct_Cam->Surface();
    Register_Link_Picture(Model, [this] { return Picture; });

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
        const int links = DS.Links;
        const std::string path =
            Kind == Link_Screen_Kind::Fourslide  ? "/helpfiles/velmora/Fourslide_Help.pdf"
            : Kind == Link_Screen_Kind::Sixslide ? "/helpfiles/velmora/Sixslide_Help.pdf"
            : links == 4 || links == 6           ? Linkage_Help_Path(links)
                                                 : std::string();
        Open_Help_Topic(std::string(Name_Of(Kind)) + ".mnu_Help_Click", path, this);
    });

    // Load.
    Trap(In_Screen("Form Load"), [this] {
        Writing = true;
        for (const char* s : Step_Choices) cmb_Steps->addItem(s);
        cmb_Steps->setEditText("1");
        Writing = false;
        resize(Design_W / 15, Design_H / 15);
    });
}

void frm_Linkage::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Activate();
}

std::string frm_Linkage::In_Screen(const std::string& handler) const {
    switch (Kind) {
    case Link_Screen_Kind::Fourslide:
        return handler + " in frm_camslider4";
    case Link_Screen_Kind::Sixslide:
        return handler + " in frm_camslider6";
    default:
        return handler + " in frm_Linkage";
    }
}

void frm_Linkage::Get_Fields() {
    switch (Kind) {
    case Link_Screen_Kind::Fourslide:
        Get_Fourslide_Geometry();
        break;
    case Link_Screen_Kind::Sixslide:
        Get_Fourbar_Geometry(Model);
        Get_Sixslide_Geometry();
        break;
    default:
        Get_Fourbar_Geometry(Model);
        Get_Sixbar_Geometry(Model);
    }
    Show_Fields();
}

void frm_Linkage::Put_Fields() {
    switch (Kind) {
    case Link_Screen_Kind::Fourslide:
        Put_Fourslide_Geometry();
        break;
    case Link_Screen_Kind::Sixslide:
        Put_Fourbar_Geometry(Model);
        Put_Sixslide_Geometry();
        break;
    default:
        Put_Fourbar_Geometry(Model);
        Put_Sixbar_Geometry(Model);
    }
    Show_Fields();
}

void frm_Linkage::Show_Fields() {
    Writing = true;
    for (int n = 0; n < 22; ++n)
        txt_Linkout[n]->setText(QString::fromStdString(Model.txt_Linkout[n]));
    for (int i = 0; i < 13; ++i) lbl_Units[i]->setText(QString::fromStdString(Model.lbl_Units[i]));
    Writing = false;
}

void frm_Linkage::Activate() {
    Trap(In_Screen("Form Activate"), [this] {
        auto& s = DS;
        Activating = true;
        Fit_Screen(*this, Design_H, Design_W);
        lbl_Header->setText(
            QString::fromStdString(Titlebox_Text()).replace("\r\n", "\n").replace('\r', '\n'));
        // The slider screens calculate at the first tick; this screen has calculated by then.
        // A screen hidden before the first tick has handed over: its deferred action is void.
        Start_Redraw_Timer(this, 0, [this] {
            if (!isVisible()) return;
            if (Slider())
                Calculate();
            else
                Step_Reset();
        });
        Picture->Cls();
        s.Fourbar_Slider = Kind == Link_Screen_Kind::Fourslide;
        s.Sixbar_Slider = Kind == Link_Screen_Kind::Sixslide;
        s.Linkage_Kind = Slider() ? (s.Fourbar_Slider ? "Fourslide" : "Sixslide") : "Linkage";
        Ui().Set_Hourglass(true);
        cmd_Done->setEnabled(false);
        if (Slider())
            for (auto* b : {cmd_Plot, cmd_MassProp, cmd_Step, cmd_Run}) b->setEnabled(false);
        cmd_Calc->setEnabled(true);
        Opt_SVAJ[s.Drive_End_Effector ? 1 : 0]->setChecked(true);
        s.SVAJ_Point_Changed = false;
        for (auto* o : Opt_SVAJ) o->setEnabled(s.Position_Solved);
        s.Link_Steps = CInt(static_cast<double>(s.Num_Points) / std::max(1, s.Link_Step_Mode));
        Dimension_Link_Arrays(s.Num_Points);
        CamUnits(s.WhichUnit, s.Unit_Labels, s.Max_Plot_Vars + 1);
        Model.hsc_speed = 32767 - s.Anim_Speed;
        Model.txt_Cycles = Str(s.N_Cycles);
        hsc_speed->setValue(Model.hsc_speed);
        txt_Cycles->setText(QString::fromStdString(Model.txt_Cycles));
        Step_Setup_Active = true;
        hsc_step->setMaximum(s.Num_Points);
        hsc_step->setValue(0);
        Step_Setup_Active = false;
        if (!Slider()) {
            if (s.Links == 4) opt_Linkage[0]->setChecked(true);
            if (s.Links == 6) opt_Linkage[1]->setChecked(true);
            Linkage_Type_Click();
        }
        AutoScale_Linkage(s.Links, 0);
        Ui().Set_Hourglass(false);
        if (!Slider()) s.Sixbar_Type = "W";
        Put_Fields();
        Get_OpenCross(Model);
        opt_OpenCross1[Model.opt_OpenCross1[1] ? 1 : 0]->setChecked(true);
        if (s.Links >= 6) opt_OpenCross2[Model.opt_OpenCross2[1] ? 1 : 0]->setChecked(true);
        if (s.File_Loaded || s.Back_From_MassProp || s.Back_From_Linkplots) {
            Calculate();
        } else {
            cmd_Calc->setEnabled(true);
            Picture->Cls();
        }
        s.Linkage_Plot = true;
        s.Back_From_MassProp = s.Back_From_Linkplots = false;
        Activating = false;
        Status->Refresh();
        if (Slider()) return;
        Picture->Cls();
        Calculate();
    });
    Activating = false;
}

void frm_Linkage::Calculate() {
    if (!Check_Focused_Number_Box(this)) return;
    Trap(In_Screen("cmd_calc"), [this] {
        auto& s = DS;
        cmd_Done->setEnabled(true);
        if (s.Input_Changed) s.File_Loaded = false;
        Get_Fields();
        // A shaft at rest has no cycle time: the run stops with the division-by-zero report.
        Calculate_Design_Linkage(Model, Connect_Status);
        if (s.Position_Solved)
            for (auto* o : Opt_SVAJ) o->setEnabled(true);
        Step_Reset();
        for (auto* b : {cmd_Done, cmd_Plot, cmd_MassProp, cmd_Step, cmd_Run}) b->setEnabled(true);
        Ui().Set_Hourglass(false);
        Status->Refresh();
        Ui().Results_Changed();
    });
}

void frm_Linkage::Linkage_Type_Click() {
    Trap(In_Screen("opt_Linkage_Click"), [this] {
        const bool four = opt_Linkage[0]->isChecked();
        DS.Links = four ? 4 : 6;
        for (auto* p : pnl_stage2) p->setVisible(!four);
        fra_Stage1->setTitle(four ? "Fourbar Mode" : "Stage 1 Mode");
        fra_Links->setTitle(four ? "Fourbar Data" : "Stage 1 Data");
        Picture->Cls();
        pct_Cam->update();
    });
}

void frm_Linkage::OpenCross_Click(int stage) {
    const std::string name =
        In_Screen(stage == 1 ? "opt_OpenCross1_Click" : "opt_OpenCross2_Click");
    Trap(name, [this, stage] {
        auto& opts = stage == 1 ? opt_OpenCross1 : opt_OpenCross2;
        auto& model = stage == 1 ? Model.opt_OpenCross1 : Model.opt_OpenCross2;
        int& open_cross = stage == 1 ? DS.Open_Cross_1 : DS.Open_Cross_2;
        int& flag = stage == 1 ? DS.Assemflag1 : DS.Assemflag2;
        const bool crossed = opts[1]->isChecked();
        model = {!crossed, crossed};
        open_cross = crossed ? 2 : 1;
        flag = crossed ? 1 : -1;
        if (!Activating) Calculate();
    });
}

void frm_Linkage::Opt_SVAJ_Click() {
    Trap(In_Screen("Opt_SVAJ_Click"), [this] {
        DS.SVAJ_Point_Changed = true;
        DS.Drive_End_Effector = Opt_SVAJ[1]->isChecked();
        cmd_Done->setEnabled(false);
    });
}

void frm_Linkage::cmd_Done_Click() {
    Trap(In_Screen("cmd_Done"), [this] {
        auto& s = DS;
        const QDateTime now = QDateTime::currentDateTime();
        s.Design_Time = now.toString("h:mm:ss AP").toStdString();
        s.Design_Date = now.toString("M/d/yyyy").toStdString();
        s.File_Saved = false;
        Animation_Timer->stop();
        if (s.SVAJ_Point_Changed) {
            const char* const tail =
                "This requires that you recalculate the cam profile. The cam\r"
                "pressure angles and radii of curvature will also change.\r\r"
                "You will now be taken back to the Sizecam Screen to regenerate these data.\r";
            const std::string head =
                s.Drive_End_Effector
                    ? "You have chosen to apply the SVAJ functions to the end effector \r"
                      "of the linkage rather than to the cam follower arm directly.\r\r"
                    : "You have changed the point of application of the SVAJ functions.\r";
            MsgBox(head + tail, vbOKOnly + vbInformation);
            s.Sized = false;
            Picture->Cls();
            hide();
            if (QDialog* size = Built_Screen("frm_SizeCam")) {
                Centerform(*size);
                size->show();
            }
        } else {
            if (!Slider()) Picture->Cls();
            hide();
        }
        s.Linkage_Plot = false;
    });
}

void frm_Linkage::cmd_Cancel_Click() {
    Trap(In_Screen("cmd_Cancel"), [this] {
        DS.Linkage_Plot = false;
        Animation_Timer->stop();
        Picture->Cls();
        hide();
        auto& picker = Linkage_Type_Screen();
        Centerform(picker);
        picker.show();
    });
}

void frm_Linkage::cmd_MassProp_Click() {
    Trap(In_Screen("cmd_MassProp_Click"), [this] {
        QDialog* next = DS.Links == 4   ? static_cast<QDialog*>(&MassProp4_Screen())
                        : DS.Links == 6 ? static_cast<QDialog*>(&MassProp6_Screen())
                                        : nullptr;
        if (!next) return;
        Centerform(*next);
        hide();
        next->show();
    });
}

void frm_Linkage::cmd_Plot_Click() {
    Trap(In_Screen("cmd_Plot"), [this] {
        hide();
        auto& next = Linkplots_Screen();
        Centerform(next);
        next.show();
    });
}

void frm_Linkage::Fields_LostFocus() {
    Trap(In_Screen("txt_Linkout_LostFocus"), [this] {
        if (!Edit_Pending) return;
        Get_Fields();
        Picture->Cls();
        pct_Cam->update();
        Edit_Pending = false;
    });
}

void frm_Linkage::Zoom(double factor) {
    DS.Zoom_Factor = factor == 0 ? 1.0f : static_cast<float>(DS.Zoom_Factor * factor);
    Calculate();
}

void frm_Linkage::Close_Form() {
    if (DS.Linkageflag)
        cmd_Done_Click();
    else
        cmd_Cancel_Click();
}

frm_Linkage& Linkage_Screen() {
    return Screen_Instance<frm_Linkage>();
}

frm_CamSlider4& CamSlider4_Screen() {
    return Screen_Instance<frm_CamSlider4>();
}

frm_CamSlider6& CamSlider6_Screen() {
    return Screen_Instance<frm_CamSlider6>();
}
