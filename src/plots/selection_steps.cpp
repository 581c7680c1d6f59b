// The selection steps. Boxes 3 and 4 exist only on four-variable screens (n greater than 2).
#include "plots/selection_steps.h"

#include "plots/plot_math.h"
#include "plots/presets.h"
#include "state/design_state.h"
#include "state/error_reporter.h"

#include <string>

namespace velmora {

namespace {
// With any other Plot_Source the request is dropped and an earlier Focus stays.
void Take_Focus(Selection_Screen& s, const std::string& control) {
    if (DS.Plot_Source == 0) s.Focus = control;
}
} // namespace

void Clear_Labels(Selection_Screen& s, int n) {
    Trap("Clear_Labels", [&] {
        for (int i = 0; i < n; ++i) Checked_At(s.lbl_Function, i).clear();
    });
}

// Any n above 2 means all four boxes, so 3 clears four. Only the texts go; the lists stay.
void Clear_Variables(Selection_Screen& s, int n) {
    Trap("Clear_Variables", [&] {
        for (int k = 1; k <= (n > 2 ? 4 : 2); ++k) s.cmb_Var[k].Text.clear();
    });
}

void Print_Frames(Selection_Screen& s, bool state, int n) {
    Trap("Print_Frames", [&] {
        const int last = n > 2 ? 4 : 2;
        for (int k = 1; k <= last; ++k) {
            s.fra_Function_Enabled[k] = state;
            s.cmb_Var[k].Enabled = state;
            s.cmd_Clear_Enabled[k] = state;
        }
    });
}

void Preset_Frame(Selection_Screen& s, bool state) {
    Trap("Preset_Frame", [&] {
        s.fra_Preset_Enabled = state;
        s.cmb_Preset.Enabled = state;
        s.cmd_ClearPreset_Enabled = state;
    });
}

// Restarts the choices for the setup method. Presets lock the function boxes; mixing locks the
// preset box and opens box 1 alone, leaving the state of the later boxes untouched, since OK_Box
// opens them in turn.
void Check_Printset(Selection_Screen& s, int n) {
    Trap("Check_Printset", [&] {
        if (s.opt_PrintSet == 0) {
            Preset_Frame(s, true);
            Clear_Variables(s, n);
            Print_Frames(s, false, n);
        } else {
            Preset_Frame(s, false);
            Clear_Variables(s, n);
            s.cmb_Preset.Text.clear();
            s.fra_Function_Enabled[1] = true;
            s.cmb_Var[1].Enabled = true;
            s.cmd_Clear_Enabled[1] = true;
            Take_Focus(s, "cmb_Var1");
        }
        Clear_Labels(s, n);
        s.cmd_Done_Enabled = false;
    });
}

// Box and slot are numbered from 1, labels from 0: k = 2 with slot = 2 copies box 2 into label 1
// and opens box 3. Box 4 has no successor, so it only fills its label.
void OK_Box(Selection_Screen& s, int k, int slot) {
    Trap("OK" + std::to_string(k), [&] {
        Checked_At(s.lbl_Function, slot - 1) = Checked_At(s.cmb_Var, k).Text;
        if (k >= 4) return;
        s.fra_Function_Enabled[k + 1] = true;
        s.cmb_Var[k + 1].Enabled = true;
        Take_Focus(s, "cmb_Var" + std::to_string(k + 1));
        s.cmd_Clear_Enabled[k + 1] = true;
    });
}

void ClearPreset(Selection_Screen& s, int n) {
    Trap("ClearPreset", [&] {
        Clear_Labels(s, n);
        Clear_Variables(s, n);
        Print_Frames(s, false, n);
        s.cmb_Preset.Text.clear();
        s.cmd_Done_Enabled = false;
    });
}

// Any n other than 2 or 4 applies no preset, but the function boxes are still locked.
void Refresh_PlotSelect(Selection_Screen& s, int n) {
    // No trap of its own: the routines it calls report their own failures.
    Clear_Labels(s, n);
    if (n == 2)
        Choose_Preset2(s);
    else if (n == 4)
        Choose_Preset4(s);
    Print_Frames(s, false, n);
    // Tested after the preset routine has run, so Next follows the text it leaves. The focus is
    // set directly here, whatever Plot_Source is.
    if (!s.cmb_Preset.Text.empty()) {
        s.cmd_Done_Enabled = true;
        s.Focus = "cmd_Done";
    } else {
        s.cmd_Done_Enabled = false;
    }
}

} // namespace velmora
