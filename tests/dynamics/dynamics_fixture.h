// Test fixture of the dynamics tests: a fresh design with a results table of a chosen angle step,
// room for a time solution, and closed-form motions written straight into the table.
#pragma once

#include "support/fresh_state.h"

#include "state/columns.h"
#include "state/constants.h"
#include "state/initialize.h"

#include <cmath>
#include <functional>

using namespace velmora;

// A motion per radian of cam angle: displacement and its first four derivatives.
struct Motion_Point {
    double S = 0, V = 0, A = 0, J = 0, P = 0;
};
using Motion_Law = std::function<Motion_Point(double theta_rad)>;

class Dynamics_Fixture : public Fresh_State {
protected:
    // Sizes the table for the step and fills the angle column.
    void Table(float step) {
        DS.Deltatheta = step;
        DS.Num_Points = static_cast<int>(360 / step);
        Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
        for (int p = 0; p <= DS.Num_Points; ++p) DS.Cam_Data(Col_Cam_Angle, p) = p * step;
    }
    // Writes S, V, A, J and ping in the table's time-base convention.
    void Fill(const Motion_Law& law) {
        const double om = DS.Omega;
        for (int p = 0; p <= DS.Num_Points; ++p) {
            const Motion_Point m = law(p * DS.Deltatheta * Deg_To_Rad);
            const double d[] = {m.V, m.A, m.J, m.P};
            DS.Cam_Data(Col_Displacement, p) = static_cast<float>(m.S);
            for (int k = 0; k < 4; ++k) {
                double f = 1;
                if (DS.Time_Base == 1) {
                    for (int i = 0; i <= k; ++i) f *= om;
                    if (k >= 2) f /= 1000;
                } else if (DS.Time_Base == 2) {
                    f = Pi / 180;
                }
                const int col[] = {Col_Velocity, Col_Acceleration, Col_Jerk, Col_Ping};
                DS.Cam_Data(col[k], p) = static_cast<float>(d[k] * f);
            }
        }
    }
    void Solution_Room(int steps) {
        DS.Model_Steps = steps;
        DS.Time_Array.ReDim(0, steps);
        DS.Y_Array.ReDim(0, 3, 0, steps);
    }
};

// Cycloidal rise of h over beta radians, then a dwell at h.
inline Motion_Point Cycloidal_Rise(double theta, double h, double beta) {
    if (theta >= beta) return {h, 0, 0, 0, 0};
    const double w = 2 * Pi / beta, u = w * theta;
    return {h * (theta / beta - std::sin(u) / (2 * Pi)), h / beta * (1 - std::cos(u)),
            h / beta * w * std::sin(u), h / beta * w * w * std::cos(u),
            -h / beta * w * w * w * std::sin(u)};
}

// h (1 - cos theta) / 2: smooth through every derivative, periodic over the cycle.
inline Motion_Point Harmonic_Cycle(double theta, double h) {
    const double c = h / 2;
    return {c * (1 - std::cos(theta)), c * std::sin(theta), c * std::cos(theta),
            -c * std::sin(theta), -c * std::cos(theta)};
}
