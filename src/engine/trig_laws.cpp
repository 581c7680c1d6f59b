// The dwell and the trigonometric laws: cycloidal and simple harmonic (full period or either
// half), double harmonic, modified sine and modified trapezoid. The constants are the program's
// own truncated values, so the tables match the ones its designs were made with.
#include "engine/cam_laws.h"
#include "engine/law_frame.h"

#include <cmath>

namespace velmora {

namespace {
constexpr double PI = 3.141592654;
constexpr double TWO_PI = 6.283185308;
constexpr double FOUR_PI = 12.566370616;
constexpr double HALF_PI = 1.570796327;
// These powers come from the nine-decimal PI above, not from a fuller pi: 3.141592654 squared is
// 9.8696044037, where true pi gives 9.8696044011. Refining one constant alone would put a law's
// derivatives slightly out of step with each other.
constexpr double PI_SQ = 9.869604403666765;
constexpr double PI_SQ_HALF = 4.934802201833382;
constexpr double PI_CUBE_HALF = 15.50313834622278;
constexpr double THREE_PI = 9.424777962;
} // namespace

void Dwell(float level) {
    // The level goes into the segment's record first, and S is read back from there after
    // Get_Segment_Params, so the rows hold what the record holds.
    DS.Total_Displacement[DS.Seg] = level;
    Get_Segment_Params();
    const float beta = DS.Beta_Cur, step = DS.Deltatheta;
    // A zero or negative step would never carry theta past beta; the negated test also refuses a
    // NaN.
    if (!(step > 0)) throw Run_Time_Error(Err_Invalid_Call);
    const float S = DS.Total_Displacement[DS.Seg];
    Segment_Store store(beta);
    // Both ends are included: a beta of 90 with a step of 0.5 gives 181 passes, and a beta of 0
    // gives one.
    for (float theta = 0; theta <= beta; theta += step) {
        DS.S_Cur = S;
        DS.V_Cur = DS.A_Cur = DS.J_Cur = DS.Ping_Cur = 0;
        store.Put(theta, S, 0, 0, 0, 0);
    }
}

// Each derivative divides by one more power of beta because x is the fraction of the segment
// covered. At x = 0.25 the displacement is about 0.0908 h and the acceleration peaks at 2 pi h /
// b2; at x = 0.5 the velocity peaks at 2 h / b1. Velocity and acceleration vanish at both ends, so
// the law meets a dwell without a jump in either, though the jerk does jump.
void Cycloid_Full() {
    const Law_Scale k = Current_Scale();
    const double c3 = TWO_PI * TWO_PI * TWO_PI;
    Run_Law(
        [&](double x, float) {
            const double s = std::sin(TWO_PI * x), c = std::cos(TWO_PI * x);
            // The jerk factor 39.47841761466706 is 4 * PI_SQ, the square of TWO_PI.
            return Law_Point{k.h * (x - s / TWO_PI), k.h / k.b1 * (1 - c), TWO_PI * k.h / k.b2 * s,
                             39.47841761466706 * k.h / k.b3 * c, -(c3 * k.h / k.b4) * s};
        },
        true);
}

// The two halves of the cycloid: sign +1 the accelerating half, -1 the decelerating one.
static void Cycloid_Half(double sign) {
    const Law_Scale k = Current_Scale();
    const double p3 = PI * PI * PI;
    Run_Law(
        [&](double x, float) {
            const double s = std::sin(PI * x), c = std::cos(PI * x);
            // Either sign climbs from 0 to h, but +1 takes the velocity from 0 to 2 h / b1 and -1
            // takes it from 2 h / b1 back to 0. The two halves join without a velocity jump only
            // when h / b1 is the same for both.
            return Law_Point{k.h * (x - sign * s / PI), k.h / k.b1 * (1 - sign * c),
                             sign * (PI * k.h / k.b2) * s, sign * (PI_SQ * k.h / k.b3) * c,
                             -sign * (p3 * k.h / k.b4) * s};
        },
        true);
}
void Cycloid_1st_Half() {
    Cycloid_Half(1);
}
void Cycloid_2nd_Half() {
    Cycloid_Half(-1);
}

// The acceleration is pi^2 h / (2 b2) at the start and its negative at the end, so it steps where
// this law meets a dwell.
void SHM_Full() {
    const Law_Scale k = Current_Scale();
    const double p3 = PI * PI * PI, p4 = p3 * PI, h2 = k.h / 2;
    Run_Law(
        [&](double x, float) {
            const double s = std::sin(PI * x), c = std::cos(PI * x);
            return Law_Point{h2 * (1 - c), h2 * (PI / k.b1) * s, PI_SQ * h2 / k.b2 * c,
                             -p3 * h2 / k.b3 * s, -p4 * h2 / k.b4 * c};
        },
        true);
}

// The quarter waves: the second half is the first run a quarter period on and lowered by h.
static void SHM_Quarter(double phase, double s_offset) {
    const Law_Scale k = Current_Scale();
    const double p3 = PI * PI * PI, p4 = p3 * PI;
    Run_Law(
        [&](double x, float) {
            // The wave advances only pi/2 over the segment, so each differentiation brings a
            // factor pi/2: hence the divisors 2, 4, 8 and 16 below.
            const double u = x * HALF_PI + phase, s = std::sin(u), c = std::cos(u);
            return Law_Point{k.h * (1 - c) - s_offset, k.h / 2 * (PI / k.b1) * s,
                             PI_SQ * (k.h / 4) / k.b2 * c, -p3 * (k.h / 8) / k.b3 * s,
                             -p4 * (k.h / 16) / k.b4 * c};
        },
        true);
}
void SHM_1st_Half() {
    SHM_Quarter(0, 0);
}
void SHM_2nd_Half() {
    // The offset has to equal the h of the scale for the piece to start at zero: h (1 - cos(pi/2))
    // - h = 0, and at x = 1 it reaches 2h - h = h.
    SHM_Quarter(HALF_PI, DS.Lift);
}

// Not symmetric: its fall is the rise run backwards, built here rather than by the mirror.
void Double_Harmonic() {
    const Law_Scale k = Current_Scale();
    const double p4_half = PI_SQ * PI_SQ / 2;
    const double sg = Segment_Is_Fall() ? -1.0 : 1.0; // the fall flips the odd harmonic's sign
    Run_Law(
        [&](double x, float) {
            const double s1 = std::sin(PI * x), c1 = std::cos(PI * x);
            const double s2 = std::sin(TWO_PI * x), c2 = std::cos(TWO_PI * x);
            // Running backwards turns cos(pi x) into its negative and leaves cos(2 pi x) alone. In
            // the derivatives sg stands both outside and inside the bracket, so it cancels on the
            // second harmonic. A rise goes from 0 through h/4 at x = 0.5 to h; a fall goes from h
            // through h/4 to 0.
            return Law_Point{k.h / 2 * ((1 - sg * c1) - (1 - c2) / 4),
                             sg * (k.h / k.b1) * (PI / 2) * (s1 - sg * s2 / 2),
                             sg * PI_SQ_HALF * k.h / k.b2 * (c1 - sg * c2),
                             -sg * PI_CUBE_HALF * k.h / k.b3 * (s1 - sg * 2 * s2),
                             -sg * p4_half * k.h / k.b4 * (c1 - sg * 4 * c2)};
        },
        false);
}

// Three sine pieces, a slow one between two quick ones, meet at 1/8 and 7/8 of beta. The rounded
// coefficients belong together: at x = 1/8 the first two pieces both give 0.01998 h, velocity
// factor 0.43990085 and acceleration factor 5.5279571. Changing one coefficient opens a step at a
// joint.
void Mod_Sine() {
    const Law_Scale k = Current_Scale();
    const float b8 = DS.Beta_Cur / 8, b78 = DS.Beta_Cur * 7 / 8;
    const double four_thirds_pi = FOUR_PI / 3, pi_sixth = PI / 6;
    Run_Law(
        [&](double x, float theta) {
            const double hb = k.h / k.b1, hb2 = k.h / k.b2, hb3 = k.h / k.b3, hb4 = k.h / k.b4;
            if (theta <= b8) {
                const double s = std::sin(FOUR_PI * x), c = std::cos(FOUR_PI * x);
                return Law_Point{k.h * (0.43990085 * x - 0.0350062 * s), 0.43990085 * hb * (1 - c),
                                 5.5279571 * hb2 * s, 69.4663577 * hb3 * c,
                                 -69.4663577 * FOUR_PI * hb4 * s};
            }
            // The angle f runs from 0 at x = 1/8 to pi at x = 7/8, so the acceleration swings from
            // its positive to its negative peak; velocity peaks midway at about 1.7596 h / b1.
            if (theta <= b78) {
                const double f = four_thirds_pi * x - pi_sixth;
                const double s = std::sin(f), c = std::cos(f);
                return Law_Point{k.h * (0.43990085 * x + 0.28004957 - 0.31505577 * c),
                                 hb * (0.43990085 + 1.31970255 * s), 5.5279571 * hb2 * c,
                                 -23.1553 * hb3 * s, -23.1553 * four_thirds_pi * hb4 * c};
            }
            const double psi = TWO_PI * ((x + x) - 1);
            const double s = std::sin(psi), c = std::cos(psi);
            return Law_Point{k.h * (0.43990085 * x + 0.56009915 - 0.0350062 * s),
                             0.43990085 * hb * (1 - c), 5.5279571 * hb2 * s, 69.4663577 * hb3 * c,
                             -69.4663577 * FOUR_PI * hb4 * s};
        },
        true);
}

// Seven eighth-based stretches reduce to six branches: sine ramps at the ends and around the
// middle, with constant acceleration between them. Neighbouring branches agree at their limits
// only to the rounding of their coefficients, for example 0.017673 h against 0.017669 h at x =
// 1/8.
void Mod_Trap() {
    const Law_Scale k = Current_Scale();
    const float b1 = DS.Beta_Cur / 8, b3 = DS.Beta_Cur * 3 / 8, b4 = DS.Beta_Cur / 2,
                b5 = DS.Beta_Cur * 5 / 8, b7 = DS.Beta_Cur * 7 / 8;
    Run_Law(
        [&](double x, float theta) {
            const double hb = k.h / k.b1, hb2 = k.h / k.b2, hb3 = k.h / k.b3;
            // Each sine piece's ping is its jerk's slope: 61.425769 (4 pi) h / beta^4 times a sine.
            const double p4 = 61.425769 * FOUR_PI * k.h / k.b4;
            if (theta <= b1) {
                const double s = std::sin(FOUR_PI * x), c = std::cos(FOUR_PI * x);
                return Law_Point{k.h * (0.3889845 * x - 0.03095 * s), 0.3889845 * hb * (1 - c),
                                 4.888124 * hb2 * s, 61.425769 * hb3 * c, -p4 * s};
            }
            if (theta <= b3)
                return Law_Point{k.h * (2.44406184 * x * x - 0.22203097 * x + 0.00723407),
                                 hb * (4.888124 * x - 0.222031), 4.888124 * hb2, 0, 0};
            // The falling ramp is split at mid-stroke, where both branches give h/2, a velocity of
            // about 2 h / b1 and zero acceleration.
            if (theta <= b4) {
                const double f = FOUR_PI * x - PI, s = std::sin(f), c = std::cos(f);
                return Law_Point{k.h * (1.6110154 * x - 0.0309544 * s - 0.3055077),
                                 hb * (1.61102 - 0.3889845 * c), 4.888124 * hb2 * s,
                                 61.425769 * hb3 * c, -p4 * s};
            }
            if (theta <= b5) {
                const double f = FOUR_PI * x - TWO_PI, s = std::sin(f), c = std::cos(f);
                return Law_Point{k.h * (1.6110154 * x + 0.0309544 * s - 0.3055077),
                                 hb * (1.61102 + 0.3889845 * c), -4.888124 * hb2 * s,
                                 -61.425769 * hb3 * c, p4 * s};
            }
            if (theta <= b7)
                return Law_Point{k.h * (-2.44406184 * x * x + 4.6660917 * x - 1.2292648),
                                 hb * (4.6660917 - 4.888124 * x), -4.888124 * hb2, 0, 0};
            // At x = 1 the angle is pi, so the displacement closes at 0.3889845 + 0.6110154, h to
            // within rounding, and the velocity at zero.
            const double f = FOUR_PI * x - THREE_PI, s = std::sin(f), c = std::cos(f);
            return Law_Point{k.h * (0.3889845 * x + 0.6110154 + 0.0309544 * s),
                             0.3889845 * hb * (1 + c), -4.888124 * hb2 * s, -61.425769 * hb3 * c,
                             p4 * s};
        },
        true);
}

} // namespace velmora
