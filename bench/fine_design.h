// The design the file benches write, read and export: the finest angle step (0.125 degrees, 2881
// points) with every column of the table filled, so the table is nearly all of the file.
#pragma once

#include "design/initialize.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/units.h"

#include <cmath>

using namespace velmora;

namespace bench {

inline void Fine_Design() {
    Reset_Design_State_For_Test();
    Main_Values();
    DS.Keep_Step = true;
    DS.Deltatheta = 0.125f;
    DS.Num_Points = 2880;
    Initialize();
    // Only a profile import keeps the step through a reset: a design opened over this one starts
    // from the program's own reset, as it does in the program.
    DS.Keep_Step = false;
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    DS.Num_Segments = 4;
    for (int v = 0; v <= DS.Max_Cols; ++v)
        for (int p = 0; p <= DS.Num_Points; ++p)
            DS.Cam_Data(v, p) = static_cast<float>(std::sin(0.001 * p * (v + 1)) * (v + 1));
}

} // namespace bench
