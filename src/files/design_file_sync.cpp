// The screen writes of a design-file read. Each screen shows its own options and texts; these
// writes are what its change handlers would have seen during the read, made here from the state.
#include "files/design_file_sync.h"

#include "engine/screen_sync.h"
#include "state/design_state.h"
#include "state/numeric.h"
#include "state/text_codec.h"

#include <algorithm>

namespace velmora {

std::string Regional_Text(std::string text) {
    if (DS.Number_Format == Number_Format_Kind::Europe)
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

namespace {

// The step list's own text for the four steps, so the box matches its list.
std::string Step_Text(float step) {
    if (step == 1.0f) return Regional_Text("1.0");
    if (step == 0.5f) return Regional_Text("0.50");
    if (step == 0.25f) return Regional_Text("0.25");
    if (step == 0.125f) return Regional_Text("0.125");
    return Box_Text(step);
}
} // namespace

std::string Box_Text(double value) {
    return Regional_Text(CStr(value));
}
std::string Box_Text(float value) {
    return Regional_Text(CStr(value));
}

void Sync_Input_Header() {
    Input_Data_Model& in = DS.InputData;
    in.cmb_Examples.clear();
    in.cmb_Examples_Index = -1;
    PlaceOmega();
    // The box shows the loaded speed; it was not typed, so its leave handling must not re-read
    // the rounded rpm text into the design.
    in.Field_Changed = false;
    in.txt_Segmts = CStr(DS.Num_Segments);
    in.cmb_Delta = Step_Text(DS.Deltatheta);
}

void Sync_Segment(int i, Sync_Variant variant) {
    if (i < 1 || i > Input_Rows) return;
    Input_Data_Model& in = DS.InputData;
    const auto row = static_cast<std::size_t>(i - 1);
    const auto seg = static_cast<std::size_t>(i);
    // The letter is made a string apart before it is assigned: GCC 12 at -O3 warns falsely
    // (-Wrestrict) on a one-letter text assigned into a string in place.
    if (variant != Sync_Variant::Current)
        in.cmb_Motion[row] = std::string(Kind_Text(DS.Rise_Fall_Dwell[seg]));
    if (variant == Sync_Variant::Old) in.cmb_Program[row] = DS.Prog_Code[seg];
    in.txt_Beta[row] = Box_Text(DS.Beta_Deg[seg]);
    in.txt_Low[row] = DS.Seg_Low_Text[seg];
    in.txt_High[row] = DS.Seg_High_Text[seg];
}

void Sync_Setup(Sync_Variant variant) {
    Size_Cam_Input& sc = DS.SizeCam;
    const bool labelled = variant == Sync_Variant::Current || variant == Sync_Variant::V72;
    if (variant != Sync_Variant::Current) sc.txt_Prime = Box_Text(DS.Prime_Rad);
    sc.txt_Offset = Box_Text(DS.Offset);
    sc.opt_Foltype = DS.Followtype == Follower_Type::Roller ? 0 : 1;
    sc.txt_follower = Box_Text(DS.Follow_Rad);
    sc.opt_Rotate = DS.Rotflag == -1 ? 1 : 0;
    if (variant != Sync_Variant::Old) DS.Animate.opt_Rotate = sc.opt_Rotate;
    sc.opt_ArmRotate = DS.ArmDirect == -1 ? 1 : 0;
    sc.txt_CLx = Box_Text(DS.ArmX);
    sc.txt_CLy = Box_Text(DS.ArmY);
    sc.txt_ArmRadius = Box_Text(DS.ArmRad);
    sc.opt_Folmotion = DS.Translating ? 0 : 1;
    DS.InputData.opt_Folmotion = sc.opt_Folmotion;
    if (variant == Sync_Variant::Current) {
        if (DS.Camtype == Cam_Kind::Radial || DS.Camtype == Cam_Kind::Barrel) {
            sc.opt_Camtype = DS.Camtype == Cam_Kind::Radial ? 0 : 1;
            sc.txt_Prime = Box_Text(DS.Prime_Rad);
            sc.fra_Prime = "Prime Radius";
        } else if (DS.Camtype == Cam_Kind::Linear) {
            sc.opt_Camtype = 2;
            sc.txt_Prime = Box_Text(FNRound(DS.Prime_Rad * 6.283185308, 3)); // the cam length
            sc.fra_Prime = "Cam Length";
        }
    } else {
        sc.opt_Camtype = DS.Camtype == Cam_Kind::Radial ? 0 : 1;
    }
    Dynamics_Input& dyn = DS.Dynamics;
    dyn.txt_Mass = Box_Text(DS.Mass);
    dyn.txt_Spring = Box_Text(DS.Return_Spring_Rate);
    dyn.txt_Preload = Box_Text(DS.Preload);
    dyn.txt_Zeta = Box_Text(DS.Zeta_Initial);
    dyn.txt_Damping = Box_Text(DS.Damping);
    dyn.txt_Journal = Box_Text(2 * static_cast<double>(DS.Bearing_Radius)); // the diameter
    dyn.txt_Jnlfrict = Box_Text(DS.Mu_of_Shaft);
    dyn.txt_Folfrict = Box_Text(DS.Mu_of_Follower);
    dyn.txt_Fluct = Box_Text(DS.Coeff_of_Fluctuation);
    if (labelled) Sync_Cutter();
}

void Sync_Cutter() {
    DS.SizeCam.txt_Cutter = Box_Text(DS.Cutter_Radius);
}

void Sync_Stress(Sync_Variant variant) {
    DS.SizeCam.txt_folwrangle = Box_Text(DS.Follower_Angle);
    DS.InputData.txt_ShiftAng = Box_Text(DS.Shift_Angle);
    int& surface = DS.Animate.Opt_Surface;
    int& topbot = DS.SizeCam.opt_topbot;
    // The size-cam screen keeps Top_Bot as the rotation's sign for its first option and the
    // opposite for its second: the option is read back against the rotation, or a design turning
    // clockwise opens with the other side picked.
    const int first = DS.Rotflag == -1 ? -1 : 1;
    switch (variant) {
    case Sync_Variant::Current:
        surface = DS.In_Out == 1 ? 1 : 0;
        if (DS.Top_Bot != 0) topbot = DS.Top_Bot == first ? 0 : 1;
        break;
    case Sync_Variant::V72:
        if (DS.In_Out != 0) surface = DS.In_Out == 1 ? 1 : 0;
        if (DS.Top_Bot != 0) topbot = DS.Top_Bot == first ? 0 : 1;
        break;
    case Sync_Variant::Old:
    case Sync_Variant::Old71: // the old stress block marks only the zero values
        if (DS.In_Out == 0) surface = 0;
        if (DS.Top_Bot == 0) topbot = 1;
        break;
    }
}

} // namespace velmora
