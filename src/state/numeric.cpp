// The shared numeric and text routines.
#include "state/numeric.h"

#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

std::optional<double> CosineLaw_Side(double a, double b, double gamma, Said& said) {
    std::optional<double> c;
    Trap_Rethrow("CosineLaw_Side", [&] {
        const float c2 = static_cast<float>((a * a + b * b) - 2 * a * b * std::cos(gamma));
        if (c2 < 0) {
            said.Say("Cannot do law of cosines - negative Sqrt argument in Sub CosineLaw_Side; "
                     "check your data",
                     vbExclamation);
            return;
        }
        c = std::sqrt(static_cast<double>(c2));
    });
    return c;
}

std::optional<Angle_Pair> CosineLaw_Angle(double a, double b, double c, Said& said) {
    std::optional<Angle_Pair> angle;
    Trap_Rethrow("CosineLaw_Angle", [&] {
        const float num = static_cast<float>(b * b + c * c - a * a);
        const float den = static_cast<float>(2 * b * c);
        if (den == 0) {
            said.Say("Are trying to divide by negative number in Sub CosineLaw_Angle; check your "
                     "data",
                     vbExclamation);
            DS.Calc_Cancel = true;
            return;
        }
        const double rad = FNArcCos(num / den);
        angle = Angle_Pair{rad, rad * Rad_To_Deg};
    });
    return angle;
}

double Atan2(float x, float y) {
    return Atan2_Rule(x, y);
}

double Atan2D(float x, float y) {
    return Atan2_Rule(x, y) * Rad_To_Deg;
}

Plane_Point Rotate(float x, float y, float step_deg, int k) {
    return Rotate_By(Turn_Of(step_deg, k), x, y);
}

Plane_Point Line_Point(float x0, float y0, float dx, float dy, int i) {
    return {i * dx + x0, i * dy + y0};
}

float FN_Modulo(float a, float b) {
    float r = 0;
    Trap_Rethrow("FN_Modulo", [&] {
        const double q = Checked_Div(a, b);
        r = static_cast<float>((q - std::floor(q)) * b);
    });
    return r;
}

float Modulo(float a, float b) {
    if (a > b) return a > 0 ? a - b : a + b;
    return a;
}

int SimQ(int n, VB_Array2<double>& A, VB_Array1<double>& B, Said& said) {
    int ierr = 1;
    Trap("SimQ", [&] {
        auto zero_pivot = [&](int column) {
            said.Say("There is a zero value on diagonal in column " + std::to_string(column));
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
    return ierr;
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
    return FNRoundStr(x, d, DS.Number_Format);
}

std::string FNRoundStr(double x, int d, Number_Format_Kind format) {
    static constexpr const char* Patterns[] = {"#,###,###,##0.", "#,###,###,##0.0",
                                               "#,###,###,##0.00", "#,###,###,##0.000",
                                               "#,###,###,##0.0000"};
    std::string result;
    Trap("FNRoundStr", [&] {
        const char* pattern = d < 0 ? "0.00E+#" : d >= 5 ? "#,###,###,##0.000 000" : Patterns[d];
        result = Format(x, pattern, Symbols_Of(format));
    });
    return result;
}

namespace {
// One scan for every layout: start is point first, read on its own so that an empty run
// (last < first) still needs it, and value(i) reads point i.
template <class Value> Run_Extremes Scan_Extremes(int first, int last, float start, Value value) {
    Run_Extremes e;
    e.Max = e.Min = start;
    e.I_Max = e.I_Min = first;
    for (int i = first; i <= last; ++i) {
        const float v = value(i);
        if (v > e.Max) e.Max = v, e.I_Max = i;
        if (v < e.Min) e.Min = v, e.I_Min = i;
    }
    return e;
}
} // namespace

std::optional<Run_Extremes> MaxMin1(const VB_Array1<float>& Y, int first, int last) {
    std::optional<Run_Extremes> e;
    Trap("MaxMin1", [&] { e = Scan_Extremes(first, last, Y(first), [&](int i) { return Y(i); }); });
    return e;
}

Run_Extremes MaxMin2(const VB_Array2<float>& Y, int col, int first, int last) {
    Run_Extremes e;
    Trap_Rethrow("MaxMin2", [&] {
        const float start = Y(col, first);
        const auto run = Y.Run(col, first, last);
        e = Scan_Extremes(first, last, start, [&](int i) { return run[i]; });
    });
    return e;
}

Run_Extremes MaxMin2A(const VB_Array2<float>& Y, int j, int first, int last) {
    Run_Extremes e;
    Trap_Rethrow("MaxMin2A", [&] {
        e = Scan_Extremes(first, last, Y(first, j), [&](int i) { return Y(i, j); });
    });
    return e;
}

float Average(int first, int last, const VB_Array1<float>& Y) {
    float avg = 0;
    Trap_Rethrow("Sub Average in Common", [&] {
        float sum = 0;
        for (int i = first; i <= last; ++i) sum += Y(i);
        const int count = last - first + 1;
        avg = count == 0 ? sum : sum / count;
    });
    return avg;
}

float Average2(int first, int last, const VB_Array2<float>& Y, const std::string& mode, int j) {
    float avg = 0;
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
    return avg;
}

VB_Array1<float> Integrate_Trapezoid(const VB_Array1<float>& Y, int n, float h) {
    VB_Array1<float> out(1, std::max(n, 1));
    for (int i = 2; i <= n; ++i) {
        const float half_sum = (Y(i - 1) + Y(i)) / 2;
        const float product = half_sum * h;
        out(i) = out(i - 1) + product;
    }
    return out;
}

namespace {
// The areas between crossings of the mean, from the working curve w(i) = T(i) - avg, over the
// steps i = 2..last; store(positive, slot, area) keeps each region's area as it ends.
template <class W, class Store> Energy_Areas Flywheel_Areas(W w, int last, float h, Store&& store) {
    Energy_Areas areas;
    int& start_sign = areas.Start_Sign;
    int pos = 1, neg = 1;
    bool in_pos = false, in_neg = false, sign_known = false;
    // Each slot takes the steps of one region, one after another from 0: the region's sum is
    // kept in a register and stored when the region ends, rather than each step waiting on the
    // store of the step before.
    float area = 0;
    float before = last >= 2 ? w(1) : 0.0f;
    for (int i = 2; i <= last; ++i) {
        const float now = w(i);
        const float half = (before + now) / 2;
        const float dA = half * h;
        before = now;
        if (now < 0) {
            if (neg == 1 && !sign_known) start_sign = -1, sign_known = true;
            if (in_pos) store(true, pos++, area), area = 0;
            in_neg = true, in_pos = false;
        } else {
            if (pos == 1 && !sign_known) start_sign = 1, sign_known = true;
            if (in_neg) store(false, neg++, area), area = 0;
            in_pos = true, in_neg = false;
        }
        area += dA;
    }
    if (in_neg)
        store(false, neg, area);
    else if (in_pos)
        store(true, pos, area);
    areas.Count = pos + neg;
    return areas;
}

// The areas into arrays of at least size_hint slots (the areas grow with the number of
// crossings; the hint only sets a floor).
Energy_Areas Flywheel_Areas(const VB_Array1<float>& W, int last, float h, int size_hint) {
    const int size = std::max({size_hint, 1, last + 1});
    VB_Array1<float> neg_area(1, size), pos_area(1, size);
    Energy_Areas areas = Flywheel_Areas([&](int i) { return W(i); }, last, h,
                                        [&](bool positive, int slot, float area) {
                                            (positive ? pos_area : neg_area)(slot) = area;
                                        });
    areas.Neg_Area = std::move(neg_area);
    areas.Pos_Area = std::move(pos_area);
    return areas;
}
} // namespace

Energy_Areas Flywheel(const VB_Array1<float>& T, int first, int last, float h, float avg,
                      int size_hint) {
    Energy_Areas areas;
    Trap_Rethrow("Flywheel", [&] {
        VB_Array1<float> W(0, last);
        if (first <= last) {
            // Both ends checked once, then the rows between copied unchecked.
            const float* from = &T(first);
            static_cast<void>(T(last));
            float* to = &W(first);
            static_cast<void>(W(last));
            for (int k = 0; k <= last - first; ++k) to[k] = from[k] - avg;
        }
        areas = Flywheel_Areas(W, last, h, size_hint);
    });
    return areas;
}

Energy_Areas Flywheel_Pulses(const float* curve, int count, float h, float avg) {
    // The areas go first into buffers kept from run to run, as long as the curve (no more pulses
    // than steps), so the scan makes no call that would push its sums out of registers; only the
    // slots used are then copied out.
    static std::vector<float> pos_kept, neg_kept;
    const size_t most = static_cast<size_t>(std::max(count, 1));
    if (pos_kept.size() < most) pos_kept.resize(most), neg_kept.resize(most);
    float *pos = pos_kept.data(), *neg = neg_kept.data();
    int pos_used = 0, neg_used = 0; // the slots of each side written, each side's in turn
    // Step i of the shared scan ends at curve[i - 1]; each value less the mean is formed in
    // single precision as the working copy would hold it.
    Energy_Areas areas = Flywheel_Areas([&](int i) { return curve[i - 1] - avg; }, count, h,
                                        [&](bool positive, int slot, float area) {
                                            (positive ? pos : neg)[slot - 1] = area;
                                            (positive ? pos_used : neg_used) = slot;
                                        });
    // Both sides hold as many slots as the longer needs; a slot without a pulse stays 0.
    const int slots = std::max({1, pos_used, neg_used});
    areas.Pos_Area.ReDim(1, slots);
    areas.Neg_Area.ReDim(1, slots);
    std::copy_n(pos, pos_used, areas.Pos_Area.Raw());
    std::copy_n(neg, neg_used, areas.Neg_Area.Raw());
    return areas;
}

Energy_Areas Flywheel(const VB_Array2<float>& T, const std::string& mode, int j, int first,
                      int last, float h, float avg, int size_hint) {
    Energy_Areas areas;
    Trap_Rethrow("Flywheel", [&] {
        VB_Array1<float> W(0, last);
        for (int i = first; i <= last; ++i) {
            if (mode == "I_Pointer")
                W(i) = T(i, j) - avg;
            else if (mode == "Pointer_I")
                W(i) = T(j, i) - avg;
        }
        areas = Flywheel_Areas(W, last, h, size_hint);
    });
    return areas;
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

Notice Positive_Notice() {
    return {"This value must be positive.  Please redo.", vbOKOnly + vbExclamation, {}};
}

Said Check_Positive(double& v) {
    Said said;
    if (v < 0) {
        said.Notices.push_back(Positive_Notice());
        v = -v;
    }
    return said;
}

} // namespace velmora
