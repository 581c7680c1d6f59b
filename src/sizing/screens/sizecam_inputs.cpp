// The size-cam screen's option groups, the Autocalc box and the numeric boxes: each change goes
// into the design through the edit of its group of inputs (design/design_edits.h), which
// withdraws what rested on it, and leaves the screen needing a calculation. A refused entry puts
// the design's own value back into its box, so the box never shows a value the design does not
// hold; a box showing the design's value (rounded) is read as that value (Box_Number).
#include "sizing/screens/frm_sizecam.h"

#include "design/design_edits.h"
#include "platform/canvas_widget.h"
#include "plots/canvas.h"
#include "sizing/cam_picture.h"
#include "sizing/curvature.h"
#include "sizing/prime_radius.h"
#include "state/design_state.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/typed_number.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace velmora {

float Box_Number(const Model_Box& box) {
    // The box's own text of the value, or the seven digits code writes a value in (the drawing
    // screen passes its entries so), neither of which holds every Single.
    if (box.Value && box.Text &&
        Shows_Number_Of(*box.Model, {box.Text(*box.Value), CStr(*box.Value)}, DS.Number_Format))
        return *box.Value;
    return static_cast<float>(Model_Value(*box.Model, DS.Number_Format));
}

std::string Length_Text(float v) {
    return CStr(FNRound(v, DS.Length_Decimals));
}

std::string Angle_Text(float v) {
    return CStr(FNRound(v, 1));
}

void frm_SizeCam::Box_Ending() {
    // Without the motion program's S-V-A-J there is nothing to size: Calculate says so when
    // pressed, not at every entry.
    if (Autocalc && DS.Calculated)
        cmd_Calc_Click();
    else
        Clear_Picture();
    Calc_Needed();
}

bool frm_SizeCam::Code_Choice() const {
    return !User_Choice && (DS.Input_Changed || DS.File_Loaded);
}

void frm_SizeCam::Option_Ending() {
    if (Code_Choice()) return;
    Box_Ending();
}

void frm_SizeCam::opt_CamType_Click(int k) {
    // The prime-radius box is read under the new type (a radius, or a linear cam's length); a
    // barrel or linear cam has no offset.
    const bool read_prime = !DS.Example_Loaded && !DS.File_Loaded && !DS.Data_Imported;
    Said prime;
    Edit_Follower_Sizing([k, read_prime, &prime] {
        if (k == 0)
            DS.Camtype = Cam_Kind::Radial;
        else if (k == 1 || k == 3)
            DS.Camtype = Cam_Kind::Barrel;
        else if (k == 2)
            DS.Camtype = Cam_Kind::Linear;
        if (DS.Camtype != Cam_Kind::Radial) DS.Offset = 0;
        if (read_prime) prime = velmora::Read_Prime_Radius();
    });
    if (k == 2 && !DS.File_Loaded) Linear_Cam_Note();
    Set_Camtype_Labels();
    if (read_prime) Show_Prime_Read(std::move(prime));
    Option_Ending();
}

void frm_SizeCam::opt_Folmotion_Click(int) {
    const bool translating = opt_Folmotion.Selected(0);
    // The follower's motion is the motion program's (a length or an angle): what rests on the
    // program rests on it. An arm has no offset; a translating roller takes its box's.
    Edit_Motion_Program([this, translating] {
        DS.Translating = translating;
        if (translating) {
            DS.Drive_End_Effector = false;
            if (DS.Followtype != Follower_Type::Flat) DS.Offset = Box_Number(txt_Offset);
        } else {
            DS.Offset = 0;
        }
    });
    if (translating) {
        pnl_oscillate->hide();
        if (DS.Camtype == Cam_Kind::Radial) pnl_translate->show();
        opt_Foltype.Buttons[1]->setEnabled(DS.Camtype == Cam_Kind::Radial);
        opt_CamType.Buttons[2]->setEnabled(true);
        if (!Code_Choice()) DS.InputData.opt_Folmotion = 0;
        Enable_Framed(fra_Angle, txt_folwrangle.Edit, true);
        if (DS.Followtype == Follower_Type::Flat) {
            Set_Box(txt_Offset, "0");
            Lock_Flat_Face_Boxes();
        } else {
            Enable_Framed(fra_Offset, txt_Offset.Edit, true);
        }
    } else {
        Set_Box(txt_Offset, "0");
        pnl_oscillate->show();
        pnl_translate->hide();
        if (DS.Followtype == Follower_Type::Flat) {
            Enable_Framed(fra_Angle, txt_folwrangle.Edit, false);
            Enable_Framed(fra_Offset, txt_Offset.Edit, false);
            Enable_Framed(fra_Follower, txt_Follower.Edit, false);
        }
        if (DS.Input_Changed && !User_Choice) return;
        if (!Code_Choice()) DS.InputData.opt_Folmotion = 1;
    }
    if (Code_Choice()) return;
    Option_Ending();
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
}

void frm_SizeCam::Lock_Flat_Face_Boxes() {
    DS.Follower_Radius_Text = Str(DS.Face_Width);
    Enable_Framed(fra_Offset, txt_Offset.Edit, false);
    Enable_Framed(fra_Follower, txt_Follower.Edit, false);
}

void frm_SizeCam::opt_Foltype_Click(int) {
    const bool roller = opt_Foltype.Selected(0);
    Edit_Follower_Sizing([&] {
        if (roller) {
            // A flat face's offset is one its sizing worked out, not an input: the roller takes
            // the offset as its box shows it.
            if (DS.Translating)
                DS.Offset =
                    DS.Followtype == Follower_Type::Flat
                        ? static_cast<float>(Model_Value(*txt_Offset.Model, DS.Number_Format))
                        : Box_Number(txt_Offset);
            DS.Followtype = Follower_Type::Roller;
        } else {
            DS.Drive_End_Effector = false;
            DS.Followtype = Follower_Type::Flat;
            DS.Offset = 0;
            // A flat face is drawn against its outer surface: the drawing screen offers no other.
            DS.In_Out = -1;
        }
    });
    if (roller) {
        if (DS.Translating) {
            pnl_translate->show();
            pnl_oscillate->hide();
            Enable_Framed(fra_Offset, txt_Offset.Edit, true);
        } else {
            pnl_translate->hide();
            pnl_oscillate->show();
        }
        Enable_Framed(fra_Follower, txt_Follower.Edit, true);
        if (!DS.Input_Changed) {
            Value_Changed = true;
            txt_Follower_LostFocus();
        }
        opt_CamType.Buttons[1]->setEnabled(true);
        opt_CamType.Buttons[2]->setEnabled(true);
        opt_Folmotion.Buttons[1]->setEnabled(true);
    } else {
        opt_CamType.Buttons[1]->setEnabled(false);
        opt_CamType.Buttons[2]->setEnabled(false);
        opt_CamType.Select(0);
        if (DS.Translating) {
            pnl_translate->show();
            Set_Box(txt_Offset, "0");
            Lock_Flat_Face_Boxes();
            if (!DS.Example_Loaded) Show(MinBasecircle());
        } else {
            pnl_translate->hide();
            pnl_oscillate->show();
        }
    }
    Option_Ending();
}

void frm_SizeCam::opt_Rotate_Click(int) {
    Edit_Follower_Sizing([this] {
        DS.Rotflag = opt_Rotate.Selected(0) ? 1 : -1;
        DS.Top_Bot = opt_topbot.Selected(0) ? DS.Rotflag : -DS.Rotflag;
    });
    Option_Ending();
}

void frm_SizeCam::opt_topbot_Click(int) {
    Edit_Follower_Sizing(
        [this] { DS.Top_Bot = opt_topbot.Selected(0) ? DS.Rotflag : -DS.Rotflag; });
    Option_Ending();
}

void frm_SizeCam::opt_ArmRotate_Click(int) {
    Edit_Follower_Sizing([this] { DS.ArmDirect = opt_ArmRotate.Selected(0) ? 1 : -1; });
    Option_Ending();
}

void frm_SizeCam::chk_Autocalc_Click(bool ticked) {
    Autocalc = ticked;
    if (ticked && !Busy) cmd_Calc_Click();
}

// A box whose entry leaves the design's value as it was (a refusal, the shown value typed again)
// made no edit: the cam drawn and the way on stay as they are.
void frm_SizeCam::txt_Prime_LostFocus() {
    if (!Read_Prime_Radius()) return;
    Box_Ending();
    if (DS.Camtype == Cam_Kind::Barrel && DS.Calculated) cmd_Calc_Click();
}

void frm_SizeCam::txt_Follower_LostFocus() {
    if (!Value_Changed) return;
    const float r = Box_Number(txt_Follower);
    if (DS.Camtype == Cam_Kind::Linear || Shown(Check_Follower_Radius(r))) {
        if (Edit_Follower_Sizing([r] {
                DS.Follow_Rad = r;
                DS.Follower_Radius_Text = FNRoundStr(r, 3);
            }).Changed)
            Box_Ending();
    } else {
        Show_Value(txt_Follower);
    }
    Value_Changed = false;
}

void frm_SizeCam::txt_Cutter_LostFocus() {
    if (!Value_Changed) return;
    const float c = Box_Number(txt_Cutter);
    if (c < 0) {
        Show(Positive_Notice());
        Show_Value(txt_Cutter);
        txt_Cutter.Edit->setFocus();
    } else {
        Edit_Follower_Sizing([c] { DS.Cutter_Radius = c; });
    }
    Value_Changed = false;
}

void frm_SizeCam::txt_Offset_LostFocus() {
    const float e = Box_Number(txt_Offset);
    if (!Eccentricity_Fits(e)) {
        MsgBox(Eccentricity_Refused, vbOKOnly, "VELMORA");
        Show_Value(txt_Offset);
        return;
    }
    if (!Edit_Follower_Sizing([e] { DS.Offset = e; }).Changed) return;
    if (Busy) {
        Calc_Needed();
        return;
    }
    Show(Get_Cam_Radii());
    Box_Ending();
}

void frm_SizeCam::txt_folwrangle_LostFocus() {
    const float a = Box_Number(txt_folwrangle);
    if (Edit_Follower_Sizing([a] { DS.Follower_Angle = a; }).Changed) Calc_Needed();
}

void frm_SizeCam::txt_CLx_LostFocus() {
    if (!Value_Changed) return;
    const float x = Box_Number(txt_CLx);
    Edit_Follower_Sizing([x] { DS.ArmX = x; });
    txt_ArmRadius_LostFocus();
    Value_Changed = false;
}

void frm_SizeCam::txt_CLy_LostFocus() {
    if (!Value_Changed) return;
    const float y = Box_Number(txt_CLy);
    Edit_Follower_Sizing([y] { DS.ArmY = y; });
    txt_ArmRadius_LostFocus();
    Value_Changed = false;
}

void frm_SizeCam::txt_ArmRadius_LostFocus() {
    if (!Value_Changed) return;
    // What the box holds now is the user's entry, no longer an offer.
    Arm_Suggestion.reset();
    const float r = Box_Number(txt_ArmRadius);
    if (r < 0.001f) {
        MsgBox("Arm radius cannot be zero. Please reenter.", vbOKOnly + vbExclamation);
        Show_Value(txt_ArmRadius);
        return;
    }
    const float d = To_Single(std::sqrt(double(DS.ArmX) * DS.ArmX + double(DS.ArmY) * DS.ArmY));
    // Without Autocalc (or on a linear cam) nothing judges the arm here: the radius typed is taken
    // and Calculate judges it. The screen shows the design, so an untaken radius would be put back.
    const bool judged = DS.Camtype != Cam_Kind::Linear && Autocalc;
    bool ok = !judged;
    if (judged) Check_Arm_Radius(r, d, ok);
    Edit_Follower_Sizing([d, ok, r] {
        DS.Pivot_Distance = d;
        if (ok) DS.ArmRad = r;
    });
    Box_Ending();
    Value_Changed = false;
}

void frm_SizeCam::txt_ShiftAng_LostFocus() {
    if (!Value_Changed) return;
    const float a = Box_Number(txt_ShiftAng);
    // The cam's start angle is the motion program's: what rests on the program rests on it.
    Edit_Motion_Program([a] { DS.Shift_Angle = a; });
    Value_Changed = false;
}

Number_Rule Size_Cam_Box_Rule(const std::string& name) {
    // Names come from the boxes' captions; the screen's own checks add what depends on the design
    // (a prime radius above the offset, a follower inside the prime circle).
    if (name == "txt_Prime" || name == "txt_ArmRadius") return Positive_Number("");
    if (name == "txt_Follower" || name == "txt_Cutter") return Not_Negative_Number("");
    if (name == "txt_folwrangle" || name == "txt_ShiftAng") return Number_Between("", -360, 360);
    return Any_Number("");
}

} // namespace velmora
