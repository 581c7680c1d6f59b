// Velmora: cam-follower design. Starts the design state and the screens.
#include "platform/qt_ui_port.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/units.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
    Qt_Ui_Port port;
    Set_Ui(&port);
    if (argc > 1) DS.Command_Line = argv[1];

    const bool started = Trap("Sub Main in mod_Main", [] {
        Main_Values();
        const QSize size = QGuiApplication::primaryScreen()
                               ? QGuiApplication::primaryScreen()->size()
                               : QSize(1600, 1000);
        Init_Common(static_cast<float>(size.width()), static_cast<float>(size.height()));
        DS.Keep_Step = false;
        Initialize();
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Set_Unit_Decimals(DS.WhichUnit);
        Set_Colors();
        DS.Animate_First = false;
    });
    // A failed start leaves no screen to work with: report it (done above) and end.
    if (!started) return 1;
    if (qEnvironmentVariableIsSet("VELMORA_EXIT_AFTER_START")) return 0;
    QTimer::singleShot(0, &app, [] { QApplication::quit(); });
    return app.exec();
}
