// Modal showing of a screen without nesting a screen inside itself: a screen that asks to show a
// screen whose modal run is still on the call stack (it hid itself and is unwinding) gets that
// screen shown again as soon as its run has ended, instead of a refused recursive run.
#pragma once

#include "state/program_hooks.h"

#include <functional>

class QDialog;

namespace velmora {

// How every screen is shown modally: Run_Modal, unless a test has put a recorder in its place
// (through a scoped hook) so nothing blocks.
extern Program_Hook<std::function<void(QDialog&)>> Show_Screen_Modal;

// Shows the screen modally and returns when it is hidden; see above for a screen already running.
void Run_Modal(QDialog& screen);
// True while the screen's modal run is on the call stack.
bool Modal_Running(const QDialog& screen);

// Runs pending events until no screen's deferred action (its Timer1) is still waiting, at most
// five seconds: what a screen does just after it is shown has happened when this returns. For
// code that looks at screens from outside (the screen tests, the help pictures).
void Settle_Screens();

} // namespace velmora
