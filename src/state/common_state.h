// The design state of the shared services: identity and version texts, preferences, sizes and
// step, cam and follower geometry, result levels, the results table and its name tables, units.
// One instance lives in DS (design_state.h); every subsystem reads and writes it by name.
#pragma once

#include "state/columns.h"
#include "state/design_kinds.h"
#include "state/result_flag.h"
#include "state/vb_array.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

struct Common_State {
    // Version and identity (set by Main).
    std::string Release_Date = "11/30/08";
    std::string Release = "9";
    std::string Revision = "9.0";
    std::string Title_Tail = "          ";
    std::string Program_Name = "VELMORA";
    std::string Program_Title;
    bool Starting_Up = true;
    bool Open_Clicked_File_Flag = true;
    bool Full_Screen = true;
    bool Aspect_Ratio_Correction = false;
    float Screen_Aspect = 1.6f;
    float Screen_Scale = 1.0f;
    bool Is_Administrator = false;
    bool Keep_Step = false;
    bool Animate_First = false;
    std::string Command_Line; // the design file named at start, if any

    // Colour table (red + 256 green + 65536 blue), filled by Set_Colors.
    int32_t RED = 0, GREEN = 0, BLUE = 0, PURPLE = 0, WHITE = 0, BLACK = 0, CYAN = 0, YELLOW = 0,
            GRAY = 0, MAGENTA = 0, GRAY2 = 0;

    // Sizes and step.
    int Max_Cols = Cam_Data_Last_Column;
    int Max_Plot_Vars = 59;
    int Max_Label_Vars = 59;
    float Deltatheta = 1.0f;
    int Num_Points = 360;
    int Num_Segments = 1;
    int Seg = 1;

    // Identity of the design.
    int Design_No = 1;
    std::string Model_Name = "Model1";
    std::string Design_Date;
    std::string Design_Time;
    std::string Data_Path;
    std::string Data_Folder; // the data folder itself; Data_Path points here for a new design
    std::string Pref_File;
    std::string User;

    // Preferences held in the state.
    int WhichUnit = 5;
    int Preferred_Unit =
        5; // applied at the next start; the design changes units only by conversion
    Number_Format_Kind Number_Format = Number_Format_Kind::USA;
    Cam_Kind Camtype = Cam_Kind::Radial;
    Follower_Type Followtype = Follower_Type::Roller;
    bool Translating = true;
    int Time_Base = 1;
    // The follower's motion and face as one kind, for the routines that switch over both.
    Follower_Kind Follower() const { return Follower_Kind_Of(Translating, Followtype); }

    // Cam and follower geometry.
    bool Motion = true;
    float Omega = 1.0f;
    float Prime_Rad = 0;
    float Lift = 0;
    float Liftmax = 0;
    float MaxLift = 0;
    float Offset = 0;
    float Follow_Rad = 0, Cutter_Radius = 0, Roller_Length = 0, Crown_Radius = 0;
    float ArmX = 1.0f, ArmY = 0;
    float ArmRad = 1.0f;
    int ArmDirect = 1; // +1 counterclockwise, -1 clockwise: a sign the formulas multiply by
    int Rotflag = -1;
    int In_Out = -1;
    int Top_Bot = 1;
    float Follower_Angle = 0;
    int Keyway_Clockangle = 0;
    float Shift_Angle = 0;
    Closure_Kind Closure = Closure_Kind::Force;
    bool Show_Follower_Path = true;
    bool Show_Option = false;
    int Show_Sign = 1;
    float Zoom_Factor = 1.0f;
    int32_t Anim_Speed = 16383;
    int32_t Anim_Range = 10;
    int N_Cycles = 1;

    // Plot and print settings.
    int Printstep = 1;
    int Plot_Step = 1;
    bool Color_Plots = true;
    bool Plot_Circles = false, Plot_Seglines = false, Plot_Vertlines = false;
    bool Time_Mode = false, Model_Plot = false, Results_Plot = false, FFT_Mode = false;
    int Model_Plot_Base_1 = 29, Model_Plot_Base_2 = 26, Model_Plot_Base_3 = 27,
        Model_Plot_Base_4 = 28;

    // Result levels.
    Result_Flag Calculated, Sized, Linkageflag, Dynamicflag, Modelflag, Stressflag, Polydyne_Calc,
        FFT_Done, Ext_Force_Calc, CompCam_Calc;
    bool MassProp_Calc = false;
    // What the results standing now rest on, kept by the check of state/result_levels.h.
    struct Result_Bases {
        std::array<uint64_t, 10> Basis{}; // the inputs' fingerprint each level was built on
        std::array<unsigned, 10> Sets{};  // the level's set count at the last check
        uint64_t Saved = 0;               // the saved inputs at the last save or open
        bool Has_Saved = false;           // a save or open of this design happened
        bool Motion_Accepted = false;     // Next accepted the motion program of Accepted_Motion
        uint64_t Accepted_Motion = 0;
        bool Number_Moved = false; // Design_No counts the program edited since then
        // The bases and counts are bookkeeping of the check, not the design: designs compare
        // equal whatever they say. The saved inputs and the accepted program are its history.
        bool operator==(const Result_Bases& o) const {
            return Saved == o.Saved && Has_Saved == o.Has_Saved &&
                   Motion_Accepted == o.Motion_Accepted && Accepted_Motion == o.Accepted_Motion &&
                   Number_Moved == o.Number_Moved;
        }
    } Bases;
    // State flags shared between screens.
    bool File_Loaded = false, Data_Imported = false, Example_Loaded = false, File_Saved = false,
         Units_Changed = false, Input_Changed = false, Ext_Force_On = false, Example_Picked = false;
    int Plot_Source = 0;
    bool Calc_Cancel = false; // the one stop flag of long calculations
    bool Quiet_Input = false; // range checks show no boxes (while a design file is read)

    // Per-point arrays, sized by Dimension_Arrays.
    VB_Array2<float> Cam_Data;    // (column 0..Max_Cols, point 0..Num_Points)
    VB_Array3<float> Spline_Work; // through Spline_Work_Table(): empty until needed
    VB_Array1<float> Profile_Work_1, Profile_Work_2;
    VB_Array2<double> FFT_Result; // (0..Num_Points/2, 0..4)
    VB_Array2<double> DFT_Sums;   // (0..Num_Points, 0..4)
    VB_Array1<float> Data_Row44;

    // Plot-variable name tables.
    std::array<std::string, 60> Plot_Names;    // by plot variable k
    std::array<std::string, 60> Plot_Symbols;  // by k - 1
    std::array<std::string, 60> Plot_Headings; // by k - 1
    std::array<std::string, 60> Axis_Titles;   // by k
    std::array<std::string, 61> Unit_Labels;   // by k
    std::array<std::string, 5> SVAJ_Names;
    std::array<int, 5> Plot_Slot_Codes{}, Plot_X_Codes{}, Plot_Y_Codes{};

    // Units: decimals shown and the factors of the last conversion step.
    int Length_Decimals = 2, Force_Decimals = 2, Torque_Decimals = 3, Mass_Decimals = 3,
        Inertia_Decimals = 3, Spring_Decimals = 0;
    float Conv_Length = 1, Conv_Force = 1, Conv_Mass = 1, Conv_Inertia = 1, Conv_Spring = 1;
    bool operator==(const Common_State&) const = default;
};

} // namespace velmora
