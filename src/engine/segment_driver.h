// The segment calculation driver: dispatch of a segment to its cam law, the point store with the
// time-base scaling, fall inversion, end values, the displacement spread, start angles, shaft
// speed, clearing of result columns, rise/fall labels and the range check of typed values.
#pragma once

#include "state/vb_array.h"

#include <string>

// Computes segment seg (the caller has set Seg = seg, Lift, the start angles and the shaft speed)
// into Cam_Data, then its end values and Liftmax. A segment other than a dwell with beta 0 is
// refused with a message and nothing changes: returns false. Motion codes 6 and 11 compute no
// rows here (their writers are Solve_Poly and CalcSplines).
bool Calc_Segment(int seg);
// False, after "Something wrong - Beta is zero for this segment", for a segment of beta 0 that
// is not a dwell: no law can run on it.
bool Check_Segment_Beta(int seg);

void Get_Segment_Params();
// Writes the current point (S_Cur .. Ping_Cur, per radian) at cam angle theta of segment Seg.
// A value that is not finite or does not fit a single raises error 6: nothing is stored then.
void Store_Point(float theta);

// Store_Point for a loop over the points of segment Seg: the segment's shifts and the time-base
// factors are read once and the result columns checked once, then Put stores each point exactly
// as Store_Point stores the current point, with the same faults.
class Segment_Store {
public:
    Segment_Store();
    void Put(float theta, float S, float V, float A, float J, float P);

private:
    void Checked_Put(float a, int row, float s, float v, float acc, float j, float p);
    using Column = VB_Array2<float>::Run_Of<float>;
    float Shift = 0, Base_Shift = 0, Step = 0;
    double FV = 1, FA = 1, FJ = 1, FP = 1;
    bool Motion = true;
    // Rows First_Row .. Last_Row of the six columns may be written unchecked.
    int First_Row = 0, Last_Row = -1;
    Column Angle{}, S_Col{}, V_Col{}, A_Col{}, J_Col{}, P_Col{};
};
void Invert_For_Fall();
void Segment_Results();
// result = largest - smallest of table(column, first..last); both start from row 1.
void Column_Extremes(const VB_Array2<float>& table, int column, double first, double last,
                     float& result);
// Appends " rise" or " fall" to the descriptions of rises and falls, once: a word already there
// is replaced, so repeated calls leave one.
void Label_Rise_Fall();
void Segment_Start_Angles();
// Omega from a shaft speed typed in rpm: the txt_Omega text of the screen that holds it; zero
// gives a warning and 1 rad/s. A speed whose cube does not fit a Single (far beyond any machine)
// is refused with a message and Omega stays as it was: returns false. Without an argument, the
// motion program screen's (its model, DS.InputData.txt_Omega).
bool Check_Omega(const std::string& txt_Omega);
bool Check_Omega();
// True when Omega in rad/s has a square and a cube a Single holds.
bool Omega_Fits(double omega);
void Omega_Powers();
void Fill_Cam_Angles(int n, int last);
void Clear_Columns(int n, int last, int first);
// ok = min <= value <= max; otherwise a warning with the message unless Quiet_Input.
void CheckInput(float value, float min, float max, bool& ok, const std::string& message);

// The row of a cam angle: nearest whole number of angle / Deltatheta, halves to even.
int Nearest_Row(double angle);
// Puts tail (a degree or power) after the program's name in a segment's description, once: an
// earlier tail is replaced and a trailing " rise"/" fall" is kept.
void Set_Description_Tail(int seg, const std::string& tail);
