// The shared numeric and text routines.
#include "state/numeric.h"

#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// The inverse functions, the polar angle, polar form and rotation below cannot fail (a bad
// argument is a flag or a quadrant rule, never a fault), so they run in the per-point loops
// without a failure trap of their own.
double FNArcCos(float x) {
    const float t = 1.0f - x * x;
    if (!(t >= 0.0f)) {
        DS.Calc_Cancel = true;
        return 0;
    }
    if (t == 0.0f) return x > 0 ? 0.0 : Pi;
    return Pi / 2 - std::atan(x / std::sqrt(static_cast<double>(t)));
}

double FNArcSin(float x) {
    const float t = 1.0f - x * x;
    if (!(t >= 0.0f)) {
        DS.Calc_Cancel = true;
        return 0;
    }
    if (t == 0.0f) return x > 0 ? Half_Pi : -Half_Pi;
    return std::atan(x / std::sqrt(static_cast<double>(t)));
}

void CosineLaw_Side(double a, double b, double gamma, double& c) {
    Trap_Rethrow("CosineLaw_Side", [&] {
        const float c2 = static_cast<float>((a * a + b * b) - 2 * a * b * std::cos(gamma));
        if (c2 < 0) {
            MsgBox("Cannot do law of cosines - negative Sqrt argument in Sub CosineLaw_Side; "
                   "check your data",
                   vbExclamation);
            return;
        }
        c = std::sqrt(static_cast<double>(c2));
    });
}

void CosineLaw_Angle(double a, double b, double c, double& angle, double& angle_deg) {
    Trap_Rethrow("CosineLaw_Angle", [&] {
        const float num = static_cast<float>(b * b + c * c - a * a);
        const float den = static_cast<float>(2 * b * c);
        if (den == 0) {
            MsgBox("Are trying to divide by negative number in Sub CosineLaw_Angle; check your "
                   "data",
                   vbExclamation);
            DS.Calc_Cancel = true;
            return;
        }
        angle = FNArcCos(num / den);
        angle_deg = angle * Rad_To_Deg;
    });
}

namespace {
// The ratio keeps the precision of the arguments: a single ratio for single coordinates.
template <class T> double Atan2_Rule(T x, T y) {
    if (x == 0) return y > 0 ? Half_Pi : (y < 0 ? -Half_Pi : 0.0);
    const T ratio = y / x;
    double a = std::atan(static_cast<double>(ratio));
    if (x < 0) a += Pi;
    return a;
}
} // namespace

double Atan2(float x, float y) {
    return Atan2_Rule(x, y);
}

double Atan2D(float x, float y) {
    return Atan2_Rule(x, y) * Rad_To_Deg;
}

void Cart_to_Polar(double x, double y, double& r, double& theta_deg) {
    r = std::sqrt(x * x + y * y);
    const float radians = static_cast<float>(Atan2_Rule(x, y));
    theta_deg = radians * Rad_To_Deg;
}

void Rotate(float x, float y, float step_deg, int k, float& xr, float& yr) {
    Rotate_By(Turn_Of(step_deg, k), x, y, xr, yr);
}

void Line_Point(float x0, float y0, float dx, float dy, int i, float& x, float& y) {
    x = i * dx + x0;
    y = i * dy + y0;
}

float FN_Modulo(float a, float b) {
    float r = 0;
    Trap_Rethrow("FN_Modulo", [&] {
        const double q = Checked_Div(a, b);
        r = static_cast<float>((q - std::floor(q)) * b);
    });
    return r;
}

void Modulo(float a, float b, float& r) {
    if (a > b)
        r = a > 0 ? a - b : a + b;
    else
        r = a;
}

void SimQ(int n, VB_Array2<double>& A, VB_Array1<double>& B, int& ierr) {
    ierr = 1;
    Trap("SimQ", [&] {
        auto zero_pivot = [&](int column) {
            MsgBox("There is a zero value on diagonal in column " + std::to_string(column));
            ierr = column;
        };
        for (int J = 1; J <= n - 1; ++J) {
            int pivot = J;
            double biggest = std::fabs(A(J, J));
            for (int I = J + 1; I <= n; ++I)
                if (std::fabs(A(I, J)) > biggest) biggest = std::fabs(A(I, J)), pivot = I;
            if (!(biggest > 0) || !std::isfinite(biggest)) return zero_pivot(J);
            for (int K = J; K <= n; ++K) std::swap(A(J, K), A(pivot, K));
            std::swap(B(J), B(pivot));
            for (int I = J + 1; I <= n; ++I) {
                // Multiply, then divide: this order of the operations is part of the solver's
                // contract, so the coefficients of a design repeat bit for bit.
                for (int K = J + 1; K <= n; ++K) A(I, K) = A(I, J) * A(J, K) / A(J, J) - A(I, K);
                B(I) = B(J) * A(I, J) / A(J, J) - B(I);
            }
        }
        // The elimination gives no verdict on the last pivot: a zero there is the same failure.
        if (!(std::fabs(A(n, n)) > 0) || !std::isfinite(A(n, n))) return zero_pivot(n);
        B(n) = B(n) / A(n, n);
        for (int L = 2; L <= n; ++L) {
            const int I = n + 1 - L;
            double S = B(I);
            for (int K = I + 1; K <= n; ++K) S -= A(I, K) * B(K);
            B(I) = S / A(I, I);
        }
        ierr = 0;
    });
}

double FNRound(double x, double d) {
    double result = x;
    Trap("FNRound", [&] {
        int places = 6;
        if (d >= 0 && d <= 6 && d == std::floor(d)) places = static_cast<int>(d);
        const double p = std::pow(10.0, places);
        result = std::floor(x * p + 0.5) / p;
    });
    return result;
}

std::string FNRoundStr(double x, int d) {
    static constexpr const char* Patterns[] = {"#,###,###,##0.", "#,###,###,##0.0",
                                               "#,###,###,##0.00", "#,###,###,##0.000",
                                               "#,###,###,##0.0000"};
    std::string result;
    Trap("FNRoundStr", [&] {
        const char* pattern = d < 0 ? "0.00E+#" : d >= 5 ? "#,###,###,##0.000 000" : Patterns[d];
        result = Format(x, pattern, Symbols_Of(DS.Number_Format));
    });
    return result;
}

void MaxMin1(const VB_Array1<float>& Y, int first, int last, float& max, float& min) {
    Trap("MaxMin1", [&] {
        max = min = Y(first);
        for (int i = first; i <= last; ++i) {
            if (Y(i) > max) max = Y(i);
            if (Y(i) < min) min = Y(i);
        }
    });
}

void MaxMin2(const VB_Array2<float>& Y, int col, int first, int last, float& max, float& min,
             int& imax, int& imin) {
    Trap_Rethrow("MaxMin2", [&] {
        max = min = Y(col, first);
        const auto run = Y.Run(col, first, last);
        for (int i = first; i <= last; ++i) {
            const float v = run[i];
            if (v > max) max = v, imax = i;
            if (v < min) min = v, imin = i;
        }
    });
}

void MaxMin2A(const VB_Array2<float>& Y, int j, int first, int last, float& max, float& min,
              int& imax, int& imin) {
    Trap_Rethrow("MaxMin2A", [&] {
        max = min = Y(first, j);
        for (int i = first; i <= last; ++i) {
            const float v = Y(i, j);
            if (v > max) max = v, imax = i;
            if (v < min) min = v, imin = i;
        }
    });
}

void Average(int first, int last, const VB_Array1<float>& Y, float& avg) {
    Trap_Rethrow("Sub Average in Common", [&] {
        float sum = 0;
        for (int i = first; i <= last; ++i) sum += Y(i);
        const int count = last - first + 1;
        avg = count == 0 ? sum : sum / count;
    });
}

void Average2(int first, int last, const VB_Array2<float>& Y, const std::string& mode, int j,
              float& avg) {
    Trap_Rethrow("Average2", [&] {
        float sum = 0;
        for (int i = first; i <= last; ++i) {
            if (mode == "I_Pointer")
                sum += Y(i, j);
            else if (mode == "Pointer_I")
                sum += Y(j, i);
        }
        const int count = last - first + 1;
        avg = count == 0 ? sum : sum / count;
    });
}

void Integrate_Trapezoid(const VB_Array1<float>& Y, int n, float h, VB_Array1<float>& out) {
    out(1) = 0;
    for (int i = 2; i <= n; ++i) {
        const float half_sum = (Y(i - 1) + Y(i)) / 2;
        const float product = half_sum * h;
        out(i) = out(i - 1) + product;
    }
}

namespace {
// The areas between crossings of the mean, from the working curve W(i) = T(i) - avg.
void Flywheel_Areas(const VB_Array1<float>& W, int last, float h, VB_Array1<float>& neg_area,
                    VB_Array1<float>& pos_area, int& count, int& start_sign) {
    // The areas grow with the number of crossings; the count passed in is only a hint.
    const int size = std::max({count, 1, last + 1});
    neg_area.ReDim(1, size);
    pos_area.ReDim(1, size);
    int pos = 1, neg = 1;
    bool in_pos = false, in_neg = false, sign_known = false;
    for (int i = 2; i <= last; ++i) {
        const float half = (W(i - 1) + W(i)) / 2;
        const float dA = half * h;
        if (W(i) < 0) {
            if (neg == 1 && !sign_known) start_sign = -1, sign_known = true;
            if (in_pos) ++pos;
            in_neg = true, in_pos = false;
        } else {
            if (pos == 1 && !sign_known) start_sign = 1, sign_known = true;
            if (in_neg) ++neg;
            in_pos = true, in_neg = false;
        }
        if (in_neg)
            neg_area(neg) += dA;
        else
            pos_area(pos) += dA;
    }
    count = pos + neg;
}
} // namespace

void Flywheel(const VB_Array1<float>& T, int first, int last, float h, float avg,
              VB_Array1<float>& neg_area, VB_Array1<float>& pos_area, int& count, int& start_sign) {
    Trap_Rethrow("Flywheel", [&] {
        VB_Array1<float> W(0, last);
        for (int i = first; i <= last; ++i) W(i) = T(i) - avg;
        Flywheel_Areas(W, last, h, neg_area, pos_area, count, start_sign);
    });
}

void Flywheel(const VB_Array2<float>& T, const std::string& mode, int j, int first, int last,
              float h, float avg, VB_Array1<float>& neg_area, VB_Array1<float>& pos_area,
              int& count, int& start_sign) {
    Trap_Rethrow("Flywheel", [&] {
        VB_Array1<float> W(0, last);
        for (int i = first; i <= last; ++i) {
            if (mode == "I_Pointer")
                W(i) = T(i, j) - avg;
            else if (mode == "Pointer_I")
                W(i) = T(j, i) - avg;
        }
        Flywheel_Areas(W, last, h, neg_area, pos_area, count, start_sign);
    });
}

std::string Short(const std::string& s, int n) {
    std::string r;
    Trap_Rethrow("Short", [&] {
        if (s.size() > 3) {
            if (n < 0 || static_cast<size_t>(n) > s.size()) throw Run_Time_Error(Err_Invalid_Call);
            r = s.substr(static_cast<size_t>(n));
        } else {
            r = s.empty() ? "" : s.substr(s.size() - 1);
        }
    });
    return r;
}

std::string StripFilename(const std::string& path) {
    std::string r;
    Trap_Rethrow("StripFilename", [&] {
        // A name too short to carry an extension has no title either, like one without.
        const size_t L = path.size();
        if (L < 4 || path[L - 4] != '.') return;
        const std::string stem = path.substr(0, L - 4);
        // Folders end at "/" here as well as at "\".
        const size_t cut = stem.find_last_of("/\\");
        r = cut == std::string::npos ? stem : stem.substr(cut + 1);
    });
    return r;
}

void Positive_Message() {
    MsgBox("This value must be positive.  Please redo.", vbOKOnly + vbExclamation);
}

void Check_Positive(double& v) {
    if (v < 0) {
        Positive_Message();
        v = -v;
    }
}

} // namespace velmora
