// The columns of the results table Cam_Data, by name. Columns 0 to 49 are also plot variables
// 0 to 49; columns 50 to 53 exist but are never written (they stay 0 and are saved with the rest).
#pragma once

namespace velmora {

constexpr int Col_Cam_Angle = 0;
constexpr int Col_Displacement = 1;
constexpr int Col_Velocity = 2;
constexpr int Col_Acceleration = 3;
constexpr int Col_Jerk = 4; // x 10^3 under the per-second time base
constexpr int Col_Pressure_Angle = 5;
constexpr int Col_Radius_Of_Curvature = 6;
constexpr int Col_Force_Kin = 7; // kinetostatic follower force
constexpr int Col_Torque = 8;    // camshaft torque
constexpr int Col_X_coord = 9;   // cam profile x, y, radius and angle
constexpr int Col_Y_coord = 10;
constexpr int Col_Radius = 11;
constexpr int Col_Theta = 12;
constexpr int Col_X_vs_key = 13; // profile shifted to the keyway
constexpr int Col_Y_vs_key = 14;
constexpr int Col_Frict_Trq = 15;
constexpr int Col_Flywhl_Trq = 16;
constexpr int Col_Ping = 17; // fourth derivative, x 10^3 under the per-second time base
// In Fourier mode columns 18 to 21 hold one harmonic per row (row = harmonic number).
constexpr int Col_Real_FFT = 18;
constexpr int Col_Imag_FFT = 19;
constexpr int Col_Mag_FFT = 20;
constexpr int Col_Ang_FFT = 21;
constexpr int Col_Polydyne_S = 22; // also the fifth Fourier result, unless a polydyne cam holds it
constexpr int Col_Polydyne_V = 23;
constexpr int Col_Polydyne_A = 24;
constexpr int Col_X_Nonpolydyne = 25;
constexpr int Col_Y_Nonpolydyne = 26;
constexpr int Col_R_Nonpolydyne = 27;
constexpr int Col_Th_Nonpolydyne = 28;
constexpr int Col_S_Minus_X = 29; // dynamic error of the follower
constexpr int Col_X = 30;         // follower response of the vibration model
constexpr int Col_X_Dot = 31;
constexpr int Col_X_Ddot = 32;
constexpr int Col_Force_Dyn = 33;
constexpr int Col_Radius_key = 34;
constexpr int Col_Theta_key = 35;
constexpr int Col_X_Surface = 36;
constexpr int Col_Y_Surface = 37;
constexpr int Col_X_Surf_key = 38;
constexpr int Col_Y_Surf_key = 39;
constexpr int Col_X_Cutter = 40;
constexpr int Col_Y_Cutter = 41;
constexpr int Col_Sig_max = 42; // contact stress
constexpr int Col_Tau_max = 43; // shear stress
constexpr int Col_Ext_Force = 44;
constexpr int Col_Torque_Integral = 45;
constexpr int Col_World_X = 46;
constexpr int Col_World_Y = 47;
constexpr int Col_Comp_Cam_Torque = 48;
constexpr int Col_Net_Comp_Torque = 49;
constexpr int Column_Count = Col_Net_Comp_Torque + 1; // each has its row in column_registry.h
constexpr int Cam_Data_Last_Column = 53;              // Max_Cols: 50 to 53 are never written

// Plot variables past the columns: the vibration model against time, then x-y pairs of columns.
constexpr int Var_Model_X = 50;
constexpr int Var_Model_X_Dot = 51;
constexpr int Var_Model_X_Ddot = 52;
constexpr int Var_Model_S_Minus_X = 53;
constexpr int Var_Cam_Profile = 54;         // columns 11, 12
constexpr int Var_Nonpolydyne_Profile = 55; // 27, 28
constexpr int Var_Profile_vs_Keyway = 56;   // 34, 35
constexpr int Var_Cam_Surface = 57;         // 36, 37
constexpr int Var_Surface_vs_Keyway = 58;   // 38, 39
constexpr int Var_Cutter_Path = 59;         // 40, 41

} // namespace velmora
