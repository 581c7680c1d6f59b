// The frame every cam law runs in. A law is a function of its segment's frame (lift, beta and its
// powers, rise or fall) returning the point at x = theta / beta; Run_Law walks the segment's
// points, mirrors a fall and hands each point to the store, the only writer of the table.
#pragma once

#include "engine/segment_driver.h"
#include "state/run_time_error.h"

namespace velmora {

// Displacement (from the segment's base) and its derivatives per radian at one point.
struct Law_Point {
    double S, V, A, J, P;
};

// What a law knows of its segment, read once from the design: the segment, its lift, beta in
// degrees, beta in radians and its powers as the single-precision record holds them (the square
// and cube rounded to singles, the fourth power the square's square), and whether it falls.
struct Law_Frame {
    int Seg = 0;
    float Lift = 0, Beta = 0;
    double b1 = 0, b2 = 0, b3 = 0, b4 = 0;
    bool Fall = false;
    double h() const { return Lift; }
};

// The frame of segment seg with the given lift.
Law_Frame Frame_Of(int seg, float lift);

// Stores point(theta) at theta = 0, dtheta, ... <= beta of the frame's segment (theta a single
// summed step by step, as the rows are laid out). A law of x = theta / beta needs a beta.
template <class Point> void Walk_Segment(const Law_Frame& f, bool divides_by_beta, Point point) {
    Segment_Store store(f.Seg, f.Beta);
    const float beta = f.Beta, step = store.Step();
    if (!(step > 0)) throw Run_Time_Error(Err_Invalid_Call);
    // x = theta / beta: the old run time faulted here on 0/0; nothing may be stored from it.
    if (divides_by_beta && beta == 0) throw Run_Time_Error(Err_Division_By_Zero);
    for (float theta = 0; theta <= beta; theta += step) store.Put(theta, point(theta));
}

// How a law meets a fall: the mirror image of its rise, or the law builds the fall itself.
enum class Fall_Form { Mirror, Own };

// Runs law(f, x, theta) -> Law_Point over the frame's segment, at x = theta / beta.
template <class Law> void Run_Law(const Law_Frame& f, const Law& law, Fall_Form form) {
    const bool mirror = form == Fall_Form::Mirror && f.Fall;
    const float beta = f.Beta, lift = f.Lift;
    // The point function carries copies of the frame and the law, which no store to the table
    // can touch, so what they work out from the frame alone (h / beta^k and the like) is worked
    // out once per segment rather than at every point.
    Walk_Segment(f, true, [f, law, mirror, beta, lift](float theta) {
        const float x = theta / beta;
        const Law_Point q = law(f, static_cast<double>(x), theta);
        const Point_Values p{static_cast<float>(q.S), static_cast<float>(q.V),
                             static_cast<float>(q.A), static_cast<float>(q.J),
                             static_cast<float>(q.P)};
        // A fall stores the rise's mirror image: lift - S, each derivative negated.
        return mirror ? Point_Values{lift - p.S, -p.V, -p.A, -p.J, -p.P} : p;
    });
}

// Run_Law of a law named at compile time, so each law's loop is built around it.
template <auto Law> void Run_Law(const Law_Frame& f, Fall_Form form) {
    Run_Law(
        f, [](const Law_Frame& g, double x, float theta) { return Law(g, x, theta); }, form);
}

} // namespace velmora
