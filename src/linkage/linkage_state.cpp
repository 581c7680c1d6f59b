// Sizing of the per-point linkage result arrays.
#include "linkage/linkage_state.h"

#include "state/design_state.h"
#include "state/error_reporter.h"

namespace velmora {

void Dimension_Link_Arrays(int n) {
    Trap("Dimension_Link_Arrays", [n] {
        DS.Link_Angle.ReDim(0, n, 0, 7);
        DS.Link_Omega.ReDim(0, n, 0, 6);
        DS.Link_Alpha.ReDim(0, n, 0, 6);
        DS.Joint_XY.ReDim(0, n, 0, 5, 0, 1);
        for (auto* a : {&DS.Link_Ratio_1, &DS.Link_Ratio_2, &DS.Link_Ratio_3, &DS.Norm_Input_Pos,
                        &DS.Norm_Output_Pos, &DS.Norm_Input_Vel, &DS.Norm_Output_Vel,
                        &DS.Norm_Input_Acc, &DS.Norm_Output_Acc})
            a->ReDim(0, n);
        DS.Link_Row_Solved.ReDim(0, n);
    });
}

} // namespace velmora
