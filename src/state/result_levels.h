// Which results rest on which inputs: the one table of the design's result levels, the
// fingerprints of the groups of inputs, and the check that withdraws exactly the results whose
// inputs changed. Every change of the design ends in Design_Changed (the status updates call it),
// so whichever path changed an input, the results built on it fall, and only those.
//
// A level rests on groups of inputs and on other levels (Sized on Calculated, Stressflag on
// Dynamicflag, ...). A level set True since the last check was built on the inputs as they are
// now: their fingerprint becomes its basis. A level standing from before falls when the
// fingerprint of what it rests on differs from its basis, or when a level under it is down.
#pragma once

#include "state/result_flag.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

enum class Input_Group : int {
    Motion,          // the motion program: segments, step, speed, start angle, follower motion
    Follower_Sizing, // cam type, follower kind and size, prime radius, offset, arm, keyway,
                     // the point the motion is applied to
    Dynamics,        // masses, spring, preload, damping, friction, fluctuation, closure
    Vibration_Model, // the vibration model's kind, masses, springs, damping, preload and solver
    Stress,          // the moduli, Poisson's ratios, roller and follower weight of the stress
    Compensation,    // the compensating follower's mass, spring and preload
    Linkage,         // the linkage driven by the cam
    Fourier,         // the function and range of the Fourier analysis, its harmonic count
    Units,           // the unit system and the time base
    Preferences,     // no result rests on them
    Count
};
constexpr int Input_Group_Count = static_cast<int>(Input_Group::Count);

enum class Level : int {
    Calculated,
    Sized,
    Dynamicflag,
    Modelflag,
    Stressflag,
    Linkageflag,
    Polydyne_Calc,
    FFT_Done,
    Ext_Force_Calc,
    CompCam_Calc,
    Count
};
constexpr int Level_Count = static_cast<int>(Level::Count);

using Group_Set = unsigned; // bit g for Input_Group g
using Level_Set = unsigned; // bit l for Level l
constexpr Group_Set Group_Bit(Input_Group g) {
    return 1u << static_cast<int>(g);
}
constexpr Level_Set Level_Bit(Level l) {
    return 1u << static_cast<int>(l);
}
constexpr Level_Set All_Levels = (1u << Level_Count) - 1;

// One row of the table: the level, its name, and what it rests on directly. Reads: levels whose
// results it takes while they stand, and not otherwise (the stress takes the vibration's dynamic
// force while the vibration stands, else the kinematic one): it rests on whether they stand.
struct Level_Rule {
    Level Which;
    const char* Name;
    Group_Set Inputs;
    Level_Set Under;
    Level_Set Reads = 0;
};
extern const std::array<Level_Rule, Level_Count> Level_Rules;

Result_Flag& Level_Flag(Level l);
// The levels standing now.
Level_Set Levels_Held();
// Every group a level rests on, directly or through the levels under it.
Group_Set Inputs_Under(Level l);
// Every level that rests on group g, directly or through another level.
Level_Set Levels_Resting_On(Input_Group g);
// Every level that rests on level l, directly or through another level (l itself not included).
Level_Set Levels_Resting_On(Level l);

// A fingerprint of the inputs of group g as they are now (equal inputs, equal fingerprints).
uint64_t Group_Fingerprint(Input_Group g);

// Withdraws the given levels and every level resting on them.
void Withdraw_Results(Level_Set levels);
inline void Withdraw_Result(Level l) {
    Withdraw_Results(Level_Bit(l));
}
// The check: levels set since the last check take the inputs as their basis; a standing level
// whose inputs changed falls with everything on it; the saved mark is brought up to date.
// Returns the levels that fell.
Level_Set Check_Results();
// The levels standing now are taken as built on the inputs as they are (a design just read from a
// file, built from an example or imported: its results came with it).
void Adopt_Results();
// Next accepts the motion program as the design's. True when it is another program than the one
// accepted before, or the design's first. The design's number moved on already, when the program
// first differed from the accepted one (Check_Results): every screen of the design being edited
// shows the number it will keep, and the first design of a run is No. 1.
bool Accept_Motion_Program();
// Puts the design's history (results' bases, saved inputs, accepted program) back to a new
// design's: nothing built, never saved.
void Forget_Design_History();
// Check_Results, then the "results changed" notice to the screens.
Level_Set Design_Changed();

// The saved mark: True exactly when the saved inputs equal those of the last save or open of
// this design. Check_Results keeps DS.File_Saved so; this refreshes and reads it.
bool Design_Is_Saved();
// The fingerprint of the saved inputs, given by the design-file layer when a design is first
// saved or opened (files/saved_mark.h). Without one no design of the run was saved.
using Saved_Inputs_Check = uint64_t (*)();
void Set_Saved_Inputs_Check(Saved_Inputs_Check check);

} // namespace velmora
