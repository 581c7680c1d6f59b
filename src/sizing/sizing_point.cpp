// The shared per-point conventions of the sizing loops and the trap of the sizing chain.
#include "sizing/sizing_point.h"

#include "state/constants.h"
#include "state/error_reporter.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace velmora {

namespace {
int Run_Depth = 0;

float Ratio_Or_One(const VB_Array1<float>& ratios, int i) {
    const float r = ratios(i);
    return r == 0.0f ? 1.0f : r;
}

// The columns of the results table a sizing run writes, as ranges of neighbouring columns:
// pressure angle and radius of curvature; the profile in the cam's frame and turned to the
// keyway; that turn's polar form, the surface and the cutter path; the world coordinates a drawing
// takes. The motion it reads and every other column it leaves alone, so only these are kept.
struct Column_Range {
    int First, Last;
};
constexpr Column_Range Written_Columns[] = {{Col_Pressure_Angle, Col_Radius_Of_Curvature},
                                            {Col_X_coord, Col_Y_vs_key},
                                            {Col_Radius_key, Col_Y_Cutter},
                                            {Col_World_X, Col_World_Y}};
} // namespace

Link_Ratios Link_Ratios_Driven(int i) {
    return {Ratio_Or_One(DS.Link_Ratio_1, i), Ratio_Or_One(DS.Link_Ratio_2, i),
            Ratio_Or_One(DS.Link_Ratio_3, i)};
}

bool Values_Within(const float* values, int count, float limit) {
    // On the bits: a magnitude's bits order as the magnitudes do, an infinity's and a NaN's above
    // every finite one, and the test of every value without a branch is taken a vector at a time.
    const int32_t top = std::bit_cast<int32_t>(limit);
    int32_t beyond = 0;
    for (int i = 0; i < count; ++i)
        beyond |= static_cast<int32_t>((std::bit_cast<int32_t>(values[i]) & 0x7fffffff) >= top);
    return beyond == 0;
}

bool Sizing_Trap(const std::string& procedure, const std::function<void()>& body) {
    if (Trap(procedure, body)) return true;
    DS.Calc_Cancel = true;
    return false;
}

// What a sizing run may write, kept by the outermost run so a failed run leaves the design as
// it was: the columns it writes, the pivot track and the sizing results. The table keeps its
// bounds through a run (nothing in the chain re-dimensions it), so each column goes back whole.
// The columns' copy lives from run to run: only the outermost run keeps one, and a buffer of the
// table's size made afresh each time (hundreds of kilobytes, filled with zeros before the copy
// overwrote them) cost the run more than the copy itself.
std::vector<float>& Kept_Columns() {
    static std::vector<float> columns;
    return columns;
}

struct Sizing_Run::Snapshot {
    std::vector<float>& Columns = Kept_Columns();
    int Last_Column = DS.Cam_Data.UBound(1), Last_Row = DS.Cam_Data.UBound(2);
    // Only an oscillating follower's profile writes the pivot track, so only its run keeps it.
    const bool Pivot_Track = !DS.Translating;
    VB_Array1<float> Profile_Work_1 = Pivot_Track ? DS.Profile_Work_1 : VB_Array1<float>{},
                     Profile_Work_2 = Pivot_Track ? DS.Profile_Work_2 : VB_Array1<float>{};
    Sizing_State Sizing = static_cast<const Sizing_State&>(DS);
    int Keyway_Clockangle = DS.Keyway_Clockangle;

    // Calls f(first element of the column) for each kept column the table has, in one order.
    template <class F> void For_Each_Column(F&& f) const {
        for (const Column_Range& r : Written_Columns)
            for (int col = r.First; col <= std::min(r.Last, Last_Column); ++col)
                f(DS.Cam_Data.Run(col, 0, Last_Row).At_First);
    }

    Snapshot() {
        const size_t n = static_cast<size_t>(Last_Row + 1);
        size_t count = 0;
        For_Each_Column([&](const float*) { ++count; });
        Columns.resize(count * n);
        float* to = Columns.data();
        For_Each_Column([&](const float* p) { to = std::copy_n(p, n, to); });
    }

    void Restore() {
        if (DS.Cam_Data.UBound(1) == Last_Column && DS.Cam_Data.UBound(2) == Last_Row) {
            const size_t n = static_cast<size_t>(Last_Row + 1);
            const float* from = Columns.data();
            For_Each_Column([&](float* p) {
                std::copy_n(from, n, p);
                from += n;
            });
        }
        if (Pivot_Track) {
            std::swap(DS.Profile_Work_1, Profile_Work_1);
            std::swap(DS.Profile_Work_2, Profile_Work_2);
        }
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

} // namespace velmora
