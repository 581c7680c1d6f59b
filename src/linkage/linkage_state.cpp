// Sizing of the per-point linkage result arrays.
#include "linkage/linkage_state.h"

#include "state/error_reporter.h"

namespace velmora {

void Dimension_Link_Arrays(Linkage_State& linkage, int n) {
    Trap("Dimension_Link_Arrays", [&linkage, n] {
        linkage.Link_Angle.ReDim(0, n, 0, 7);
        linkage.Link_Omega.ReDim(0, n, 0, 6);
        linkage.Link_Alpha.ReDim(0, n, 0, 6);
        linkage.Joint_XY.ReDim(0, n, 0, 5, 0, 1);
        for (auto* a :
             {&linkage.Link_Ratio_1, &linkage.Link_Ratio_2, &linkage.Link_Ratio_3,
              &linkage.Norm_Input_Pos, &linkage.Norm_Output_Pos, &linkage.Norm_Input_Vel,
              &linkage.Norm_Output_Vel, &linkage.Norm_Input_Acc, &linkage.Norm_Output_Acc})
            a->ReDim(0, n);
        linkage.Link_Row_Solved.ReDim(0, n);
    });
}

} // namespace velmora
