// The torque-compensation calculation: the primary camshaft torque, its zero crossings, the
// compensating follower's motion segment by segment, and the joined motion and torques per
// cam-angle row with the percentage of torque reduction.
#pragma once

#include "state/notice.h"

#include <string>

namespace velmora {

// Calculate on the compensation screen. Reads the screen's box texts; refuses bad entries with
// a box it says and changes nothing. On success writes the Comp_ rows, Cam_Data columns 48 and
// 49, the follower train values and lbl_percent, and enables Next; Ok. A fault is reported under
// "Calculate Comp Cam", a cancelled run shows the help panel; either way the design keeps the
// results it had. The run's boxes (a failed integration, the dwell advice) come back in order.
Said Calculate_Comp_Cam();

// The text a follower box of the compensation shows the design's value in: rounded to the
// decimals of its kind and grouped (FNRoundStr; "2,000." for a whole 2000 under USA).
std::string Comp_Shown_Text(float value, int decimals);
// The number of such a box: the design's exact value while the box shows it (untouched, or the
// same number typed again), so the box never moves the value it shows; else the text's number.
double Comp_Box_Number(const std::string& text, float design, int decimals);

// The time-to-row map of the cam-angle tables: the rows that enclose the angle reached after t
// seconds at omega rad/s, and the fraction between them (angles above 360 wrap).
struct Comp_Row_Pos {
    int Lo, Hi;
    double Frac;
};
Comp_Row_Pos Time_to_Angle(double t, double omega, double deltatheta);

// The message of a delta theta too coarse for the calculation.
inline const std::string Comp_Step_Message =
    "This routine requires that delta theta be no smaller than 1 degree.\r\n\r\n"
    "Please return to the SVAJ screen and recalculate the cam with delta theta = 1.";

} // namespace velmora
