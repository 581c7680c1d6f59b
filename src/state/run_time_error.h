// The failure raised inside a procedure and caught at its boundary, where it is reported through
// Error() with the procedure's reporting name. C++ raises none of these by itself: each is thrown
// by an explicit check (a zero divisor, a root of a negative, an index out of range, a file fault).
#pragma once

#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <string>

namespace velmora {

// Failure numbers of the old run time that the procedures raise and the reporter advises on.
enum Err_Number : int {
    Err_Invalid_Call = 5,
    Err_Overflow = 6,
    Err_Out_Of_Memory = 7,
    Err_Subscript = 9,
    Err_Division_By_Zero = 11,
    Err_Type_Mismatch = 13,
    Err_Out_Of_Stack = 28,
    Err_Internal = 51, // a defect of the program itself
    Err_Bad_File_Name_Or_Number = 52,
    Err_File_Not_Found = 53,
    Err_Device_IO = 57,
    Err_Bad_Record_Length = 59, // a line longer than any file of the program has
    Err_Disk_Full = 61,
    Err_Input_Past_End = 62,
    Err_Bad_File_Name = 64,
    Err_Disk_Not_Ready = 71,
    Err_Path_File_Access = 75,
    Err_Path_Not_Found = 76,
    Err_Cancel = 32755, // a common dialog's Cancel: callers leave silently
};

// The standard description of a failure number ("Division by zero" for 11).
std::string Err_Description(int number);

struct Run_Time_Error : std::runtime_error {
    explicit Run_Time_Error(int number, std::string description = {})
        : std::runtime_error(description.empty() ? Err_Description(number) : description),
          Number(number) {}
    int Number;
    std::string Description() const { return what(); }
};

// Explicit checks for the faults the old run time raised on its own.
[[noreturn]] void Raise_Division_By_Zero();
[[noreturn]] void Raise_Subscript();

inline double Checked_Div(double num, double den) {
    if (den == 0.0) [[unlikely]]
        Raise_Division_By_Zero();
    return num / den;
}
// The faults themselves, out of line so the checks below stay small enough to inline into the
// per-point loops.
[[noreturn]] void Raise_Invalid_Call();
[[noreturn]] void Raise_Overflow();

// Error 5 for a negative or NaN argument.
inline double Checked_Sqrt(double x) {
    if (!(x >= 0.0)) [[unlikely]]
        Raise_Invalid_Call();
    return std::sqrt(x);
}
// True when x converts to a single without error 6: finite and within range (NaN fails the
// comparison too).
inline bool Fits_Single(double x) {
    return std::fabs(x) <= static_cast<double>(FLT_MAX);
}
// Error 6 when x does not fit a single (or is NaN).
inline float To_Single(double x) {
    if (!Fits_Single(x)) [[unlikely]]
        Raise_Overflow();
    return static_cast<float>(x);
}
// Error 6 outside the 32-bit range; rounds half to even (the default rounding mode).
inline int To_Integer(double x) {
    // Below 2^51 in magnitude, adding and taking away 1.5 x 2^52 leaves x rounded to a whole
    // number, halves to even, as nearbyint does in the default mode, without a library call on
    // every point of a table. Anything larger (NaN included) is far outside the range.
    if (!(std::fabs(x) < 0x1p51)) [[unlikely]]
        Raise_Overflow();
    const double r = (x + 0x1.8p52) - 0x1.8p52;
    if (!(r <= 2147483647.0 && r >= -2147483648.0)) [[unlikely]]
        Raise_Overflow();
    return static_cast<int>(r);
}

} // namespace velmora
