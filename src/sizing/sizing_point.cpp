// The shared per-point conventions of the sizing loops and the trap of the sizing chain.
#include "sizing/sizing_point.h"

#include "state/constants.h"
#include "state/error_reporter.h"

#include <utility>

namespace {
int Run_Depth = 0;

float Ratio_Or_One(const VB_Array1<float>& ratios, int i) {
    const float r = ratios(i);
    return r == 0.0f ? 1.0f : r;
}
} // namespace

Link_Ratios Link_Ratios_Driven(int i) {
    return {Ratio_Or_One(DS.Link_Ratio_1, i), Ratio_Or_One(DS.Link_Ratio_2, i),
            Ratio_Or_One(DS.Link_Ratio_3, i)};
}

bool Sizing_Trap(const std::string& procedure, const std::function<void()>& body) {
    if (Trap(procedure, body)) return true;
    DS.Calc_Cancel = true;
    return false;
}

// What a sizing run may write, kept by the outermost run so a failed run leaves the design as
// it was: the results table, the pivot track and the sizing results.
struct Sizing_Run::Snapshot {
    VB_Array2<float> Cam_Data = DS.Cam_Data;
    VB_Array1<float> Profile_Work_1 = DS.Profile_Work_1, Profile_Work_2 = DS.Profile_Work_2;
    Sizing_State Sizing = static_cast<const Sizing_State&>(DS);
    int Keyway_Clockangle = DS.Keyway_Clockangle;

    void Restore() {
        std::swap(DS.Cam_Data, Cam_Data);
        std::swap(DS.Profile_Work_1, Profile_Work_1);
        std::swap(DS.Profile_Work_2, Profile_Work_2);
        static_cast<Sizing_State&>(DS) = Sizing;
        DS.Keyway_Clockangle = Keyway_Clockangle;
    }
};

Sizing_Run::Sizing_Run() {
    if (Run_Depth++ > 0) return;
    DS.Calc_Cancel = false;
    Saved = std::make_unique<Snapshot>();
}

Sizing_Run::~Sizing_Run() {
    if (--Run_Depth == 0 && DS.Calc_Cancel && Saved) Saved->Restore();
}
