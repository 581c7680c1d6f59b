// One line per built screen: the home screen needs no knowledge of how each screen is made.
#include "shell/screen_table.h"

#include "dynamics/screens/frm_compcam.h"
#include "dynamics/screens/frm_dynamics.h"
#include "dynamics/screens/frm_model.h"
#include "dynamics/screens/frm_modeltype.h"
#include "dynamics/screens/frm_stress.h"
#include "files/screens/frm_fft.h"
#include "files/screens/frm_import_data.h"
#include "input/frm_bounds.h"
#include "input/frm_inputdata.h"
#include "input/frm_knots.h"
#include "input/frm_poly.h"
#include "linkage/screens/frm_linkage.h"
#include "linkage/screens/frm_linkage_type.h"
#include "linkage/screens/frm_massprop.h"
#include "plots/screens/frm_plottype.h"
#include "plots/screens/frm_printselect.h"
#include "shell/frm_user.h"
#include "sizing/screens/frm_animate.h"
#include "sizing/screens/frm_sizecam.h"

#include <functional>
#include <map>

namespace velmora {

namespace {
// Turns a screen's name into the screen itself. The table pairs each name with a small function
// rather than a pointer, so filling it calls none of the screen accessors; an accessor runs when
// Built_Screen is asked for its name. Built_Screen_Names reads the keys alone and so touches no
// screen. The table is filled on the first call and is constant afterwards, and a new screen needs
// one line here plus the header that declares its accessor.
const std::map<QString, std::function<QDialog*()>>& Built() {
    static const std::map<QString, std::function<QDialog*()>> built = {
        {"frm_FFT", [] { return static_cast<QDialog*>(&FFT_Screen()); }},
        {"frm_Import_data", [] { return static_cast<QDialog*>(&Profile_Import_Screen()); }},
        {"frm_InputData", [] { return static_cast<QDialog*>(&Input_Data_Screen()); }},
        {"frm_LinkageType", [] { return static_cast<QDialog*>(&Linkage_Type_Screen()); }},
        {"frm_PlotType", [] { return static_cast<QDialog*>(&PlotType_Screen()); }},
        {"frm_PrintSelect", [] { return static_cast<QDialog*>(&PrintSelect_Screen()); }},
        {"frm_Dynamics", [] { return static_cast<QDialog*>(&Dynamics_Screen()); }},
        {"frm_ModelType", [] { return static_cast<QDialog*>(&Model_Type_Screen()); }},
        {"frm_Model", [] { return static_cast<QDialog*>(&Model_Screen()); }},
        {"frm_Stress", [] { return static_cast<QDialog*>(&Stress_Screen()); }},
        {"frm_CompCam", [] { return static_cast<QDialog*>(&CompCam_Screen()); }},
        {"frm_SizeCam", [] { return static_cast<QDialog*>(&SizeCam_Screen()); }},
        {"frm_Animate", [] { return static_cast<QDialog*>(&Animate_Screen()); }},
        // Screens that others open, not the home screen.
        {"frm_Bounds", [] { return static_cast<QDialog*>(&Bounds_Screen()); }},
        {"frm_Knots", [] { return static_cast<QDialog*>(&Knots_Screen()); }},
        {"frm_Poly", [] { return static_cast<QDialog*>(&Poly_Screen()); }},
        {"frm_Linkage", [] { return static_cast<QDialog*>(&Linkage_Screen()); }},
        {"frm_CamSlider4", [] { return static_cast<QDialog*>(&CamSlider4_Screen()); }},
        {"frm_CamSlider6", [] { return static_cast<QDialog*>(&CamSlider6_Screen()); }},
        {"frm_MassProp4", [] { return static_cast<QDialog*>(&MassProp4_Screen()); }},
        {"frm_MassProp6", [] { return static_cast<QDialog*>(&MassProp6_Screen()); }},
        {"frm_User", [] { return static_cast<QDialog*>(&User_Screen()); }},
    };
    return built;
}
} // namespace

// Gives null for a name that is not in the table, so callers must test the result. The match is
// exact, case included: "frm_sizecam" does not find "frm_SizeCam".
QDialog* Built_Screen(const QString& name) {
    const auto it = Built().find(name);
    return it == Built().end() ? nullptr : it->second();
}

std::vector<QString> Built_Screen_Names() {
    std::vector<QString> names;
    // The map hands out its keys sorted, not in the order written above: "frm_Animate" comes out
    // first although "frm_FFT" heads the list.
    for (const auto& entry : Built()) names.push_back(entry.first);
    return names;
}

} // namespace velmora
