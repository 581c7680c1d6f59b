// Cam profiles: the columns close on themselves over one revolution, the surface lies a roller
// radius from the pitch curve along its normal, the cutter path a cutter radius from the surface,
// keyway and world coordinates turn the pitch curve as the machine sees it, and each cam kind
// writes its own columns and no others, all of them put back when the run fails at its end.
#include "sizing/sizing_fixture.h"

#include "sizing/cam_profile.h"
#include "sizing/sizing_chain.h"

#include <gtest/gtest.h>

#include <set>

using namespace velmora;

namespace {
constexpr double Deg = M_PI / 180;

double Dist(int i, int cx, int cy, int dx, int dy) {
    return std::hypot(DS.Cam_Data(cx, i) - DS.Cam_Data(dx, i),
                      DS.Cam_Data(cy, i) - DS.Cam_Data(dy, i));
}

struct Radial_Case {
    bool Translating;
    int Rotflag, In_Out;
    float Shift;
};

class Radial_Profile : public Sizing_Test, public ::testing::WithParamInterface<Radial_Case> {};

TEST_P(Radial_Profile, Closes_And_Keeps_Roller_And_Cutter_Distances) {
    const auto p = GetParam();
    DS.Rotflag = p.Rotflag;
    DS.In_Out = p.In_Out;
    DS.Shift_Angle = p.Shift;
    if (!p.Translating) {
        DS.Translating = false;
        DS.ArmX = 4, DS.ArmY = 1, DS.ArmRad = 3.5f, DS.Prime_Rad = 2.5f, DS.Follow_Rad = 0.25f;
        DS.Cutter_Radius = 0.4f;
        Load_Motion(12, 3, 1.0f, 0.5f);
    } else {
        DS.Offset = 0.3f;
        Load_Motion(1.0, 3, 1.0f, 0.5f);
    }
    ASSERT_TRUE(Shown(Calculate_Sizing(Follower_Type::Roller)));
    const int n = DS.Num_Points;
    for (int col : {9, 10, 11, 13, 14, 34, 36, 37, 38, 39, 40, 41})
        EXPECT_NEAR(DS.Cam_Data(col, 0), DS.Cam_Data(col, n), 1e-4) << "column " << col;
    EXPECT_NEAR(std::remainder(DS.Cam_Data(12, n) - DS.Cam_Data(12, 0), 360.0), 0, 1e-3);
    EXPECT_NEAR(std::remainder(DS.Cam_Data(35, n) - DS.Cam_Data(35, 0), 360.0), 0, 1e-3);

    const double rr = DS.Follow_Rad, rc = DS.Cutter_Radius;
    for (int i = 1; i < n; ++i) {
        EXPECT_NEAR(Dist(i, 36, 37, 9, 10), rr, 1e-4);
        EXPECT_NEAR(Dist(i, 40, 41, 36, 37), rc, 1e-4);
        // The surface point lies on the normal of the pitch curve.
        const double tx = DS.Cam_Data(9, i + 1) - DS.Cam_Data(9, i - 1);
        const double ty = DS.Cam_Data(10, i + 1) - DS.Cam_Data(10, i - 1);
        const double nx = DS.Cam_Data(36, i) - DS.Cam_Data(9, i);
        const double ny = DS.Cam_Data(37, i) - DS.Cam_Data(10, i);
        EXPECT_NEAR((tx * nx + ty * ny) / (std::hypot(tx, ty) * rr), 0, 2e-3) << "point " << i;
        // The keyway columns are the cam-frame columns turned by -Rotflag * Shift_Angle.
        const double a = -p.Rotflag * p.Shift * Deg;
        const double x = DS.Cam_Data(9, i), y = DS.Cam_Data(10, i);
        EXPECT_NEAR(DS.Cam_Data(13, i), x * std::cos(a) - y * std::sin(a), 1e-4);
        EXPECT_NEAR(DS.Cam_Data(14, i), x * std::sin(a) + y * std::cos(a), 1e-4);
        EXPECT_NEAR(DS.Cam_Data(34, i), std::hypot(x, y), 1e-4);
    }
    // The surface of an external cam lies inside its pitch curve (In_Out -1), else outside.
    const double pitch = std::hypot(DS.Cam_Data(9, 0), DS.Cam_Data(10, 0));
    const double surface = std::hypot(DS.Cam_Data(36, 0), DS.Cam_Data(37, 0));
    if (p.Translating) {
        EXPECT_EQ(surface < pitch, p.In_Out == -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Radial_Profile,
                         ::testing::Values(Radial_Case{true, 1, -1, 0},
                                           Radial_Case{true, -1, 1, 30},
                                           Radial_Case{false, 1, -1, 0},
                                           Radial_Case{false, -1, 1, 45}));

TEST_F(Sizing_Test, Cutter_Of_Roller_Size_Follows_The_Pitch_Curve) {
    DS.Cutter_Radius = DS.Follow_Rad;
    ASSERT_TRUE(Shown(Calculate_Sizing(Follower_Type::Roller)));
    for (int i = 0; i <= DS.Num_Points; i += 7) {
        EXPECT_NEAR(DS.Cam_Data(40, i), DS.Cam_Data(9, i), 1e-5);
        EXPECT_NEAR(DS.Cam_Data(41, i), DS.Cam_Data(10, i), 1e-5);
    }
}

TEST_F(Sizing_Test, World_Coordinates_Keep_The_Follower_On_Its_Line) {
    // Turned back into the machine frame, the roller centre of a translating follower stays on
    // its line of motion: x = sqrt(Rp^2 - e^2) + S, y = -Rotflag * e (negative here, and kept).
    DS.Offset = 0.4f;
    DS.Shift_Angle = 0;
    ASSERT_TRUE(Shown(Calculate_Sizing(Follower_Type::Roller)));
    World_Coordinates();
    for (int i = 0; i <= DS.Num_Points; i += 9) {
        const double s = DRDF_Motion(DS.Cam_Data(0, i), 1.0).S;
        EXPECT_NEAR(DS.Cam_Data(46, i), std::sqrt(9 - 0.16) + s, 1e-4);
        EXPECT_NEAR(DS.Cam_Data(47, i), -0.4, 1e-4);
    }
    DS.Offset = 0;
    ASSERT_TRUE(Shown(Calculate_Sizing(Follower_Type::Roller)));
    World_Coordinates();
    for (int i = 0; i <= DS.Num_Points; ++i) ASSERT_EQ(DS.Cam_Data(47, i), 0.0f) << i;
}

struct Columns_Case {
    Cam_Kind Camtype;
    bool Translating;
    Follower_Type Followtype;
};

class Written_Columns : public Sizing_Test, public ::testing::WithParamInterface<Columns_Case> {};

TEST_P(Written_Columns, Only_The_Sizing_Columns_Change) {
    const auto p = GetParam();
    DS.Camtype = p.Camtype;
    DS.Translating = p.Translating;
    DS.Followtype = p.Followtype;
    if (!p.Translating) {
        DS.ArmX = p.Camtype == Cam_Kind::Radial ? 4.0f : -3.0f;
        DS.ArmY = 1, DS.ArmRad = 3.5f, DS.Prime_Rad = 2.5f, DS.Follow_Rad = 0.25f;
        Load_Motion(12, 3, 1.0f);
    }
    if (p.Followtype == Follower_Type::Flat) DS.Follow_Rad = 0;
    const float sentinel = 12345.5f;
    for (int col = 5; col <= DS.Max_Cols; ++col)
        for (int i = 0; i <= DS.Num_Points; ++i) DS.Cam_Data(col, i) = sentinel;
    ASSERT_TRUE(Shown(Calculate_Sizing(p.Followtype)))
        << (Port->Boxes.empty() ? "" : Port->Boxes[0].Text);

    // A radial profile carries its world coordinates along.
    std::set<int> written = {5, 6, 9, 10, 11, 12, 13, 14, 34, 35, 36, 37, 38, 39, 40, 41};
    if (p.Camtype == Cam_Kind::Radial) written.insert({46, 47});
    for (int col = 5; col <= DS.Max_Cols; ++col) {
        int changed = 0;
        for (int i = 0; i <= DS.Num_Points; ++i) changed += DS.Cam_Data(col, i) != sentinel;
        EXPECT_EQ(changed, written.count(col) ? DS.Num_Points + 1 : 0) << "column " << col;
    }
    if (p.Camtype != Cam_Kind::Radial) {
        for (int col : {9, 10, 13, 14, 34, 35, 38, 39, 40, 41})
            EXPECT_EQ(DS.Cam_Data(col, 100), 0.0f) << "column " << col;
    }

    // The same run failing at its last step, a drawing that has taken the world coordinates:
    // every column the run wrote is as it was before it, and the cam is not sized.
    for (int col = 5; col <= DS.Max_Cols; ++col)
        for (int i = 0; i <= DS.Num_Points; ++i) DS.Cam_Data(col, i) = sentinel + col;
    const auto before = DS.Cam_Data;
    const float phi_max = DS.Phi_Max, rho_min = DS.Rho_Min_Pos;
    DS.Sized = false;
    EXPECT_FALSE(Shown(Calculate_Sizing(p.Followtype, [](Said&) {
        World_Coordinates();
        DS.Calc_Cancel = true;
    })));
    EXPECT_FALSE(DS.Sized);
    EXPECT_TRUE(DS.Cam_Data == before);
    EXPECT_EQ(DS.Phi_Max, phi_max);
    EXPECT_EQ(DS.Rho_Min_Pos, rho_min);
}

INSTANTIATE_TEST_SUITE_P(
    Cams, Written_Columns,
    ::testing::Values(Columns_Case{Cam_Kind::Radial, true, Follower_Type::Roller},
                      Columns_Case{Cam_Kind::Radial, true, Follower_Type::Flat},
                      Columns_Case{Cam_Kind::Radial, false, Follower_Type::Roller},
                      Columns_Case{Cam_Kind::Radial, false, Follower_Type::Flat},
                      Columns_Case{Cam_Kind::Barrel, true, Follower_Type::Roller},
                      Columns_Case{Cam_Kind::Barrel, false, Follower_Type::Roller},
                      Columns_Case{Cam_Kind::Linear, true, Follower_Type::Roller}));

TEST_F(Sizing_Test, Developed_Track_Coordinates) {
    DS.Prime_Rad = 2;
    DS.Follow_Rad = 0;
    for (Cam_Kind cam : {Cam_Kind::Barrel, Cam_Kind::Linear}) {
        DS.Camtype = cam;
        ASSERT_TRUE(Shown(Calculate_Sizing(Follower_Type::Roller)));
        const double scale = DS.Camtype == Cam_Kind::Linear ? 2 * 3.141592654 * 2 / 360 : 1;
        for (int i = 0; i <= DS.Num_Points; i += 10) {
            EXPECT_FLOAT_EQ(DS.Cam_Data(11, i), DS.Cam_Data(1, i));
            EXPECT_NEAR(DS.Cam_Data(12, i), DS.Cam_Data(0, i) * scale, 1e-4);
            EXPECT_NEAR(DS.Cam_Data(36, i), DS.Cam_Data(11, i), 1e-6);
            EXPECT_NEAR(DS.Cam_Data(37, i), DS.Cam_Data(12, i), 1e-4);
        }
    }
    // A roller: the surface point lies a roller radius from the pitch point on the developed
    // plane (circumferential degrees turned into length on the prime circle).
    DS.Camtype = Cam_Kind::Barrel;
    DS.Follow_Rad = 0.3f;
    ASSERT_TRUE(Shown(Calculate_Sizing(Follower_Type::Roller)));
    for (int i = 0; i <= DS.Num_Points; i += 10) {
        const double dz = DS.Cam_Data(36, i) - DS.Cam_Data(11, i);
        const double dt = (DS.Cam_Data(37, i) - DS.Cam_Data(12, i)) * Deg * 2;
        EXPECT_NEAR(std::hypot(dz, dt), 0.3, 1e-4);
    }
}

TEST_F(Sizing_Test, Nothing_Is_Written_While_Starting_Up) {
    DS.Starting_Up = true;
    DS.Cam_Data(9, 10) = 7;
    Show(CamProfile());
    EXPECT_EQ(DS.Cam_Data(9, 10), 7.0f);
}
} // namespace

namespace {
struct Flat_Case {
    float Prime, Offset;
    int Rotflag, Time_Base;
    float Shift;
};
class Flat_Face_Offset : public Sizing_Test, public ::testing::WithParamInterface<Flat_Case> {};

// A flat face perpendicular to its stem stands Rb + S from the cam centre whatever the stem's
// offset: in the cam's frame it is the line x cos(th) - R y sin(th) = h(th) turned by -R th, and
// the cam is the envelope of those lines, the point h u + h' u' with u = (cos th, -R sin th),
// u' = du/dth (h' = dS/dth per radian). The surface is that point, the cutter's centre a cutter
// radius out along u; keyway and world columns turn it as the machine sees it. The offset the
// program itself chooses (centring the stem, here 1.4525 on a base circle of 40) and a large
// one give the same cam as none.
TEST_P(Flat_Face_Offset, Is_The_Envelope_Of_The_Face_Lines_Whatever_The_Offset) {
    const auto c = GetParam();
    DS.Followtype = Follower_Type::Flat;
    DS.Follow_Rad = 0;
    DS.Prime_Rad = c.Prime;
    DS.Offset = c.Offset;
    DS.Rotflag = c.Rotflag;
    DS.Shift_Angle = c.Shift;
    const double h_lift = c.Prime / 4;
    Load_Motion(h_lift, c.Time_Base, 12.0f);
    ASSERT_TRUE(Shown(Calculate_Sizing(Follower_Type::Flat)));
    const int R = c.Rotflag;
    const double rc = DS.Cutter_Radius, tol = 2e-5 * (c.Prime + h_lift);
    for (int i = 0; i <= DS.Num_Points; ++i) {
        const double th = DS.Cam_Data(0, i) * Deg;
        const Motion_Value m = DRDF_Motion(DS.Cam_Data(0, i), h_lift);
        const double h = c.Prime + m.S;
        const double ux = std::cos(th), uy = -R * std::sin(th);
        const double dux = -std::sin(th), duy = -R * std::cos(th);
        const double x = h * ux + m.S1 * dux, y = h * uy + m.S1 * duy;
        EXPECT_NEAR(DS.Cam_Data(9, i), x, tol) << i;
        EXPECT_NEAR(DS.Cam_Data(10, i), y, tol) << i;
        EXPECT_NEAR(DS.Cam_Data(11, i), std::hypot(h, m.S1), tol) << i;
        EXPECT_NEAR(DS.Cam_Data(36, i), x, tol) << i;
        EXPECT_NEAR(DS.Cam_Data(37, i), y, tol) << i;
        EXPECT_NEAR(DS.Cam_Data(40, i), x + rc * ux, tol) << i;
        EXPECT_NEAR(DS.Cam_Data(41, i), y + rc * uy, tol) << i;
        EXPECT_NEAR(DS.Cam_Data(6, i), h + m.S2, tol) << i;
        const double k = -R * c.Shift * Deg;
        const double kx = x * std::cos(k) - y * std::sin(k), ky = x * std::sin(k) + y * std::cos(k);
        EXPECT_NEAR(DS.Cam_Data(13, i), kx, tol) << i;
        EXPECT_NEAR(DS.Cam_Data(14, i), ky, tol) << i;
        // Back in the machine frame: the contact point on the face, h out and S' along it.
        const double w = R * th;
        EXPECT_NEAR(DS.Cam_Data(46, i), kx * std::cos(w) - ky * std::sin(w), tol) << i;
        EXPECT_NEAR(DS.Cam_Data(47, i), kx * std::sin(w) + ky * std::cos(w), tol) << i;
        if (c.Shift == 0) {
            EXPECT_NEAR(DS.Cam_Data(46, i), h, tol) << i;
            EXPECT_NEAR(DS.Cam_Data(47, i), -R * m.S1, tol) << i;
        }
    }
    EXPECT_FLOAT_EQ(DS.Cam_Data(11, 0), c.Prime); // the base circle, not sqrt(Rb^2 - e^2)
}

INSTANTIATE_TEST_SUITE_P(Cases, Flat_Face_Offset,
                         ::testing::Values(Flat_Case{40, 1.4525f, 1, 1, 0},
                                           Flat_Case{40, 10, -1, 3, 0},
                                           Flat_Case{3, -0.75f, 1, 2, 30},
                                           Flat_Case{3, 0, -1, 1, 45}));
} // namespace
