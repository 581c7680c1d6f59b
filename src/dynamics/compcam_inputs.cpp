// Box checks of the compensation screen, the copy of the compensating motion into the results
// table, and the acceptance of a compensation with Next.
#include "dynamics/compcam_inputs.h"

#include "dynamics/compcam_calc.h"
#include "state/calc_questions.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/numeric.h"
#include "state/result_levels.h"
#include "state/text_codec.h"
#include "state/time_base.h"
#include "state/typed_number.h"
#include "state/ui_port.h"

#include <cmath>
#include <string>

namespace velmora {

namespace {

const std::string Small_Eps_Question =
    "Too small an accuracy value may cause the Runge-Kutta algorithm to loop infinitely.\r\r"
    "Continue anyway?";

const std::string Next_Message = "You are about to overwrite the primary cam data in memory\r"
                                 "with this compensating cam data.  If you have not yet\r"
                                 "saved the model for the primary cam you must do so now\r"
                                 "or you will lose that data.  \r\r"
                                 "Then you will be taken to the Size Cam screen to create the\r"
                                 "profile for the compensating cam.\r\r"
                                 "If you do not want to do this, hit 'Cancel' and then use the\r"
                                 "'Back' button to exit this form without overwriting any data.";

std::string& Box_Text(Comp_Box box) {
    Compcam_Input& b = DS.CompCam;
    switch (box) {
    case Comp_Box::Mass:
        return b.txt_Mass;
    case Comp_Box::Spring:
        return b.txt_Spring;
    case Comp_Box::Preload:
        return b.txt_Preload;
    case Comp_Box::Eps:
        return b.txt_eps;
    case Comp_Box::Max_Steps:
        break;
    }
    return b.txt_max_steps;
}

// The text a refused entry puts back: the value the design keeps (the accuracy has none of its
// own until a run stores it, so its default).
std::string Replacement(Comp_Box box) {
    switch (box) {
    case Comp_Box::Mass:
        return CStr(DS.Comp_Mass);
    case Comp_Box::Spring:
        return CStr(DS.Comp_Spring_Rate);
    case Comp_Box::Preload:
        return CStr(DS.Comp_Preload);
    case Comp_Box::Eps:
        return DS.Comp_Eps > 0 ? CStr(static_cast<float>(DS.Comp_Eps)) : "0.001";
    case Comp_Box::Max_Steps:
        break;
    }
    return std::to_string(DS.Max_Steps);
}

Said Refuse(Comp_Box box, const std::string& message) {
    Box_Text(box) = Replacement(box);
    return Refusal(message, vbOKOnly + vbExclamation);
}

// A table derivative of the given order from its true rate per second.
double Table_Rate(double per_second, int order) {
    if (DS.Time_Base == Per_Second) return per_second;
    return per_second / Omega_Power(DS.Omega, order) * Table_Factor(order, DS.Time_Base, DS.Omega);
}

} // namespace

void Update_Eps() {
    DS.CompCam.txt_eps = Replacement(Comp_Box::Eps);
}

Said Comp_Box_LostFocus(Comp_Box box) {
    Compcam_Input& b = DS.CompCam;
    if (!b.Entry_Changed) return Said{false, {}};
    b.Help_Shown = true;
    b.cmd_Replot_Enabled = false;
    double value = 0;
    if (const auto v = Read_Model_Number(Box_Text(box), DS.Number_Format))
        value = *v;
    else
        return Refuse(box, Positive_Notice().Text);
    // A follower box showing the design's value rounded keeps the exact value.
    if (box == Comp_Box::Mass)
        value = Comp_Box_Number(Box_Text(box), DS.Comp_Mass, DS.Mass_Decimals);
    else if (box == Comp_Box::Spring)
        value = Comp_Box_Number(Box_Text(box), DS.Comp_Spring_Rate, DS.Spring_Decimals);
    else if (box == Comp_Box::Preload)
        value = Comp_Box_Number(Box_Text(box), DS.Comp_Preload, DS.Force_Decimals);
    switch (box) {
    case Comp_Box::Mass:
    case Comp_Box::Spring:
    case Comp_Box::Preload: {
        const auto v = static_cast<float>(value);
        if (!(v > 0) || !std::isfinite(v)) return Refuse(box, Positive_Notice().Text);
        (box == Comp_Box::Mass     ? DS.Comp_Mass
         : box == Comp_Box::Spring ? DS.Comp_Spring_Rate
                                   : DS.Comp_Preload) = v;
        b.cmd_Done_Enabled = false;
        b.Entry_Changed = false;
        // The value is stored whether or not the run that follows goes through.
        Said said = Calculate_Comp_Cam();
        said.Ok = true;
        return said;
    }
    case Comp_Box::Eps: {
        // Zero would divide by zero at rest, so the accuracy must be above it.
        const auto v = static_cast<float>(value);
        if (!(v > 0) || !std::isfinite(v)) {
            Update_Eps();
            return Said{false, {Positive_Notice()}};
        }
        if (v < 0.0001f && Ask(Calc_Question::Small_Accuracy, Small_Eps_Question,
                               vbYesNo + vbInformation) == vbNo) {
            Update_Eps();
            return Said{false, {}};
        }
        DS.Comp_Eps = v;
        break;
    }
    case Comp_Box::Max_Steps: {
        if (!(value >= 1)) return Refuse(box, Positive_Notice().Text);
        if (value > Comp_Max_Steps_Limit)
            return Refuse(box, "Max Steps must not be more than " +
                                   std::to_string(Comp_Max_Steps_Limit) + ".  Please redo.");
        DS.Max_Steps = CInt(value);
        break;
    }
    }
    b.cmd_Done_Enabled = false;
    b.Entry_Changed = false;
    return {};
}

void Copy_Comp_Motion() {
    for (int r = 0; r <= DS.Num_Points; ++r) {
        DS.Cam_Data(Col_Displacement, r) = static_cast<float>(DS.Comp_S(r));
        DS.Cam_Data(Col_Velocity, r) = static_cast<float>(Table_Rate(DS.Comp_V(r), 1));
        DS.Cam_Data(Col_Acceleration, r) = static_cast<float>(Table_Rate(DS.Comp_A(r), 2));
        DS.Cam_Data(Col_Jerk, r) = 0;
        DS.Cam_Data(Col_Force_Kin, r) = static_cast<float>(DS.Comp_Force(r));
    }
}

bool Comp_Next(const std::function<bool()>& save_as) {
    if (!DS.Comp_Results || !DS.CompCam.cmd_Done_Enabled) return false;
    if (Ask(Calc_Question::Overwrite_Primary, Next_Message, vbOKCancel + vbInformation) != vbOK) {
        DS.CompCam_Calc = false;
        return false;
    }
    const bool was = DS.CompCam_Calc;
    DS.CompCam_Calc = true; // the saved primary design records that a compensation follows
    if (!Design_Is_Saved() && !(save_as && save_as())) {
        DS.CompCam_Calc = was;
        return false;
    }
    Copy_Comp_Motion();
    // Everything computed from the primary motion no longer matches the table.
    DS.Sized = DS.Dynamicflag = DS.Stressflag = DS.Modelflag = DS.Polydyne_Calc = false;
    DS.FFT_Done = DS.Linkageflag = false;
    Ui().Results_Changed();
    return true;
}

} // namespace velmora
