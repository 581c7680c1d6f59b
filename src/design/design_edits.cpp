// One edit: compare the group's inputs around the change, withdraw what rested on them.
#include "design/design_edits.h"

#include "design/units.h"
#include "sizing/cam_picture.h"
#include "sizing/cam_profile.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/ui_port.h"
#include "state/units.h"

namespace velmora {

// Runs design edits by fingerprinting an input group on both sides of a callback, so a callback
// that leaves the inputs equal withdraws nothing. The unit, time-base and sizing edits pass their
// changes through this comparison, and the sizing edit then recalculates. The remaining functions
// compare nothing: they withdraw a fixed level, or all of them, and then call Design_Changed.
Edit_Outcome Edit_Inputs(Input_Group g, const std::function<void()>& change) {
    Check_Results();
    const uint64_t before = Group_Fingerprint(g);
    // Taken after the first Check_Results, so a level that falls there is not reported in
    // Withdrawn as this edit's doing.
    const Level_Set held = Levels_Held();
    if (change) change();
    Edit_Outcome outcome;
    outcome.Changed = Group_Fingerprint(g) != before;
    if (outcome.Changed) Withdraw_Results(Levels_Resting_On(g) & held);
    Check_Results();
    outcome.Withdrawn = held & ~Levels_Held();
    Ui().Results_Changed();
    return outcome;
}

Sizing_Edit Edit_Sizing_And_Size_Again(const std::function<void()>& change) {
    Sizing_Edit out;
    out.Edit = Edit_Follower_Sizing(change);
    // A sizing rests on the motion: without it there is nothing to size.
    if (!out.Edit.Changed || !DS.Calculated) return out;
    // The sizing runs with Show_Option off and Show_Sign at 1; the screen's own choice is put back
    // once the run returns.
    const bool conjugate = DS.Show_Option;
    const int sign = DS.Show_Sign;
    DS.Show_Option = false;
    DS.Show_Sign = 1;
    const Said radii = Get_Cam_Radii();
    Calc_Outcome run =
        Calculate_Design_Sizing(DS.Followtype, [](Said& drawn) { drawn.Take(CamProfile()); });
    DS.Show_Option = conjugate;
    DS.Show_Sign = sign;
    // The radii were taken before the sizing ran, so their notices go in front to keep the order.
    run.Notices.insert(run.Notices.begin(), radii.Notices.begin(), radii.Notices.end());
    out.Sizing = std::move(run);
    return out;
}

Edit_Outcome Edit_Time_Base(int time_base) {
    return Edit_Inputs(Input_Group::Units, [time_base] {
        DS.Time_Base = time_base;
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    });
}

Edit_Outcome Edit_Unit_System(int unit) {
    return Edit_Inputs(Input_Group::Units, [unit] {
        const int old = DS.WhichUnit;
        if (unit == old) return;
        try {
            Convert_Units(old, unit);
        } catch (...) {
            Set_Unit_Decimals(old); // the conversion set the new system's before it failed
            throw;
        }
        // Set only after the conversion returns, so a throw leaves the old system in force.
        DS.WhichUnit = unit;
        CamUnits(unit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Set_Unit_Decimals(unit);
    });
}

void Motion_Table_Rebuilt() {
    Withdraw_Results(All_Levels);
    DS.Data_Imported = DS.File_Loaded = false;
    Design_Changed();
}

void Give_Up_Compensating_Cam() {
    Withdraw_Result(Level::CompCam_Calc);
    Design_Changed();
}

void Drop_Polydyne() {
    Withdraw_Result(Level::Polydyne_Calc);
    Design_Changed();
}

void Drop_External_Force() {
    Withdraw_Result(Level::Ext_Force_Calc);
    DS.Add_Ext_Force = false;
    for (int p = DS.Data_Row44.LBound(); p <= DS.Data_Row44.UBound(); ++p) DS.Data_Row44(p) = 0;
    // Bounded by the table's second dimension too, so a larger Num_Points cannot index past it.
    for (int p = 0; p <= DS.Num_Points && p <= DS.Cam_Data.UBound(2); ++p)
        DS.Cam_Data(Col_Ext_Force, p) = 0;
    Design_Changed();
}

} // namespace velmora
