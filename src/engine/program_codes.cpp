// The program list and its codes.
#include "engine/program_codes.h"

#include "engine/motion_state.h"
#include "state/run_time_error.h"

#include <cctype>

namespace velmora {

// Translates between program codes, list texts and entries of Program_Table, and copies a chosen
// entry into a segment's record. The lookups return -1 when nothing matches, which
// Program_List_Text and Apply_Program accept as no entry.
std::string Program_List_Text(int entry) {
    if (entry < 0 || entry >= Num_Programs) return {};
    std::string text = Program_Table[entry].Seg_Description;
    // Entry 3 carries a trailing blank in the list; the reverse lookup compares with this same
    // text, so the blank must match.
    return entry == 3 ? text + " " : text;
}

int Program_Entry_Of(const std::string& code) {
    // Only the first two characters count, in either case.
    std::string key = code.substr(0, 2);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int i = 0; i < Num_Programs; ++i)
        if (key == Program_Table[i].Prog_Code) return i;
    return -1;
}

int Program_Entry_Of_List_Text(const std::string& text) {
    for (int e = 0; e < Num_Programs; ++e)
        if (text == Program_List_Text(e)) return e;
    return -1;
}

std::string Program_Shown_For(const std::string& code) {
    const int entry = Program_Entry_Of(code);
    return entry >= 0 ? Program_List_Text(entry) : code;
}

void Apply_Program(Motion_State& motion, int seg, int entry) {
    // A bad segment raises an error, whereas a bad entry leaves the record unchanged.
    if (seg < 0 || seg > Max_Segments) throw Run_Time_Error(Err_Subscript);
    if (entry < 0 || entry >= Num_Programs) return;
    const Program_Entry& e = Program_Table[entry];
    motion.Prog_Code[seg] = e.Prog_Code;
    motion.Seg_Description[seg] = e.Seg_Description;
    motion.Seg_Program[seg] = e.Seg_Program;
    motion.Full_Half[seg] = e.Full_Half;
    // A 0 in the table means the program sets no half, so the segment's earlier value stays.
    if (e.Which_half != 0) motion.Which_half[seg] = e.Which_half;
}

} // namespace velmora
