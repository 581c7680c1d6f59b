// The common error reporter and the identity header of result screens.
#pragma once

#include "state/run_time_error.h"

#include <functional>
#include <string>

namespace velmora {

// Reports a trapped failure through the port (Ui_Port::Report_Failure), with advice by number:
// "Error n   (description)  has occurred in name".
// An empty description takes the standard text of the number. An error 7 with a description of
// its own (a file too large to read, which says what to do) is no shortage of memory: no advice
// to restart, no return to the home screen.
void Error(int number, const std::string& procedure, const std::string& description = "");
// The message Error shows, without showing it.
std::string Error_Message(int number, const std::string& procedure, const std::string& description);

// Runs body inside a procedure's failure trap: any failure is reported under the given name and
// ends the procedure; the program goes on. A Run_Time_Error keeps its number; an index past a
// table's end is error 9, memory refused 7, anything else 51. Returns false when a failure was
// reported.
bool Trap(const std::string& procedure, const std::function<void()>& body);
// As Trap, for the shared numeric routines: report, then raise the failure to the caller as a
// Run_Time_Error of the same number.
void Trap_Rethrow(const std::string& procedure, const std::function<void()>& body);

// The caption Titlebox puts on a result screen's lbl_Header.
std::string Titlebox_Text();

} // namespace velmora
