// The segment calculation driver.
#include "engine/segment_driver.h"

#include "engine/cam_laws.h"
#include "engine/law_frame.h"
#include "engine/program_codes.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/time_base.h"
#include "state/ui_port.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmora {

namespace {
const std::string Rise_Word = " rise", Fall_Word = " fall";

bool Ends_With(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Removes a trailing " rise" or " fall" and returns it.
std::string Take_Rise_Fall_Word(std::string& description) {
    for (const std::string* word : {&Rise_Word, &Fall_Word})
        if (Ends_With(description, *word)) {
            description.erase(description.size() - word->size());
            return *word;
        }
    return {};
}

int Checked_Segment(int seg) {
    if (seg < 0 || seg > Max_Segments) throw Run_Time_Error(Err_Subscript);
    return seg;
}

bool Is_Dwell(int seg) {
    return DS.Rise_Fall_Dwell[seg] == Motion_Kind::Dwell || DS.Seg_Program[seg] == Code_Dwell;
}
} // namespace

int Nearest_Row(double angle) {
    return To_Integer(angle / DS.Deltatheta);
}

Said Check_Segment_Beta(int seg) {
    Checked_Segment(seg);
    if (DS.Beta_Deg[seg] != 0 || Is_Dwell(seg)) return {};
    return Refusal("Something wrong - Beta is zero for this segment", vbOKOnly);
}

Said Calc_Segment(int seg) {
    Checked_Segment(seg);
    const int code = DS.Seg_Program[seg];
    const bool has_law = code >= Code_SHM && code <= Last_Motion_Code && code != Code_Polynomial &&
                         code != Code_B_Spline;
    if (has_law) {
        Said beta = Check_Segment_Beta(seg);
        if (!beta) return beta;
    }
    // An open end position belongs to the polynomial segment whose conditions left it open; a law
    // always reaches its own end, so its lift must not be taken from the table.
    if (has_law) DS.End_Position_Open = false;
    // The dwell holds the lift it is run at as its record's displacement.
    if (code == Code_Dwell) DS.Total_Displacement[seg] = DS.Lift;
    Run_Cam_Law(code, DS.Full_Half[seg], DS.Which_half[seg], Frame_Of(seg, DS.Lift));
    Segment_Results(seg);
    Refresh_Spread();
    return {};
}

namespace {
// Open while a whole program is computed: its rows take the spread once, after the last.
bool Spread_Held = false;
} // namespace

void Refresh_Spread() {
    if (!Spread_Held) DS.Liftmax = Column_Extremes(DS.Cam_Data, 1, 1, DS.Num_Points);
}

Held_Spread::Held_Spread() : Outer(Spread_Held) {
    Spread_Held = true;
}

Held_Spread::~Held_Spread() {
    Spread_Held = Outer;
}

Law_Frame Frame_Of(int seg, float lift) {
    const int s = Checked_Segment(seg);
    Law_Frame f;
    f.Seg = s;
    f.Lift = lift;
    f.Beta = DS.Beta_Deg[s];
    // The square and the cube as singles, as the record's working values always were.
    const float b = DS.Beta_Rad[s], b2 = b * b, b3 = b2 * b;
    f.b1 = b, f.b2 = b2, f.b3 = b3, f.b4 = f.b2 * f.b2;
    f.Fall = DS.Rise_Fall_Dwell[s] == Motion_Kind::Fall;
    return f;
}

void Store_Point(float theta, const Point_Values& point) {
    Segment_Store(DS.Seg).Put(theta, point);
}

Segment_Store::Segment_Store(int seg, float span) {
    const int s = Checked_Segment(seg);
    Shift = DS.Shift[s];
    Base_Shift = DS.Base_Shift[s];
    Step_ = DS.Deltatheta;
    int exponent = 0;
    if (Step_ > 0 && std::frexp(Step_, &exponent) == 0.5f) Inverse_Step = 1.0 / Step_;
    const Table_Factors f = Table_Factors_For(DS.Time_Base, DS.Omega);
    FV = f.V, FA = f.A, FJ = f.J, FP = f.P;
    Motion = DS.Motion;
    VB_Array2<float>& t = DS.Cam_Data;
    // Without every column, a positive step or a motion table, every point goes the checked way.
    if (!(span >= 0) || !(Step_ > 0) || !Motion || t.LBound(1) > 0 || t.UBound(1) < 17) return;
    // The rows rise with theta, so those of 0 and span bound them all.
    const double low = Quotient(0.0f + Shift), high = Quotient(span + Shift);
    First_Row = t.LBound(2);
    const int Last_Row = t.UBound(2);
    if (!(low >= First_Row - 0.5 && high <= Last_Row + 0.5)) return;
    if (To_Integer(low) < First_Row || To_Integer(high) > Last_Row) return;
    Span = span;
    Angle = &t.Run(0, First_Row, Last_Row)[First_Row];
    S_Col = &t.Run(1, First_Row, Last_Row)[First_Row];
    V_Col = &t.Run(2, First_Row, Last_Row)[First_Row];
    A_Col = &t.Run(3, First_Row, Last_Row)[First_Row];
    J_Col = &t.Run(4, First_Row, Last_Row)[First_Row];
    P_Col = &t.Run(17, First_Row, Last_Row)[First_Row];
}

void Segment_Store::Checked_Put(float theta, const Point_Values& point) {
    const float a = theta + Shift;
    const int row = To_Integer(static_cast<double>(a) / Step_);
    const float s = To_Single(static_cast<double>(point.S) + Base_Shift);
    const float v = To_Single(point.V * FV), acc = To_Single(point.A * FA),
                j = To_Single(point.J * FJ), p = To_Single(point.P * FP);
    Put_Row(row, a, {s, v, acc, j, p});
}

void Segment_Store::Put_Row(int row, float angle, const Point_Values& values) {
    VB_Array2<float>& t = DS.Cam_Data;
    t(0, row) = angle;
    t(1, row) = values.S;
    t(2, row) = values.V;
    t(3, row) = values.A;
    t(4, row) = values.J;
    t(17, row) = values.P;
    if (!Motion) {
        DS.Data_Row44(row) = values.S;
        t(44, row) = values.S;
        DS.Ext_Force_Calc = true;
    }
}

void Segment_Results(int seg) {
    const int s = Checked_Segment(seg);
    const float end = DS.Beta_Deg[s] + DS.Shift[s];
    int first = Nearest_Row(DS.Shift[s]), last = Nearest_Row(end);
    // A dwell's end rows belong to its neighbours too: its values are read just inside. A dwell
    // shorter than two steps has no inside rows and keeps its end rows.
    if (DS.Rise_Fall_Dwell[s] == Motion_Kind::Dwell) {
        if (first + 1 <= last - 1) ++first, --last;
    }
    for (int k = 0; k <= 3; ++k) {
        DS.Firstlast(s, 1, k) = DS.Cam_Data(k + 1, first);
        DS.Firstlast(s, 2, k) = DS.Cam_Data(k + 1, last);
    }
    if (DS.Rise_Fall_Dwell[s] != Motion_Kind::Dwell && DS.End_Position_Open)
        DS.Lift = DS.Cam_Data(Col_Displacement, last);
}

namespace {
// Each value taken only when it is strictly beyond the extreme so far, so a NaN is passed over.
void Scan_One_By_One(const float* x, int i, int count, float& largest, float& smallest) {
    for (; i < count; ++i) {
        largest = x[i] > largest ? x[i] : largest;
        smallest = x[i] < smallest ? x[i] : smallest;
    }
}

// Zero extremes give +0 whatever the signs of zero the lanes kept, as the single scan gives.
float Spread(float largest, float smallest) {
    return largest == 0 && smallest == 0 ? 0.0f : largest - smallest;
}
} // namespace

float Column_Extremes_One_By_One(const VB_Array2<float>& table, int column, double first,
                                 double last) {
    float largest = table(column, 1), smallest = largest;
    const int from = To_Integer(first), to = To_Integer(last);
    if (from <= to) {
        const auto run = table.Run(column, from, to);
        Scan_One_By_One(&run[from], 0, to - from + 1, largest, smallest);
    }
    return Spread(largest, smallest);
}

float Column_Extremes(const VB_Array2<float>& table, int column, double first, double last) {
#if defined(__SSE2__)
    float largest = table(column, 1), smallest = largest;
    const int from = To_Integer(first), to = To_Integer(last);
    if (from <= to) {
        // Run after every segment, so the column is scanned sixteen lanes at a time, in four
        // independent chains each way so the comparisons overlap. Each lane takes a value only
        // when it is strictly beyond the lane's extreme, as the one-by-one scan does (MAXPS and
        // MINPS keep their second operand when the first is not beyond it, a NaN included): a NaN
        // is passed over and the extremes are the same values, whatever the lane that found them.
        const auto run = table.Run(column, from, to);
        const float* x = &run[from];
        const int count = to - from + 1;
        int i = 0;
        const __m128 start = _mm_set1_ps(largest);
        __m128 hi0 = start, hi1 = start, hi2 = start, hi3 = start;
        __m128 lo0 = start, lo1 = start, lo2 = start, lo3 = start;
        for (; i + 16 <= count; i += 16) {
            const __m128 a = _mm_loadu_ps(x + i), b = _mm_loadu_ps(x + i + 4),
                         c = _mm_loadu_ps(x + i + 8), d = _mm_loadu_ps(x + i + 12);
            hi0 = _mm_max_ps(a, hi0), hi1 = _mm_max_ps(b, hi1);
            hi2 = _mm_max_ps(c, hi2), hi3 = _mm_max_ps(d, hi3);
            lo0 = _mm_min_ps(a, lo0), lo1 = _mm_min_ps(b, lo1);
            lo2 = _mm_min_ps(c, lo2), lo3 = _mm_min_ps(d, lo3);
        }
        float hi[16], lo[16];
        _mm_storeu_ps(hi, hi0), _mm_storeu_ps(hi + 4, hi1);
        _mm_storeu_ps(hi + 8, hi2), _mm_storeu_ps(hi + 12, hi3);
        _mm_storeu_ps(lo, lo0), _mm_storeu_ps(lo + 4, lo1);
        _mm_storeu_ps(lo + 8, lo2), _mm_storeu_ps(lo + 12, lo3);
        for (int k = 0; k < 16; ++k) {
            largest = hi[k] > largest ? hi[k] : largest;
            smallest = lo[k] < smallest ? lo[k] : smallest;
        }
        Scan_One_By_One(x, i, count, largest, smallest);
    }
    return Spread(largest, smallest);
#else
    return Column_Extremes_One_By_One(table, column, first, last);
#endif
}

void Label_Rise_Fall() {
    for (int i = 1; i <= DS.Num_Segments && i <= Max_Segments; ++i) {
        const Motion_Kind kind = DS.Rise_Fall_Dwell[i];
        if (kind != Motion_Kind::Rise && kind != Motion_Kind::Fall) continue;
        std::string& d = DS.Seg_Description[i];
        Take_Rise_Fall_Word(d);
        d += kind == Motion_Kind::Rise ? Rise_Word : Fall_Word;
    }
}

void Set_Description_Tail(int seg, const std::string& tail) {
    std::string& d = DS.Seg_Description[Checked_Segment(seg)];
    const std::string word = Take_Rise_Fall_Word(d);
    const int entry = Program_Entry_Of(DS.Prog_Code[seg]);
    if (entry >= 0 && d.starts_with(Program_Table[entry].Seg_Description))
        d = Program_Table[entry].Seg_Description;
    else if (Ends_With(d, tail))
        d.erase(d.size() - tail.size());
    d += tail + word;
}

void Segment_Start_Angles() {
    DS.Shift[1] = 0;
    DS.Gamma[1] = DS.Beta_Deg[1];
    for (int i = 2; i <= DS.Num_Segments && i <= Max_Segments; ++i) {
        DS.Shift[i] = DS.Beta_Deg[i - 1] + DS.Shift[i - 1];
        DS.Gamma[i] = DS.Beta_Deg[i] + DS.Shift[i];
    }
}

bool Omega_Fits(double omega) {
    const double magnitude = std::fabs(omega);
    return magnitude * magnitude * magnitude <= static_cast<double>(FLT_MAX);
}

Said Check_Omega(const std::string& txt_Omega) {
    const double omega = Val(txt_Omega) * 3.141592654 / 30;
    if (!Omega_Fits(omega))
        return Refusal(" Shaft Omega is too large - Please check", vbOKOnly + vbExclamation);
    Said said;
    DS.Omega = static_cast<float>(omega);
    if (DS.Omega == 0) {
        said.Say(" Shaft Omega cannot be zero - Please check", vbOKOnly + vbExclamation);
        DS.Omega = DS.Omega_Squared = DS.Omega_Cubed = 1.0f;
    }
    return said;
}

Said Check_Omega() {
    return Check_Omega(DS.InputData.txt_Omega);
}

std::string Omega_Box_Text(float omega) {
    const float rpm = static_cast<float>(omega * 30 / 3.141592654);
    return CStr(FNRound(rpm, rpm >= 1000 ? 0 : 2));
}

Said Take_Omega_Box() {
    const std::string& text = DS.InputData.txt_Omega;
    if (Val(text) == Val(Omega_Box_Text(DS.Omega))) return {};
    return Check_Omega(text);
}

void Omega_Powers() {
    DS.Omega_Squared = DS.Omega * DS.Omega;
    DS.Omega_Cubed = DS.Omega_Squared * DS.Omega;
}

void Clear_Columns(int n, int last, int first) {
    if (n < 0) return;
    VB_Array2<float>& t = DS.Cam_Data;
    // Column by column: each column of the table lies in one piece.
    for (int col = first; col <= last; ++col) {
        if (col == Col_Torque && !DS.Torque_Start_Fresh) continue; // torques accumulate
        const auto c = t.Run(col, 0, n);
        std::fill(c.At_First, c.At_First + n + 1, 0.0f);
    }
    const auto row44 = t.Run(44, 0, n);
    for (int row = 0; row <= n; ++row) row44[row] = DS.Data_Row44(row);
}

void Fill_Cam_Angles(int n, int last) {
    float a = 0;
    for (int row = 0; row <= n; ++row) {
        DS.Cam_Data(Col_Cam_Angle, row) = a;
        a += DS.Deltatheta;
    }
    Clear_Columns(n, last, 1);
}

Said CheckInput(float value, float min, float max, const std::string& message) {
    if (min <= value && value <= max) return {};
    return DS.Quiet_Input ? Said{false, {}} : Refusal(message, vbOKOnly + vbExclamation);
}

} // namespace velmora
