// The plot presets and variable lists. The lists follow the result levels reached at the moment
// they are built; the preset tables hold the exact texts the screens show.
#include "plots/presets.h"

#include "plots/plot_math.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/plot_tables.h"

#include <algorithm>
#include <cctype>

namespace velmora {

namespace {

// Fills the variable and preset lists of the selection screens and turns a chosen preset into
// recorded plot slots. The preset names are first copied from the tables into DS; without them
// Load_Presets, TrapPreset4 and the Choose routines have no names to work with. A Choose routine
// resets the mode flags, writes variable names into the boxes and passes the boxes through
// Select_OK, which uses Variable_Picked to hand each text to Get_Plot_Code for DS.Plot_Var_Index.
// A preset is known by its number, which is its place in the table counted from 1.
struct Preset {
    const char* Name;
    int Var[4];
};

// Row order matters: Load_Presets lists rows by number, TrapPreset4 maps its letters to rows 1 to
// 6, and Choose_Preset4 takes row 7 as the FFT preset. A row added at the end disturbs none of
// these. Var holds indexes into DS.Plot_Names, in box order.
const Preset Presets4[] = {
    {"Displacement, Velocity, Acceleration, Jerk", {1, 2, 3, 4}},
    {"Press Angle, Velocity, Radius of Curvature, Acceleration", {5, 2, 6, 3}},
    {"Cam Profile: X-coord, Y-coord, Radius, Theta versus Cam zero", {9, 10, 11, 12}},
    {"Cam Profile: X-coord, Y-coord, Radius, Theta versus Machine Zero", {13, 14, 34, 35}},
    {"Displacement, Force, Velocity, Torque", {1, 7, 2, 8}},
    {"Force, Torque, Friction Torque, Flywheel Torque", {7, 8, 15, 16}},
    {"Current FFT:  Real, Imag, Magnitude, Phase", {18, 19, 20, 21}},
    {"Dynamic Response: (S - X), X, X dot, X double dot", {29, 30, 31, 32}},
    {"Polydyne Cam: Fol Disp X, Cam Disp S, Cam Veloc, Cam Accel", {1, 22, 23, 24}},
    {"Polydyne Cam: Fol Disp X, Cam Disp S, Fol Veloc, Cam Veloc", {1, 22, 2, 23}},
    {"Polydyne Cam: Fol Disp X, Cam Disp S, Fol Accel, Cam Accel", {1, 22, 3, 24}},
    {"Polydyne Cam: Polydyne Cam profile X, Y, Kinematic Cam profile X, Y", {9, 10, 25, 26}},
    {"Polydyne Cam: Polydyne Cam profile R, T, Kinematic Cam profile R, T", {11, 12, 27, 28}},
    {"Acceleration, x ddot, Kinetostatic Force and Dynamic Force", {3, 32, 7, 33}},
    {"Cam Surface: X-surf, Y-surf, X-Cutter, Y-Cutter versus Cam zero", {36, 37, 40, 41}},
    {"Cam Surface: X-surf, Y-surf, Radius, Theta versus Machine Zero", {38, 39, 34, 35}},
    {"Torque, Compensating Torque, Net Torque, Force", {8, 48, 49, 7}},
};

// Load_Presets picks these by number and Choose_Preset2 ties 12 and 13 to FFT mode, so a row
// inserted higher up would shift both. The last two places of Var stay zero and are not read,
// because Apply is asked for two boxes here.
const Preset Presets2[] = {
    {"Displacement and Velocity", {1, 2}},
    {"Velocity and Acceleration", {2, 3}},
    {"Acceleration and Displacement", {3, 1}},
    {"Jerk and Acceleration", {3, 4}},
    {"Pressure Angle and Radius of Curvature", {5, 6}},
    {"R-Theta cam coordinates", {11, 12}},
    {"Cam Profile: X-Y cam follower coordinates versus Cam Zero", {9, 10}},
    {"Cam Profile: X-Y cam follower coordinates versus Machine Zero", {13, 14}},
    {"Follower Force and Total Torque", {7, 8}},
    {"Total Torque and Flywheel Torque", {8, 16}},
    {"Friction Torque and Total Torque", {8, 15}},
    {"Magnitude and Phase Components of Current FFT", {20, 21}},
    {"Real and Imaginary Components of Current FFT", {18, 19}},
    {"Dynamic Response:  X and X dot", {30, 31}},
    {"Dynamic Response:  X and X double dot", {30, 32}},
    {"Dynamic Response:  X dot and X double dot", {31, 32}},
    {"Dynamic Error:  X and Error Function (S - X)", {30, 29}},
    {"Polydyne cam:  Displacements of Cam and Follower", {1, 22}},
    {"Polydyne cam:  Velocities of Cam and Follower", {2, 23}},
    {"Polydyne cam:  Accelerations of Cam and Follower", {3, 24}},
    {"Kinetostatic Force and Dynamic Force", {7, 33}},
    {"Kinematic Acceleration and Dynamic Acceleration", {3, 32}},
    {"Cam Surface: X-Y cam surface coordinates versus Cam Zero", {36, 37}},
    {"Cam Surface: X-Y cam surface coordinates versus Machine Zero", {38, 39}},
    {"Cam Cutter: X-Y cam cutter CL coordinates versus Cam Zero", {40, 41}},
    {"Stresses: Normal and shear stress in cam and follower", {42, 43}},
    {"Kinetostatic force and Dynamic force on cam and follower", {7, 33}},
    {"Kinematic Acceleration and Dynamic Acceleration of follower", {3, 32}},
    {"Kinematic Velocity and Dynamic Velocity of follower", {2, 31}},
    {"Primary Torque and Compensating Torque", {8, 48}},
};

const char* const Preset_XY = "Polydyne Cam profile vs. Kinematic Cam profile";

// Element 0 stays empty so element k is preset k.
template <size_t N> void Store(std::vector<std::string>& names, const Preset (&table)[N]) {
    // Assigning drops the names of an earlier load, so loading twice does not double the list.
    names.assign(1, "");
    for (const auto& p : table) names.push_back(p.Name);
}

void Add(Combo_Box& combo, std::initializer_list<int> vars) {
    for (int k : vars) combo.AddItem(DS.Plot_Names[static_cast<size_t>(k)]);
}

void Add_Presets(Combo_Box& combo, const std::vector<std::string>& names,
                 std::initializer_list<int> nos) {
    // A number beyond the loaded names raises the subscript failure, as does any number while the
    // name list is still empty.
    for (int k : nos) combo.AddItem(Checked_At(names, k));
}

// Applies the preset named by the preset box to the first n boxes; returns its number or 0.
int Apply(Selection_Screen& s, const std::vector<std::string>& names, const Preset* table, int n) {
    // The search starts at 1 because element 0 is the blank filler, which an empty preset box
    // would otherwise match. Name k belongs to table row k - 1: number 5 of Presets4 puts the
    // names of variables 1, 7, 2 and 8 into boxes 1 to 4.
    for (size_t k = 1; k < names.size(); ++k)
        if (s.cmb_Preset.Text == names[k]) {
            for (int j = 0; j < n; ++j)
                s.cmb_Var[static_cast<size_t>(j + 1)].Text =
                    DS.Plot_Names[static_cast<size_t>(table[k - 1].Var[j])];
            return static_cast<int>(k);
        }
    // Without a match the boxes keep their texts, and the callers still record them.
    return 0;
}

void Record_Slots(Selection_Screen& s, int n) {
    // The same box is passed twice, so recording a slot also enables that box when the plot style
    // is below 4.
    for (int slot = 1; slot <= n; ++slot) Select_OK(s, s.cmb_Var[slot], s.cmb_Var[slot], slot);
}

} // namespace

void Load_Preset4_Names() {
    Store(DS.Preset4_Names, Presets4);
}
void Load_Preset2_Names() {
    Store(DS.Preset2_Names, Presets2);
}
void Load_PresetXY_Names() {
    DS.PresetXY_Names = {"", Preset_XY};
}

void Load_Names(Combo_Box& combo) {
    Trap("Load_Names", [&] {
        combo.Clear();
        const bool radial = DS.Camtype == Cam_Kind::Radial;
        // These five need no result flag. The order of the calls, and of the numbers in each, is
        // the order in which the list shows the variables.
        Add(combo, {1, 2, 3, 4, 17});
        if (DS.Sized) Add(combo, {5, 6});
        if (DS.Dynamicflag) Add(combo, {7, 8, 15, 16, 45});
        if (DS.Sized && radial)
            Add(combo, {9, 10, 11, 12, 13, 14, 34, 35, 36, 37, 38, 39, 40, 41, 46, 47});
        // Other cam kinds get four of the radial profile variables, with 12 ahead of 11 and 37
        // ahead of 36.
        if (DS.Sized && !radial) Add(combo, {12, 11, 37, 36});
        if (radial && DS.Polydyne_Calc) Add(combo, {22, 23, 24, 27});
        if (DS.Modelflag) Add(combo, {29, 30, 31, 32, 33});
        if (DS.Stressflag) Add(combo, {42, 43});
        if (DS.Ext_Force_Calc) Add(combo, {44});
        if (DS.FFT_Done) Add(combo, {18, 19, 20, 21});
        if (DS.CompCam_Calc) Add(combo, {48, 49});
    });
}

bool Keep_Offered_Preset(Combo_Box& combo) {
    // The comparison is by exact text against the current items, so the list must have been
    // rebuilt for the present design before this runs.
    const bool offered =
        std::find(combo.Items.begin(), combo.Items.end(), combo.Text) != combo.Items.end();
    if (!offered) combo.Text.clear();
    return offered;
}

void Load_Presets(Combo_Box& combo, int kind) {
    Trap("Load_Presets", [&] {
        combo.Clear();
        const bool radial = DS.Camtype == Cam_Kind::Radial;
        if (kind == 2) {
            // The numbers below are rows of Presets2 counted from 1, and each group appears once
            // the flag of its results is set.
            const auto& n = DS.Preset2_Names;
            Add_Presets(combo, n, {1, 2, 3, 4});
            if (DS.Sized) {
                Add_Presets(combo, n, {5});
                // Both branches offer 6, 7 and 8; a radial cam adds the surface and cutter presets
                // 23 to 25.
                if (radial)
                    Add_Presets(combo, n, {6, 7, 8, 23, 24, 25});
                else
                    Add_Presets(combo, n, {6, 7, 8});
            }
            if (DS.Dynamicflag) Add_Presets(combo, n, {9, 10, 11});
            if (DS.FFT_Done) Add_Presets(combo, n, {12, 13});
            if (DS.Modelflag) Add_Presets(combo, n, {14, 15, 16, 17, 21, 22, 27, 28, 29});
            if (DS.Polydyne_Calc) Add_Presets(combo, n, {18, 19, 20});
            if (DS.Stressflag) Add_Presets(combo, n, {26});
            if (DS.CompCam_Calc) Add_Presets(combo, n, {30});
        } else if (kind == 4) {
            // Here the numbers are rows of Presets4, so the same number means a different preset
            // than in the branch above.
            const auto& n = DS.Preset4_Names;
            Add_Presets(combo, n, {1});
            if (DS.Sized) {
                Add_Presets(combo, n, {2});
                if (radial) Add_Presets(combo, n, {3, 4, 15, 16});
            }
            if (DS.Dynamicflag) Add_Presets(combo, n, {5, 6});
            if (DS.FFT_Done) Add_Presets(combo, n, {7});
            if (DS.Modelflag) Add_Presets(combo, n, {8, 14});
            if (DS.Polydyne_Calc) {
                Add_Presets(combo, n, {9, 10, 11});
                // The polydyne profile presets 12 and 13 need a radial cam as well, unlike 9 to
                // 11.
                if (radial) Add_Presets(combo, n, {12, 13});
            }
            if (DS.CompCam_Calc) Add_Presets(combo, n, {17});
        } else if (DS.Polydyne_Calc) {
            Add_Presets(combo, DS.PresetXY_Names, {1});
        }
    });
}

void Load_SegmentList(Combo_Box& combo, int count) {
    Trap("Load_SegmentList", [&] {
        combo.Clear();
        combo.AddItem("All");
        // A text already in the box is kept as the current choice; an empty box falls back to the
        // whole cam.
        if (combo.Text.empty()) combo.Text = "All";
        for (int i = 1; i <= count; ++i) {
            // Segments count from 1 and the program texts from 0. A count larger than either text
            // list raises the subscript failure after the earlier entries have been added.
            const std::string& P = Checked_At(DS.InputData.cmb_Program, i - 1);
            const std::string& M = Checked_At(DS.InputData.cmb_Motion, i - 1);
            std::string entry = std::to_string(i) + " " + Short(P, 3);
            const char first =
                M.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(M[0])));
            // The motion text is left out when it begins with D, P or S in either case. Otherwise
            // it follows the program text, so segment 2 with motion "Cycloidal" ends in "
            // Cycloidal".
            if (first != 'D' && first != 'P' && first != 'S') entry += " " + M;
            combo.AddItem(entry);
        }
    });
}

void Choose_Preset4(Selection_Screen& s) {
    Trap("Choose_Preset4", [&] {
        DS.FFT_Mode = false;
        DS.Time_Mode = false;
        // The boxes must be filled before Record_Slots, which reads their texts. The mode flags
        // were cleared first, so an FFT choice made earlier does not carry over to another preset.
        const int k = Apply(s, DS.Preset4_Names, Presets4, 4);
        if (k == 7) DS.FFT_Mode = true;
        Record_Slots(s, 4);
        DS.Num_Sets = 4;
    });
}

void Choose_Preset2(Selection_Screen& s) {
    Trap("Choose_Preset2", [&] {
        DS.FFT_Mode = false;
        DS.Time_Mode = false;
        const int k = Apply(s, DS.Preset2_Names, Presets2, 2);
        // Presets 12 and 13 draw the FFT variables 18 to 21, two at a time.
        if (k == 12 || k == 13) DS.FFT_Mode = true;
        // Slots 3 and 4 are not touched, so they may still hold an earlier choice; Num_Sets tells
        // that two sets count.
        Record_Slots(s, 2);
        DS.Num_Sets = 2;
    });
}

void Choose_Preset_P(Selection_Screen& s) {
    Trap("Choose_Preset_P", [&] {
        DS.FFT_Mode = false;
        DS.Time_Mode = false;
        // The size test protects element 1 while the x-y names are not loaded.
        if (DS.PresetXY_Names.size() > 1 && s.cmb_Preset.Text == DS.PresetXY_Names[1]) {
            s.cmb_Var[1].Text = DS.Plot_Names[54];
            s.cmb_Var[2].Text = DS.Plot_Names[55];
            s.cmb_Var[3].Text.clear();
            s.cmb_Var[4].Text.clear();
        }
        // All four slots are recorded even though the preset fills two boxes; the cleared texts of
        // boxes 3 and 4 also blank their captions.
        Record_Slots(s, 4);
        DS.Num_Sets = 4;
    });
}

void TrapPreset4(const std::string& code, std::string& preset_name, bool& found) {
    Trap("TrapPreset4", [&] {
        found = true;
        const char letter =
            code.empty() ? ' '
                         : static_cast<char>(std::toupper(static_cast<unsigned char>(code[0])));
        // The place of the letter gives the preset number less one: "press" becomes P, found at 1,
        // and so names preset 2. Letters after the first are ignored.
        const std::string letters = "DPRXAF";
        const size_t k = letters.find(letter);
        if (code.empty() || k == std::string::npos) {
            preset_name.clear();
            found = false;
            return;
        }
        preset_name = Checked_At(DS.Preset4_Names, static_cast<int>(k) + 1);
    });
}

void Variable_Picked(Selection_Screen& s, Combo_Box& combo, int slot) {
    Trap("Variable_Picked", [&] {
        // Captions count from 0 and slots from 1. Clearing the caption and closing Done marks the
        // slot as unconfirmed until Select_OK completes it.
        Checked_At(s.lbl_Function, slot - 1).clear();
        s.cmd_Done_Enabled = false;
        Get_Plot_Code(combo.Text, DS.Plot_Var_Index, slot);
    });
}

void Select_OK(Selection_Screen& s, Combo_Box& combo, Combo_Box& enable_combo, int slot) {
    Trap("Select_OK", [&] {
        // This has to come first, because it clears the caption and closes Done, both of which are
        // set again below.
        Variable_Picked(s, combo, slot);
        Checked_At(s.lbl_Function, slot - 1) = combo.Text;
        // A plot style of 4 or more leaves the next box as it is.
        if (DS.Plot_Style < 4) enable_combo.Enabled = true;
        s.cmd_Done_Enabled = true;
    });
}

} // namespace velmora
