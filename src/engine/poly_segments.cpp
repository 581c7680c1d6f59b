// Polynomial segments from boundary conditions.
#include "engine/poly_segments.h"

#include "engine/motion_state.h"
#include "engine/segment_driver.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/time_base.h"
#include "state/ui_port.h"

#include <cmath>
#include <string>

namespace velmora {

namespace {
const char* const Box_Title = "VELMORA";
const char* const Count_Mismatch =
    "Something wrong - Have input different number of boundary conditions than specified";

// An empty condition box: nothing but blanks.
bool Is_Blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// The five value columns of a row, in the order of collection.
const VB_Array2<std::string>& Column_Texts(int order) {
    switch (order) {
    case 0:
        return DS.S_boundary_cond;
    case 1:
        return DS.V_boundary_cond;
    case 2:
        return DS.A_boundary_cond;
    case 3:
        return DS.J_boundary_cond;
    default:
        return DS.Pbound;
    }
}

// A typed derivative in the normalised variable: per radian, times beta^order (beta in radians).
double Scaled_Condition(double v, int order) {
    const double per_radian = Typed_To_Per_Radian(v, order, DS.Time_Base, DS.Omega);
    return per_radian * std::pow(static_cast<double>(DS.Beta_Rad[DS.Seg]), order);
}

// Collects the non-empty boxes of one row; x < 0 means an interior row whose angle is x_text.
void Collect_Row(int row, double x, int& k, Said& said) {
    const int s = DS.Seg;
    for (int order = 0; order <= 4; ++order) {
        const std::string& text = Column_Texts(order)(s, row);
        if (row == 9 && order == 0) DS.End_Position_Open = Is_Blank(text);
        if (Is_Blank(text)) continue;
        ++k;
        if (k > Max_Conditions) continue; // more boxes than the table holds: a count mismatch
        const double v = Val_Grouped(text);
        const float typed = To_Single(v);
        DS.Boundary(k, s) = typed;
        DS.BC(k, s) = typed;
        if (x < 0) {
            if (DS.Beta_Deg[s] == 0) {
                said.Say("Something wrong - Beta is zero for this segment", vbOKOnly);
                continue;
            }
            x = Val_Grouped(DS.T_boundary_cond(s, row)) / DS.Beta_Deg[s];
        }
        DS.Theta_Normalized(k, s) = static_cast<float>(x);
        DS.Eq(k, s) = static_cast<float>(order);
        // A position above the lift raises the lift; the condition keeps its own value.
        if (order == 0 && typed > DS.Lift) DS.Lift = typed;
        if (order > 0) DS.BC(k, s) = To_Single(Scaled_Condition(v, order));
    }
}
} // namespace

Said Poly_Bounds_Setup() {
    const int s = DS.Seg;
    const int n = DS.Num_Conds;
    DS.Base_Shift[s] = 0;
    if (n < 2 || n > Max_Conditions) {
        DS.Bounds_Solved = false;
        return Refusal(Count_Mismatch, vbOKOnly, Box_Title);
    }
    DS.Coefficient(0, s) = static_cast<float>(n);
    for (int j = 1; j <= n; ++j) DS.Power(j, s) = DS.Pow(j, s) = static_cast<float>(j - 1);
    Set_Description_Tail(s, std::to_string(n - 1));
    int k = 0;
    Said said;
    Collect_Row(0, 0.0, k, said);
    Collect_Row(9, 1.0, k, said);
    for (int row = 1; row <= 8; ++row)
        if (!Is_Blank(DS.T_boundary_cond(s, row))) Collect_Row(row, -1.0, k, said);
    DS.Total_No_of_BCs[s] = n;
    if (k != n) {
        DS.Bounds_Solved = false;
        said.Say(Count_Mismatch, vbOKOnly, Box_Title);
        said.Ok = false;
        return said;
    }
    DS.Bounds_Solved = true;
    for (int i = 1; i <= k; ++i) {
        DS.Constraints(i, 1) = DS.Theta_Normalized(i, s) * DS.Beta_Deg[s];
        DS.Constraints(i, 2) = DS.Eq(i, s);
        DS.Constraints(i, 3) = DS.Boundary(i, s);
    }
    return said;
}

double Poly_Matrix(double x, int i, int j) {
    const int s = DS.Seg;
    const int e = static_cast<int>(DS.Eq(i, s));
    const int p = static_cast<int>(DS.Power(j, s));
    if (p < e) return 0.0;
    double factor = 1.0;
    for (int f = 0; f < e; ++f) factor *= p - f;
    // x^0 is 1 also at x = 0, so a condition at the start has its constant-term element 1.
    return p == e ? factor : factor * std::pow(x, p - e);
}

Said Solve_Poly() {
    const int s = DS.Seg;
    const int n = DS.Total_No_of_BCs[s];
    if (n != DS.Num_Conds)
        return Refusal(
            "Something is wrong - no. of boundary conditions doesn't match no. of equations ");
    // A polynomial in theta / beta needs a beta: refused before anything is solved or stored.
    Said beta = Check_Segment_Beta(s);
    if (!beta) {
        DS.Bounds_Solved = false;
        return beta;
    }
    for (int i = 1; i <= n; ++i) {
        DS.Poly_RHS(i) = DS.BC(i, s);
        for (int j = 1; j <= n; ++j) DS.Poly_A(i, j) = Poly_Matrix(DS.Theta_Normalized(i, s), i, j);
    }
    Said said;
    int err = SimQ(n, DS.Poly_A, DS.Poly_RHS, said);
    for (int i = 1; err == 0 && i <= n; ++i)
        if (!std::isfinite(DS.Poly_RHS(i)) || std::fabs(DS.Poly_RHS(i)) > 3.4e38) err = i;
    if (err != 0) {
        DS.Bounds_Solved = false;
        said.Say(" There has been an error in the calculation of your polynomial "
                 "coefficients - Check your boundary condition data",
                 vbOKOnly, Box_Title);
        said.Ok = false;
        return said;
    }
    return {Trap("CalPoly", [] { CalPoly(); }), {}};
}

void CalPoly() {
    const int s = DS.Seg;
    const int n = DS.Total_No_of_BCs[s];
    for (int i = 1; i <= n; ++i) {
        DS.Coefficient(i, s) = static_cast<float>(DS.Poly_RHS(i));
        DS.Thetanorm(i, s) = DS.Theta_Normalized(i, s);
        DS.Equation(i, s) = DS.Eq(i, s);
    }
    Segment_Store store(s);
    const double b = DS.Beta_Rad[s];
    const double k[5] = {1, 1 / b, 1 / (b * b), 1 / (b * b * b), 1 / (b * b * b * b)};
    const int m = To_Integer(DS.Beta_Deg[s] / DS.Deltatheta);
    double c[Max_Conditions + 1], x_power[Max_Conditions + 1];
    for (int i = 1; i <= n; ++i) c[i] = DS.Poly_RHS(i);
    float theta = 0;
    for (int point = 0; point <= m; ++point) {
        const double x = theta / DS.Beta_Deg[s];
        x_power[0] = 1;
        for (int e = 1; e < n; ++e) x_power[e] = x_power[e - 1] * x;
        double d[5] = {};
        for (int i = 1; i <= n; ++i) {
            const int p = i - 1;
            double factor = c[i];
            for (int order = 0; order <= 4 && order <= p; ++order) {
                if (order > 0) factor *= p - order + 1;
                d[order] += factor * x_power[p - order];
            }
        }
        store.Put(theta, {To_Single(d[0]), To_Single(k[1] * d[1]), To_Single(k[2] * d[2]),
                          To_Single(k[3] * d[3]), To_Single(k[4] * d[4])});
        theta += DS.Deltatheta;
    }
    Segment_Results();
}

Said Solve_Polynomial_Segment(int seg) {
    if (seg < 1 || seg > Max_Segments) return {false, {}};
    DS.Seg = seg;
    if (!Is_Blank(DS.No_of_Conditions[seg]))
        DS.Num_Conds = CInt(Val_Grouped(DS.No_of_Conditions[seg]));
    Said said = Poly_Bounds_Setup();
    said.Ok = DS.Bounds_Solved && said.Take(Solve_Poly());
    return said;
}

} // namespace velmora
