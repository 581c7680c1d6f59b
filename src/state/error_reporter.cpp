// Error reporting: message text, advice per failure number, and the reporting conventions.
#include "state/error_reporter.h"

#include "state/design_state.h"
#include "state/ui_port.h"

#include <new>
#include <stdexcept>
#include <utility>

namespace velmora {

namespace {
const char* const CRLF = "\r\n";

std::string Memory_Advice(const char* what) {
    return std::string("You should try to save your model from the Home Screen's 'File' pulldown "
                       "menu, ") +
           CRLF + "then Quit this program and restart it to clear the " + what + "." + CRLF +
           "It may help to close other programs that are running at the same time." + CRLF +
           "Good luck! ";
}

bool Own_Description(int number, const std::string& description) {
    return !description.empty() && description != Err_Description(number);
}
} // namespace

std::string Error_Message(int number, const std::string& procedure,
                          const std::string& description) {
    std::string text = "Error " + std::to_string(number) + "   (" +
                       (description.empty() ? Err_Description(number) : description) +
                       ")  has occurred in " + procedure + CRLF + CRLF;
    switch (number) {
    case 7:
        // Error 7 with an account of its own is a file too large to read, not memory running out.
        if (!Own_Description(number, description)) text += Memory_Advice("memory");
        break;
    case 28:
        text += Memory_Advice("stacks");
        break;
    case 52:
        text += "The filename clicked on has a problem.  Try opening it from within the program.";
        break;
    case 53:
    case 64:
        text += "There are no files with your chosen name in the selected directory";
        break;
    case 57:
        text += "Device I/O error- bad drive or disk - please try another";
        break;
    case 61:
        text += " The floppy disk in the drive is full - please substitute another";
        break;
    case 71:
        text += "Disk not ready - is the drive empty or its door open?";
        break;
    case 32678:
        text += "Out of memory.  Close other programs and retry.";
        break;
    default:
        break;
    }
    return text;
}

void Error(int number, const std::string& procedure, const std::string& description) {
    const bool memory = number == 7 && !Own_Description(number, description);
    Ui().Report_Failure({Error_Message(number, procedure, description),
                         memory ? vbOKOnly : vbOKOnly + vbInformation, memory});
}

namespace {

// The failure number and description of the exception in flight. Anything that is not one of the
// program's own failures is still a failure of the procedure: a table indexed past its end, memory
// refused, or a defect no check foresaw. None may end the program with the design unsaved.
std::pair<int, std::string> Current_Failure() {
    try {
        throw;
    } catch (const Run_Time_Error& e) {
        return {e.Number, e.Description()};
    } catch (const std::bad_alloc&) {
        return {Err_Out_Of_Memory, ""};
    } catch (const std::length_error&) {
        return {Err_Out_Of_Memory, ""};
    } catch (const std::out_of_range&) {
        return {Err_Subscript, ""};
    } catch (const std::overflow_error&) {
        return {Err_Overflow, ""};
    } catch (...) {
        return {Err_Internal, ""};
    }
}

} // namespace

bool Trap(const std::string& procedure, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (...) {
        const auto [number, description] = Current_Failure();
        Error(number, procedure, description);
    }
    return false;
}

void Trap_Rethrow(const std::string& procedure, const std::function<void()>& body) {
    try {
        body();
    } catch (...) {
        const auto [number, description] = Current_Failure();
        Error(number, procedure, description);
        throw Run_Time_Error(number, description);
    }
}

std::string Titlebox_Text() {
    std::string text = DS.User + "\r Design No. " + std::to_string(DS.Design_No) + CRLF +
                       DS.Design_Date + "\r at " + DS.Design_Time;
    if (!DS.Data_Path.empty()) text += "\r File: " + DS.Model_Name;
    return text;
}

} // namespace velmora
