// The deferred-action timer.
#include "platform/redraw_timer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

namespace velmora {

QTimer* Start_Redraw_Timer(QObject* screen, int delay_seconds, std::function<void()> action) {
    auto* timer = screen->findChild<QTimer*>("Timer1", Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(screen);
        timer->setObjectName("Timer1");
    }
    timer->stop();
    // A reused timer still carries the action of the previous start; without this, both the old
    // and the new action would run.
    QObject::disconnect(timer, &QTimer::timeout, nullptr, nullptr);
    timer->setInterval(250);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, delay_seconds, action] {
        if (clock->elapsed() / 1000 < delay_seconds) return;
        // Stopped before the action runs, so an action that starts this timer again is not
        // cancelled on return.
        timer->stop();
        if (action) action();
    });
    timer->start();
    return timer;
}

} // namespace velmora
