// Sizing of the per-point linkage result arrays, and the kind flags of a chosen linkage.
#include "linkage/linkage_state.h"

#include "state/error_reporter.h"

namespace velmora {

// Columns 0 to 6 of the rate arrays are addressed by link number, so link 4's speed at point p is
// Link_Omega(p, 4). Link_Angle has one column more, and its column 0 takes the crank angle Theta2.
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

// True only when the kind and both slider flags agree: Fourslide needs Fourbar_Slider set and
// Sixbar_Slider clear. The chain counts for the pin-jointed kind alone.
bool Holds_Screen_Kind(const Linkage_State& linkage, Link_Screen_Kind kind) {
    return linkage.Linkage_Kind == kind &&
           linkage.Fourbar_Slider == (kind == Link_Screen_Kind::Fourslide) &&
           linkage.Sixbar_Slider == (kind == Link_Screen_Kind::Sixslide) &&
           (kind != Link_Screen_Kind::Linkage || linkage.Sixbar_Type == Sixbar_Chain::Watt);
}

// Leaves Linkage_Type and Links as they are; a change of layout goes through Set_Linkage_Layout,
// which keeps all of them in step.
void Set_Screen_Kind(Linkage_State& linkage, Link_Screen_Kind kind) {
    linkage.Linkage_Kind = kind;
    linkage.Fourbar_Slider = kind == Link_Screen_Kind::Fourslide;
    linkage.Sixbar_Slider = kind == Link_Screen_Kind::Sixslide;
    if (kind == Link_Screen_Kind::Linkage) linkage.Sixbar_Type = Sixbar_Chain::Watt;
}

void Set_Linkage_Layout(Linkage_State& linkage, Linkage_Layout layout) {
    linkage.Linkage_Type = layout;
    linkage.Links = Links_Of(layout);
    Set_Screen_Kind(linkage, Screen_Kind_Of(layout));
}

} // namespace velmora
