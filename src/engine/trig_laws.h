// The dwell and the trigonometric laws: cycloidal and simple harmonic (full period or either
// half), double harmonic, modified sine and modified trapezoid, each the point of a segment of
// frame f at x = theta / beta. The constants are the program's own truncated values, so the
// tables match the ones its designs were made with.
#pragma once

#include "engine/law_frame.h"
#include "state/constants.h"

#include <cmath>

namespace velmora {

namespace trig_law {
constexpr double PI = Pi;
constexpr double TWO_PI = Two_Pi;
constexpr double FOUR_PI = 12.566370616;
constexpr double HALF_PI = Half_Pi;
constexpr double PI_SQ = 9.869604403666765;
constexpr double PI_SQ_HALF = 4.934802201833382;
constexpr double PI_CUBE_HALF = 15.50313834622278;
constexpr double THREE_PI = 9.424777962;
} // namespace trig_law

inline Law_Point Cycloid_Full(const Law_Frame& f, double x, float) {
    using namespace trig_law;
    const double h = f.h(), s = std::sin(TWO_PI * x), c = std::cos(TWO_PI * x);
    const double c3 = TWO_PI * TWO_PI * TWO_PI;
    return {h * (x - s / TWO_PI), h / f.b1 * (1 - c), TWO_PI * h / f.b2 * s,
            39.47841761466706 * h / f.b3 * c, -(c3 * h / f.b4) * s};
}

// The two halves of the cycloid: sign +1 the accelerating half, -1 the decelerating one.
inline Law_Point Cycloid_Half(const Law_Frame& f, double x, double sign) {
    using namespace trig_law;
    const double h = f.h(), s = std::sin(PI * x), c = std::cos(PI * x);
    const double p3 = PI * PI * PI;
    return {h * (x - sign * s / PI), h / f.b1 * (1 - sign * c), sign * (PI * h / f.b2) * s,
            sign * (PI_SQ * h / f.b3) * c, -sign * (p3 * h / f.b4) * s};
}
inline Law_Point Cycloid_1st_Half(const Law_Frame& f, double x, float) {
    return Cycloid_Half(f, x, 1);
}
inline Law_Point Cycloid_2nd_Half(const Law_Frame& f, double x, float) {
    return Cycloid_Half(f, x, -1);
}

inline Law_Point SHM_Full(const Law_Frame& f, double x, float) {
    using namespace trig_law;
    const double p3 = PI * PI * PI, p4 = p3 * PI, h2 = f.h() / 2;
    const double s = std::sin(PI * x), c = std::cos(PI * x);
    return {h2 * (1 - c), h2 * (PI / f.b1) * s, PI_SQ * h2 / f.b2 * c, -p3 * h2 / f.b3 * s,
            -p4 * h2 / f.b4 * c};
}

// The quarter waves: the second half is the first run a quarter period on and lowered by h.
inline Law_Point SHM_Quarter(const Law_Frame& f, double x, double phase, double s_offset) {
    using namespace trig_law;
    const double h = f.h(), p3 = PI * PI * PI, p4 = p3 * PI;
    const double u = x * HALF_PI + phase, s = std::sin(u), c = std::cos(u);
    return {h * (1 - c) - s_offset, h / 2 * (PI / f.b1) * s, PI_SQ * (h / 4) / f.b2 * c,
            -p3 * (h / 8) / f.b3 * s, -p4 * (h / 16) / f.b4 * c};
}
inline Law_Point SHM_1st_Half(const Law_Frame& f, double x, float) {
    return SHM_Quarter(f, x, 0, 0);
}
inline Law_Point SHM_2nd_Half(const Law_Frame& f, double x, float) {
    return SHM_Quarter(f, x, trig_law::HALF_PI, f.Lift);
}

// Not symmetric: its fall is the rise run backwards, built here rather than by the mirror.
inline Law_Point Double_Harmonic(const Law_Frame& f, double x, float) {
    using namespace trig_law;
    const double h = f.h(), p4_half = PI_SQ * PI_SQ / 2;
    const double sg = f.Fall ? -1.0 : 1.0; // the fall flips the odd harmonic's sign
    const double s1 = std::sin(PI * x), c1 = std::cos(PI * x);
    const double s2 = std::sin(TWO_PI * x), c2 = std::cos(TWO_PI * x);
    return {h / 2 * ((1 - sg * c1) - (1 - c2) / 4), sg * (h / f.b1) * (PI / 2) * (s1 - sg * s2 / 2),
            sg * PI_SQ_HALF * h / f.b2 * (c1 - sg * c2),
            -sg * PI_CUBE_HALF * h / f.b3 * (s1 - sg * 2 * s2),
            -sg * p4_half * h / f.b4 * (c1 - sg * 4 * c2)};
}

// Three pieces: a sine of 4 pi x up to beta / 8, one of 4 pi x / 3 up to 7 beta / 8, then the
// first again half a period on. A point on a breakpoint belongs to the lower piece.
inline Law_Point Mod_Sine(const Law_Frame& f, double x, float theta) {
    using namespace trig_law;
    const double h = f.h(), hb = h / f.b1, hb2 = h / f.b2, hb3 = h / f.b3, hb4 = h / f.b4;
    if (theta <= f.Beta / 8) {
        const double s = std::sin(FOUR_PI * x), c = std::cos(FOUR_PI * x);
        return {h * (0.43990085 * x - 0.0350062 * s), 0.43990085 * hb * (1 - c),
                5.5279571 * hb2 * s, 69.4663577 * hb3 * c, -69.4663577 * FOUR_PI * hb4 * s};
    }
    if (theta <= f.Beta * 7 / 8) {
        const double four_thirds_pi = FOUR_PI / 3, pi_sixth = PI / 6;
        const double u = four_thirds_pi * x - pi_sixth;
        const double s = std::sin(u), c = std::cos(u);
        return {h * (0.43990085 * x + 0.28004957 - 0.31505577 * c),
                hb * (0.43990085 + 1.31970255 * s), 5.5279571 * hb2 * c, -23.1553 * hb3 * s,
                -23.1553 * four_thirds_pi * hb4 * c};
    }
    const double psi = TWO_PI * ((x + x) - 1);
    const double s = std::sin(psi), c = std::cos(psi);
    return {h * (0.43990085 * x + 0.56009915 - 0.0350062 * s), 0.43990085 * hb * (1 - c),
            5.5279571 * hb2 * s, 69.4663577 * hb3 * c, -69.4663577 * FOUR_PI * hb4 * s};
}

// Sine pieces of 4 pi x at the ends and the middle, constant acceleration between them, the
// breakpoints at eighths of beta; a point on a breakpoint belongs to the lower piece.
inline Law_Point Mod_Trap(const Law_Frame& f, double x, float theta) {
    using namespace trig_law;
    const double h = f.h(), hb = h / f.b1, hb2 = h / f.b2, hb3 = h / f.b3;
    // Each sine piece's ping is its jerk's slope: 61.425769 (4 pi) h / beta^4 times a sine.
    const double p4 = 61.425769 * FOUR_PI * h / f.b4;
    const float beta = f.Beta;
    if (theta <= beta / 8) {
        const double s = std::sin(FOUR_PI * x), c = std::cos(FOUR_PI * x);
        return {h * (0.3889845 * x - 0.03095 * s), 0.3889845 * hb * (1 - c), 4.888124 * hb2 * s,
                61.425769 * hb3 * c, -p4 * s};
    }
    if (theta <= beta * 3 / 8)
        return {h * (2.44406184 * x * x - 0.22203097 * x + 0.00723407),
                hb * (4.888124 * x - 0.222031), 4.888124 * hb2, 0, 0};
    if (theta <= beta / 2) {
        const double u = FOUR_PI * x - PI, s = std::sin(u), c = std::cos(u);
        return {h * (1.6110154 * x - 0.0309544 * s - 0.3055077), hb * (1.61102 - 0.3889845 * c),
                4.888124 * hb2 * s, 61.425769 * hb3 * c, -p4 * s};
    }
    if (theta <= beta * 5 / 8) {
        const double u = FOUR_PI * x - TWO_PI, s = std::sin(u), c = std::cos(u);
        return {h * (1.6110154 * x + 0.0309544 * s - 0.3055077), hb * (1.61102 + 0.3889845 * c),
                -4.888124 * hb2 * s, -61.425769 * hb3 * c, p4 * s};
    }
    if (theta <= beta * 7 / 8)
        return {h * (-2.44406184 * x * x + 4.6660917 * x - 1.2292648),
                hb * (4.6660917 - 4.888124 * x), -4.888124 * hb2, 0, 0};
    const double u = FOUR_PI * x - THREE_PI, s = std::sin(u), c = std::cos(u);
    return {h * (0.3889845 * x + 0.6110154 + 0.0309544 * s), 0.3889845 * hb * (1 + c),
            -4.888124 * hb2 * s, -61.425769 * hb3 * c, p4 * s};
}

} // namespace velmora
