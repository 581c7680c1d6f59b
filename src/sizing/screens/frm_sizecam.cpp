// The size-cam screen's controls, menus and their wiring. The handlers live beside it:
// sizecam_calc.cpp (activation, Calculate, Next, Back), sizecam_inputs.cpp (options, boxes),
// sizecam_display.cpp (views, zoom, print, help).
#include "sizing/screens/frm_sizecam.h"

#include "input/screen_numbers.h"
#include "platform/number_box.h"

#include "platform/canvas_widget.h"
#include "platform/clipboard.h"
#include "platform/row_button.h"
#include "platform/screen_caption.h"
#include "platform/screen_labels.h"
#include "platform/status_strip.h"
#include "plots/screen_tables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/screen_instances.h"
#include "state/design_state.h"
#include "state/text_codec.h"
#include "state/typed_number.h"

namespace velmora {

namespace {
QGroupBox* Frame(QWidget* parent, const char* name, const char* caption) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    return f;
}

// An option array in a frame, its buttons under one another or, for short captions, side by side
// (which keeps the screen's columns within its built height).
void Frame_Options(Option_Array& options, QGroupBox* frame, const char* name, int* model,
                   std::initializer_list<std::pair<const char*, const char*>> captions,
                   std::function<void(int)> click, bool in_a_row = false) {
    QBoxLayout* layout = in_a_row ? static_cast<QBoxLayout*>(new QHBoxLayout(frame))
                                  : static_cast<QBoxLayout*>(new QVBoxLayout(frame));
    Make_Options(options, frame, layout, name, model, captions, std::move(click));
}

// A frame holding one box and its unit label; the box is named for the user by the frame.
QGroupBox* Boxed(QGroupBox* frame, QLineEdit* edit, QLabel* unit) {
    auto* row = new QHBoxLayout(frame);
    edit->setAccessibleName(frame->title());
    row->addWidget(edit);
    row->addWidget(unit);
    return frame;
}

// Two texts of one number (" 2" and "2.000") are the same entry.
bool Same_Number(const std::string& a, const std::string& b) {
    return a == b || Model_Value(a, DS.Number_Format) == Model_Value(b, DS.Number_Format);
}
} // namespace

void frm_SizeCam::Wire_Box(Model_Box& box, const char* name, const char* tip, std::string* model,
                           bool has_change, void (frm_SizeCam::*lost_focus)(), float* value,
                           std::string (*text)(float)) {
    box.Edit = new QLineEdit(this);
    box.Edit->setObjectName(name);
    box.Edit->setToolTip(tip);
    box.Model = model;
    box.Has_Change = has_change;
    box.Value = value;
    box.Text = text;
    Model_Box* b = &box;
    // The guard's writes (a typed number shown as taken, a refused one put back) are the user's
    // entry or none: the box is settled only when the entry is handled.
    Make_Number_Box(box.Edit, Size_Cam_Box_Rule(name), [this, b](const QString& shown) {
        const std::string settled = b->Settled;
        Set_Box(*b, Model_Text(shown));
        b->Settled = settled;
    });
    connect(box.Edit, &QLineEdit::textEdited, this, [this, b](const QString& typed) {
        *b->Model = Model_Text(typed);
        if (b->Has_Change) {
            Value_Changed = true;
            if (b == &txt_ShiftAng) {
                Calc_Needed();
                DS.InputData.txt_ShiftAng = *b->Model;
            }
        }
    });
    // Leaving a box without a new number (the focus taken by a message, the print dialog or
    // another window) is no entry: nothing is read again, cleared or withdrawn.
    connect(box.Edit, &QLineEdit::editingFinished, this, [this, b, lost_focus] {
        if (Same_Number(*b->Model, b->Settled)) return;
        (this->*lost_focus)();
        b->Settled = *b->Model;
    });
}

frm_SizeCam::frm_SizeCam(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_SizeCam");
    setWindowTitle(Screen_Caption("frm_SizeCam"));
    setModal(true);
    Build_Boxes();
    auto* outer = new QVBoxLayout(this);
    Build_Menus();
    lbl_Header = Named_Label(this, "lbl_Header", "");
    lbl_Header->setWordWrap(true);
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left);
    Build_Motion_Options(left);
    Build_Start_Boxes(left);
    left->addStretch(1);
    body->addLayout(Build_Picture_Panel(), 1);
    auto* right = new QVBoxLayout;
    body->addLayout(right);
    // The design's title box heads the right column, where the boxes leave room.
    right->addWidget(lbl_Header);
    Build_Radius_Boxes(right);
    Build_Translating_Boxes(right);
    Build_Oscillating_Boxes(right);
    right->addStretch(1);
    outer->addLayout(Build_Buttons());
    Pnl_Status = new Status_Strip(this);
    Pnl_Status->setObjectName("Pnl_Status");
    outer->addWidget(Pnl_Status);
    resize(11850 / 15, 9480 / 15);
    // A choice the user makes (a click, or the keys, which press the button too) is an entry
    // whatever the design went through before: it is told from the choices code makes while a
    // design is read or a motion program changed.
    for (Option_Array* o :
         {&opt_CamType, &opt_Folmotion, &opt_Foltype, &opt_Rotate, &opt_topbot, &opt_ArmRotate}) {
        QButtonGroup* group = o->Buttons[0]->group();
        connect(group, &QButtonGroup::idPressed, this, [this] { User_Choice = true; });
        connect(group, &QButtonGroup::idClicked, this, [this] { User_Choice = false; });
    }
}

// The numeric boxes, each tied to its text in the input model; the panels below place them.
void frm_SizeCam::Build_Boxes() {
    Size_Cam_Input& m = DS.SizeCam;
    Wire_Box(txt_Prime, "txt_Prime", "Smallest radius to roller center", &m.txt_Prime, false,
             &frm_SizeCam::txt_Prime_LostFocus);
    Wire_Box(txt_Follower, "txt_Follower", "Roller radius (not diameter)", &m.txt_follower, true,
             &frm_SizeCam::txt_Follower_LostFocus, &DS.Follow_Rad, Length_Text);
    Wire_Box(txt_Cutter, "txt_Cutter", "Radius of cutter for cutter compensation calculation",
             &m.txt_Cutter, true, &frm_SizeCam::txt_Cutter_LostFocus, &DS.Cutter_Radius,
             Length_Text);
    Wire_Box(txt_Offset, "txt_Offset", "Eccentricity of follower axis from cam center",
             &m.txt_Offset, false, &frm_SizeCam::txt_Offset_LostFocus, &DS.Offset, Length_Text);
    Wire_Box(txt_folwrangle, "txt_folwrangle", "Angle of translating follower motion versus x axis",
             &m.txt_folwrangle, false, &frm_SizeCam::txt_folwrangle_LostFocus, &DS.Follower_Angle,
             Angle_Text);
    Wire_Box(txt_CLx, "txt_CLx", "X distance from cam center to arm pivot", &m.txt_CLx, true,
             &frm_SizeCam::txt_CLx_LostFocus, &DS.ArmX, Length_Text);
    Wire_Box(txt_CLy, "txt_CLy", "Y distance from cam center to arm pivot", &m.txt_CLy, true,
             &frm_SizeCam::txt_CLy_LostFocus, &DS.ArmY, Length_Text);
    Wire_Box(txt_ArmRadius, "txt_ArmRadius", "Radius from arm pivot to roller center",
             &m.txt_ArmRadius, true, &frm_SizeCam::txt_ArmRadius_LostFocus, &DS.ArmRad,
             Length_Text);
    Wire_Box(txt_ShiftAng, "txt_ShiftAng", "See Help/Left Panel/Cam Start Angle", &m.txt_ShiftAng,
             true, &frm_SizeCam::txt_ShiftAng_LostFocus, &DS.Shift_Angle,
             [](float v) { return CStr(v); });
    txt_ShiftAng.Edit->installEventFilter(this);
}

// Left: cam type, follower motion and type, cam rotation and the surface cut.
void frm_SizeCam::Build_Motion_Options(QVBoxLayout* left) {
    Size_Cam_Input& m = DS.SizeCam;
    fra_Type = Frame(this, "fra_Type", "Cam Type");
    Frame_Options(opt_CamType, fra_Type, "opt_CamType", &m.opt_Camtype,
                  {{"Radial", "Follower moves radially"},
                   {"Axial-Groove", "Follower moves axially"},
                   {"Linear", "Cam moves past follower"},
                   {"Axial-Ribbed", "Follower moves axially"}},
                  [this](int k) { opt_CamType_Click(k); });
    fra_Motion = Frame(this, "fra_Motion", "Follower Motion");
    Frame_Options(opt_Folmotion, fra_Motion, "opt_Folmotion", &m.opt_Folmotion,
                  {{"Translating", "rectilinear follower motion"},
                   {"Oscillating", "angular follower arm motion"}},
                  [this](int k) { opt_Folmotion_Click(k); });
    fra_FolType = Frame(this, "fra_FolType", "Follower Type");
    Frame_Options(
        opt_Foltype, fra_FolType, "opt_Foltype", &m.opt_Foltype, {{"Roller", ""}, {"Flat", ""}},
        [this](int k) { opt_Foltype_Click(k); }, true);
    fra_Rotate = Frame(this, "fra_Rotate", "Cam Rotation");
    Frame_Options(
        opt_Rotate, fra_Rotate, "opt_Rotate", &m.opt_Rotate,
        {{"Ccw", "Counterclockwise camshaft rotation"}, {"Cw", "Clockwise shaft rotation"}},
        [this](int k) { opt_Rotate_Click(k); }, true);
    fra_topbot = Frame(this, "fra_topbot", "Cam Surface");
    const char* surface_tip = "Must calculate and export each track surface of cam separately";
    Frame_Options(
        opt_topbot, fra_topbot, "opt_topbot", &m.opt_topbot,
        {{"Inner", surface_tip}, {"Outer", surface_tip}}, [this](int k) { opt_topbot_Click(k); },
        true);
    for (QWidget* w : {fra_Type, fra_Motion, fra_FolType, fra_Rotate, fra_topbot})
        left->addWidget(w);
}

// Left, below the options: the keyway and the cam start angle; and Autocalc, which stands in
// the row of buttons.
void frm_SizeCam::Build_Start_Boxes(QVBoxLayout* left) {
    SSFrame1 = Frame(this, "SSFrame1", "Keyway At");
    cmb_keyway = new QComboBox(SSFrame1);
    cmb_keyway->setObjectName("cmb_keyway");
    cmb_keyway->setToolTip("Keyway orientation in machine");
    cmb_keyway->setAccessibleName("Keyway At");
    cmb_keyway->addItems({"12 O'clock", "3 O'clock", "6 O'clock", "9 O'clock"});
    (new QVBoxLayout(SSFrame1))->addWidget(cmb_keyway);
    connect(cmb_keyway, &QComboBox::activated, this, [this](int) { cmb_keyway_Click(); });
    SSFrame2 = Frame(this, "SSFrame2", "Cam Start Angle");
    auto* row = new QHBoxLayout(SSFrame2);
    row->addWidget(txt_ShiftAng.Edit);
    txt_ShiftAng.Edit->setAccessibleName("Cam Start Angle");
    row->addWidget(new QLabel("deg", SSFrame2));
    chk_Autocalc = new QCheckBox("Autocalc On", this);
    chk_Autocalc->setObjectName("chk_Autocalc");
    chk_Autocalc->setToolTip("Will calculate when any change is made");
    connect(chk_Autocalc, &QCheckBox::clicked, this, [this](bool on) { chk_Autocalc_Click(on); });
    for (QWidget* w : {SSFrame1, SSFrame2}) left->addWidget(w);
}

// Centre: the cam picture, or in its place the two data panels. The picture is drawn to scale
// and carries no axis captions: without numbers on its axes, "x", "y" and a unit name no scale.
QVBoxLayout* frm_SizeCam::Build_Picture_Panel() {
    auto* centre = new QVBoxLayout;
    const Cam_Pictures pictures = Make_Cam_Pictures(this, centre, {420, 420}, {420, 200}, [this] {
        Clear_Picture();
        cmd_ShowCam_Click();
    });
    pct_Cam = pictures.Cam, pct_Pang = pictures.Pang, pct_Radcurv = pictures.Radcurv;
    pnl_info =
        Named_Label(this, "pnl_info",
                    "Note:  Initial follower position is shown at cam zero, not at machine zero");
    pnl_info->setWordWrap(true);
    centre->addWidget(pnl_info);
    Cam_Picture = &pct_Cam->Surface();
    Pang_Picture = &pct_Pang->Surface();
    Radcurv_Picture = &pct_Radcurv->Surface();
    return centre;
}

// Right: the prime, roller and cutter radii.
void frm_SizeCam::Build_Radius_Boxes(QVBoxLayout* right) {
    for (int i = 0; i < 8; ++i)
        lbl_Unit[i] = Named_Label(this, QString("lbl_Unit(%1)").arg(i), i == 7 ? "deg" : "");
    fra_Prime = Boxed(Frame(this, "fra_Prime", "Prime Radius"), txt_Prime.Edit, lbl_Unit[0]);
    fra_Follower =
        Boxed(Frame(this, "fra_Follower", "Roller Radius"), txt_Follower.Edit, lbl_Unit[1]);
    fra_Cutter = Boxed(Frame(this, "fra_Cutter", "Cutter Radius"), txt_Cutter.Edit, lbl_Unit[6]);
    for (QWidget* w : {fra_Prime, fra_Follower, fra_Cutter}) right->addWidget(w);
}

// Right, for a translating follower: its offset and angle.
void frm_SizeCam::Build_Translating_Boxes(QVBoxLayout* right) {
    pnl_translate = new QWidget(this);
    pnl_translate->setObjectName("pnl_translate");
    auto* col = new QVBoxLayout(pnl_translate);
    col->setContentsMargins(0, 0, 0, 0);
    fra_Offset =
        Boxed(Frame(pnl_translate, "fra_Offset", "Follower Offset"), txt_Offset.Edit, lbl_Unit[2]);
    fra_Angle = Boxed(Frame(pnl_translate, "fra_Angle", "Follower Angle"), txt_folwrangle.Edit,
                      lbl_Unit[7]);
    col->addWidget(fra_Offset);
    col->addWidget(fra_Angle);
    right->addWidget(pnl_translate);
}

// Right, for an oscillating follower: the arm pivot, the arm radius and its rotation.
void frm_SizeCam::Build_Oscillating_Boxes(QVBoxLayout* right) {
    pnl_oscillate = new QWidget(this);
    pnl_oscillate->setObjectName("pnl_oscillate");
    auto* col = new QVBoxLayout(pnl_oscillate);
    col->setContentsMargins(0, 0, 0, 0);
    fra_CL = Frame(pnl_oscillate, "fra_CL", "Follower Arm CL");
    auto* grid = new QGridLayout(fra_CL);
    grid->addWidget(new QLabel("x", fra_CL), 0, 0);
    grid->addWidget(txt_CLx.Edit, 0, 1);
    grid->addWidget(lbl_Unit[3], 0, 2);
    lbl_Yinit = Named_Label(fra_CL, "lbl_Yinit", "y");
    grid->addWidget(lbl_Yinit, 1, 0);
    grid->addWidget(txt_CLy.Edit, 1, 1);
    grid->addWidget(lbl_Unit[4], 1, 2);
    txt_CLx.Edit->setAccessibleName("Follower Arm CL x");
    txt_CLy.Edit->setAccessibleName("Follower Arm CL y");
    fra_Armrad = Boxed(Frame(pnl_oscillate, "fra_Armrad", "Fol Arm Radius"), txt_ArmRadius.Edit,
                       lbl_Unit[5]);
    fra_Armrotate = Frame(pnl_oscillate, "fra_Armrotate", "Fol Arm Rotation");
    Frame_Options(
        opt_ArmRotate, fra_Armrotate, "opt_ArmRotate", &DS.SizeCam.opt_ArmRotate,
        {{"Ccw", "Counterclockwise follower arm rotation"},
         {"Cw", "Clockwise follower arm rotation"}},
        [this](int k) { opt_ArmRotate_Click(k); }, true);
    col->addWidget(fra_CL);
    col->addWidget(fra_Armrad);
    col->addWidget(fra_Armrotate);
    right->addWidget(pnl_oscillate);
}

// The row of buttons under the picture, and their handlers.
QHBoxLayout* frm_SizeCam::Build_Buttons() {
    auto* buttons = new QHBoxLayout;
    cmd_ShowCam = Row_Button(this, buttons, "cmd_ShowCam", "Show Cam");
    cmd_ShowData = Row_Button(this, buttons, "cmd_ShowData", "Show Data");
    cmd_Copy = Row_Button(this, buttons, "cmd_Copy", "&Copy");
    cmd_PrintForm = Row_Button(this, buttons, "cmd_PrintForm", "&Print Form");
    buttons->addStretch(1);
    // Beside Calculate, which it stands in for.
    buttons->addWidget(chk_Autocalc);
    cmd_Cancel = Row_Button(this, buttons, "cmd_Cancel", "< &Back");
    cmd_Calc = Row_Button(this, buttons, "cmd_Calc", "&Calculate");
    cmd_Done = Row_Button(this, buttons, "cmd_Done", "&Next >");
    connect(cmd_Calc, &QPushButton::clicked, this, [this] { cmd_Calc_Click(); });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { cmd_Done_Click(); });
    connect(cmd_Cancel, &QPushButton::clicked, this, [this] { cmd_Cancel_Click(); });
    connect(cmd_ShowCam, &QPushButton::clicked, this, [this] { cmd_ShowCam_Click(); });
    connect(cmd_ShowData, &QPushButton::clicked, this, [this] { cmd_ShowData_Click(); });
    connect(cmd_Copy, &QPushButton::clicked, this, [this] { Copy_Screen(this); });
    connect(cmd_PrintForm, &QPushButton::clicked, this, [this] { cmd_PrintForm_Click(); });
    return buttons;
}

void frm_SizeCam::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Activate();
}

void frm_SizeCam::closeEvent(QCloseEvent* e) {
    if (DS.Sized)
        cmd_Done_Click();
    else
        cmd_Cancel_Click();
    e->accept();
}

frm_SizeCam& SizeCam_Screen() {
    return Screen_Instance<frm_SizeCam>();
}

bool SizeCam_Screen_Exists() {
    return Screen_Made<frm_SizeCam>();
}

frm_SizeCam::~frm_SizeCam() {
    Quiet_While_Taken_Down(*this);
}

} // namespace velmora
