// Design state of cam sizing, profile and drawing: extremes of the sizing runs, the arm triangle
// of an oscillating follower, the keyway angles, and the input models of the size-cam and draw-cam
// screens (the screens show and edit these texts).
#pragma once

#include <array>
#include <string>

namespace velmora {

// The texts and choices of the size-cam screen, kept in the design state so core code (the
// examples, the design-file reader, File > New) can write them whether the screen exists or not.
struct Size_Cam_Input {
    std::string txt_Prime, txt_follower, txt_Offset, txt_ArmRadius, txt_CLx, txt_CLy, txt_ShiftAng;
    int opt_Rotate = 1;    // element chosen: 0 when Rotflag is 1, else 1
    int opt_Camtype = 0;   // 0 Radial, 1 Barrel, 2 Linear
    int opt_Folmotion = 0; // 0 translating, 1 oscillating
    int opt_ArmRotate = 0; // 1 when ArmDirect
    int opt_Foltype = 0;   // 0 roller, 1 flat-faced
    std::string cmb_keyway;
    std::string txt_Cutter, txt_folwrangle;
    std::string fra_Prime = "Prime Radius"; // caption: "Cam Length" for a linear cam
    int opt_topbot = 0;                     // 0 top, 1 bottom
    bool operator==(const Size_Cam_Input&) const = default;
};

// The choices of the draw-cam screen that a loaded design sets, and the design data it shows
// beside the drawing (written by Update_Animate_Data).
struct Animate_Input {
    int opt_Rotate = 1;  // as on the size-cam screen: 1 when Rotflag is -1
    int Opt_Surface = 0; // 1 outer surface of a track (In_Out 1)
    std::array<std::string, 6> lbl_Left, lbl_Right;
    std::array<std::string, 5> lbl_Length;
    std::string lbl_Unit0, txt_Prime, txt_Offset, txt_follower;
    bool operator==(const Animate_Input&) const = default;
};

// What the profile run leaves for the draw-cam screen's three diagnostic boxes (Text1..Text3):
// the distances from the cam centre of the last surface point and of its roller centre.
struct Draw_Cam_Diagnostics {
    float Surface_Radius = 0; // Text1
    float Centre_Radius = 0;  // Text2; Text3 shows Centre_Radius - Surface_Radius
    bool operator==(const Draw_Cam_Diagnostics&) const = default;
};

struct Sizing_State {
    // Pressure-angle extremes (degrees) and the cam angles where they first occur.
    float Phi_Max = 0, Phi_Max_Angle = 0, Phi_Min = 0, Phi_Min_Angle = 0;

    // Radius-of-curvature extremes, their cam angles and the texts shown in headers and tables.
    float Rho_Min_Pos = 100000, Rho_Min_Pos_Angle = 0, Rho_Max_Pos = 0, Rho_Max_Pos_Angle = 0;
    float Rho_Min_Neg = 100000, Rho_Min_Neg_Angle = 0, Rho_Max_Neg = 0, Rho_Max_Neg_Angle = 0;
    int Rho_Min_Pos_Point = 0; // the table row of Rho_Min_Pos
    std::string Rho_Pos_Angle_Text, Rho_Pos_Min_Text, Rho_Neg_Angle_Text = "None",
                                                      Rho_Neg_Min_Text = "None";
    std::string Follower_Radius_Text; // the follower radius as the result screens show it
    // The least base circle of a flat-faced translating follower with no negative radius of
    // curvature, -(S + S'') at its least over the cycle (MinBasecircle); 0 until computed.
    float Min_Base_Circle = 0;

    // The point the sizing loops are working on (named in their warnings).
    int Point_Index = 0;
    // Angle of the cam's zero line used for the spokes of the cam drawing (degrees).
    float Spoke_Offset_Angle = 0;

    // The arm triangle of an oscillating follower at the start of the cycle (Arm_Geometry).
    float Pivot_Distance = 0, Arm_Start_Angle = 0, Pivot_Roller_Angle = 0, Pivot_Angle = 0;
    float Roller_Start_Radius = 0, Roller_Start_Angle = 0, Roller_Start_X = 0, Roller_Start_Y = 0;
    float Roller_Start_Angle_Rad = 0;

    // Keyway: the clock position chosen on the size-cam screen and the angles derived from it.
    std::string Keyway_Location = "12 O'clock";
    float Cam_Start_Angle = 0, Keyway_Draw_Angle = 0;

    // Extremes of the displacement column over the cycle, kept when a program is accepted.
    float Max_Pos_Disp = 0, Max_Neg_Disp = 0;

    // Profile coordinates are given versus the keyway (saved with the design).
    bool Versus_Keyway = false;
    // Reference radius of the cam drawing, kept by the drawing routines.
    float Draw_Radius = 0;

    // Cam pictures: the square user window, its flip line (a model y is drawn at
    // Draw_Center_Y - y), the follower's start geometry for drawing and the reach of its figures.
    float Scale_Min = 0, Scale_Max = 0, Draw_Center_Y = 0;
    float Follower_Extent_Neg = 0, Follower_Extent_Pos = 0, Flat_Contact_Offset = 0;
    float Velocity_Max = 0, Velocity_Min = 0, Follower_Reach = 0;
    float Face_Width = 0; // face width of a flat-faced translating follower
    float Follower_Start_X = 0, Follower_Start_Y = 0;
    float Spoke_Start_Angle = 0, Spoke_Start_Angle_Osc = 0, Hub_Radius = 0;

    // Display switches of the draw-cam picture.
    bool Show_Cutter_Path = false, Show_Cam_Only = true, Show_Vs_Machine_Zero = false;
    bool Animate_Activating = false, Animate_Rotated = false;
    // The table point the next Step shows (shared with the linkage stepping).
    int Step_Index = 0;

    Size_Cam_Input SizeCam;
    Animate_Input Animate;
    Draw_Cam_Diagnostics Animate_Diag;
    bool operator==(const Sizing_State&) const = default;
};

} // namespace velmora
