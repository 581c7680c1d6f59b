// One line per built screen: the home screen needs no knowledge of how each screen is made.
#include "shell/screen_table.h"

#include "files/screens/frm_fft.h"
#include "files/screens/frm_import_data.h"
#include "dynamics/screens/frm_compcam.h"
#include "dynamics/screens/frm_dynamics.h"
#include "dynamics/screens/frm_model.h"
#include "dynamics/screens/frm_modeltype.h"
#include "dynamics/screens/frm_stress.h"
#include "input/frm_inputdata.h"
#include "linkage/screens/frm_linkage_type.h"
#include "plots/screens/frm_plottype.h"
#include "plots/screens/frm_printselect.h"
#include "sizing/screens/frm_animate.h"
#include "sizing/screens/frm_sizecam.h"

#include <functional>
#include <map>

QDialog* Built_Screen(const QString& name) {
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
    };
    const auto it = built.find(name);
    return it == built.end() ? nullptr : it->second();
}
