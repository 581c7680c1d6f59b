// Sizing of the per-point linkage result arrays.
#include "linkage/linkage_state.h"

#include "state/design_state.h"
#include "state/error_reporter.h"

void Dimension_Link_Arrays(int n) {
    Trap("Dimension_Link_Arrays", [n] {
        DS.Link_Angle.ReDim(0, n, 0, 7);
        DS.Link_Omega.ReDim(0, n, 0, 6);
        DS.Link_Alpha.ReDim(0, n, 0, 6);
        DS.Joint_XY.ReDim(0, n, 0, 5, 0, 1);
        DS.Link_Ratio_1.ReDim(0, n);
        DS.Link_Ratio_2.ReDim(0, n);
        DS.Link_Ratio_3.ReDim(0, n);
        for (auto& a : DS.Normalised_Motion) a.ReDim(0, n);
    });
}
