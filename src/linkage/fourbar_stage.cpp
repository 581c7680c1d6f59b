// The fourbar stage O2-A-B-O4 in closed form (half-angle solution of the loop equation) and its
// no-connection handler. Angles come out between -pi and pi; one sign picks the branch of both.
#include "linkage/fourbar_loop.h"
#include "linkage/link_rows.h"
#include "linkage/stage_solvers.h"
#include "state/calc_questions.h"
#include "state/constants.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <cmath>

namespace velmora {

namespace {
// Added to the button style, this makes the third button, Ignore, the default.
constexpr int vbDefaultButton3 = 512;

// theta2 comes in radians and is shown in degrees; lead must end with a blank.
std::string Noconnect_Text(const std::string& lead, float theta2) {
    return lead + "cannot connect or is indeterminate at Theta2 =  " +
           CStr(FNRound(theta2 * Rad_To_Deg, 2)) + " Degrees\r\r" + Noconnect_Choices();
}

int Ask_Noconnect(const std::string& text) {
    return Ask(Calc_Question::Linkage_No_Connection, text,
               vbAbortRetryIgnore + vbExclamation + vbDefaultButton3);
}
} // namespace

const char* Noconnect_Choices() {
    return "Choose Abort to terminate further calculations beyond the current position\r\r"
           "Choose Retry to continue calculating the linkage motion and flag new problem "
           "positions with this message\r\r"
           "Choose Ignore to continue calculating, skipping over new problem positions and "
           "suppressing further messages\r";
}

// status carries the user's answer from one position to the next: once it is vbIgnore, later
// failures clear their rows without asking. Abort is not acted on here, so the caller has to read
// it from status.
void Noconnect4(Linkage_State& linkage, float theta2, int p, int& status) {
    Trap("Noconnect4", [&] {
        if (status != vbIgnore) status = Ask_Noconnect(Noconnect_Text("Linkage ", theta2));
        // The whole row goes, so no value of an earlier calculation is taken as this position's.
        Clear_Link_Row(linkage, p);
        // Clear_Link_Row leaves cell 0 alone, so the crank angle is written here and the failed
        // row still shows where it belongs: 0.7854 radians is stored as 45.
        linkage.Link_Angle(p, 0) = static_cast<float>(FNRound(theta2 * Rad_To_Deg, 2));
    });
}

// Works like Noconnect4 for a numbered stage, but also resets the current link values and leaves
// cell 0 unwritten.
void Noconnect6(Linkage_State& linkage, float theta2, int p, int& status, int stage) {
    Trap("Noconnect6", [&] {
        if (status != vbIgnore)
            status = Ask_Noconnect(Noconnect_Text("Stage " + Str(stage) + " of linkage ", theta2));
        Linkage_State& s = linkage;
        // These single values are not part of the row, so Clear_Link_Row would leave the previous
        // position's numbers in them.
        s.Theta3_Rad = s.Theta4_Rad = s.Theta5_Rad = s.Theta6_Rad = 0;
        s.Omega3 = s.Omega4 = s.Omega5 = s.Omega6 = 0;
        s.Alpha3 = s.Alpha4 = s.Alpha5 = s.Alpha6 = 0;
        // The row holds both stages, so a failure in the second also discards the first stage's
        // results.
        Clear_Link_Row(s, p);
    });
}

namespace {
// Theta2_Rad, Omega2 and Alpha2 must be set for position p before the call. Returns false when the
// loop does not close and throws on a zero moving link.
bool First_Stage(Linkage_Parts parts, int p, int& status) {
    Linkage_State& s = parts.Linkage;
    const double d = s.Link_1, a = s.Link_2, b = s.Link_3, c = s.Link_4;
    if (a == 0 || b == 0 || c == 0) {
        // The loop constants divide by every moving link: report it as the division it is and
        // stop the calculation.
        parts.Common.Calc_Cancel = true;
        // The cancel flag is set before the throw, as nothing after it runs.
        throw Run_Time_Error(Err_Division_By_Zero);
    }
    const double t2 = s.Theta2_Rad;
    const std::optional<Fourbar_Loop> loop =
        Solve_Fourbar_Loop(a, b, c, d, t2, s.Omega2, s.Alpha2, s.Assemflag1);
    if (!loop) {
        Noconnect4(s, s.Theta2_Rad, p, status);
        return false;
    }
    const Fourbar_Loop& L = *loop;
    s.Theta3_Rad = static_cast<float>(L.Coupler), s.Theta4_Rad = static_cast<float>(L.Rocker);
    s.Omega3 = static_cast<float>(L.W_Coupler), s.Omega4 = static_cast<float>(L.W_Rocker);
    s.Alpha3 = static_cast<float>(L.Al_Coupler), s.Alpha4 = static_cast<float>(L.Al_Rocker);
    // The second index is the link number: 2 crank, 3 coupler, 4 rocker. Angles are stored in
    // degrees and negative ones stay negative.
    s.Link_Angle(p, 2) = Stored_Degrees(t2);
    s.Link_Angle(p, 3) = Stored_Degrees(L.Coupler);
    s.Link_Angle(p, 4) = Stored_Degrees(L.Rocker);
    s.Link_Omega(p, 2) = s.Omega2, s.Link_Omega(p, 3) = s.Omega3, s.Link_Omega(p, 4) = s.Omega4;
    s.Link_Alpha(p, 2) = s.Alpha2, s.Link_Alpha(p, 3) = s.Alpha3, s.Link_Alpha(p, 4) = s.Alpha4;
    // Joints are in the ground link's frame, with the crank pivot at the origin and O4 at (d, 0).
    // The rocker pin is placed from the O4 side.
    s.Joint_XY(p, 0, 0) = static_cast<float>(a * std::cos(t2));
    s.Joint_XY(p, 0, 1) = static_cast<float>(a * std::sin(t2));
    s.Joint_XY(p, 1, 0) = static_cast<float>(d + c * L.Cos_Rocker);
    s.Joint_XY(p, 1, 1) = static_cast<float>(c * L.Sin_Rocker);
    s.Joint_XY(p, 2, 0) = static_cast<float>(d);
    s.Joint_XY(p, 2, 1) = 0;
    // With a moving crank, an output rate of exactly 0 records -1.
    Set_Link_Direction(s, s.Omega2, L.W_Rocker);
    // The row is marked only once all its cells are filled.
    Mark_Row_Solved(s, p);
    return true;
}
} // namespace

bool Calc_Fourbar(Linkage_Parts parts, int p, int& status) {
    struct {
        Linkage_Parts parts;
        int p;
        int& status;
        // Set only when First_Stage returns, so an error thrown inside it leaves false.
        bool solved;
    } call{parts, p, status, false};
    Trap("Calc_Fourbar", [&call] { call.solved = First_Stage(call.parts, call.p, call.status); });
    return call.solved;
}

} // namespace velmora
