// Velmora: cam-follower design. Starts the design state and the screens and runs until the user
// quits from the home screen.
#include "platform/qt_ui_port.h"
#include "shell/shell_start.h"
#include "state/ui_port.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
    Qt_Ui_Port port;
    Set_Ui(&port);
    // A failed start leaves no screen to work with: it has been reported; end with a failure.
    if (!Start_Program(&port, argc, argv)) return 1;
    if (qEnvironmentVariableIsSet("VELMORA_EXIT_AFTER_START")) return 0;
    Show_Title_Screen();
    return app.exec();
}
