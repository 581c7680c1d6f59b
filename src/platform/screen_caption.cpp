// The two caption tables, in the order Set_Form_Captions and Update_Form_Titles apply them.
#include "platform/screen_caption.h"

#include "state/design_state.h"

namespace velmora {

// Built on the first call and kept for the whole run, so the reference stays valid. An empty tail
// means the screen shows the program title alone.
const std::vector<Caption_Entry>& Form_Caption_Table() {
    static const std::vector<Caption_Entry> table = {
        {"frm_Title", ""},
        {"frm_About", ""},
        {"frm_User", ""},
        {"frm_Disclaimer", ""},
        {"frm_Quit", ""},
        {"frm_HomeScreen", "Home Screen"},
        {"frm_Help", "Help Screen"},
        {"frm_Plot1", ""},
        {"frm_Plot2", ""},
        {"frm_Plot3", ""},
        {"frm_Myplot2", ""},
        {"frm_MyPlot3", ""},
        {"frm_PlotSelect1", "Select Plot Data"},
        {"frm_PlotSelect2", "Select Plot Data"},
        {"frm_PlotSelect3", "Select Plot Data"},
        {"frm_PlotSelect4", "Select Plot Data"},
        {"frm_PlotType", "Select Plot Type"},
        {"frm_PrintSelect", "Print Select"},
        {"frm_PrintData", "Output Screen"},
    };
    return table;
}

const std::vector<Caption_Entry>& Form_Title_Table() {
    static const std::vector<Caption_Entry> table = {
        {"frm_InputData", "Input Screen"},
        {"frm_Animate", "Draw Cam"},
        {"frm_Bounds", "Input Boundary Conditions"},
        {"frm_Continuity", "Segment Continuity Check"},
        {"frm_FFT", "Fourier Transform"},
        {"frm_Import_data", "Import Profile Data"},
        {"frm_SizeCam", "Size Cam"},
        {"frm_Dynamics", "Cam Dynamics"},
        {"frm_Poly", "Polynomial Data"},
        {"frm_Knots", "Spline Functions"},
        {"frm_Stress", "Stress"},
        {"frm_CompCam", "Torque Compensation"},
        {"frm_Model", "Dynamic Modeling"},
        {"frm_ModelType", "Select Dynamic Model"},
        {"frm_Linkage", "Cam Linkage"},
        {"frm_Linkplots", "Linkage Plots"},
        {"frm_LinkageType", "Select Linkage Type"},
        {"frm_MassProp4", "Mass Properties"},
        {"frm_MassProp6", "Mass Properties"},
        {"frm_CamSlider4", "Fourbar Slider Linkage"},
        {"frm_CamSlider6", "Sixbar Slider Linkage"},
    };
    return table;
}

// The title is read from the design state on each call, so a changed title shows only when a
// caption is asked for again. Title and tail are joined without a separator, so the title must
// bring its own: "Cam: " and "Stress" give "Cam: Stress".
QString Screen_Caption(const QString& name) {
    const QString title = QString::fromStdString(DS.Program_Title);
    // The help viewer names the program before the title line as well.
    if (name == "frm_Help") return "Help for " + title + "Help Screen";
    // The first match wins, and no name stands in both tables, so their order does not change the
    // result. Names are compared with case, and the entries differ in it: "frm_Myplot2" but
    // "frm_MyPlot3".
    for (const auto* table : {&Form_Caption_Table(), &Form_Title_Table()})
        for (const Caption_Entry& e : *table)
            if (name == e.Name) return title + e.Tail;
    // A screen in neither table gets the bare title, just like one listed with an empty tail.
    return title;
}

} // namespace velmora
