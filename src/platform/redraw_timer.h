// The one-shot deferred action of a screen: ticks every 250 ms and runs the action once, at the
// first tick where the whole seconds since the start reach the delay, then stops.
#pragma once

#include <functional>

class QObject;
class QTimer;

namespace velmora {

// Starts (or restarts) the screen's timer; the timer belongs to the screen and dies with it.
QTimer* Start_Redraw_Timer(QObject* screen, int delay_seconds, std::function<void()> action);

} // namespace velmora
