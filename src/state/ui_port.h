// What the core needs of the screen, without knowing Qt: message and input boxes, the hourglass
// pointer, file and printer dialogs, and the notification that results changed so the home
// screen refreshes. The Qt layer installs its implementation at start; tests install a scripted
// one.
#pragma once

#include "state/notice.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Message-box styles: one button set plus one icon, added together as the old run time did.
enum Msg_Style : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
};
// The button pressed.
enum Msg_Result : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

inline int Msg_Buttons(int style) {
    return style & 7;
}
inline int Msg_Icon(int style) {
    return style & 0x70;
}

// A file dialog request: the filter is "description|pattern|description|pattern".
struct File_Dialog_Request {
    std::string Title;
    std::string Filter;
    int Filter_Index = 1;
    std::string Initial_Name;
    std::string Initial_Dir;
    bool Overwrite_Prompt = false;
};

// A failure that a procedure's trap caught (state/error_reporter.h), for the port to report: the
// box's text and style, and whether memory ran out (then the home screen comes forward).
struct Trapped_Failure {
    std::string Text;
    int Style = vbOKOnly;
    bool Out_Of_Memory = false;
};

class Ui_Port {
public:
    virtual ~Ui_Port() = default;
    // Shows a modal box; returns the button pressed. An empty title means the program's own title.
    virtual int Message_Box(const std::string& text, int style, const std::string& title) = 0;
    // Returns the typed text, or nothing when the user cancelled.
    virtual std::optional<std::string> Input_Box(const std::string& prompt,
                                                 const std::string& title,
                                                 const std::string& default_text) = 0;
    virtual void Set_Hourglass(bool busy) = 0;
    // The chosen path, or nothing on Cancel (the old dialogs' failure 32755).
    virtual std::optional<std::string> Open_File_Dialog(const File_Dialog_Request& request) = 0;
    virtual std::optional<std::string> Save_File_Dialog(const File_Dialog_Request& request) = 0;
    // True when the user confirmed the printer dialog.
    virtual bool Printer_Dialog() = 0;
    // Result levels or the design changed: the home screen re-applies its gating and menus.
    virtual void Results_Changed() = 0;
    // Shows the home screen without waiting (after an out-of-memory report).
    virtual void Show_Home_Screen() = 0;
    // A question of a calculation that a batch policy answered (state/calc_questions.h): no box
    // was shown, but a port watching a run takes it as the box it would have been.
    virtual void Question_Answered(const std::string& text, int style, int answer) {}
    // Reports a trapped failure: its box under the program's title, then the home screen when
    // memory ran out, then the pointer back from the hourglass, as the program always reported.
    virtual void Report_Failure(const Trapped_Failure& failure);
};

// The port in use. Until one is installed, a quiet port answers every box with its first button.
Ui_Port& Ui();
void Set_Ui(Ui_Port* port);

// The program's own box title, used when a box is given none.
extern const char* const Default_Box_Title;

// MsgBox as the procedures call it.
int MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = "");
// Shows what a routine said (state/notice.h), box after box; the one way the screens and the
// callers of a calculation show a core routine's notices.
void Show(const std::vector<Notice>& notices);
inline void Show(const Said& said) {
    Show(said.Notices);
}
inline void Show(const Notice& notice) {
    MsgBox(notice.Text, notice.Style, notice.Title);
}
// Shows what a routine said and gives whether it went through.
inline bool Shown(const Said& said) {
    Show(said.Notices);
    return said.Ok;
}

// A port for tests: answers boxes from a queue (the first button when the queue is empty) and
// records every box so tests can assert on exact texts.
class Scripted_Ui : public Ui_Port {
public:
    struct Box {
        std::string Text;
        int Style;
        std::string Title;
    };
    std::vector<Box> Boxes;
    std::vector<int> Answers;                       // consumed front to back
    std::vector<std::optional<std::string>> Inputs; // answers of input boxes
    std::vector<std::optional<std::string>> Paths;  // answers of file dialogs
    std::vector<File_Dialog_Request> Dialogs;
    std::vector<bool> Printer_Answers;
    int Results_Changed_Count = 0;
    int Home_Shown_Count = 0;
    bool Hourglass = false;

    int Message_Box(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> Input_Box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override;
    void Set_Hourglass(bool busy) override { Hourglass = busy; }
    std::optional<std::string> Open_File_Dialog(const File_Dialog_Request& request) override;
    std::optional<std::string> Save_File_Dialog(const File_Dialog_Request& request) override;
    bool Printer_Dialog() override;
    // What the program's screens do on the notice, where a test runs them.
    std::function<void()> On_Results_Changed;
    void Results_Changed() override {
        ++Results_Changed_Count;
        if (On_Results_Changed) On_Results_Changed();
    }
    void Show_Home_Screen() override { ++Home_Shown_Count; }

    // The first button of a style: what a user pressing Enter gets.
    static int First_Button(int style);
};

// Installs a Scripted_Ui for the lifetime of the object (tests).
class Scoped_Scripted_Ui {
public:
    Scoped_Scripted_Ui();
    ~Scoped_Scripted_Ui();
    Scripted_Ui* operator->() { return &Port; }
    Scripted_Ui& operator*() { return Port; }

private:
    Scripted_Ui Port;
    Ui_Port* Previous;
};

} // namespace velmora
