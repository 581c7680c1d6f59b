// Test helper: the failure number a call raises as a Run_Time_Error, or 0 when it raises none.
#pragma once

#include "state/run_time_error.h"

using namespace velmora;

template <class F> int Error_Number_Of(F&& call) {
    try {
        call();
    } catch (const Run_Time_Error& e) {
        return e.Number;
    }
    return 0;
}
