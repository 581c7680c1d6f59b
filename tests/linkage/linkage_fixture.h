// Test fixture of the linkage tests: a fresh design whose oscillating arm follows a closed-form
// motion S = mean + amp sin(theta) degrees, written into Cam_Data for any time base, with the arm
// pivot, the roller start and O4 placed so the frames of the driver are exercised; and the
// independent geometry (circle intersections) the solver results are checked against.
#pragma once

#include "support/fresh_state.h"

#include "linkage/link_arrays.h"
#include "linkage/position_driver.h"

#include <cmath>
#include <optional>

using namespace velmora;

struct Point {
    double x = 0, y = 0;
};

// Intersection of the circles (c1, r1) and (c2, r2) lying to the left (left = true) or right of
// the directed line c1 -> c2; nothing when they do not meet.
inline std::optional<Point> Circle_Meet(Point c1, double r1, Point c2, double r2, bool left) {
    const double dx = c2.x - c1.x, dy = c2.y - c1.y, D = std::hypot(dx, dy);
    if (D > r1 + r2 || D < std::fabs(r1 - r2) || D == 0) return std::nullopt;
    const double along = (r1 * r1 - r2 * r2 + D * D) / (2 * D);
    const double h = std::sqrt(std::max(0.0, r1 * r1 - along * along));
    const double ux = dx / D, uy = dy / D, side = left ? 1 : -1;
    return Point{c1.x + along * ux - side * h * uy, c1.y + along * uy + side * h * ux};
}

// Fourbar B from the crank angle: on the left of A -> O4 for the open circuit.
inline std::optional<Point> Fourbar_B(double a, double b, double c, double d, double t2,
                                      bool open) {
    const Point A{a * std::cos(t2), a * std::sin(t2)};
    return Circle_Meet(A, b, Point{d, 0}, c, open);
}

inline double Deg(double rad) {
    return rad * 180 / M_PI;
}
inline double Rad(double deg) {
    return deg * M_PI / 180;
}
// Difference of two angles in degrees folded into (-180, 180].
inline double Angle_Diff(double a_deg, double b_deg) {
    double d = std::fmod(a_deg - b_deg, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

class Linkage_Fixture : public Fresh_State {
protected:
    static constexpr double Pivot_X = 3, Pivot_Y = -2, Ground_Deg = 30, Input_Deg = 50;
    double Mean = 60, Amp = 30, W = 2; // arm motion (degrees) and shaft speed (rad/s)

    // Crank angle of cam point p in the linkage frame (Delta2 = 10): S + 50 - 10 - 30.
    double Crank_Deg(int p) const {
        return Mean + Amp * std::sin(Rad(p * DS.Deltatheta)) + Input_Deg - 10 - Ground_Deg;
    }
    double Crank_Rate(int p) const { return Rad(Amp * std::cos(Rad(p * DS.Deltatheta)) * W); }
    double Crank_Acc(int p) const { return Rad(-Amp * std::sin(Rad(p * DS.Deltatheta)) * W * W); }

    void Arm_Motion(double mean, double amp, int time_base = 1) {
        Mean = mean, Amp = amp;
        DS.Time_Base = time_base;
        DS.Omega = static_cast<float>(W);
        DS.Translating = false;
        DS.ArmDirect = 1;
        for (int p = 0; p <= DS.Num_Points; ++p) {
            const double th = Rad(p * DS.Deltatheta);
            // Rates per radian of cam angle, then in the table's own convention.
            double v = amp * std::cos(th), a = -amp * std::sin(th);
            if (time_base == 1) v *= W, a *= W * W;
            if (time_base == 2) v *= M_PI / 180, a *= M_PI / 180;
            DS.Cam_Data(0, p) = static_cast<float>(p * DS.Deltatheta);
            DS.Cam_Data(1, p) = static_cast<float>(mean + amp * std::sin(th));
            DS.Cam_Data(2, p) = static_cast<float>(v);
            DS.Cam_Data(3, p) = static_cast<float>(a);
        }
    }

    // A fourbar (or the first stage of the other kinds) with ground d on the 30 degree line.
    void First_Stage(double a, double b, double c, double d, bool open = true) {
        DS.ArmX = static_cast<float>(Pivot_X), DS.ArmY = static_cast<float>(Pivot_Y);
        DS.Roller_Start_X = static_cast<float>(Pivot_X + 4 * std::cos(Rad(Input_Deg)));
        DS.Roller_Start_Y = static_cast<float>(Pivot_Y + 4 * std::sin(Rad(Input_Deg)));
        DS.O4x = static_cast<float>(Pivot_X + d * std::cos(Rad(Ground_Deg)));
        DS.O4y = static_cast<float>(Pivot_Y + d * std::sin(Rad(Ground_Deg)));
        DS.Link_1 = static_cast<float>(d);
        DS.Link_2 = static_cast<float>(a), DS.Link_3 = static_cast<float>(b);
        DS.Link_4 = static_cast<float>(c);
        DS.Delta2 = 10;
        DS.Open_Cross_1 = open ? 1 : 2;
        DS.Assemflag1 = open ? -1 : 1;
        DS.Linkage_Kind = Link_Screen_Kind::Linkage;
        DS.Links = Link_Count::Four;
        DS.Linkage_Type = Linkage_Layout::Fourbar;
        DS.Fourbar_Slider = DS.Sixbar_Slider = false;
        Fourbar_To_Link_Array(DS, 4);
    }

    // Runs the cycle answering the no-connection dialogs with the given buttons.
    int Run(std::vector<int> answers = {}, const Linkage_Drawing& drawing = {}) {
        Port->Answers = std::move(answers);
        Said said;
        const int status = Calc_All_Positions(DS.Linkage_Screen, said, drawing);
        Show(said);
        return status;
    }
};
