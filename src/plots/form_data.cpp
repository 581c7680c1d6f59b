// The cam data labels of the plot and print screens.
#include "plots/form_data.h"

#include "plots/plot_math.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"

namespace velmora {

namespace {
// Red is the lowest byte: Rgb(0, 255, 255) is 65280 + 16711680 = 0xFFFF00, the cyan that
// Back_Color starts with.
constexpr int32_t Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}
} // namespace

void Update_Form_Data(Cam_Data_Labels& L) {
    Trap("Update_Form_Data", [&] {
        if (DS.Color_Plots) {
            L.Back_Color = Rgb(0, 255, 255);
            L.Unit_Color = Rgb(255, 0, 255);
        } else {
            L.Back_Color = DS.WHITE;
            L.Unit_Color = DS.BLACK;
        }
        // Radians per second to turns per minute: an Omega of 10.472 reads 100 rpm.
        L.lbl_Left[0] = FNRoundStr(DS.Omega * 30 / 3.141592654, 1);
        L.lbl_Unit[0] = "rpm";
        L.lbl_Left[1] = DS.SizeCam.opt_Rotate == 0 ? "Ccw" : "Cw";
        // A single segment is looked up by DS.Seg, so Get_Plot_Segment must have set it along with
        // Seg_Choice. The whole cam has no such entry and shows 0 to 360.
        if (!DS.Seg_Choice.Whole) {
            L.lbl_Left[2] = std::to_string(DS.Seg);
            L.lbl_Left[3] = Plain_Number(Checked_At(DS.Shift, DS.Seg));
            L.lbl_Left[4] = Plain_Number(Checked_At(DS.Gamma, DS.Seg));
        } else {
            L.lbl_Left[2] = Choice_Text(DS.Seg_Choice);
            L.lbl_Left[3] = '0'; // a character: GCC 12 -O3 warns falsely on a one-letter literal
            L.lbl_Left[4] = "360";
        }
        L.lbl_Left[5] = DS.InputData.cmb_Delta;
        // Must follow the branch above, whose range text it replaces with the transform's own
        // segment choice; the two angle labels stay.
        if (DS.FFT_Mode) L.lbl_Left[2] = Choice_Text(DS.FFT_Seg_Choice);
        L.lbl_Right[0] = FNRoundStr(DS.Prime_Rad, 2);
        // The length labels all take this one entry in place of their initial "length".
        L.lbl_Unit[4] = DS.Unit_Labels[6];
        L.lbl_Right[1] = FNRoundStr(DS.Offset, 2);
        L.lbl_Unit[5] = DS.Unit_Labels[6];
        // For a follower of another type the label keeps the text it had.
        if (DS.Followtype == Follower_Type::Roller)
            L.lbl_Right[6] = DS.Follower_Radius_Text;
        else if (DS.Followtype == Follower_Type::Flat)
            L.lbl_Right[6] = "Infinite";
        L.lbl_Unit[6] = DS.Unit_Labels[6];
        L.lbl_Right[2] = FNRoundStr(DS.Phi_Max, 1);
        L.lbl_Right[3] = FNRoundStr(DS.Phi_Min, 1);
        L.lbl_Right[4] = DS.Rho_Pos_Angle_Text;
        L.lbl_Unit[9] = DS.Unit_Labels[6];
        L.lbl_Right[5] = DS.Rho_Neg_Angle_Text;
        L.lbl_Unit[10] = DS.Unit_Labels[6];
    });
}

void Check_Color_Switch(bool opt_color_0) {
    DS.Color_Plots = opt_color_0;
}

} // namespace velmora
