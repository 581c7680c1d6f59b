// Element access for the fixed-size arrays and vectors of the design state with the same failure
// as the design's own arrays: an index out of range raises run-time error 9, which the error trap
// reports, instead of an exception type the trap would not know.
#pragma once

#include "state/run_time_error.h"

#include <cstddef>
#include <type_traits>

namespace velmora {

template <class Container, class Index> decltype(auto) Item(Container& c, Index i) {
    static_assert(std::is_integral_v<Index>);
    if constexpr (std::is_signed_v<Index>)
        if (i < 0) throw Run_Time_Error(9);
    if (static_cast<std::size_t>(i) >= c.size()) throw Run_Time_Error(9);
    return c[static_cast<std::size_t>(i)];
}

} // namespace velmora
