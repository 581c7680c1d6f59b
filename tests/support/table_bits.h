// The results table as bits, every column over every row: "the same numbers, bit for bit".
#pragma once

#include "state/design_state.h"

#include <cstdint>
#include <cstring>
#include <vector>

inline std::vector<uint32_t> Table_Bits() {
    using velmora::DS;
    std::vector<uint32_t> bits;
    for (int c = 0; c <= DS.Max_Cols; ++c)
        for (int p = 0; p <= DS.Num_Points; ++p) {
            uint32_t b;
            const float v = DS.Cam_Data(c, p);
            std::memcpy(&b, &v, sizeof b);
            bits.push_back(b);
        }
    return bits;
}
