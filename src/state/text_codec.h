// The one text codec of numbers and sequential files: number texts as the old run time made them
// (Str, CStr, Val, CInt, Format), the Write # / Print # writer with its atomic save, and the
// Input # / Line Input # reader. Design files, exports, the preferences file and the print file
// are all written and read through it.
#pragma once

#include "state/design_kinds.h"
#include "state/run_time_error.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace velmora {

// ---------------------------------------------------------------------------------------------
// Number texts
//
// The general form of a number, as the old run time's Str made it:
//  - a Single keeps 7 significant digits, a Double 15, rounded to nearest; trailing zeros and a
//    trailing point are dropped;
//  - the fixed form serves while the decimal exponent e of the rounded value lies in -5 < e < P
//    (P = 7 or 15); a magnitude below 1 has no leading zero (".025", "-.5");
//  - beyond that the exponent form: one digit, the point and the other digits when there are any,
//    "E", the exponent's sign and at least two exponent digits ("1E-05", "1.5E+20", "1E+100").
// Str puts a blank before a value that is not negative (" .025", " 12", "-3.5"), which is what
// the stored number texts of the design carry; Val reads every such text back. The point is the
// decimal mark whatever Number_Format says: number texts are the files' form, and screens convert
// through Val_Format and Format with the number format's symbols.
std::string Str(double value);
std::string Str(float value);
std::string Str(int value);
std::string Str(bool) = delete; // a Boolean has no number text here
// Without the leading blank and with the leading zero: "0.025", "12", "-3.5", "1E-05".
std::string CStr(double value);
std::string CStr(float value);
std::string CStr(int value);
// The general form with a chosen number of significant digits (1 to 17) and no blank: ".025".
std::string General_Form(double value, int digits);
// The general form written into a buffer of at least Number_Chars characters, returning its end:
// the text of General_Form (leading_zero false) or of CStr (true; digits 7 for a Single, 15 for a
// Double). For writers of whole tables, which make no string per value.
inline constexpr std::size_t Number_Chars = 32;
char* General_Chars(char* out, double value, int digits, bool leading_zero);

// The leading number of a text, as Val reads it: blanks, tabs and line feeds are skipped wherever
// they stand; then an optional sign, digits with at most one decimal point, and an optional
// exponent (E or D, either case, optional sign, digits). The number ends at the first character
// that does not fit; a text without a leading number reads 0. A magnitude beyond the range of a
// Double raises Run_Time_Error(6).
double Val(std::string_view text);
// As Val, also skipping the grouping commas that FNRoundStr writes ("1,234.5" reads 1234.5).
double Val_Grouped(std::string_view text);
// As Val under a number format: Europe reads a decimal comma and skips grouping points
// ("1.234,5" reads 1234.5); USA is Val_Grouped. A grouping mark counts only
// where it stands after a digit of the whole part and before exactly three digits, so "0.5" under
// "Europe" reads 0 rather than 5.
double Val_Format(std::string_view text, Number_Format_Kind number_format);

// The length of the number at the start of text under Val's rules, 0 when there is none: lets a
// screen tell "12" from "12abc". Blanks inside the number are counted.
std::size_t Number_Length(std::string_view text,
                          Number_Format_Kind number_format = Number_Format_Kind::USA);

// A text read from a file as a message may quote it: at most max_chars characters (whole UTF-8
// characters), control characters shown as blanks, and " ..." where the text was cut, so a damaged
// file can never make a message box too large to read or to show.
std::string Excerpt(std::string_view text, std::size_t max_chars = 40);

// Rounds to the nearest integer, halves to the even neighbour; Run_Time_Error(6) outside the
// range of int or for NaN.
int CInt(double value);

// Decimal and grouping marks for Format.
struct Number_Symbols {
    char Decimal = '.';
    char Group = ',';
};
// The symbols of a number format (Europe: decimal comma and grouping point; USA the reverse).
Number_Symbols Symbols_Of(Number_Format_Kind number_format);

// Format(value, pattern): the numeric pattern language of the old run time.
//  "0" a digit always shown, "#" a digit shown when significant, "." the decimal mark (shown even
//  with no digit after it: "##0." gives "12."), "," between digits of the whole part groups by
//  thousands, "E+" / "E-" (or "e+" / "e-") an exponent with its digits ("0" shown, "#" when
//  significant; at least one digit), "\x" and "quoted" texts literal, every other character
//  (blanks, "-") literal in its place, also between fraction digits ("0.000 000").
//  Up to three sections split by ";": values from zero upward, negative values (the value is then
//  formatted without its sign), zero. With one section a negative value gets a leading "-".
//  A value that rounds to zero is not shown negative. Rounding is half away from zero on the
//  value's decimal form: 15 significant digits for a Double, 7 for a Single (as Str shows it), so
//  a Single 2.675 formats as "2.68" under "0.00".
//  An empty pattern gives CStr. NaN and infinity give "NaN", "Inf", "-Inf".
std::string Format(double value, std::string_view pattern, Number_Symbols symbols = {});
std::string Format(float value, std::string_view pattern, Number_Symbols symbols = {});
inline std::string Format(int value, std::string_view pattern, Number_Symbols symbols = {}) {
    return Format(static_cast<double>(value), pattern, symbols);
}

// ---------------------------------------------------------------------------------------------
// Sequential files

// Print # position items: Zone (the "," separator: on to the next 14-column print zone),
// Tab{n} (on to column n, on a new line when the line is already past it), Spc{n} (n blanks).
struct Print_Zone {};
inline constexpr Print_Zone Zone{};
struct Tab {
    int Column;
};
struct Spc {
    int Count;
};

// A sequential output file.
//  Write #: Write(items...) writes one line: items joined by commas, texts in double quotes
//  (a double quote inside a text becomes a single quote, since the format cannot escape it),
//  Booleans #TRUE# / #FALSE#, integers in plain digits, Singles and Doubles in the general form
//  without a leading blank (".5", "-1.5E+20"). A Single is written with 7 significant digits when
//  those read back to the same Single, else 8, else 9 (which always do); a Double with 15, 16 or
//  17. Write() alone writes an empty line.
//  Print #: Print(items...) continues the current line (items joined as by ";"), Print_Line ends
//  it. Texts are written as they are, numbers in print form (a blank or the minus sign, the digits
//  Write # would write, one blank: " 1.5 ", "-2 ", " 1.0000001 "), Booleans "True" / "False";
//  Zone, Tab and Spc move along the line.
//  Every line ends with CR LF. Non-finite numbers are refused with Run_Time_Error(6): a file never
//  carries a NaN.
//  Saving is atomic: the constructor creates a temporary file with a short hidden name in the
//  target's folder, Close() writes it out, syncs it and renames it over the target. A writer
//  destroyed before Close(), or a failed Close(), removes the temporary and leaves the target as
//  it was. A read-only target, a device or a pipe is refused (75); a link at the target is
//  followed, also to a file that does not exist yet, so the link survives the save. Failures are
//  Run_Time_Error: 52 bad name, 76 path not found, 75 access refused, 61 disk full, 57 device I/O.
//  A default-constructed writer keeps its text in memory (Text()), for tests and clipboard text.
class Seq_Writer {
public:
    Seq_Writer();
    explicit Seq_Writer(const std::string& path);
    ~Seq_Writer();
    Seq_Writer(const Seq_Writer&) = delete;
    Seq_Writer& operator=(const Seq_Writer&) = delete;

    template <class... T> void Write(const T&... items) {
        [[maybe_unused]] bool first = true;
        ((Write_Separator(first), Write_Item(items)), ...);
        End_Line();
    }
    template <class... T> void Print(const T&... items) { (Print_Item(items), ...); }
    template <class... T> void Print_Line(const T&... items) {
        Print(items...);
        End_Line();
    }
    void End_Line();

    // Commits the file (nothing to do in memory). A second Close() does nothing.
    void Close();
    // Drops the temporary file; the target stays as it was.
    void Abandon();

    const std::string& Target() const { return target_; }
    // The whole text of an in-memory writer.
    const std::string& Text() const { return buffer_; }
    // The 1-based column where the next character goes.
    int Column() const { return column_; }

private:
    void Write_Separator([[maybe_unused]] bool& first) {
        if (!first) Put(",");
        first = false;
    }
    void Write_Item(bool b) { Put(b ? "#TRUE#" : "#FALSE#"); }
    void Write_Item(float v);
    void Write_Item(double v);
    void Write_Item(long long v);
    void Write_Item(std::string_view s);
    template <class T> void Write_Item(const T& v) {
        if constexpr (std::is_same_v<T, bool>)
            Write_Item(static_cast<bool>(v));
        else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char>)
            Write_Item(static_cast<long long>(v));
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            Write_Item(std::string_view(v));
        else
            static_assert(sizeof(T) == 0, "Write # takes texts, Booleans, integers and reals");
    }

    void Print_Item(bool b) { Put(b ? "True" : "False"); }
    void Print_Item(float v);
    void Print_Item(double v);
    void Print_Item(long long v);
    void Print_Item(std::string_view s) { Put(s); }
    void Print_Item(Print_Zone);
    void Print_Item(Tab t);
    void Print_Item(Spc s);
    template <class T> void Print_Item(const T& v) {
        if constexpr (std::is_same_v<T, bool>)
            Print_Item(static_cast<bool>(v));
        else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char>)
            Print_Item(static_cast<long long>(v));
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            Print_Item(std::string_view(v));
        else
            static_assert(sizeof(T) == 0, "Print # takes texts, Booleans, numbers and positions");
    }

    void Put(std::string_view text);
    void Flush();

    std::string target_; // the path as given
    std::string file_;   // the file replaced: the target, or the file a link at the target names
    std::string temp_;
    int fd_ = -1;
    bool in_memory_ = true;
    std::string buffer_;
    int column_ = 1;
};

// A sequential input file, read from the disk as it is consumed, so a file that cannot belong to
// the program is refused at its first bad line without reading the rest.
//  Input(targets...) reads one item into each target. Items are split by commas and line ends
//  (CR LF, LF or CR); blank lines between items are skipped; blanks around an unquoted item are
//  trimmed; a quoted item keeps its commas and ends at its closing quote (what follows it up to
//  the next comma or line end is ignored). Targets:
//   std::string  the item's text, unquoted;
//   double/float a number in any ordinary decimal or exponent form (".5", "1E-05", "-2.5D+3");
//                an empty item reads 0, #TRUE# -1 and #FALSE# 0; anything else is a type
//                mismatch (13); a magnitude beyond the target's range is an overflow (6);
//                a Single is read directly from the text, so a written Single reads back exact;
//   int          a number as above, rounded half to even (6 outside the range of int);
//   bool         #TRUE# / #FALSE#, "True" / "False" in any case, or a number (not zero is true);
//                anything else 13.
//  Reading past the last item raises Run_Time_Error(62) and leaves the target as it was.
//  Line_Input reads the rest of the current line (62 at the end of the file). Eof() is true when
//  nothing at all remains (a last empty line is still a line to Line_Input).
//  No file of the program has a line or an item longer than Max_Line bytes: a longer one is
//  refused with error 59 as soon as it is met.
//  A text that is not valid UTF-8 is taken as written in the Windows Latin-1 code page and is
//  read as UTF-8.
class Seq_Reader {
public:
    static constexpr std::size_t Max_Line = std::size_t{1} << 20;

    // Only a regular file is opened (a folder, device or pipe is refused without waiting on it):
    // 53 file not found, 76 path not found, 75 access refused or not a regular file, 52 bad name,
    // 7 a file too large to be any file of the program (over 256 MiB; the largest design file is
    // a few MiB).
    static Seq_Reader Open(const std::string& path);
    static Seq_Reader From_Text(std::string text);
    Seq_Reader(Seq_Reader&& other) noexcept;
    Seq_Reader(const Seq_Reader&) = delete;
    Seq_Reader& operator=(const Seq_Reader&) = delete;
    Seq_Reader& operator=(Seq_Reader&&) = delete;
    ~Seq_Reader();

    template <class... T> void Input(T&... targets) { (Read_Item(targets), ...); }
    void Line_Input(std::string& line);
    bool Eof();
    // Reads and drops count items.
    void Skip_Items(int count = 1);

private:
    Seq_Reader(std::string text, int fd);
    // Reads on until ahead bytes after the position are held or the file has ended.
    void Fill(std::size_t ahead);
    // The next item's text, without its quotes; valid until the next read from the reader.
    std::string_view Next_Item();
    void Read_Item(std::string& target);
    void Read_Item(double& target);
    void Read_Item(float& target);
    void Read_Item(int& target);
    void Read_Item(bool& target);

    std::string text_; // the part of the file read and not yet consumed, from pos_
    std::size_t pos_ = 0;
    int fd_ = -1; // -1 once the whole file is in text_
    std::size_t read_total_ = 0;
};

// Maps a C library errno from a file operation to the old run time's failure number.
int File_Error_Number(int errno_value);

} // namespace velmora
