// The dispatch of a motion code to its cam law, run over the segment's points.
#include "engine/cam_laws.h"

#include "engine/poly_laws.h"
#include "engine/program_codes.h"
#include "engine/trig_laws.h"
#include "state/error_reporter.h"

#include <cstdio>
#include <string>

namespace velmora {

namespace {
// A law's number as the tail of its description: " 14".
std::string Number_Tail(double v) {
    // Seven significant digits with trailing zeros dropped; the leading space separates the number
    // from the description it follows.
    char text[32];
    std::snprintf(text, sizeof text, " %.7g", v);
    return text;
}

// S = h * sum c x^n mirrored for a fall; the description takes the degree.
void Fixed_Polynomial(const char* name, const Law_Frame& f,
                      std::initializer_list<std::pair<int, float>> coefficients,
                      const char* degree) {
    // The tail is set after the law has run, so a fault in the law leaves the description as it
    // was. A null degree adds no tail.
    Trap(name, [&] {
        Run_Law(f, Polynomial_Law(coefficients), Fall_Form::Mirror);
        if (degree) Set_Description_Tail(f.Seg, degree);
    });
}

// The third power goes into the description: 10, 20, 30, 40 gives " 30" and 14, 26, 38, 50 gives "
// 38".
void Four_Power(const Law_Frame& f, const std::array<double, 4>& p) {
    Trap("Thoren", [&] {
        Run_Law(f, Four_Power_Law(p), Fall_Form::Own);
        Set_Description_Tail(f.Seg, Number_Tail(p[2]));
    });
}

void Harmonic_Family(const char* name, const Law_Frame& f, double a, double b) {
    Trap(name, [&] { Run_Law(f, Harmonic_Law{a, b}, Fall_Form::Mirror); });
}

// A law of a full period or either half, as the segment's choice says; no known half runs none.
template <auto Full, auto First, auto Second>
void Run_Halves(int full_half, int which_half, const Law_Frame& f) {
    // which_half counts only when full_half is 2. Any other pair falls through without storing a
    // row or reporting anything.
    if (full_half == 1)
        Run_Law<Full>(f, Fall_Form::Mirror);
    else if (full_half == 2 && which_half == 1)
        Run_Law<First>(f, Fall_Form::Mirror);
    else if (full_half == 2 && which_half == 2)
        Run_Law<Second>(f, Fall_Form::Mirror);
}
} // namespace

// Nothing is returned, so a caller cannot tell from the call whether a code stored rows.
void Run_Cam_Law(int code, int full_half, int which_half, const Law_Frame& f) {
    switch (code) {
    case Code_SHM:
        Run_Halves<SHM_Full, SHM_1st_Half, SHM_2nd_Half>(full_half, which_half, f);
        break;
    case Code_Cycloid:
        Run_Halves<Cycloid_Full, Cycloid_1st_Half, Cycloid_2nd_Half>(full_half, which_half, f);
        break;
    case Code_Mod_Sine:
        Run_Law<Mod_Sine>(f, Fall_Form::Mirror);
        break;
    case Code_Mod_Trap:
        Run_Law<Mod_Trap>(f, Fall_Form::Mirror);
        break;
    case Code_Double_Harmonic:
        Run_Law<Double_Harmonic>(f, Fall_Form::Own);
        break;
    case Code_Dwell:
        // Every point gets the lift as its position and 0 for the four derivatives.
        Walk_Segment(f, false, [&](float) { return Point_Values{f.Lift, 0, 0, 0, 0}; });
        break;
    case Code_Poly_345:
        // The coefficients add up to 1 (10 - 15 + 6), so the sum reaches the full lift at x = 1. A
        // changed coefficient must keep that total, or the segment ends off its lift.
        Fixed_Polynomial("Poly_345", f, {{3, 10}, {4, -15}, {5, 6}}, " 5");
        break;
    case Code_Poly_3456:
        // These add up to 0 instead: the sum is 1 at x = 0.5 (8 - 12 + 6 - 1) and back at 0 at x =
        // 1, a rise and return in one segment.
        Fixed_Polynomial("Poly_3456", f, {{3, 64}, {4, -192}, {5, 192}, {6, -64}}, nullptr);
        break;
    case Code_Poly_4567:
        Fixed_Polynomial("Poly_4567", f, {{4, 35}, {5, -84}, {6, 70}, {7, -20}}, " 7");
        break;
    case Code_Poly_11:
        // The large alternating terms still total 1, so rounding or changing one of them shifts
        // the end position.
        Fixed_Polynomial(
            "Poly_11", f,
            {{5, 336}, {6, -1890}, {7, 4740}, {8, -6615}, {9, 5320}, {10, -2310}, {11, 420}},
            " 11");
        break;
    case Code_Berzak_D:
        Fixed_Polynomial("Berzak_D", f,
                         {{3, 12.1f}, {4, -25.5f}, {5, 24.9f}, {6, -14.7f}, {7, 4.2f}}, nullptr);
        break;
    case Code_Berzak_E:
        Fixed_Polynomial("Berzak_E", f,
                         {{3, 5.35f}, {4, 8.2f}, {5, -35.74f}, {6, 32.46f}, {7, -9.27f}}, nullptr);
        break;
    case Code_Dudley:
        Trap("Dudley", [&] {
            const Dudley_Law law(10);
            Run_Law(f, law, Fall_Form::Own);
            // The number is taken from the law object, so it follows the constructor's argument; a
            // Power of 10 would read " 14".
            Set_Description_Tail(f.Seg, Number_Tail(law.Power() + 4.0));
        });
        break;
    case Code_Stoddard:
        Four_Power(f, {10, 20, 30, 40});
        break;
    case Code_Thoren:
        Four_Power(f, {14, 26, 38, 50});
        break;
    case Code_Freudenstein:
        // The 27.0 and 1.0 keep the divisions in floating point; as integers both quotients would
        // be 0.
        Harmonic_Family("Freudenstein 1-3", f, 27.0 / 28, 1.0 / 84);
        break;
    case Code_Gutman:
        Harmonic_Family("GutmanF3", f, 15.0 / 16, 1.0 / 48);
        break;
    default:
        break; // polynomial, B-spline or unknown: rows come from their own writers
    }
}

} // namespace velmora
