// Measured-profile files: the pair reader with its checks, the step a point count needs, the x-y
// to polar conversion with its resampling over one revolution, and the closure question.
#include "files/profile_reader.h"

#include "state/calc_questions.h"
#include "state/constants.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

namespace velmora {

namespace {
const char* const Nothing_Imported = "Nothing was imported.";

// One number of the file with the line it came from, for the messages.
struct Value {
    float Number;
    int Line;
};

void Refuse(Said& said, const std::string& text) {
    said.Say(text + "\r" + Nothing_Imported, vbOKOnly + vbExclamation);
    said.Ok = false;
}

bool Is_Blank(char c) {
    return c == ' ' || c == '\t';
}

// Splits a line into its values: separated by a comma, a tab or blanks. A line that is blank or
// starts with '#' holds none. Returns false, saying why, for a field that is not a number.
bool Line_Values(std::string_view line, int line_no, std::vector<Value>& values, Said& said) {
    size_t i = 0;
    while (i < line.size() && Is_Blank(line[i])) ++i;
    if (i == line.size() || line[i] == '#') return true;
    while (i < line.size()) {
        const size_t start = i;
        while (i < line.size() && line[i] != ',' && !Is_Blank(line[i])) ++i;
        const std::string_view field = line.substr(start, i - start);
        while (i < line.size() && Is_Blank(line[i])) ++i;
        const bool comma = i < line.size() && line[i] == ',';
        if (comma) ++i;
        while (i < line.size() && Is_Blank(line[i])) ++i;
        if (field.empty() && !(comma == false && i == line.size())) {
            // Two commas in a row, or a line that starts with one.
            Refuse(said, "Line " + CStr(line_no) + " of the profile file has an empty field.");
            return false;
        }
        if (field.empty()) break;
        double number = 0;
        bool ok = Number_Length(field) == field.size();
        if (ok) {
            try {
                number = Val(field);
                ok = std::fabs(number) <= 3.4e38;
            } catch (const Run_Time_Error&) {
                ok = false;
            }
        }
        if (!ok) {
            Refuse(said, "Line " + CStr(line_no) + " of the profile file holds \"" +
                             Excerpt(field) + "\", which is not a number.");
            return false;
        }
        values.push_back({static_cast<float>(number), line_no});
    }
    return true;
}

bool Read_Values(Seq_Reader& file, std::vector<Value>& values, Said& said) {
    int line_no = 0;
    while (!file.Eof()) {
        std::string line;
        file.Line_Input(line);
        ++line_no;
        if (line_no == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (!Line_Values(line, line_no, values, said)) return false;
    }
    return true;
}

std::string Count_Text(int n) {
    return "There are " + Str(n) + " data sets in this file. \r";
}

// The cam angles of polar data: from 0, rising, within one revolution.
bool Check_Angles(const std::vector<Value>& values, Said& said) {
    const Value& first = values[0];
    if (std::fabs(first.Number) > 1e-4f) {
        Refuse(said, "The first cam angle of the profile file (line " + CStr(first.Line) +
                         ") must be 0 degrees; it is " + CStr(first.Number) + ".");
        return false;
    }
    for (size_t i = 2; i < values.size(); i += 2) {
        const Value &a = values[i], &before = values[i - 2];
        if (a.Number <= before.Number) {
            Refuse(said, "The cam angles of the profile file must rise from pair to pair: line " +
                             CStr(a.Line) + " holds " + CStr(a.Number) + " after " +
                             CStr(before.Number) + " on line " + CStr(before.Line) + ".");
            return false;
        }
    }
    const Value& last = values[values.size() - 2];
    if (last.Number > 360.001f) {
        Refuse(said, "The cam angles of the profile file must lie within one revolution, 0 to 360 "
                     "degrees: line " +
                         CStr(last.Line) + " holds " + CStr(last.Number) + ".");
        return false;
    }
    return true;
}

// The scatter of measured values, from their second differences (robust: the median), which a
// smooth profile keeps small and noise does not.
double Scatter(const std::vector<float>& v) {
    std::vector<double> d2;
    for (size_t i = 1; i + 1 < v.size(); ++i)
        d2.push_back(std::fabs(static_cast<double>(v[i - 1]) - 2.0 * v[i] + v[i + 1]));
    if (d2.empty()) return 0;
    std::nth_element(d2.begin(), d2.begin() + d2.size() / 2, d2.end());
    return 1.4826 * d2[d2.size() / 2] / std::sqrt(6.0);
}
} // namespace

bool Check_Closure(const std::vector<float>& values, Said& said) {
    const float first = values.front(), last = values.back();
    if (first == last) return true;
    double largest = 0;
    for (float v : values) largest = std::max(largest, static_cast<double>(std::fabs(v)));
    const double scatter = Scatter(values);
    const double gap = std::fabs(static_cast<double>(last) - first);
    // Within the scatter, or within single-precision rounding of the values, it is noise.
    if (gap <= 4 * scatter || gap <= 1e-6 * largest) return true;
    const std::string text =
        "The profile does not close on itself: its last value differs from its first by " +
        CStr(static_cast<float>(gap)) + ",\rmore than the scatter of the data (about " +
        CStr(static_cast<float>(scatter)) + ").\r" +
        "The cubic spline needs a closed function and will take the first value as the last.\r\r" +
        "Go on with this profile?";
    return Ask(Calc_Question::Close_Profile, text, vbOKCancel + vbExclamation, said) == vbOK;
}

bool Step_For_Count(int M, int num_points, std::string& list_text, float& step) {
    if (M <= num_points || M > Max_Profile_Pairs - 1) return false;
    if (M <= 720)
        list_text = "0.50", step = 0.5f;
    else if (M <= 1440)
        list_text = "0.25", step = 0.25f;
    else
        list_text = "0.125", step = 0.125f;
    return true;
}

bool Resample_Polar(int M, const std::vector<float>& A, const std::vector<float>& R,
                    std::vector<float>& Out_A, std::vector<float>& Out_R, Said& said) {
    // Two points of either neighbouring revolution pad the ends, so that every angle of the
    // revolution has an interval.
    std::vector<double> T(static_cast<size_t>(M) + 6), P(T.size());
    T[0] = A[M - 2] - 360.0, T[1] = A[M - 1] - 360.0, P[0] = R[M - 2], P[1] = R[M - 1];
    for (int i = 0; i <= M; ++i) T[i + 2] = A[i], P[i + 2] = R[i];
    T[M + 3] = A[1] + 360.0, T[M + 4] = A[2] + 360.0, P[M + 3] = R[1], P[M + 4] = R[2];
    Out_A.assign(static_cast<size_t>(M) + 1, 0);
    Out_R.assign(static_cast<size_t>(M) + 1, 0);
    const bool sorted = std::is_sorted(T.begin(), T.begin() + M + 1);
    int lo = -1;
    for (int j = 0; j <= M; ++j) {
        // The output spans one revolution whatever the count, not j whole degrees.
        const double angle = j * 360.0 / M;
        Out_A[j] = static_cast<float>(angle);
        // The last padded point at or below the angle.
        if (sorted) {
            while (lo + 1 <= M && T[lo + 1] <= angle) ++lo;
        } else {
            lo = -1;
            for (int k = 0; k <= M; ++k)
                if (T[k] <= angle) lo = k;
        }
        const double dT = lo < 0 ? 0.0 : T[lo + 1] - T[lo];
        if (dT == 0) {
            // The file is refused before anything of the design changed; no stop flag is left.
            said.Say("Something is wrong with the solution - cannot continue",
                     vbOKOnly + vbExclamation);
            said.Ok = false;
            return false;
        }
        Out_R[j] = static_cast<float>((P[lo + 1] - P[lo]) * (angle - T[lo]) / dT + P[lo]);
    }
    Out_R[M] = Out_R[0];
    return true;
}

bool XY_To_Polar(int M, std::vector<float>& First, std::vector<float>& Second, float& Shift_Angle,
                 Said& said) {
    std::vector<float> R(static_cast<size_t>(M) + 1), Ang(R.size());
    for (int i = 0; i <= M; ++i) {
        const Polar_Form p = Cart_to_Polar(First[i], Second[i]);
        R[i] = static_cast<float>(p.R);
        Ang[i] = FN_Modulo(static_cast<float>(p.Theta_Deg), 360);
    }
    int k = 0; // where the angle passes 360 back to 0 (the last such drop)
    for (int j = 0; j <= M - 1; ++j)
        if (Ang[j + 1] < Ang[j]) k = j + 1;
    Shift_Angle = Ang[k];
    std::vector<float> R2(2 * static_cast<size_t>(M) + 2), A2(R2.size());
    for (int i = 0; i <= M; ++i) {
        R2[i] = R[i], A2[i] = Ang[i];
        R2[i + M] = R[i], A2[i + M] = Ang[i];
    }
    std::vector<float> Rr(static_cast<size_t>(M) + 1), Ar(Rr.size());
    for (int i = 0; i <= M; ++i) Rr[i] = R2[k + i], Ar[i] = A2[k + i];
    return Resample_Polar(M, Ar, Rr, First, Second, said);
}

namespace {
std::optional<Profile_Read> Read_From(Seq_Reader& file, const Profile_Read_Options& options,
                                      Said& said) {
    std::vector<Value> values;
    if (!Read_Values(file, values, said)) return std::nullopt;
    if (values.size() % 2 != 0) {
        // An odd count of values: only the incomplete last pair is dropped.
        said.Say("Attempted to read past end of file. Please check your data.  Result may be "
                 "corrupted.  ",
                 vbOKOnly + vbInformation);
        values.pop_back();
    }
    const int n = static_cast<int>(values.size() / 2);
    if (n > Max_Profile_Pairs) {
        said.Say(Count_Text(n) + "Cannot have more than 2881 for this routine.", vbOKOnly);
        said.Ok = false;
        return std::nullopt;
    }
    if (n < Min_Profile_Pairs) {
        said.Say(Count_Text(n) + "At least 3 are needed for this routine.", vbOKOnly);
        said.Ok = false;
        return std::nullopt;
    }
    const bool polar = options.Coord_Type != Profile_Coords::XY;
    if (polar && !Check_Angles(values, said)) return std::nullopt;

    Profile_Read read;
    read.Num_Data = n;
    const int M = n - 1;
    read.Deltatheta = options.Deltatheta;
    read.Num_Points = options.Num_Points;
    std::string list_text;
    float step = 0;
    if (Step_For_Count(M, options.Num_Points, list_text, step)) {
        read.Deltatheta = step;
        read.Num_Points = CInt(360 / step);
        read.Step_Raised = true;
    }
    for (int i = 0; i < n; ++i) {
        read.First.push_back(values[2 * i].Number);
        read.Second.push_back(values[2 * i + 1].Number);
    }
    if (!polar) {
        read.Has_Shift_Angle = true;
        if (!XY_To_Polar(M, read.First, read.Second, read.Shift_Angle, said)) return std::nullopt;
    }
    for (int i = 0; i <= M; ++i) {
        read.Angle_Deg.push_back(read.First[i]);
        read.Angle_Rad.push_back(static_cast<float>(read.First[i] * Deg_To_Rad));
        read.Disp.push_back(read.Second[i]);
    }
    const auto [low, high] = std::minmax_element(read.Disp.begin(), read.Disp.end());
    read.Smallest = *low;
    read.Lift = *high - *low;
    if (options.Normalize)
        for (float& v : read.Disp) v -= read.Smallest;
    // Values near the largest Single can pass the reader and still overflow in the conversion
    // from x-y points, the lift or the normalising: nothing beyond a Single enters the design.
    const auto finite = [](float v) { return std::isfinite(v); };
    if (!std::isfinite(read.Lift) || !std::all_of(read.First.begin(), read.First.end(), finite) ||
        !std::all_of(read.Disp.begin(), read.Disp.end(), finite)) {
        Refuse(said, "The values of the profile file are too large to work with.");
        return std::nullopt;
    }
    read.Disp_Raw = read.Disp;
    // The periodic spline needs the function closed; the Fourier series takes it unclosed.
    if (options.Interp_Method == 1 || options.Interp_Method == 3) {
        if (!Check_Closure(read.Disp, said)) {
            said.Ok = false;
            return std::nullopt;
        }
        read.Disp[M] = read.Disp[0];
        read.Closed = true;
    }
    return read;
}

} // namespace

namespace {
// The top of every profile read: a failure none of the checks foresaw (a line longer than any
// file of the program has, a value no conversion holds) is reported and refuses the file like
// any other fault of it. Nothing of the design has changed by then.
std::optional<Profile_Read> Read_Guarded(const std::function<Seq_Reader()>& open,
                                         const Profile_Read_Options& options,
                                         const std::string& reporter, Said& said) {
    std::optional<Profile_Read> read;
    bool opened = false;
    const bool through = Trap(reporter, [&] {
        Seq_Reader file = open();
        opened = true;
        read = Read_From(file, options, said);
    });
    if (!through && opened) Refuse(said, "The profile file could not be read.");
    if (!through || !read) said.Ok = false;
    return through ? read : std::nullopt;
}
} // namespace

std::optional<Profile_Read> Read_Profile_Text(const std::string& text,
                                              const Profile_Read_Options& options, Said& said) {
    return Read_Guarded([&] { return Seq_Reader::From_Text(text); }, options, "Read_Profile_Text",
                        said);
}

std::optional<Profile_Read> Read_Profile_File(const std::string& path,
                                              const Profile_Read_Options& options,
                                              const std::string& reporter, Said& said) {
    return Read_Guarded([&] { return Seq_Reader::Open(path); }, options, reporter, said);
}

} // namespace velmora
