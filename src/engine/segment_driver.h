// The segment calculation driver: dispatch of a segment to its cam law, the point store with the
// time-base scaling, end values, the displacement spread, start angles, shaft
// speed, clearing of result columns, rise/fall labels and the range check of typed values.
#pragma once

#include "state/notice.h"
#include "state/run_time_error.h"
#include "state/vb_array.h"

#include <string>

namespace velmora {

// Computes segment seg (the caller has set Seg = seg, Lift, the start angles and the shaft speed)
// into Cam_Data, then its end values and Liftmax. A segment other than a dwell with beta 0 is
// refused with its message and nothing changes. Motion codes 6 and 11 compute no rows here (their
// writers are Solve_Poly and CalcSplines).
Said Calc_Segment(int seg);
// Refused with "Something wrong - Beta is zero for this segment" for a segment of beta 0 that is
// not a dwell: no law can run on it.
Said Check_Segment_Beta(int seg);

// One point as the store takes it: displacement from the segment's base and its derivatives per
// radian, in single precision.
struct Point_Values {
    float S, V, A, J, P;
};

// Writes point at cam angle theta of segment Seg, in the time base of the table. A value that is
// not finite or does not fit a single raises error 6: nothing is stored then.
void Store_Point(float theta, const Point_Values& point);

// The one writer of a segment's rows: the segment's shifts and the time-base factors are read
// once, then Put stores each point as Store_Point does, with the same faults. span is the
// largest theta the loop stores (its thetas run up from 0): the rows of 0..span are checked
// against the table once, here, and Put writes them unchecked. A theta outside 0..span, or a
// table or design without room for them, goes through the checked path, which raises the fault.
class Segment_Store {
public:
    explicit Segment_Store(int seg, float span = -1);
    // The table's angle step.
    float Step() const { return Step_; }
    void Put(float theta, const Point_Values& point) {
        if (!(theta >= 0 && theta <= Span)) [[unlikely]] {
            Checked_Put(theta, point);
            return;
        }
        const float a = theta + Shift;
        // Rounded half to even as To_Integer rounds; the span check has put it in the table.
        const int row = static_cast<int>((Quotient(a) + 0x1.8p52) - 0x1.8p52) - First_Row;
        // Everything is converted before anything is written, so a fault leaves the row as it was.
        const double s = static_cast<double>(point.S) + Base_Shift, v = point.V * FV,
                     acc = point.A * FA, j = point.J * FJ, p = point.P * FP;
        if (!(Fits_Single(s) & Fits_Single(v) & Fits_Single(acc) & Fits_Single(j) & Fits_Single(p)))
            [[unlikely]]
            Raise_Overflow();
        Angle[row] = a;
        S_Col[row] = static_cast<float>(s);
        V_Col[row] = static_cast<float>(v);
        A_Col[row] = static_cast<float>(acc);
        J_Col[row] = static_cast<float>(j);
        P_Col[row] = static_cast<float>(p);
    }
    // Writes a row whose values are already in the table's form (a writer that forms its own
    // time base and angles): angle, displacement and derivatives at row, checked, and the
    // external-force copy of the displacement when the table is not a motion's.
    void Put_Row(int row, float angle, const Point_Values& table_values);

private:
    // a / Step, the row before rounding. A step that is a power of two has an exact reciprocal,
    // so the product is the same number as the quotient, without a division per point.
    double Quotient(float a) const {
        return Inverse_Step != 0 ? a * Inverse_Step : static_cast<double>(a) / Step_;
    }
    void Checked_Put(float theta, const Point_Values& point);
    float Shift = 0, Base_Shift = 0, Step_ = 0, Span = -1;
    double Inverse_Step = 0, FV = 1, FA = 1, FJ = 1, FP = 1;
    bool Motion = true;
    // Row First_Row of each of the six columns; rows of 0..Span lie at or after it.
    int First_Row = 0;
    float *Angle = nullptr, *S_Col = nullptr, *V_Col = nullptr, *A_Col = nullptr, *J_Col = nullptr,
          *P_Col = nullptr;
};
// The end values of segment seg (Firstlast) and, when its end position was left open, its lift.
void Segment_Results(int seg);
// Liftmax, the spread of the displacement column over the cycle (rows 1 to Num_Points), after a
// segment's rows changed; nothing while a Held_Spread is open.
void Refresh_Spread();
// Open over the segments of a whole program computed one after another: the spread is taken
// once, by Refresh_Spread after the guard is gone, not rescanned after each segment. Each scan
// covers the whole column, so the one after the last segment is the value they would have left.
class Held_Spread {
public:
    Held_Spread();
    ~Held_Spread();
    Held_Spread(const Held_Spread&) = delete;
    Held_Spread& operator=(const Held_Spread&) = delete;

private:
    bool Outer;
};
// Largest - smallest of table(column, first..last); both start from row 1.
float Column_Extremes(const VB_Array2<float>& table, int column, double first, double last);
// The same, one value after another: what a build without SSE2 runs, and the reference the
// lane-wise scan is tested against.
float Column_Extremes_One_By_One(const VB_Array2<float>& table, int column, double first,
                                 double last);
// Appends " rise" or " fall" to the descriptions of rises and falls, once: a word already there
// is replaced, so repeated calls leave one.
void Label_Rise_Fall();
void Segment_Start_Angles();
// Omega from a shaft speed typed in rpm: the txt_Omega text of the screen that holds it; zero
// gives a warning (said, the run goes on) and 1 rad/s. A speed whose cube does not fit a Single
// (far beyond any machine) is refused with its message and Omega stays as it was. Without an
// argument, the motion program screen's (its model, DS.InputData.txt_Omega).
Said Check_Omega(const std::string& txt_Omega);
Said Check_Omega();
// The speed box's text for a shaft speed (rad/s): rpm rounded to 2 decimals, whole from 1000 up.
std::string Omega_Box_Text(float omega);
// The speed box read into the design only when it says another speed than the design's: a box
// showing the design's speed rounded ("143.24" for 15 rad/s) leaves the speed exactly as it is.
// Otherwise as Check_Omega.
Said Take_Omega_Box();
// True when Omega in rad/s has a square and a cube a Single holds.
bool Omega_Fits(double omega);
void Omega_Powers();
void Fill_Cam_Angles(int n, int last);
void Clear_Columns(int n, int last, int first);
// Ok when min <= value <= max; otherwise refused with a warning of the message (no box under
// Quiet_Input).
Said CheckInput(float value, float min, float max, const std::string& message);

// The row of a cam angle: nearest whole number of angle / Deltatheta, halves to even.
int Nearest_Row(double angle);
// Puts tail (a degree or power) after the program's name in a segment's description, once: an
// earlier tail is replaced and a trailing " rise"/" fall" is kept.
void Set_Description_Tail(int seg, const std::string& tail);

} // namespace velmora
