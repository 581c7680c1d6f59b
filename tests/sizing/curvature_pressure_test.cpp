// Pressure angle and radius of curvature against the geometry of closed-form pitch curves: the
// pressure angle from the tangent of the curve and the follower's direction of motion, the
// radius from the curve's numerical derivatives, for radial, barrel and linear cams.
#include "sizing/sizing_fixture.h"

#include "sizing/curvature.h"
#include "sizing/pressure_angle.h"
#include "sizing/sizing_chain.h"
#include "state/numeric.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {
constexpr double Deg = M_PI / 180;

void Rotate_By(double a, double& x, double& y) {
    const double c = std::cos(a), s = std::sin(a), x0 = x;
    x = c * x0 - s * y;
    y = s * x0 + c * y;
}

// Column 6 keeps the true radius, however large. Beyond 10 prime radii (near-straight stretches,
// where the differences that give the expected value lose their digits) the curvatures are
// compared, to the precision the radius has at 10 prime radii.
void Expect_Rho(double expected, int i) {
    const double got = DS.Cam_Data(6, i), big = 10 * DS.Prime_Rad;
    if (std::fabs(expected) > big)
        EXPECT_NEAR(1 / got, 1 / expected, 2e-3 / big) << "theta " << DS.Cam_Data(0, i);
    else
        EXPECT_NEAR(got, expected, 2e-3 * std::max(1.0, std::fabs(expected)))
            << "theta " << DS.Cam_Data(0, i);
}

struct Translating_Case {
    int Rotflag;
    float Offset;
    int Time_Base;
};

class Translating_Roller : public Sizing_Test,
                           public ::testing::WithParamInterface<Translating_Case> {};

TEST_P(Translating_Roller, Agrees_With_The_Pitch_Curve_Geometry) {
    const auto p = GetParam();
    DS.Rotflag = p.Rotflag;
    DS.Offset = p.Offset;
    Load_Motion(1.0, p.Time_Base, 20.0f);
    ASSERT_TRUE(Shown(Calculate_Sizing(Follower_Type::Roller)));
    EXPECT_TRUE(Port->Boxes.empty());

    const double rp = DS.Prime_Rad, e = p.Offset, rot = p.Rotflag;
    // The roller centre: on the follower's line of motion, e off the cam centre, turned with the
    // cam frame.
    const Curve pitch = [&](double th, double& x, double& y) {
        x = std::sqrt(rp * rp - e * e) + DRDF_Motion(th, 1.0).S;
        y = -rot * e;
        Rotate_By(-rot * th * Deg, x, y);
    };
    const double orient = Differentiate(pitch, 150).Kappa > 0 ? 1 : -1; // a dwell is convex
    for (int i = 0; i <= DS.Num_Points; i += 5) {
        const double th = DS.Cam_Data(0, i);
        double x, y;
        pitch(th, x, y);
        EXPECT_NEAR(DS.Cam_Data(9, i), x, 1e-5);
        EXPECT_NEAR(DS.Cam_Data(10, i), y, 1e-5);

        Curve_Local c = Differentiate(pitch, th);
        Rotate_By(rot * th * Deg, c.Tx, c.Ty); // tangent in the follower's frame
        const double phi = std::atan(c.Tx / std::fabs(c.Ty)) / Deg;
        EXPECT_NEAR(DS.Cam_Data(5, i), phi, 2e-3) << "theta " << th;
        Expect_Rho(orient / c.Kappa, i);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Translating_Roller,
                         ::testing::Values(Translating_Case{1, 0.0f, 3},
                                           Translating_Case{-1, 0.0f, 3},
                                           Translating_Case{1, 0.4f, 3},
                                           Translating_Case{-1, 0.4f, 1},
                                           Translating_Case{1, -0.4f, 2}));

TEST_F(Sizing_Test, Translating_Flat_Face_Has_Radius_Base_Plus_S_Plus_A) {
    DS.Followtype = Follower_Type::Flat;
    DS.Follow_Rad = 0;
    DS.Prime_Rad = 2;
    Load_Motion(0.5, 1, 15.0f);
    ASSERT_TRUE(Shown(Calculate_Sizing(Follower_Type::Flat)));
    // The contact point lies v along the face from the line of motion, behind it as the cam
    // turns (the envelope of the face lines).
    const Curve contact = [](double th, double& x, double& y) {
        const Motion_Value m = DRDF_Motion(th, 0.5);
        x = 2 + m.S;
        y = -m.S1;
        Rotate_By(-th * Deg, x, y);
    };
    const double orient = Differentiate(contact, 150).Kappa > 0 ? 1 : -1;
    for (int i = 0; i <= DS.Num_Points; i += 3) {
        const double th = DS.Cam_Data(0, i);
        const Motion_Value m = DRDF_Motion(th, 0.5);
        EXPECT_EQ(DS.Cam_Data(5, i), 0.0f);
        EXPECT_NEAR(DS.Cam_Data(6, i), 2 + m.S + m.S2, 1e-4);
        Expect_Rho(orient / Differentiate(contact, th).Kappa, i);
        double x, y;
        contact(th, x, y);
        EXPECT_NEAR(DS.Cam_Data(36, i), x, 1e-5);
        EXPECT_NEAR(DS.Cam_Data(37, i), y, 1e-5);
    }
}

struct Oscillating_Case {
    int Rotflag, ArmDirect, Time_Base;
    float Offset = 0; // of a flat face: the face stands this much nearer the cam centre
};

class Oscillating_Roller : public Sizing_Test,
                           public ::testing::WithParamInterface<Oscillating_Case> {};

TEST_P(Oscillating_Roller, Agrees_With_The_Arm_Geometry) {
    const auto p = GetParam();
    DS.Translating = false;
    DS.Rotflag = p.Rotflag;
    DS.ArmDirect = p.ArmDirect;
    DS.ArmX = 4, DS.ArmY = 1, DS.ArmRad = 3.5f, DS.Prime_Rad = 2.5f;
    DS.Follow_Rad = 0.25f;
    const double swing = 12; // degrees of arm swing
    Load_Motion(swing, p.Time_Base, 10.0f);
    ASSERT_TRUE(Shown(Calculate_Sizing(Follower_Type::Roller)));
    EXPECT_TRUE(Port->Boxes.empty());

    const double px = 4, py = 1, L = 3.5, rp = 2.5, pd = std::hypot(px, py);
    const double pivot = std::atan2(py, px);
    // The arm's angle at the pivot between the cam centre and the roller on the prime circle.
    const double psi0 = std::acos((pd * pd + L * L - rp * rp) / (2 * pd * L));
    const double k = p.ArmDirect;
    // Roller centre: from the pivot, the arm turned psi off the line to the cam centre.
    auto roller = [&](double th, double& x, double& y, double& ax, double& ay) {
        const double psi = psi0 + DRDF_Motion(th, swing).S * Deg;
        ax = std::cos(pivot + M_PI + k * psi), ay = std::sin(pivot + M_PI + k * psi);
        x = px + L * ax, y = py + L * ay;
        Rotate_By(-p.Rotflag * th * Deg, x, y);
        Rotate_By(-p.Rotflag * th * Deg, ax, ay);
    };
    const Curve pitch = [&](double th, double& x, double& y) {
        double ax, ay;
        roller(th, x, y, ax, ay);
    };
    const double orient = Differentiate(pitch, 150).Kappa > 0 ? 1 : -1;
    for (int i = 0; i <= DS.Num_Points; i += 5) {
        const double th = DS.Cam_Data(0, i);
        double x, y, ax, ay;
        roller(th, x, y, ax, ay);
        EXPECT_NEAR(DS.Cam_Data(9, i), x, 1e-4);
        EXPECT_NEAR(DS.Cam_Data(10, i), y, 1e-4);
        // The roller moves square to the arm; the pressure angle lies between that motion and
        // the normal of the pitch curve.
        const Curve_Local c = Differentiate(pitch, th);
        const double t = std::hypot(c.Tx, c.Ty);
        const double phi = std::acos(std::fabs(c.Tx * ax + c.Ty * ay) / t) / Deg;
        EXPECT_NEAR(std::fabs(DS.Cam_Data(5, i)), phi, 5e-3) << "theta " << th;
        Expect_Rho(orient / c.Kappa, i);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Oscillating_Roller,
                         ::testing::Values(Oscillating_Case{1, 1, 3}, Oscillating_Case{-1, 1, 3},
                                           Oscillating_Case{1, -1, 1},
                                           Oscillating_Case{-1, -1, 2}));

class Developed_Track : public Sizing_Test, public ::testing::WithParamInterface<Cam_Kind> {};

TEST_P(Developed_Track, Follows_The_Slope_And_Curvature_Of_The_Track) {
    DS.Camtype = GetParam();
    DS.Prime_Rad = 2;
    Load_Motion(0.8, 1, 30.0f);
    ASSERT_TRUE(Shown(Calculate_Sizing(Follower_Type::Roller)));
    // The track developed onto the plane: circumferential length against axial displacement.
    const Curve track = [](double th, double& x, double& y) {
        x = 2 * th * Deg;
        y = DRDF_Motion(th, 0.8).S;
    };
    for (int i = 0; i <= DS.Num_Points; i += 4) {
        const double th = DS.Cam_Data(0, i);
        const Curve_Local c = Differentiate(track, th);
        EXPECT_NEAR(DS.Cam_Data(5, i), std::atan(c.Ty / c.Tx) / Deg, 2e-3) << th;
        // A straight stretch is marked 100000.
        const double rho = std::fabs(c.Kappa) < 1e-5 ? 100000 : -1 / c.Kappa;
        Expect_Rho(rho, i);
    }
}

INSTANTIATE_TEST_SUITE_P(Cams, Developed_Track,
                         ::testing::Values(Cam_Kind::Barrel, Cam_Kind::Linear));

TEST_F(Sizing_Test, Extremes_Start_From_The_First_Point_And_Ties_Name_The_Earlier_Angle) {
    DS.Num_Points = 4;
    Dimension_Arrays(DS.Max_Cols, 4);
    const float phi[] = {-3, -1, -5, -1, -5};
    const float rho[] = {4, 2, 7, 2, 7};
    for (int i = 0; i <= 4; ++i) {
        DS.Cam_Data(0, i) = 10.0f * i;
        DS.Cam_Data(5, i) = phi[i];
        DS.Cam_Data(6, i) = rho[i];
    }
    DS.Phi_Max_Angle = 99;
    Pressure_Angle_MaxMin();
    EXPECT_EQ(DS.Phi_Max, -1);
    EXPECT_EQ(DS.Phi_Max_Angle, 10);
    EXPECT_EQ(DS.Phi_Min, -5);
    EXPECT_EQ(DS.Phi_Min_Angle, 20);

    DS.Rho_Neg_Angle_Text = "-1.00";
    Rho_Min_Text();
    EXPECT_EQ(DS.Rho_Min_Pos, 2);
    EXPECT_EQ(DS.Rho_Min_Pos_Angle, 10);
    EXPECT_EQ(DS.Rho_Max_Pos_Angle, 20);
    EXPECT_EQ(DS.Rho_Pos_Angle_Text, "2.00");
    EXPECT_EQ(DS.Rho_Pos_Min_Text, "7.0");
    EXPECT_EQ(DS.Rho_Neg_Angle_Text, "None");
    EXPECT_EQ(DS.Rho_Neg_Min_Text, "None");
    EXPECT_EQ(DS.Rho_Min_Neg_Angle, 0);

    DS.Cam_Data(6, 3) = 0; // a radius of 0 counts with the concave ones
    DS.Cam_Data(6, 4) = 100000;
    Rho_Min_Text();
    EXPECT_EQ(DS.Rho_Neg_Angle_Text, "0.00");
    EXPECT_EQ(DS.Rho_Min_Neg_Angle, 30);
    EXPECT_EQ(DS.Rho_Pos_Min_Text, "+ Infinity");
}

TEST_F(Sizing_Test, Follower_Radius_Checks_And_Minimum_Base_Circle) {
    struct Case {
        float Radius;
        bool Ok;
        const char* Text;
    };
    const Case cases[] = {
        {0.5f, true, nullptr},
        {3.0f, false,
         "Something is wrong\r\n\r\nThe follower radius is greater than the prime circle "
         "radius\r\n\r\nPlease check your data."},
        {-0.1f, false, "The follower radius must be zero or positive"},
    };
    for (const Case& c : cases) {
        Port->Boxes.clear();
        EXPECT_EQ(Shown(Check_Follower_Radius(c.Radius)), c.Ok);
        ASSERT_EQ(Port->Boxes.size(), c.Text ? 1u : 0u);
        if (c.Text) {
            EXPECT_EQ(Port->Boxes[0].Text, c.Text);
        }
    }

    // A flat face has rho = Rb + S + S''. On the cycloidal rise (u = 2 pi x) S + S'' =
    // h (u - sin u) / 2 pi + (2 pi h / beta^2) sin u is least where cos u = -beta^2 / (4 pi^2 -
    // beta^2), sin u < 0; the fall mirrors it. rb = -(that least sum), 0.5332 h for beta = 120
    // deg, above the 0.5233 h that S at the least acceleration alone gives.
    const double beta = 2 * M_PI / 3;
    const double u = 2 * M_PI - std::acos(-beta * beta / (4 * M_PI * M_PI - beta * beta));
    const double rb = -((u - std::sin(u)) / (2 * M_PI) + 2 * M_PI / (beta * beta) * std::sin(u));
    for (int tb = 1; tb <= 3; ++tb) {
        SCOPED_TRACE(tb);
        Load_Motion(1.0, tb, 10.0f);
        DS.Omega_Squared = 100.0f;
        Port->Boxes.clear();
        Show(MinBasecircle());
        EXPECT_NEAR(DS.Min_Base_Circle, rb, 1e-3);
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text,
                  "The minimum base circle radius for no negative Radius of Curvature is 0.54  in");
        // The cam built to the radius shown has no concave point anywhere.
        DS.Prime_Rad = 0.54f;
        DS.Followtype = Follower_Type::Flat;
        DS.Follow_Rad = 0;
        {
            Said said;
            AutoRad(Follower_Type::Flat, said);
            Show(said);
        }
        Rho_Min_Text();
        EXPECT_EQ(DS.Rho_Neg_Min_Text, "None");
        EXPECT_GT(MaxMin2(DS.Cam_Data, 6, 0, DS.Num_Points).Min, 0.0f);
    }
    Port->Boxes.clear();
    DS.File_Loaded = true;
    Show(MinBasecircle());
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_NEAR(DS.Min_Base_Circle, rb, 1e-3);
}
} // namespace

namespace {
class Oscillating_Flat : public Sizing_Test,
                         public ::testing::WithParamInterface<Oscillating_Case> {};

// The cam surface of a flat-faced arm is the envelope of the face lines: each line through the
// pivot turned lambda = start + S off the line to the cam centre, seen from the turning cam.
TEST_P(Oscillating_Flat, Surface_Is_The_Envelope_Of_The_Face_Lines) {
    const auto p = GetParam();
    DS.Translating = false;
    DS.Followtype = Follower_Type::Flat;
    DS.Follow_Rad = 0;
    DS.Rotflag = p.Rotflag;
    DS.ArmDirect = p.ArmDirect;
    DS.ArmX = 4, DS.ArmY = 1, DS.ArmRad = 3.5f, DS.Prime_Rad = 1.5f;
    DS.Offset = p.Offset;
    const double swing = 8;
    Load_Motion(swing, p.Time_Base, 10.0f);
    ASSERT_TRUE(Shown(Calculate_Sizing(Follower_Type::Flat)))
        << (Port->Boxes.empty() ? "" : Port->Boxes[0].Text);

    const double px = 4, py = 1, d = std::hypot(px, py), pivot = std::atan2(py, px);
    const double e = p.Offset, start = std::asin((1.5 + e) / d);
    // Unit normal n and distance c of the face line X . n = c in the cam's frame.
    auto line = [&](double th, double& nx, double& ny, double& c) {
        const double lam = start + DRDF_Motion(th, swing).S * Deg;
        const double dir = pivot + M_PI + p.ArmDirect * lam;
        nx = -std::sin(dir), ny = std::cos(dir);
        double ox = px, oy = py;
        Rotate_By(-p.Rotflag * th * Deg, nx, ny);
        Rotate_By(-p.Rotflag * th * Deg, ox, oy);
        c = ox * nx + oy * ny;
        c -= (c > 0 ? 1 : -1) * e;
    };
    const Curve envelope = [&](double th, double& x, double& y) {
        const double h = 1e-4;
        double n0x, n0y, c0, n1x, n1y, c1, n2x, n2y, c2;
        line(th, n0x, n0y, c0);
        line(th + h, n1x, n1y, c1);
        line(th - h, n2x, n2y, c2);
        const double dnx = n1x - n2x, dny = n1y - n2y, dc = c1 - c2;
        const double det = n0x * dny - n0y * dnx;
        x = (c0 * dny - n0y * dc) / det;
        y = (n0x * dc - c0 * dnx) / det;
    };
    const double orient = Differentiate(envelope, 150).Kappa > 0 ? 1 : -1;
    for (int i = 0; i <= DS.Num_Points; i += 5) {
        const double th = DS.Cam_Data(0, i);
        double x, y;
        envelope(th, x, y);
        EXPECT_NEAR(DS.Cam_Data(36, i), x, 2e-4) << "theta " << th;
        EXPECT_NEAR(DS.Cam_Data(37, i), y, 2e-4) << "theta " << th;
        EXPECT_EQ(DS.Cam_Data(5, i), 0.0f);
        Expect_Rho(orient / Differentiate(envelope, th).Kappa, i);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Oscillating_Flat,
                         ::testing::Values(Oscillating_Case{1, 1, 3}, Oscillating_Case{-1, 1, 3},
                                           Oscillating_Case{1, -1, 1}, Oscillating_Case{-1, -1, 2},
                                           Oscillating_Case{1, 1, 3, 0.2f},
                                           Oscillating_Case{-1, 1, 1, -0.2f}));
} // namespace
