// The design's calculations as core functions with their outcomes. A run watches the boxes it
// shows through the port: the last one is the reason of a refusal, and a question answered with
// Cancel, Abort or No before the run stopped makes it a cancel.
#include "design/calculate.h"

#include "dynamics/force_torque.h"
#include "linkage/position_driver.h"
#include "sizing/sizing_chain.h"
#include "state/design_state.h"
#include "state/numeric.h"
#include "state/run_time_error.h"
#include "state/ui_port.h"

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

    Calc_Outcome Outcome(bool completed) const {
        if (completed) return {};
        const bool stopped_by_user = Last_Was_Question && (Last_Answer == vbCancel ||
                                                           Last_Answer == vbAbort ||
                                                           Last_Answer == vbNo);
        return {stopped_by_user ? Calc_Status::Cancelled : Calc_Status::Refused, Last_Text};
    }

private:
    Ui_Port* Inner;
    std::string Last_Text;
    int Last_Answer = 0;
    bool Last_Was_Question = false;
};

} // namespace

Calc_Outcome Calculate_Design_Sizing(int follower_type, const std::function<void()>& draw) {
    Watched_Run run;
    return run.Outcome(Calculate_Sizing(follower_type, draw));
}

Calc_Outcome Calculate_Design_Dynamics() {
    Watched_Run run;
    return run.Outcome(Dynamics());
}

Calc_Outcome Calculate_Design_Linkage(Linkage_Screen_Input& frm, int& status) {
    Watched_Run run;
    Calc_All_Positions(frm, status);
    DS.Link_Time_Start = 0;
    DS.Link_Cycle_Time = To_Single(Checked_Div(1.0, DS.Omega / 6.283185308));
    DS.Link_Time_Step =
        To_Single(Checked_Div(DS.Link_Cycle_Time, static_cast<double>(DS.Link_Steps)));
    // Set whatever the run left: the linkage screen shows and plots what was solved.
    DS.Linkageflag = true;
    return run.Outcome(!DS.Calc_Cancel && status != vbAbort && DS.Position_Solved);
}

Calc_Outcome Calculate_Built_Design() {
    DS.Calculated = true;
    // The profile is computed here, not left to the draw-cam screen's opening, so a built design
    // never ends with an empty profile or world coordinates (exports, a screen never shown).
    Watched_Run run;
    const bool sized = Size_Example(DS.Followtype);
    const bool dynamics = sized && Dynamics();
    DS.Sized = sized;
    DS.Dynamicflag = dynamics;
    DS.Units_Changed = false;
    return run.Outcome(dynamics);
}
