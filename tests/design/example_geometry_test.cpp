// Every example design, built and calculated headless, against geometry worked out here from its
// motion alone: the follower point in the machine frame c(theta) (a roller's centre on its offset
// line or on its arm's circle, a flat face's contact point), the cam turning under it, the profile
// in the cam's frame, its surface and cutter path along the normal, the world coordinates, and
// the Hertz contact stress from the true radius of curvature of that curve.
#include "design/calculate.h"
#include "design/examples.h"
#include "design/initialize.h"
#include "state/columns.h"
#include "support/fresh_state.h"

#include <cmath>

using namespace velmora;

namespace {

struct Vec {
    double X = 0, Y = 0;
};
Vec operator+(Vec a, Vec b) {
    return {a.X + b.X, a.Y + b.Y};
}
Vec operator-(Vec a, Vec b) {
    return {a.X - b.X, a.Y - b.Y};
}
Vec operator*(double k, Vec a) {
    return {k * a.X, k * a.Y};
}
double Dot(Vec a, Vec b) {
    return a.X * b.X + a.Y * b.Y;
}
double Cross(Vec a, Vec b) {
    return a.X * b.Y - a.Y * b.X;
}
double Norm(Vec a) {
    return std::hypot(a.X, a.Y);
}
Vec J(Vec a) { // a quarter turn counterclockwise
    return {-a.Y, a.X};
}
Vec Turn(Vec a, double rad) {
    return {a.X * std::cos(rad) - a.Y * std::sin(rad), a.X * std::sin(rad) + a.Y * std::cos(rad)};
}
Vec At(int col_x, int col_y, int i) {
    return {DS.Cam_Data(col_x, i), DS.Cam_Data(col_y, i)};
}

constexpr double Deg = M_PI / 180;

// The motion of row i per radian of cam angle, in the table's time-base convention (per second
// at Omega; per degree the table carries one factor pi/180 whatever the order).
struct Motion {
    double S, S1, S2;
};
Motion Motion_At(int i) {
    double v = DS.Cam_Data(Col_Velocity, i), a = DS.Cam_Data(Col_Acceleration, i);
    if (DS.Time_Base == 1) v /= DS.Omega, a /= double(DS.Omega) * DS.Omega;
    if (DS.Time_Base == 2) v *= 180 / M_PI, a *= 180 / M_PI;
    return {DS.Cam_Data(Col_Displacement, i), v, a};
}

// The follower point in the machine frame and its first two derivatives by cam angle, and the
// direction the follower moves in there.
struct Follower_Point {
    Vec C, C1, C2, Motion_Dir;
};

class Example_Geometry : public Fresh_State, public ::testing::WithParamInterface<int> {
protected:
    void Build() {
        DS.Starting_Up = false; // the program has started: profiles are computed
        Reset_All();
        ASSERT_TRUE(Build_Example(GetParam()));
        ASSERT_TRUE(Calculate_Built_Design().Done());
        ASSERT_FALSE(DS.Drive_End_Effector);
        ASSERT_EQ(DS.Shift_Angle, 0.0f);
        Port->Boxes.clear();
    }

    // Translating: the line of motion stands Offset off the centre (on the -Rotflag side), a
    // roller meeting the prime circle on it, a flat face Rb + S from the centre whatever its
    // stem's offset. Oscillating: the roller on the arm's circle, the arm turned from its angle
    // on the prime circle (law of cosines) by S degrees, to the side of its first point.
    Follower_Point Point(int i, double arm_side) const {
        const Motion m = Motion_At(i);
        const int R = DS.Rotflag;
        if (DS.Translating) {
            const double e = DS.Followtype == Follower_Type::Flat ? 0.0 : DS.Offset;
            const double d0 = std::sqrt(double(DS.Prime_Rad) * DS.Prime_Rad - e * e);
            if (DS.Followtype == Follower_Type::Flat) // the contact point lies S' along the face
                return {{d0 + m.S, -R * m.S1}, {m.S1, -R * m.S2}, {}, {1, 0}};
            return {{d0 + m.S, -R * e}, {m.S1, 0}, {m.S2, 0}, {1, 0}};
        }
        const Vec pivot{DS.ArmX, DS.ArmY};
        const double pd = Norm(pivot), L = DS.ArmRad, rp = DS.Prime_Rad;
        const double psi0 = std::acos((pd * pd + L * L - rp * rp) / (2 * pd * L));
        const double to_centre = std::atan2(-pivot.Y, -pivot.X);
        const double beta = to_centre + arm_side * (psi0 + m.S * Deg);
        const Vec u{std::cos(beta), std::sin(beta)};
        const double w = arm_side * m.S1 * Deg, al = arm_side * m.S2 * Deg;
        return {pivot + L * u, L * w * J(u), L * (al * J(u) - w * w * u), J(u)};
    }
};

TEST_P(Example_Geometry, Profile_World_And_Stress_Follow_The_Follower) {
    Build();
    const int R = DS.Rotflag, n = DS.Num_Points;
    const bool flat = DS.Followtype == Follower_Type::Flat;
    const double rf = DS.Follow_Rad, rc = DS.Cutter_Radius;
    const double scale = DS.Prime_Rad + DS.Liftmax + DS.ArmRad;
    const double tol = 2e-5 * scale;
    // The arm's side: the first point's turn about the pivot from the line to the cam centre.
    double side = 1;
    if (!DS.Translating) {
        const Vec pivot{DS.ArmX, DS.ArmY};
        side = Cross(Vec{} - pivot, At(Col_World_X, Col_World_Y, 0) - pivot) > 0 ? 1 : -1;
    }
    if (flat) {
        // The stem stands in the middle of the face, which spans every contact point.
        double lo = 0, hi = 0;
        for (int i = 0; i <= n; ++i) {
            lo = std::min(lo, Motion_At(i).S1), hi = std::max(hi, Motion_At(i).S1);
        }
        EXPECT_NEAR(DS.Face_Width, hi - lo, tol);
        EXPECT_NEAR(DS.Offset, (hi + lo) * R / 2, tol);
        EXPECT_EQ(DS.Follow_Rad, 0.0f);
    }

    // Steel on steel in the design's stress unit; the stress of the kinetostatic force.
    DS.Youngs_Modulus = {0, 206.8e3f, 206.8e3f};
    if (DS.WhichUnit == 1) DS.Youngs_Modulus = {0, 3e7f, 3e7f};
    DS.Poissons_Ratio = {0, 0.28f, 0.28f};
    DS.Roller_Type = 1;
    ASSERT_TRUE(Calculate_Design_Stress().Done());
    const double compliance = 2 * (1 - 0.28 * 0.28) / DS.Youngs_Modulus[1];
    const double len = DS.Roller_Length;

    for (int i = 0; i <= n; ++i) {
        SCOPED_TRACE(i);
        const double th = DS.Cam_Data(Col_Cam_Angle, i) * Deg;
        const Follower_Point f = Point(i, side);
        // The cam turns by Rotflag theta: its frame sees the machine turned back by that.
        const Vec p = Turn(f.C, -R * th);
        const Vec q1 = f.C1 - R * J(f.C), q2 = f.C2 - 2.0 * R * J(f.C1) - f.C;
        const Vec outward = Turn((R / Norm(q1)) * J(q1), -R * th);
        const Motion m = Motion_At(i);
        const Vec surface = flat ? p : p - rf * outward;
        const Vec cutter = surface + rc * outward;
        // The radius of curvature of the pitch curve, convex positive; of a flat face's envelope
        // Rb + S + S''.
        const double rho =
            flat ? DS.Prime_Rad + m.S + m.S2 : -R * std::pow(Norm(q1), 3) / Cross(q1, q2);

        const auto expect_at = [&](int cx, int cy, Vec want, const char* what) {
            EXPECT_NEAR(DS.Cam_Data(cx, i), want.X, tol) << what;
            EXPECT_NEAR(DS.Cam_Data(cy, i), want.Y, tol) << what;
        };
        expect_at(Col_World_X, Col_World_Y, f.C, "world");
        expect_at(Col_X_coord, Col_Y_coord, p, "pitch");
        expect_at(Col_X_vs_key, Col_Y_vs_key, p, "keyway");
        expect_at(Col_X_Surface, Col_Y_Surface, surface, "surface");
        expect_at(Col_X_Cutter, Col_Y_Cutter, cutter, "cutter");
        EXPECT_NEAR(DS.Cam_Data(Col_Radius_key, i), Norm(p), tol);
        EXPECT_NEAR(DS.Cam_Data(Col_Radius, i), Norm(p), tol);

        // Hertz line contact, a = sqrt(4 F K / (pi L (1/r1 + 1/r2))), pmax = 2 F / (pi a L),
        // with the normal force the follower's force over the cosine of the pressure angle.
        const double cos_phi = flat ? 1.0 : std::fabs(Dot(J(q1), f.Motion_Dir)) / Norm(q1);
        const double fn = DS.Cam_Data(Col_Force_Kin, i) / cos_phi;
        const double curvature = flat ? 1 / rho : 1 / rf + 1 / (rho - rf);
        const double a = std::sqrt(4 * fn * compliance / (M_PI * len * curvature));
        const double pmax = 2 * fn / (M_PI * a * len);
        EXPECT_NEAR(DS.Cam_Data(Col_Sig_max, i), -pmax, 2e-4 * pmax);
        EXPECT_NEAR(DS.Cam_Data(Col_Tau_max, i), 0.304 * pmax, 2e-4 * pmax);
    }
    EXPECT_TRUE(Port->Boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Examples, Example_Geometry, ::testing::Range(0, Num_Examples),
                         [](const auto& info) {
                             std::string name = Example_Names[info.param];
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

} // namespace
