// Design state of cam sizing, profile and drawing: extremes of the sizing runs and the input
// model of the size-cam and draw-cam screens (the screens show and edit these texts).
#pragma once

#include <array>
#include <string>

// The texts and choices of the size-cam screen, kept in the design state so core code (the
// examples, the design-file reader, File > New) can write them whether the screen exists or not.
struct Size_Cam_Input {
    std::string txt_Prime, txt_follower, txt_Offset, txt_ArmRadius, txt_CLx, txt_CLy, txt_ShiftAng;
    int opt_Rotate = 1;     // element chosen: 0 when Rotflag is 1, else 1
    int opt_Camtype = 0;    // 0 Radial, 1 Barrel, 2 Linear
    int opt_Folmotion = 0;  // 0 translating, 1 oscillating
    int opt_ArmRotate = 0;  // 1 when ArmDirect
    int opt_Foltype = 0;    // 0 roller, 1 flat-faced
    std::string cmb_keyway;
};

struct Sizing_State {
    float Phi_Max = 0, Phi_Min = 0;
    std::string Rho_Pos_Angle_Text, Rho_Neg_Angle_Text;
    Size_Cam_Input SizeCam;
};
