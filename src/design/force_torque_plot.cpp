// Force and torque charts, and the torque charts of the compensation screen. Rows are picked by the
// nearest whole number of angle over step, so the four table steps (1, 1/2, 1/4, 1/8 degree) all
// give the 361 whole-degree points.
#include "design/force_torque_plot.h"

#include "engine/segment_driver.h"
#include "plots/chart_plots.h"
#include "plots/graph.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <cmath>
#include <string>

namespace velmora {

namespace {

int Round_Even(double x) {
    return static_cast<int>(std::nearbyint(x));
}

void Load_Chart(Graph& g, int slot, const std::string& left_title) {
    const float span = DS.Plot_End_Angle - DS.Plot_Start_Angle;
    g.TickEvery = static_cast<int>(span / 6);
    g.LabelEvery = static_cast<int>(span / 3);
    g.Set_NumSets(DS.Num_Sets);
    g.BottomTitle = "Cam Angle (Deg)";
    g.GraphStyle = 4;
    g.GridStyle = 1;
    g.Set_NumPoints(static_cast<int>(span) + 1);
    g.ThisSet = 1;
    // The axis names the unit its numbers read in.
    g.LeftTitle = Unit_Title(left_title, Column_Unit(DS.Plot_Slot_Codes[slot]));
    const int first = Round_Even(DS.Plot_Start_Angle / DS.Deltatheta);
    const int last = Round_Even(DS.Plot_End_Angle / DS.Deltatheta);
    const int step = Round_Even(DS.Plot_Step / DS.Deltatheta);
    int j = 1;
    for (int p = first; p <= last; p += step) {
        g.ThisPoint = j;
        g.Set_GraphData(DS.Cam_Data(DS.Plot_Slot_Codes[slot], p));
        g.Set_LabelText(CStr(FNRound(DS.Cam_Data(Col_Cam_Angle, p), 2)));
        j += DS.Plot_Step;
    }
    // Drawn once the points are in, so the picture never shows the previous run.
    g.Set_DrawMode(2);
}

} // namespace

void PlotForceTorque(Graph& force, Graph& torque) {
    Ui().Set_Hourglass(true);
    DS.Plot_Step = 1;
    DS.Plot_Source = 1;
    DS.Plot_Start_Angle = 0;
    DS.Plot_End_Angle = 360;
    DS.Num_Sets = 2;
    DS.Plot_Slot_Codes[1] = Col_Force_Kin;
    DS.Plot_Slot_Codes[2] = Col_Torque;
    DS.Plot_Var_Index[1] = 6;
    DS.Plot_Var_Index[2] = 7;
    Load_Chart(force, 1, DS.Plot_Symbols[DS.Plot_Var_Index[1]]);
    Load_Chart(torque, 2, DS.Plot_Symbols[DS.Plot_Var_Index[2]]);
    Ui().Set_Hourglass(false);
}

void PlotTorques(Graph& primary, Graph& compensating) {
    DS.Plot_Start_Angle = 0;
    DS.Plot_End_Angle = 360;
    DS.Num_Sets = 2;
    DS.Plot_Source = 1;
    DS.Plot_Slot_Codes[1] = Col_Torque;
    DS.Plot_Var_Index[1] = 7;
    DS.Plot_Slot_Codes[2] = Col_Comp_Cam_Torque;
    DS.Plot_Var_Index[2] = 47;
    Ui().Set_Hourglass(true);
    Load_Chart(primary, 1, "Tprime");
    Load_Chart(compensating, 2, "T-comp");
    Ui().Set_Hourglass(false);
}

void ResetForceTorque() {
    Clear_Columns(DS.Num_Points, Col_Torque, Col_Force_Kin);
    Dynamics_Input& m = DS.Dynamics;
    m.lbl_OmegaN.clear();
    m.lbl_Cc.clear();
    m.lbl_OmegaD.clear();
    m.lbl_Fmax.clear();
    m.lbl_Fmin.clear();
    m.lbl_Tmax.clear();
    m.txt_Damping = '1'; // a character: GCC 12 at -O3 warns falsely on a one-letter literal
    DS.Dynamicflag = false;
}

} // namespace velmora
