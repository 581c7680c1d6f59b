// The printed table and the print file. Both visit the same rows as the data grid; time tables
// start at the first saved point, and Fourier tables show the harmonic number in the first column.
#include "plots/printed_table.h"

#include "plots/plot_math.h"
#include "plots/print_lines.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace velmora {

// Turns the current results in DS into a table, sent to a Text_Printer line by line or gathered as
// one tab-separated string. Both routes first call Print_Range, which stores the row limits in DS
// and returns the step, then write a header and walk the rows. Value picks the number for a column
// from the time results or the cam data. Saving adds a disk step that starts only once the whole
// text has been built. The date and time come through replaceable hooks, so a table can be
// reproduced exactly.
Program_Hook<std::function<std::string()>> Print_Date = [] { return Today_Text(); };
Program_Hook<std::function<std::string()>> Print_Time = [] { return Now_Text(); };

namespace {

const std::string CRLF = "\r\n";

std::string Caption(int j) {
    return DS.PrintSelect.lbl_Function[static_cast<size_t>(j)];
}

// Takes two lookups: the slot gives a code, and the code gives the unit label. Slots count from 1
// here, while Caption counts the same columns from 0.
std::string Slot_Unit(int j) {
    return Checked_At(DS.Unit_Labels, Checked_At(DS.Plot_Slot_Codes, j));
}

std::string Abscissa_Heading() {
    return DS.Time_Mode ? "Time" : "Angle";
}

std::string Abscissa_Unit() {
    // Tested before Time_Mode, so the unit reads Harmonic even if both flags are set.
    if (DS.FFT_Mode) return "Harmonic";
    if (DS.Time_Mode) return "sec";
    return DS.Unit_Labels[0];
}

// Value of printed variable j (1 to 4) at table row r.
float Value(int j, int r) {
    // Time results are indexed by variable and saved point; otherwise the slot's code is the
    // column of Cam_Data, the same code that Slot_Unit uses for the unit.
    if (DS.Time_Mode) return DS.Y_Array(Checked_At(DS.Plot_Var_Index, j), r);
    return DS.Cam_Data(Checked_At(DS.Plot_Slot_Codes, j), r);
}

// The limit of four matches the four format patterns and the four headings. With 0 the rows hold
// only their first column.
int Print_Count() {
    return std::clamp(DS.Num_Print_Vars, 0, 4);
}

// Emptying the list lets a cursor be filled again without sending its earlier lines twice.
void Flush(Print_Cursor& c, Text_Printer& p) {
    for (const auto& l : c.Lines) p.Print_Line(l);
    c.Lines.clear();
}

} // namespace

int Print_Range() {
    if (DS.FFT_Mode || DS.Time_Mode) DS.Printstep = 1;
    // A step of 0 would never advance.
    if (DS.Printstep < 1) DS.Printstep = 1;
    // Harmonic rows start at 0 and include the last one, so 10 harmonics give 11 rows.
    if (DS.FFT_Mode) {
        DS.Print_First = 0, DS.Print_Last = DS.Num_Harmonics;
    } else if (DS.Time_Mode) {
        DS.Print_First = 1, DS.Print_Last = DS.Kount;
    } else {
        DS.Print_First = Round_Even(DS.Plot_Start_Angle / DS.Deltatheta);
        DS.Print_Last = Round_Even(DS.Plot_End_Angle);
    }
    return DS.Printstep;
}

void Print_Header(Text_Printer& printer, int& line_count) {
    Trap("Print_Header", [&] {
        Print_Cursor c;
        c.End_Line().End_Line();
        c.Text("").Zone().Text("File ").Text(DS.Model_Name).Zone().Text("").Zone();
        c.Text("Design #").Number(DS.Design_No).End_Line();
        c.Text("")
            .Zone()
            .Text(DS.User)
            .Zone()
            .Text(Print_Date())
            .Zone()
            .Text(Print_Time())
            .End_Line();
        c.End_Line().End_Line();
        c.Text("").Zone().Text(Abscissa_Heading()).Zone();
        // All four captions and units are printed, even when fewer variables are chosen for the
        // rows.
        for (int j = 0; j < 4; ++j) c.Text(Caption(j)).Zone();
        c.End_Line();
        c.Text("").Zone().Text(Abscissa_Unit()).Zone();
        for (int j = 1; j <= 4; ++j) c.Text(Slot_Unit(j)).Zone();
        c.End_Line().End_Line();
        Flush(c, printer);
        // Counting starts at 10 after a header, so the caller's limit of 60 is reached after 50
        // rows.
        line_count = 10;
    });
}

void Print_to_Printer(Text_Printer& printer) {
    Trap("Print_to_Printer", [&] {
        const int step = Print_Range();
        const int n = Print_Count();
        std::array<std::string, 4> patterns;
        // The patterns depend only on the column, so they are made once, before the row loop.
        for (int j = 0; j < n; ++j)
            patterns[j] = Set_Format(DS.Print_Decimals[static_cast<size_t>(j)]);
        int count = 0;
        Print_Header(printer, count);
        for (int r = DS.Print_First; r <= DS.Print_Last; r += step) {
            Print_Cursor c;
            c.Text("").Zone();
            if (DS.FFT_Mode)
                c.Text(Format_Number(r, "##0")).Zone();
            else if (DS.Time_Mode)
                c.Text(Format_Number(DS.Time_Array(r), "##0.000")).Zone();
            else
                c.Text(Format_Number(DS.Cam_Data(Col_Cam_Angle, r), "##0.00")).Zone();
            for (int j = 1; j <= n; ++j) c.Text(Format_Number(Value(j, r), patterns[j - 1])).Zone();
            c.End_Line();
            Flush(c, printer);
            if (++count >= 60) {
                Print_Cursor f;
                // The page number is read before New_Page, so it belongs to the page just filled.
                f.End_Line().End_Line().Tab(40).Number(printer.Page()).End_Line();
                Flush(f, printer);
                // No header-only page after the last row.
                if (r + step <= DS.Print_Last) {
                    printer.New_Page();
                    Print_Header(printer, count);
                }
            }
        }
        printer.End_Doc();
    });
}

std::string Print_File_Header() {
    Print_Cursor c;
    c.Text("File ")
        .Text(DS.Model_Name)
        .Zone()
        .Text("")
        .Zone()
        .Text("Design #")
        .Number(DS.Design_No);
    c.End_Line();
    c.Text(DS.User).Zone().Text(Print_Date()).Zone().Text(Print_Time()).End_Line();
    c.End_Line();
    // Headings are joined with tabs, not zones, and end in a tab like the data rows, so columns
    // line up when the file is read as tab-delimited text.
    std::string heading = Abscissa_Heading() + "\t";
    for (int j = 0; j < 4; ++j) heading += Caption(j) + "\t";
    c.Text(heading).End_Line();
    std::string units = Abscissa_Unit() + "\t";
    for (int j = 1; j <= 4; ++j) units += Slot_Unit(j) + "\t";
    c.Text(units).End_Line();
    c.End_Line();
    std::string out;
    // The cursor's lines carry no line end, so CR LF is added to each, the empty ones included.
    for (const auto& l : c.Lines) out += l + CRLF;
    return out;
}

std::optional<std::string> Print_to_File() {
    std::string out;
    const bool done = Trap("Print_to_File", [&] {
        // Must run before the loop, which reads the Print_First and Print_Last it sets.
        const int step = Print_Range();
        const int n = Print_Count();
        out = Print_File_Header();
        for (int r = DS.Print_First; r <= DS.Print_Last; r += step) {
            Print_Cursor c;
            if (DS.FFT_Mode)
                c.Number(r);
            else if (DS.Time_Mode)
                c.Number(FNRound(DS.Time_Array(r), 6));
            else
                c.Number(FNRound(DS.Cam_Data(Col_Cam_Angle, r), 3));
            c.Text("\t");
            for (int j = 1; j <= n; ++j)
                c.Number(FNRound(Value(j, r), DS.Print_Decimals[static_cast<size_t>(j - 1)]))
                    .Text("\t");
            // The row is never closed with End_Line, so its text is still in Current and not in
            // Lines.
            out += c.Current + CRLF;
        }
    });
    // A failure part way through leaves some rows in out; returning nothing keeps that partial
    // text from the caller.
    if (!done) return std::nullopt;
    return out;
}

bool Save_Print_File(const std::string& path) {
    const std::optional<std::string> printed = Print_to_File();
    // Leaves before any file is opened; Print_to_File has already reported the failure.
    if (!printed) return false;
    const std::string& text = *printed;
    return Trap("Print_to_File", [&] {
        namespace fs = std::filesystem;
        const std::string temp = path + ".tmp";
        {
            // Binary mode keeps each CR LF as written; text mode on Windows would turn it into CR
            // CR LF.
            std::ofstream f(temp, std::ios::binary | std::ios::trunc);
            if (!f) throw Run_Time_Error(Err_Path_File_Access);
            f << text;
            // Buffered text may not have reached the disk yet, so the stream is flushed before its
            // state is tested. The enclosing block then closes the file ahead of the rename.
            f.flush();
            if (!f) throw Run_Time_Error(Err_Disk_Full);
        }
        std::error_code ec;
        fs::rename(temp, path, ec);
        if (ec) {
            fs::remove(temp, ec);
            throw Run_Time_Error(Err_Path_File_Access);
        }
    });
}

} // namespace velmora
