// The small numeric and text routines every subsystem calls: inverse trigonometry and the laws of
// cosines, a four-quadrant arctangent, polar form, rotation, modulo forms, a linear solver,
// rounding and grouped number texts, extreme and mean scans, trapezoid integration, file titles.
#pragma once

#include "state/constants.h"
#include "state/vb_array.h"

#include <cmath>

#include <string>

namespace velmora {

// Arc cosine and arc sine in radians. |x| > 1 (or NaN) sets Calc_Cancel and returns 0.
double FNArcCos(float x);
double FNArcSin(float x);
// c = sqrt(a^2 + b^2 - 2ab cos gamma); a negative square shows a box and leaves c unchanged.
void CosineLaw_Side(double a, double b, double gamma, double& c);
// The angle opposite side a (radians and degrees); a zero denominator shows a box and sets
// Calc_Cancel, leaving the outputs unchanged.
void CosineLaw_Angle(double a, double b, double c, double& angle, double& angle_deg);
// Polar angle of (x, y) - x first - in [-pi/2, 3pi/2) radians, or degrees for Atan2D.
double Atan2(float x, float y);
double Atan2D(float x, float y);
void Cart_to_Polar(double x, double y, double& r, double& theta_deg);
void Rotate(float x, float y, float step_deg, int k, float& xr, float& yr);
// Rotate in two steps for a loop that turns many points by one angle: the cosine and sine of the
// angle k * step_deg taken once, then each point turned in single precision as Rotate turns it.
struct Turn {
    float Cos, Sin;
};
inline Turn Turn_Of(float step_deg, int k) {
    const float a = static_cast<float>(k * step_deg * Deg_To_Rad);
    return {std::cos(a), std::sin(a)};
}
inline void Rotate_By(Turn t, float x, float y, float& xr, float& yr) {
    xr = x * t.Cos - y * t.Sin;
    yr = x * t.Sin + y * t.Cos;
}
void Line_Point(float x0, float y0, float dx, float dy, int i, float& x, float& y);

float FN_Modulo(float a, float b);       // remainder in [0, b) for positive b
void Modulo(float a, float b, float& r); // one-period wrap: a - b when a > b > ... (see .cpp)

// Gaussian elimination with partial pivoting; A (1..n, 1..n) and B (1..n). On success B holds x
// and ierr = 0. A zero pivot - the last one included - shows "There is a zero value on diagonal in
// column J" and returns ierr = J.
void SimQ(int n, VB_Array2<double>& A, VB_Array1<double>& B, int& ierr);

// floor(x * 10^d + 0.5) / 10^d; d outside 0..6 rounds to 6 decimals.
double FNRound(double x, double d);
// Grouped decimal text with d decimals, under Number_Format ("USA" 1,234.50; "Europe" 1.234,50):
// d 0 "12.", 1 to 4 decimals, 5 or more "0.000 000", negative "1.23E+4".
std::string FNRoundStr(double x, int d);

void MaxMin1(const VB_Array1<float>& Y, int first, int last, float& max, float& min);
// Extremes of Y(col, first..last); imax and imin are written only when a later point wins.
void MaxMin2(const VB_Array2<float>& Y, int col, int first, int last, float& max, float& min,
             int& imax, int& imin);
// Extremes of Y(first..last, j).
void MaxMin2A(const VB_Array2<float>& Y, int j, int first, int last, float& max, float& min,
              int& imax, int& imin);
void Average(int first, int last, const VB_Array1<float>& Y, float& avg);
// Mean of Y(i, j) for mode "I_Pointer", of Y(j, i) for "Pointer_I".
void Average2(int first, int last, const VB_Array2<float>& Y, const std::string& mode, int j,
              float& avg);
// Cumulative trapezoid integral: out(1) = 0, out(i) = out(i-1) + (Y(i-1)+Y(i))/2 * h.
void Integrate_Trapezoid(const VB_Array1<float>& Y, int n, float h, VB_Array1<float>& out);

// Energy areas of a torque curve W(i) = T(i) - avg above and below zero, i = first..last.
// neg_area and pos_area are indexed 1..count (resized when too small); count in: the size to
// clear, out: positive + negative region counters.
void Flywheel(const VB_Array1<float>& W_source, int first, int last, float h, float avg,
              VB_Array1<float>& neg_area, VB_Array1<float>& pos_area, int& count, int& start_sign);
// The same over a two-index curve: T(i, j) for mode "I_Pointer", T(j, i) for "Pointer_I" (a
// column of Cam_Data); another mode gives a curve of zeros.
void Flywheel(const VB_Array2<float>& T, const std::string& mode, int j, int first, int last,
              float h, float avg, VB_Array1<float>& neg_area, VB_Array1<float>& pos_area,
              int& count, int& start_sign);

// s without its first n characters when longer than 3 characters, else its last character.
std::string Short(const std::string& s, int n);
// The file title: the name after the last "/" or "\" without its three-letter extension;
// empty text for a path without such an extension (short paths included).
std::string StripFilename(const std::string& path);
void Check_Positive(double& v);
void Positive_Message();

} // namespace velmora
