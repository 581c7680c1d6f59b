// The whole design brought to its start: the program's own values at start-up, every array sized
// for the step, the defaults of a new design in every subsystem, and the reset before a design is
// replaced. These join the subsystems, so they sit above all of them.
#include "design/initialize.h"

#include "dynamics/mass_prop.h"
#include "engine/clear_segments.h"
#include "linkage/linkage_state.h"
#include "plots/presets.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/plot_tables.h"
#include "state/result_levels.h"

namespace velmora {

void Main_Values() {
    DS.Release_Date = "11/30/08";
    // One-letter texts are given as characters: GCC 12 at -O3 warns falsely (-Wrestrict, its bug
    // 105329) where a one-letter literal is assigned to a string.
    DS.Release = '9';
    DS.Revision = "9.0";
    DS.Title_Tail = std::string(10, ' ');
    DS.Starting_Up = true;
    DS.Program_Name = "VELMORA";
    DS.Number_Format = Number_Format_Kind::USA;
    DS.WhichUnit = 5;
    DS.Camtype = Cam_Kind::Radial;
    DS.Followtype = Follower_Type::Roller;
    DS.Translating = true;
    DS.Deltatheta = 1.0f;
    DS.Num_Points = 360;
    ReDimension_All();
    DS.Time_Base = 1;
}

void ReDimension_All() {
    Set_Max_Variables();
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    Dimension_Link_Arrays(DS, DS.Num_Points);
}

void Initialize() {
    Trap("Initialize in mod_Main", [] {
        DS.Model_Plot_Base_2 = 26;
        DS.Model_Plot_Base_3 = 27;
        DS.Model_Plot_Base_4 = 28;
        DS.Model_Plot_Base_1 = 29;
        if (!DS.Keep_Step) {
            DS.Deltatheta = 1.0f;
            DS.Num_Points = 360;
        }
        ReDimension_All();
        DS.Design_No = 1;
        DS.Num_Segments = 1;
        DS.Example_Loaded = DS.Calculated = DS.Sized = DS.Dynamicflag = DS.Modelflag =
            DS.Stressflag = false;
        DS.Motion = true;
        DS.Anim_Speed = 16383;
        DS.N_Cycles = 1;
        DS.Anim_Range = 10;
        DS.Zoom_Factor = 1.0f;
        DS.Model_Type = Model_Kind::One_Mass_Follower_Spring;
        DS.Link_Step_Mode = 1;
        DS.Drive_End_Effector = false;
        DS.Link_Calculated = false;
        DS.Data_Imported = false;
        DS.Plot_Vertlines = DS.Plot_Seglines = DS.Plot_Circles = false;
        DS.Polydyne_Calc = false;
        DS.Sized = false;
        DS.Rotflag = -1;
        DS.In_Out = -1;
        DS.Top_Bot = 1;
        DS.Seg = 1;
        Menu_Update(); // the unit menu ticks the current system
        DS.File_Loaded = false;
        MassProp();
        DS.Time_Mode = DS.Model_Plot = DS.Results_Plot = DS.Polydyne_Calc = false;
        DS.Model_Steps = Default_Model_Steps;
        DS.Zero_Time_Rows(DS.Model_Steps);
        DS.Omega = 1.0f;
        DS.ArmRad = 1.0f;
        DS.ArmX = 1.0f;
        DS.ArmY = 0;
        Default_Prime_Radius(3.0f);
        Default_Rise(1.0f);
        DS.Offset = 0;
        DS.Follower_Angle = 0;
        DS.Keyway_Clockangle = 0;
        DS.Shift_Angle = 0;
        DS.Printstep = 1;
        DS.Plot_Step = 1;
        DS.Color_Plots = true;
        DS.Closure = Closure_Kind::Force;
        DS.Show_Follower_Path = true;
        DS.Show_Option = false;
        DS.Show_Sign = 1;
        DS.MassProp_Calc = false;
        Default_Small_Lengths(1.0f);
        for (int i = 1; i <= 20; ++i) DS.Orders[i] = 6;
        DS.CompCam_Calc = false;
        DS.Open_Cross_1 = 1;
        DS.Open_Cross_2 = 1;
        DS.Assemflag1 = -1; // open
        DS.Assemflag2 = -1;
        DS.Links = Link_Count::Four;
        Load_Plot_Names();
        Load_Preset2_Names();
        Load_Preset4_Names();
        Load_PresetXY_Names();
        Load_Plot_Headings();
        Load_Plot_Symbols();
        Load_Axis_Titles();
        Load_SVAJ_Names();
        DS.Unit_Labels[0] = "Degrees";
        DS.Model_Name = "Model1";
        DS.Design_Date = Today_Text();
        DS.Design_Time = Now_Text();
    });
}

void Reset_All() {
    Trap("Reset_All", [] {
        Initialize();
        Clear_All();
        // A new design has never been saved: File > Save must ask for a name again.
        Forget_Design_History();
        Reset_Status_Flags();
        DS.Data_Path = DS.Data_Folder;
    });
}

// Every new design starts unsaved and points at the data folder, so Save never writes a new
// design over the file of an earlier one.
void Start_New_Design() {
    Reset_All();
    DS.File_Loaded = false;
    DS.Data_Path = DS.Data_Folder;
}

} // namespace velmora
