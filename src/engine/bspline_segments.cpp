// B-spline segments.
#include "engine/bspline_segments.h"

#include "engine/segment_driver.h"
#include "state/checked_index.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/time_base.h"
#include "state/ui_port.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <vector>

namespace velmora {

namespace {
constexpr double R = 57.29577950560105; // degrees per radian

// A quotient whose denominator is exactly 0 counts as 0 (repeated knots).
double Ratio(double num, double den) {
    // Returning 0 drops the term of a zero-length span, so the repeated end knots bring no
    // infinity or NaN into the basis.
    return den == 0 ? 0.0 : num / den;
}

// The recursion table of one angle: W(i, m, d), i 1..41, m 0..26, d 0..4; entry n + 1 stays 0.
class Recursion_Table {
public:
    // Row i holds 27 orders of 5 derivatives, so W(1, 2, 0) is cell (27 + 2) * 5 = 145 and the
    // highest entry, W(41, 26, 4), is cell 5669, the last of the 5670. No index is checked here.
    double& operator()(int i, int m, int d) {
        return Cells[(i * (Max_Spline_Order + 1) + m) * 5 + d];
    }

private:
    // The zero fill matters: at i = n the recursion reads row n + 1, and the derivative step reads
    // order 1 at d > 0. Neither is written, and both must count as 0.
    std::vector<double> Cells =
        std::vector<double>(static_cast<size_t>(Max_Conditions + 2) * (Max_Spline_Order + 1) * 5);
};

// The knots of one calculation with the reciprocals of their spans, 1 / (T(i + m - 1) - T(i))
// and 1 / (T(i + m) - T(i + 1)) for every basis function i and order m, taken once: the
// recursion then multiplies at every point instead of dividing. A zero span gives 0.
class Knot_Spans {
public:
    // T must hold entries 1..n + k, since Knot[i + m] reaches n + k at i = n and m = k. Orders
    // start at 2 because order 1 comes from B_Spline without any span.
    Knot_Spans(const VB_Array1<float>& T, int n, int k)
        : Order(k), Knot(static_cast<size_t>(n + k + 1)), Left(Size(n, k)), Right(Size(n, k)) {
        for (int j = 1; j <= n + k; ++j) Knot[j] = T(j);
        for (int i = 1; i <= n; ++i)
            for (int m = 2; m <= k; ++m) {
                Left[Cell(i, m)] = Ratio(1.0, Knot[i + m - 1] - Knot[i]);
                Right[Cell(i, m)] = Ratio(1.0, Knot[i + m] - Knot[i + 1]);
            }
    }
    double T(int j) const { return Knot[j]; }
    double L(int i, int m) const { return Left[Cell(i, m)]; }
    double R(int i, int m) const { return Right[Cell(i, m)]; }

private:
    static size_t Size(int n, int k) { return static_cast<size_t>(n + 1) * (k + 1); }
    // The row width is Order + 1, so Order must be set before the constructor body stores its
    // first reciprocal.
    size_t Cell(int i, int m) const { return static_cast<size_t>(i) * (Order + 1) + m; }
    int Order;
    std::vector<double> Knot, Left, Right;
};

// Blends functions i and i + 1 of order m - 1, which must already be in W for this x. With knots
// 0, 0, 1, 1, n = 2 and x = 0.25, order 2 gives 0.75 for i = 1 and 0.25 for i = 2, which add up to
// 1.
double New_B_Spline(const Knot_Spans& K, double x, int i, int m, Recursion_Table& W) {
    return (x - K.T(i)) * W(i, m - 1, 0) * K.L(i, m) +
           (K.T(i + m) - x) * W(i + 1, m - 1, 0) * K.R(i, m);
}

// Derivative d of order m comes from derivative d - 1 of order m - 1, per degree because the spans
// are in degrees. For the knots 0, 0, 1, 1 the order 2 slopes at 0.25 are -1 and 1. Where d
// reaches m the result is 0, since the order 1 entries with d > 0 are 0.
double MakeDerivs(const Knot_Spans& K, int m, int i, int d, Recursion_Table& W) {
    return (m - 1) * (W(i, m - 1, d - 1) * K.L(i, m) - W(i + 1, m - 1, d - 1) * K.R(i, m));
}

std::string Angle_Text(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}
} // namespace

// Functions past n count as 0, which ends the recursion on the right and keeps T(i + m) within the
// knots.
double B_Spline(const VB_Array1<float>& T, float x, int m, int i, int n, float end_angle) {
    if (i > n) return 0.0;
    if (m == 1) {
        // The span is half open, so an x on a knot belongs to the span starting there and a
        // repeated knot gives an empty span. At the end angle that would leave every function 0,
        // hence the exception for i = n.
        if (T(i) <= x && x < T(i + 1)) return 1.0;
        return i == n && x == end_angle ? 1.0 : 0.0;
    }
    // Each order calls the one below twice, so the work doubles with every order. CalcSplines
    // therefore asks for order 1 here and builds the higher orders in its table.
    return Ratio((x - T(i)) * B_Spline(T, x, m - 1, i, n, end_angle), T(i + m - 1) - T(i)) +
           Ratio((T(i + m) - x) * B_Spline(T, x, m - 1, i + 1, n, end_angle), T(i + m) - T(i + 1));
}

// Repeating each end knot k times ties the curve to its first and last coefficient at the
// segment's ends. With k = 6 and 8 conditions, N is 14: knots 1..6 are 0, knots 9..14 are beta,
// and 7 and 8 are left to Even_Knots. Knots are degrees from the start of the segment.
void Boundary_Knots(Motion_State& m, int s) {
    Trap("Boundary_Knots", [&m, s] {
        const int k = m.Orders[s], N = m.Number_of_Knots[s];
        const float beta = m.Gamma[s] - m.Shift[s];
        for (int i = 1; i <= k; ++i) {
            m.Knots(i, s) = 0;
            m.Knots(N + 1 - i, s) = beta;
        }
    });
}

// Divides beta into interior + 1 equal spans: order 4, three interior knots and a beta of 120 put
// knots 5, 6 and 7 at 30, 60 and 90. With no interior knots nothing is written, but the flag is
// still set.
void Even_Knots(Motion_State& m, int s) {
    Trap("Even_Knots", [&m, s] {
        const int k = m.Orders[s], interior = m.Interior_Knots[s];
        const float beta = m.Gamma[s] - m.Shift[s];
        for (int j = k + 1; j <= k + interior; ++j)
            m.Knots(j, s) =
                static_cast<float>((j - k) * static_cast<double>(beta) / (interior + 1));
        m.EvenKnots[s] = true;
    });
}

// Orders, Number_of_Knots and Interior_Knots must be set for the segment first, as both knot
// routines read them. The flags drop before the knots change, so results of the old knots no
// longer count as current.
void New_Spline(Motion_Parts parts, int seg) {
    Trap("New_Spline", [parts, seg] {
        Common_State& c = parts.Common;
        c.Calculated = c.Modelflag = c.Polydyne_Calc = false;
        Item(parts.Motion.Splines_Calculated, seg) = false;
        Boundary_Knots(parts.Motion, seg);
        Even_Knots(parts.Motion, seg);
    });
}

// The checks build on each other: the segment number is tested before it indexes anything, and the
// counts before the loop walks k + n knots. The first fault found is the one reported.
std::string Knot_Fault(const Motion_State& m, int seg) {
    if (seg < 1 || seg > Max_Segments) return "There is no segment " + std::to_string(seg);
    const int k = m.Orders[seg], n = m.Num_Conds;
    const int top = std::min(n, Max_Spline_Order);
    if (n < 2 || n > Max_Conditions)
        return "The number of boundary conditions must be between 2 and 40";
    if (k < 1 || k > top)
        return "Order must be an integer from 1 to " + std::to_string(top) + " for this design";
    // This sets a lower limit for the order in large designs: 40 conditions need at least order
    // 23, while the limit above allows at most 26.
    if (n - k > Max_Interior_Knots)
        return "Order must be at least " + std::to_string(n - Max_Interior_Knots) +
               " for this design: at most 17 interior knots are allowed";
    if (m.Number_of_Knots[seg] != k + n || m.Interior_Knots[seg] != n - k)
        return "The knots do not match the order and the number of boundary conditions";
    const float beta = m.Gamma[seg] - m.Shift[seg];
    float previous = 0;
    for (int j = 1; j <= k + n; ++j) {
        const float t = m.Knots(j, seg);
        // Written as a negated range so that a NaN knot fails too. Equal neighbours pass, as the
        // repeated end knots require.
        if (!(t >= 0 && t <= beta) || t < previous)
            return "Knot locations must lie between 0 and " + Angle_Text(beta) +
                   " degrees, in ascending order from left to right";
        previous = t;
    }
    return {};
}

// Works in two passes over the segment's rows: the first tabulates the basis, the solve then finds
// one coefficient per basis function, and the second sums them into the results table. No result
// row is written before the solve succeeds. Each early return, and a fault caught by Trap, leaves
// Failing_Column at -1 unless the solve set it.
Spline_Result CalcSplines(Motion_Parts parts, int s) {
    Spline_Result result;
    Trap("CalcSplines", [&] {
        Motion_State& motion = parts.Motion;
        Common_State& common = parts.Common;
        const std::string fault = Knot_Fault(motion, s);
        if (!fault.empty()) {
            result.Notices.push_back({fault, vbOKOnly + vbExclamation, {}});
            return;
        }
        Said has_beta = Check_Segment_Beta(s);
        if (!has_beta) {
            result.Notices = std::move(has_beta.Notices);
            return;
        }
        const int k = motion.Orders[s], n = motion.Num_Conds;
        const float dtheta = common.Deltatheta, shift = motion.Shift[s],
                    end_angle = motion.Gamma[s];
        VB_Array3<float>& work = Spline_Work_Table();

        VB_Array1<float> T(0, k + n);
        // The stored knots start at 0 for the segment; adding the shift puts them on the same
        // absolute cam angle as x and end_angle.
        for (int j = 1; j <= k + n; ++j) T(j) = motion.Knots(j, s) + shift;

        // The conditions: absolute angle, order, and value as a derivative per degree.
        std::vector<float> angle(n + 1);
        std::vector<int> order(n + 1);
        VB_Array1<double> b(1, n);
        for (int j = 1; j <= n; ++j) {
            angle[j] = motion.Constraints(j, 1) + shift;
            order[j] = To_Integer(motion.Constraints(j, 2));
            // The order later selects the derivative plane of the work table, which has planes 0
            // to 4, so anything else stops the calculation here.
            if (order[j] < 0 || order[j] > 4) throw Run_Time_Error(Err_Subscript);
            const double per_radian = Typed_To_Per_Radian(motion.Constraints(j, 3), order[j],
                                                          common.Time_Base, common.Omega);
            // The basis is differentiated per degree, so a condition of order d is divided by R^d:
            // a velocity of 57.3 per radian becomes about 1 per degree. A position, order 0, is
            // unchanged.
            b(j) = per_radian / std::pow(R, order[j]);
        }

        // The basis and its derivatives at every row of the segment, bottom-up by order.
        const float beta = motion.Beta_Deg[s];
        // The loops run from 0 to points inclusive, so a beta of 90 at a step of 0.5 gives 180
        // steps and 181 rows, both ends included.
        const int points = To_Integer(beta / dtheta);
        Recursion_Table W;
        const Knot_Spans spans(T, n, k);
        float x = shift;
        for (int p = 0; p <= points; ++p, x += dtheta) {
            const int r = Nearest_Row(x);
            // Order 1 must be filled for this x before anything else, as the values build on it
            // and the derivatives build on the values. Within one order the direction of i is
            // free, because only order m - 1 is read.
            for (int i = 1; i <= n; ++i) W(i, 1, 0) = B_Spline(T, x, 1, i, n, end_angle);
            for (int m = 2; m <= k; ++m)
                for (int i = n; i >= 1; --i) W(i, m, 0) = New_B_Spline(spans, x, i, m, W);
            for (int d = 1; d <= 4; ++d)
                for (int m = 2; m <= k; ++m)
                    for (int i = n; i >= 1; --i) W(i, m, d) = MakeDerivs(spans, m, i, d, W);
            // Only the final order k is kept, in single precision; W is reused for the next point.
            for (int d = 0; d <= 4; ++d)
                for (int i = 1; i <= n; ++i) work(d, i, r) = static_cast<float>(W(i, k, d));
        }

        // Collocation: each condition at the table point nearest its angle.
        VB_Array2<double> A(1, n, 1, n);
        // One row per condition and one column per basis function make the system square. The row
        // lookup is the same as in the pass above, so the condition reads values already
        // tabulated.
        for (int j = 1; j <= n; ++j) {
            const int row = Nearest_Row(angle[j]);
            for (int i = 1; i <= n; ++i) A(j, i) = work(order[j], i, row);
        }
        Said solved;
        // b goes in as the condition values and comes back as the spline coefficients. Notices of
        // the solve are passed on whether or not it succeeded.
        int err = SimQ(n, A, b, solved);
        for (Notice& note : solved.Notices) result.Notices.push_back(std::move(note));
        // A coefficient that is infinite or NaN counts as a failed solve at its own index, so it
        // cannot reach the results table.
        for (int i = 1; err == 0 && i <= n; ++i)
            if (!std::isfinite(b(i))) err = i;
        if (err > 0) {
            result.Failing_Column = err;
            return;
        }

        // Evaluation: D(d) per degree, times R^d per radian, then the table's time base.
        const Table_Factors f = Table_Factors_For(common.Time_Base, common.Omega);
        // Undoes the per-degree scaling of the conditions: derivative d is multiplied by R^d, then
        // by the factor of the table's time base.
        const double scale[5] = {1, R * f.V, R * R * f.A, R * R * R * f.J, R * R * R * R * f.P};
        Segment_Store store(s);
        // x restarts and adds up the same steps as in the first pass, so each point finds the row
        // its basis values were stored in.
        x = shift;
        for (int p = 0; p <= points; ++p, x += dtheta) {
            const int r = Nearest_Row(x);
            float value[5];
            for (int d = 0; d <= 4; ++d) {
                double D = 0;
                for (int i = 1; i <= n; ++i) D += b(i) * work(d, i, r);
                value[d] = To_Single(D * scale[d]);
            }
            store.Put_Row(r, x, {value[0], value[1], value[2], value[3], value[4]});
        }
        Segment_Results(s);
        motion.Splines_Calculated[s] = true;
        common.Calculated = true;
        common.Units_Changed = false;
        // Solved only once every row is stored: a fault while storing leaves it unsolved.
        result.Failing_Column = 0;
    });
    return result;
}

namespace {
// Lines joined by line breaks, the text ending with one.
std::string Help_Text(std::initializer_list<std::string> lines) {
    // An empty string in the list becomes a blank line in the box.
    std::string text;
    for (const std::string& line : lines) text += line + "\r";
    return text;
}
} // namespace

// The count is passed in, so the text is built without reading the design.
Notice Order_Help(int conditions) {
    return {
        Help_Text({"Order must be an integer, and should be four or greater for practical cams.",
                   "Order must also be <= the number of boundary conditions, which for this "
                   "design is " +
                       std::to_string(conditions) + ". ",
                   "The resulting spline functions will be continuous through derivatives up "
                   "to order minus 2.",
                   "", "Lower orders than the maximum allowed may give better results.",
                   "Changing the order of the spline will default the interior knots to even "
                   "spacing.",
                   "Moving the interior knot locations can make significant improvements in "
                   "the result.",
                   "Interior knot locations must be in ascending order from left to right.", "",
                   "You must hit 'Enter' or move off a (yellow) text box for your input value "
                   "to be accepted."}),
        vbOKOnly + vbQuestion,
        {}};
}

Notice Knot_Help() {
    return {
        Help_Text({"To move the interior knot locations you may:", "",
                   "   1.  Type the new location of a knot in its yellow box at right of form, "
                   "or",
                   "", "   2.  Select a knot by clicking on the dot to the left of its yellow box,",
                   "       or select it by 'shift-clicking' near the knot's vertical magenta "
                   "line on any plot.",
                   "",
                   "   3.  Then, clicking on any plot where you want that knot to be will "
                   "move it there.",
                   "", "Note that knots must be in ascending order left to right."}),
        vbOKOnly + vbQuestion,
        {}};
}

} // namespace velmora
