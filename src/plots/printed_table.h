// The printed table (paged, with a header on every page and page numbers) and the tab-delimited
// print file: the chosen variables at every Printstep-th row of the chosen range.
#pragma once

#include "state/program_hooks.h"

#include <functional>
#include <optional>
#include <string>

namespace velmora {

// A line printer: the printed table goes out line by line in character cells of one font.
class Text_Printer {
public:
    virtual ~Text_Printer() = default;
    virtual void Print_Line(const std::string& line) = 0;
    virtual void New_Page() = 0;
    virtual void End_Doc() = 0;
    virtual int Page() const = 0; // the number of the page being printed, from 1
};

// The rows a table prints: Print_First to Print_Last by the returned step (at least 1). In
// Fourier and time modes the step is 1 and Printstep is left at 1.
int Print_Range();

void Print_Header(Text_Printer& printer, int& line_count);
void Print_to_Printer(Text_Printer& printer);
// The print file's text, lines ending in CR LF: its header, and the whole file (empty after a
// reported failure).
std::string Print_File_Header();
std::optional<std::string> Print_to_File();
// Writes the print file to path through a temporary file, so a failed write leaves any old file;
// the design's own path and name stay. Returns false after reporting a failure.
bool Save_Print_File(const std::string& path);

// The date and time the tables print; tests fix them.
extern Program_Hook<std::function<std::string()>> Print_Date, Print_Time;

} // namespace velmora
