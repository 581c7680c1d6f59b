// The design's calculations as core functions with their outcomes. A run watches the boxes it
// shows through the port: the last one is the reason of a refusal, and a question answered with
// Cancel, Abort or No before the run stopped makes it a cancel.
#include "design/calculate.h"

#include "design/examples.h"
#include "design/force_torque_plot.h"
#include "dynamics/contact_stress.h"
#include "dynamics/force_torque.h"
#include "engine/bspline_segments.h"
#include "engine/poly_segments.h"
#include "engine/segment_driver.h"
#include "linkage/position_driver.h"
#include "sizing/cam_picture.h"
#include "sizing/sizing_chain.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/result_levels.h"
#include "state/run_time_error.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

namespace velmora {

namespace {

// Passes every request to the port in use and keeps the last box and its answer.
class Watched_Run final : public Ui_Port {
public:
    Watched_Run() : Inner(&Ui()) { Set_Ui(this); }
    ~Watched_Run() override { Set_Ui(Inner); }
    Watched_Run(const Watched_Run&) = delete;
    Watched_Run& operator=(const Watched_Run&) = delete;

    int Message_Box(const std::string& text, int style, const std::string& title) override {
        Last_Text = text;
        Last_Answer = Inner->Message_Box(text, style, title);
        Last_Was_Question = Msg_Buttons(style) != vbOKOnly;
        return Last_Answer;
    }
    std::optional<std::string> Input_Box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override {
        Last_Text = prompt;
        auto answer = Inner->Input_Box(prompt, title, default_text);
        Last_Was_Question = true;
        Last_Answer = answer ? vbOK : vbCancel;
        return answer;
    }
    void Set_Hourglass(bool busy) override { Inner->Set_Hourglass(busy); }
    std::optional<std::string> Open_File_Dialog(const File_Dialog_Request& r) override {
        return Inner->Open_File_Dialog(r);
    }
    std::optional<std::string> Save_File_Dialog(const File_Dialog_Request& r) override {
        return Inner->Save_File_Dialog(r);
    }
    bool Printer_Dialog() override { return Inner->Printer_Dialog(); }
    void Results_Changed() override { Inner->Results_Changed(); }
    void Show_Home_Screen() override { Inner->Show_Home_Screen(); }
    void Question_Answered(const std::string& text, int style, int answer) override {
        Last_Text = text;
        Last_Answer = answer;
        Last_Was_Question = true;
        Inner->Question_Answered(text, style, answer);
    }
    void Report_Failure(const Trapped_Failure& failure) override {
        Last_Text = failure.Text;
        Last_Answer = vbOK;
        Last_Was_Question = false;
        Inner->Report_Failure(failure);
    }

    // The outcome with what the run said for its caller to show: said after every box the run
    // showed, so the last of it is the reason of a refusal.
    Calc_Outcome Outcome(bool completed, Said said = {}) const {
        Calc_Outcome outcome;
        outcome.Notices = std::move(said.Notices);
        if (completed) return outcome;
        if (!outcome.Notices.empty()) {
            outcome.Status = Calc_Status::Refused;
            outcome.Message = outcome.Notices.back().Text;
            return outcome;
        }
        const bool stopped_by_user =
            Last_Was_Question &&
            (Last_Answer == vbCancel || Last_Answer == vbAbort || Last_Answer == vbNo);
        outcome.Status = stopped_by_user ? Calc_Status::Cancelled : Calc_Status::Refused;
        outcome.Message = Last_Text;
        return outcome;
    }

private:
    Ui_Port* Inner;
    std::string Last_Text;
    int Last_Answer = 0;
    bool Last_Was_Question = false;
};

// A row or the whole program computed again: the results resting on a motion program that
// changed fall (state/result_levels.h); a program computed again as it was keeps them. The design
// is no longer the file or the imported profile it came from. An accepted compensating cam's
// motion stood in the table the program is computed into: it is overwritten, and the cam falls.
void Motion_Recalculated() {
    DS.Data_Imported = DS.File_Loaded = false;
    Withdraw_Result(Level::CompCam_Calc);
    Design_Changed();
}

void Mark_Row_Calculated(int i) {
    Input_Data_Model& in = DS.InputData;
    in.cmd_CalcSeg_Enabled[i] = false;
    in.cmd_PlotSeg_Enabled[i] = in.cmd_PrntSeg_Enabled[i] = true;
    in.lbl_Segment_Color[i] = Row_Calculated_Color;
    DS.SegDone[i] = true;
    if (i == DS.Num_Segments - 1) in.cmd_CalcAll_Enabled = true;
}

} // namespace

// A program of several segments must close the cycle; the segment labels test only one row.
Said Covers_One_Cycle() {
    Segment_Start_Angles();
    if (std::fabs(DS.Gamma[DS.Num_Segments] - 360.0) <= 0.0005) return {};
    return Refusal("Cam must contain exactly 360 degrees", vbInformation);
}

Said Calculate_Motion_Row(int i, const std::function<bool(int)>& solve_bounds) {
    bool computed = false;
    Said said;
    Trap("cmd_CalcSeg_Click", [&] {
        const Input_Data_Model& in = DS.InputData;
        const int s = i + 1;
        DS.Seg = s;
        Segment_Start_Angles();
        DS.Plot_Start_Angle = DS.Shift[s];
        DS.Plot_End_Angle = DS.Gamma[s];
        // A speed refused keeps the Omega it had: the row computes on that, as it always has.
        said.Take(Take_Omega_Box());
        Omega_Powers();
        const float low = static_cast<float>(Val(in.txt_Low[i]));
        const float high = static_cast<float>(Val(in.txt_High[i]));
        const Motion_Kind kind = DS.Rise_Fall_Dwell[s];
        DS.Total_Displacement[s] = kind == Motion_Kind::Dwell ? high : std::fabs(high - low);
        DS.Lift = DS.Total_Displacement[s];
        DS.Base_Shift[s] = kind == Motion_Kind::Rise   ? low
                           : kind == Motion_Kind::Fall ? high
                                                       : 0.0f;
        if (kind == Motion_Kind::Polynomial || kind == Motion_Kind::Spline) {
            // A polynomial or B-spline row is computed only by solving its boundary conditions.
            computed = said.Take(Check_Segment_Beta(s)) &&
                       (solve_bounds ? solve_bounds(i) : DS.SegDone[i]);
            if (kind == Motion_Kind::Spline && DS.File_Loaded)
                DS.Seg_Num_Conds[s] = CInt(Val(DS.No_of_Conditions[s]));
            // Its condition screens may have stored rows, solved or not.
            Refresh_Spread();
        } else {
            computed = said.Take(Calc_Segment(s));
        }
        if (computed) Mark_Row_Calculated(i);
        DS.Example_Loaded = false;
        DS.Units_Changed = false;
        Motion_Recalculated();
        Check_Motion_Rows();
        Update_Status();
    });
    said.Ok = computed;
    return said;
}

Said Solve_Stored_Conditions(int i) {
    const int s = i + 1;
    if (s < 1 || s > Max_Segments) return {false, {}};
    if (DS.Rise_Fall_Dwell[s] == Motion_Kind::Polynomial) return Solve_Polynomial_Segment(DS, s);
    DS.Seg = s;
    DS.Num_Conds = DS.Seg_Num_Conds[s] = CInt(Val(DS.No_of_Conditions[s]));
    Said said = Poly_Bounds_Setup(DS, s);
    if (!DS.Bounds_Solved) {
        said.Ok = false;
        return said;
    }
    Spline_Result spline = CalcSplines(DS, s);
    for (Notice& n : spline.Notices) said.Notices.push_back(std::move(n));
    said.Ok = spline.Solved();
    return said;
}

Calc_Outcome Accept_Motion() {
    Watched_Run run;
    Check_Motion_Rows();
    if (!DS.Calculated) return run.Outcome(false);
    Said said = Covers_One_Cycle();
    if (!said) return run.Outcome(false, std::move(said));
    const bool accepted = Trap("cmd_Done_Click", [&said] {
        said.Take(Take_Omega_Box());
        Omega_Powers();
        DS.Num_Segments = CInt(Val(DS.InputData.txt_Segmts));
        // What rests on a motion program that changed falls here; Next on the program as it was
        // accepted (or built, or opened) keeps every result.
        Check_Results();
        if (Accept_Motion_Program()) {
            if (DS.Motion && !DS.Sized) Clear_Columns(DS.Num_Points, DS.Max_Cols, 5);
            DS.Design_Time = Now_Text();
            DS.Design_Date = Today_Text();
            DS.Plot_Source = 0;
            DS.Drive_End_Effector = false;
        }
        DS.Calculated = true;
        DS.Units_Changed = false;
        DS.Example_Loaded = DS.Input_Changed = DS.File_Loaded = false;
        const Run_Extremes lift = MaxMin2(DS.Cam_Data, 1, 0, static_cast<int>(360 / DS.Deltatheta));
        DS.MaxLift = lift.Max - lift.Min;
        DS.Max_Neg_Disp = lift.Min;
        Set_Homeform_Buttons();
        Update_Status();
        Menu_Update();
    });
    return run.Outcome(accepted, std::move(said));
}

Calc_Outcome Calculate_Motion(const std::function<bool(int)>& calc_row) {
    Watched_Run run;
    Said said = Covers_One_Cycle();
    if (!said) return run.Outcome(false, std::move(said));
    {
        const Held_Spread whole_program;
        for (int i = 0; i < DS.Num_Segments; ++i) {
            if (calc_row)
                calc_row(i);
            else
                said.Take(Calculate_Motion_Row(i));
        }
    }
    Refresh_Spread();
    Motion_Recalculated();
    Check_Motion_Rows();
    Update_Status();
    return run.Outcome(DS.InputData.cmd_Done_Enabled, std::move(said));
}

void Check_Motion_Rows() {
    Trap("Done_Yet", [] {
        Input_Data_Model& in = DS.InputData;
        const int n = DS.Num_Segments;
        // Next needs every row computed since its last edit, not only its end position typed.
        // Calc All needs only every row typed in full: it computes them.
        bool complete = n > 0, typed = n > 0;
        for (int i = 0; i < n && i < Input_Rows; ++i) {
            typed = typed && !in.txt_Beta[i].empty() && !in.cmb_Motion[i].empty() &&
                    !in.cmb_Program[i].empty() && !in.txt_High[i].empty();
            complete = complete && !in.txt_High[i].empty() && DS.SegDone[i];
        }
        in.cmd_Done_Enabled = complete;
        if (typed) in.cmd_CalcAll_Enabled = true;
        // Rows computed before a change of units are not the program in the new units: the
        // program stands again once a row is computed after the change.
        DS.Calculated = complete && !DS.Units_Changed;
    });
}

Calc_Outcome Calculate_Design_Sizing(Follower_Type follower_type,
                                     const std::function<void(Said&)>& draw) {
    Watched_Run run;
    // The radii the drawing takes (a flat face's width and offset among them) are results the
    // user reads: a run that draws nothing still leaves them in DS.
    Said said = Calculate_Sizing(
        follower_type, draw ? draw : [](Said& drawn) { drawn.Take(Get_Cam_Radii()); });
    Design_Changed();
    const bool done = said.Ok;
    return run.Outcome(done, std::move(said));
}

bool Take_Linkage_Sizing_Request() {
    // Only a cam that stands sized is sized again: a sizing withdrawn waits for Calculate, so a
    // look at Size Cam never raises a result.
    const bool asked = DS.Link_Calculated && DS.Sized;
    DS.Link_Calculated = false;
    return asked;
}

Calc_Outcome Calculate_Design_Dynamics() {
    Watched_Run run;
    // The force of the last run goes, and its torque unless torques accumulate.
    ResetForceTorque();
    Said said = Dynamics();
    Design_Changed();
    const bool done = said.Ok;
    return run.Outcome(done, std::move(said));
}

Calc_Outcome Calculate_Design_Stress() {
    Watched_Run run;
    Said said = Stress_Calculate();
    Design_Changed();
    const bool done = said.Ok;
    return run.Outcome(done, std::move(said));
}

Linkage_Outcome Calculate_Design_Linkage(Linkage_Screen_Input& frm) {
    return Calculate_Design_Linkage(frm, Linkage_Drawing{});
}

Linkage_Outcome Calculate_Design_Linkage(Linkage_Screen_Input& frm,
                                         const Linkage_Drawing& drawing) {
    Watched_Run run;
    Said said;
    const int status = Calc_All_Positions(frm, said, drawing);
    DS.Link_Time_Start = 0;
    try {
        DS.Link_Cycle_Time = To_Single(Checked_Div(1.0, DS.Omega / 6.283185308));
        DS.Link_Time_Step =
            To_Single(Checked_Div(DS.Link_Cycle_Time, static_cast<double>(DS.Link_Steps)));
    } catch (const Run_Time_Error& failure) {
        return {run.Outcome(false, std::move(said)), status, failure};
    }
    // Set whatever the run left: the linkage screen shows and plots what was solved. The cam
    // sized on the linkage's ratio curves is sized again as Size Cam next opens.
    DS.Linkageflag = true;
    DS.Link_Calculated = true;
    const bool done = !DS.Calc_Cancel && status != vbAbort && DS.Position_Solved;
    return {run.Outcome(done, std::move(said)), status, std::nullopt};
}

Calc_Outcome Calculate_Built_Design() {
    DS.Calculated = true;
    // The built program is the design's, as if accepted: Next on it changes nothing.
    Accept_Motion_Program();
    // The profile is computed here, not left to the draw-cam screen's opening, so a built design
    // never ends with an empty profile or world coordinates (exports, a screen never shown).
    Watched_Run run;
    Said said;
    const bool sized = said.Take(Size_Example(DS.Followtype));
    const bool dynamics = sized && said.Take(Dynamics());
    DS.Sized = sized;
    DS.Dynamicflag = dynamics;
    // The chosen example's linkage rests on the sized cam.
    if (sized && Example_Has_Linkage(DS.InputData.cmb_Examples_Index)) DS.Linkageflag = true;
    DS.Units_Changed = false;
    return run.Outcome(dynamics, std::move(said));
}

} // namespace velmora
