// Failure descriptions and the checked conversions that stand in for the run time's own traps.
#include "state/run_time_error.h"

#include <cfloat>
#include <cmath>

namespace velmora {

// Maps failure numbers to fixed texts and throws the numbered failures on behalf of explicit
// checks, keeping no state. Each Raise function hands Run_Time_Error only a number; as the
// description is then empty, the constructor comes back to Err_Description for the text.
// Checked_Div(1, 0) thus ends as a failure with Number 11 and what() "Division by zero".
std::string Err_Description(int number) {
    switch (number) {
    case 3:
        return "Return without GoSub";
    case 5:
        return "Invalid procedure call or argument";
    case 6:
        return "Overflow";
    case 7:
        return "Out of memory";
    case 9:
        return "Subscript out of range";
    case 10:
        return "This array is fixed or temporarily locked";
    case 11:
        return "Division by zero";
    case 13:
        return "Type mismatch";
    case 14:
        return "Out of string space";
    case 28:
        return "Out of stack space";
    case 35:
        return "Sub or Function not defined";
    case 48:
        return "Error in loading DLL";
    case 51:
        return "Internal error";
    case 52:
        return "Bad file name or number";
    case 53:
        return "File not found";
    case 54:
        return "Bad file mode";
    case 55:
        return "File already open";
    case 57:
        return "Device I/O error";
    case 58:
        return "File already exists";
    case 59:
        return "Bad record length";
    case 61:
        return "Disk full";
    case 62:
        return "Input past end of file";
    case 63:
        return "Bad record number";
    case 67:
        return "Too many files";
    case 68:
        return "Device unavailable";
    case 70:
        return "Permission denied";
    case 71:
        return "Disk not ready";
    case 75:
        return "Path/File access error";
    case 76:
        return "Path not found";
    case 91:
        return "Object variable or With block variable not set";
    case 380:
        return "Invalid property value";
    case 482:
        return "Printer error";
    case 32755:
        return "Cancel was selected.";
    // A number without a case still gets a text, so a failure built from a number alone never has
    // an empty what().
    default:
        return "Application-defined or object-defined error";
    }
}

void Raise_Invalid_Call() {
    throw Run_Time_Error(Err_Invalid_Call);
}

// To_Single and To_Integer both end here, NaN included. To_Integer tests its range after rounding,
// so 2147483647.4 passes as 2147483647 while 2147483647.5 rounds to 2147483648 and raises.
void Raise_Overflow() {
    throw Run_Time_Error(Err_Overflow);
}

// Checked_Div compares with 0.0, so a divisor of -0.0 arrives here too, and 0/0 raises 11 instead
// of giving NaN.
void Raise_Division_By_Zero() {
    throw Run_Time_Error(Err_Division_By_Zero);
}

void Raise_Subscript() {
    throw Run_Time_Error(Err_Subscript);
}

} // namespace velmora
