// The kinds a linkage design chooses among, as enums for the code to switch over, with the numbers
// and texts the design file and the exports keep for them.
#pragma once

#include "state/design_kinds.h"

#include <optional>

namespace velmora {

// The linkage the cam drives, as the linkage-type screen offers it. The design file keeps its
// number (Linkage_Type), which is also the index of the screen's option.
enum class Linkage_Layout { Fourbar = 0, Sixbar = 1, Fourbar_Slider = 2, Sixbar_Slider = 3 };

constexpr int Kind_Number(Linkage_Layout k) {
    return static_cast<int>(k);
}

constexpr std::optional<Linkage_Layout> Linkage_Layout_Of(int number) {
    return Kind_With_Number(number,
                            {Linkage_Layout::Fourbar, Linkage_Layout::Sixbar,
                             Linkage_Layout::Fourbar_Slider, Linkage_Layout::Sixbar_Slider});
}

// The links of the linkage, the crank and the ground counted: a fourbar or a Watt II sixbar (a
// slider linkage counts as the one it grows from). The design file keeps the count ("Links").
enum class Link_Count { Four = 4, Six = 6 };

constexpr Link_Count Links_Of(Linkage_Layout k) {
    switch (k) {
    case Linkage_Layout::Fourbar:
    case Linkage_Layout::Fourbar_Slider:
        return Link_Count::Four;
    case Linkage_Layout::Sixbar:
    case Linkage_Layout::Sixbar_Slider:
        break;
    }
    return Link_Count::Six;
}

constexpr int Kind_Number(Link_Count k) {
    return static_cast<int>(k);
}

constexpr std::optional<Link_Count> Link_Count_Of(int number) {
    return Kind_With_Number(number, {Link_Count::Four, Link_Count::Six});
}

// The link whose output is a translating slider (its curves are a displacement, its mass moves at
// the slider's speed), or 0 for a pin-jointed linkage.
constexpr int Slider_Output_Link(Linkage_Layout k) {
    switch (k) {
    case Linkage_Layout::Fourbar_Slider:
        return 4;
    case Linkage_Layout::Sixbar_Slider:
        return 6;
    case Linkage_Layout::Fourbar:
    case Linkage_Layout::Sixbar:
        break;
    }
    return 0;
}

// The chain of a six-bar linkage: the Watt chain is the only one.
enum class Sixbar_Chain { Watt };

// The screen a linkage is described on, and so the solver its positions take: the pin-jointed
// linkage (four or six links) or one of the two sliders. The linkage-data export writes its text.
enum class Link_Screen_Kind { Linkage, Fourslide, Sixslide };

constexpr const char* Kind_Text(Link_Screen_Kind k) {
    switch (k) {
    case Link_Screen_Kind::Fourslide:
        return "Fourslide";
    case Link_Screen_Kind::Sixslide:
        return "Sixslide";
    case Link_Screen_Kind::Linkage:
        break;
    }
    return "Linkage";
}

// The screen a layout is described on: the pin-jointed fourbar and sixbar share one.
constexpr Link_Screen_Kind Screen_Kind_Of(Linkage_Layout layout) {
    switch (layout) {
    case Linkage_Layout::Fourbar_Slider:
        return Link_Screen_Kind::Fourslide;
    case Linkage_Layout::Sixbar_Slider:
        return Link_Screen_Kind::Sixslide;
    case Linkage_Layout::Fourbar:
    case Linkage_Layout::Sixbar:
        break;
    }
    return Link_Screen_Kind::Linkage;
}

} // namespace velmora
