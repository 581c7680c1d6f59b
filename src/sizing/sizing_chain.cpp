// The size-cam calculation chain.
#include "sizing/sizing_chain.h"

#include "sizing/curvature.h"
#include "sizing/pressure_angle.h"
#include "sizing/sizing_point.h"

bool Calculate_Sizing(int F, const std::function<void()>& draw) {
    Sizing_Run run;
    Autopress(F);
    if (DS.Calc_Cancel) return false;
    AutoRad(F);
    if (DS.Calc_Cancel) return false;
    if (DS.Input_Changed) DS.File_Loaded = false;
    if (draw) draw();
    DS.Sized = true;
    return true;
}
