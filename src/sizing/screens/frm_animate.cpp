// The draw-cam screen's controls and handlers: activation, display modes, surface and path
// switches, rotation, the three radius edits, zoom, print, help and the ways out. The conjugate
// cam is always derived from the primary offset and follower angle saved at activation, and
// leaving the screen puts the primary cam back, so nothing conjugate reaches the design's files.
#include "sizing/screens/frm_animate.h"

#include "engine/screen_sync.h"

#include "platform/canvas_widget.h"
#include "platform/clipboard.h"
#include "platform/help_topics.h"
#include "platform/number_box.h"
#include "platform/page_printer.h"
#include "platform/redraw_timer.h"
#include "platform/row_button.h"
#include "platform/run_modal.h"
#include "platform/screen_caption.h"
#include "platform/screen_instances.h"
#include "plots/canvas.h"
#include "plots/screen_tables.h"
#include "shell/screen_placement.h"
#include "shell/status_strip.h"
#include "sizing/cam_drawing.h"
#include "sizing/cam_picture.h"
#include "sizing/cam_profile.h"
#include "sizing/curvature.h"
#include "sizing/pressure_angle.h"
#include "sizing/prime_radius.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/typed_number.h"
#include "state/ui_port.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
QLabel* Label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

void Options(Option_Array& o, QWidget* parent, QLayout* layout, const char* name, int* model,
             std::initializer_list<std::pair<const char*, const char*>> captions,
             std::function<void(int)> click) {
    auto* group = new QButtonGroup(parent);
    int i = 0;
    for (const auto& [caption, tip] : captions) {
        auto* b = new QRadioButton(caption, parent);
        b->setObjectName(QString("%1(%2)").arg(name).arg(i));
        b->setToolTip(tip);
        group->addButton(b, i++);
        layout->addWidget(b);
        o.Buttons.push_back(b);
    }
    o.Model = model;
    o.Click = std::move(click);
    QObject::connect(group, &QButtonGroup::idClicked, parent, [&o](int id) { o.Select(id); });
}
} // namespace

frm_Animate::frm_Animate(QWidget* parent) : QDialog(parent) {
    Loading = true;
    setObjectName("frm_Animate");
    setWindowTitle(Screen_Caption("frm_Animate"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    lbl_Header = Label(this, "lbl_Header", "");
    lbl_Header->setWordWrap(true);
    outer->addWidget(lbl_Header);
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    auto* left = new QVBoxLayout;
    body->addLayout(left);
    auto* show = new QGroupBox("Display", this);
    auto* show_col = new QVBoxLayout(show);
    Options(opt_Show, this, show_col, "opt_Show", &Show_Index,
            {{"Show Cam ", "Draws the primary cam profile"},
             {"Show Summary", "Shows pressure angles and radii of curvature"},
             {"Show Conjugate", "Draws the conjugate cam profile"}},
            [this](int k) { opt_Show_Click(k); });
    left->addWidget(show);
    auto* surface = new QGroupBox("Surface", this);
    auto* surface_col = new QVBoxLayout(surface);
    Options(Opt_Surface, this, surface_col, "Opt_Surface", &DS.Animate.Opt_Surface,
            {{"Inner Surface", "Show inner surface of track or external cam surface"},
             {"Outer Surface", "Show outer surface of track or internal cam surface"}},
            [this](int k) { Opt_Surface_Click(k, true); });
    left->addWidget(surface);
    auto check = [this, left](QCheckBox*& c, const char* name, const char* caption, const char* tip,
                              void (frm_Animate::*handler)(bool)) {
        c = new QCheckBox(caption, this);
        c->setObjectName(name);
        c->setToolTip(tip);
        connect(c, &QCheckBox::clicked, this, [this, handler](bool on) { (this->*handler)(on); });
        left->addWidget(c);
    };
    check(Chk_Follower, "Chk_Follower", "Follower Path",
          "Show the roller or flat follower in all positions", &frm_Animate::Chk_Follower_Click);
    check(chk_Cutter, "chk_Cutter", "Cutter Path", "Show the cutter in all positions",
          &frm_Animate::chk_Cutter_Click);
    check(chk_Camkey, "chk_Camkey", "Cam vs Machine Zero",
          "Show cam referenced to machine zero instead of cam zero",
          &frm_Animate::chk_Camkey_Click);
    auto box = [this](QLineEdit*& e, const char* name, const char* tip, const char* caption) {
        e = new QLineEdit(this);
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance("-99999.999") + 12);
        e->setObjectName(name);
        e->setToolTip(tip);
        e->setAccessibleName(caption);
        e->installEventFilter(this);
        return e;
    };
    auto* radii = new QGroupBox("Cam Size Data", this);
    auto* grid = new QGridLayout(radii);
    const char* const right_captions[] = {"Prime Radius", "Offset",    "Max Phi",
                                          "Min Phi",      "Min Rho +", "Min Rho -"};
    const char* const right_tips[] = {"",
                                      "",
                                      "Maximum pressure angle",
                                      "Minimum pressure angle",
                                      "Maximum radius of curvature",
                                      "Minimum radius of curvature"};
    for (int i = 0; i < 6; ++i) {
        lbl_Right2[i] = Label(radii, QString("lbl_Right2(%1)").arg(i), right_captions[i]);
        lbl_Right[i] = Label(radii, QString("lbl_Right(%1)").arg(i), "");
        lbl_Right[i]->setToolTip(right_tips[i]);
        grid->addWidget(lbl_Right2[i], i, 0);
    }
    grid->addWidget(box(txt_Prime, "txt_Prime", "Smallest radius to roller center", "Prime Radius"),
                    0, 1);
    grid->addWidget(
        box(txt_Offset, "txt_Offset", "Eccentricity of follower axis from cam center", "Offset"), 1,
        1);
    for (int i = 2; i < 6; ++i) grid->addWidget(lbl_Right[i], i, 1);
    lbl_Follower = Label(radii, "lbl_Follower", "Roller Rad");
    grid->addWidget(lbl_Follower, 6, 0);
    grid->addWidget(box(txt_follower, "txt_follower", "Roller radius (not diameter)", "Roller Rad"),
                    6, 1);
    // Units: lengths beside prime radius, offset, the two radii of curvature and the follower;
    // degrees beside the pressure angles.
    const int length_rows[] = {0, 1, 4, 5, 6};
    for (int k = 0; k < 5; ++k) {
        lbl_Length[k] = Label(radii, QString("lbl_Length(%1)").arg(k), "len");
        grid->addWidget(lbl_Length[k], length_rows[k], 2);
    }
    lbl_Unit[14] = Label(radii, "lbl_Unit(14)", "deg");
    lbl_Unit[16] = Label(radii, "lbl_Unit(16)", "deg");
    grid->addWidget(lbl_Unit[14], 2, 2);
    grid->addWidget(lbl_Unit[16], 3, 2);
    left->addWidget(radii);
    left->addStretch(1);
    Text1 = new QLineEdit(this), Text2 = new QLineEdit(this), Text3 = new QLineEdit(this);
    Text1->setObjectName("Text1"), Text2->setObjectName("Text2"), Text3->setObjectName("Text3");
    for (QLineEdit* t : {Text1, Text2, Text3}) t->hide();
    for (QLineEdit* e : {txt_Prime, txt_follower, txt_Offset})
        connect(e, &QLineEdit::textEdited, this, [this] { Value_Changed = true; });
    connect(txt_Prime, &QLineEdit::editingFinished, this, [this] { txt_Prime_LostFocus(); });
    connect(txt_follower, &QLineEdit::editingFinished, this, [this] { txt_follower_LostFocus(); });
    connect(txt_Offset, &QLineEdit::editingFinished, this, [this] { txt_Offset_LostFocus(); });
    Make_Number_Box(txt_Prime, Positive_Number(""));
    Make_Number_Box(txt_Offset, Any_Number(""));
    Make_Number_Box(txt_follower, Not_Negative_Number(""));

    auto* centre = new QVBoxLayout;
    body->addLayout(centre, 1);
    pnl_Y = Label(this, "pnl_Y", "");
    centre->addWidget(pnl_Y);
    pct_Cam = new Canvas_Widget(this);
    pct_Cam->setObjectName("pct_Cam");
    pct_Cam->setToolTip("Click here to redraw cam");
    pct_Cam->setAccessibleName("Cam picture");
    pct_Cam->setMinimumSize(460, 460);
    pct_Cam->On_Click = [this] { Draw_Cam(); };
    centre->addWidget(pct_Cam, 1);
    pct_Pang = new Canvas_Widget(this);
    pct_Pang->setObjectName("pct_Pang");
    pct_Radcurv = new Canvas_Widget(this);
    pct_Radcurv->setObjectName("pct_Radcurv");
    for (Canvas_Widget* p : {pct_Pang, pct_Radcurv}) {
        p->setMinimumSize(460, 200);
        p->hide();
        centre->addWidget(p, 1);
    }
    pnl_X = Label(this, "pnl_X", "");
    centre->addWidget(pnl_X);
    pnl_initial = Label(this, "pnl_initial",
                        "Note:  Initial follower position is shown at cam zero, not at machine "
                        "zero.  Key is at machine zero.");
    pnl_initial->setWordWrap(true);
    centre->addWidget(pnl_initial);
    auto* step_labels = new QHBoxLayout;
    pnl_Start = Label(this, "pnl_Start", "<-- Start");
    pnl_Time = Label(this, "pnl_Time", "Time ---->");
    pnl_End = Label(this, "pnl_End", "End -->");
    step_labels->addWidget(pnl_Start);
    step_labels->addStretch(1);
    step_labels->addWidget(pnl_Time);
    step_labels->addStretch(1);
    step_labels->addWidget(pnl_End);
    centre->addLayout(step_labels);
    hsc_step = new QScrollBar(Qt::Horizontal, this);
    hsc_step->setObjectName("hsc_step");
    hsc_step->setAccessibleName("Cam angle step");
    hsc_step->setMinimum(0);
    centre->addWidget(hsc_step);
    connect(hsc_step, &QScrollBar::valueChanged, this, [this](int v) { hsc_step_Change(v); });
    connect(hsc_step, &QScrollBar::sliderMoved, this, [this](int v) { hsc_step_Scroll(v); });
    Cam_Picture = &pct_Cam->Surface();
    Pang_Picture = &pct_Pang->Surface();
    Radcurv_Picture = &pct_Radcurv->Surface();

    auto* right = new QVBoxLayout;
    body->addLayout(right);
    // A caption, its value and its unit on one row of a data frame.
    auto data_row = [this](QGridLayout* g, int row, int i, const char* caption, int unit,
                           const char* unit_text, const char* tip) {
        lbl_Left2[i] = Label(this, QString("lbl_Left2(%1)").arg(i), caption);
        lbl_Left[i] = Label(this, QString("lbl_Left(%1)").arg(i), "");
        lbl_Left[i]->setToolTip(tip);
        lbl_Left[i]->setFrameShape(QFrame::Panel);
        lbl_Left[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lbl_Unit[unit] = Label(this, QString("lbl_Unit(%1)").arg(unit), unit_text);
        g->addWidget(lbl_Left2[i], row, 0, 1, 2);
        g->addWidget(lbl_Left[i], row + 1, 0);
        g->addWidget(lbl_Unit[unit], row + 1, 1);
    };
    auto* basic = new QGroupBox("Cam Basic Data", this);
    basic->setObjectName("fra_Basic");
    auto* basic_grid = new QGridLayout(basic);
    data_row(basic_grid, 0, 0, "Cam Omega", 0, "rad/s", "");
    lbl_Left2[1] = Label(this, "lbl_Left2(1)", "Cam Rotates");
    basic_grid->addWidget(lbl_Left2[1], 2, 0, 1, 2);
    auto* rotate_row = new QHBoxLayout;
    Options(opt_Rotate, this, rotate_row, "opt_Rotate", &DS.Animate.opt_Rotate,
            {{"Ccw", "Counterclockwise camshaft rotation"}, {"Cw", "Clockwise shaft rotation"}},
            [this](int k) { opt_Rotate_Click(k); });
    basic_grid->addLayout(rotate_row, 3, 0, 1, 2);
    data_row(basic_grid, 4, 5, "Delta Theta", 3, "deg", "Angular increment for calculation");
    right->addWidget(basic);
    auto* angles = new QGroupBox("Cam Angle Data", this);
    angles->setObjectName("fra_Angles");
    auto* angle_grid = new QGridLayout(angles);
    data_row(angle_grid, 0, 2, "Cam Start Angle", 4, "deg",
             "Machine angle at start of cam functions");
    data_row(angle_grid, 2, 3, "Follower Angle", 1, "deg",
             "Angle of translating follower motion versus x axis");
    data_row(angle_grid, 4, 4, "At Machine Zero, Keyway is at:", 2, "O'clock",
             "Keyway orientation in machine");
    lbl_Left2[4]->setWordWrap(true);
    right->addWidget(angles);

    auto* animation = new QGroupBox("Animation", this);
    animation->setObjectName("pnl_Animation");
    auto* anim = new QGridLayout(animation);
    cmd_Step = new QPushButton("&Step", animation);
    cmd_Step->setObjectName("cmd_Step");
    cmd_Run = new QPushButton("&Run", animation);
    cmd_Run->setObjectName("cmd_Run");
    anim->addWidget(cmd_Step, 0, 0);
    anim->addWidget(cmd_Run, 0, 1);
    const char* const theta_texts[] = {"0", "Cam Theta", "deg"};
    for (int i = 0; i < 3; ++i) {
        lbl_theta[i] = Label(animation, QString("lbl_theta(%1)").arg(i), theta_texts[i]);
        anim->addWidget(lbl_theta[i], 1, i);
    }
    lbl_theta[0]->setToolTip("Current camshaft angle");
    hsc_speed = new QScrollBar(Qt::Horizontal, animation);
    hsc_speed->setObjectName("hsc_speed");
    hsc_speed->setRange(0, 32767);
    hsc_speed->setAccessibleName("Animation Speed");
    lbl_speed = Label(animation, "lbl_speed", "<< Slow    Fast >>");
    anim->addWidget(hsc_speed, 2, 0, 1, 2);
    anim->addWidget(lbl_speed, 2, 2);
    txt_Cycles = new QLineEdit("1", animation);
    txt_Cycles->setObjectName("txt_Cycles");
    txt_Cycles->setToolTip("Number of revolutions in animation");
    txt_Cycles->setAccessibleName("Cycles");
    Make_Number_Box(txt_Cycles, Whole_Number_Between("", 1, 1000));
    cmb_wait = new QComboBox(animation);
    cmb_wait->setObjectName("cmb_wait");
    cmb_wait->setEditable(true);
    cmb_wait->setToolTip("Changes the range of speed control slider");
    cmb_wait->setAccessibleName("Range");
    cmb_wait->addItems({"1", "10", "100", "1000", "10000", "100000"});
    cmb_wait->setCurrentText("10");
    anim->addWidget(txt_Cycles, 3, 0);
    anim->addWidget(cmb_wait, 3, 1);
    right->addWidget(animation);
    right->addStretch(1);
    // A Step while the cam runs ends the run first, then shows the next point.
    connect(cmd_Step, &QPushButton::clicked, this, [this] {
        Stop_Run();
        Stepit_Setup(DS.Step_Index);
    });
    connect(cmd_Run, &QPushButton::clicked, this, [this] { cmd_Run_Click(); });
    connect(cmb_wait, &QComboBox::currentTextChanged, this, [this] { cmb_wait_Change(); });
    Run_Timer = new QTimer(this);
    connect(Run_Timer, &QTimer::timeout, this, [this] {
        if (!Run_Frame()) Stop_Run();
    });

    auto* buttons = new QHBoxLayout;
    cmd_Redraw = Row_Button(this, buttons, "cmd_Redraw", "Draw Cam");
    cmd_AnimatePrint = Row_Button(this, buttons, "cmd_AnimatePrint", "&Print Form");
    cmd_Copy = Row_Button(this, buttons, "cmd_Copy", "&Copy ");
    cmd_Linkage = Row_Button(this, buttons, "cmd_Linkage", "&Draw Linkage");
    cmd_Linkage->hide();
    buttons->addStretch(1);
    cmd_Back = Row_Button(this, buttons, "cmd_Back", "< &Back");
    cmd_Done = Row_Button(this, buttons, "cmd_Done", "&Next >");
    outer->addLayout(buttons);
    Pnl_Status = new Status_Strip(this);
    Pnl_Status->setObjectName("Pnl_Status");
    outer->addWidget(Pnl_Status);
    connect(cmd_Redraw, &QPushButton::clicked, this, [this] { Draw_Cam(); });
    connect(cmd_AnimatePrint, &QPushButton::clicked, this, [this] { cmd_AnimatePrint_Click(); });
    connect(cmd_Copy, &QPushButton::clicked, this, [this] { Copy_Screen(this); });
    connect(cmd_Back, &QPushButton::clicked, this, [this] { cmd_Back_Click(); });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { cmd_Done_Click(); });
    Build_Menus();
    opt_Show.Show();
    resize(11850 / 15, 9480 / 15);
    Loading = false;
}

void frm_Animate::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Activate();
}

bool frm_Animate::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, e);
}

void frm_Animate::Set_Box(QLineEdit* box, const std::string& text) {
    const QSignalBlocker block(box);
    box->setText(QString::fromStdString(text));
}

void frm_Animate::Enable_Box(QLineEdit* box, bool enabled) {
    box->setEnabled(enabled);
    box->setStyleSheet(enabled ? "QLineEdit { background-color: #FFFF00; }"
                               : "QLineEdit { background-color: #C0C0C0; }");
}

void frm_Animate::Set_Check(QCheckBox* box, bool ticked) {
    if (box->isChecked() == ticked) return;
    {
        const QSignalBlocker block(box);
        box->setChecked(ticked);
    }
    if (box == Chk_Follower)
        Chk_Follower_Click(ticked);
    else if (box == chk_Cutter)
        chk_Cutter_Click(ticked);
    else
        chk_Camkey_Click(ticked);
}

void frm_Animate::Activate() {
    DS.Animate_Activating = true;
    Fit_Screen(*this, 9480, 11850);
    Start_Redraw_Timer(this, 0, [this] { Timer_Tick(); });
    cmd_AnimatePrint->setEnabled(true);
    cmd_Copy->setEnabled(true);
    lbl_Header->setText(
        QString::fromStdString(Titlebox_Text()).replace("\r\n", "\n").replace('\r', '\n'));
    SizeCam_Screen().SizeCam();
    Show_Cam_Size_Data();
    Update_Animate_Data();
    Busy = true;
    cmd_Linkage->hide();
    Opt_Surface.Show();
    Opt_Surface_Click(0, Opt_Surface.Selected(0));
    chk_Cutter_Click(chk_Cutter->isChecked());
    chk_Camkey_Click(chk_Camkey->isChecked());
    Chk_Follower_Click(Chk_Follower->isChecked());
    const bool roller = DS.SizeCam.opt_Foltype == 0;
    if (roller) {
        Enable_Box(txt_Offset, DS.Translating);
        for (QLabel* l : {lbl_Left[3], lbl_Left2[3], lbl_Unit[1]}) l->setVisible(DS.Translating);
        Enable_Box(txt_follower, true);
        lbl_Follower->setText("Folwr Radius");
        Opt_Surface.Buttons[1]->setEnabled(true);
    } else {
        Enable_Box(txt_Offset, false);
        Enable_Box(txt_follower, false);
        if (DS.Translating) lbl_Follower->setText("Folwr Width");
        DS.In_Out = -1;
        Opt_Surface.Buttons[1]->setEnabled(false);
    }
    DS.Versus_Keyway = false;
    Saved_Follower_Angle = DS.Follower_Angle;
    Saved_Offset = DS.Offset;
    opt_Show.Select(DS.Show_Option ? 2 : 0);
    Run_Step_Deg = 5;
    CamProfile();
    DS.Animate_Rotated = false;
    Value_Changed = false;
    Ui().Set_Hourglass(false);
    hsc_speed->setValue(32767 - DS.Anim_Speed);
    txt_Cycles->setText(QString::number(DS.N_Cycles));
    hsc_step->setMaximum(DS.Num_Points);
    hsc_step->setValue(0);
    lbl_theta[0]->setText("0");
    Busy = false;
    Pnl_Status->Refresh();
    DS.Animate_Activating = false;
    DrawProfile();
}

void frm_Animate::Update_Animate_Data() {
    ::Update_Animate_Data();
    const Animate_Input& a = DS.Animate;
    auto q = [](const std::string& t) { return QString::fromStdString(t); };
    for (int i : {0, 2, 3, 4, 5}) lbl_Left[i]->setText(q(a.lbl_Left[i]));
    // The keyway list is filled when the size-cam screen first opens; until then the design's
    // keyway stands. Its entries carry "O'clock" themselves, so the unit is not said twice.
    if (a.lbl_Left[4].empty()) lbl_Left[4]->setText(q(DS.Keyway_Location));
    lbl_Unit[2]->setVisible(!lbl_Left[4]->text().endsWith("O'clock"));
    lbl_Unit[0]->setText(q(a.lbl_Unit0));
    for (int i = 2; i < 6; ++i) lbl_Right[i]->setText(q(a.lbl_Right[i]));
    for (int k = 0; k < 5; ++k) lbl_Length[k]->setText(q(a.lbl_Length[k]));
    Set_Box(txt_Prime, a.txt_Prime);
    Set_Box(txt_Offset, a.txt_Offset);
    Set_Box(txt_follower, a.txt_follower);
    opt_Rotate.Select(DS.SizeCam.opt_Rotate);
}

void frm_Animate::Show_Cam_Size_Data() {
    lbl_Right[2]->setText(QString::fromStdString(FNRoundStr(DS.Phi_Max, 1)));
    lbl_Right[3]->setText(QString::fromStdString(FNRoundStr(DS.Phi_Min, 1)));
    lbl_Right[4]->setText(QString::fromStdString(DS.Rho_Pos_Angle_Text));
    lbl_Right[5]->setText(QString::fromStdString(DS.Rho_Neg_Angle_Text));
    if (DS.Followtype == 2) Set_Box(txt_follower, Str(DS.Face_Width));
    Text1->setText(QString::fromStdString(Str(DS.Animate_Diag.Surface_Radius)));
    Text2->setText(QString::fromStdString(Str(DS.Animate_Diag.Centre_Radius)));
    Text3->setText(QString::fromStdString(
        Str(DS.Animate_Diag.Centre_Radius - DS.Animate_Diag.Surface_Radius)));
}

void frm_Animate::opt_Show_Click(int index) {
    const bool picture = index != 1;
    for (QWidget* w : std::initializer_list<QWidget*>{pnl_Start, pnl_Time, pnl_End, hsc_step, pnl_X,
                                                      pnl_Y, pnl_initial, pct_Cam})
        w->setVisible(picture);
    pct_Pang->setVisible(!picture);
    pct_Radcurv->setVisible(!picture);
    const bool offset_turns = DS.Camtype == Cam_Kind::Radial && DS.Translating;
    if (index == 1) {
        PrintPressMax(*Pang_Picture, *Radcurv_Picture);
        pct_Pang->update();
        pct_Radcurv->update();
        return;
    }
    DS.Show_Option = index == 2;
    DS.Show_Sign = index == 2 ? -1 : 1;
    DS.Follower_Angle = Saved_Follower_Angle + (index == 2 ? 180 : 0);
    if (offset_turns) DS.Offset = index == 2 ? -Saved_Offset : Saved_Offset;
    if (Busy) return;
    Update_Animate_Data();
    Get_Cam_Radii();
    SizeCam_Screen().SizeCam();
    Autopress(DS.Followtype);
    if (!DS.Calc_Cancel) AutoRad(DS.Followtype);
    DS.Calc_Cancel = false;
    Show_Cam_Size_Data();
    CamProfile();
    DrawProfile();
}

void frm_Animate::Opt_Surface_Click(int index, bool value) {
    if (value) DS.In_Out = index == 0 ? -1 : 1;
    DS.Show_Cam_Only = true;
    DS.Show_Follower_Path = false;
    DS.Show_Cutter_Path = false;
    DS.Show_Vs_Machine_Zero = false;
    for (QCheckBox* c : {Chk_Follower, chk_Cutter, chk_Camkey}) {
        const QSignalBlocker block(c);
        c->setChecked(false);
    }
    if (!Busy) Draw_Cam();
}

void frm_Animate::Chk_Follower_Click(bool ticked) {
    if (ticked) {
        DS.Show_Follower_Path = true;
        DS.Show_Cutter_Path = false;
        DS.Show_Vs_Machine_Zero = false;
        Set_Check(chk_Camkey, false);
        Set_Check(chk_Cutter, false);
    } else {
        DS.Show_Follower_Path = false;
        DS.Show_Cam_Only = true;
    }
    if (!Busy && !DS.File_Loaded) DrawProfile();
}

void frm_Animate::chk_Cutter_Click(bool ticked) {
    if (ticked) {
        DS.Show_Cutter_Path = true;
        Set_Check(Chk_Follower, false);
        DS.Show_Follower_Path = false;
        DS.Show_Vs_Machine_Zero = false;
        Set_Check(chk_Camkey, false);
    } else {
        DS.Show_Cutter_Path = false;
        DS.Show_Cam_Only = true;
    }
    if (!Busy) DrawProfile();
}

void frm_Animate::chk_Camkey_Click(bool ticked) {
    if (ticked) {
        DS.Show_Vs_Machine_Zero = true;
        DS.Show_Follower_Path = false;
        Set_Check(Chk_Follower, false);
        DS.Show_Cutter_Path = false;
        Set_Check(chk_Cutter, false);
        DS.Show_Cam_Only = false;
    } else {
        DS.Show_Vs_Machine_Zero = false;
        DS.Show_Cam_Only = true;
    }
    if (!Busy) DrawProfile();
}

void frm_Animate::opt_Rotate_Click(int) {
    if (DS.Animate_Rotated) return;
    const bool ccw = opt_Rotate.Selected(0);
    SizeCam_Screen().opt_Rotate.Select(ccw ? 0 : 1);
    DS.Rotflag = ccw ? 1 : -1;
    if (Busy || DS.Example_Loaded || DS.File_Loaded) return;
    Autopress(DS.Followtype);
    DS.Calc_Cancel = false;
    DrawProfile();
}

// The prime radius and the offset change the pressure angle and the curvature: both are computed
// again (pressure angle first, as the curvature's extremes rely on it) before the profile.
void frm_Animate::Recalculate_And_Draw(bool prime_changed) {
    if (prime_changed) Get_Cam_Radii();
    Autopress(DS.Followtype);
    if (!DS.Calc_Cancel) AutoRad(DS.Followtype);
    DS.Calc_Cancel = false;
    Show_Cam_Size_Data();
    DS.File_Saved = false;
    if (!prime_changed) Get_Cam_Radii();
    CamProfile();
    DS.Calc_Cancel = false;
    DrawProfile();
}

void frm_Animate::txt_Prime_LostFocus() {
    if (!Value_Changed) return;
    const float p =
        static_cast<float>(Model_Value(txt_Prime->text().toStdString(), DS.Number_Format));
    if (!Prime_Radius_Fits(p)) {
        MsgBox(Prime_Radius_Refused, vbOKOnly + vbExclamation);
        Set_Box(txt_Prime, FNRoundStr(DS.Prime_Rad, 3)); // the design keeps its prime radius
        Value_Changed = false;
        return;
    }
    DS.Prime_Rad = p;
    frm_SizeCam& size = SizeCam_Screen();
    size.Set_Box(size.txt_Prime, Str(p));
    Recalculate_And_Draw(true);
    Value_Changed = false;
}

void frm_Animate::txt_Offset_LostFocus() {
    if (!Value_Changed) return;
    const float e =
        static_cast<float>(Model_Value(txt_Offset->text().toStdString(), DS.Number_Format));
    Value_Changed = false;
    if (!Eccentricity_Fits(e)) {
        MsgBox(Eccentricity_Refused, vbOKOnly, "VELMORA");
        Set_Box(txt_Offset, Str(DS.Offset));
        return;
    }
    DS.Offset = e;
    Saved_Offset = DS.Show_Option ? -e : e;
    frm_SizeCam& size = SizeCam_Screen();
    size.Set_Box(size.txt_Offset, Str(Saved_Offset));
    Recalculate_And_Draw(false);
}

void frm_Animate::txt_follower_LostFocus() {
    if (!Value_Changed) return;
    Value_Changed = false;
    if (DS.SizeCam.opt_Foltype != 0) return;
    const float r =
        static_cast<float>(Model_Value(txt_follower->text().toStdString(), DS.Number_Format));
    bool ok = true;
    if (DS.Camtype != Cam_Kind::Linear) Check_Follower_Radius(r, ok);
    if (!ok) {
        Set_Box(txt_follower, DS.Follower_Radius_Text); // the design keeps its follower
        return;
    }
    DS.Follow_Rad = r;
    frm_SizeCam& size = SizeCam_Screen();
    size.Set_Box(size.txt_Follower, Str(r));
    size.Value_Changed = false;
    DS.Follower_Radius_Text = FNRoundStr(r, 3);
    CamProfile();
    DS.Calc_Cancel = false;
    if (!Busy) DrawProfile();
    DS.File_Saved = false;
}

void frm_Animate::DrawProfile() {
    ::DrawProfile(*Cam_Picture);
    Show_Cam_Size_Data();
    pct_Cam->update();
}

void frm_Animate::Draw_Cam() {
    lbl_theta[0]->setText("0");
    if (DS.Camtype != Cam_Kind::Radial)
        ::SizeCam(*Cam_Picture);
    else
        CamProfile();
    DS.Calc_Cancel = false;
    if (!DS.File_Loaded && !Loading) DrawProfile();
    pct_Cam->update();
}

void frm_Animate::Zoom(int step) {
    DS.Zoom_Factor = Zoomed(DS.Zoom_Factor, step);
    Draw_Cam();
}

void frm_Animate::cmd_AnimatePrint_Click() {
    if (Confirm_Screen_Print() != vbYes) return;
    if (!Ui().Printer_Dialog()) return;
    Trap("frm_Animate.cmd_AnimatePrint_Click", [this] {
        Cam_Picture->AutoRedraw = true;
        DrawProfile();
        Print_Picture(this);
        Cam_Picture->AutoRedraw = false;
    });
}

void frm_Animate::Timer_Tick() {
    CamProfile();
    DS.Calc_Cancel = false;
}

// Leaving puts the primary cam back: the conjugate is a view, never the design.
static void Restore_Primary(frm_Animate& s) {
    if (!DS.Show_Option) return;
    DS.Show_Option = false;
    DS.Show_Sign = 1;
    DS.Follower_Angle = s.Saved_Follower_Angle;
    if (DS.Camtype == Cam_Kind::Radial && DS.Translating) DS.Offset = s.Saved_Offset;
    s.opt_Show.Select(0);
    Autopress(DS.Followtype);
    if (!DS.Calc_Cancel) AutoRad(DS.Followtype);
    DS.Calc_Cancel = false;
    CamProfile();
    DS.Calc_Cancel = false;
}

void frm_Animate::cmd_Done_Click() {
    Stop_Run();
    Restore_Primary(*this);
    hide();
    if (!DS.Animate_First) {
        const int answer = MsgBox(
            "To export the follower coordinates, \ruse the menu pulldown File/Export/Profile,"
            "\ror print desired data to disk with the Print button.\r\rTo suppress this "
            "message on further calculations, hit Cancel.",
            vbOKCancel + vbInformation);
        if (answer == vbCancel) DS.Animate_First = true;
    }
    Set_Homeform_Buttons();
}

void frm_Animate::cmd_Back_Click() {
    Stop_Run();
    Restore_Primary(*this);
    hide();
    DS.Example_Loaded = false;
    if (DS.CompCam_Calc) {
        Ui().Show_Home_Screen();
        return;
    }
    frm_SizeCam& size = SizeCam_Screen();
    Centerform(size);
    Show_Screen_Modal(size);
}

void frm_Animate::Show_Help_Text(const std::vector<std::string>& lines) {
    Help_Text.clear();
    for (const std::string& line : lines) Help_Text += line + "\r";
    MsgBox(Help_Text, vbOKOnly + vbInformation);
}

void frm_Animate::Build_Menus() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* help = bar->addMenu("Help");
    auto item = [this, help](const char* name, const char* text, std::function<void()> f) {
        help->addAction(text, this, std::move(f))->setObjectName(name);
    };
    item("mnu_general", "General", [this] {
        Show_Help_Text(
            {"This form shows and animates the cam profile and the",
             "pressure angle and radius of curvature ranges.  The Show Summary",
             "button gives more detail on these parameters.",
             "The Run button animates it and the Linkage button takes you to that screen.", "",
             "You can change prime and roller radii and offset to optimize ",
             "the design. The Back button takes you to the Size Cam screen where  ",
             "you can change the other parameters that affect the design.", ""});
        Open_Help_For("frm_Animate.mnu_general", this);
    });
    item("mnu_Prime", "Prime Radius", [this] { Open_Help_For("frm_Animate.mnu_Prime", this); });
    item("mnu_Roller", "Roller Radius", [this] {
        Show_Help_Text({"The radius of the roller should be less than the ",
                        "minimum radius of curvature by a comfortable margin.",
                        "A factor of 2 is sufficient, and 1.5 is minimal.", ""});
    });
    item("mnu_Offset", "Offset", [this] { Open_Help_For("frm_Animate.mnu_Offset", this); });
    item("mnu_Phi", "Pressure Angle (Phi)", [this] {
        Open_Help_Topic("frm_animate.mnu_Phi_Click", Phi_Help_Path(DS.Camtype, DS.Translating),
                        this);
    });
    item("mnu_Rho", "Radius of Curvature (Rho)",
         [this] { Open_Help_For("frm_Animate.mnu_Rho", this); });
    mnu_plus = bar->addAction("Zoom In", this, [this] { Zoom(-1); });
    mnu_plus->setObjectName("mnu_plus");
    mnu_Normal = bar->addAction("Normal", this, [this] { Zoom(0); });
    mnu_Normal->setObjectName("mnu_Normal");
    mnu_minus = bar->addAction("Zoom Out", this, [this] { Zoom(1); });
    mnu_minus->setObjectName("mnu_minus");
    mnu_Replot = bar->addAction("Redraw", this, [this] { DrawProfile(); });
    mnu_Replot->setObjectName("mnu_Replot");
}

frm_Animate& Animate_Screen() {
    return Screen_Instance<frm_Animate>();
}
