// The common error reporter, the identity header of result screens and the print confirmations.
#pragma once

#include "state/run_time_error.h"

#include <functional>
#include <string>

// Reports a trapped failure: "Error n   (description)  has occurred in name", advice by number.
// An empty description takes the standard text of the number.
void Error(int number, const std::string& procedure, const std::string& description = "");
// The message Error shows, without showing it.
std::string Error_Message(int number, const std::string& procedure, const std::string& description);

// Runs body inside a procedure's failure trap: a Run_Time_Error is reported under the given name
// and ends the procedure. Returns false when a failure was reported.
bool Trap(const std::string& procedure, const std::function<void()>& body);
// As Trap, for the shared numeric routines: report, then raise the same failure to the caller.
void Trap_Rethrow(const std::string& procedure, const std::function<void()>& body);

// The caption Titlebox puts on a result screen's lbl_Header.
std::string Titlebox_Text();

// Yes/No questions before a screen goes to the printer: 6 Yes, 7 No.
int Confirm_Direct_Print();
int Confirm_Screen_Print();
