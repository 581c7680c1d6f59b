// The largest design the program takes, as the chain and screen benches compute and draw it: a
// 20-segment program of five laws (cycloid, harmonic, 3-4-5, modified sine, modified trapezoid)
// rising and falling in turn, on a translating offset roller follower, at a fine angle step.
#pragma once

#include "design/initialize.h"
#include "dynamics/force_torque.h"
#include "engine/program_codes.h"
#include "engine/segment_driver.h"
#include "sizing/sizing_chain.h"
#include "state/design_state.h"
#include "state/initialize.h"

namespace bench {
using namespace velmora;

constexpr int Segments = 20;
constexpr float Seg_Beta = 18, Seg_Lift = 0.5f;
constexpr double Omega = 15, Rp = 3, Offset = 0.3, Roller = 0.25, Cutter = 0.5;
constexpr double Rot = -1, Keyway_Shift = 30; // clockwise; the cam's zero 30 degrees off the key
constexpr double Mass = 2, Spring = 1000, Preload = 200, Zeta = 0.05, Mu = 0.05, Bearing = 0.5,
                 Fluctuation = 0.1;
inline const char* const Laws[5] = {"CF", "SF", "45", "MS", "MT"};

// The design both sides compute: laws cycle through cycloid, harmonic, 3-4-5, modified sine and
// modified trapezoid, rising and falling in turn; a translating offset roller follower.
inline void Chain_Design(float step) {
    Reset_Design_State_For_Test();
    Main_Values();
    Initialize();
    DS.Starting_Up = false;
    DS.Deltatheta = step;
    DS.Num_Points = static_cast<int>(360 / step);
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    Fill_Cam_Angles(DS.Num_Points, DS.Max_Cols);
    DS.Time_Base = 1;
    DS.Omega = static_cast<float>(Omega);
    Omega_Powers();
    DS.Num_Segments = Segments;
    for (int s = 1; s <= Segments; ++s) {
        DS.Rise_Fall_Dwell[s] = s % 2 ? Motion_Kind::Rise : Motion_Kind::Fall;
        Apply_Program(DS, s, Program_Entry_Of(Laws[(s - 1) % 5]));
        DS.Beta_Deg[s] = Seg_Beta;
        DS.Beta_Rad[s] = static_cast<float>(Seg_Beta / 57.29577950560105);
        DS.Total_Displacement[s] = Seg_Lift;
        DS.Base_Shift[s] = 0;
    }
    Segment_Start_Angles();
    DS.Camtype = Cam_Kind::Radial;
    DS.Translating = true;
    DS.Followtype = Follower_Type::Roller;
    DS.Prime_Rad = static_cast<float>(Rp);
    DS.Follow_Rad = static_cast<float>(Roller);
    DS.Cutter_Radius = static_cast<float>(Cutter);
    DS.Offset = static_cast<float>(Offset);
    DS.Rotflag = static_cast<int>(Rot);
    DS.Shift_Angle = static_cast<float>(Keyway_Shift);
    DS.Mass = static_cast<float>(Mass);
    DS.Return_Spring_Rate = static_cast<float>(Spring);
    DS.Preload = static_cast<float>(Preload);
    DS.Zeta_Initial = static_cast<float>(Zeta);
    DS.Mu_of_Follower = DS.Mu_of_Shaft = static_cast<float>(Mu);
    DS.Bearing_Radius = static_cast<float>(Bearing);
    DS.Coeff_of_Fluctuation = static_cast<float>(Fluctuation);
}

// The segments as Calc All runs them: the spread of the displacement taken once, after the last.
inline void Product_Segments() {
    {
        const Held_Spread whole_program;
        for (int s = 1; s <= Segments; ++s) {
            DS.Seg = s;
            DS.Lift = DS.Total_Displacement[s];
            static_cast<void>(Calc_Segment(s));
        }
    }
    Refresh_Spread();
}

inline void Product_Chain() {
    Product_Segments();
    static_cast<void>(Calculate_Sizing(Follower_Type::Roller));
    static_cast<void>(Dynamics());
}

} // namespace bench
