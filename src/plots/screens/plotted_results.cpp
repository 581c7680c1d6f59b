// The plotted variables against the lists the selection screens offer now.
#include "plots/screens/plotted_results.h"

#include "plots/graph.h"
#include "plots/presets.h"
#include "plots/selection_screen.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/plot_tables.h"

#include <algorithm>

namespace velmora {

bool Plotted_Results_Stand(int sets) {
    // The vibration model's time responses are its own results.
    if (DS.Time_Mode) return DS.Modelflag;
    if (DS.Plot_Source != 1 && !DS.Calculated) return false;
    Combo_Box offered;
    Load_Names(offered);
    for (int j = 1; j <= sets && j < static_cast<int>(DS.Plot_Var_Index.size()); ++j) {
        const int k = DS.Plot_Var_Index[static_cast<size_t>(j)] + 1; // the variable's number
        if (k < 1 || k >= static_cast<int>(DS.Plot_Names.size())) continue;
        // The profile and surface pairs are of the sized cam.
        if (k > Col_Net_Comp_Torque) {
            if (!DS.Sized) return false;
            continue;
        }
        const std::string& name = DS.Plot_Names[static_cast<size_t>(k)];
        if (std::find(offered.Items.begin(), offered.Items.end(), name) == offered.Items.end())
            return false;
    }
    return true;
}

void Empty_Chart(Graph& g) {
    g.Set_NumSets(1);
    g.ThisSet = 1;
    g.Sets[0].Legend.clear();
    for (int p = 1; p <= g.NumPoints(); ++p) {
        g.ThisPoint = p;
        g.Clear_GraphData();
    }
    g.LeftTitle.clear();
    g.Set_DrawMode(2);
}

} // namespace velmora
