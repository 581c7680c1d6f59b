// The questions a calculation asks in its middle (the follower leaving the cam, a linkage position
// that cannot close, a curvature point that cannot be computed, a solver step grown too small),
// and a file's (one changed on disk since it was read, about to be overwritten; one written by a
// newer version, about to be read; a measured profile that does not close on itself, about to be
// closed), and the compensation's (an accuracy so small the integration may not end; the
// primary cam's table about to be overwritten), asked in one place. At the screen they go to the
// user through the port; a batch run answers each by a set policy, shows no box and keeps what it
// was asked, so a whole design computes headless without a port of its own.
#pragma once

#include "state/notice.h"

#include <map>
#include <string>
#include <vector>

namespace velmora {

enum class Calc_Question {
    Follower_Separation,   // Abort, Retry or Ignore
    Linkage_No_Connection, // Abort, Retry or Ignore
    Curvature_Point,       // Retry or Cancel
    Solver_Step,           // Retry or Cancel
    Overwrite_Changed,     // Yes or No
    Read_Newer_File,       // OK or Cancel
    Close_Profile,         // OK or Cancel
    Small_Accuracy,        // Yes or No
    Overwrite_Primary,     // OK or Cancel
};

// Asks question q with its box's text and style: the button the user pressed, or under a batch
// policy the policy's answer (the port is told, as Ui_Port::Question_Answered, and shows nothing).
int Ask(Calc_Question q, const std::string& text, int style);
// The same in a routine that has already said something: at the screen what it said so far is
// shown first and taken out of so_far, so the user reads the boxes in the order they were met; a
// batch policy shows nothing and leaves them for the routine's caller.
int Ask(Calc_Question q, const std::string& text, int style, Said& so_far);

// A batch run's answers, in force while the object lives; the policy before it (or the user at
// the screen) comes back after. By default a run goes on wherever the box offers to: Ignore at a
// separation or at a linkage position that cannot close (the run carries on and asks no more),
// Retry at a curvature point or a solver step; a file changed on disk is left as it is (No), a
// newer file is read (OK), an unclosed profile is closed (OK), a small accuracy is kept (Yes), the
// primary cam's table is overwritten (OK).
class Batch_Answers {
public:
    struct Asked {
        Calc_Question Question;
        std::string Text;
        int Answer;
    };
    Batch_Answers();
    ~Batch_Answers();
    Batch_Answers(const Batch_Answers&) = delete;
    Batch_Answers& operator=(const Batch_Answers&) = delete;

    // The answer to give q from now on.
    void Answer(Calc_Question q, int answer) { Answers[q] = answer; }
    // Every question answered under this policy, in the order asked.
    const std::vector<Asked>& Log() const { return Questions; }

private:
    friend int Ask(Calc_Question q, const std::string& text, int style);
    friend int Ask(Calc_Question q, const std::string& text, int style, Said& so_far);
    // The same in a routine that has already said something: at the screen what it said so far is
    // shown first and taken out of so_far, so the user reads the boxes in the order they were met;
    // a batch policy shows nothing and leaves them for the routine's caller.
    int Ask(Calc_Question q, const std::string& text, int style, Said& so_far);
    std::map<Calc_Question, int> Answers;
    std::vector<Asked> Questions;
    Batch_Answers* Previous;
};

} // namespace velmora
