// Contact stress. Forces are those of the force analysis (or of the solved vibration model);
// in the centimetre system lengths enter the formulas in millimetres, so that newtons over square
// millimetres come out in the system's stress unit, MPa.
#include "dynamics/contact_stress.h"

#include "state/columns.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Sets Ok to false along with the message. That lasts in Stress_Calculate's refusal, but Stress
// puts its own completion flag in Ok at the end, so there a warning that does not return from the
// row loop does not fail the run.
void Warn(Said& said, const std::string& text) {
    said.Say(text, vbOKOnly + vbExclamation);
    said.Ok = false;
}

std::string Angle_Text(int p) {
    return CStr(DS.Cam_Data(Col_Cam_Angle, p));
}

// Stops at the first refused input, so the user gets one message at a time. Element 0 of both
// arrays is not read.
bool Inputs_Valid(const std::array<float, 3>& E, const std::array<float, 3>& nu, Said& said) {
    if (!DS.Dynamicflag) {
        Warn(said,
             "The follower force has not been calculated.  Please run the force analysis first.");
        return false;
    }
    for (int i = 1; i <= 2; ++i) {
        const char* part = i == 1 ? "cam" : "follower";
        // Written as a negated comparison so that a NaN is refused as well.
        if (!(E[i] > 0)) {
            Warn(said, std::string("Young's modulus of the ") + part + " must be greater than 0.");
            return false;
        }
        // Below 1, the term 1 - nu * nu stays positive, which together with E above 0 keeps the
        // compliance in Stress positive.
        if (!(nu[i] >= 0 && nu[i] < 1)) {
            Warn(said, std::string("Poisson's ratio of the ") + part +
                           " must be at least 0 and below 1.");
            return false;
        }
    }
    return true;
}

// The results of one row, carried to the next where a row does not set them.
struct Contact {
    double a = 0, B = 0, pmax = 0, shear = 0.304;
};

} // namespace

// Factor for the first semi-axis of the contact ellipse. It falls as theta grows, to about 1.04 at
// 90 degrees, and is infinite at theta 0.
double Stress_Term_1(float theta) {
    return 50.192 * std::pow(static_cast<double>(theta), -0.86215);
}

// Factor for the second semi-axis, a sixth-degree polynomial in nested form. At 90 degrees it
// gives about 1.00, close to Stress_Term_1, as a nearly circular contact should.
double Stress_Term_2(float theta) {
    const double t = theta;
    return (
        (((((-3.6649e-11 * t + 1.1469e-8) * t - 1.4119e-6) * t + 8.7039e-5) * t - 0.0028054) * t +
         0.051792) *
            t +
        0.0012181);
}

namespace {
// The results end before row first: the rows from it on hold no stress of this run (neither an
// earlier run's nor a partial row's), so no plot, extreme or export takes them for results.
void End_Stress_Rows(int first) {
    // The smaller bound keeps the clearing inside the table when it holds fewer rows than
    // Num_Points.
    const int last = std::min(DS.Num_Points, DS.Cam_Data.UBound(2));
    if (DS.Cam_Data.UBound(1) >= Col_Tau_max)
        for (int p = std::max(first, 0); p <= last; ++p)
            DS.Cam_Data(Col_Sig_max, p) = DS.Cam_Data(Col_Tau_max, p) = 0;
    DS.Stress_Last_Row = std::max(first, 0) - 1;
}
} // namespace

Said Stress(int roller_type, const std::array<float, 3>& E, const std::array<float, 3>& nu,
            float length) {
    Said said;
    bool complete = false;
    // Stays 0 when the inputs are refused before the loop, so the final clearing then covers every
    // row.
    int reached = 0;
    Trap("Stress", [&] {
        if (!Inputs_Valid(E, nu, said)) return;
        auto& t = DS.Cam_Data;
        const double mm = DS.WhichUnit == 4 ? 10.0 : 1.0; // centimetres to millimetres
        // The elastic term both contact formulas share. Two steel parts with E 206.8E3 and nu 0.3
        // give 2 * 0.91 / 206800, about 8.8E-6.
        const double compliance = (1 - nu[1] * nu[1]) / E[1] + (1 - nu[2] * nu[2]) / E[2];
        const double rf = DS.Follow_Rad * mm, len = length * mm;
        const int force_col = DS.Modelflag ? Col_Force_Dyn : Col_Force_Kin;
        const bool add_ext = DS.Add_Ext_Force && DS.Ext_Force_Calc;
        Contact c;
        for (int p = 0; p <= DS.Num_Points; ++p) {
            reached = p;
            // Turns the force along the follower's motion into the force along the contact normal:
            // 100 at a pressure angle of 30 degrees becomes about 115.5.
            double fn =
                Checked_Div(t(force_col, p), std::cos(t(Col_Pressure_Angle, p) * Deg_To_Rad));
            // With form closure the force may act in either direction, and only its size matters
            // for the stress.
            if (DS.Closure == Closure_Kind::Form) fn = std::fabs(fn);
            if (add_ext) fn += DS.Data_Row44(p);
            // Only a force-closed follower can lift off. Returning here leaves reached at this
            // row, so a stop at row 37 keeps results up to row 36.
            if (DS.Closure == Closure_Kind::Force && DS.Model_Type != Model_Kind::Form_Closed &&
                fn <= 0) {
                Warn(said, "Something is wrong. - The follower force is zero at cam angle " +
                               Angle_Text(p) +
                               " deg.  Stresses will be larger than theoretical due to impact.");
                return;
            }
            // Added after the lift-off test, so the weight does not count towards keeping contact
            // there.
            fn += DS.Follower_Weight;
            const double rho = t(Col_Radius_Of_Curvature, p) * mm;
            switch (DS.Followtype) {
            case Follower_Type::Flat: {
                if (rho <= 0) {
                    Warn(said,
                         "Something is wrong. - The cam's radius of curvature is zero or negative "
                         "at "
                         "cam angle " +
                             Angle_Text(p) + " deg.");
                    return;
                }
                // A flat face has no curvature, so only the cam's contributes.
                c.B = 0.5 / rho;
                // Square of the contact strip's half-width. With rho 50, force 1000, length 10 and
                // compliance 8.8E-6, B is 0.01, a2 about 0.056, a about 0.237 and pmax about 269.
                const double a2 = 2 / Pi * compliance * fn / (c.B * len);
                if (a2 < 0)
                    Warn(said,
                         "Attempting to take square root of negative number in Sub Stress for flat "
                         "follower");
                else
                    c.a = std::sqrt(a2);
                // A zero force gives a zero width; the test then yields zero pressure instead of 0
                // / 0.
                c.pmax = c.a == 0 ? 0 : 2 * fn / (Pi * c.a * len);
                c.shear = 0.304;
                break;
            }
            case Follower_Type::Roller: {
                // Takes the roller radius off the table's radius to get that of the cam surface:
                // 60 with a roller of 10 leaves 50.
                const double r = rho - rf; // negative on a concave cam
                if (r == 0) {
                    Warn(said,
                         "Something is wrong. - The radius of curvature of the cam is zero at cam "
                         "angle " +
                             Angle_Text(p) + " deg.  Stresses will be infinite there.");
                    return;
                }
                if (rf == 0) {
                    Warn(said, "Something is wrong. - The radius of the roller follower is zero");
                    return;
                }
                if (roller_type == 1) {
                    // Radii 10 and 50 give 0.06. A concave cam's negative r lowers the sum, which
                    // reaches zero when the hollow's radius equals the roller's; hence the checked
                    // division below.
                    c.B = 0.5 * (1 / rf + 1 / r);
                    const double a2 = Checked_Div(2 / Pi * compliance * fn, c.B * len);
                    if (a2 < 0)
                        Warn(said,
                             "Attempting to take square root of negative number in Sub Stress for "
                             "cylindrical follower");
                    else
                        c.a = std::sqrt(a2);
                    c.pmax = c.a == 0 ? 0 : 2 * fn / (Pi * c.a * len);
                    c.shear = 0.304;
                } else if (roller_type == 2) {
                    if (len == 0) {
                        Warn(said,
                             "Something is wrong. - The crown radius of the roller follower is "
                             "zero");
                        return;
                    }
                    // For a crowned roller, len is the crown radius. With rf 10, r 50 and len 200,
                    // A is 0.0625, B comes to 0.0575, their ratio is 0.92 and theta about 23
                    // degrees.
                    const double A = 0.5 * (1 / rf + 1 / r + 1 / len);
                    const double u = 1 / rf - 1 / len, w = 1 / r;
                    const double D = u * u + w * w + 2 * u * w;
                    if (D < 0)
                        Warn(said,
                             "Attempting to take square root of negative number in Sub Stress for "
                             "crowned follower");
                    else
                        c.B = 0.5 * std::sqrt(D);
                    const double ratio = Checked_Div(c.B, A);
                    // No arc cosine exists beyond 1. The error leaves the loop through Trap, and
                    // this row and those after it are cleared.
                    if (std::fabs(ratio) > 1) throw Run_Time_Error(Err_Invalid_Call);
                    const float theta = To_Single(FNArcCos(static_cast<float>(ratio)) * Rad_To_Deg);
                    const double ka = To_Single(Stress_Term_1(theta));
                    const double kb = To_Single(Stress_Term_2(theta));
                    // The force enters by size and the compliance is positive, so a negative
                    // result can come only from a negative A.
                    const double q3 = Checked_Div(3 * std::fabs(fn) * compliance, 4 * A);
                    if (q3 < 0) throw Run_Time_Error(Err_Invalid_Call);
                    const double q = std::cbrt(q3);
                    const double area = Pi * ka * q * kb * q;
                    c.a = ka * q;
                    // The peak pressure is 1.5 times the mean over the elliptical contact area.
                    c.pmax = area == 0 ? 0 : 1.5 * fn / area;
                    c.shear = 0.34;
                }
                break;
            }
            }
            // Compression is stored as negative, shear as positive: a pmax of 269 in line contact
            // gives -269 and about 81.8.
            t(Col_Sig_max, p) = To_Single(-c.pmax);
            t(Col_Tau_max, p) = To_Single(c.shear * c.pmax);
        }
        complete = true;
    });
    // After a complete run nothing is cleared and Stress_Last_Row becomes Num_Points.
    End_Stress_Rows(complete ? DS.Num_Points + 1 : reached);
    said.Ok = complete;
    return said;
}

Said Stress_Calculate() {
    // Cleared first, so a refused length also leaves the flag false.
    DS.Stressflag = false;
    const float length = DS.Followtype == Follower_Type::Roller && DS.Roller_Type == 2
                             ? DS.Crown_Radius
                             : DS.Roller_Length;
    if (!(length > 0)) {
        Said said;
        Warn(said, DS.Followtype == Follower_Type::Roller && DS.Roller_Type == 2
                       ? "You must specify a positive, nonzero crown radius"
                       : "You must specify a positive, nonzero contact length");
        // Clears every row and sets Stress_Last_Row to -1, so an earlier run's stresses do not
        // outlive the refusal.
        End_Stress_Rows(0);
        return said;
    }
    Said said = Stress(DS.Roller_Type, DS.Youngs_Modulus, DS.Poissons_Ratio, length);
    DS.Stressflag = said.Ok;
    return said;
}

// An unknown unit code gives an empty text.
std::string Steel_Youngs_Modulus_Text(int unit_code) {
    std::string text;
    switch (unit_code) {
    case 1:
        text = "3E7";
        break; // psi
    case 2:
        text = "4.32E9";
        break; // lb/ft^2: 3E7 psi times 144
    case 3:
        text = "206.8E9";
        break; // Pa
    case 4:    // MPa: lengths enter in millimetres
    case 5:
        text = "206.8E3";
        break; // MPa
    default:
        break;
    }
    // The text must match the decimal sign of the number format: 206.8E9 becomes 206,8E9.
    if (DS.Number_Format == Number_Format_Kind::Europe)
        for (char& ch : text)
            if (ch == '.') ch = ',';
    return text;
}

} // namespace velmora
