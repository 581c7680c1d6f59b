// The design state's own start: the global DS, array sizing of the results table, colours, the
// unit-dependent defaults and the result levels.
#include "state/initialize.h"

#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/result_levels.h"
#include "state/ui_port.h"

#include <cmath>
#include <ctime>

namespace velmora {

Design_State DS;

void Reset_Design_State_For_Test() {
    DS = Design_State{};
}

namespace {
int32_t RGB(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

std::string Clock_Text(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}
} // namespace

std::string Today_Text() {
    return Clock_Text("%m-%d-%Y");
}
std::string Now_Text() {
    return Clock_Text("%H:%M:%S");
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
        DS.Max_Cols = Cam_Data_Last_Column;
        DS.Max_Plot_Vars = 59;
        DS.Max_Label_Vars = 59;
    });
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
    case 1:
        DS.Lift = v;
        break;
    case 2:
        DS.Lift = v / 12;
        break;
    case 3:
        DS.Lift = v / 40;
        break;
    case 4:
        DS.Lift = v * 2.5f;
        break;
    case 5:
        DS.Lift = v * 25;
        break;
    default:
        break;
    }
}

// Deliberately 2.54 and 25.4 here where the rise and offset use 2.5 and 25.
void Default_Prime_Radius(float v) {
    switch (DS.WhichUnit) {
    case 1:
        DS.Prime_Rad = v;
        break;
    case 2:
        DS.Prime_Rad = v / 12;
        break;
    case 3:
        DS.Prime_Rad = v / 40;
        break;
    case 4:
        DS.Prime_Rad = static_cast<float>(v * 2.54);
        break;
    case 5:
        DS.Prime_Rad = static_cast<float>(v * 25.4);
        break;
    default:
        break;
    }
}

void Default_Offset(float v) {
    switch (DS.WhichUnit) {
    case 1:
        DS.Offset = v;
        break;
    case 2:
        DS.Offset = v / 12;
        break;
    case 3:
        DS.Offset = v / 40;
        break;
    case 4:
        DS.Offset = v * 2.5f;
        break;
    case 5:
        DS.Offset = v * 25;
        break;
    default:
        break;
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

// Only results go stale here: whether the program describes cam motion or an external force is
// the user's choice on the motion program screen and stays until the user changes it.
void Reset_Status_Flags() {
    DS.Calculated = DS.Sized = DS.Dynamicflag = DS.Stressflag = DS.Modelflag = false;
    DS.Data_Imported = DS.Polydyne_Calc = DS.Linkageflag = DS.File_Loaded = false;
    DS.FFT_Done = DS.CompCam_Calc = DS.Ext_Force_Calc = false;
    Set_Homeform_Buttons();
    Menu_Update();
}

// Each of the old refresh requests is a notice that the design may have changed: the results
// resting on a changed input are withdrawn first, then the screens refresh.
void Set_Homeform_Buttons() {
    Design_Changed();
}
void Menu_Update() {
    Design_Changed();
}
void Update_Status() {
    Design_Changed();
}

} // namespace velmora
