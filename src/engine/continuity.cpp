// The continuity check.
#include "engine/continuity.h"

#include "state/error_reporter.h"

#include <cmath>

namespace velmora {

void ContinuityCheck(const VB_Array3<float>& Firstlast, int segments, bool& ok,
                     std::array<float, 3>& jump) {
    Trap("ContinuityCheck", [&] {
        ok = true;
        const int n = segments;
        for (int q = 0; q <= 2; ++q) {
            jump[q] = 0;
            for (int i = 1; i <= n; ++i) {
                // Segment i's end against the next one's start; the last closes on the first.
                const int next = i < n ? i + 1 : 1;
                const float d = static_cast<float>(
                    std::fabs(static_cast<double>(Firstlast(i, 2, q)) - Firstlast(next, 1, q)));
                if (d > Continuity_Tolerance) ok = false;
                if (d > jump[q]) jump[q] = d;
            }
        }
    });
}

} // namespace velmora
