// Showing the design on the size-cam screen's model and the shaft speed on the input screen's.
#include "engine/screen_sync.h"

#include "engine/program_codes.h"
#include "engine/segment_driver.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

namespace velmora {

// The size-cam screen's own handling of these writes reads the same values back into the design,
// so writing the model alone leaves the design as the screen would.
void Update_Sizecam() {
    Trap("Update_Sizecam", [] {
        Size_Cam_Input& sc = DS.SizeCam;
        sc.opt_Rotate = DS.Rotflag == 1 ? 0 : 1;
        sc.opt_Camtype = static_cast<int>(DS.Camtype);
        sc.opt_Folmotion = DS.Translating ? 0 : 1;
        sc.txt_Prime = CStr(DS.Prime_Rad);
        DS.Follower_Radius_Text = FNRoundStr(DS.Follow_Rad, 3);
        sc.txt_follower = DS.Follower_Radius_Text;
        sc.txt_Offset = CStr(DS.Offset);
        sc.opt_ArmRotate = DS.ArmDirect == -1 ? 1 : 0;
        sc.opt_Foltype = DS.Followtype == Follower_Type::Roller ? 0 : 1;
        if (!DS.Translating) {
            sc.txt_ArmRadius = CStr(DS.ArmRad);
            sc.txt_CLx = CStr(DS.ArmX);
            sc.txt_CLy = CStr(DS.ArmY);
        }
    });
}

namespace {
// Decimals of the angle labels: one more for each halving of the step.
int Angle_Decimals() {
    if (DS.Deltatheta == 0.5f) return 1;
    if (DS.Deltatheta == 0.25f) return 2;
    if (DS.Deltatheta == 0.125f) return 3;
    return 0;
}
} // namespace

// The row boxes' change handling would re-derive each segment from the texts written here and in
// doing so strip the " rise"/" fall" of the descriptions; the design already matches its texts,
// so only the model is written, as the handling would leave the screen.
void Put_Input_Data() {
    Trap("Put_Input_Data", [] {
        Input_Data_Model& in = DS.InputData;
        const int n = DS.Num_Segments;
        in.txt_Segmts = CStr(n);
        for (int s = 1; s <= n; ++s) in.txt_Beta[s - 1].clear();
        Segment_Start_Angles();
        bool all_done = n >= 1;
        for (int s = 1; s <= n; ++s) {
            const int i = s - 1;
            in.txt_Beta[i] = CStr(DS.Beta_Deg[s]);
            in.cmb_Motion[i] = Motion_List_Text(DS.Rise_Fall_Dwell[s]);
            in.cmb_Program[i] = Program_Shown_For(DS.Prog_Code[s]);
            in.txt_Low[i] = DS.Seg_Low_Text[s];
            in.txt_High[i] = DS.Seg_High_Text[s];
            in.lbl_Start[i] = FNRoundStr(DS.Shift[s], Angle_Decimals());
            in.lbl_End[i] = FNRoundStr(DS.Gamma[s], Angle_Decimals());
            const bool done = DS.SegDone[i];
            in.cmd_CalcSeg_Enabled[i] = !done;
            in.cmd_PlotSeg_Enabled[i] = in.cmd_PrntSeg_Enabled[i] = done;
            in.lbl_Segment_Color[i] = done ? Row_Calculated_Color : Row_Needs_Calc_Color;
            all_done = all_done && done && !DS.Seg_High_Text[s].empty();
        }
        in.cmd_CalcAll_Enabled = true;
        in.cmd_Done_Enabled = all_done;
    });
}

void PlaceOmega() {
    Trap("PlaceOmega", [] {
        DS.InputData.txt_Omega = Omega_Box_Text(DS.Omega);
        DS.InputData.Field_Changed = true; // the speed box's change handling
    });
}

void Update_Animate_Data() {
    Trap("Update_Animate_Data", [] {
        Animate_Input& a = DS.Animate;
        a.lbl_Left[0] = FNRoundStr(DS.Omega * 30 / 3.141592654, 2);
        a.lbl_Unit0 = "rpm";
        a.opt_Rotate = DS.SizeCam.opt_Rotate == 0 ? 0 : 1;
        a.lbl_Left[5] = DS.InputData.cmb_Delta;
        a.lbl_Left[2] = CStr(DS.Shift_Angle);
        if (DS.Translating) a.lbl_Left[3] = CStr(DS.Follower_Angle);
        a.lbl_Left[4] = DS.SizeCam.cmb_keyway;
        a.txt_Prime = FNRoundStr(DS.Prime_Rad, 3);
        a.txt_Offset = FNRoundStr(DS.Offset, 2);
        a.lbl_Right[2] = FNRoundStr(DS.Phi_Max, 1);
        a.lbl_Right[3] = FNRoundStr(DS.Phi_Min, 1);
        a.lbl_Right[4] = DS.Rho_Pos_Angle_Text;
        a.lbl_Right[5] = DS.Rho_Neg_Angle_Text;
        // The follower as the design holds it: a design just opened or built has no text from
        // the size-cam screen yet, and an earlier design's text must not stand for it.
        DS.Follower_Radius_Text = DS.Followtype == Follower_Type::Flat
                                      ? Str(DS.Face_Width)
                                      : FNRoundStr(DS.Follow_Rad, 3);
        a.txt_follower = DS.Follower_Radius_Text;
        a.lbl_Length.fill(DS.Unit_Labels[6]);
    });
}

Notice Imported_Data_Notice() {
    return {"You currently have imported cam data stored.\r"
            "The SVAJ button has been disabled to prevent\r"
            "overwriting the imported data.\r\r"
            "Use File/New to re-enable the SVAJ button,\r"
            "but save your imported model first.",
            vbOKOnly + vbInformation,
            {}};
}

} // namespace velmora
