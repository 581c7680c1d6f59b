// The program list and its codes.
#include "engine/program_codes.h"

#include "state/design_state.h"

#include <cctype>

namespace velmora {

const std::array<Program_Entry, Num_Programs> Program_Table{{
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

std::string Program_List_Text(int entry) {
    if (entry < 0 || entry >= Num_Programs) return {};
    std::string text = Program_Table[entry].Seg_Description;
    return entry == 3 ? text + " " : text;
}

int Program_Entry_Of(const std::string& code) {
    std::string key = code.substr(0, 2);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int i = 0; i < Num_Programs; ++i)
        if (key == Program_Table[i].Prog_Code) return i;
    return -1;
}

void Apply_Program(int seg, int entry) {
    if (seg < 0 || seg > Max_Segments) throw Run_Time_Error(Err_Subscript);
    if (entry < 0 || entry >= Num_Programs) return;
    const Program_Entry& e = Program_Table[entry];
    DS.Prog_Code[seg] = e.Prog_Code;
    DS.Seg_Description[seg] = e.Seg_Description;
    DS.Seg_Program[seg] = e.Seg_Program;
    DS.Full_Half[seg] = e.Full_Half;
    if (e.Which_half != 0) DS.Which_half[seg] = e.Which_half;
}

} // namespace velmora
