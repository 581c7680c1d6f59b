// The user-interface port on Qt: message and input boxes, file and printer dialogs, the hourglass.
#pragma once

#include "state/ui_port.h"

#include <functional>

class QWidget;
class QString;

namespace velmora {

class Qt_Ui_Port : public Ui_Port {
public:
    int Message_Box(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> Input_Box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override;
    void Set_Hourglass(bool busy) override;
    std::optional<std::string> Open_File_Dialog(const File_Dialog_Request& request) override;
    std::optional<std::string> Save_File_Dialog(const File_Dialog_Request& request) override;
    bool Printer_Dialog() override;
    void Results_Changed() override;
    void Show_Home_Screen() override;

    // Screens register here to hear of result changes and to show the home screen.
    std::function<void()> On_Results_Changed;
    std::function<void()> On_Show_Home_Screen;

private:
    bool Busy = false;
};

// "(*.cam)|*.cam|All|*.*" becomes the Qt filter list "(*.cam);;All (*.*)".
QString Qt_Filter_From(const std::string& filter);

} // namespace velmora
