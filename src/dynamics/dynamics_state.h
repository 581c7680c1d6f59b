// Design state of dynamics, vibration, stress and torque compensation: the follower-train inputs
// (converted with the unit system), the vibration model and its solution arrays, and the input
// models of the dynamics and vibration-model screens (the screens show and edit these texts).
#pragma once

#include "state/vb_array.h"

#include <array>
#include <string>

// The texts of the dynamics screen's boxes. txt_Journal holds the journal diameter.
struct Dynamics_Input {
    std::string txt_Mass, txt_Spring, txt_Preload, txt_Zeta, txt_Journal, txt_Jnlfrict,
        txt_Folfrict, txt_Fluct;
};

// The texts of the vibration-model screen's boxes, elements 0 and 1 for masses 1 and 2.
struct Model_Input {
    std::array<std::string, 2> txt_Mass, txt_Spring, txt_Zeta;
};

struct Dynamics_State {
    float Mass = 0, Return_Spring_Rate = 0, Preload = 0, Zeta_Initial = 0, Eff_Stiffness = 0;
    float Mu_of_Shaft = 0, Mu_of_Follower = 0, Coeff_of_Fluctuation = 0, Bearing_Radius = 0;
    float Comp_Mass = 0, Comp_Preload = 0, Comp_Spring_Rate = 0, Follower_Weight = 0;
    std::array<float, 3> Mass_m{}, Kspring{}, Zeta{}; // vibration model, elements 1 and 2
    bool Torque_Accumulate = true;

    int Model_Type = 3;
    int Model_Steps = 1000;
    int Kount = 0; // saved points of the time solution
    VB_Array1<float> Time_Array{0, 1000};
    VB_Array2<float> Y_Array{0, 3, 0, 1000};

    Dynamics_Input Dynamics; // frm_Dynamics
    Model_Input Model;       // frm_Model
};
