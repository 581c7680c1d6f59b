// The modal run of a screen, with the show-again request of a screen still unwinding.
#include "platform/run_modal.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <set>

namespace velmora {

namespace {
std::set<const QDialog*>& Running() {
    static std::set<const QDialog*> running;
    return running;
}
std::set<const QDialog*>& Show_Again() {
    static std::set<const QDialog*> again;
    return again;
}
} // namespace

Program_Hook<std::function<void(QDialog&)>> Show_Screen_Modal = [](QDialog& d) { Run_Modal(d); };

bool Modal_Running(const QDialog& screen) {
    return Running().count(&screen) != 0;
}

void Run_Modal(QDialog& screen) {
    if (Modal_Running(screen)) {
        // Its own run ends once the handlers above it return; it then runs again, so the user
        // lands on this screen and not on whatever was below it.
        Show_Again().insert(&screen);
        return;
    }
    Running().insert(&screen);
    do {
        Show_Again().erase(&screen);
        screen.exec();
    } while (Show_Again().count(&screen) != 0);
    Running().erase(&screen);
}

void Settle_Screens() {
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    auto pending = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QTimer* t : top->findChildren<QTimer*>("Timer1"))
                if (t->isActive()) return true;
        return false;
    };
    while (pending() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
}

} // namespace velmora
