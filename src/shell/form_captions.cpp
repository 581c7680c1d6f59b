// The routines that put the captions on the screens made so far. A screen's own constructor
// captions itself through Screen_Caption with the same tables, so a screen made later, on first
// use, shows the same caption.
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
#include "platform/screen_instances.h"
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

// A screen of the tables: how to make it (or find it made) and whether it is made yet.
struct Screen_Entry {
    // Creates the screen if there is none, so code that must not create one has to ask Made first.
    std::function<QWidget*()> Make;
    std::function<bool()> Made;
};

// Builds both functions from one accessor. Made asks by type alone and the accessor takes no
// argument, so screens told apart by a number, such as Plot_Window(1) to Plot_Window(3), have
// their lambdas written out in the table.
template <class T> Screen_Entry Entry(T& (*accessor)()) {
    return {[accessor] { return static_cast<QWidget*>(&accessor()); },
            [] { return Screen_Made<T>(); }};
}

// The map is built on the first call and kept for the rest of the run. Building it stores
// functions only and makes no screen. Keys must match the names in the caption tables exactly,
// case included: frm_Myplot2 and frm_MyPlot3 differ in the P. A new screen needs a row here, or
// Caption_Each passes over it.
const std::map<QString, Screen_Entry>& Screens() {
    static const std::map<QString, Screen_Entry> screens = {
        {"frm_Title", Entry(&Title_Screen)},
        {"frm_About", Entry(&About_Screen)},
        {"frm_User", Entry(&User_Screen)},
        {"frm_Disclaimer", Entry(&Disclaimer_Screen)},
        {"frm_Quit", Entry(&Quit_Screen)},
        {"frm_HomeScreen", Entry(&Home_Screen)},
        {"frm_Help", Entry(&Help_Screen)},
        {"frm_Plot1",
         {[] { return static_cast<QWidget*>(&Plot_Window(1)); },
          [] { return Plot_Window_Made(1); }}},
        {"frm_Plot2",
         {[] { return static_cast<QWidget*>(&Plot_Window(2)); },
          [] { return Plot_Window_Made(2); }}},
        {"frm_Plot3",
         {[] { return static_cast<QWidget*>(&Plot_Window(3)); },
          [] { return Plot_Window_Made(3); }}},
        {"frm_Myplot2", Entry(&Myplot2_Screen)},
        {"frm_MyPlot3", Entry(&MyPlot3_Screen)},
        {"frm_PlotSelect1",
         {[] { return static_cast<QWidget*>(&PlotSelect_Screen(1)); },
          [] { return PlotSelect_Screen_Made(1); }}},
        {"frm_PlotSelect2",
         {[] { return static_cast<QWidget*>(&PlotSelect_Screen(2)); },
          [] { return PlotSelect_Screen_Made(2); }}},
        {"frm_PlotSelect3",
         {[] { return static_cast<QWidget*>(&PlotSelect_Screen(3)); },
          [] { return PlotSelect_Screen_Made(3); }}},
        {"frm_PlotSelect4",
         {[] { return static_cast<QWidget*>(&PlotSelect_Screen(4)); },
          [] { return PlotSelect_Screen_Made(4); }}},
        {"frm_PlotType", Entry(&PlotType_Screen)},
        {"frm_PrintSelect", Entry(&PrintSelect_Screen)},
        {"frm_PrintData", Entry(&PrintData_Screen)},
        {"frm_InputData", Entry(&Input_Data_Screen)},
        {"frm_Animate", Entry(&Animate_Screen)},
        {"frm_Bounds", Entry(&Bounds_Screen)},
        {"frm_Continuity", Entry(&Continuity_Screen)},
        {"frm_FFT", Entry(&FFT_Screen)},
        {"frm_Import_data", Entry(&Profile_Import_Screen)},
        {"frm_SizeCam", Entry(&SizeCam_Screen)},
        {"frm_Dynamics", Entry(&Dynamics_Screen)},
        {"frm_Poly", Entry(&Poly_Screen)},
        {"frm_Knots", Entry(&Knots_Screen)},
        {"frm_Stress", Entry(&Stress_Screen)},
        {"frm_CompCam", Entry(&CompCam_Screen)},
        {"frm_Model", Entry(&Model_Screen)},
        {"frm_ModelType", Entry(&Model_Type_Screen)},
        {"frm_Linkage", Entry(&Linkage_Screen)},
        {"frm_Linkplots", Entry(&Linkplots_Screen)},
        {"frm_LinkageType", Entry(&Linkage_Type_Screen)},
        {"frm_MassProp4", Entry(&MassProp4_Screen)},
        {"frm_MassProp6", Entry(&MassProp6_Screen)},
        {"frm_CamSlider4", Entry(&CamSlider4_Screen)},
        {"frm_CamSlider6", Entry(&CamSlider6_Screen)},
    };
    return screens;
}

// A screen captions itself when it is made, so only the screens made so far are captioned anew;
// none is made here, which kept start-up waiting on every screen of the program.
void Caption_Each(const std::vector<Caption_Entry>& table) {
    // Only the name is taken from each table row; the text comes from Screen_Caption, the same
    // source a screen uses when it captions itself.
    for (const Caption_Entry& e : table) {
        const auto it = Screens().find(e.Name);
        // Made has to be tested before Make is called, because Make would create the screen. A
        // name that is not in the map is skipped without a message.
        if (it != Screens().end() && it->second.Made())
            it->second.Make()->setWindowTitle(Screen_Caption(e.Name));
    }
}

} // namespace

// Unlike Caption_Each, this calls Make without asking Made, so it can create the screen. An
// unknown name gives nullptr, which the caller must test for.
QWidget* Captioned_Screen(const QString& name) {
    const auto it = Screens().find(name);
    return it == Screens().end() ? nullptr : it->second.Make();
}

void Set_Form_Captions() {
    Caption_Each(Form_Caption_Table());
}

// Call this after DS.Program_Title changes, so the screens already made pick the new title up;
// Set_Form_Captions alone leaves out the second table.
void Update_Form_Titles() {
    Trap("Update Form Titles in mod_Main", [] {
        Set_Form_Captions();
        Caption_Each(Form_Title_Table());
    });
}

void Plus_or_Minus() {
    const bool built = Trap("Plus_or_Minus in mod_Main", [] {
        // Set before the title is built: Build_Program_Title takes no argument and has to find the
        // name in DS.
        DS.Program_Name = "VELMORA";
        DS.Program_Title = Build_Program_Title();
    });
    // If building the title failed, the windows keep the captions they have. The update runs
    // outside the Trap above, so an error in it is reported under its own name and not as a
    // failure to build the title.
    if (built) Update_Form_Titles();
}

} // namespace velmora
