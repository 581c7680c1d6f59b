// Periodic cubic spline: set-up of the cyclic system for the half second derivatives, its
// factorisation and solution, and the resampling at every angle step. Tables hold singles; the
// arithmetic runs in double and is stored back as single.
#include "files/periodic_spline.h"

#include "state/columns.h"
#include "state/common_state.h"
#include "state/constants.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <cmath>

namespace velmora {

namespace {
void Spline_Message(Said& said, const char* text) {
    said.Say(text, vbOKOnly + vbInformation);
}

const char* const Too_Small = "The array of data is too small - terminating the calculation";
const char* const Singular = "The array is singular - terminating the calculation";

// Single-precision machine accuracy as the factorisation's pivot test uses it (2^-21).
float Pivot_Epsilon() {
    // Halving stops at 2^-24, the first power of two that is lost when added to 1 in single
    // precision; the return value doubles it back to 2^-23 and then takes four times that.
    float f = 1;
    while (static_cast<float>(1 + f) > 1) f /= 2;
    return 4 * (2 * f);
}

void Set_Mark(int& Mark, int value, const char* text, Said& said) {
    Mark = value;
    Spline_Message(said, text);
}
} // namespace

void Periodic_Spline_Work::Allocate(int n) {
    for (VB_Array1<float>* t : {&B, &C, &D, &H, &DM, &DU, &CR, &RS}) t->ReDim(0, n);
}

// On success DM holds the pivots, DU the multipliers beside the diagonal and CR the multipliers of
// the last column, which fills in because the corner ties unknown 1 to unknown n. A failure leaves
// the tables partly overwritten, so they can't be factorised again without being rebuilt.
void Cyctrichol(int n, VB_Array1<float>& DM, VB_Array1<float>& DU, VB_Array1<float>& CR, int& Mark,
                Said& said) {
    Trap_Rethrow("Cyctrichol", [&] {
        const double eps = Pivot_Epsilon();
        // A row whose pivot vanishes against the row's size is singular.
        auto singular = [&](double pivot, double row_size) {
            return row_size == 0 || std::fabs(pivot) / row_size <= eps;
        };
        // The row size is taken from the entries before elimination, so each pivot is judged
        // against the row as it was given.
        double r = std::fabs(DM(1)) + std::fabs(DU(1)) + std::fabs(DU(n));
        if (r == 0) return Set_Mark(Mark, Mark_Singular, Singular, said);
        if (DM(1) < 0)
            return Set_Mark(Mark, Mark_Not_Definite,
                            "The array is not positive definite - terminating the calculation "
                            "(check = 2)",
                            said);
        if (singular(DM(1), r)) return Set_Mark(Mark, Mark_Singular, Singular, said);
        // DU(1) is about to become a ratio, but the next row still needs the original co-diagonal,
        // so v carries it forward.
        double v = DU(1);
        DU(1) = static_cast<float>(DU(1) / DM(1));
        CR(1) = static_cast<float>(DU(n) / DM(1));
        double w = 0;
        for (int i = 2; i <= n - 1; ++i) {
            r = std::fabs(DM(i)) + std::fabs(DU(i)) + std::fabs(v);
            if (r == 0) return Set_Mark(Mark, Mark_Singular, Singular, said);
            // Eliminating the row above lowers the pivot. With a diagonal of 4 and co-diagonals of
            // 1, DU(1) is 0.25 and the second pivot is 4 - 1 * 0.25 = 3.75.
            DM(i) = static_cast<float>(DM(i) - v * DU(i - 1));
            if (DM(i) < 0)
                return Set_Mark(Mark, Mark_Not_Definite,
                                "The array is not positive definite - terminating the calculation "
                                "(check = 3)",
                                said);
            if (singular(DM(i), r)) return Set_Mark(Mark, Mark_Singular, Singular, said);
            // Row n - 1 is a case apart: its co-diagonal already lies in the last column, so the
            // fill-in is merged into DU(n - 1) and CR(n - 1) is never set. The plain co-diagonal
            // is kept in w for the size of the last row.
            if (i < n - 1) {
                CR(i) = static_cast<float>(-v * CR(i - 1) / DM(i));
                v = DU(i);
                DU(i) = static_cast<float>(DU(i) / DM(i));
            } else {
                w = DU(i);
                DU(i) = static_cast<float>((DU(i) - v * CR(i - 1)) / DM(i));
            }
        }
        r = std::fabs(DU(n)) + std::fabs(DM(n)) + std::fabs(w);
        if (r == 0) return Set_Mark(Mark, Mark_Singular, Singular, said);
        // The last pivot loses a share from every earlier row: row n - 1 through DU, rows 1 to n -
        // 2 through CR.
        double last = DM(n) - static_cast<double>(DM(n - 1)) * DU(n - 1) * DU(n - 1);
        last = static_cast<float>(last);
        for (int i = 1; i <= n - 2; ++i) last -= static_cast<double>(DM(i)) * CR(i) * CR(i);
        DM(n) = static_cast<float>(last);
        if (DM(n) < 0)
            return Set_Mark(Mark, Mark_Not_Definite,
                            "The array is not positive definite - terminating the calculation "
                            "(check = 4)",
                            said);
        if (singular(DM(n), r)) return Set_Mark(Mark, Mark_Singular, Singular, said);
        Mark = Mark_Solved;
    });
}

void Cyctrisolve(int n, const VB_Array1<float>& DM, const VB_Array1<float>& DU,
                 const VB_Array1<float>& CR, VB_Array1<float>& RS, VB_Array1<float>& Sol) {
    Trap_Rethrow("Cyctrisolve", [&] {
        // In the forward pass v is the eliminated right-hand side before its division by the
        // pivot. The next row and the sum s both need it in that form, while RS keeps the divided
        // value.
        double v = RS(1);
        RS(1) = static_cast<float>(Checked_Div(v, DM(1)));
        double s = CR(1) * v;
        for (int i = 2; i <= n - 1; ++i) {
            v = RS(i) - DU(i - 1) * v;
            RS(i) = static_cast<float>(Checked_Div(v, DM(i)));
            // Row n - 1 is left out of s because its share of the last row is taken through DU(n -
            // 1) just after the loop.
            if (i != n - 1) s += CR(i) * v;
        }
        v = static_cast<float>(RS(n) - DU(n - 1) * v);
        v -= s;
        RS(n) = static_cast<float>(Checked_Div(v, DM(n)));
        // The last unknown comes first, since each earlier row refers to it, through CR or, for
        // row n - 1, through DU.
        Sol(n) = RS(n);
        Sol(n - 1) = static_cast<float>(RS(n - 1) - static_cast<double>(DU(n - 1)) * Sol(n));
        for (int i = n - 2; i >= 1; --i)
            Sol(i) = static_cast<float>(RS(i) - static_cast<double>(DU(i)) * Sol(i + 1) -
                                        static_cast<double>(CR(i)) * Sol(n));
    });
}

void Symcyctri(int n, VB_Array1<float>& DM, VB_Array1<float>& DU, VB_Array1<float>& CR,
               VB_Array1<float>& RS, VB_Array1<float>& Sol, int& Mark, Said& said) {
    Trap_Rethrow("Symcyctri", [&] {
        // With two unknowns the corner and the co-diagonal would couple the same pair, so the
        // cyclic layout needs at least three.
        if (n < 3) return Set_Mark(Mark, Mark_Too_Small, Too_Small, said);
        Cyctrichol(n, DM, DU, CR, Mark, said);
        if (Mark == Mark_Solved) Cyctrisolve(n, DM, DU, CR, RS, Sol);
    });
}

int Periodic_3Spline(int n, const VB_Array1<float>& X, const VB_Array1<float>& Y,
                     Periodic_Spline_Work& w, Said& said) {
    // The early return for an open function leaves this starting value, which is how it comes to
    // count as singular.
    int Mark = Mark_Singular;
    Trap_Rethrow("Periodic_3Spline", [&] {
        // The ends are compared exactly, with no tolerance, so the caller must copy the first
        // value onto the last beforehand.
        if (Y(n) != Y(0)) {
            Spline_Message(said, "The function is not periodic - will terminate the calculation. "
                                 "(Check = 1)");
            return;
        }
        for (int i = 0; i <= n - 1; ++i)
            w.H(i) = static_cast<float>(static_cast<double>(X(i + 1)) - X(i));
        // The interval after the last sample is the first one again; row n of the system and the
        // corner DU(n) both use this copy.
        w.H(n) = w.H(0);
        for (int i = 1; i <= n; ++i) {
            w.DU(i) = w.H(i);
            w.DM(i) = static_cast<float>(2.0 * (static_cast<double>(w.H(i - 1)) + w.H(i)));
        }
        // The slope after the last sample is the first interval's: the data repeat.
        auto slope = [&](int i) {
            return Checked_Div(static_cast<double>(Y(i + 1)) - Y(i), w.H(i));
        };
        // Each right-hand side is three times the change of slope at a sample: values 0, 1, 0 at
        // unit spacing have slopes 1 and -1 and give -6.
        for (int i = 1; i <= n - 1; ++i)
            w.RS(i) = static_cast<float>(3 * (slope(i) - slope(i - 1)));
        w.RS(n) = static_cast<float>(3 * (slope(0) - slope(n - 1)));
        Symcyctri(n, w.DM, w.DU, w.CR, w.RS, w.C, Mark, said);
        if (Mark == Mark_Solved) {
            // Samples 0 and n are the same point of the cam. The solver fills only 1 to n, and the
            // first interval reads C(0).
            w.C(0) = w.C(n);
            for (int i = 0; i <= n - 1; ++i) {
                const double h = w.H(i);
                // B and D follow from C, by requiring the cubic to meet the next sample and its
                // second derivative to run on without a jump.
                w.B(i) = static_cast<float>(slope(i) - (2.0 * w.C(i) + w.C(i + 1)) * h / 3);
                w.D(i) = static_cast<float>(
                    Checked_Div(w.C(i + 1) - static_cast<double>(w.C(i)), 3 * h));
            }
        } else if (Mark == Mark_Too_Small) {
            Spline_Message(said, Too_Small);
        }
    });
    return Mark;
}

Said Interpolate(Common_State& common, int n, const VB_Array1<float>& X, const VB_Array1<float>& Y,
                 VB_Array2<float>& Out) {
    Said said;
    int Mark = Mark_Singular;
    Periodic_Spline_Work w;
    const bool ran = Trap("Interpolate", [&] {
        w.Allocate(n);
        try {
            Mark = Periodic_3Spline(n, X, Y, w, said);
        } catch (const Run_Time_Error&) {
            // Reported by the routine that failed; the samples are still shown as steps.
            Mark = Mark_Singular;
            // Allocating again drops any coefficients written before the error, so no half-built
            // spline is evaluated.
            w.Allocate(n);
        }
        // Every row is evaluated at its own angle p * Deltatheta: stepping a single-precision
        // angle drifted by up to a few hundredths of a degree over a fine revolution and, at the
        // quarter-degree step, repeated the last row at 360 degrees.
        int j = 0;
        // The angle only grows from row to row, so j moves forward and never restarts: the samples
        // are passed once for the whole table. The angle column is written even when the solver
        // gave no solution.
        for (int p = 0; p <= common.Num_Points; ++p) {
            const double t = p * static_cast<double>(common.Deltatheta) * Deg_To_Rad;
            while (j < n && X(j) <= t) ++j;
            const int i = j - 1; // a first sample above 0 leaves the first rows without one
            if (i < 0) throw Run_Time_Error(Err_Subscript);
            const double u = static_cast<float>(t - X(i));
            const double b = w.B(i), c = w.C(i), d = w.D(i);
            common.Cam_Data(Col_Cam_Angle, p) = p * common.Deltatheta;
            // At u = 0 the four results are Y(i), b, 2c and 6d, the spline's value and derivatives
            // at the sample itself.
            Out(1, p) = static_cast<float>(((d * u + c) * u + b) * u + Y(i));
            Out(2, p) = static_cast<float>((2 * c + 3 * u * d) * u + b);
            Out(3, p) = static_cast<float>(2 * c + 6 * u * d);
            Out(4, p) = static_cast<float>(6 * d);
        }
    });
    // Both tests are needed: an unsolved system still runs through to the end, and a solved one
    // can still fail while the rows are filled.
    said.Ok = ran && Mark == Mark_Solved;
    return said;
}

} // namespace velmora
