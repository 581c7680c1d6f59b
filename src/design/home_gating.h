// What the home screen, its menus and every status strip show for the current result levels.
// Pure functions of the design state, so the work-flow gating is tested without a screen.
#pragma once

#include "state/design_kinds.h"

#include <array>
#include <string>

namespace velmora {

struct Home_Buttons {
    bool Input = true, Size = false, Draw = false, Force = false, Model = false, Stress = false,
         Linkage = false, Plot = false, Print = false, Quit = true;
};
Home_Buttons Home_Gating();

// The eleven status labels: index 0 the motion's source, 1..9 lamps, 10 the unit system.
struct Status_Labels {
    std::array<bool, 11> Visible{};
    std::string Source;    // caption of label 0 when shown
    std::string Unit_Text; // caption of label 10; empty leaves it unchanged
};
Status_Labels Status_Of();
extern const std::array<const char*, 11> Status_Captions;

// The fourteen Export > Profile entries, in menu order.
enum Profile_Entry : int {
    mnu_profile,
    mnu_Cutter,
    mnu_Surface,
    mnu_Profile_mach,
    mnu_Cutter_mach,
    mnu_Surface_mach,
    mnu_Barrel,
    mnu_Barrel_Ctr,
    mnu_Barrel_Surf,
    mnu_Barrel_mach,
    mnu_Barrel_Ctr_mach,
    mnu_Barrel_Surf_mach,
    mnu_Linear,
    mnu_Linear_surf,
    Profile_Entry_Count
};
using Profile_Visibility = std::array<bool, Profile_Entry_Count>;

struct Menu_States {
    bool New = false, Save = false, Saveas = false, CalcFFT = false, Export = false,
         Linkage_Export = false;
    int Unit_Checked = 5;
    int Time_Base_Checked = 1;
    Profile_Visibility Profile_Shown{}; // which profile entries are shown
};
// Sets Time_Base to 1 when it is 0, as the menu update does.
Menu_States Menu_Gating();
// The profile entries that apply to a cam type, follower kind (1 roller) and start angle.
Profile_Visibility Profile_Entries_For(Cam_Kind camtype, Follower_Type followtype,
                                       float shift_angle);

// The program's title line and the caption of a screen behind it.
std::string Build_Program_Title();

} // namespace velmora
