// Reading a recorded cam picture back: the 36-chord circles the drawings use (a point at the
// first vertex, 37 chords, a point at the centre) found among the primitives, with centre,
// radius and colour, and the chords that are not part of a circle.
#pragma once

#include "plots/recording_canvas.h"

#include <cmath>
#include <vector>

using namespace velmora;

struct Found_Circle {
    double X, Y, R;
    int32_t Color;
};

inline bool Is_Circle_At(const std::vector<Primitive>& p, size_t j) {
    if (j + 38 >= p.size() || p[j].Kind != Prim_Kind::Point || p[j + 38].Kind != Prim_Kind::Point)
        return false;
    for (size_t k = j + 1; k <= j + 37; ++k)
        if (p[k].Kind != Prim_Kind::Line || p[k].Color != p[j + 1].Color) return false;
    return true;
}

inline std::vector<Found_Circle> Circles_Of(const std::vector<Primitive>& p) {
    std::vector<Found_Circle> out;
    for (size_t j = 0; j < p.size(); ++j) {
        if (!Is_Circle_At(p, j)) continue;
        const double cx = p[j + 38].X1, cy = p[j + 38].Y1;
        out.push_back({cx, cy, std::hypot(p[j + 1].X1 - cx, p[j + 1].Y1 - cy), p[j + 1].Color});
        j += 37;
    }
    return out;
}

inline std::vector<Found_Circle> Circles_Of(const std::vector<Primitive>& p, int32_t color) {
    std::vector<Found_Circle> out;
    for (const Found_Circle& c : Circles_Of(p))
        if (c.Color == color) out.push_back(c);
    return out;
}

// Lines that are not chords of a circle.
inline std::vector<Primitive> Plain_Lines(const std::vector<Primitive>& p, int32_t color) {
    std::vector<Primitive> out;
    for (size_t j = 0; j < p.size(); ++j) {
        if (Is_Circle_At(p, j)) {
            j += 38;
            continue;
        }
        if (p[j].Kind == Prim_Kind::Line && p[j].Color == color) out.push_back(p[j]);
    }
    return out;
}
