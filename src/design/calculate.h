// The calculations of the design in DS as core functions: each runs its chain, sets the result
// level of what completed, and says how it ended, so a screen's button, a batch run and a test
// all call the same thing. Questions and notices of a run go through the user-interface port
// (state/ui_port.h), the one place a batch run answers them (a Scripted_Ui answers from a queue).
#pragma once

#include "state/design_kinds.h"
#include "state/notice.h"
#include "state/run_time_error.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class Calc_Status {
    Done,      // every step completed; the result level is set
    Refused,   // an input or an intermediate result was refused, with Message saying why
    Cancelled, // the user stopped the run at a question (Cancel, Abort or No)
};

struct Calc_Outcome {
    Calc_Status Status = Calc_Status::Done;
    // The last box of the run: for a refusal the reason, for a cancel the question.
    std::string Message;
    // What the run said rather than showed (state/notice.h), in order, for its caller to show
    // (Show in state/ui_port.h); the questions it asked were shown as they came.
    std::vector<Notice> Notices;
    bool Done() const { return Status == Calc_Status::Done; }
};

// Calc of motion-program row i (0-based) from its texts: lift and base from the row's low and high
// positions, then the segment driver. A polynomial or B-spline row is solved by solve_bounds (the
// boundary-condition screen, given the row) and without one counts as computed only when it
// already was. Then the row's marks, every result built on the motion made stale, and the Next
// gating (Check_Motion_Rows). The spread of the displacement (Liftmax) is refreshed after any row.
// Ok when the row was computed; what the row said for the caller to show.
Said Calculate_Motion_Row(int i, const std::function<bool(int)>& solve_bounds = {});
// Solves polynomial or B-spline row i (0-based) from what the design holds of it, as its condition
// screens would with nothing typed anew: a polynomial from its stored conditions, a B-spline from
// its conditions on its stored order and knots. Ok when the row was computed; what the solve said.
// The solve_bounds of Calculate_Motion_Row where no screen asks (an opened design's check, a
// computation of the design afresh).
Said Solve_Stored_Conditions(int i);
// Calc All: refused with "Cam must contain exactly 360 degrees" unless the segments make one
// cycle; then every row by calc_row (Calculate_Motion_Row when not given), the results built on
// the motion made stale and the Next gating; the spread of the displacement is taken once, after
// the last row. Done when every row was computed.
Calc_Outcome Calculate_Motion(const std::function<bool(int)>& calc_row = {});
// Next on the motion program: refused unless every row was computed and the segments make one
// cycle; then the motion becomes the design's: the results built on it withdrawn (an example's,
// computed with it, kept), the design numbered and stamped, the total lift derived.
Calc_Outcome Accept_Motion();
// Ok when the segments make one cycle of 360 degrees; otherwise refused with
// "Cam must contain exactly 360 degrees".
Said Covers_One_Cycle();
// Next is open when every row typed in full was computed since its last edit (Calculated set
// then), Calc All once every row is typed in full.
void Check_Motion_Rows();

// Pressure angle, curvature and profile of the motion program for the follower type (roller or
// flat), then draw, or without one the radii a drawing takes (Get_Cam_Radii: the face width and
// offset of a flat-faced translating follower); Sized on success, the sizing results as they were
// otherwise. The drawing adds what it has to say to the run's.
Calc_Outcome Calculate_Design_Sizing(Follower_Type follower_type,
                                     const std::function<void(Said&)>& draw = {});
// A linkage calculated since Size Cam was last opened asks for the cam to be sized again as it
// opens (Link_Calculated), on the linkage's new ratio curves: true once, and only while the cam
// stands sized; the request is then taken.
bool Take_Linkage_Sizing_Request();
// Forces, torque and flywheel over the cycle; Dynamicflag on success.
Calc_Outcome Calculate_Design_Dynamics();
// Contact stress row by row on the design's inputs (roller type, moduli, contact length);
// Stressflag only when every row was computed.
Calc_Outcome Calculate_Design_Stress();
// The linkage over the cycle on the design's cam motion: every position solved at the step mode,
// the ratio curves and position 0 drawn on frm's hooks, the cycle time of the animation;
// Linkageflag set. Connect_Status is the last no-connection answer (3 Abort, 4 Retry, 5 Ignore;
// Retry when every position connected). What the run said is in the outcome's notices. A shaft at
// rest has no cycle time: the run is refused with Cycle_Failure (error 11), which the caller
// reports under its own name after the notices; the linkage level and the cycle time stay as they
// were.
struct Linkage_Outcome {
    Calc_Outcome Outcome;
    int Connect_Status = 0;
    std::optional<Run_Time_Error> Cycle_Failure;
};
struct Linkage_Screen_Input;
struct Linkage_Drawing;
Linkage_Outcome Calculate_Design_Linkage(Linkage_Screen_Input& frm, const Linkage_Drawing& drawing);
Linkage_Outcome Calculate_Design_Linkage(Linkage_Screen_Input& frm);
// The results of a motion program just built (an example): calculated, sized with its profile
// and world coordinates, then the dynamics. A level is set only for a step that completed, so no
// button offers results that do not exist; the outcome is that of the first step that stopped.
Calc_Outcome Calculate_Built_Design();

} // namespace velmora
