// The size-cam screen's activation, the Calculate chain with its guards, the two button states,
// the copies between boxes and design state, the labels by cam type, and the ways out.
#include "sizing/screens/frm_sizecam.h"

#include "design/calculate.h"
#include "design/design_edits.h"
#include "input/screen_numbers.h"
#include "platform/canvas_widget.h"
#include "platform/number_box.h"
#include "platform/screen_labels.h"
#include "platform/screen_placement.h"
#include "platform/shell_requests.h"
#include "platform/status_strip.h"
#include "plots/canvas.h"
#include "sizing/arm_geometry.h"
#include "sizing/cam_drawing.h"
#include "sizing/cam_picture.h"
#include "sizing/cam_profile.h"
#include "sizing/prime_radius.h"
#include "sizing/sizing_chain.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/plot_tables.h"
#include "state/text_codec.h"
#include "state/typed_number.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace velmora {

const char* const Motion_Not_Calculated =
    "The motion program has changed and its S-V-A-J is not calculated, so the cam cannot be "
    "sized.\r\n\r\nPlease calculate the motion program again (S-V-A-J on the home screen: Calc "
    "All, then Next >), then Calculate here.";

void frm_SizeCam::Set_Box(Model_Box& box, const std::string& text) {
    const bool changed = *box.Model != text;
    *box.Model = text;
    box.Settled = text;
    {
        const QSignalBlocker block(box.Edit);
        box.Edit->setText(Screen_Text(text));
    }
    if (changed && box.Has_Change) {
        Value_Changed = true;
        if (&box == &txt_ShiftAng) {
            Calc_Needed();
            DS.InputData.txt_ShiftAng = text;
        }
    }
}

void frm_SizeCam::Show_Value(Model_Box& box) {
    Set_Box(box, box.Text(*box.Value));
}

void frm_SizeCam::Options_From_Design() {
    Size_Cam_Input& m = DS.SizeCam;
    m.opt_Camtype = static_cast<int>(DS.Camtype);
    m.opt_Folmotion = DS.Translating ? 0 : 1;
    m.opt_Foltype = DS.Followtype == Follower_Type::Flat ? 1 : 0;
    m.opt_Rotate = DS.Rotflag == -1 ? 1 : 0;
    m.opt_ArmRotate = DS.ArmDirect == -1 ? 1 : 0;
    // Top_Bot is the rotation's sign for the first option, the opposite for the second.
    if (DS.Top_Bot != 0) m.opt_topbot = DS.Top_Bot == (DS.Rotflag == -1 ? -1 : 1) ? 0 : 1;
}

void frm_SizeCam::Clear_Picture() {
    if (!Cam_Picture) return;
    Cam_Picture->Cls();
    pct_Cam->update();
}

void frm_SizeCam::Activate() {
    Fit_Screen(*this, 9480, 11850);
    Read_Autocalc();
    Busy = true;
    Ui().Set_Hourglass(true);
    Clear_Picture();
    cmd_Done->setEnabled(false);
    cmd_ShowCam->setEnabled(false);
    cmd_ShowData->setEnabled(false);
    cmd_Calc->setEnabled(true);
    cmd_Copy->setEnabled(true);
    cmd_PrintForm->setEnabled(true);
    Show_Titlebox(lbl_Header);
    // The options show the design, which core code may have written meanwhile (an example, a
    // file, the motion program's follower motion): showing the screen reads the design and writes
    // none of it. What the user picks goes into the design by the option's click.
    Options_From_Design();
    for (Option_Array* o :
         {&opt_CamType, &opt_Folmotion, &opt_Foltype, &opt_Rotate, &opt_topbot, &opt_ArmRotate})
        o->Show();
    for (Model_Box* b : {&txt_Prime, &txt_Follower, &txt_Cutter, &txt_Offset, &txt_folwrangle,
                         &txt_CLx, &txt_CLy, &txt_ArmRadius, &txt_ShiftAng}) {
        const QSignalBlocker block(b->Edit);
        b->Edit->setText(Screen_Text(*b->Model));
        b->Settled = *b->Model;
    }

    opt_ArmRotate.Buttons[0]->setText("Ccw");
    opt_ArmRotate.Buttons[1]->setText("Cw");
    if (opt_CamType.Selected(0)) {
        opt_Foltype.Buttons[1]->setEnabled(true);
        fra_topbot->hide();
        pnl_translate->setVisible(DS.Follower() != Follower_Kind::Oscillating_Roller);
        fra_Offset->show();
        Enable_Framed(fra_Offset, txt_Offset.Edit, true);
    } else {
        opt_Foltype.Buttons[1]->setEnabled(false);
        fra_topbot->show();
    }
    Set_Camtype_Labels();
    if (!DS.Data_Imported) {
        if (DS.Translating) {
            pnl_oscillate->hide();
            pnl_translate->setVisible(DS.Camtype == Cam_Kind::Radial);
            opt_Foltype.Buttons[1]->setEnabled(DS.Camtype == Cam_Kind::Radial);
        } else {
            pnl_oscillate->show();
            pnl_translate->hide();
        }
    }
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    if (DS.Followtype == Follower_Type::Roller) {
        Enable_Framed(fra_Offset, txt_Offset.Edit, DS.Translating);
        Enable_Framed(fra_Follower, txt_Follower.Edit, true);
    } else {
        Lock_Flat_Face_Boxes();
    }
    Show_Prime_Radius();
    // Opening the screen shows the design's own arm radius.
    Arm_Suggestion.reset();
    Show_Geometry();
    if (Autocalc) SizeCam();
    Ui().Set_Hourglass(false);
    const QString unit = QString::fromStdString(DS.Unit_Labels[6]);
    for (int i = 0; i < 7; ++i) lbl_Unit[i]->setText(unit);
    // The keyway list shows the design's keyway; only a design without one takes the list's.
    if (const int k = cmb_keyway->findText(QString::fromStdString(DS.Keyway_Location)); k >= 0) {
        cmb_keyway->setCurrentIndex(k);
        DS.SizeCam.cmb_keyway = DS.Keyway_Location;
    } else {
        cmb_keyway_Click();
    }
    Show_Value(txt_ShiftAng);
    if (DS.File_Loaded && DS.Sized) {
        cmd_Calc_Click();
    } else {
        cmd_Calc->setEnabled(true);
        // A sized design opens with its sizing on view and Next open: a look needs no Calculate.
        if (DS.Sized)
            for (QPushButton* b : {cmd_Done, cmd_ShowCam, cmd_ShowData, cmd_Copy, cmd_PrintForm})
                b->setEnabled(true);
    }
    if (Take_Linkage_Sizing_Request()) {
        cmd_Calc_Click();
        cmd_Calc->setEnabled(true);
    }
    opt_CamType.Buttons[2]->setEnabled(true);
    Show_Data_Panels();
    // A sized design opens with its cam drawn.
    if (DS.Sized && !pct_Cam->isHidden()) Redraw_Timer();
    Busy = false;
    Value_Changed = false;
    Pnl_Status->Refresh();
}

void frm_SizeCam::cmd_Calc_Click() {
    if (!Check_Focused_Number_Box(this)) return;
    // A sizing rests on the motion program's S-V-A-J: a follower motion or start angle chosen
    // here changed the program, and a cam sized on the old S-V-A-J would fall at once. Say what
    // to do, and leave the design as it is.
    if (!DS.Calculated) {
        MsgBox(Motion_Not_Calculated, vbOKOnly + vbExclamation);
        Calc_Needed();
        return;
    }
    // A translating roller is sized with the offset its box holds, which must lie inside the
    // prime circle (the box may still hold the offset a flat face's sizing worked out): refused
    // with the reason before anything of the screen is read into the design.
    if (opt_CamType.Selected(0) && opt_Folmotion.Selected(0) && opt_Foltype.Selected(0) &&
        !Eccentricity_Fits(Box_Number(txt_Offset))) {
        MsgBox(Eccentricity_Refused, vbOKOnly, "VELMORA");
        Calc_Needed();
        return;
    }
    Ui().Set_Hourglass(true);
    if (opt_CamType.Selected(0)) {
        opt_Foltype.Buttons[1]->setEnabled(true);
    } else if (opt_CamType.Selected(1) || opt_CamType.Selected(2)) {
        opt_Foltype.Select(0);
        opt_Foltype.Buttons[1]->setEnabled(false);
    }
    // The screen read into the design, as one edit of the follower and sizing inputs: a box
    // showing the design's value keeps the value exactly.
    Said prime;
    Edit_Follower_Sizing([this, &prime] {
        DS.Rotflag = opt_Rotate.Selected(0) ? 1 : -1;
        DS.Top_Bot = opt_topbot.Selected(0) ? DS.Rotflag : -DS.Rotflag;
        DS.Translating = opt_Folmotion.Selected(0);
        if (opt_Foltype.Selected(0)) {
            DS.Followtype = Follower_Type::Roller;
            DS.Follower_Radius_Text = FNRoundStr(Box_Number(txt_Follower), 3);
        } else {
            DS.Followtype = Follower_Type::Flat;
            DS.Follower_Radius_Text = Str(DS.Face_Width);
        }
        if (opt_CamType.Selected(0))
            DS.Camtype = Cam_Kind::Radial;
        else if (opt_CamType.Selected(1) || opt_CamType.Selected(2))
            DS.Camtype = opt_CamType.Selected(1) ? Cam_Kind::Barrel : Cam_Kind::Linear;
        // A barrel or linear cam has no offset, as its box shows.
        if (DS.Camtype != Cam_Kind::Radial) DS.Offset = 0;
        prime = velmora::Read_Prime_Radius();
        Read_Geometry();
        if (Arm_Checked())
            DS.Pivot_Distance =
                To_Single(std::sqrt(double(DS.ArmX) * DS.ArmX + double(DS.ArmY) * DS.ArmY));
    });
    Show_Prime_Read(std::move(prime));
    // The arm check belongs to oscillating followers, against the pivot just read.
    if (Arm_Checked()) {
        Check_Arm_Radius(DS.ArmRad, DS.Pivot_Distance, Arm_OK);
        if (!Arm_OK) DS.Calc_Cancel = true;
    }
    if (!DS.Calc_Cancel) SizeCam();
    if (!DS.Calc_Cancel) {
        // The chain restores everything of a run that stops on the way.
        Show(Calculate_Design_Sizing(DS.Followtype, [this](Said& said) {
                 said.Take(Draw_Cam_Picture());
             }).Notices);
    }
    Calc_Finished();
}

bool frm_SizeCam::Arm_Checked() const {
    return DS.Camtype != Cam_Kind::Linear && !Autocalc && !DS.Translating;
}

void frm_SizeCam::Calc_Finished() {
    if (DS.Calc_Cancel) {
        MsgBox("Incompatible dimensions - check your data", vbOKOnly + vbExclamation);
        DS.Calc_Cancel = false;
        cmd_Calc->setEnabled(true);
        cmd_Done->setEnabled(false);
        cmd_ShowCam->setEnabled(false);
        cmd_ShowData->setEnabled(false);
    } else {
        cmd_Calc->setEnabled(false);
        cmd_Done->setEnabled(true);
        cmd_ShowCam->setEnabled(true);
        cmd_ShowData->setEnabled(true);
    }
    cmd_Copy->setEnabled(true);
    cmd_PrintForm->setEnabled(true);
    Show_Data_Panels();
    Pnl_Status->Refresh();
    Update_Status();
    Ui().Set_Hourglass(false);
}

void frm_SizeCam::Calc_Needed() {
    cmd_Calc->setEnabled(true);
    for (QPushButton* b : {cmd_Done, cmd_Copy, cmd_PrintForm, cmd_ShowCam, cmd_ShowData})
        b->setEnabled(false);
    Show_Data_Panels();
}

void frm_SizeCam::Check_Arm_Radius(float r, float d, bool& ok) {
    ok = true;
    const float lo = d - DS.Prime_Rad;
    const float hi = d + DS.Prime_Rad;
    if (lo < r && r < hi) return;
    MsgBox("The roller follower arm misses the cam entirely\r\nwith your current choice of arm "
           "center location. \r\n\r\nPlease adjust the arm radius to be about\r\n" +
               FNRoundStr(d, 2) + " " + DS.Unit_Labels[6] + " for this arm center location.",
           vbOKOnly + vbExclamation);
    Arm_Suggestion = Arm_Offer{DS.ArmRad, d, FNRoundStr(d, 2)};
    Set_Box(txt_ArmRadius, Arm_Suggestion->Text);
    ok = false;
}

bool frm_SizeCam::Read_Prime_Radius() {
    Said said;
    const bool changed =
        Edit_Follower_Sizing([&said] { said = velmora::Read_Prime_Radius(); }).Changed;
    Show_Prime_Read(std::move(said));
    return changed;
}

void frm_SizeCam::Show_Prime_Read(Said said) {
    Show(said);
    Set_Box(txt_Prime, *txt_Prime.Model);
}

void frm_SizeCam::Show_Prime_Radius() {
    if (DS.Camtype == Cam_Kind::Radial || DS.Camtype == Cam_Kind::Barrel) {
        opt_CamType.Select(DS.Camtype == Cam_Kind::Radial ? 0 : 1);
        fra_Prime->setTitle("Prime Radius");
    } else if (DS.Camtype == Cam_Kind::Linear) {
        opt_CamType.Select(2);
        fra_Prime->setTitle("Cam Length");
    }
    Set_Box(txt_Prime, Prime_Box_Text());
    DS.SizeCam.fra_Prime = fra_Prime->title().toStdString();
    txt_Prime.Edit->setAccessibleName(fra_Prime->title()); // the name its messages use
}

void frm_SizeCam::Show_Geometry() {
    for (Model_Box* b :
         {&txt_Follower, &txt_Cutter, &txt_Offset, &txt_CLx, &txt_CLy, &txt_folwrangle})
        Show_Value(*b);
    // An arm radius offered after a refusal stays in the box for the next Calculate to read, as
    // long as the design still holds the arm and pivot it was offered for.
    if (Arm_Suggestion && Arm_Suggestion->Arm_Rad == DS.ArmRad &&
        Arm_Suggestion->Pivot == DS.Pivot_Distance)
        Set_Box(txt_ArmRadius, Arm_Suggestion->Text);
    else {
        Arm_Suggestion.reset();
        Show_Value(txt_ArmRadius);
    }
}

void frm_SizeCam::Read_Geometry() {
    DS.Follow_Rad = Box_Number(txt_Follower);
    DS.Cutter_Radius = Box_Number(txt_Cutter);
    DS.Follower_Angle = Box_Number(txt_folwrangle);
    DS.ArmX = Box_Number(txt_CLx);
    DS.ArmY = Box_Number(txt_CLy);
    DS.ArmRad = Box_Number(txt_ArmRadius);
    Arm_Suggestion.reset(); // read: the design holds it now
}

void frm_SizeCam::Read_Autocalc() {
    Autocalc = chk_Autocalc->isChecked();
}

void frm_SizeCam::Set_Camtype_Labels() {
    const Cam_Kind t = DS.Camtype;
    const bool radial = t == Cam_Kind::Radial;
    fra_Prime->setTitle(t == Cam_Kind::Linear ? "Cam Length" : "Prime Radius");
    txt_Prime.Edit->setAccessibleName(fra_Prime->title());
    DS.SizeCam.fra_Prime = fra_Prime->title().toStdString();
    if (radial) {
        Enable_Framed(fra_Offset, txt_Offset.Edit, true);
        opt_Foltype.Buttons[1]->setEnabled(true);
        opt_Folmotion.Buttons[1]->setEnabled(true);
    } else {
        // No offset (the type's edit set the design's to zero).
        Set_Box(txt_Offset, "0");
        opt_Foltype.Select(0);
        opt_Foltype.Buttons[1]->setEnabled(false);
    }
    pnl_translate->setVisible(radial && DS.Translating);
    pnl_info->setVisible(radial);
    fra_topbot->setVisible(!radial);
    lbl_Yinit->setText(radial ? "y" : "z");
    if (!DS.Translating) {
        if (radial)
            Show_Value(txt_CLy);
        else
            Set_Box(txt_CLy, "0");
        Enable_Box(txt_CLy.Edit, radial);
    }
    const bool linear = t == Cam_Kind::Linear;
    opt_Rotate.Buttons[0]->setText(linear ? "-->>" : "Ccw");
    opt_Rotate.Buttons[1]->setText(linear ? "<<--" : "Cw");
    fra_CL->setVisible(!linear);
    fra_Rotate->setTitle(linear ? "Cam Direction" : "Cam Rotation");
    if (!linear) {
        opt_ArmRotate.Buttons[0]->setText("Ccw");
        opt_ArmRotate.Buttons[1]->setText("Cw");
    }
    Name_Cam_Type_Columns();
}

void frm_SizeCam::cmb_keyway_Click() {
    Trap("frm_Sizecam.cmb_keyway_Click", [this] {
        const std::string keyway = cmb_keyway->currentText().toStdString();
        DS.SizeCam.cmb_keyway = keyway;
        Edit_Follower_Sizing([&keyway] {
            DS.Keyway_Location = keyway;
            Get_Keyway_Location();
        });
    });
}

void frm_SizeCam::SizeCam() {
    const Said said = velmora::SizeCam(*Cam_Picture);
    pct_Cam->update();
    Show(said);
}

Said frm_SizeCam::Draw_Cam_Picture() {
    Said said = velmora::Draw_Cam(*Cam_Picture);
    pct_Cam->update();
    return said;
}

void frm_SizeCam::Draw_Cam() {
    Show(Draw_Cam_Picture());
}

void frm_SizeCam::Redraw_Timer() {
    SizeCam();
    Draw_Cam();
}

void frm_SizeCam::cmd_Done_Click() {
    if (!Check_Focused_Number_Box(this)) return;
    hide();
    DS.Design_Time = Now_Text();
    DS.Design_Date = Today_Text();
    if (DS.Camtype != Cam_Kind::Radial) {
        if (!DS.Animate_First) {
            const std::string c = Kind_Text(DS.Camtype);
            const int answer = MsgBox(
                "The " + c +
                    " cam data for pressure angle, radius of\rcurvature, and cam profile "
                    "has been calculated. \r\rThe  " +
                    c +
                    "-cam profile is not drawn on screen by this program,\rbut it is stored in "
                    "memory for the output of cutter coordinates.\r\rNote that the roller "
                    "centerline coordinates of a " +
                    c +
                    " cam are\rthe same as its displacement diagram's R-theta data.\rTo export "
                    "the cutter coordinates, use the menu pulldown:\r\r                       "
                    "File/Export/Profile.\r\rTo suppress this message on further calculations, "
                    "hit Cancel.",
                vbOKCancel + vbInformation);
            if (answer == vbCancel) DS.Animate_First = true;
        }
        Set_Homeform_Buttons();
        Menu_Update();
        Update_Status();
    } else {
        DS.Animate_Rotated = true;
        World_Coordinates();
        Set_Homeform_Buttons();
        Open_Work_Screen("frm_Animate");
    }
    Set_Homeform_Buttons();
}

void frm_SizeCam::cmd_Cancel_Click() {
    hide();
}

} // namespace velmora
