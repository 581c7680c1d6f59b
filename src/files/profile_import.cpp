// The measured-profile import work flow on the import screen's model: a file is read and checked
// before the design is replaced, a fit is offered for saving only when it succeeded, and the
// saved derivatives follow the results table's time base.
#include "files/profile_import.h"

#include "design/initialize.h"
#include "engine/segment_driver.h"
#include "files/fourier_fit.h"
#include "files/periodic_spline.h"
#include "files/profile_reader.h"
#include "files/smoothing.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/time_base.h"
#include "state/typed_number.h"
#include "state/ui_port.h"

#include <cmath>

namespace velmora {

namespace {
Import_Data_Screen& Screen() {
    return DS.Import_data;
}

// Angles read from a file count as equal within this many degrees.
constexpr float Angle_Tolerance = 1e-3f;

void Show_Commands(bool fitted) {
    Import_Commands& e = Screen().Enabled;
    e.cmd_Calc = true;
    e.cmd_Functions = e.cmd_Derivs = e.cmd_Save_Functions = e.cmd_Copy = e.cmd_PlotPrint = fitted;
    // A successful fit doesn't enable cmd_Done, because leaving with the data first needs
    // cmd_Save_Functions_Click; a failed fit withdraws it.
    if (!fitted) e.cmd_Done = false;
}

void Release_Import_Arrays() {
    Import_Data_Screen& s = Screen();
    for (VB_Array1<float>* a : {&s.Import_Angle_Deg, &s.Import_Second, &s.Import_First,
                                &s.Import_Angle_Rad, &s.Import_Disp})
        a->ReDim(0, -1);
    // With an upper bound of -1 the work table no longer matches Num_Points, so cmd_Calc_Click
    // refuses to fit until another profile is imported.
    s.Import_Work.ReDim(0, -1, 0, -1);
}

// The stored vibration-model solution no longer belongs to the design.
void Clear_Model_Results() {
    // The loop stops at the shorter of the step count and the array, so a stale Model_Steps can't
    // index past the end.
    for (int i = 1; i <= DS.Model_Steps && i <= DS.Time_Array.UBound(); ++i) {
        DS.Time_Array(i) = 0;
        for (int j = 0; j <= 2; ++j) DS.Y_Array(j, i) = 0;
    }
    DS.Modelflag = false;
}

void Apply_Import(const Profile_Read& read, const std::string& path, const std::string& step_text,
                  Said& said) {
    Import_Data_Screen& s = Screen();
    // The step and row count are set before the reset, with Keep_Step raised only while it runs.
    // The work table below is sized from DS.Num_Points, so the count must still hold by then.
    DS.Keep_Step = true;
    DS.Deltatheta = read.Deltatheta;
    DS.Num_Points = read.Num_Points;
    Reset_All();
    DS.Keep_Step = false;
    DS.Plot_Step = 1;
    DS.Read_Aborted = false;
    DS.Translating = s.opt_Folmotion == 0;
    s.Imported_This_Visit = true;

    // The samples are numbered 0 to M, but the arrays are given the upper bound n, one element
    // more. cmd_Calc_Click relies on this when it reads the number of pairs from UBound.
    const int n = read.Num_Data, M = n - 1;
    s.Num_Data = n;
    s.txt_Data = CStr(n);
    s.Text_Changed = false;
    for (VB_Array1<float>* a : {&s.Import_First, &s.Import_Second, &s.Import_Disp,
                                &s.Import_Angle_Rad, &s.Import_Disp_Raw, &s.Import_Angle_Deg})
        a->ReDim(0, n);
    s.Import_Work.ReDim(0, 4, 0, DS.Num_Points);
    for (int i = 0; i <= M; ++i) {
        s.Import_First(i) = read.First[i];
        s.Import_Second(i) = read.Second[i];
        s.Import_Angle_Deg(i) = read.Angle_Deg[i];
        s.Import_Angle_Rad(i) = read.Angle_Rad[i];
        s.Import_Disp(i) = read.Disp[i];
        s.Import_Disp_Raw(i) = read.Disp_Raw[i];
        // Column 0 is filled by sample number, not by cam angle, so entry i belongs to row i only
        // when the file has one sample for each angle step.
        s.Import_Work(0, i) = read.Disp[i];
    }
    s.Closure_Accepted = read.Closed;
    s.Fit_Done = false;
    DS.Lift = read.Lift;
    // A shift angle in the file wins and is shown in its box; without one the box supplies the
    // design's value.
    if (read.Has_Shift_Angle) {
        DS.Shift_Angle = read.Shift_Angle;
        s.txt_ShiftAng = CStr(read.Shift_Angle);
    } else {
        DS.Shift_Angle = static_cast<float>(Model_Value(s.txt_ShiftAng, DS.Number_Format));
    }
    // The position of each label is the work table column it names, as Plot_Import looks them up
    // by column.
    s.Set_Labels = {"RawData", "Splined", "Veloc", "Accel", "Jerk"};

    if (read.Step_Raised) {
        s.cmb_Delta = step_text;
        said.Say("There are " + Str(n) +
                     " data sets in this file. \rDelta Theta has been reset to "
                     "allow that many.",
                 vbOKOnly);
    }
    if (!DS.Starting_Up) {
        said.Say("File " + path + "\r\r   of Cam Profile data successfully read.",
                 vbOKOnly + vbInformation);
        // A smallest value of zero or less can't serve as a radius, so the user is asked for one;
        // otherwise it becomes the prime radius and is shown in the box.
        if (read.Smallest <= 0) {
            said.Say("Please type the cam's prime radius in its box", vbOKOnly + vbInformation);
        } else {
            DS.Prime_Rad = read.Smallest;
            s.txt_Base = CStr(DS.Prime_Rad);
        }
    }
    s.grf_Plot_Visible = {true, false};
    Show_Commands(false);
    s.Enabled.cmd_Done = false;
    Update_Status();
}

// The cubic-spline routes need the angles over one whole revolution and the function closed.
bool Spline_Input_Ready(int M, Said& said) {
    Import_Data_Screen& s = Screen();
    // Only the last angle is tested here: a file ending at 359 degrees is refused, one ending at
    // 359.9995 passes.
    if (std::fabs(s.Import_Angle_Deg(M) - 360.0f) > Angle_Tolerance) {
        said.Say("The cubic spline needs the profile over one whole revolution: cam angles from 0 "
                 "to 360 degrees, the last point repeating the first.",
                 vbOKOnly + vbExclamation);
        return false;
    }
    // Once the closure is accepted it isn't checked again for this profile, so a second fit
    // doesn't repeat the question.
    if (!s.Closure_Accepted) {
        std::vector<float> values(static_cast<size_t>(M) + 1);
        for (int i = 0; i <= M; ++i) values[i] = s.Import_Disp(i);
        if (!Check_Closure(values, said)) return false;
        s.Closure_Accepted = true;
    }
    // The periodic spline compares the two ends exactly, so a closure accepted within a tolerance
    // must be made exact here. cmd_Calc_Click puts the old value back if the fit then fails.
    s.Import_Disp(M) = s.Import_Disp(0);
    return true;
}

// The Fourier series takes sample i at i * 360 / count degrees.
bool Fourier_Input_Ready(int count, Said& said) {
    Import_Data_Screen& s = Screen();
    for (int i = 0; i < count; ++i) {
        // With 72 samples the step is 5 degrees: sample 1 must lie at 5 and the last at 355. A
        // closed file with a point at 360 fails this test.
        if (std::fabs(s.Import_Angle_Deg(i) - i * 360.0f / count) > Angle_Tolerance) {
            said.Say("The Fourier series needs the cam angles at equal steps of 360 / N degrees "
                     "from 0, the last one short of 360 (the function unclosed).",
                     vbOKOnly + vbExclamation);
            return false;
        }
    }
    return true;
}

bool Work_Is_Finite(const VB_Array2<float>& work) {
    for (int c = 0; c <= work.UBound(1); ++c)
        for (int p = 0; p <= work.UBound(2); ++p)
            if (!std::isfinite(work(c, p))) return false;
    return true;
}

// The chosen fit into the work table; what it has to say goes into said (a failure inside is
// reported by the trap around it, and what was said before it is kept).
bool Fit(int method, Said& said) {
    Import_Data_Screen& s = Screen();
    VB_Array2<float>& work = s.Import_Work;
    const int NP = DS.Num_Points;
    if (method == 2) {
        // An odd count skips the angle check, so that Fourier_Interpolate can refuse it with the
        // message about the even number.
        if (s.Num_Data % 2 == 0 && !Fourier_Input_Ready(s.Num_Data, said)) return false;
        if (!said.Take(Fourier_Interpolate(DS, s.Num_Data, s.Import_Disp_Raw, work))) return false;
        // Unlike the spline's Interpolate, the Fourier fit doesn't write the angle column, so it
        // is filled here.
        for (int p = 0; p <= NP; ++p) DS.Cam_Data(Col_Cam_Angle, p) = p * DS.Deltatheta;
        return true;
    }
    if (method != 1 && method != 3) return false;
    const int M = s.Last_Point;
    if (!Spline_Input_Ready(M, said)) return false;
    if (!said.Take(Interpolate(DS, M, s.Import_Angle_Rad, s.Import_Disp, work))) return false;
    // The spline's derivatives are per radian; the work table holds them per degree.
    for (int p = 0; p <= NP; ++p) {
        // Each order of derivative takes one more factor of pi / 180: a velocity of 1 per radian
        // becomes about 0.01745 per degree.
        work(2, p) = static_cast<float>(work(2, p) * Deg_To_Rad);
        work(3, p) = static_cast<float>(work(3, p) * Deg_To_Rad * Deg_To_Rad);
        work(4, p) = static_cast<float>(work(4, p) * Deg_To_Rad * Deg_To_Rad * Deg_To_Rad);
    }
    // Method 3 builds on the finished spline: column 1 takes the smoothed displacement, while
    // Lanzcos is handed the same smoothed values in double, before they are rounded to single.
    if (method == 3) {
        VB_Array1<double> X1(0, NP), X2;
        for (int p = 0; p <= NP; ++p) X1(p) = work(1, p);
        Smooth(NP, X1, X2);
        for (int p = 0; p <= NP; ++p) work(1, p) = static_cast<float>(X2(p));
        Lanzcos(NP, X2, work, DS.Deltatheta);
    }
    return true;
}

// Raw samples stand for rows only when there is one sample at each row's angle.
bool Raw_Matches_Rows() {
    const Import_Data_Screen& s = Screen();
    // At a step of 1 degree there are rows 0 to 360, so the file must hold 361 samples; the test
    // comes first because the loop below indexes the samples by row.
    if (s.Num_Data - 1 != DS.Num_Points) return false;
    for (int p = 0; p <= DS.Num_Points; ++p)
        if (std::fabs(s.Import_Angle_Deg(p) - p * DS.Deltatheta) > Angle_Tolerance) return false;
    return true;
}

const char* const Saved_Message =
    "The interpolated functions from your imported profile data \r"
    "have been saved within the program for further calculation.\r"
    "You still need to save the model to disk with the File/Save option.\r"
    "\r"
    "When you select the Next button, you will return to the home page\r"
    "and can plot the interpolated functions, size the cam, calculate\r"
    "dynamic properties, and export the cam profile data for manufacture.\r"
    "\r"
    "If you use the Back button, it will reset and lose the imported data.\r";
} // namespace

void Import_Form_Load() {
    DS.Import_data = Import_Data_Screen{};
    // The text must be one of the entries of List_Step in the current number format, or the first
    // import would ask the user to choose again.
    DS.Import_data.cmb_Delta = DS.Number_Format == Number_Format_Kind::Europe ? "1,0" : "1.0";
}

void Import_Form_Activate() {
    Import_Data_Screen& s = Screen();
    // Nothing of the design changes here: the speed, follower and start angle typed on this
    // screen apply when a profile is imported and saved, so Back leaves the design as it was.
    s.grf_Plot_Visible = {false, false};
    Read_Coord_Option();
    Read_Method();
    s.Enabled = Import_Commands{};
    s.Num_Data = CInt(Model_Value(s.txt_Data, DS.Number_Format));
    s.opt_Folmotion = 0;
    s.Probe_Radius = static_cast<float>(Model_Value(s.txt_Probe, DS.Number_Format));
    s.chk_Rawdata = false;
    s.Save_Raw = false;
    s.Derivs_Note_Pending = true;
    s.Text_Changed = false;
    s.Imported_This_Visit = false;
}

Said cmd_Import_Click() {
    // The second chart is hidden before the dialog opens, so it stays hidden even when the user
    // cancels.
    Screen().grf_Plot_Visible[1] = false;
    File_Dialog_Request request;
    request.Title = "Open a Cam Profile data file";
    request.Filter = "Profile Import (*.txt)|*.txt|(*.*)|*.*";
    request.Filter_Index = 1;
    request.Initial_Name = "*.txt";
    const std::optional<std::string> path = Ui().Open_File_Dialog(request);
    // Cancelling returns a failure with nothing to say, so no message is carried back.
    if (!path) return Said{false, {}};
    return Import_Profile(*path);
}

Said Import_Profile(const std::string& path) {
    Import_Data_Screen& s = Screen();
    Said said;
    s.Delta_From_Import = true;
    const float step = List_Step(s.cmb_Delta, said);
    s.Delta_From_Import = false;
    Read_Method();
    Profile_Read_Options options;
    options.Coord_Type = s.Coord_Type;
    options.Normalize = s.chk_Normalize;
    options.Interp_Method = s.Interp_Method;
    options.Deltatheta = step;
    options.Num_Points = CInt(360 / step);
    const std::optional<Profile_Read> read =
        Read_Profile_File(path, options, "cmd_Import_Click", said);
    // A failed read ends here, before Apply_Import, so apart from the aborted flag this routine
    // hasn't touched the design.
    if (!read) {
        DS.Read_Aborted = true;
        said.Ok = false;
        return said;
    }
    std::string step_text;
    float raised = 0;
    // Only the list text is used from this call. The step itself is the one in the read result,
    // which Apply_Import puts into the design.
    Step_For_Count(read->Num_Data - 1, options.Num_Points, step_text, raised);
    Apply_Import(*read, path, step_text, said);
    return said;
}

Said cmd_Calc_Click() {
    Import_Data_Screen& s = Screen();
    const int pairs = s.Import_Disp.UBound(); // the arrays hold one spare point
    s.Num_Data = std::min(s.Num_Data, pairs);
    s.First_Point = 0;
    s.Last_Point = s.Num_Data - 1;
    // Read_Step can change the number of rows after an import without resizing the work table:
    // going from 1 degree to 0.5 makes 720 steps against a table built for 360, and such a fit is
    // refused.
    if (s.Num_Data < Min_Profile_Pairs || s.Import_Work.UBound(2) != DS.Num_Points)
        return Said{false, {}};
    Said said;
    bool fitted = false;
    // A refused fit leaves the work table and the profile as they were.
    const VB_Array2<float> work = s.Import_Work;
    const VB_Array1<float> disp = s.Import_Disp;
    // If the fit throws, the assignment never happens and fitted stays false, so an error takes
    // the same path back to the old tables as a refusal.
    Trap("cmd_Calc_Click", [&] { fitted = Fit(s.Interp_Method, said); });
    if (fitted && !Work_Is_Finite(s.Import_Work)) {
        fitted = false;
        said.Say("The fitted functions or their derivatives are too large to compute: please "
                 "check the profile's values.\rNothing was fitted.",
                 vbOKOnly + vbExclamation);
    }
    if (!fitted) {
        s.Import_Work = work;
        s.Import_Disp = disp;
    }
    s.Fit_Done = fitted;
    s.grf_Plot_Visible = {true, fitted};
    Show_Commands(fitted);
    Update_Status();
    said.Ok = fitted;
    return said;
}

Said cmd_Save_Functions_Click() {
    Import_Data_Screen& s = Screen();
    if (!s.Fit_Done) return Said{false, {}};
    Said said;
    // The speed is settled before any conversion, because Table_Factor below takes DS.Omega. Text
    // that Point_Form can't convert is passed on as typed, for Check_Omega to judge.
    said.Ok =
        said.Take(Check_Omega(Point_Form(s.txt_Omega, DS.Number_Format).value_or(s.txt_Omega)));
    if (!said) return said;
    Omega_Powers();
    bool raw = s.Save_Raw;
    if (raw && !Raw_Matches_Rows()) {
        raw = false;
        said.Say("The raw displacement can be saved only when the file holds one point at each "
                 "angle step, " +
                     CStr(DS.Num_Points + 1) +
                     " points from 0 to 360 degrees at this "
                     "step.\rThe interpolated displacement is saved instead.",
                 vbOKOnly + vbExclamation);
    }
    const int NP = DS.Num_Points;
    // The converted rows are gathered in a local table first, so an error halfway through leaves
    // no mixture of old and new rows in Cam_Data.
    VB_Array2<float> table(1, 4, 0, NP);
    float prime = 0;
    int too_large = 0; // the first derivative whose value the table cannot hold
    const bool converted = Trap("cmd_Save_Functions_Click", [&] {
        // Per degree to per radian, then into the table's time base (per second with jerk in
        // thousands, per degree, or per radian).
        const double per_radian[] = {0, Rad_To_Deg, Rad_To_Deg * Rad_To_Deg,
                                     Rad_To_Deg * Rad_To_Deg * Rad_To_Deg};
        for (int p = 0; p <= NP; ++p) {
            table(1, p) = raw ? s.Import_Work(0, p) : s.Import_Work(1, p);
            for (int order = 1; order <= 3; ++order) {
                // For example, 0.02 per degree is about 1.146 per radian before the time base
                // factor. Column order + 1 holds the derivative of that order, as column 1 is the
                // displacement.
                const double v = s.Import_Work(order + 1, p) * per_radian[order] *
                                 Table_Factor(order, DS.Time_Base, DS.Omega);
                // The range is tested in double before narrowing. This return leaves only the
                // lambda, so the trap still counts it as a success and too_large has to be tested
                // before converted.
                if (!Fits_Single(v)) {
                    too_large = order;
                    return;
                }
                table(order + 1, p) = static_cast<float>(v);
            }
        }
        // The radius is read inside the trap too, so an error in it stops the save before the
        // results table is touched.
        prime = To_Single(Model_Value(s.txt_Base, DS.Number_Format));
    });
    // A fit of huge values, or a high speed, gives rates no Single holds: the user is told which,
    // and the design keeps its table.
    if (too_large > 0) {
        static const char* const rates[] = {"", "velocity", "acceleration", "jerk"};
        said.Say(std::string("The fitted ") + rates[too_large] +
                     " is too large for the results table at this Cam Omega.\r"
                     "Please check the profile's values and the Cam Omega. Nothing was saved.",
                 vbOKOnly + vbExclamation);
        said.Ok = false;
        return said;
    }
    if (!converted) {
        said.Ok = false;
        return said;
    }
    // From here nothing is refused: the rows, the prime radius and the lift limits are replaced
    // together.
    for (int p = 0; p <= NP; ++p)
        for (int c = 1; c <= 4; ++c) DS.Cam_Data(c, p) = table(c, p);
    DS.Prime_Rad = prime;
    const Run_Extremes lift = MaxMin2(DS.Cam_Data, 1, 0, NP);
    // The lift is the whole span of the displacement: a run from -0.1 to 0.4 gives 0.5, with the
    // two ends kept separately.
    DS.MaxLift = lift.Max - lift.Min;
    DS.Max_Neg_Disp = lift.Min;
    DS.Max_Pos_Disp = lift.Max;
    said.Say(Saved_Message, vbOKOnly + vbInformation);
    s.Enabled.cmd_Done = true;
    return said;
}

bool cmd_Done_Click() {
    Import_Data_Screen& s = Screen();
    if (!s.Enabled.cmd_Done) return false;
    DS.Calculated = true;
    DS.Data_Imported = true;
    // These flags mark results worked out for the earlier profile, so they are dropped when the
    // imported one takes over.
    DS.Sized = DS.Dynamicflag = DS.CompCam_Calc = DS.Polydyne_Calc = DS.Units_Changed = false;
    Clear_Model_Results();
    DS.FFT_Done = false;
    DS.Design_Time = Now_Text();
    DS.Design_Date = Today_Text();
    DS.Design_No += 1;
    // The import tables can go now, since cmd_Save_Functions_Click has already copied the
    // functions into Cam_Data.
    Release_Import_Arrays();
    s.Enabled = Import_Commands{};
    s.Imported_This_Visit = false;
    Set_Homeform_Buttons();
    Update_Status();
    return true;
}

void cmd_Cancel_Click() {
    Import_Data_Screen& s = Screen();
    // Only a design this visit replaced is discarded; an untouched design keeps its results.
    if (s.Imported_This_Visit) {
        DS.Data_Imported = false;
        DS.Calculated = false;
    }
    Release_Import_Arrays();
    s.Enabled = Import_Commands{};
    s.Imported_This_Visit = false;
}

float List_Step(std::string& list_text, Said& said) {
    struct Entry {
        const char *Usa, *Europe;
        float Step;
    };
    static const Entry entries[] = {{"0.125", "0,125", 0.125f},
                                    {"0.25", "0,25", 0.25f},
                                    {"0.50", "0,50", 0.5f},
                                    {"1.0", "1,0", 1.0f}};
    const bool europe = DS.Number_Format == Number_Format_Kind::Europe;
    // The text must match an entry exactly in the current number format: 0.50 is accepted, but 0.5
    // is not and falls back to 1 degree.
    for (const Entry& e : entries)
        if (list_text == (europe ? e.Europe : e.Usa)) return e.Step;
    // The caller's text is rewritten as well, so the box and the returned step agree.
    list_text = europe ? "1,0" : "1.0";
    said.Say("Please select one of the drop-down menu items for Delta Theta",
             vbOKOnly + vbInformation);
    return 1.0f;
}

Said Read_Step() {
    Said said;
    DS.Deltatheta = List_Step(Screen().cmb_Delta, said);
    // The count follows from the new step, 0.125 degrees giving 2880, and must be set before the
    // arrays are dimensioned with it.
    DS.Num_Points = CInt(360 / DS.Deltatheta);
    DS.Plot_Step = 1;
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    return said;
}

void Read_Method() {
    const int option = Screen().opt_Interpolate;
    // Options 0, 1 and 2 become methods 1, 2 and 3, the numbers Fit tests for; any other option
    // leaves the method as it was.
    if (option >= 0 && option <= 2) Screen().Interp_Method = option + 1;
}

void Read_Coord_Option() {
    Screen().Polar_Flag = Screen().opt_Coordinate == 0;
}

} // namespace velmora
