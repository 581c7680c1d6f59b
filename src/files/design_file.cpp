// The header of a design file, the choice of its layout reader, the refresh after a load and the
// open command. An open reads into the design in place and puts the previous design back when
// the file is refused or its set-up cannot be read whole, so a bad file never leaves a design
// made half of the old one and half of the file.
#include "files/design_file.h"

#include "design/initialize.h"
#include "dynamics/force_torque.h"
#include "dynamics/model_data.h"
#include "files/design_file_internal.h"
#include "files/disk_stamp.h"
#include "files/saved_mark.h"
#include "sizing/cam_picture.h"
#include "sizing/curvature.h"
#include "sizing/pressure_angle.h"
#include "state/calc_questions.h"
#include "state/checked_index.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/result_levels.h"
#include "state/time_base.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <optional>

namespace velmora {

void Clear_Result_Levels() {
    DS.Calculated = DS.Sized = DS.Dynamicflag = DS.Modelflag = DS.Stressflag = false;
    DS.Linkageflag = DS.Polydyne_Calc = DS.FFT_Done = DS.Ext_Force_Calc = false;
    DS.CompCam_Calc = false;
}

void Clear_Results_Table() {
    DS.Cam_Data.Clear();
    DS.Data_Row44.Clear();
}

void Post_Load_Refresh() {
    // The sizing picture is drawn by the size-cam screen from the loaded table when it is shown.
    Menu_Update();
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    Set_Unit_Decimals(DS.WhichUnit);
    Rho_Min_Text();
    Pressure_Angle_MaxMin();
    // A flat face's width (the drawing's follower box, the headers) is worked from the table and
    // the file does not keep it: without this the design replaced's width stood until the sizing
    // was looked at. While the sizing stands its stem offset, worked the same way, is the one read.
    if (DS.Sized && DS.Follower() == Follower_Kind::Translating_Flat) {
        // Nothing is said for a flat face: its drawing radius is the prime radius the sizing took.
        static_cast<void>(Get_Cam_Radii());
        DS.Follower_Radius_Text = Str(DS.Face_Width);
    }
    if (DS.Dynamicflag) Force_Extremes_From_Table();
    if (DS.Modelflag) {
        // The file keeps the vibration model's masses, springs and damping and the response it
        // gave, but neither the texts of the model's boxes nor its time solution: the boxes show
        // the model the file holds (not the defaults of the reset, which a Calculate would run),
        // and nothing of the run of the design replaced (its point count and time step) stays.
        Put_ModelData();
        Calc_Model_Frequencies();
        DS.Kount = 0;
        DS.Model.lbl_Kount.clear();
        DS.Model.lbl_Delta_t.clear();
    }
}

void Skip() {
    DS.File_Loaded = true;
    DS.Quiet_Input = false;
    Trap("Skip in mod_Disksubs", [] { Post_Load_Refresh(); });
}

namespace {

// Single values compared with Single constants, as the version numbers were always compared.
Said Dispatch(Seq_Reader& in) {
    const float f = DS.File_Version, r = DS.File_Release;
    if (f == 6.0f || (f == 7.0f && r <= 1.3f)) return Read_Old_file(in);
    if (f == 7.0f || f == 7.1f) {
        ReadFile71(in);
    } else if (f == 7.2f || f == 7.5f) {
        DS.V72_Variant = f == 7.5f || r >= 2.0f;
        ReadFile_72(in);
    } else if (f < 8.0f) {
        DS.Read_Aborted = true;
        DS.Quiet_Input = false;
        return Refusal("This data file is corrupted and cannot be read.", vbOKOnly);
    } else {
        ReadFile_8(in);
    }
    return {};
}

// Swaps the result tables that Reset_All dimensions afresh between two designs: they are most of
// a design's size, and a read needs nothing from those of the design it replaces.
void Swap_Redimensioned_Tables(Design_State& a, Design_State& b) {
    using std::swap;
    swap(a.Cam_Data, b.Cam_Data), swap(a.Spline_Work, b.Spline_Work);
    swap(a.Profile_Work_1, b.Profile_Work_1), swap(a.Profile_Work_2, b.Profile_Work_2);
    swap(a.FFT_Result, b.FFT_Result), swap(a.DFT_Sums, b.DFT_Sums);
    swap(a.Data_Row44, b.Data_Row44);
    swap(a.Link_Angle, b.Link_Angle), swap(a.Link_Omega, b.Link_Omega);
    swap(a.Link_Alpha, b.Link_Alpha), swap(a.Joint_XY, b.Joint_XY);
    swap(a.Link_Row_Solved, b.Link_Row_Solved);
    swap(a.Link_Ratio_1, b.Link_Ratio_1), swap(a.Link_Ratio_2, b.Link_Ratio_2);
    swap(a.Link_Ratio_3, b.Link_Ratio_3);
    swap(a.Norm_Input_Pos, b.Norm_Input_Pos), swap(a.Norm_Output_Pos, b.Norm_Output_Pos);
    swap(a.Norm_Input_Vel, b.Norm_Input_Vel), swap(a.Norm_Output_Vel, b.Norm_Output_Vel);
    swap(a.Norm_Input_Acc, b.Norm_Input_Acc), swap(a.Norm_Output_Acc, b.Norm_Output_Acc);
    Swap_Time_Rows(a, b);
}

// The design as it was before a read, to put back when the file is refused (Put_Back).
struct Undo_Copy {
    Design_State Design;
    // The last of the vibration model's time rows when they were all zero and stayed in DS for
    // the reset to keep; -1 when they went with the copy.
    int Kept_Time_Rows_Last = -1;
};

// The result tables are moved out of DS rather than copied; DS is left with empty ones for
// Reset_All to make anew. The time rows (2 MB, larger than the table) stay in DS when they are
// all zero: the reset keeps them and a refused file gets zero rows of the same size back.
Undo_Copy Take_Undo_Copy() {
    Design_State tables;
    Swap_Redimensioned_Tables(tables, DS);
    Undo_Copy undo{DS};
    Swap_Redimensioned_Tables(undo.Design, tables);
    const Design_State& d = undo.Design;
    if (d.Time_Rows_Zero.Known && d.Time_Array.UBound() >= 0 &&
        d.Time_Rows_Sized(d.Time_Array.UBound())) {
        undo.Kept_Time_Rows_Last = d.Time_Array.UBound();
        Swap_Time_Rows(undo.Design, DS);
    }
    return undo;
}

void Put_Back(Undo_Copy& undo) {
    if (undo.Kept_Time_Rows_Last >= 0) {
        // Those of the reset when they are still zero and of the size, else new ones.
        Swap_Time_Rows(undo.Design, DS);
        undo.Design.Zero_Time_Rows(undo.Kept_Time_Rows_Last);
    }
    DS = std::move(undo.Design);
}

} // namespace

void Swap_Time_Rows(Design_State& a, Design_State& b) {
    using std::swap;
    swap(a.Time_Array, b.Time_Array), swap(a.Y_Array, b.Y_Array);
    swap(a.Time_Rows_Zero, b.Time_Rows_Zero);
}

Said ReadFile(Seq_Reader& in) {
    DS.Read_Aborted = DS.Read_Partial = DS.Calc_Data_Loaded = DS.Setup_Loaded = false;
    Ui().Set_Hourglass(true);
    bool header_read = false;
    Said said;
    const bool ok = Trap("ReadFile", [&] {
        in.Input(DS.File_Product, DS.File_Version_Text);
        if (DS.File_Product.substr(0, 6) != DS.Program_Name.substr(0, 6)) {
            said = Refusal("This data file is not compatible with " + DS.Program_Name + ". ",
                           vbOKOnly + vbQuestion);
            DS.Read_Aborted = true;
            return;
        }
        in.Input(DS.File_Release_Text);
        DS.File_Release = To_Single(Val(DS.File_Release_Text.substr(0, 3)));
        const float version = To_Single(Val(DS.File_Version_Text));
        if (version == 6.0f && DS.File_Release < 1.3f) {
            // The three-line header of the oldest files: line 3 was the path.
            DS.File_Release_Copy = CStr(DS.File_Release);
        } else {
            DS.File_Release_Copy = DS.File_Release_Text;
            // Line 5 holds the path the file was written to; the path opened is the one kept.
            std::string ignored;
            in.Input(ignored, ignored);
        }
        DS.File_Version = version;
        if (Val(DS.Release) < DS.File_Version) {
            const std::string text =
                "This file was saved from VELMORA version " + Excerpt(DS.File_Version_Text, 16) +
                "\rYou are now running VELMORA version " + DS.Release +
                "\r\rThe file may input incorrectly or incompletely. \rPlease check all input "
                "data if you proceed.\r\rClick OK to proceed or Cancel to abort. \r\r";
            if (Ask(Calc_Question::Read_Newer_File, text, vbOKCancel) == vbCancel) {
                DS.Read_Aborted = true;
                return;
            }
        }
        header_read = true;
    });
    if (!ok) {
        DS.Read_Partial = true;
        DS.Quiet_Input = false;
        DS.File_Loaded = false;
        Skip();
        return said;
    }
    if (!header_read) return said;
    DS.Quiet_Input = true;
    return Dispatch(in);
}

Said Open_Design_File(const std::string& path) {
    const std::string caller = DS.Starting_Up ? "Open_Clicked_File" : "frm_Homescreen.Open";
    std::optional<Seq_Reader> in;
    if (!Trap(caller, [&] { in.emplace(Seq_Reader::Open(path)); })) {
        DS.Read_Aborted = true;
        return {false, {}};
    }
    Said said;
    Undo_Copy previous = Take_Undo_Copy();
    // Whatever escapes the layout readers' own traps (a header value no number holds, a fault of
    // the reset itself) is reported here and refuses the file like any other: the design goes
    // back as it was before anything of the file is kept.
    const bool read_through = Trap("ReadFile", [&] {
        Reset_All();
        // The time base is kept across File > New as a setting, but an opened design must carry
        // nothing of the one it replaces: files of the layouts before the linkage block hold no
        // time base, and their tables were stored per second, the program's own default.
        DS.Time_Base = Per_Second;
        DS.Data_Path = path;
        DS.Model_Name = StripFilename(path);
        said.Take(ReadFile(*in));
    });
    // A design the reader takes must also save and calculate: one that cannot is refused here,
    // named, rather than failing later at a save or on the motion, size-cam or dynamics screen.
    bool computes = true;
    if (read_through && !DS.Read_Aborted && DS.Setup_Loaded) {
        std::string fault;
        computes = Trap("ReadFile",
                        [&] {
                            Save_On_Trial();
                            fault = Calculation_Fault();
                        }) &&
                   fault.empty();
        if (!fault.empty()) Error(Err_Type_Mismatch, "ReadFile", "Bad data in the file: " + fault);
    }
    Ui().Set_Hourglass(false);
    if (!read_through || !computes || DS.Read_Aborted || !DS.Setup_Loaded) {
        const bool reason_shown = read_through && computes && DS.Read_Aborted;
        Put_Back(previous);
        DS.Read_Aborted = true;
        DS.Read_Partial = DS.Calc_Data_Loaded = DS.Setup_Loaded = false;
        if (!reason_shown)
            said.Say("The Velmora file     " + path + "     could not be read.\r\r" +
                         " The design in memory has not been changed.",
                     vbOKOnly + vbExclamation);
        said.Ok = false;
        Update_Status();
        Menu_Update();
        Set_Homeform_Buttons();
        return said;
    }
    DS.Data_Path = path;
    DS.Model_Name = StripFilename(path);
    DS.Data_File_Stamp = Stamp_Of(path);
    // A file read whole with its results holds every row computed: looking at the motion
    // program must find it complete, as it was saved.
    const bool computed = DS.Calculated && !DS.Read_Partial;
    for (int i = 0; i < Input_Rows; ++i) DS.SegDone[i] = computed && i < DS.Num_Segments;
    // The file's values are in its own units: a unit change made to the design it replaced
    // has nothing left to convert, and must not withdraw the opened S-V-A-J on the next look.
    DS.Units_Changed = false;
    // The results the file holds were built on the inputs it holds, and the design is the file.
    Adopt_Results();
    Mark_Design_Saved();
    return said;
}

Said Settle_Opened_Design() {
    if (DS.Read_Partial) {
        DS.Calculated = DS.Modelflag = DS.Polydyne_Calc = false;
        if (!DS.Calc_Data_Loaded)
            return Refusal("The Velmora file     " + DS.Data_Path +
                               "     was only partially read into memory.\r\r"
                               " It may have been created in an earlier version of Velmora and "
                               "its setup info may be incomplete.  Please check carefully.",
                           vbOKOnly + vbExclamation);
    }
    DS.CompCam_Calc = false;
    DS.Knots_Changed = true;
    const auto seg = static_cast<size_t>(DS.Seg);
    Item(DS.Seg_Num_Conds, seg) = CInt(Val(Item(DS.No_of_Conditions, seg)));
    Adopt_Results();
    Mark_Design_Saved();
    return Said{}.Say(Open_Summary(DS.Data_Path, DS.Read_Partial), vbOKOnly + vbInformation);
}

std::string Open_Summary(const std::string& path, bool partial) {
    return "The Velmora file  " + path + " has been" +
           (partial ? " only partially " : " successfully ") + "read into memory.\r\r" +
           "All previously saved setup data for this cam-follower design have been updated on "
           "their screens. \r" +
           (partial ? "The model must now be recalculated to plot and print results. "
                    : "Any previously calculated parameters are now in memory and can be plotted "
                      "or printed. ") +
           "\r\r"
           "The setup data from the saved model will be preserved until you change it and "
           "recalculate.\r"
           "You can view any segment's boundary conditions or spline data by recalculating that "
           "segment (SVAJ button).\r\r"
           "When you recalculate at any level, all higher levels of results that are dependent\r"
           "on that calculation will be zeroed. \r\r"
           "For example, if you recalculate SVAJ data,the Sizecam and Dynamic data results \r"
           "will be erased, though their setup data is preserved.\r\r"
           "Before exporting any manufacturing data from an old file, recalculate and check all "
           "design data,\r"
           "especially if you have updated VELMORA since the file was last saved.  ";
}

} // namespace velmora
