// The one place a calculation's questions are asked, and the batch policy that answers them.
#include "state/calc_questions.h"

#include "state/ui_port.h"

namespace velmora {

namespace {
// Innermost live policy, or null when questions go to MsgBox; each object's Previous links to the
// one it displaced, so nested policies form a stack.
Batch_Answers* Current_Policy = nullptr;
} // namespace

Batch_Answers::Batch_Answers()
    : Answers{{Calc_Question::Follower_Separation, vbIgnore},
              {Calc_Question::Linkage_No_Connection, vbIgnore},
              {Calc_Question::Curvature_Point, vbRetry},
              {Calc_Question::Solver_Step, vbRetry},
              {Calc_Question::Overwrite_Changed, vbNo},
              {Calc_Question::Read_Newer_File, vbOK},
              {Calc_Question::Close_Profile, vbOK},
              {Calc_Question::Small_Accuracy, vbYes},
              {Calc_Question::Overwrite_Primary, vbOK}},
      Previous(Current_Policy) {
    Current_Policy = this;
}

Batch_Answers::~Batch_Answers() {
    // Correct only if nested policies end in reverse order of creation, as scoped locals do.
    Current_Policy = Previous;
}

int Ask(Calc_Question q, const std::string& text, int style) {
    if (!Current_Policy) return MsgBox(text, style);
    // at() throws std::out_of_range for a question with no entry, before anything is logged, so a
    // new Calc_Question also needs a row in the constructor.
    const int answer = Current_Policy->Answers.at(q);
    Current_Policy->Questions.push_back({q, text, answer});
    Ui().Question_Answered(text, style, answer);
    return answer;
}

int Ask(Calc_Question q, const std::string& text, int style, Said& so_far) {
    if (!Current_Policy) {
        Show(so_far.Notices);
        // Emptied once shown, so a second question in the same routine does not repeat them.
        so_far.Notices.clear();
    }
    return Ask(q, text, style);
}

} // namespace velmora
