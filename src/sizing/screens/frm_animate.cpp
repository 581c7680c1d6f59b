// The draw-cam screen's handlers: activation, display modes, surface and path switches, rotation,
// the three radius edits, zoom, print, help and the ways out. The boxes and the surface and
// rotation options change the design through the core edit that sizes the cam again; the conjugate
// cam is a view derived from the design's follower line, which showing it never writes, and every
// way out of the screen puts the primary cam's results back.
#include "sizing/screens/frm_animate.h"

#include "design/design_edits.h"
#include "engine/screen_sync.h"

#include "platform/canvas_widget.h"
#include "platform/help_topics.h"
#include "platform/number_box.h"
#include "platform/page_printer.h"
#include "platform/redraw_timer.h"
#include "platform/run_modal.h"
#include "platform/screen_instances.h"
#include "platform/screen_labels.h"
#include "platform/screen_placement.h"
#include "platform/status_strip.h"
#include "plots/canvas.h"
#include "plots/screen_tables.h"
#include "sizing/arm_geometry.h"
#include "sizing/cam_drawing.h"
#include "sizing/cam_picture.h"
#include "sizing/cam_profile.h"
#include "sizing/curvature.h"
#include "sizing/prime_radius.h"
#include "sizing/sizing_chain.h"
#include "sizing/sizing_point.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/typed_number.h"
#include "state/ui_port.h"

#include <QCheckBox>
#include <QEvent>
#include <QHideEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace velmora {

namespace {
// A box's number: the design's own value while the box shows it (untouched, or its text typed
// again), so a box never moves the value it shows; otherwise the number typed.
float Box_Value(const QLineEdit* box, float value, const std::string& shown) {
    const std::string text = box->text().toStdString();
    if (Shows_Number_Of(text, {shown, CStr(value)}, DS.Number_Format)) return value;
    return static_cast<float>(Model_Value(text, DS.Number_Format));
}

// The follower's start on the sizing frame (Follower_Start_X, Y), which the drawing takes. What
// the frame has to say, the sizing run before it said already.
void Frame_For_Drawing() {
    frm_SizeCam& size = SizeCam_Screen();
    if (!size.Cam_Picture) return;
    static_cast<void>(velmora::SizeCam(*size.Cam_Picture));
    size.pct_Cam->update();
    DS.Calc_Cancel = false;
}
} // namespace

void frm_Animate::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Activate();
}

// Every way out (Next, Back, Escape, the close box, a help page taking the screen's place) puts
// the primary cam back: the conjugate is a view, never the design.
void frm_Animate::hideEvent(QHideEvent* e) {
    if (!e->spontaneous()) {
        Stop_Run();
        Restore_Primary();
    }
    QDialog::hideEvent(e);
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

void frm_Animate::Show_Design() {
    // Its own opening or run, or a question it is asking, shows the design when it is done.
    if (Busy || Stepping || DS.Animate_Activating || Dialog_Under_Way()) return;
    Update_Animate_Data();
    Show_Cam_Size_Data();
}

void frm_Animate::Activate() {
    DS.Animate_Activating = true;
    Fit_Screen(*this, 9480, 11850);
    Start_Redraw_Timer(this, 0, [this] { Timer_Tick(); });
    cmd_AnimatePrint->setEnabled(true);
    cmd_Copy->setEnabled(true);
    Show_Titlebox(lbl_Header);
    SizeCam_Screen().SizeCam();
    Show_Cam_Size_Data();
    Update_Animate_Data();
    Busy = true;
    cmd_Linkage->hide();
    // The surface option shows the design's side: showing the screen writes none of the design.
    DS.Animate.Opt_Surface = DS.In_Out == 1 ? 1 : 0;
    Opt_Surface.Show();
    Opt_Surface_Click(0, false);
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
        Opt_Surface.Buttons[1]->setEnabled(false);
    }
    opt_Show.Select(DS.Show_Option ? 2 : 0);
    Run_Step_Deg = 5;
    Show(CamProfile());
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
    velmora::Update_Animate_Data();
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
    // The offset of the cam on view: the conjugate's follower line is the design's mirrored.
    Set_Box(txt_Offset, FNRoundStr(Conjugate_Offset(), 2));
    if (DS.Translating) lbl_Left[3]->setText(q(CStr(Conjugate_Follower_Angle())));
    Set_Box(txt_follower, a.txt_follower);
    // The design's sense of rotation, shown without running the option's edit.
    DS.Animate.opt_Rotate = DS.Rotflag == -1 ? 1 : 0;
    opt_Rotate.Show();
}

void frm_Animate::Show_Cam_Size_Data() {
    lbl_Right[2]->setText(QString::fromStdString(FNRoundStr(DS.Phi_Max, 1)));
    lbl_Right[3]->setText(QString::fromStdString(FNRoundStr(DS.Phi_Min, 1)));
    lbl_Right[4]->setText(QString::fromStdString(DS.Rho_Pos_Angle_Text));
    lbl_Right[5]->setText(QString::fromStdString(DS.Rho_Neg_Angle_Text));
    if (DS.Followtype == Follower_Type::Flat) Set_Box(txt_follower, CStr(DS.Face_Width));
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
    if (index == 1) {
        PrintPressMax(*Pang_Picture, *Radcurv_Picture);
        pct_Pang->update();
        pct_Radcurv->update();
        return;
    }
    // The display switches alone: the conjugate's follower line is derived from the design's
    // (Conjugate_Offset, Conjugate_Follower_Angle), whose inputs stay as they are.
    DS.Show_Option = index == 2;
    DS.Show_Sign = index == 2 ? -1 : 1;
    if (Busy) return;
    Size_On_View();
    DrawProfile();
}

void frm_Animate::Opt_Surface_Click(int index, bool value) {
    DS.Show_Cam_Only = true;
    DS.Show_Follower_Path = false;
    DS.Show_Cutter_Path = false;
    DS.Show_Vs_Machine_Zero = false;
    for (QCheckBox* c : {Chk_Follower, chk_Cutter, chk_Camkey}) {
        const QSignalBlocker block(c);
        c->setChecked(false);
    }
    const int side = index == 0 ? -1 : 1;
    if (value && side != DS.In_Out) Edit_And_Size([side] { DS.In_Out = side; });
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
    const int rotflag = opt_Rotate.Selected(0) ? 1 : -1;
    // The size-cam screen's top or bottom choice keeps its meaning: Top_Bot turns with the cam.
    const bool top = DS.SizeCam.opt_topbot == 0;
    Edit_And_Size([rotflag, top] {
        DS.Rotflag = rotflag;
        DS.Top_Bot = top ? rotflag : -rotflag;
        Get_Keyway_Location();
    });
    frm_SizeCam& size = SizeCam_Screen();
    DS.SizeCam.opt_Rotate = DS.Rotflag == -1 ? 1 : 0;
    size.opt_Rotate.Show();
}

// The sizing of the cam on view, its sizing frame and the data beside it: the design's own
// sizing for the primary cam; the conjugate's, a view, while it is shown.
void frm_Animate::Size_On_View() {
    Show(Size_Cam_On_View(DS.Followtype));
    DS.Calc_Cancel = false;
    Frame_For_Drawing();
    Update_Animate_Data();
    Show_Cam_Size_Data();
}

bool frm_Animate::Edit_And_Size(const std::function<void()>& change) {
    const Sizing_Edit edit = Edit_Sizing_And_Size_Again(change);
    if (edit.Sizing) Show(edit.Sizing->Notices);
    DS.Calc_Cancel = false;
    if (!edit.Edit.Changed) {
        Update_Animate_Data();
        return false;
    }
    if (DS.Show_Option) {
        Size_On_View();
    } else {
        // A cam whose sizing failed is still drawn on the inputs it now has.
        if (!DS.Sized) Show(CamProfile());
        DS.Calc_Cancel = false;
        Frame_For_Drawing();
        Update_Animate_Data();
        Show_Cam_Size_Data();
    }
    if (!Busy) DrawProfile();
    return true;
}

void frm_Animate::txt_Prime_LostFocus() {
    if (!Value_Changed) return;
    Value_Changed = false;
    const float p = Box_Value(txt_Prime, DS.Prime_Rad, FNRoundStr(DS.Prime_Rad, 3));
    if (p == DS.Prime_Rad) return;
    if (!Prime_Radius_Fits(p)) {
        MsgBox(Prime_Radius_Refused, vbOKOnly + vbExclamation);
        Set_Box(txt_Prime, FNRoundStr(DS.Prime_Rad, 3)); // the design keeps its prime radius
        return;
    }
    if (!Edit_And_Size([p] { DS.Prime_Rad = p; })) return;
    frm_SizeCam& size = SizeCam_Screen();
    size.Set_Box(size.txt_Prime, CStr(DS.Prime_Rad));
}

void frm_Animate::txt_Offset_LostFocus() {
    if (!Value_Changed) return;
    Value_Changed = false;
    // The box shows the offset of the cam on view: the conjugate's is the design's mirrored.
    const float shown = Conjugate_Offset();
    const float e = Box_Value(txt_Offset, shown, FNRoundStr(shown, 2));
    if (e == shown) return;
    if (!Eccentricity_Fits(e)) {
        MsgBox(Eccentricity_Refused, vbOKOnly, "VELMORA");
        Set_Box(txt_Offset, CStr(shown));
        return;
    }
    const float offset = Conjugate_Offset_Mirrored() ? -e : e;
    if (!Edit_And_Size([offset] { DS.Offset = offset; })) return;
    frm_SizeCam& size = SizeCam_Screen();
    size.Set_Box(size.txt_Offset, CStr(DS.Offset));
}

void frm_Animate::txt_follower_LostFocus() {
    if (!Value_Changed) return;
    Value_Changed = false;
    if (DS.SizeCam.opt_Foltype != 0) return;
    const float r = Box_Value(txt_follower, DS.Follow_Rad, DS.Follower_Radius_Text);
    if (r == DS.Follow_Rad) return;
    if (DS.Camtype != Cam_Kind::Linear && !Shown(Check_Follower_Radius(r))) {
        Set_Box(txt_follower, DS.Follower_Radius_Text); // the design keeps its follower
        return;
    }
    if (!Edit_And_Size([r] {
            DS.Follow_Rad = r;
            DS.Follower_Radius_Text = FNRoundStr(r, 3);
        }))
        return;
    frm_SizeCam& size = SizeCam_Screen();
    size.Set_Box(size.txt_Follower, CStr(r));
    size.Value_Changed = false;
}

void frm_Animate::DrawProfile() {
    Show(velmora::DrawProfile(*Cam_Picture));
    Show_Cam_Size_Data();
    pct_Cam->update();
}

void frm_Animate::Draw_Cam() {
    lbl_theta[0]->setText("0");
    if (DS.Camtype != Cam_Kind::Radial)
        Show(velmora::SizeCam(*Cam_Picture));
    else
        Show(CamProfile());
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
    if (!Printer_Dialog_For(Print_Subject(this))) return;
    Trap("frm_Animate.cmd_AnimatePrint_Click", [this] {
        Cam_Picture->AutoRedraw = true;
        DrawProfile();
        Print_Picture(this);
        Cam_Picture->AutoRedraw = false;
    });
}

void frm_Animate::Timer_Tick() {
    Show(CamProfile());
    DS.Calc_Cancel = false;
}

// The conjugate's results make way for the primary cam's, the design's own, computed again as
// its sizing computes them; the screen shows the primary cam when it is next shown.
void frm_Animate::Restore_Primary() {
    if (!DS.Show_Option) return;
    DS.Show_Option = false;
    DS.Show_Sign = 1;
    const bool busy = Busy;
    Busy = true; // the display mode's panels only
    opt_Show.Select(0);
    Busy = busy;
    Size_On_View();
}

void frm_Animate::cmd_Done_Click() {
    Stop_Run();
    Restore_Primary();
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
    Restore_Primary();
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

void frm_Animate::Build_Menus() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* help = bar->addMenu("Help");
    auto item = [this, help](const char* name, const char* text, std::function<void()> f) {
        help->addAction(text, this, std::move(f))->setObjectName(name);
    };
    item("mnu_general", "General", [this] {
        Show_Help_Text(
            Help_Text,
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
        Show_Help_Text(Help_Text, {"The radius of the roller should be less than the ",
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
    const Zoom_Items zoom = Add_Zoom_Items(bar, this, [this](int step) { Zoom(step); });
    mnu_plus = zoom.Plus, mnu_Normal = zoom.Normal, mnu_minus = zoom.Minus;
    mnu_Replot = bar->addAction("Redraw", this, [this] { DrawProfile(); });
    mnu_Replot->setObjectName("mnu_Replot");
}

frm_Animate& Animate_Screen() {
    return Screen_Instance<frm_Animate>();
}

frm_Animate::~frm_Animate() {
    Quiet_While_Taken_Down(*this);
}

} // namespace velmora
