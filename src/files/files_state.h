// Design state of design files, exports and profile import: the outcome of the last read, the
// Fourier transform's counts, and the profile-import screen's input model and import state.
#pragma once

#include "state/design_kinds.h"
#include "state/vb_array.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// What the linkage-data export (.sva) writes: the cam's follower motion s, v, a (columns 1 to 3)
// or the vibration model's response x, x dot, x ddot (columns 30 to 32).
enum class Sva_Export { Cam_Motion, Model_Response };

// How a measured-profile file gives its points: cam angle and value, or x-y points of the path.
enum class Profile_Coords { Polar, XY };

// Which commands of the import screen are enabled (the screen shows these).
struct Import_Commands {
    bool cmd_Calc = false, cmd_Functions = false, cmd_Derivs = false, cmd_Save_Functions = false,
         cmd_Done = false, cmd_Copy = false, cmd_PlotPrint = false;
    bool operator==(const Import_Commands&) const = default;
};

// The profile-import screen: its boxes and options as the user set them, the commands it offers,
// and the import state every step of the import works on. It lives in the design state so the
// import runs, and is tested, without the screen.
struct Import_Data_Screen {
    std::string txt_ShiftAng = "0", txt_Omega = "100", txt_follower = "1", txt_Base = "5",
                txt_Probe = "0", txt_Data, cmb_Delta = "1.0", cmb_Units = "mm-Kg-s";
    int opt_Interpolate = 2;    // 0 "Cubic Spline", 1 "Fourier Series", 2 "Lanzcos C.S."
    int opt_Folmotion = 0;      // 0 "Translating", 1 "Oscillating"
    int opt_Coord = 0;          // 0 "RT", 1 "XY"
    int opt_Coordinate = 0;     // 0 "Polar R-T", 1 "Cartesian XY"
    bool chk_Normalize = false; // "Normalize Data"
    bool chk_Rawdata = false;   // "Save Raw Displacement"
    Import_Commands Enabled;
    std::array<bool, 2> grf_Plot_Visible{};

    // Import state.
    int Num_Data = 0;
    int First_Point = 0;
    int Last_Point = 0;
    int Interp_Method = 3; // 1 cubic spline, 2 Fourier series, 3 cubic spline with smoothing
    Profile_Coords Coord_Type = Profile_Coords::Polar;
    bool Polar_Flag = true;
    bool Text_Changed = false, Prime_Typed = false, Omega_Typed = false, Save_Raw = false,
         Derivs_Note_Pending = true, Delta_From_Import = false;
    float Probe_Radius = 0;
    std::array<std::string, 5> Set_Labels;
    VB_Array1<float> Import_First, Import_Second, Import_Angle_Deg, Import_Angle_Rad, Import_Disp,
        Import_Disp_Raw;
    VB_Array2<float> Import_Work; // (column 0..4, point 0..Num_Points)
    // The user accepted (or did not need) closing the profile's first and last values.
    bool Closure_Accepted = false;
    bool Fit_Done = false;            // the work table holds a successful fit of the current data
    bool Imported_This_Visit = false; // an import replaced the design since the screen opened
    bool operator==(const Import_Data_Screen&) const = default;
};

// What this instance last knew of its design's file on disk: taken when it read or wrote the
// file, so a save can tell that something else (another window, another program) wrote it since.
struct Disk_Stamp {
    std::string Path; // empty: no file known
    long long Size = -1;
    long long Mtime_Ns = 0;
    std::uint64_t Hash = 0; // of the whole content
    bool operator==(const Disk_Stamp&) const = default;
};

struct Files_State {
    bool Read_Aborted = false, Read_Partial = false, Calc_Data_Loaded = false;
    Sva_Export SVA_Export_Kind = Sva_Export::Cam_Motion;
    int Num_Harmonics = 15;
    Segment_Choice FFT_Seg_Choice;
    std::string FFT_Var_Text; // the Fourier screen's function box (cmb_Var1)

    // The header and stored counts of the design file read last.
    std::string File_Product, File_Version_Text, File_Release_Text, File_Release_Copy;
    float File_Version = 0, File_Release = 0;
    bool V72_Variant = false; // a 7.2 / 7.5 file carries a results block
    int File_Max_Variables = 0, File_Data_Rows = 0, File_Max_Segments = 0, File_Max_Bounds = 0;
    // The last read got through the whole set-up (everything before the results table).
    bool Setup_Loaded = false;
    // The design's file as this instance last read or wrote it.
    Disk_Stamp Data_File_Stamp;

    // The last Fourier transform: harmonics computed and samples used.
    int DFT_Harmonics = 0;
    int DFT_Points = 0;

    Import_Data_Screen Import_data;
    bool operator==(const Files_State&) const = default;
};

} // namespace velmora
