// Polynomial segments from boundary conditions.
#include "engine/poly_segments.h"

#include "engine/segment_driver.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/time_base.h"
#include "state/ui_port.h"

#include <cmath>
#include <string>

namespace velmora {

namespace {
// Turns the boundary conditions typed for a segment into a polynomial in x = theta / beta and
// writes its points to the results table. Collect_Row numbers the filled boxes and scales them
// into the segment's column of the condition tables; Solve_Poly builds one equation per condition
// from them, and CalPoly evaluates the solution left in Poly_RHS. The steps must run in that
// order, because they pass their data through the shared motion record, where Bounds_Solved tells
// whether the conditions were complete and solvable.
const char* const Box_Title = "VELMORA";
const char* const Count_Mismatch =
    "Something wrong - Have input different number of boundary conditions than specified";

// An empty condition box: nothing but blanks.
bool Is_Blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// The five value columns of a row, in the order of collection.
const VB_Array2<std::string>& Column_Texts(const Motion_State& m, int order) {
    switch (order) {
    case 0:
        return m.S_boundary_cond;
    case 1:
        return m.V_boundary_cond;
    case 2:
        return m.A_boundary_cond;
    case 3:
        return m.J_boundary_cond;
    default:
        return m.Pbound;
    }
}

// A typed derivative in the normalised variable: per radian, times beta^order (beta in radians).
double Scaled_Condition(const Common_State& c, float beta_rad, double v, int order) {
    // The unknowns are coefficients in x, and each d/dx equals beta times d/dtheta: an
    // acceleration of 4 per radian squared over a beta of 0.5 radian becomes 4 * 0.25 = 1.
    const double per_radian = Typed_To_Per_Radian(v, order, c.Time_Base, c.Omega);
    return per_radian * std::pow(static_cast<double>(beta_rad), order);
}

// Collects the non-empty boxes of one row; x < 0 means an interior row whose angle is x_text.
void Collect_Row(Motion_Parts parts, int s, int row, double x, int& k, Said& said) {
    // The caller's k runs on from row to row, so the conditions of all rows are numbered without
    // gaps.
    Motion_State& m = parts.Motion;
    Common_State& c = parts.Common;
    for (int order = 0; order <= 4; ++order) {
        const std::string& text = Column_Texts(m, order)(s, row);
        if (row == 9 && order == 0) m.End_Position_Open = Is_Blank(text);
        if (Is_Blank(text)) continue;
        ++k;
        if (k > Max_Conditions) continue; // more boxes than the table holds: a count mismatch
        const double v = Val_Grouped(text);
        const float typed = To_Single(v);
        // Boundary keeps the value as typed, while BC is replaced by the scaled value below for
        // orders above 0.
        m.Boundary(k, s) = typed;
        m.BC(k, s) = typed;
        if (x < 0) {
            if (m.Beta_Deg[s] == 0) {
                said.Say("Something wrong - Beta is zero for this segment", vbOKOnly);
                continue;
            }
            // The angle becomes a fraction of beta, 30 degrees of 120 giving 0.25, and serves the
            // row's remaining boxes too.
            x = Val_Grouped(m.T_boundary_cond(s, row)) / m.Beta_Deg[s];
        }
        m.Theta_Normalized(k, s) = static_cast<float>(x);
        m.Eq(k, s) = static_cast<float>(order);
        // A position above the lift raises the lift; the condition keeps its own value.
        if (order == 0 && typed > c.Lift) c.Lift = typed;
        if (order > 0) m.BC(k, s) = To_Single(Scaled_Condition(c, m.Beta_Rad[s], v, order));
    }
}
} // namespace

Said Poly_Bounds_Setup(Motion_Parts parts, int s) {
    Motion_State& m = parts.Motion;
    const int n = m.Num_Conds;
    m.Base_Shift[s] = 0;
    if (n < 2 || n > Max_Conditions) {
        m.Bounds_Solved = false;
        return Refusal(Count_Mismatch, vbOKOnly, Box_Title);
    }
    m.Coefficient(0, s) = static_cast<float>(n);
    // The powers run from 0 to n - 1, so six conditions give a polynomial of degree 5 with six
    // unknowns.
    for (int j = 1; j <= n; ++j) m.Power(j, s) = m.Pow(j, s) = static_cast<float>(j - 1);
    Set_Description_Tail(s, std::to_string(n - 1));
    int k = 0;
    Said said;
    Collect_Row(parts, s, 0, 0.0, k, said);
    Collect_Row(parts, s, 9, 1.0, k, said);
    // An interior row without an angle is passed over whole; values typed in it are not counted.
    for (int row = 1; row <= 8; ++row)
        if (!Is_Blank(m.T_boundary_cond(s, row))) Collect_Row(parts, s, row, -1.0, k, said);
    // This is the specified count, not the number found; a difference between the two is recorded
    // in Bounds_Solved instead.
    m.Total_No_of_BCs[s] = n;
    if (k != n) {
        m.Bounds_Solved = false;
        said.Say(Count_Mismatch, vbOKOnly, Box_Title);
        said.Ok = false;
        return said;
    }
    m.Bounds_Solved = true;
    for (int i = 1; i <= k; ++i) {
        // Back to degrees from the segment's start; the value stored beside it is the typed one,
        // not the scaled one.
        m.Constraints(i, 1) = m.Theta_Normalized(i, s) * m.Beta_Deg[s];
        m.Constraints(i, 2) = m.Eq(i, s);
        m.Constraints(i, 3) = m.Boundary(i, s);
    }
    return said;
}

// The derivative brings down e falling factors of p: for e = 2, p = 5 and x = 0.5 the element is 5
// * 4 * 0.5^3 = 2.5. A power below the order differentiates away to 0.
double Poly_Matrix(const Motion_State& m, int s, double x, int i, int j) {
    const int e = static_cast<int>(m.Eq(i, s));
    const int p = static_cast<int>(m.Power(j, s));
    if (p < e) return 0.0;
    double factor = 1.0;
    for (int f = 0; f < e; ++f) factor *= p - f;
    // x^0 is 1 also at x = 0, so a condition at the start has its constant-term element 1.
    return p == e ? factor : factor * std::pow(x, p - e);
}

Said Solve_Poly(Motion_Parts parts, int s) {
    Motion_State& m = parts.Motion;
    const int n = m.Total_No_of_BCs[s];
    if (n != m.Num_Conds)
        return Refusal(
            "Something is wrong - no. of boundary conditions doesn't match no. of equations ");
    // A polynomial in theta / beta needs a beta: refused before anything is solved or stored.
    Said beta = Check_Segment_Beta(s);
    if (!beta) {
        m.Bounds_Solved = false;
        return beta;
    }
    for (int i = 1; i <= n; ++i) {
        m.Poly_RHS(i) = m.BC(i, s);
        for (int j = 1; j <= n; ++j)
            m.Poly_A(i, j) = Poly_Matrix(m, s, m.Theta_Normalized(i, s), i, j);
    }
    Said said;
    int err = SimQ(n, m.Poly_A, m.Poly_RHS, said);
    // The coefficients are kept as singles, so one that is not finite or exceeds about the largest
    // single counts as a failed solve. Any nonzero err ends the loop.
    for (int i = 1; err == 0 && i <= n; ++i)
        if (!std::isfinite(m.Poly_RHS(i)) || std::fabs(m.Poly_RHS(i)) > 3.4e38) err = i;
    if (err != 0) {
        m.Bounds_Solved = false;
        said.Say(" There has been an error in the calculation of your polynomial "
                 "coefficients - Check your boundary condition data",
                 vbOKOnly, Box_Title);
        said.Ok = false;
        return said;
    }
    // CalPoly is reached only after every check has passed, so a refused solve leaves the earlier
    // coefficients and rows alone.
    return {Trap("CalPoly", [parts, s] { CalPoly(parts, s); }), {}};
}

void CalPoly(Motion_Parts parts, int s) {
    Motion_State& motion = parts.Motion;
    const float step = parts.Common.Deltatheta;
    const int n = motion.Total_No_of_BCs[s];
    for (int i = 1; i <= n; ++i) {
        motion.Coefficient(i, s) = static_cast<float>(motion.Poly_RHS(i));
        motion.Thetanorm(i, s) = motion.Theta_Normalized(i, s);
        motion.Equation(i, s) = motion.Eq(i, s);
    }
    Segment_Store store(s);
    const float beta = motion.Beta_Deg[s];
    const double b = motion.Beta_Rad[s];
    // Undoes the scaling of the conditions: k[order] is 1 / beta^order and turns derivatives in x
    // back into derivatives per radian.
    const double k[5] = {1, 1 / b, 1 / (b * b), 1 / (b * b * b), 1 / (b * b * b * b)};
    // Counting points instead of comparing theta with beta keeps rounding in the summed angle from
    // dropping or adding a row: 90 degrees in steps of 1 gives points 0 to 90.
    const int m = To_Integer(beta / step);
    double c[Max_Conditions + 1], x_power[Max_Conditions + 1];
    // The points are computed from the double solution, not from the rounded singles stored above.
    for (int i = 1; i <= n; ++i) c[i] = motion.Poly_RHS(i);
    float theta = 0;
    for (int point = 0; point <= m; ++point) {
        const double x = theta / beta;
        x_power[0] = 1;
        for (int e = 1; e < n; ++e) x_power[e] = x_power[e - 1] * x;
        double d[5] = {};
        for (int i = 1; i <= n; ++i) {
            const int p = i - 1;
            double factor = c[i];
            // The factor grows with the order: c x^3 contributes c x^3, 3c x^2, 6c x and 6c, then
            // stops because a fourth derivative would be 0.
            for (int order = 0; order <= 4 && order <= p; ++order) {
                if (order > 0) factor *= p - order + 1;
                d[order] += factor * x_power[p - order];
            }
        }
        store.Put(theta, {To_Single(d[0]), To_Single(k[1] * d[1]), To_Single(k[2] * d[2]),
                          To_Single(k[3] * d[3]), To_Single(k[4] * d[4])});
        theta += step;
    }
    Segment_Results(s);
}

Said Solve_Polynomial_Segment(Motion_Parts parts, int seg) {
    if (seg < 1 || seg > Max_Segments) return {false, {}};
    Motion_State& m = parts.Motion;
    parts.Common.Seg = seg;
    // A blank count leaves Num_Conds at whatever value it already had.
    if (!Is_Blank(m.No_of_Conditions[seg]))
        m.Num_Conds = CInt(Val_Grouped(m.No_of_Conditions[seg]));
    Said said = Poly_Bounds_Setup(parts, seg);
    // An incomplete collection short-circuits here, so the solver never runs on its leftovers.
    said.Ok = m.Bounds_Solved && said.Take(Solve_Poly(parts, seg));
    return said;
}

} // namespace velmora
