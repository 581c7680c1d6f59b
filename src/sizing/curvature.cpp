// Radius of curvature: of the roller-centre path for roller followers (positive convex, negative
// concave), of the cam surface for flat-faced followers, and of the developed track of barrel and
// linear cams, where 100000 (translating) or 1000000 (oscillating) marks a straight stretch.
#include "sizing/curvature.h"

#include "engine/segment_driver.h"
#include "sizing/arm_geometry.h"
#include "sizing/barrel_profile.h"
#include "sizing/cam_profile.h"
#include "sizing/sizing_point.h"
#include "state/calc_questions.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/ui_port.h"

#include <cmath>

namespace velmora {

namespace {
const char* const Retry_Text = "Hit Retry to continue or Cancel to Abort the calculation";

// Working values carried from one point to the next, where a branch keeps the previous point's
// value for a point it cannot compute.
struct Carry {
    float D1 = 0, D2 = 0, C1 = 0, C2 = 0, Rho = 0;
};

// The arm's first and second derivatives per radian of cam angle; empty for an unknown time base.
struct Arm_Rates {
    float D1, D2;
};
std::optional<Arm_Rates> Arm_Derivatives(float w, float al) {
    switch (DS.Time_Base) {
    case 1:
        return Arm_Rates{To_Single(Checked_Div(w * Deg_To_Rad, DS.Omega)),
                         To_Single(Checked_Div(al * Deg_To_Rad, DS.Omega_Squared))};
    case 2:
        return Arm_Rates{w, al};
    case 3:
        return Arm_Rates{To_Single(w * Deg_To_Rad), To_Single(al * Deg_To_Rad)};
    default:
        return std::nullopt;
    }
}

// Oscillating follower on a radial cam; false when the arm cannot reach the cam.
bool Oscillating_Radial(Follower_Type F, Said& said) {
    said.Take(Store_Arm_Geometry());
    if (DS.Calc_Cancel) return false;
    const Motion_Columns m = Motion_Source();
    const double pd = DS.Pivot_Distance;
    // The curvature formula holds for an arm turning with the cam; an arm turning against it
    // enters with its speed and its pressure angle reversed (its acceleration term does not).
    const int sense = DS.Rotflag * DS.ArmDirect;
    Carry c;
    for (int i = 0; i <= DS.Num_Points; ++i) {
        DS.Point_Index = i;
        const Link_Ratios r = Link_Ratios_At(i);
        const float theta = DS.Cam_Data(Col_Cam_Angle, i);
        const float psi_deg = To_Single(DS.Cam_Data(m.S, i) / r.R1 + DS.Arm_Start_Angle);
        const double psi = psi_deg * Deg_To_Rad;
        const double phi = sense * DS.Cam_Data(Col_Pressure_Angle, i) * Deg_To_Rad;
        if (const auto d = Arm_Derivatives(DS.Cam_Data(m.V, i) / r.R2, DS.Cam_Data(m.A, i) / r.R3))
            c.D1 = d->D1, c.D2 = d->D2;
        const double d2 = c.D2;
        if (F == Follower_Type::Roller) {
            if (c.D1 == 0.0f) {
                c.Rho =
                    Arm_Contour(psi_deg, DS.Pivot_Angle - DS.Rotflag * theta, said).Roller_Radius;
            } else {
                const float p = To_Single(pd * std::sin(psi));
                if (p != 0.0f) {
                    c.C1 = To_Single(std::cos(phi) / p);
                    c.C2 = To_Single(DS.ArmRad * std::cos(phi) / p);
                }
                const double d1 = sense * c.D1;
                const float n = To_Single((1 - d1) * d1 * std::sin(phi) - d2 * std::cos(phi));
                const float q = To_Single((static_cast<double>(n) * c.C2 + 1) * c.C1);
                if (q != 0.0f) c.Rho = To_Single(1.0 / q);
            }
        } else {
            const std::optional<Flat_Face_Contact> face = Flatsurface(i, DS.ArmX, DS.ArmY);
            if (!face) return false;
            // The radius of the envelope of the face lines, p + p'' of their distance from the
            // cam centre taken over the turning angle of the face, whose rate is 1 - q.
            const double lam = face->Face_Angle * Deg_To_Rad, q = sense * c.D1;
            const double bracket =
                Checked_Div(d2 * std::cos(lam), 1 - q) + (1 - 2 * q) * std::sin(lam);
            c.Rho = To_Single(Checked_Div(pd * bracket, (1 - q) * (1 - q)) - DS.Offset);
        }
        DS.Cam_Data(Col_Radius_Of_Curvature, i) = c.Rho;
    }
    return true;
}

// How a run over the points of a barrel or linear cam ended.
enum class Points_Run { Complete, Point_Failed, Cancelled };

// Oscillating follower on a barrel or linear cam: the user may go on past a failed point.
Points_Run Oscillating_Developed(Said& said) {
    Points_Run run = Points_Run::Complete;
    for (int i = 0; i <= DS.Num_Points; ++i) {
        DS.Point_Index = i;
        // Nothing is computed while the program starts.
        if (DS.Starting_Up) continue;
        if (const std::optional<float> rho = Barrel_Rho(i, DS.ArmX, DS.ArmY, DS.ArmRad)) {
            DS.Cam_Data(Col_Radius_Of_Curvature, i) = *rho;
            continue;
        }
        run = Points_Run::Point_Failed;
        if (Ask(Calc_Question::Curvature_Point, Retry_Text, vbRetryCancel + vbInformation, said) !=
            vbRetry)
            return Points_Run::Cancelled;
    }
    return run;
}

void Translating_Radial(Follower_Type F) {
    const Motion_Columns m = Motion_Source();
    const float offset = Conjugate_Offset();
    const double e = offset;
    const double d0 = F == Follower_Type::Roller
                          ? To_Single(Checked_Sqrt(DS.Prime_Rad * DS.Prime_Rad - offset * offset))
                          : 0.0;
    float d1 = 0, d2 = 0;
    const int n = DS.Num_Points;
    const auto Sc = DS.Cam_Data.Run(m.S, 0, n), Vc = DS.Cam_Data.Run(m.V, 0, n),
               Ac = DS.Cam_Data.Run(m.A, 0, n);
    const auto rho = DS.Cam_Data.Run(Col_Radius_Of_Curvature, 0, n);
    for (int i = 0; i <= n; ++i) {
        DS.Point_Index = i;
        const float S = Sc[i];
        if (F == Follower_Type::Roller) {
            // The roller centre stands R along the line of motion and Offset across it, so the
            // pitch curve's radius is taken from both (a polar form in R alone would misplace
            // every offset cam, a dwell included).
            const double R = d0 + Conjugate_S(S);
            // Another time base keeps the last point's derivatives.
            if (const auto v1 = Per_Radian(DS.Show_Sign * Vc[i], 1))
                if (const auto v2 = Per_Radian(DS.Show_Sign * Ac[i], 2)) d1 = *v1, d2 = *v2;
            rho[i] = Roller_Path_Rho(R, d1, d2, e);
        } else {
            const std::optional<float> a = Per_Radian(Conjugate_D(Ac[i]), 2);
            if (!a) continue;
            rho[i] = To_Single(Conjugate_S(S) + DS.Prime_Rad + *a);
        }
    }
}

void Translating_Developed() {
    const Motion_Columns m = Motion_Source();
    const double rp = DS.Prime_Rad;
    for (int i = 0; i <= DS.Num_Points; ++i) {
        double y1 = DS.Cam_Data(m.V, i), y2 = DS.Cam_Data(m.A, i);
        switch (DS.Time_Base) {
        case 1:
            y1 = Checked_Div(y1, DS.Omega * rp), y2 = Checked_Div(y2, rp * rp * DS.Omega_Squared);
            break;
        case 2:
            y1 = Checked_Div(y1 * 180.0 / Pi, rp), y2 = Checked_Div(y2 * 180.0 / Pi, rp * rp);
            break;
        case 3:
            y1 = Checked_Div(y1, rp), y2 = Checked_Div(y2, rp * rp);
            break;
        default:
            break;
        }
        DS.Cam_Data(Col_Radius_Of_Curvature, i) = std::fabs(static_cast<float>(y2)) <= 1E-7f
                                                      ? 100000.0f
                                                      : To_Single(-std::pow(1 + y1 * y1, 1.5) / y2);
    }
}
} // namespace

void AutoRad(Follower_Type F, Said& said) {
    Sizing_Run run;
    Omega_Powers();
    bool cancelled = false, point_failed = false;
    const bool ok = Trap("AutoRad", [&] {
        const bool radial = DS.Camtype == Cam_Kind::Radial;
        // The radial routines take the face; a barrel or linear cam takes only a roller.
        switch (Follower_Kind_Of(DS.Translating, F)) {
        case Follower_Kind::Oscillating_Roller:
        case Follower_Kind::Oscillating_Flat:
            if (radial) {
                cancelled = !Oscillating_Radial(F, said);
            } else {
                const Points_Run points = Oscillating_Developed(said);
                cancelled = points == Points_Run::Cancelled;
                point_failed = points != Points_Run::Complete;
            }
            break;
        case Follower_Kind::Translating_Roller:
        case Follower_Kind::Translating_Flat:
            if (radial)
                Translating_Radial(F);
            else
                Translating_Developed();
            break;
        }
    });
    if (!ok) {
        Ask(Calc_Question::Curvature_Point, Retry_Text, vbRetryCancel + vbInformation, said);
        DS.Calc_Cancel = true;
        return;
    }
    if (cancelled) {
        DS.Calc_Cancel = true;
        return;
    }
    // The column keeps the true radius (the contact stress rests on it); only a plot of it is
    // held to 10 times the prime radius.
    Rho_Min_Text();
    // A point that failed after Retry leaves the column incomplete: the run is not a sizing.
    if (point_failed) DS.Calc_Cancel = true;
    if (!DS.Calc_Cancel) Check_Roller_Fits(said);
}

std::optional<float> Barrel_Rho(int i, float x, float y, float L) {
    const bool was_cancelled = DS.Calc_Cancel;
    DS.Calc_Cancel = false;
    float rho = 0;
    Sizing_Trap("Barrel_Rho", [&] {
        const Motion_Columns m = Motion_Source();
        const double om = DS.Omega, om2 = DS.Omega_Squared;
        double w = DS.Cam_Data(m.V, i), al = DS.Cam_Data(m.A, i);
        switch (DS.Time_Base) {
        case 1:
            w *= Deg_To_Rad, al *= Deg_To_Rad;
            break;
        case 2:
            w *= om, al *= om2;
            break;
        case 3:
            w *= Deg_To_Rad * om, al *= Deg_To_Rad * om2;
            break;
        default:
            break;
        }
        w = To_Single(w), al = To_Single(al);
        if (L == 0.0f) {
            DS.Calc_Cancel = true;
            return;
        }
        const Barrel_Arm g = Barrel_Arm_At(i, x, y, L, DS.Prime_Rad);
        if (DS.Calc_Cancel) return;
        const double R = g.R, sa = std::sin(g.a), ca = std::cos(g.a), dir = DS.ArmDirect;
        const double base = R * R * om * om + 2 * dir * R * L * om * w * sa + L * L * w * w;
        const double num = std::pow(std::max(base, 0.0), 1.5);
        const double den =
            (-om * R * sa * w * w + dir * L * w * w * w + dir * R * om * ca * al) * L;
        if (std::fabs(static_cast<float>(den)) <= 1E-9f)
            rho = 1000000.0f;
        else
            rho = To_Single(((x > 0) - (x < 0)) * dir * num / den);
    });
    const bool ok = !DS.Calc_Cancel;
    DS.Calc_Cancel = was_cancelled || !ok;
    if (!ok) return std::nullopt;
    return rho;
}

void Rho_Min_Text() {
    // Worked in locals and stored once: the design's own floats would otherwise be read and
    // written again at every row.
    Rho_Extremes e;
    e.Min_Pos_Point = DS.Rho_Min_Pos_Point;
    const int n = DS.Num_Points;
    const auto rhos = DS.Cam_Data.Run(Col_Radius_Of_Curvature, 0, n);
    const auto thetas = DS.Cam_Data.Run(Col_Cam_Angle, 0, n);
    for (int i = 0; i <= n; ++i) e.Meet(rhos[i], thetas[i], i);
    Keep_Rho_Extremes(e);
}

void Keep_Rho_Extremes(const Rho_Extremes& e) {
    // A class without members reads "None".
    const Rho_Extremes::Class &pos = e.Pos, &neg = e.Neg;
    const bool any_pos = e.Any_Pos, any_neg = e.Any_Neg;
    DS.Rho_Max_Pos = pos.Max, DS.Rho_Max_Pos_Angle = pos.Max_Angle;
    DS.Rho_Min_Pos = pos.Min, DS.Rho_Min_Pos_Angle = pos.Min_Angle;
    DS.Rho_Min_Pos_Point = e.Min_Pos_Point;
    DS.Rho_Max_Neg = neg.Max, DS.Rho_Max_Neg_Angle = neg.Max_Angle;
    DS.Rho_Min_Neg = neg.Min, DS.Rho_Min_Neg_Angle = neg.Min_Angle;
    // Radii beyond 99999 are the markers of straight stretches.
    auto text = [](float rho, int decimals, const char* infinite) -> std::string {
        return std::fabs(rho) > 99999 ? infinite : FNRoundStr(rho, decimals);
    };
    DS.Rho_Pos_Angle_Text = any_pos ? text(DS.Rho_Min_Pos, 2, "+ Infinity") : "None";
    DS.Rho_Pos_Min_Text = any_pos ? text(DS.Rho_Max_Pos, 1, "+ Infinity") : "None";
    DS.Rho_Neg_Angle_Text = any_neg ? text(DS.Rho_Min_Neg, 2, "- Infinity") : "None";
    DS.Rho_Neg_Min_Text = any_neg ? text(DS.Rho_Max_Neg, 1, "- Infinity") : "None";
}

Said MinBasecircle() {
    Said said;
    Trap("MinBasecircle", [&said] {
        // A flat face on a radial cam has the radius of curvature Rb + S + S'' (S'' per radian),
        // so the base circle must exceed -(S + S'') at every point, not only where S'' is least:
        // S grows there too on a rise and the least sum lies elsewhere.
        double least = 0;
        for (int i = 0; i <= DS.Num_Points; ++i) {
            const float a = Per_Radian(DS.Cam_Data(Col_Acceleration, i), 2).value_or(0.0f);
            const double sum = static_cast<double>(DS.Cam_Data(Col_Displacement, i)) + a;
            if (i == 0 || sum < least) least = sum;
        }
        DS.Min_Base_Circle = To_Single(-least);
        if (DS.File_Loaded) return;
        // Shown rounded up, so a cam built to the radius read off the box keeps a positive radius.
        const double shown = std::ceil(-least * 100 - 1e-6) / 100;
        said.Say("The minimum base circle radius for no negative Radius of Curvature is " +
                     FNRoundStr(static_cast<float>(shown), 2) + "  " + DS.Unit_Labels[1],
                 vbOKOnly + vbInformation);
    });
    return said;
}

Said Check_Follower_Radius(float radius) {
    if (!(radius < DS.Prime_Rad))
        return Refusal("Something is wrong\r\n\r\nThe follower radius is greater than the prime "
                       "circle radius\r\n\r\nPlease check your data.",
                       vbOKOnly + vbExclamation);
    if (radius < 0)
        return Refusal("The follower radius must be zero or positive", vbOKOnly + vbExclamation);
    return {};
}

bool Check_Roller_Fits(Said& said) {
    if (DS.Camtype != Cam_Kind::Radial || DS.Followtype != Follower_Type::Roller ||
        DS.Follow_Rad <= 0)
        return true;
    if (DS.Rho_Pos_Angle_Text == "None" || DS.Rho_Min_Pos > 99999) return true;
    // Only a surface on the inner side of the pitch curve wraps round the convex stretches.
    const int i = DS.Rho_Min_Pos_Point;
    const double pitch = std::hypot(DS.Cam_Data(Col_X_coord, i), DS.Cam_Data(Col_Y_coord, i));
    const double surface = std::hypot(DS.Cam_Data(Col_X_Surface, i), DS.Cam_Data(Col_Y_Surface, i));
    if (!(surface < pitch)) return true;
    if (DS.Follow_Rad < DS.Rho_Min_Pos) return true;
    said.Say("The follower radius is not smaller than the smallest positive radius of curvature (" +
                 DS.Rho_Pos_Angle_Text + " " + DS.Unit_Labels[6] + " at " +
                 FNRoundStr(DS.Rho_Min_Pos_Angle, 2) +
                 " deg):\r\nthe cam would be undercut.\r\n\r\nPlease use a smaller follower or "
                 "a larger prime circle.",
             vbOKOnly + vbExclamation);
    DS.Calc_Cancel = true;
    return false;
}

} // namespace velmora
