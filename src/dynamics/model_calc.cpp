// The vibration calculation in its stages. Each stage's own messages come first; a stage that
// stops leaves Modelflag clear, so a result level never stands for a partial solution.
#include "dynamics/model_calc.h"

#include "dynamics/follower_model.h"
#include "dynamics/force_torque.h"
#include "dynamics/model_data.h"
#include "dynamics/rk_integrator.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <algorithm>

namespace velmora {

// Runs the vibration calculation on the shared design state DS. Model_Calc stores the screen's
// model through Get_ModelData, runs Dynamics, integrates in Solve_Model and ends with Xdoubledot,
// gathering the messages in one Said. The order is fixed: Get_ModelData sizes the solution arrays
// and sets the span, step count and start state that Solve_Model reads. Calc_Cancel carries a stop
// from the integration back to Model_Calc.
const char* const Model_Cancelled_Text = "The calculation has been cancelled at your request.";
const char* const Jumping_Text =
    "The follower is jumping off the cam.  This design should not be used.";
const char* const No_Solver_Text =
    "Only the Runge Kutta solver is available.  Please choose it and calculate again.";

namespace {

// A stop the user asked for (Cancel, Abort) is confirmed; a failure has said what it was.
bool Cancelled(Said& said) {
    // The integrator sets Calc_Cancel for its own failures too, so Stopped_By_Failure decides
    // whether the cancel message is due. The flag is cleared here once it has been acted on.
    if (!DS.Calc_Cancel) return false;
    DS.Calc_Cancel = false;
    if (!Stopped_By_Failure()) said.Say(Model_Cancelled_Text, vbOKOnly + vbInformation);
    return true;
}

} // namespace

void Clear_Model_Solution() {
    // Model_Steps and the array bounds can differ, so the smallest wins: 500 steps with arrays
    // ending at 200 clear points 1 to 200.
    const int n = std::min({DS.Model_Steps, DS.Time_Array.UBound(), DS.Y_Array.UBound(2)});
    for (int i = 1; i <= n; ++i) {
        DS.Time_Array(i) = 0;
        for (int j = 0; j <= 3; ++j) DS.Y_Array(j, i) = 0;
    }
    DS.Kount = 0;
}

void ResetModel() {
    Model_Input& box = DS.Model;
    box.lbl_OmegaN = {};
    box.lbl_Delta_t.clear();
    box.lbl_Kount.clear();
    box.lbl_T_natural.clear();
    box.lbl_T_rise.clear();
    box.lbl_Gamma.clear();
    DS.Modelflag = false;
}

bool Solve_Model(Said& said) {
    Clear_Model_Solution();
    if (DS.Model_Solver != Vibration_Solver::Runge_Kutta) {
        said.Say(No_Solver_Text, vbOKOnly + vbExclamation);
        return false;
    }
    // Least spacing of the kept points: a span of 2 over 1000 steps gives 0.002. Model_Steps must
    // not be 0, which Get_ModelData ensures.
    DS.Delta_t = static_cast<float>((DS.Model_T_End - DS.Model_T_Start) / DS.Model_Steps);
    const Follower_Model model = Follower_Model_From_Design();
    const Ode_Rhs rhs = [&model](double t, const Ode_State& y, Ode_State& dydx) {
        model.Derivs(t, y, dydx);
    };
    const int nvar = 2; // position and velocity of the responding mass
    // Model_Ystart counts from 1 and Ode_State from 0, so element 1, the position, becomes y[0].
    Ode_State y{DS.Model_Ystart[1], DS.Model_Ystart[2]};
    int nok = 0, nbad = 0;
    const bool reached = ODE_Int(y, nvar, DS.Model_T_Start, DS.Model_T_End, DS.Model_Eps,
                                 DS.Model_Start_Step, DS.Model_Min_Step, nok, nbad, rhs, said);
    return reached;
}

Said Model_Calc() {
    DS.Calc_Cancel = false;
    Clear_Failure();
    ResetModel();
    Said said = Get_ModelData();
    if (!said) return said;
    Ui().Set_Hourglass(true);
    const bool dynamics_done = said.Take(Dynamics());
    // The short-circuit keeps each stage from running on the results of one that failed.
    if (!dynamics_done || !Solve_Model(said) || !Xdoubledot(said)) {
        Ui().Set_Hourglass(false);
        Cancelled(said);
        said.Ok = false;
        return said;
    }
    Ui().Set_Hourglass(false);
    DS.Modelflag = true;
    DS.Model.lbl_Delta_t = FNRoundStr(DS.Delta_t, 6);
    DS.Model.lbl_Kount = CStr(DS.Kount);
    DS.Time_Mode = DS.Model_Plot = DS.Stressflag = DS.Results_Plot = false;
    // A jump only adds a message; Modelflag stays set and the results stand.
    if (DS.Jump_Flag) said.Say(Jumping_Text, vbOKOnly + vbCritical);
    Update_Status();
    return said;
}

} // namespace velmora
