// The draw-cam screen's controls, built box by box: the display and surface options and the path
// switches, the cam size data with its three radius edits, the pictures and the step bar, the
// basic and angle data, the animation panel and the command row. The builders run in the order
// the focus passes the controls.
#include "sizing/screens/frm_animate.h"

#include "platform/canvas_widget.h"
#include "platform/clipboard.h"
#include "platform/number_box.h"
#include "platform/row_button.h"
#include "platform/screen_caption.h"
#include "platform/screen_labels.h"
#include "platform/status_strip.h"
#include "plots/screen_tables.h"
#include "state/design_state.h"
#include "state/typed_number.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

frm_Animate::frm_Animate(QWidget* parent) : QDialog(parent) {
    Loading = true;
    setObjectName("frm_Animate");
    setWindowTitle(Screen_Caption("frm_Animate"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    lbl_Header = Named_Label(this, "lbl_Header", "");
    lbl_Header->setWordWrap(true);
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    auto* left = new QVBoxLayout;
    body->addLayout(left);
    Build_Display_Options(left);
    Build_Path_Checks(left);
    Build_Size_Data(left);
    left->addStretch(1);
    Build_Radius_Edits();

    auto* centre = new QVBoxLayout;
    body->addLayout(centre, 1);
    Build_Pictures(centre);
    Build_Step_Bar(centre);

    // The design's title box heads the right column, which has room for it, so the screen keeps
    // its built height.
    auto* right = new QVBoxLayout;
    body->addLayout(right);
    right->addWidget(lbl_Header);
    Build_Basic_Data(right);
    Build_Angle_Data(right);
    Build_Animation(right);
    right->addStretch(1);

    Build_Commands(outer);
    Build_Menus();
    opt_Show.Show();
    resize(11850 / 15, 9480 / 15);
    Loading = false;
}

void frm_Animate::Build_Display_Options(QVBoxLayout* column) {
    auto* show = new QGroupBox("Display", this);
    auto* show_col = new QVBoxLayout(show);
    Make_Options(opt_Show, this, show_col, "opt_Show", &Show_Index,
                 {{"Show Cam ", "Draws the primary cam profile"},
                  {"Show Summary", "Shows pressure angles and radii of curvature"},
                  {"Show Conjugate", "Draws the conjugate cam profile"}},
                 [this](int k) { opt_Show_Click(k); });
    column->addWidget(show);
    auto* surface = new QGroupBox("Surface", this);
    auto* surface_col = new QVBoxLayout(surface);
    Make_Options(Opt_Surface, this, surface_col, "Opt_Surface", &DS.Animate.Opt_Surface,
                 {{"Inner Surface", "Show inner surface of track or external cam surface"},
                  {"Outer Surface", "Show outer surface of track or internal cam surface"}},
                 [this](int k) { Opt_Surface_Click(k, true); });
    column->addWidget(surface);
}

void frm_Animate::Build_Path_Checks(QVBoxLayout* column) {
    auto check = [this, column](QCheckBox*& c, const char* name, const char* caption,
                                const char* tip, void (frm_Animate::*handler)(bool)) {
        c = new QCheckBox(caption, this);
        c->setObjectName(name);
        c->setToolTip(tip);
        connect(c, &QCheckBox::clicked, this, [this, handler](bool on) { (this->*handler)(on); });
        column->addWidget(c);
    };
    check(Chk_Follower, "Chk_Follower", "Follower Path",
          "Show the roller or flat follower in all positions", &frm_Animate::Chk_Follower_Click);
    check(chk_Cutter, "chk_Cutter", "Cutter Path", "Show the cutter in all positions",
          &frm_Animate::chk_Cutter_Click);
    check(chk_Camkey, "chk_Camkey", "Cam vs Machine Zero",
          "Show cam referenced to machine zero instead of cam zero",
          &frm_Animate::chk_Camkey_Click);
}

// Prime radius and offset, the pressure angles and radii of curvature, the follower radius: a
// caption, a value and a unit a row.
void frm_Animate::Build_Size_Data(QVBoxLayout* column) {
    auto box = [this](QLineEdit*& e, const char* name, const char* tip, const char* caption) {
        e = new QLineEdit(this);
        // As wide as its numbers need, so the picture beside keeps the room.
        e->setFixedWidth(e->fontMetrics().horizontalAdvance("-9999.999") + 12);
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
        lbl_Right2[i] = Named_Label(radii, QString("lbl_Right2(%1)").arg(i), right_captions[i]);
        lbl_Right[i] = Named_Label(radii, QString("lbl_Right(%1)").arg(i), "");
        lbl_Right[i]->setToolTip(right_tips[i]);
        grid->addWidget(lbl_Right2[i], i, 0);
    }
    grid->addWidget(box(txt_Prime, "txt_Prime", "Smallest radius to roller center", "Prime Radius"),
                    0, 1);
    grid->addWidget(
        box(txt_Offset, "txt_Offset", "Eccentricity of follower axis from cam center", "Offset"), 1,
        1);
    for (int i = 2; i < 6; ++i) grid->addWidget(lbl_Right[i], i, 1);
    lbl_Follower = Named_Label(radii, "lbl_Follower", "Roller Rad");
    grid->addWidget(lbl_Follower, 6, 0);
    grid->addWidget(box(txt_follower, "txt_follower", "Roller radius (not diameter)", "Roller Rad"),
                    6, 1);
    // Units: lengths beside prime radius, offset, the two radii of curvature and the follower;
    // degrees beside the pressure angles.
    const int length_rows[] = {0, 1, 4, 5, 6};
    for (int k = 0; k < 5; ++k) {
        lbl_Length[k] = Named_Label(radii, QString("lbl_Length(%1)").arg(k), "len");
        grid->addWidget(lbl_Length[k], length_rows[k], 2);
    }
    lbl_Unit[14] = Named_Label(radii, "lbl_Unit(14)", "deg");
    lbl_Unit[16] = Named_Label(radii, "lbl_Unit(16)", "deg");
    grid->addWidget(lbl_Unit[14], 2, 2);
    grid->addWidget(lbl_Unit[16], 3, 2);
    column->addWidget(radii);
}

// The three radius edits redraw the cam when left; Text1 to Text3 are hidden holders.
void frm_Animate::Build_Radius_Edits() {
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
}

// The cam picture (a click redraws it), the pressure angle and curvature pictures the summary
// shows in its place, the coordinate panels and the note on the follower's position.
void frm_Animate::Build_Pictures(QVBoxLayout* column) {
    pnl_Y = Named_Label(this, "pnl_Y", "");
    column->addWidget(pnl_Y);
    const Cam_Pictures pictures =
        Make_Cam_Pictures(this, column, {240, 240}, {240, 120}, [this] { Draw_Cam(); });
    pct_Cam = pictures.Cam, pct_Pang = pictures.Pang, pct_Radcurv = pictures.Radcurv;
    pnl_X = Named_Label(this, "pnl_X", "");
    column->addWidget(pnl_X);
    pnl_initial =
        Named_Label(this, "pnl_initial",
                    "Note:  Initial follower position is shown at cam zero, not at machine "
                    "zero.  Key is at machine zero.");
    pnl_initial->setWordWrap(true);
    column->addWidget(pnl_initial);
    Cam_Picture = &pct_Cam->Surface();
    Pang_Picture = &pct_Pang->Surface();
    Radcurv_Picture = &pct_Radcurv->Surface();
}

// The bar that steps the cam through its cycle, under its start, time and end marks.
void frm_Animate::Build_Step_Bar(QVBoxLayout* column) {
    auto* step_labels = new QHBoxLayout;
    pnl_Start = Named_Label(this, "pnl_Start", "<-- Start");
    pnl_Time = Named_Label(this, "pnl_Time", "Time ---->");
    pnl_End = Named_Label(this, "pnl_End", "End -->");
    step_labels->addWidget(pnl_Start);
    step_labels->addStretch(1);
    step_labels->addWidget(pnl_Time);
    step_labels->addStretch(1);
    step_labels->addWidget(pnl_End);
    column->addLayout(step_labels);
    hsc_step = new QScrollBar(Qt::Horizontal, this);
    hsc_step->setObjectName("hsc_step");
    hsc_step->setAccessibleName("Cam angle step");
    hsc_step->setMinimum(0);
    column->addWidget(hsc_step);
    connect(hsc_step, &QScrollBar::valueChanged, this, [this](int v) { hsc_step_Change(v); });
    connect(hsc_step, &QScrollBar::sliderMoved, this, [this](int v) { hsc_step_Scroll(v); });
}

// A caption, its value and its unit on one row of a data frame; a caption too long for that
// (the keyway's) stands over them.
void frm_Animate::Data_Row(QGridLayout* g, int row, int i, const char* caption, int unit,
                           const char* unit_text, const char* tip, bool caption_above) {
    lbl_Left2[i] = Named_Label(this, QString("lbl_Left2(%1)").arg(i), caption);
    lbl_Left[i] = Named_Label(this, QString("lbl_Left(%1)").arg(i), "");
    lbl_Left[i]->setToolTip(tip);
    lbl_Left[i]->setFrameShape(QFrame::Panel);
    lbl_Left[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_Unit[unit] = Named_Label(this, QString("lbl_Unit(%1)").arg(unit), unit_text);
    if (caption_above) {
        g->addWidget(lbl_Left2[i], row, 0, 1, 3);
        g->addWidget(lbl_Left[i], row + 1, 0, 1, 2);
        g->addWidget(lbl_Unit[unit], row + 1, 2);
        return;
    }
    g->addWidget(lbl_Left2[i], row, 0);
    g->addWidget(lbl_Left[i], row, 1);
    g->addWidget(lbl_Unit[unit], row, 2);
}

// Cam speed, the direction it turns and the calculation step.
void frm_Animate::Build_Basic_Data(QVBoxLayout* column) {
    auto* basic = new QGroupBox("Cam Basic Data", this);
    basic->setObjectName("fra_Basic");
    auto* basic_grid = new QGridLayout(basic);
    Data_Row(basic_grid, 0, 0, "Cam Omega", 0, "rad/s", "");
    lbl_Left2[1] = Named_Label(this, "lbl_Left2(1)", "Cam Rotates");
    basic_grid->addWidget(lbl_Left2[1], 1, 0);
    auto* rotate_row = new QHBoxLayout;
    Make_Options(
        opt_Rotate, this, rotate_row, "opt_Rotate", &DS.Animate.opt_Rotate,
        {{"Ccw", "Counterclockwise camshaft rotation"}, {"Cw", "Clockwise shaft rotation"}},
        [this](int k) { opt_Rotate_Click(k); });
    basic_grid->addLayout(rotate_row, 1, 1, 1, 2);
    Data_Row(basic_grid, 2, 5, "Delta Theta", 3, "deg", "Angular increment for calculation");
    column->addWidget(basic);
}

// Where the cam's functions start on the machine, the follower's angle and the keyway.
void frm_Animate::Build_Angle_Data(QVBoxLayout* column) {
    auto* angles = new QGroupBox("Cam Angle Data", this);
    angles->setObjectName("fra_Angles");
    auto* angle_grid = new QGridLayout(angles);
    Data_Row(angle_grid, 0, 2, "Cam Start Angle", 4, "deg",
             "Machine angle at start of cam functions");
    Data_Row(angle_grid, 1, 3, "Follower Angle", 1, "deg",
             "Angle of translating follower motion versus x axis");
    Data_Row(angle_grid, 2, 4, "At Machine Zero, Keyway is at:", 2, "O'clock",
             "Keyway orientation in machine", true);
    lbl_Left2[4]->setWordWrap(true);
    column->addWidget(angles);
}

// Step and Run, the current angle, the speed bar with its range, and the number of revolutions.
void frm_Animate::Build_Animation(QVBoxLayout* column) {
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
        lbl_theta[i] = Named_Label(animation, QString("lbl_theta(%1)").arg(i), theta_texts[i]);
        anim->addWidget(lbl_theta[i], 1, i);
    }
    lbl_theta[0]->setToolTip("Current camshaft angle");
    hsc_speed = new QScrollBar(Qt::Horizontal, animation);
    hsc_speed->setObjectName("hsc_speed");
    hsc_speed->setRange(0, 32767);
    hsc_speed->setAccessibleName("Animation Speed");
    lbl_speed = Named_Label(animation, "lbl_speed", "<< Slow    Fast >>");
    anim->addWidget(lbl_speed, 2, 0, 1, 3);
    anim->addWidget(hsc_speed, 3, 0, 1, 3);
    txt_Cycles = new QLineEdit("1", animation);
    txt_Cycles->setObjectName("txt_Cycles");
    txt_Cycles->setToolTip("Number of revolutions in animation");
    txt_Cycles->setAccessibleName("Cycles");
    txt_Cycles->setMaximumWidth(txt_Cycles->fontMetrics().horizontalAdvance("99999") + 12);
    Make_Number_Box(txt_Cycles, Whole_Number_Between("", 1, 1000));
    cmb_wait = new QComboBox(animation);
    cmb_wait->setObjectName("cmb_wait");
    cmb_wait->setEditable(true);
    cmb_wait->setToolTip("Changes the range of speed control slider");
    cmb_wait->setAccessibleName("Range");
    cmb_wait->addItems({"1", "10", "100", "1000", "10000", "100000"});
    cmb_wait->setCurrentText("10");
    anim->addWidget(txt_Cycles, 4, 0);
    anim->addWidget(cmb_wait, 4, 1, 1, 2);
    column->addWidget(animation);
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
}

// Draw Cam, Print Form, Copy and the hidden Draw Linkage; Back and Next at the far end; the
// status strip below.
void frm_Animate::Build_Commands(QVBoxLayout* outer) {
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
}

} // namespace velmora
