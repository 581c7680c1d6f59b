// The routines that put the captions on the screens, creating each screen of the caption tables.
// A screen's own constructor captions itself through Screen_Caption with the same tables, so a
// screen created later than start-up shows the same caption.
#include "shell/form_captions.h"

#include "design/home_gating.h"
#include "dynamics/screens/frm_compcam.h"
#include "dynamics/screens/frm_dynamics.h"
#include "dynamics/screens/frm_model.h"
#include "dynamics/screens/frm_modeltype.h"
#include "dynamics/screens/frm_stress.h"
#include "files/screens/frm_fft.h"
#include "files/screens/frm_import_data.h"
#include "input/frm_bounds.h"
#include "input/frm_continuity.h"
#include "input/frm_inputdata.h"
#include "input/frm_knots.h"
#include "input/frm_poly.h"
#include "linkage/screens/frm_linkage.h"
#include "linkage/screens/frm_linkage_type.h"
#include "linkage/screens/frm_linkplots.h"
#include "linkage/screens/frm_massprop.h"
#include "plots/screens/chart_plot_window.h"
#include "plots/screens/frm_plottype.h"
#include "plots/screens/frm_printdata.h"
#include "plots/screens/frm_printselect.h"
#include "plots/screens/picture_plot_window.h"
#include "plots/screens/plot_select_screen.h"
#include "shell/frm_help.h"
#include "shell/frm_home_screen.h"
#include "shell/frm_user.h"
#include "shell/small_screens.h"
#include "sizing/screens/frm_animate.h"
#include "sizing/screens/frm_sizecam.h"
#include "state/design_state.h"
#include "state/error_reporter.h"

#include <functional>
#include <map>

namespace velmora {

namespace {

// Each screen of the tables, created on first use.
QWidget* Screen_Named(const QString& name) {
    static const std::map<QString, std::function<QWidget*()>> screens = {
        {"frm_Title", [] { return static_cast<QWidget*>(&Title_Screen()); }},
        {"frm_About", [] { return static_cast<QWidget*>(&About_Screen()); }},
        {"frm_User", [] { return static_cast<QWidget*>(&User_Screen()); }},
        {"frm_Disclaimer", [] { return static_cast<QWidget*>(&Disclaimer_Screen()); }},
        {"frm_Quit", [] { return static_cast<QWidget*>(&Quit_Screen()); }},
        {"frm_HomeScreen", [] { return static_cast<QWidget*>(&Home_Screen()); }},
        {"frm_Help", [] { return static_cast<QWidget*>(&Help_Screen()); }},
        {"frm_Plot1", [] { return static_cast<QWidget*>(&Plot_Window(1)); }},
        {"frm_Plot2", [] { return static_cast<QWidget*>(&Plot_Window(2)); }},
        {"frm_Plot3", [] { return static_cast<QWidget*>(&Plot_Window(3)); }},
        {"frm_Myplot2", [] { return static_cast<QWidget*>(&Myplot2_Screen()); }},
        {"frm_MyPlot3", [] { return static_cast<QWidget*>(&MyPlot3_Screen()); }},
        {"frm_PlotSelect1", [] { return static_cast<QWidget*>(&PlotSelect_Screen(1)); }},
        {"frm_PlotSelect2", [] { return static_cast<QWidget*>(&PlotSelect_Screen(2)); }},
        {"frm_PlotSelect3", [] { return static_cast<QWidget*>(&PlotSelect_Screen(3)); }},
        {"frm_PlotSelect4", [] { return static_cast<QWidget*>(&PlotSelect_Screen(4)); }},
        {"frm_PlotType", [] { return static_cast<QWidget*>(&PlotType_Screen()); }},
        {"frm_PrintSelect", [] { return static_cast<QWidget*>(&PrintSelect_Screen()); }},
        {"frm_PrintData", [] { return static_cast<QWidget*>(&PrintData_Screen()); }},
        {"frm_InputData", [] { return static_cast<QWidget*>(&Input_Data_Screen()); }},
        {"frm_Animate", [] { return static_cast<QWidget*>(&Animate_Screen()); }},
        {"frm_Bounds", [] { return static_cast<QWidget*>(&Bounds_Screen()); }},
        {"frm_Continuity", [] { return static_cast<QWidget*>(&Continuity_Screen()); }},
        {"frm_FFT", [] { return static_cast<QWidget*>(&FFT_Screen()); }},
        {"frm_Import_data", [] { return static_cast<QWidget*>(&Profile_Import_Screen()); }},
        {"frm_SizeCam", [] { return static_cast<QWidget*>(&SizeCam_Screen()); }},
        {"frm_Dynamics", [] { return static_cast<QWidget*>(&Dynamics_Screen()); }},
        {"frm_Poly", [] { return static_cast<QWidget*>(&Poly_Screen()); }},
        {"frm_Knots", [] { return static_cast<QWidget*>(&Knots_Screen()); }},
        {"frm_Stress", [] { return static_cast<QWidget*>(&Stress_Screen()); }},
        {"frm_CompCam", [] { return static_cast<QWidget*>(&CompCam_Screen()); }},
        {"frm_Model", [] { return static_cast<QWidget*>(&Model_Screen()); }},
        {"frm_ModelType", [] { return static_cast<QWidget*>(&Model_Type_Screen()); }},
        {"frm_Linkage", [] { return static_cast<QWidget*>(&Linkage_Screen()); }},
        {"frm_Linkplots", [] { return static_cast<QWidget*>(&Linkplots_Screen()); }},
        {"frm_LinkageType", [] { return static_cast<QWidget*>(&Linkage_Type_Screen()); }},
        {"frm_MassProp4", [] { return static_cast<QWidget*>(&MassProp4_Screen()); }},
        {"frm_MassProp6", [] { return static_cast<QWidget*>(&MassProp6_Screen()); }},
        {"frm_CamSlider4", [] { return static_cast<QWidget*>(&CamSlider4_Screen()); }},
        {"frm_CamSlider6", [] { return static_cast<QWidget*>(&CamSlider6_Screen()); }},
    };
    const auto it = screens.find(name);
    return it == screens.end() ? nullptr : it->second();
}

void Caption_Each(const std::vector<Caption_Entry>& table) {
    for (const Caption_Entry& e : table)
        if (QWidget* screen = Screen_Named(e.Name)) screen->setWindowTitle(Screen_Caption(e.Name));
}

} // namespace

QWidget* Captioned_Screen(const QString& name) {
    return Screen_Named(name);
}

void Set_Form_Captions() {
    Caption_Each(Form_Caption_Table());
}

void Update_Form_Titles() {
    Trap("Update Form Titles in mod_Main", [] {
        Set_Form_Captions();
        Caption_Each(Form_Title_Table());
    });
}

void Plus_or_Minus() {
    const bool built = Trap("Plus_or_Minus in mod_Main", [] {
        DS.Program_Name = "VELMORA";
        DS.Program_Title = Build_Program_Title();
    });
    if (built) Update_Form_Titles();
}

} // namespace velmora
