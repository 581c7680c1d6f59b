// The size-cam calculation chain.
#include "sizing/sizing_chain.h"

#include "sizing/cam_picture.h"
#include "sizing/cam_profile.h"
#include "sizing/curvature.h"
#include "sizing/pressure_angle.h"
#include "sizing/sizing_point.h"

namespace velmora {

namespace {
// The pressure angle's and the curvature's runs in one pass where the cam allows it, finished as
// Autopress and AutoRad finish theirs; false when the separate passes are to run.
bool Size_In_One_Pass(Follower_Type F, Said& said) {
    if (F != Follower_Type::Roller || !Translating_Roller_Pass()) return false;
    if (DS.Calc_Cancel) return true;
    Check_Roller_Fits(said);
    return true;
}

// The pressure angle, then the curvature unless the pressure angle failed.
void Pressure_And_Curvature(Follower_Type F, Said& said) {
    if (Size_In_One_Pass(F, said)) return;
    said.Take(Autopress(F));
    if (DS.Calc_Cancel) return;
    AutoRad(F, said);
}
} // namespace

Said Calculate_Sizing(Follower_Type F, const std::function<void(Said&)>& draw) {
    Sizing_Run run;
    Said said;
    said.Ok = false;
    Pressure_And_Curvature(F, said);
    if (DS.Calc_Cancel) return said;
    if (DS.Input_Changed) DS.File_Loaded = false;
    if (draw) draw(said);
    // A drawing that fails stops the run as any step does: what the run wrote is put back, so
    // it is no sizing.
    if (DS.Calc_Cancel) return said;
    DS.Sized = true;
    said.Ok = true;
    return said;
}

Said Size_Cam_On_View(Follower_Type F) {
    Sizing_Run run;
    Said said = Get_Cam_Radii();
    said.Ok = false;
    Pressure_And_Curvature(F, said);
    if (DS.Calc_Cancel) return said;
    said.Take(CamProfile());
    said.Ok = !DS.Calc_Cancel;
    return said;
}

Said Size_Example(Follower_Type F) {
    // Autopress leaves the profile (and the world coordinates that follow it) out while an
    // example loads. The radii a drawing takes (a flat face's width and its stem's offset among
    // them) are results too, as in a sizing run of the size-cam screen.
    return Calculate_Sizing(F, [](Said& said) {
        said.Take(Get_Cam_Radii());
        said.Take(CamProfile());
    });
}

} // namespace velmora
