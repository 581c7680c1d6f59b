// The writers of the current layout (header "9", or "8" while saving for version 8) and of the
// 7.2 layout, and the save of a whole file through a temporary beside the target.
#include "files/design_file.h"

#include "files/design_file_internal.h"
#include "files/design_file_records.h"
#include "files/disk_stamp.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <charconv>
#include <cmath>

namespace velmora {

namespace {

// A Single of the results table as its shortest text that reads back to the very same value
// (negative zero included), in the file's own number form: no leading zero before the point and
// an "E" exponent. The table is nearly all of a file, so this is the writer's hot path.
// The one rule the writer holds a table value to: no text stands for a value that is not finite.
void Check_Table_Value(float value) {
    if (!std::isfinite(value)) throw Run_Time_Error(Err_Overflow);
}

void Write_Table_Value(Seq_Writer& out, float value) {
    Check_Table_Value(value);
    char buffer[32];
    char* const end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    char* text = buffer;
    if (end - text > 2 && text[0] == '-' && text[1] == '0' && text[2] == '.') {
        text[1] = '-';
        ++text;
    } else if (end - text > 1 && text[0] == '0' && text[1] == '.') {
        ++text;
    }
    for (char* c = text; c != end; ++c)
        if (*c == 'e') *c = 'E';
    out.Print_Line(std::string_view(text, static_cast<std::size_t>(end - text)));
}

constexpr int Current_Fillers = 143;
constexpr int V72_Fillers = 21;
constexpr int Trailer_Lines = 50;

// What becomes of the results table: its text written, or (a save on trial) each value only held
// to the writer's rule, the text of any value it takes being sure to be written.
enum class Table_Text { Written, Checked };

void Write_Layout(Seq_Writer& out, const std::string& path, Layout layout,
                  Table_Text table = Table_Text::Written) {
    out.Write(DS.Program_Name);
    out.Write(DS.Release);
    out.Write(DS.Revision);
    out.Write(std::string("Full"));
    out.Write(path);
    Labelled_Writer ch(out);
    Design_Records(ch, layout, Val(DS.Release) >= 9 && Val(DS.Revision) >= 5);
    const bool current = layout == Layout::Current;
    for (int i = 0; i < (current ? Current_Fillers : V72_Fillers); ++i)
        out.Write(std::string("Null"), std::string("Null"));
    out.Write(std::string("Last Labeled Item"), std::string("Calculated data follow"));
    for (int v = 0; v <= DS.Max_Cols; ++v)
        for (int p = 0; p <= DS.Num_Points; ++p) {
            if (table == Table_Text::Written)
                Write_Table_Value(out, DS.Cam_Data(v, p));
            else
                Check_Table_Value(DS.Cam_Data(v, p));
        }
    if (current)
        for (int i = 0; i < Trailer_Lines; ++i) out.Write(std::string());
}

} // namespace

void Design_Records(Record_Channel& ch, Layout layout, bool labelled_masses) {
    Block_A(ch);
    for (int i = 1; i <= DS.Num_Segments; ++i) Block_B(ch, i, Max_Conditions, layout);
    Block_C(ch, true);
    for (int i = 1; i <= Max_Segments; ++i) Block_D(ch, i, 8, 9, false);
    for (int i = 1; i <= Max_Segments; ++i) Block_E(ch, i);
    Block_FG(ch);
    Block_H(ch);
    Block_I(ch);
    Block_J1(ch);
    Block_J2_J21(ch);
    Block_J22_J27(ch);
    if (layout == Layout::Current) Block_K(ch, labelled_masses);
}

void WriteFile_8(Seq_Writer& out, const std::string& path) {
    Write_Layout(out, path, Layout::Current);
}

void WriteFile_72(Seq_Writer& out, const std::string& path) {
    Write_Layout(out, path, Layout::V72);
}

void Save_On_Trial() {
    Seq_Writer trial;
    Write_Layout(trial, DS.Data_Path, Layout::Current, Table_Text::Checked);
}

Said Write_Design_File(const std::string& path, const std::string& version) {
    const bool v72 = version == "7.2";
    // Another window or program wrote the file since this one read or saved it: its design would
    // be lost without a word.
    if (!May_Overwrite(DS.Data_File_Stamp, path)) return {false, {}};
    Ui().Set_Hourglass(true);
    const bool ok = Trap(v72 ? "WriteFile_72" : "WriteFile_8", [&] {
        Seq_Writer out(path);
        if (v72)
            WriteFile_72(out, path);
        else
            WriteFile_8(out, path);
        out.Close();
    });
    Ui().Set_Hourglass(false);
    if (!ok) return {false, {}};
    DS.Data_File_Stamp = Stamp_Of(path);
    return Said{}.Say("The file was successfully written to \r\n" + path, vbOKOnly + vbInformation);
}

} // namespace velmora
