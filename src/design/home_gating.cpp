// Gating of the home screen's buttons and menus and the status strip's labels from the result
// levels; applied in the order the work flow defines, later levels only adding to earlier ones.
#include "design/home_gating.h"

#include "state/design_state.h"
#include "state/units.h"

namespace velmora {

const std::array<const char*, 11> Status_Captions = {
    "S-V-A-J",  "Sized",    "Dynamics",  "Linkage",   "Vibration", "Stress",
    "Polydyne", "FFT Done", "Ext Force", "Torq Comp", "Units"};

Home_Buttons Home_Gating() {
    Home_Buttons b;
    b.Plot = b.Print = b.Size = DS.Calculated;
    if (DS.Sized) {
        b.Force = b.Linkage = true;
        b.Draw = DS.Camtype == Cam_Kind::Radial;
    }
    if (DS.Dynamicflag) b.Model = b.Stress = true;
    b.Input = !DS.Data_Imported;
    return b;
}

Status_Labels Status_Of() {
    Status_Labels s;
    if (DS.Calculated || DS.File_Loaded || DS.Data_Imported) {
        s.Visible[0] = true;
        s.Source = DS.Data_Imported ? "Imported" : DS.File_Loaded ? "DiskFile" : "S-V-A-J";
    }
    const std::array<bool, 9> lamps = {DS.Sized,     DS.Dynamicflag,    DS.Linkageflag,
                                       DS.Modelflag, DS.Stressflag,     DS.Polydyne_Calc,
                                       DS.FFT_Done,  DS.Ext_Force_Calc, DS.CompCam_Calc};
    for (int i = 0; i < 9; ++i) s.Visible[i + 1] = lamps[i];
    s.Visible[10] = true;
    s.Unit_Text = Unit_System_Name(DS.WhichUnit);
    return s;
}

Menu_States Menu_Gating() {
    Menu_States m;
    m.New = m.Save = m.Saveas = m.CalcFFT = DS.Calculated;
    m.Export = DS.Sized;
    m.Linkage_Export = DS.Linkageflag;
    m.Unit_Checked = DS.WhichUnit;
    // Showing the menu reads the design: a time base not yet set is shown as per second.
    m.Time_Base_Checked = DS.Time_Base == 0 ? 1 : DS.Time_Base;
    m.Profile_Shown = Profile_Entries_For(DS.Camtype, DS.Followtype, DS.Shift_Angle);
    return m;
}

// Every entry is set, including those that would otherwise keep the state an earlier design
// left: a barrel or linear cam never offers the x-y machine-zero entries of a radial one, and a
// barrel cam with a start angle offers its machine-zero entries.
Profile_Visibility Profile_Entries_For(Cam_Kind camtype, Follower_Type followtype,
                                       float shift_angle) {
    Profile_Visibility v{};
    const bool shifted = shift_angle != 0;
    switch (camtype) {
    case Cam_Kind::Radial: {
        const bool roller = followtype == Follower_Type::Roller;
        v[mnu_profile] = roller;
        v[mnu_Cutter] = v[mnu_Surface] = true;
        v[mnu_Profile_mach] = roller && shifted;
        v[mnu_Cutter_mach] = v[mnu_Surface_mach] = shifted;
        break;
    }
    case Cam_Kind::Barrel:
        v[mnu_Barrel] = v[mnu_Barrel_Surf] = true;
        v[mnu_Barrel_mach] = v[mnu_Barrel_Ctr_mach] = v[mnu_Barrel_Surf_mach] = shifted;
        break;
    case Cam_Kind::Linear:
        v[mnu_Linear] = v[mnu_Linear_surf] = true;
        break;
    }
    return v;
}

std::string Build_Program_Title() {
    return DS.Program_Name + " Release " + DS.Release + "  Rev " + DS.Revision + "   " +
           DS.Release_Date + DS.Title_Tail;
}

} // namespace velmora
