// The shell's answers to what the screens ask of it (platform/shell_requests.h): each goes to the
// home screen, made on first use.
#include "platform/shell_requests.h"

#include "shell/frm_home_screen.h"

#include <QPushButton>

namespace velmora {

void Open_Work_Screen(const QString& name) {
    Home_Screen().Open_Screen(name);
}

bool Save_Design_In_Layout(const std::string& layout) {
    return Home_Screen().Save_Design_As(layout);
}

bool Design_May_Be_Replaced() {
    return !Home_Screen_Exists() || Home_Screen().Design_May_Be_Replaced();
}

bool Reset_Confirmed() {
    return Home_Screen().Confirm_Discard(Reset_Save_Question);
}

void Enable_Model_And_Stress_Buttons() {
    if (!Home_Screen_Exists()) return;
    Home_Screen().cmd_Model->setEnabled(true);
    Home_Screen().cmd_Stress->setEnabled(true);
}

} // namespace velmora
