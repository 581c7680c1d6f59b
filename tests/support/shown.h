// A core routine's result with what it said shown through the port, as the screen that calls it
// shows it, so a test reads the boxes in the order the user would see them.
#pragma once

#include "state/ui_port.h"

namespace velmora {

template <class Result> Result Shown_Result(Result result) {
    Show(result.Notices);
    return result;
}

} // namespace velmora
