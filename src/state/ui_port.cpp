// The port registry, MsgBox, and the scripted port used by tests and by headless runs.
#include "state/ui_port.h"

namespace velmora {

// Routes box calls to one current port and supplies a port that answers without a screen. The
// current port is a shared pointer that starts at a built-in quiet port, so Ui() works before
// anything is installed. Scripted_Ui takes its answers from queues, with a fixed fallback once a
// queue is empty, and Scoped_Scripted_Ui swaps such a port in and puts the earlier one back.
const char* const Default_Box_Title = "Velmora";

namespace {
Scripted_Ui Quiet_Port;
// Not owned: an installed port must outlive its use here.
Ui_Port* Current_Port = &Quiet_Port;

template <class T> T Pop_Front(std::vector<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = queue.front();
    queue.erase(queue.begin());
    return value;
}
} // namespace

Ui_Port& Ui() {
    return *Current_Port;
}
// Null brings back the quiet port, so Ui() does not dereference null.
void Set_Ui(Ui_Port* port) {
    Current_Port = port ? port : &Quiet_Port;
}

int MsgBox(const std::string& text, int style, const std::string& title) {
    return Ui().Message_Box(text, style, title.empty() ? Default_Box_Title : title);
}

void Ui_Port::Report_Failure(const Trapped_Failure& failure) {
    Message_Box(failure.Text, failure.Style, Default_Box_Title);
    if (failure.Out_Of_Memory) Show_Home_Screen();
    Set_Hourglass(false);
}

void Show(const std::vector<Notice>& notices) {
    for (const Notice& n : notices) MsgBox(n.Text, n.Style, n.Title);
}

int Scripted_Ui::First_Button(int style) {
    // Masking drops the icon and default-button bits: vbYesNo + vbQuestion is 36, and 36 & 7 is 4,
    // so the answer is vbYes.
    switch (Msg_Buttons(style)) {
    case vbOKCancel:
        return vbOK;
    case vbAbortRetryIgnore:
        return vbAbort;
    case vbYesNoCancel:
    case vbYesNo:
        return vbYes;
    case vbRetryCancel:
        return vbRetry;
    default:
        return vbOK;
    }
}

int Scripted_Ui::Message_Box(const std::string& text, int style, const std::string& title) {
    Boxes.push_back({text, style, title});
    return Pop_Front(Answers, First_Button(style));
}

std::optional<std::string> Scripted_Ui::Input_Box(const std::string& prompt,
                                                  const std::string& title,
                                                  const std::string& default_text) {
    Boxes.push_back({prompt, vbOKCancel, title});
    return Pop_Front(Inputs, std::optional<std::string>(default_text));
}

std::optional<std::string> Scripted_Ui::Open_File_Dialog(const File_Dialog_Request& request) {
    Dialogs.push_back(request);
    // An empty queue acts as Cancel. Open and save dialogs share Paths, so answers must be queued
    // in call order.
    return Pop_Front(Paths, std::optional<std::string>());
}

std::optional<std::string> Scripted_Ui::Save_File_Dialog(const File_Dialog_Request& request) {
    Dialogs.push_back(request);
    return Pop_Front(Paths, std::optional<std::string>());
}

bool Scripted_Ui::Printer_Dialog() {
    return Pop_Front(Printer_Answers, false);
}

Scoped_Scripted_Ui::Scoped_Scripted_Ui() : Previous(&Ui()) {
    Set_Ui(&Port);
}
// Nested scopes must end in reverse order, or a port already destroyed could be installed again.
Scoped_Scripted_Ui::~Scoped_Scripted_Ui() {
    Set_Ui(Previous);
}

} // namespace velmora
