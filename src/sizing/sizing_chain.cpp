// The size-cam calculation chain.
#include "sizing/sizing_chain.h"

#include "sizing/cam_profile.h"
#include "sizing/curvature.h"
#include "sizing/pressure_angle.h"
#include "sizing/sizing_point.h"

namespace velmora {

bool Calculate_Sizing(int F, const std::function<void()>& draw) {
    Sizing_Run run;
    Autopress(F);
    if (DS.Calc_Cancel) return false;
    AutoRad(F);
    if (DS.Calc_Cancel) return false;
    if (DS.Input_Changed) DS.File_Loaded = false;
    if (draw) draw();
    // A drawing that fails stops the run as any step does: what the run wrote is put back, so
    // it is no sizing.
    if (DS.Calc_Cancel) return false;
    DS.Sized = true;
    return true;
}

bool Size_Example(int F) {
    // Autopress leaves the profile out while an example loads; the world coordinates are the
    // profile turned to the follower, so the profile must exist before them.
    return Calculate_Sizing(F, [] {
        CamProfile();
        World_Coordinates();
    });
}

} // namespace velmora
