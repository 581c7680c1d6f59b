// The position driver of the cam-driven linkages: turns the follower arm's motion in Cam_Data into
// the input crank's angle, rate and acceleration, and solves one cam point or the whole cycle with
// the solver of the chosen linkage kind. Drawing belongs to the caller, which passes it in as
// callbacks (a screen its picture); without them nothing is drawn.
#pragma once

#include "state/notice.h"

#include <functional>

namespace velmora {

struct Linkage_Screen_Input;

// The drawing of a run, given by its caller; an empty callback draws nothing.
struct Linkage_Drawing {
    // Scales, sets up and draws the solved position p on the screen's picture.
    std::function<void(Linkage_Screen_Input& frm, int p)> Draw_Position;
    // Clears the screen's picture (after an aborted calculation).
    std::function<void(Linkage_Screen_Input& frm)> Clear_Picture;
};

// Link_Input_Angle from the roller start position and, unless skipped, Theta1 from O4.
void Set_Crank_Frame(bool with_theta1);
// Theta2, Omega2 and Alpha2 of cam point p (rates per second whatever the time base). False,
// with Calc_Cancel set, when the table gives no finite crank motion there.
bool Set_Crank_Motion(int p);

// Solves the cycle at the stride Link_Step_Mode, builds the ratio curves and draws position 0 on
// frm. Gives the last no-connection answer (3 Abort, 4 Retry, 5 Ignore; Retry when none). Data
// it cannot calculate with is said into said.
int Calc_All_Positions(Linkage_Screen_Input& frm, Said& said, const Linkage_Drawing& drawing = {});
// Solves and draws cam point p on frm (the screen being dragged on), giving the no-connection
// answer as Calc_All_Positions does. A fourbar slider keeps its entered slider angle.
int Calc_One_Position(int p, Linkage_Screen_Input& frm, Said& said,
                      const Linkage_Drawing& drawing = {});

// Anim_Speed and N_Cycles from the screen's speed scroll bar and cycle box.
void Check_Parameters(Linkage_Screen_Input& frm);

} // namespace velmora
