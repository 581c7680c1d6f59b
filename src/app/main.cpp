// Velmora: cam-follower design. Starts the design state and the screens and runs until the user
// quits from the home screen.
#include "platform/qt_ui_port.h"
#include "platform/screen_placement.h"
#include "shell/frm_home_screen.h"
#include "shell/shell_start.h"
#include "state/ui_port.h"

#include "state/design_state.h"
#include "state/error_reporter.h"

#include <QApplication>
#include <QTimer>

using namespace velmora;

namespace {

// A failure that escapes a screen's handler is reported like any trapped one, under the name of
// the screen or control that received the event, and the program goes on: no defect may end it
// with the design unsaved.
class Velmora_Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            const QString name = receiver->objectName();
            // The trap reports the failure in flight.
            Trap(name.isEmpty() ? receiver->metaObject()->className() : name.toStdString(),
                 [] { throw; });
            return true;
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    Velmora_Application app(argc, argv);
    QApplication::setApplicationName("Velmora");
    Qt_Ui_Port port;
    Set_Ui(&port);
    // A failed start leaves no screen to work with: it has been reported; end with a failure.
    if (!Start_Program(&port, argc, argv)) return 1;
    if (qEnvironmentVariableIsSet("VELMORA_EXIT_AFTER_START")) return 0;
    if (qEnvironmentVariableIsSet("VELMORA_EXIT_AT_HOME")) {
        // The bench's start-up measure: the home screen as the start leads to it past the title
        // and the notice, laid out and drawn once, then the end. The default-path message waits
        // for the user, so it is left out.
        frm_HomeScreen& home = Home_Screen();
        Centerform(home);
        home.show();
        DS.Starting_Up = false;
        home.Activate();
        home.grab();
        return 0;
    }
    Show_Title_Screen();
    return app.exec();
}
