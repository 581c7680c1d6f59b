// Reflection of the links' masses and stiffnesses to the follower roller.
#include "linkage/mass_reflection.h"

#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/ui_port.h"

#include <cmath>
#include <vector>

namespace velmora {

namespace {
int Stage_Count() {
    switch (DS.Links) {
    case Link_Count::Four:
        return 1;
    case Link_Count::Six:
        return 2;
    }
    return 0;
}

int Slider_Link() {
    return Slider_Output_Link(DS.Linkage_Type);
}

// Lengths between the joints of links 2..6 and of link 4a, in either layout of Link_Params.
struct Link_Lengths {
    // Indexed by link number; cells 0 and 1 stay zero.
    std::array<double, 7> L{};
    double L4a = 0;
};

Link_Lengths Lengths() {
    const auto& P = DS.Link_Params;
    Link_Lengths k;
    k.L[2] = P[2], k.L[3] = P[3], k.L[4] = P[4];
    // The slider layout leaves L[6] at zero. That radius is never used, because link 6 is then the
    // slider and its coupler share counts by mass alone.
    if (DS.Linkage_Type ==
        Linkage_Layout::Sixbar_Slider) { // slider layout: 4a in cell 5, link 5 in cell 7
        k.L4a = P[5], k.L[5] = P[7];
    } else {
        k.L[5] = P[5], k.L[6] = P[6], k.L4a = P[7];
    }
    return k;
}

std::vector<int> Rows_To_Scan() {
    std::vector<int> rows;
    for (int p = 0; p <= DS.Num_Points; ++p)
        if (DS.Link_Row_Solved(p)) rows.push_back(p);
    // With no row marked as solved, all points are scanned, and Stage_Ratios still drops those
    // whose input rate is zero.
    if (rows.empty())
        for (int p = 0; p <= DS.Num_Points; ++p) rows.push_back(p);
    return rows;
}

double Square(double x) {
    return std::pow(x, 2.0);
}
} // namespace

// Entry 0 is unused, so R[1] and R[2] match the stage numbers; a stage the linkage lacks stays 0.
std::array<float, 3> Stage_Ratios(int mode) {
    std::array<float, 3> R{};
    const std::vector<int> rows = Rows_To_Scan();
    for (int stage = 1; stage <= Stage_Count(); ++stage) {
        const int in = stage == 1 ? 2 : 4, out = stage == 1 ? 4 : 6;
        double sum = 0, max = 0, min = 0;
        int count = 0;
        for (int p : rows) {
            const double w_in = DS.Link_Omega(p, in);
            if (w_in == 0) continue; // at rest the ratio of rates says nothing
            const double r = DS.Link_Omega(p, out) / w_in;
            // The first ratio seeds both extremes, so a stage whose ratios are all negative keeps
            // a negative max.
            if (count == 0 || r > max) max = r;
            if (count == 0 || r < min) min = r;
            sum += r;
            ++count;
        }
        if (count == 0) continue;
        if (mode == 1) R[stage] = static_cast<float>(sum / count);
        // Ratios from -0.8 to -0.5 give 0.8, and ratios from 0.3 to 0.9 give 0.9. The mean of mode
        // 1 keeps its sign, and opposite signs cancel in it.
        if (mode == 2) R[stage] = static_cast<float>(std::fabs(min) > max ? std::fabs(min) : max);
    }
    return R;
}

std::optional<Reflected_Mass> Link_Mass_Properties(const VB_Array2<float>& cg,
                                                   const std::array<float, 7>& mass,
                                                   const std::array<float, 7>& inertia, int mode,
                                                   Said& said) {
    std::optional<Reflected_Mass> reflected;
    Trap("Link_Mass_Properties", [&] {
        const int n = Stage_Count();
        const auto R = Stage_Ratios(mode);
        const Link_Lengths len = Lengths();
        const int slider = Slider_Link();
        const int NL = n == 1 ? 4 : n == 2 ? 6 : 0;
        // Coupler shares carried by each grounded link, with the radius each sits at.
        struct Share {
            double Radius, Mass;
        };
        std::array<std::vector<Share>, 7> shares;
        // Declared outside the loop so that link 5 can fall back on link 3's side; link 3 itself
        // falls back on 0, which puts its whole mass on link 4.
        double c = 0;
        for (int j = 3; j <= NL - 1; j += 2) {
            const double a = cg(j, 0), L = len.L[j], gamma = cg(j, 1);
            if (gamma != 0) {
                // A triangle that cannot close keeps the side of the previous link.
                if (const auto side = CosineLaw_Side(a, L, gamma, said)) c = *side;
            } else
                c = L - a;
            const double span = c + a;
            // The end nearer the centre of gravity carries more. With L = 10, a = 4 and no offset
            // angle, c = 6 and w = 0.6, so 0.6 of the mass goes to the previous link and 0.4 to
            // the next.
            const double w = Checked_Div(c, span);
            const float Mc = static_cast<float>(mass[j] + Checked_Div(inertia[j], Square(span)));
            // Link 4 of a sixbar takes both coupler shares, each at its own joint.
            const double first_radius = j == 5 ? len.L4a : len.L[j - 1];
            shares[j - 1].push_back({first_radius, static_cast<float>(w * Mc)});
            shares[j + 1].push_back({len.L[j + 1], static_cast<float>((1 - w) * Mc)});
        }
        std::array<double, 7> Ieq{};
        for (int j = 2; j <= NL; j += 2) {
            if (j == slider) {
                // A slider translates: its mass and the pin share move at the slider's speed,
                // which the stage ratio already gives in length per radian of the input.
                double m = mass[j];
                for (const Share& sh : shares[j]) m += sh.Mass;
                Ieq[j] = static_cast<float>(m);
                continue;
            }
            // Moves the inertia from the centre of gravity to the link's pivot by the
            // parallel-axis rule.
            double I = inertia[j] + mass[j] * Square(cg(j, 0));
            for (const Share& sh : shares[j]) I += Square(sh.Radius) * sh.Mass;
            Ieq[j] = static_cast<float>(I);
        }
        // The last stage is carried back first. For a fourbar with Ieq[2] = 2, R[1] = 0.5 and
        // Ieq[4] = 8, I = 2 + 0.25 * 8 = 4. Squaring makes the ratio's sign irrelevant.
        double I = 0;
        if (n == 1) I = Ieq[2] + Square(R[1]) * Ieq[4];
        if (n == 2) I = Ieq[2] + Square(R[1]) * (Ieq[4] + Square(R[2]) * Ieq[6]);
        const double arm2 = Square(DS.ArmRad);
        const float total = To_Single(Checked_Div(I, arm2));
        const float first = To_Single(Checked_Div(Ieq[2], arm2));
        reflected = Reflected_Mass{total, first, total - first};
    });
    return reflected;
}

Spring_Reflection Link_Spring_Properties(int mode, const std::array<float, 7>& stiffness) {
    Spring_Reflection applied;
    Trap("Link_Spring_Properties", [&] {
        const int n = Stage_Count();
        const auto R = Stage_Ratios(mode);
        // The whole set is checked before any division, since series divides by the first two
        // stiffnesses unguarded.
        for (int j = 2; j <= Kind_Number(DS.Links) && j <= 6; ++j) {
            if (stiffness[j] == 0) {
                applied.Notices.push_back(
                    {"At least one of your stiffnesses is zero.\rNone may be.  Please redo.",
                     vbOKOnly + vbInformation,
                     {}});
                // Leaves only the lambda; the caller still gets the notice, with Stiffness empty.
                return;
            }
        }
        // Springs in series, the output one scaled by the squared ratio: 4, 4, ratio 0.5 and 8
        // give 1 / (0.25 + 0.25 + 0.5) = 1. A zero ratio or output stiffness returns 0 instead of
        // dividing by zero.
        const auto series = [](double k_a, double k_b, double R_stage, double k_out) {
            if (R_stage == 0 || k_out == 0) return 0.0;
            return 1.0 / (1.0 / k_a + 1.0 / k_b + 1.0 / (Square(R_stage) * k_out));
        };
        double K = 0;
        if (n == 1) K = series(stiffness[2], stiffness[3], R[1], stiffness[4]);
        if (n == 2) {
            // The second stage comes first because its result stands in for link 4 as the output
            // spring of the first.
            const double Ka = series(stiffness[4], stiffness[5], R[2], stiffness[6]);
            K = series(stiffness[2], stiffness[3], R[1], Ka);
        }
        // A crank of 6 on an arm of 3 multiplies K by 4. A zero ratio gives a Stiffness of 0,
        // which is a value and differs from the empty result.
        applied.Stiffness = To_Single(Square(Checked_Div(DS.Link_Params[2], DS.ArmRad)) * K);
    });
    return applied;
}

} // namespace velmora
