// Showing the design on the size-cam screen's model and the shaft speed on the input screen's.
#include "engine/screen_sync.h"

#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"

// The size-cam screen's own handling of these writes reads the same values back into the design,
// so writing the model alone leaves the design as the screen would.
void Update_Sizecam() {
    Trap("Update_Sizecam", [] {
        Size_Cam_Input& sc = DS.SizeCam;
        sc.opt_Rotate = DS.Rotflag == 1 ? 0 : 1;
        if (DS.Camtype == "Radial")
            sc.opt_Camtype = 0;
        else if (DS.Camtype == "Barrel")
            sc.opt_Camtype = 1;
        else if (DS.Camtype == "Linear")
            sc.opt_Camtype = 2;
        sc.opt_Folmotion = DS.Translating ? 0 : 1;
        sc.txt_Prime = CStr(DS.Prime_Rad);
        DS.Follower_Radius_Text = FNRoundStr(DS.Follow_Rad, 3);
        sc.txt_follower = DS.Follower_Radius_Text;
        sc.txt_Offset = CStr(DS.Offset);
        sc.opt_ArmRotate = DS.ArmDirect == -1 ? 1 : 0;
        sc.opt_Foltype = DS.Followtype == 1 ? 0 : 1;
        if (!DS.Translating) {
            sc.txt_ArmRadius = CStr(DS.ArmRad);
            sc.txt_CLx = CStr(DS.ArmX);
            sc.txt_CLy = CStr(DS.ArmY);
        }
    });
}

void PlaceOmega() {
    Trap("PlaceOmega", [] {
        const float rpm = static_cast<float>(DS.Omega * 30 / 3.141592654);
        DS.InputData.txt_Omega = CStr(FNRound(rpm, rpm >= 1000 ? 0 : 2));
        DS.InputData.Field_Changed = true; // the speed box's change handling
    });
}
