// The edits of the design: every change of an input goes through one of these, one per group of
// inputs. An edit applies the change, compares the group's inputs before and after, and when they
// really changed withdraws the results resting on them (the table of state/result_levels.h) and
// brings the saved mark up to date; then it tells the screens ("results changed"). Typing a value
// back, or a box left without a change, withdraws nothing.
#pragma once

#include "design/calculate.h"
#include "state/result_levels.h"

#include <functional>
#include <optional>

namespace velmora {

struct Edit_Outcome {
    bool Changed = false;  // the group's inputs differ from before the edit
    Level_Set Withdrawn{}; // the levels that fell with it
};

// Applies change to the inputs of group g. Any result that stood on an input changed before the
// edit (a path that wrote the design directly) falls first, as Check_Results finds it.
Edit_Outcome Edit_Inputs(Input_Group g, const std::function<void()>& change);

inline Edit_Outcome Edit_Motion_Program(const std::function<void()>& change) {
    return Edit_Inputs(Input_Group::Motion, change);
}
inline Edit_Outcome Edit_Follower_Sizing(const std::function<void()>& change) {
    return Edit_Inputs(Input_Group::Follower_Sizing, change);
}
inline Edit_Outcome Edit_Dynamics(const std::function<void()>& change) {
    return Edit_Inputs(Input_Group::Dynamics, change);
}
inline Edit_Outcome Edit_Vibration_Model(const std::function<void()>& change) {
    return Edit_Inputs(Input_Group::Vibration_Model, change);
}
inline Edit_Outcome Edit_Stress(const std::function<void()>& change) {
    return Edit_Inputs(Input_Group::Stress, change);
}
inline Edit_Outcome Edit_Compensation(const std::function<void()>& change) {
    return Edit_Inputs(Input_Group::Compensation, change);
}
inline Edit_Outcome Edit_Linkage(const std::function<void()>& change) {
    return Edit_Inputs(Input_Group::Linkage, change);
}
inline Edit_Outcome Edit_Fourier(const std::function<void()>& change) {
    return Edit_Inputs(Input_Group::Fourier, change);
}
inline Edit_Outcome Edit_Preferences(const std::function<void()>& change) {
    return Edit_Inputs(Input_Group::Preferences, change);
}
// An edit of the follower and sizing inputs where the sized cam is on view (the drawing screen's
// boxes and options): Edit_Follower_Sizing(change) withdraws what rested on what really changed;
// then the cam is sized again on the new inputs as Size Cam's Calculate sizes it (the follower's
// start radii, then Calculate_Design_Sizing with the profile), and the sizing stands again when
// every step completes. The sizing is the primary cam's whichever cam the screen shows. An edit
// that changed nothing runs nothing: no level falls, the saved mark stays.
struct Sizing_Edit {
    Edit_Outcome Edit;
    std::optional<Calc_Outcome> Sizing; // the run, when the inputs changed
};
Sizing_Edit Edit_Sizing_And_Size_Again(const std::function<void()>& change);

// Unticking the polydyne cam, or abandoning it on leaving the vibration screen: the polydyne
// result falls with what rests on it.
void Drop_Polydyne();
// Unticking the external force: the force function is zeroed and withdrawn, and the forces and
// stresses that added it fall with it.
void Drop_External_Force();

// The user gave up the compensating cam (asked first, and its design saved if wanted): it falls,
// and the home screen's notice with it. The table keeps the cam's motion until the program is
// calculated again.
void Give_Up_Compensating_Cam();

// The time base the derivative columns are given in: every result on the old one falls.
Edit_Outcome Edit_Time_Base(int time_base);
// The motion table was rebuilt at another step or speed: every result computed on the old table
// falls, the external force function's with them.
void Motion_Table_Rebuilt();

// Another unit system: every dimensioned input converted (Convert_Units, design/units.h), which
// withdraws every result, then the system and its labels and decimals. The system in force
// changes nothing. A value the new system cannot hold throws Run_Time_Error(6) and leaves the
// design, its system and decimals as they were.
Edit_Outcome Edit_Unit_System(int unit);

} // namespace velmora
