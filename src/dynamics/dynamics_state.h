// Design state of dynamics, vibration, stress and torque compensation: the follower-train inputs
// (converted with the unit system), the vibration model and its solution arrays, and the input
// models of the dynamics and vibration-model screens (the screens show and edit these texts).
#pragma once

#include "state/design_kinds.h"
#include "state/lazy_text.h"
#include "state/vb_array.h"

#include <array>
#include <string>

namespace velmora {

// The integrator of the vibration model's time solution; only Runge-Kutta is built.
enum class Vibration_Solver { Runge_Kutta, Gear };

// The texts of the dynamics screen's boxes and labels. txt_Journal holds the journal diameter;
// pct_Pict1 holds the flywheel listing, one line per CR LF. What the force run gives (the
// damping, the labels, the listing) is written when first read.
struct Dynamics_Input {
    std::string txt_Mass, txt_Spring, txt_Preload, txt_Zeta, txt_Journal, txt_Jnlfrict,
        txt_Folfrict, txt_Fluct;
    Lazy_Text txt_Damping;
    Lazy_Text lbl_OmegaN, lbl_Cc, lbl_OmegaD, lbl_Fmax, lbl_Fmin, lbl_Tmax;
    Lazy_Text pct_Pict1;
    bool operator==(const Dynamics_Input&) const = default;
};

// The default step limit of the vibration model. Its adaptive steps follow the stiffest natural
// period, some ten to a period, over two cam turns: a 400 rad/s train on a cam at the default
// 1 rad/s takes about 8000 steps, so a thousand gave up on ordinary designs. This limit carries a
// cam of 1 rpm; the arrays of the saved solution are sized by it.
constexpr int Default_Model_Steps = 100000;
inline const char* const Default_Model_Steps_Text = "100000";

// The texts of the vibration-model screen's boxes, elements 0 and 1 for masses 1 and 2, its
// solver boxes, and the labels it fills.
struct Model_Input {
    std::array<std::string, 2> txt_Mass, txt_Spring, txt_Zeta;
    std::string txt_Preload;
    std::string txt_t_start = "0", txt_t_end = "1", txt_x_start = "0",
                txt_max_steps = Default_Model_Steps_Text, txt_eps = "0.001",
                txt_start_step = "0.01";
    std::array<std::string, 6> lbl_OmegaN;
    std::string lbl_FreqRatio, lbl_Period, lbl_T_natural, lbl_T_rise, lbl_Gamma;
    std::string lbl_Delta_t, lbl_Kount;
    bool operator==(const Model_Input&) const = default;
};

// The flywheel analysis of the last force run: areas in torque times radians, numbered from 1 in
// the order the pulses occur, as many as the torque curve has.
struct Flywheel_Result {
    float Average_Torque = 0;
    VB_Array1<float> Pos_Area, Neg_Area;
    int Slots = 0;      // positive plus negative pulse numbers used
    int First_Sign = 0; // +1 or -1 for the first pulse, 0 when nothing was examined
    bool operator==(const Flywheel_Result&) const = default;
};

struct Dynamics_State {
    float Mass = 0, Return_Spring_Rate = 0, Preload = 0, Zeta_Initial = 0, Eff_Stiffness = 0;
    float Mu_of_Shaft = 0, Mu_of_Follower = 0, Coeff_of_Fluctuation = 0, Bearing_Radius = 0;
    float Comp_Mass = 0, Comp_Preload = 0, Comp_Spring_Rate = 0, Follower_Weight = 0;
    std::array<float, 3> Mass_m{}, Kspring{}, Zeta{}; // vibration model, elements 1 and 2
    bool Add_Ext_Force = false;
    // True when the force screen's "Start Fresh" is chosen: each force run replaces column 8.
    bool Torque_Start_Fresh = true;

    // Results of the force analysis.
    float Damping = 0;
    float Dyn_Omega_N = 0, Dyn_Crit_Damp = 0, Dyn_Omega_D = 0;
    float Torque_Integral_Max = 0, Torque_Integral_Min = 0;
    // The extremes of the follower force and of the camshaft torque (columns 7 and 8).
    float Force_Max = 0, Force_Min = 0, Torque_Max = 0, Torque_Min = 0;
    bool Jump_Flag = false;
    Flywheel_Result Fly_Areas;
    int Separation_Answer = 4; // 3 Abort, 4 Retry, 5 Ignore

    // Contact stress: element 1 the cam, element 2 the follower.
    std::array<float, 3> Youngs_Modulus{}, Poissons_Ratio{};
    int Roller_Type = 1; // 1 cylindrical, 2 crowned
    // The last row of columns 42 and 43 the last stress run computed (-1 none): a run that
    // stops where the follower leaves the cam has results up to the row before, and none after.
    int Stress_Last_Row = -1;

    // The vibration model.
    Model_Kind Model_Type = Model_Kind::One_Mass_Follower_Spring;
    std::array<float, 3> Omega_N{}, Omega_N_Sq{}, Crit_Damp{}, Damp_Coef{};
    float Freq_Ratio = 0, Gamma_Ratio = 0;
    float Cam_Period = 0, Motion_Period = 0, Natural_Freq = 0, Natural_Period = 0;
    double Model_T_Start = 0, Model_T_End = 1, Model_Start_Step = 0.01, Model_Min_Step = 0,
           Model_Eps = 0.001;
    std::array<double, 3> Model_Ystart{}; // elements 1 (x0) and 2 (initial velocity, 0)
    Vibration_Solver Model_Solver = Vibration_Solver::Runge_Kutta;

    int Model_Steps = 1000;
    int Kount = 0; // saved points of the time solution
    float Delta_t = 0;
    VB_Array1<float> Time_Array{0, 1000};
    VB_Array2<float> Y_Array{0, 3, 0, 1000};
    // Set only while every element of Time_Array and Y_Array is known to be 0; the writers of the
    // solution clear it. It lets a reset keep rows that are zero already instead of filling their
    // 2 MB again. A note about the rows, not part of the design: designs compare equal whatever it
    // says.
    struct Zero_Mark {
        bool Known = true;
        bool operator==(const Zero_Mark&) const { return true; }
    } Time_Rows_Zero;

    // Time_Array(0..last) and Y_Array(0..3, 0..last), every element 0: the rows as they are when
    // they already are, filled afresh otherwise.
    void Zero_Time_Rows(int last) {
        if (Time_Rows_Zero.Known && Time_Rows_Sized(last)) return;
        Time_Array.ReDim(0, last);
        Y_Array.ReDim(0, 3, 0, last);
        Time_Rows_Zero.Known = true;
    }
    bool Time_Rows_Sized(int last) const {
        return Time_Array.LBound() == 0 && Time_Array.UBound() == last && Y_Array.LBound(1) == 0 &&
               Y_Array.UBound(1) == 3 && Y_Array.LBound(2) == 0 && Y_Array.UBound(2) == last;
    }

    Dynamics_Input Dynamics; // frm_Dynamics
    Model_Input Model;       // frm_Model
    bool operator==(const Dynamics_State&) const = default;
};

} // namespace velmora
