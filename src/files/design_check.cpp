// The rule a design read from a file must meet besides being read whole: it can be saved again,
// and it calculates. A save is written on trial into memory, so whatever the writer refuses the
// reader refuses too. Then every row of the motion program is calculated as Calc All does, each
// from its own texts (a polynomial from its stored conditions, a B-spline from its conditions on
// its stored knots), and the cam is sized and its forces run on the table that gives, as the
// size-cam and dynamics screens would; the design is then put back untouched: the check changes
// nothing. A calculation that refuses with a message of its own (a solve that fails, a beta of
// zero, an arm that misses the cam) is one the user can mend on the screen; one that fails (a
// value no Single holds, a segment reaching past the table) cannot be, and refuses the file,
// naming the segment or the step.
#include "design/calculate.h"
#include "dynamics/force_torque.h"
#include "engine/segment_driver.h"
#include "files/design_file.h"
#include "files/design_file_internal.h"
#include "sizing/sizing_chain.h"
#include "state/design_state.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <utility>

namespace velmora {

namespace {

// A failure, not a refusal the user can mend on the screen: an error report, or a run that met a
// value no Single holds (such a file was refused as an overflow before the run said so itself).
bool Failure_Report(const std::string& text) {
    return text.rfind("Error ", 0) == 0 || text.find(Too_Large_Words) != std::string::npos;
}

// Takes the boxes of the trial calculation: none is shown, questions get the answer that goes on
// calculating (a separation is passed over to the last row), and the first failure report is
// kept.
class Trial_Port final : public Ui_Port {
public:
    Trial_Port() : Inner(&Ui()) { Set_Ui(this); }
    ~Trial_Port() override { Set_Ui(Inner); }
    Trial_Port(const Trial_Port&) = delete;
    Trial_Port& operator=(const Trial_Port&) = delete;

    int Message_Box(const std::string& text, int style, const std::string&) override {
        if (Failure.empty() && Failure_Report(text)) Failure = text;
        switch (Msg_Buttons(style)) {
        case vbYesNo:
        case vbYesNoCancel:
            return vbYes;
        case vbAbortRetryIgnore:
            return vbIgnore;
        case vbRetryCancel:
            return vbRetry;
        default:
            return vbOK;
        }
    }
    std::optional<std::string> Input_Box(const std::string&, const std::string&,
                                         const std::string& default_text) override {
        return default_text;
    }
    void Set_Hourglass(bool) override {}
    std::optional<std::string> Open_File_Dialog(const File_Dialog_Request&) override {
        return std::nullopt;
    }
    std::optional<std::string> Save_File_Dialog(const File_Dialog_Request&) override {
        return std::nullopt;
    }
    bool Printer_Dialog() override { return false; }
    void Results_Changed() override {}
    void Show_Home_Screen() override {}

    std::string Failure;

private:
    Ui_Port* Inner;
};

// The failure text without its "Error n   (" and ")  has occurred in ..." frame, or a refusal's
// first sentence.
std::string Cause_Of(const std::string& report) {
    const auto open = report.find('('), close = report.find(")  has occurred");
    if (open == std::string::npos || close == std::string::npos || close < open) {
        std::string sentence = report.substr(0, report.find(".  "));
        if (sentence.starts_with("The ")) sentence[0] = 't';
        return sentence;
    }
    return report.substr(open + 1, close - open - 1);
}

} // namespace

std::string Calculation_Fault() {
    // The vibration model's time rows (some megabytes) are no part of the calculation: they are
    // set aside rather than copied with the rest, and come back with it.
    Design_State time_rows;
    Swap_Time_Rows(time_rows, DS);
    Design_State kept = DS;
    std::string fault;
    {
        Trial_Port trial;
        const auto failed = [&](const std::string& what) {
            if (trial.Failure.empty()) return false;
            fault = what + " cannot be calculated (" + Cause_Of(trial.Failure) + ")";
            return true;
        };
        {
            const Held_Spread whole_program;
            for (int i = 0; i < DS.Num_Segments && fault.empty(); ++i) {
                static_cast<void>(Calculate_Motion_Row(i, [](int row) {
                    // The trial shows nothing: what a refused row says is not the file's fault.
                    return Solve_Stored_Conditions(row).Ok;
                }));
                failed("Segment " + std::to_string(i + 1) + ": its motion");
            }
        }
        if (fault.empty()) {
            Show(Calculate_Sizing(DS.Followtype).Notices); // to the trial port
            DS.Calc_Cancel = false;
            if (!failed("the sizing of its cam")) {
                Show(Dynamics().Notices); // to the trial port, which keeps a failure
                failed("the forces on its follower");
            }
        }
    }
    DS = std::move(kept);
    Swap_Time_Rows(time_rows, DS);
    return fault;
}

} // namespace velmora
