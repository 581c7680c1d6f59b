// The 23 programs offered for a segment, in list order, with the motion code, half and side each
// one selects, and the mapping from a stored two-letter code back to its list entry.
#pragma once

#include <array>
#include <string>

namespace velmora {

// Motion codes (Seg_Program): the routine that fills a segment's rows.
enum Motion_Code : int {
    Code_SHM = 1,
    Code_Cycloid = 2,
    Code_Mod_Sine = 3,
    Code_Mod_Trap = 4,
    Code_Double_Harmonic = 5,
    Code_Polynomial = 6,
    Code_Dwell = 7,
    Code_Poly_345 = 8,
    Code_Poly_3456 = 9,
    Code_Poly_4567 = 10,
    Code_B_Spline = 11,
    Code_Poly_11 = 12,
    Code_Berzak_D = 13,
    Code_Berzak_E = 14,
    Code_Dudley = 15,
    Code_Stoddard = 16,
    Code_Thoren = 17,
    Code_Freudenstein = 18,
    Code_Gutman = 19,
};
constexpr int Last_Motion_Code = Code_Gutman;

struct Program_Entry {
    const char* Prog_Code;
    const char* Seg_Description; // the stored description; the list text may differ (List_Text)
    int Seg_Program;
    int Full_Half;
    int Which_half; // 0: left as it was
    // The chart of a named law in the help (help/figures/<name>.png, drawn by
    // velmora_help_figures); none for the polynomial, the dwell and the B-spline.
    const char* Help_Figure = nullptr;
};

// A named cam law, whose rows Run_Cam_Law writes (not a polynomial, dwell or B-spline).
constexpr bool Is_Named_Law(int code) {
    return code != Code_Polynomial && code != Code_Dwell && code != Code_B_Spline;
}

constexpr int Num_Programs = 23;
extern const std::array<Program_Entry, Num_Programs> Program_Table;

// The text the program list shows for entry i (entry 3 carries a trailing blank).
std::string Program_List_Text(int entry);
// The list entry of a stored code: its first two characters in capitals; -1 when none matches.
int Program_Entry_Of(const std::string& code);
// Choosing list entry i for segment seg (0..20, else error 9): code, description, motion code,
// half and side; an entry outside the list changes nothing.
void Apply_Program(int seg, int entry);

} // namespace velmora
