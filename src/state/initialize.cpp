// Start-up values, array sizing, the defaults of a new design and the result levels.
#include "state/initialize.h"

#include "dynamics/mass_prop.h"
#include "engine/clear_segments.h"
#include "linkage/linkage_state.h"
#include "plots/presets.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/plot_tables.h"
#include "state/ui_port.h"

#include <cmath>
#include <ctime>

Design_State DS;

void Reset_Design_State_For_Test() { DS = Design_State{}; }

namespace {
int32_t RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

std::string Clock_Text(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}
} // namespace

std::string Today_Text() { return Clock_Text("%m-%d-%Y"); }
std::string Now_Text() { return Clock_Text("%H:%M:%S"); }

void Main_Values() {
    DS.Release_Date = "11/30/08";
    DS.Release = "9";
    DS.Revision = "9.0";
    DS.Title_Tail = std::string(10, ' ');
    DS.Starting_Up = true;
    DS.Program_Name = "VELMORA";
    DS.Number_Format = "USA";
    DS.WhichUnit = 5;
    DS.Camtype = "Radial";
    DS.Followtype = 1;
    DS.Translating = true;
    DS.Deltatheta = 1.0f;
    DS.Num_Points = 360;
    ReDimension_All();
    DS.Time_Base = 1;
}

void Init_Common(float screen_width, float screen_height) {
    DS.Screen_Aspect = screen_height > 0 ? screen_width / screen_height : 1.6f;
    DS.Screen_Scale = 1.0f;
    DS.Aspect_Ratio_Correction = false;
    DS.Full_Screen = true;
    DS.Open_Clicked_File_Flag = true;
}

void Set_Max_Variables() {
    Trap("Set_Max_Variables in mod_Main", [] {
        DS.Max_Cols = 53;
        DS.Max_Plot_Vars = 59;
        DS.Max_Label_Vars = 59;
    });
}

void ReDimension_All() {
    Set_Max_Variables();
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    Dimension_Link_Arrays(DS.Num_Points);
}

VB_Array3<float>& Spline_Work_Table() {
    VB_Array3<float>& w = DS.Spline_Work;
    if (w.UBound(1) != 4 || w.UBound(2) != 40 || w.UBound(3) != DS.Num_Points)
        w.ReDim(0, 4, 0, 40, 0, DS.Num_Points);
    return w;
}

void Dimension_Arrays(int max_cols, int num_points) {
    Trap("Dimension_Arrays in mod_Main", [=] {
        DS.Cam_Data.ReDim(0, max_cols, 0, num_points);
        DS.Spline_Work = {};
        DS.Profile_Work_1.ReDim(0, num_points);
        DS.Profile_Work_2.ReDim(0, num_points);
        // NumPoints / 2 rounded as the old run time rounds (half to even).
        const int half = static_cast<int>(std::nearbyint(num_points / 2.0));
        DS.FFT_Result.ReDim(0, half, 0, 4);
        DS.DFT_Sums.ReDim(0, num_points, 0, 4);
        DS.Data_Row44.ReDim(0, num_points);
    });
}

void Set_Colors() {
    DS.RED = RGB(255, 0, 0);
    DS.GREEN = RGB(0, 255, 0);
    DS.BLUE = RGB(0, 0, 255);
    DS.PURPLE = RGB(128, 0, 128);
    DS.WHITE = RGB(255, 255, 255);
    DS.BLACK = RGB(0, 0, 0);
    DS.CYAN = RGB(0, 255, 255);
    DS.YELLOW = RGB(255, 255, 0);
    DS.GRAY = RGB(128, 128, 128);
    DS.MAGENTA = RGB(255, 0, 255);
    DS.GRAY2 = RGB(128, 128, 128);
}

void Default_Rise(float v) {
    switch (DS.WhichUnit) {
    case 1: DS.Lift = v; break;
    case 2: DS.Lift = v / 12; break;
    case 3: DS.Lift = v / 40; break;
    case 4: DS.Lift = v * 2.5f; break;
    case 5: DS.Lift = v * 25; break;
    default: break;
    }
}

// Deliberately 2.54 and 25.4 here where the rise and offset use 2.5 and 25.
void Default_Prime_Radius(float v) {
    switch (DS.WhichUnit) {
    case 1: DS.Prime_Rad = v; break;
    case 2: DS.Prime_Rad = v / 12; break;
    case 3: DS.Prime_Rad = v / 40; break;
    case 4: DS.Prime_Rad = static_cast<float>(v * 2.54); break;
    case 5: DS.Prime_Rad = static_cast<float>(v * 25.4); break;
    default: break;
    }
}

void Default_Offset(float v) {
    switch (DS.WhichUnit) {
    case 1: DS.Offset = v; break;
    case 2: DS.Offset = v / 12; break;
    case 3: DS.Offset = v / 40; break;
    case 4: DS.Offset = v * 2.5f; break;
    case 5: DS.Offset = v * 25; break;
    default: break;
    }
}

void Default_Small_Lengths(float factor) {
    struct Row {
        float Roller_Length, Crown_Radius, Follow_Rad, Cutter_Radius;
    };
    static const Row rows[] = {{1.0f, 56.0f, 0.5f, 0.25f},
                               {0.083f, 4.667f, 0.0415f, 0.0208f},
                               {0.025f, 1.5f, 0.0125f, 0.00625f},
                               {2.5f, 150.0f, 1.3f, 1.0f},
                               {25.0f, 1500.0f, 12.5f, 8.0f}};
    if (DS.WhichUnit >= 1 && DS.WhichUnit <= 5) {
        const Row& r = rows[DS.WhichUnit - 1];
        DS.Roller_Length = r.Roller_Length;
        DS.Crown_Radius = r.Crown_Radius;
        DS.Follow_Rad = r.Follow_Rad;
        DS.Cutter_Radius = r.Cutter_Radius;
    }
    DS.Follow_Rad *= factor;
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
        DS.Model_Type = 3;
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
        DS.Time_Array.ReDim(0, DS.Model_Steps);
        DS.Y_Array.ReDim(0, 3, 0, DS.Model_Steps);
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
        DS.Closure = "Force";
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
        DS.Links = 4;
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
        Reset_Status_Flags();
        // A new design has never been saved: File > Save must ask for a name again.
        DS.File_Saved = false;
        DS.Data_Path = DS.Data_Folder;
    });
}

// Only results go stale here: whether the program describes cam motion or an external force is
// the user's choice on the motion program screen and stays until the user changes it.
void Reset_Status_Flags() {
    DS.Calculated = DS.Sized = DS.Dynamicflag = DS.Stressflag = DS.Modelflag = false;
    DS.Data_Imported = DS.Polydyne_Calc = DS.Linkageflag = DS.File_Loaded = false;
    DS.FFT_Done = DS.CompCam_Calc = DS.Ext_Force_Calc = false;
    Set_Homeform_Buttons();
    Menu_Update();
}

void Set_Homeform_Buttons() { Ui().Results_Changed(); }
void Menu_Update() { Ui().Results_Changed(); }
void Update_Status() { Ui().Results_Changed(); }
