// The vibration model's data: the train stiffness shown, the screen's boxes filled from the design
// and stored back (checked first, so a refused box changes nothing), and the natural frequencies,
// damping coefficients and periods that the integrator and the polydyne correction read.
#pragma once

#include "state/notice.h"

namespace velmora {

// Eff_Stiffness from Kspring by model type.
void Set_Eff_Stiffness();
// Fills the boxes of DS.Model for Model_Type.
void Put_ModelData();
// Checks every box of DS.Model, then stores them into the design state, re-creates the solution
// arrays and recomputes the frequencies. A refused value says why and stores nothing. Ok when the
// model was stored.
Said Get_ModelData();
// Natural frequencies, damping coefficients, frequency ratio, periods and their labels.
void Calc_Model_Frequencies();
void Model_Periods();

} // namespace velmora
