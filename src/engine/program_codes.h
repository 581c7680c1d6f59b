// The 23 programs offered for a segment, in list order, with the motion code, half and side each
// one selects, and the mapping from a stored two-letter code back to its list entry.
#pragma once

#include <array>
#include <string>

namespace velmora {

struct Motion_State;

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
inline constexpr std::array<Program_Entry, Num_Programs> Program_Table{{
    {"MS", "MS - Mod Sine", Code_Mod_Sine, 1, 0, "law_modified_sine"},
    {"MT", "MT - Mod Trap", Code_Mod_Trap, 1, 0, "law_modified_trap"},
    {"CF", "CF - Cycloid Full", Code_Cycloid, 1, 0, "law_cycloidal"},
    {"C1", "C1 - Cycloid 1st Half", Code_Cycloid, 2, 1, "law_cycloidal_1st"},
    {"C2", "C2 - Cycloid 2nd Half", Code_Cycloid, 2, 2, "law_cycloidal_2nd"},
    {"SF", "SF - SHM Full", Code_SHM, 1, 0, "law_harmonic"},
    {"S1", "S1 - SHM 1st Half", Code_SHM, 2, 1, "law_harmonic_1st"},
    {"S2", "S2 - SHM 2nd Half", Code_SHM, 2, 2, "law_harmonic_2nd"},
    {"DH", "DH - Double Harmonic", Code_Double_Harmonic, 1, 0, "law_double_harmonic"},
    {"PO", "PO - Polynomial", Code_Polynomial, 1, 0},
    {"DW", "DW - Dwell", Code_Dwell, 1, 0},
    {"45", "45 - 345 Poly", Code_Poly_345, 1, 0, "law_345"},
    {"56", "56 - 3456 Poly", Code_Poly_3456, 1, 0, "law_3456"},
    {"67", "67 - 4567 Poly", Code_Poly_4567, 1, 0, "law_4567"},
    {"BS", "BS - B-Spline", Code_B_Spline, 1, 0},
    {"11", "11 - 5-11 Poly", Code_Poly_11, 1, 0, "law_5_11"},
    {"BD", "BD - Berzak_D", Code_Berzak_D, 1, 0, "law_berzak_d"},
    {"BE", "BE - Berzak_E", Code_Berzak_E, 1, 0, "law_berzak_e"},
    {"DU", "DU - Dudley", Code_Dudley, 1, 0, "law_dudley"},
    {"ST", "ST - Stoddard", Code_Stoddard, 1, 0, "law_stoddard"},
    {"TH", "TH - Thoren", Code_Thoren, 1, 0, "law_thoren"},
    {"FR", "FR - Freudenstein 1-3", Code_Freudenstein, 1, 0, "law_freudenstein"},
    {"GU", "GU - Gutman F3", Code_Gutman, 1, 0, "law_gutman"},
}};

// The entries a motion of its own takes: a polynomial, a dwell and a B-spline segment each have
// one program only.
constexpr int Entry_Polynomial = 9, Entry_Dwell = 10, Entry_B_Spline = 14;
static_assert(Program_Table[Entry_Polynomial].Seg_Program == Code_Polynomial &&
              Program_Table[Entry_Dwell].Seg_Program == Code_Dwell &&
              Program_Table[Entry_B_Spline].Seg_Program == Code_B_Spline);

// The text the program list shows for entry i (entry 3 carries a trailing blank).
std::string Program_List_Text(int entry);
// The list entry of a stored code: its first two characters in capitals; -1 when none matches.
int Program_Entry_Of(const std::string& code);
// The list entry whose text (Program_List_Text) is text; -1 when none.
int Program_Entry_Of_List_Text(const std::string& text);
// What the program list shows for a stored code: its entry's text, or the code itself when no
// entry has it.
std::string Program_Shown_For(const std::string& code);
// Choosing list entry i for segment seg (0..20, else error 9) of the motion program: code,
// description, motion code, half and side; an entry outside the list changes nothing.
void Apply_Program(Motion_State& motion, int seg, int entry);

} // namespace velmora
