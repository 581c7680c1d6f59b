// Design state of the torque-compensation cam: the input model of the compensation screen (its
// box texts and the captions core code writes), the solver settings, and the compensating
// follower's motion and torques per cam-angle row left by the last complete calculation.
#pragma once

#include "state/vb_array.h"

#include <string>

namespace velmora {

// What the compensation screen shows and edits. The screen itself is built on top of this.
struct Compcam_Input {
    std::string txt_Mass = ".01", txt_Spring = "100", txt_Preload = "25";
    std::string txt_eps = "0.01", txt_max_steps = "1000", txt_start_step = "0.001";
    std::string lbl_percent, lbl_Kount;
    bool Entry_Changed = false;
    bool Help_Shown = true; // the instructions panel instead of the charts
    bool cmd_Done_Enabled = false, cmd_Replot_Enabled = false, cmd_Reset_Enabled = false,
         cmd_Outputfile_Enabled = false;
    bool operator==(const Compcam_Input&) const = default;
};

struct Compcam_State {
    Compcam_Input CompCam;
    int Max_Steps = 1000; // step limit of one segment's integration
    double Comp_Eps = 0.01, Start_Step = 0.001, Min_Step = 0;
    int Comp_Start_Index = 0; // row of the primary's largest displacement
    int Num_Comp_Segments = 0;
    // Per cam-angle row 0..Num_Points: position (design length unit or arm degrees), velocity
    // and acceleration per second, primary, compensating and net torque, follower force.
    VB_Array1<double> Comp_S, Comp_V, Comp_A, Comp_Tp, Comp_Tc, Comp_Tnet, Comp_Force;
    bool Comp_Results = false; // the rows above hold a complete calculation
    bool operator==(const Compcam_State&) const = default;
};

} // namespace velmora
