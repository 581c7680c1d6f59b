// The radial cam profile. Positions are taken in the cam's frame: the cam stands still and the
// follower travels round it, so a follower position at cam angle theta is rotated by
// -Rotflag * theta; the keyway-referred columns turn the result by the machine angle of the cam's
// zero.
#include "sizing/cam_profile.h"

#include "engine/segment_driver.h"
#include "sizing/arm_geometry.h"
#include "sizing/barrel_profile.h"
#include "sizing/curvature.h"
#include "sizing/pressure_angle.h"
#include "sizing/sizing_point.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/numeric.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace velmora {

namespace {
struct Point2 {
    float X = 0, Y = 0;
};

// Everything one point stores; a follower type the branches do not know stores the previous
// point's values again.
struct Profile_Point {
    Point2 P, Q, C, Key_P, Key_Q;
    float Radius = 0, Theta = 0;
};

// The columns a radial profile reads and writes, each checked once for the whole run of points
// 0..n and then indexed by the point: a run's own index, counted from its first row, costs every
// store of the one-pass sizing two reads and a subtraction more.
struct Profile_Columns {
    using Col = float*;
    Col Angle, S, V, Phi, Displacement, X, Y, Radius, Theta, X_Key, Y_Key, Radius_Key, Theta_Key,
        X_Surface, Y_Surface, X_Surf_Key, Y_Surf_Key, X_Cutter, Y_Cutter;
    // The turn from the cam's frame to the keyway's, the same at every point.
    Turn To_Key;
};

Profile_Columns Profile_Columns_Of(int n) {
    auto& c = DS.Cam_Data;
    const Motion_Columns m = Motion_Source();
    const auto run = [&](int col) { return c.Run(col, 0, n).At_First; };
    return {run(Col_Cam_Angle),
            run(m.S),
            run(m.V),
            run(Col_Pressure_Angle),
            run(Col_Displacement),
            run(Col_X_coord),
            run(Col_Y_coord),
            run(Col_Radius),
            run(Col_Theta),
            run(Col_X_vs_key),
            run(Col_Y_vs_key),
            run(Col_Radius_key),
            run(Col_Theta_key),
            run(Col_X_Surface),
            run(Col_Y_Surface),
            run(Col_X_Surf_key),
            run(Col_Y_Surf_key),
            run(Col_X_Cutter),
            run(Col_Y_Cutter),
            Turn_Of(DS.Rotflag * DS.Shift_Angle, -1)};
}

Point2 To_Keyway(const Profile_Columns& c, Point2 p) {
    const Plane_Point k = Rotate_By(c.To_Key, p.X, p.Y);
    return {k.X, k.Y};
}

struct Polar_Point {
    float R, Theta;
};

template <class Check = Raise_At_Once> Polar_Point Polar(Point2 p, Check&& check = {}) {
    const Polar_Form polar = Cart_to_Polar(p.X, p.Y);
    return {check.Stored(polar.R), check.Single(polar.Theta_Deg)};
}

// What every point of a translating follower shares, read once for the run: the loop writes
// floats through the table's columns, which the compiler must otherwise assume may change the
// design's own floats, and read them all again at each point.
struct Translating_Frame {
    double D0; // the distance from the cam centre at which S counts from 0
    Follower_Type Followtype;
    int Rotflag, Show_Sign, In_Out;
    float Offset, Follow_Rad, Cutter_Radius;
};

// A roller's centre runs on a line Offset from the cam centre, so it meets the prime circle
// sqrt(Rp^2 - Offset^2) along that line. A flat face is perpendicular to its stem: moving the
// stem sideways slides the face along itself, so the face line stands Rp + S from the centre
// whatever the stem offset, and the cam is the envelope of those lines.
double Translating_D0() {
    return DS.Followtype == Follower_Type::Flat
               ? DS.Prime_Rad
               : Checked_Sqrt(DS.Prime_Rad * DS.Prime_Rad -
                              DS.Show_Sign * Conjugate_Offset() * Conjugate_Offset());
}

Translating_Frame Translating_Frame_Of(double d0) {
    return {d0,        DS.Followtype,      DS.Rotflag,    DS.Show_Sign,
            DS.In_Out, Conjugate_Offset(), DS.Follow_Rad, DS.Cutter_Radius};
}

// The centre and surface point of the last surface formed: the draw-cam screen shows their
// distances from the cam centre for the last point of the profile, so only that point's are taken.
struct Last_Surface {
    float Xc = 0, Yc = 0, Xs = 0, Ys = 0;
    bool Formed = false;
};

// The largest single over the square root of 2: the distance from the origin of any point with
// coordinates below it fits a single.
constexpr float Safe = 2.4e38f;

// True when the distance from the origin of any point with coordinates of these magnitudes fits
// a single, so it need not be formed to be checked.
bool Radius_Surely_Fits(float a, float b, float c, float d) {
    return std::fabs(a) < Safe && std::fabs(b) < Safe && std::fabs(c) < Safe && std::fabs(d) < Safe;
}

// Surface at a point of the profile: as Surface, but the distances the draw-cam screen shows are
// left to Keep_Surface_Radii after the run, when they cannot fail. A point that may fail goes to
// Surface, which reports it. Under Deferred_Check (the one-pass sizing, which leaves such a point
// to the separate passes) nothing is checked here: the columns of the centre, the surface and the
// cutter are checked against Safe after the loop, which covers every test made here.
template <class Check>
[[gnu::always_inline]] inline Surface_Point Profile_Surface(int side, float xc, float yc, float n,
                                                            float rr, float rc, Last_Surface& last,
                                                            Check& check) {
    const double c = std::cos(n * Deg_To_Rad), s = std::sin(n * Deg_To_Rad);
    const double sx = side * rr * c + xc, sy = side * rr * s + yc;
    const double kx = (rr - rc) * side * c + xc, ky = (rr - rc) * side * s + yc;
    const float fx = static_cast<float>(sx), fy = static_cast<float>(sy);
    if constexpr (std::is_same_v<Check, Deferred_Check>) {
        // The last point's centre and surface are taken from the columns after the loop.
        return {fx, fy, static_cast<float>(kx), static_cast<float>(ky)};
    } else {
        if (Fits_Single(sx) && Fits_Single(sy) && Fits_Single(kx) && Fits_Single(ky) &&
            Radius_Surely_Fits(xc, yc, fx, fy)) [[likely]] {
            last = {xc, yc, fx, fy, true};
            return {fx, fy, static_cast<float>(kx), static_cast<float>(ky)};
        }
        last.Formed = false; // Surface has set the distances itself
        return Surface(side, 0, xc, yc, n, rr, rc);
    }
}

void Keep_Surface_Radii(const Last_Surface& last) {
    if (!last.Formed) return;
    DS.Animate_Diag.Centre_Radius = static_cast<float>(std::hypot(last.Xc, last.Yc));
    DS.Animate_Diag.Surface_Radius = static_cast<float>(std::hypot(last.Xs, last.Ys));
}

// A translating follower's point from S and v, its rate per radian. Inlined into both loops
// that form profiles: called, it costs the one-pass sizing a good part of its time.
template <class Check>
[[gnu::always_inline]] inline void
Translating_Point_At(const Profile_Columns& c, const Translating_Frame& f, int i, float S, float v,
                     Profile_Point& pt, Last_Surface& last, Check& check) {
    const float theta = c.Angle[i];
    const float d = check.Single(f.D0 + S);
    const bool roller = f.Followtype == Follower_Type::Roller;
    const auto [rho, alpha] = Polar({d, roller ? f.Offset : v}, check);
    pt.Radius = rho;
    pt.Theta = alpha + theta;
    const double a = pt.Theta * Deg_To_Rad;
    pt.P = {check.Stored(rho * std::cos(a)), check.Stored(-f.Rotflag * rho * std::sin(a))};
    if (roller) {
        const float n = f.Rotflag * (c.Phi[i] - theta);
        const Surface_Point s = Profile_Surface(f.In_Out, pt.P.X, pt.P.Y, n, f.Follow_Rad,
                                                f.Cutter_Radius, last, check);
        pt.Q = {s.Xs, s.Ys};
        pt.C = {s.Xk, s.Yk};
    } else {
        // The flat face touches the cam v along the face from the foot of the perpendicular
        // from the cam centre (not from the stem, which may stand off it); the cutter's centre
        // stands a cutter radius behind the face.
        pt.Q = pt.P;
        const double reach = static_cast<double>(f.Cutter_Radius) + d;
        const double rc = std::sqrt(static_cast<double>(v) * v + reach * reach);
        const double ac = std::atan(check.Div(v, reach)) + theta * Deg_To_Rad;
        pt.C = {check.Stored(rc * std::cos(ac)), check.Stored(-f.Rotflag * rc * std::sin(ac))};
    }
    pt.Key_P = To_Keyway(c, pt.P);
    pt.Key_Q = To_Keyway(c, pt.Q);
}

void Translating_Point(const Profile_Columns& c, const Translating_Frame& f, int i, float S,
                       float& v, Profile_Point& pt, Last_Surface& last) {
    if (const auto per_radian = Per_Radian(f.Show_Sign * c.V[i], 1))
        v = *per_radian; // another time base keeps the last v
    Raise_At_Once check;
    Translating_Point_At(c, f, i, S, v, pt, last, check);
}

// A keyway-referred point turned back into the machine frame by the turn of its cam angle.
[[gnu::always_inline]] inline Plane_Point World_Point(Turn turn, float xk, float yk) {
    const Plane_Point w = Rotate_By(turn, xk, yk);
    // Only rounding noise about the axis is cleared; real negative values stay.
    return {w.X, std::fabs(w.Y) < 1E-5f ? 0.0f : w.Y};
}

// The turn of each row's world coordinates depends on nothing but the row's cam angle and the
// sense of rotation, which stay the same from one sizing to the next (an edit of the motion or
// of the cam leaves the angle column as it was). The turns are kept with the angle each was made
// for and made again for a row whose angle differs to the bit, so they are always the turns
// Turn_Of gives; a cosine and a sine per row was a tenth of the one-pass sizing.
class Row_Turns {
public:
    // Ready for rows 0..n at the given sense of rotation.
    void Prepare(int n, int rotflag) {
        const size_t rows = static_cast<size_t>(n) + 1;
        if (rotflag != Rotflag || Angle_Bits.size() != rows) {
            Rotflag = rotflag;
            Angle_Bits.assign(rows, No_Angle);
            Turns.resize(rows);
        }
    }
    Turn At(int i, float theta) {
        const uint64_t bits = std::bit_cast<uint32_t>(theta);
        if (Angle_Bits[static_cast<size_t>(i)] != bits) [[unlikely]] {
            Angle_Bits[static_cast<size_t>(i)] = bits;
            Turns[static_cast<size_t>(i)] = Turn_Of(theta, Rotflag);
        }
        return Turns[static_cast<size_t>(i)];
    }

private:
    static constexpr uint64_t No_Angle = uint64_t{1} << 32; // matches no angle's bits
    std::vector<uint64_t> Angle_Bits;
    std::vector<Turn> Turns;
    int Rotflag = 0;
};

Row_Turns& Kept_Row_Turns() {
    static Row_Turns turns;
    return turns;
}

// The arm triangle at the start of the cycle; false when the arm cannot reach the cam.
bool Refresh_Arm(Said& said) {
    said.Take(Store_Arm_Geometry());
    return !DS.Calc_Cancel;
}

// False when the arm cannot reach the cam (the profile ends there). A flat face rewrites the
// pivot and start angles at every point, so its arm triangle is refreshed first each time; a
// roller's stays as the run started.
bool Oscillating_Point(const Profile_Columns& c, int i, float S, Profile_Point& pt,
                       Last_Surface& last, Said& said) {
    if (DS.Followtype == Follower_Type::Flat && !Refresh_Arm(said)) return false;
    const float theta = c.Angle[i];
    const int side = -(DS.In_Out * DS.Show_Sign) * DS.ArmDirect;
    Arm_Position arm;
    if (DS.Followtype == Follower_Type::Roller) {
        const float psi = DS.Arm_Start_Angle + S;
        arm = Arm_Contour(psi, DS.Pivot_Angle - DS.Rotflag * theta, said);
        pt.Radius = arm.Roller_Radius;
        pt.Theta = arm.Roller_Angle;
        pt.P = {arm.Roller_X, arm.Roller_Y};
        const float beta =
            To_Single(Atan2D(arm.Pivot_X - arm.Roller_X, arm.Pivot_Y - arm.Roller_Y));
        const float n = DS.Rotflag * c.Phi[i] + beta + 90.0f;
        Raise_At_Once check;
        const Surface_Point s =
            Profile_Surface(side, pt.P.X, pt.P.Y, n, DS.Follow_Rad, DS.Cutter_Radius, last, check);
        pt.Q = {s.Xs, s.Ys};
        pt.C = {s.Xk, s.Yk};
        pt.Key_P = To_Keyway(c, pt.P);
        pt.Key_Q = To_Keyway(c, pt.Q);
    } else if (DS.Followtype == Follower_Type::Flat) {
        const std::optional<Flat_Face_Contact> face = Flatsurface(i, DS.ArmX, DS.ArmY);
        if (!face) return false;
        DS.Pivot_Angle = face->Pivot_Angle;
        DS.Arm_Start_Angle = face->Start_Angle;
        const Point2 foot{face->Foot_X, face->Foot_Y}, contact{face->Contact_X, face->Contact_Y};
        const float psi = DS.Arm_Start_Angle + S;
        arm = Arm_Contour(psi, DS.Pivot_Angle - DS.Rotflag * theta, said);
        const float beta = To_Single(Atan2D(arm.Pivot_X - foot.X, arm.Pivot_Y - foot.Y));
        const float n = DS.Rotflag * c.Displacement[i] + beta + 90.0f;
        Raise_At_Once check;
        const Surface_Point s =
            Profile_Surface(side, contact.X, contact.Y, n, 0.0f, DS.Cutter_Radius, last, check);
        pt.C = {s.Xk, s.Yk};
        pt.P = foot;
        pt.Q = contact;
        const Polar_Point at = Polar(contact);
        pt.Radius = at.R, pt.Theta = at.Theta;
        pt.Key_P = pt.Key_Q = To_Keyway(c, contact);
    } else {
        return !DS.Calc_Cancel;
    }
    DS.Profile_Work_1(i) = arm.Pivot_X;
    DS.Profile_Work_2(i) = arm.Pivot_Y;
    DS.Spoke_Offset_Angle = DS.Rotflag * DS.Cam_Start_Angle;
    return !DS.Calc_Cancel;
}

template <class Check>
[[gnu::always_inline]] inline void Store(const Profile_Columns& c, int i, const Profile_Point& pt,
                                         Check& check) {
    c.X[i] = pt.P.X, c.Y[i] = pt.P.Y;
    c.Radius[i] = pt.Radius, c.Theta[i] = pt.Theta;
    c.X_Key[i] = pt.Key_P.X, c.Y_Key[i] = pt.Key_P.Y;
    const Polar_Point key = Polar(pt.Key_P, check);
    c.Radius_Key[i] = key.R, c.Theta_Key[i] = key.Theta;
    c.X_Surface[i] = pt.Q.X, c.Y_Surface[i] = pt.Q.Y;
    c.X_Surf_Key[i] = pt.Key_Q.X, c.Y_Surf_Key[i] = pt.Key_Q.Y;
    c.X_Cutter[i] = pt.C.X, c.Y_Cutter[i] = pt.C.Y;
}

// False when the profile ended before its last point.
bool Radial_Profile(Said& said) {
    Profile_Point pt;
    float v = 0;
    bool translating = false;
    switch (DS.Follower()) {
    case Follower_Kind::Translating_Roller:
    case Follower_Kind::Translating_Flat:
        translating = true;
        break;
    case Follower_Kind::Oscillating_Roller:
        if (!Refresh_Arm(said)) return false;
        break;
    case Follower_Kind::Oscillating_Flat:
        break; // its arm triangle is refreshed at every point
    }
    const int n = DS.Num_Points;
    const Profile_Columns c = Profile_Columns_Of(n);
    const Translating_Frame frame =
        Translating_Frame_Of(translating && n >= 0 ? Translating_D0() : 0.0);
    // Only a cam driving a linkage scales the motion by the link's ratio; dividing by the ratio
    // of 1 otherwise changes nothing.
    const bool driven = DS.Drive_End_Effector;
    Last_Surface last;
    for (int i = 0; i <= n; ++i) {
        const float s = driven ? c.S[i] / Link_Ratios_Driven(i).R1 : c.S[i];
        const float S = Conjugate_S(s);
        if (translating) {
            Translating_Point(c, frame, i, S, v, pt, last);
        } else if (!Oscillating_Point(c, i, S, pt, last, said)) {
            DS.Point_Index = i;
            Keep_Surface_Radii(last);
            return false;
        }
        Raise_At_Once check;
        Store(c, i, pt, check);
    }
    if (n >= 0) DS.Point_Index = n;
    Keep_Surface_Radii(last);
    if (translating && n >= 0) DS.Spoke_Offset_Angle = -DS.Cam_Start_Angle;
    return true;
}
} // namespace

Said CamProfile() {
    Said said;
    if (DS.Starting_Up) return said;
    Sizing_Run run;
    Sizing_Trap("CamProfile", [&said] {
        Get_Keyway_Location();
        Make_Keyway_Angle();
        // The world coordinates are the profile turned back to the machine: they follow every
        // profile, so no screen that recomputes it (the draw-cam screen's prime radius, the
        // sense of rotation) leaves them describing another cam.
        if (DS.Camtype != Cam_Kind::Radial)
            Developed_Profile(said);
        else if (Radial_Profile(said))
            World_Coordinates();
    });
    return said;
}

namespace {
// The body of Surface under its failure trap: a value that does not fit a single is reported
// under "Surface" and the values formed before it stay.
Surface_Point Trapped_Surface(int side, float xc, float yc, float n, float rr, float rc) {
    Surface_Point p;
    Sizing_Trap("Surface", [&] {
        const double c = std::cos(n * Deg_To_Rad), s = std::sin(n * Deg_To_Rad);
        p.Xs = To_Single(side * rr * c + xc);
        p.Ys = To_Single(side * rr * s + yc);
        DS.Animate_Diag.Centre_Radius = To_Single(std::hypot(xc, yc));
        DS.Animate_Diag.Surface_Radius = To_Single(std::hypot(p.Xs, p.Ys));
        p.Xk = To_Single((rr - rc) * side * c + xc);
        p.Yk = To_Single((rr - rc) * side * s + yc);
    });
    return p;
}
} // namespace

Surface_Point Surface(int side, int i, float xc, float yc, float n, float rr, float rc) {
    (void)i;
    // Every point of a profile passes here, so the trap is entered only for a point that would
    // fail: the values are formed first and, when all of them fit, given without it.
    const double c = std::cos(n * Deg_To_Rad), s = std::sin(n * Deg_To_Rad);
    const double sx = side * rr * c + xc, sy = side * rr * s + yc;
    const double kx = (rr - rc) * side * c + xc, ky = (rr - rc) * side * s + yc;
    if (Fits_Single(sx) && Fits_Single(sy) && Fits_Single(kx) && Fits_Single(ky)) [[likely]] {
        const float fx = static_cast<float>(sx), fy = static_cast<float>(sy);
        const double centre = std::hypot(xc, yc), surface = std::hypot(fx, fy);
        if (Fits_Single(centre) && Fits_Single(surface)) [[likely]] {
            DS.Animate_Diag.Centre_Radius = static_cast<float>(centre);
            DS.Animate_Diag.Surface_Radius = static_cast<float>(surface);
            return {fx, fy, static_cast<float>(kx), static_cast<float>(ky)};
        }
    }
    return Trapped_Surface(side, xc, yc, n, rr, rc);
}

std::optional<Flat_Face_Contact> Flatsurface(int i, float x, float y) {
    if (DS.Starting_Up) return Flat_Face_Contact{};
    const bool was_cancelled = DS.Calc_Cancel;
    DS.Calc_Cancel = false;
    Flat_Face_Contact f;
    Sizing_Trap("Flatsurface", [&] {
        const Motion_Columns m = Motion_Source();
        const float theta = DS.Cam_Data(Col_Cam_Angle, i);
        const float V = DS.Cam_Data(m.V, i);
        float dpsi = 0;
        if (DS.Time_Base == 1)
            dpsi = To_Single(V * Checked_Div(Pi, DS.Omega * 180.0));
        else if (DS.Time_Base == 2)
            dpsi = V;
        else if (DS.Time_Base == 3)
            dpsi = To_Single(V * Pi / 180.0);

        const float D =
            To_Single(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
        f.Pivot_Angle = To_Single(Atan2D(x, y));
        if (D == 0.0f) {
            DS.Calc_Cancel = true;
            return;
        }
        f.Start_Angle = To_Single(FNArcSin(To_Single((DS.Offset + DS.Prime_Rad) / D)) * Rad_To_Deg);
        if (DS.Show_Option) f.Start_Angle += DS.Lift;
        f.Face_Angle = DS.Show_Sign * DS.Cam_Data(m.S, i) + f.Start_Angle;
        const double lam = f.Face_Angle * Deg_To_Rad;
        // The contact lies where the face meets the line from the cam centre through the
        // instant centre of face and cam: its distance from the pivot grows with the arm's speed
        // relative to the cam's, which adds to the cam's when the arm turns against it.
        const int sense = DS.Rotflag * DS.ArmDirect;
        const float c = To_Single(Checked_Div(D * std::cos(lam), 1.0 - sense * dpsi));
        const float d = To_Single(
            std::sqrt(static_cast<double>(c) * c + static_cast<double>(DS.Offset) * DS.Offset));
        // The face stands Offset nearer the cam centre than the arm's line (so a dwell touches
        // the prime circle): the contact point is c along the arm and Offset across, turned
        // toward the centre.
        const float eps = To_Single(-std::atan(Checked_Div(DS.Offset, c)) * Rad_To_Deg);
        f.Direction =
            To_Single((eps + f.Face_Angle) * DS.ArmDirect * DS.Show_Sign + f.Pivot_Angle + 180.0);
        const double dk = f.Direction * Deg_To_Rad;
        const float to_cam = DS.Rotflag * theta;
        const float f0x = To_Single(x + c * std::cos(dk)), f0y = To_Single(y + c * std::sin(dk));
        const float q0x = To_Single(x + d * std::cos(dk)), q0y = To_Single(y + d * std::sin(dk));
        const Plane_Point foot = Rotate(f0x, f0y, to_cam, -1);
        const Plane_Point contact = Rotate(q0x, q0y, to_cam, -1);
        f.Foot_X = foot.X, f.Foot_Y = foot.Y;
        f.Contact_X = contact.X, f.Contact_Y = contact.Y;
    });
    const bool ok = !DS.Calc_Cancel;
    DS.Calc_Cancel = was_cancelled || !ok;
    if (!ok) return std::nullopt;
    return f;
}

void World_Coordinates() {
    const int n = DS.Num_Points;
    if (n < 0) return;
    auto& t = DS.Cam_Data;
    const auto X = t.Run(Col_X_vs_key, 0, n), Y = t.Run(Col_Y_vs_key, 0, n);
    const auto Angle = t.Run(Col_Cam_Angle, 0, n);
    const auto World_X = t.Run(Col_World_X, 0, n), World_Y = t.Run(Col_World_Y, 0, n);
    const int rotflag = DS.Rotflag;
    for (int i = 0; i <= n; ++i) {
        const Plane_Point w = World_Point(Turn_Of(Angle[i], rotflag), X[i], Y[i]);
        World_X[i] = w.X, World_Y[i] = w.Y;
    }
    DS.Point_Index = n;
}

namespace {
// What every point of the one-pass sizing reads besides its own rows.
struct Roller_Pass {
    Profile_Columns C;
    const float* A;
    float *World_X, *World_Y, *Rho;
    Translating_Frame F;
    float D0, Lift, Omega, Omega2;
    bool Conjugate;
};

// The extremes of the columns the pass forms, met as it forms them.
struct Roller_Pass_Extremes {
    Phi_Extremes Phi;
    Rho_Extremes Rho;
};

// The points 0..n, one time base to a loop so no point asks which.
template <int Time_Base>
void Roller_Pass_Points(const Roller_Pass& p, int n, Deferred_Check& check,
                        Roller_Pass_Extremes& e) {
    const Profile_Columns& c = p.C;
    const Translating_Frame& f = p.F;
    // The pressure angle takes the conjugate's rate, the profile and the curvature the rate as
    // shown; mostly they are one number.
    const bool one_rate = (p.Conjugate ? -1 : 1) == f.Show_Sign;
    Row_Turns& turns = Kept_Row_Turns();
    turns.Prepare(n, f.Rotflag);
    Profile_Point pt;
    Last_Surface unused; // the last point's is taken from the columns
    for (int i = 0; i <= n; ++i) {
        const float S = p.Conjugate ? p.Lift - c.S[i] : c.S[i], V = c.V[i];
        const float v = Per_Radian_Under<Time_Base>(f.Show_Sign * V, p.Omega, check);
        const float v_phi =
            one_rate ? v : Per_Radian_Under<Time_Base>(p.Conjugate ? -V : V, p.Omega, check);
        const float phi = Roller_Pressure_Angle(S, v_phi, p.D0, f.Offset, check);
        c.Phi[i] = phi;
        if (i == 0) e.Phi.Start(phi, c.Angle[0]);
        e.Phi.Meet(phi, c.Angle[i]);
        Translating_Point_At(c, f, i, S, v, pt, unused, check);
        Store(c, i, pt, check);
        const Plane_Point w = World_Point(turns.At(i, c.Angle[i]), pt.Key_P.X, pt.Key_P.Y);
        p.World_X[i] = w.X, p.World_Y[i] = w.Y;
        const float a = Per_Radian_Under<Time_Base>(f.Show_Sign * p.A[i], p.Omega2, check);
        const float rho = Roller_Path_Rho(static_cast<double>(p.D0) + S, v, a, f.Offset, check);
        p.Rho[i] = rho;
        e.Rho.Meet(rho, c.Angle[i], i);
    }
}
} // namespace

bool Translating_Roller_Pass() {
    const int n = DS.Num_Points;
    if (DS.Starting_Up || DS.Example_Loaded || DS.Calc_Cancel || n < 0 ||
        DS.Camtype != Cam_Kind::Radial || DS.Follower() != Follower_Kind::Translating_Roller ||
        DS.Drive_End_Effector || DS.Time_Base < 1 || DS.Time_Base > 3)
        return false;
    Last_Surface last;
    try {
        auto& t = DS.Cam_Data;
        // The pressure angle and the curvature count S from sqrt(Rp^2 - Offset^2), whatever the
        // side of the conjugate cam, as their own passes do. The curvature pass sets
        // Omega_Squared from omega before it takes the second derivative per radian; the design
        // keeps it only once the run is through.
        const Roller_Pass p{Profile_Columns_Of(n),
                            t.Run(Motion_Source().A, 0, n).At_First,
                            t.Run(Col_World_X, 0, n).At_First,
                            t.Run(Col_World_Y, 0, n).At_First,
                            t.Run(Col_Radius_Of_Curvature, 0, n).At_First,
                            Translating_Frame_Of(Translating_D0()),
                            To_Single(Checked_Sqrt(DS.Prime_Rad * DS.Prime_Rad -
                                                   Conjugate_Offset() * Conjugate_Offset())),
                            DS.Liftmax,
                            DS.Omega,
                            DS.Omega * DS.Omega,
                            DS.Show_Option};
        // Any point that would fail leaves the whole pass to the separate passes, which report it.
        Deferred_Check check;
        Roller_Pass_Extremes e;
        e.Rho.Min_Pos_Point = DS.Rho_Min_Pos_Point;
        switch (DS.Time_Base) {
        case 1:
            Roller_Pass_Points<1>(p, n, check, e);
            break;
        case 2:
            Roller_Pass_Points<2>(p, n, check, e);
            break;
        default:
            Roller_Pass_Points<3>(p, n, check, e);
            break;
        }
        // Every column a value was Stored in, and the values the points went on with.
        const Profile_Columns& c = p.C;
        const float* const stored[] = {c.Phi,        c.Radius,    c.X,         c.Y,
                                       c.Radius_Key, c.Theta_Key, c.X_Surface, c.Y_Surface,
                                       c.X_Cutter,   c.Y_Cutter,  p.Rho};
        for (const float* column : stored)
            if (!Values_Within(column, n + 1, Safe)) return false;
        if (!check.Within(Safe)) return false;
        last = {c.X[n], c.Y[n], c.X_Surface[n], c.Y_Surface[n], true};
        Keep_Phi_Extremes(e.Phi);
        Keep_Rho_Extremes(e.Rho);
    } catch (const Run_Time_Error&) {
        return false;
    }
    // What CamProfile leaves besides the columns.
    Get_Keyway_Location();
    Make_Keyway_Angle();
    DS.Point_Index = n;
    Keep_Surface_Radii(last);
    DS.Spoke_Offset_Angle = -DS.Cam_Start_Angle;
    Omega_Powers();
    return true;
}

} // namespace velmora
