// The small numeric and text routines every subsystem calls: inverse trigonometry and the laws of
// cosines, a four-quadrant arctangent, polar form, rotation, modulo forms, a linear solver,
// rounding and grouped number texts, extreme and mean scans, trapezoid integration, file titles.
#pragma once

#include "state/constants.h"
#include "state/design_kinds.h"
#include "state/notice.h"
#include "state/vb_array.h"

#include <cmath>

#include <optional>
#include <string>

namespace velmora {

// Arc cosine and arc sine in radians. |x| > 1 (or NaN) sets Calc_Cancel and returns 0.
double FNArcCos(float x);
double FNArcSin(float x);
// c = sqrt(a^2 + b^2 - 2ab cos gamma); a negative square says a box into said and gives nothing,
// so the caller keeps the side it had.
std::optional<double> CosineLaw_Side(double a, double b, double gamma, Said& said);
// The angle opposite side a; a zero denominator says a box into said, sets Calc_Cancel and gives
// nothing.
struct Angle_Pair {
    double Rad, Deg;
};
std::optional<Angle_Pair> CosineLaw_Angle(double a, double b, double c, Said& said);
// Polar angle of (x, y) - x first - in [-pi/2, 3pi/2) radians, or degrees for Atan2D.
double Atan2(float x, float y);
double Atan2D(float x, float y);
// The rule of both: the ratio keeps the precision of the arguments, a single ratio for single
// coordinates.
template <class T> double Atan2_Rule(T x, T y) {
    if (x == 0) return y > 0 ? Half_Pi : (y < 0 ? -Half_Pi : 0.0);
    const T ratio = y / x;
    double a = std::atan(static_cast<double>(ratio));
    if (x < 0) a += Pi;
    return a;
}
struct Polar_Form {
    double R, Theta_Deg;
};
// Inline: the profile converts every point twice, and a call in its loop costs more than the
// conversion's own arithmetic.
inline Polar_Form Cart_to_Polar(double x, double y) {
    const float radians = static_cast<float>(Atan2_Rule(x, y));
    return {std::sqrt(x * x + y * y), radians * Rad_To_Deg};
}
struct Plane_Point {
    float X, Y;
};
// (x, y) turned by k * step_deg degrees, counter-clockwise for a positive angle.
Plane_Point Rotate(float x, float y, float step_deg, int k);
// Rotate in two steps for a loop that turns many points by one angle: the cosine and sine of the
// angle k * step_deg taken once, then each point turned in single precision as Rotate turns it.
struct Turn {
    float Cos, Sin;
};
inline Turn Turn_Of(float step_deg, int k) {
    const float a = static_cast<float>(k * step_deg * Deg_To_Rad);
    return {std::cos(a), std::sin(a)};
}
inline Plane_Point Rotate_By(Turn t, float x, float y) {
    return {x * t.Cos - y * t.Sin, x * t.Sin + y * t.Cos};
}
Plane_Point Line_Point(float x0, float y0, float dx, float dy, int i);

float FN_Modulo(float a, float b); // remainder in [0, b) for positive b
float Modulo(float a, float b);    // one-period wrap: a - b when a > b > ... (see .cpp)

// Gaussian elimination with partial pivoting; A (1..n, 1..n) and B (1..n), both worked in place.
// On success B holds x and the result is 0. A zero pivot - the last one included - says "There is
// a zero value on diagonal in column J" into said and gives J; a fault in the elimination gives 1.
int SimQ(int n, VB_Array2<double>& A, VB_Array1<double>& B, Said& said);

// floor(x * 10^d + 0.5) / 10^d; d outside 0..6 rounds to 6 decimals.
double FNRound(double x, double d);
// Grouped decimal text with d decimals, under Number_Format ("USA" 1,234.50; "Europe" 1.234,50):
// d 0 "12.", 1 to 4 decimals, 5 or more "0.000 000", negative "1.23E+4".
std::string FNRoundStr(double x, int d);
// The same under a number format given rather than the design's.
std::string FNRoundStr(double x, int d, Number_Format_Kind format);

// The largest and smallest values of a run and where they first occur: a later point takes the
// place only when it is strictly beyond, so ties keep the earlier index and both start at first.
struct Run_Extremes {
    float Max = 0, Min = 0;
    int I_Max = 0, I_Min = 0;
};
// A fault in the scan reports itself and gives nothing.
std::optional<Run_Extremes> MaxMin1(const VB_Array1<float>& Y, int first, int last);
// Extremes of Y(col, first..last).
Run_Extremes MaxMin2(const VB_Array2<float>& Y, int col, int first, int last);
// Extremes of Y(first..last, j).
Run_Extremes MaxMin2A(const VB_Array2<float>& Y, int j, int first, int last);
float Average(int first, int last, const VB_Array1<float>& Y);
// Mean of Y(i, j) for mode "I_Pointer", of Y(j, i) for "Pointer_I".
float Average2(int first, int last, const VB_Array2<float>& Y, const std::string& mode, int j);
// Cumulative trapezoid integral over 1..n: out(1) = 0, out(i) = out(i-1) + (Y(i-1)+Y(i))/2 * h.
VB_Array1<float> Integrate_Trapezoid(const VB_Array1<float>& Y, int n, float h);

// The energy areas of a torque curve between its crossings of the mean, in the order met.
struct Energy_Areas {
    VB_Array1<float> Neg_Area, Pos_Area; // indexed 1..Count at least
    int Count = 0;                       // positive plus negative region counters
    int Start_Sign = 0; // +1 or -1 for the first region, 0 when no step was examined
};
// Areas of W(i) = T(i) - avg above and below zero, i = first..last; size_hint is the least
// number of area slots to hold.
Energy_Areas Flywheel(const VB_Array1<float>& W_source, int first, int last, float h, float avg,
                      int size_hint);
// The same over the intervals of a curve held as count values in a row, read where it lies: the
// first area is the interval from curve[0] to curve[1]. Both area arrays hold as many slots as
// the pulses use (at least one), so a curve as long as the table costs no table-long arrays.
Energy_Areas Flywheel_Pulses(const float* curve, int count, float h, float avg);
// The same over a two-index curve: T(i, j) for mode "I_Pointer", T(j, i) for "Pointer_I" (a
// column of Cam_Data); another mode gives a curve of zeros.
Energy_Areas Flywheel(const VB_Array2<float>& T, const std::string& mode, int j, int first,
                      int last, float h, float avg, int size_hint);

// s without its first n characters when longer than 3 characters, else its last character.
std::string Short(const std::string& s, int n);
// The file title: the name after the last "/" or "\" without its three-letter extension;
// empty text for a path without such an extension (short paths included).
std::string StripFilename(const std::string& path);
// A value typed negative where only a positive one is taken: "This value must be positive.
// Please redo.", an exclamation box.
Notice Positive_Notice();
// Turns a negative v positive and says so.
Said Check_Positive(double& v);

} // namespace velmora
