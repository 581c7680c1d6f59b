// The output/input ratio curves of a solved cycle.
#include "linkage/ratio_curves.h"

#include "linkage/linkage_state.h"
#include "state/error_reporter.h"

#include <cmath>
#include <vector>

namespace velmora {

namespace {
struct Extremes {
    // Scan fills both bounds from one column, and the zeros are only placeholders until then.
    float Max = 0, Min = 0;
    float Range() const { return Max - Min; }
    // The largest magnitude, with the sign of the maximum kept when that wins.
    float Peak() const { return std::fabs(Min) > Max ? std::fabs(Min) : Max; }
};

// Takes the extremes over the listed rows only, so rows must hold at least one entry.
Extremes Scan(const VB_Array2<float>& Y, int col, const std::vector<int>& rows) {
    Extremes e;
    // Seeding from the first listed row rather than zero keeps the true minimum of an all-positive
    // column: 30, 50, 40 gives Min 30 and Range 20.
    e.Max = e.Min = Y(rows.front(), col);
    for (int p : rows) {
        const float v = Y(p, col);
        if (v > e.Max) e.Max = v;
        if (v < e.Min) e.Min = v;
    }
    return e;
}

// A zero input gives 1 whatever the output is, which keeps the division finite.
float Ratio(float out, float in) {
    return in == 0 ? 1.0f : out / in;
}

// Linear interpolation of the curve across the rows that were not solved; before the first and
// after the last solved row the nearest solved value holds.
void Fill_Gaps(VB_Array1<float>& curve, const std::vector<int>& rows, int last) {
    // -1 means no solved row has been passed yet. The rows must ascend, since each gap runs from
    // prev + 1 up to the next solved row.
    int prev = -1;
    for (int r : rows) {
        if (prev < 0) {
            for (int p = 0; p < r; ++p) curve(p) = curve(r);
        } else {
            // With solved rows 0 and 4 holding 1 and 3, row 1 gets 1 + 2 * 1 / 4 = 1.5. Solved
            // entries are read but not overwritten.
            for (int p = prev + 1; p < r; ++p)
                curve(p) = curve(prev) + (curve(r) - curve(prev)) * static_cast<float>(p - prev) /
                                             static_cast<float>(r - prev);
        }
        prev = r;
    }
    for (int p = prev + 1; p <= last; ++p) curve(p) = curve(prev);
}
} // namespace

// Needs last_point of at least 0, because Scan reads the first row of the list.
void Normalize_Ratios(Linkage_State& s, int last_point) {
    Trap("Normalize_Ratios", [&s, last_point] {
        const int N = last_point, out = Kind_Number(s.Links);
        std::vector<int> rows;
        for (int p = 0; p <= N; ++p)
            if (s.Link_Row_Solved(p)) rows.push_back(p);
        // Must be noted before the list is filled below, as afterwards it can no longer be told
        // whether rows were marked.
        const bool all_rows = rows.empty();
        if (all_rows)
            for (int p = 0; p <= N; ++p) rows.push_back(p);

        const Extremes in_pos = Scan(s.Link_Angle, 2, rows),
                       out_pos = Scan(s.Link_Angle, out, rows);
        // Velocities and accelerations are divided by their peak magnitude, not their range, so
        // they keep their sign and stay within -1 to 1.
        const float in_vel = Scan(s.Link_Omega, 2, rows).Peak();
        const float out_vel = Scan(s.Link_Omega, out, rows).Peak();
        const float in_acc = Scan(s.Link_Alpha, 2, rows).Peak();
        const float out_acc = Scan(s.Link_Alpha, out, rows).Peak();
        const float Ri = in_pos.Range(), Ro = out_pos.Range();

        if (!all_rows) {
            // Unsolved rows carry no motion of this calculation: nothing of theirs stays.
            for (auto* a : {&s.Norm_Input_Pos, &s.Norm_Output_Pos, &s.Norm_Input_Vel,
                            &s.Norm_Output_Vel, &s.Norm_Input_Acc, &s.Norm_Output_Acc})
                a->Clear();
        }
        for (int p : rows) {
            const float x = s.Link_Angle(p, out);
            // For an output running from 20 to 60, an angle of 30 gives 0.25 in direction 1 and
            // 0.75 otherwise, measured down from the maximum.
            if (Ro != 0)
                s.Norm_Output_Pos(p) = s.Link_Direction == 1 ? (x - out_pos.Min) / Ro
                                                             : std::fabs((out_pos.Max - x) / Ro);
            if (out_vel != 0) s.Norm_Output_Vel(p) = s.Link_Omega(p, out) / out_vel;
            if (out_acc != 0) s.Norm_Output_Acc(p) = s.Link_Alpha(p, out) / out_acc;
            if (Ri != 0) s.Norm_Input_Pos(p) = (s.Link_Angle(p, 2) - in_pos.Min) / Ri;
            if (in_vel != 0) s.Norm_Input_Vel(p) = s.Link_Omega(p, 2) / in_vel;
            if (in_acc != 0) s.Norm_Input_Acc(p) = s.Link_Alpha(p, 2) / in_acc;
            // The ratios read the normalized entries of this same row, so they come after them.
            // Where the crank is at its minimum angle the normalized input is 0 and the position
            // ratio becomes 1.
            s.Link_Ratio_1(p) = Ratio(s.Norm_Output_Pos(p), s.Norm_Input_Pos(p));
            s.Link_Ratio_2(p) = Ratio(s.Norm_Output_Vel(p), s.Norm_Input_Vel(p));
            s.Link_Ratio_3(p) = Ratio(s.Norm_Output_Acc(p), s.Norm_Input_Acc(p));
        }
        // With every row in the list there are no gaps to fill.
        if (all_rows) return;
        for (auto* curve : {&s.Link_Ratio_1, &s.Link_Ratio_2, &s.Link_Ratio_3})
            Fill_Gaps(*curve, rows, N);
    });
}

} // namespace velmora
