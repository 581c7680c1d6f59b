// The vibration model's data: the train stiffness shown, the screen's boxes filled from the design
// and stored back (checked first, so a refused box changes nothing), and the natural frequencies,
// damping coefficients and periods that the integrator and the polydyne correction read.
#pragma once

#include "state/notice.h"

#include <optional>
#include <string>

namespace velmora {

// Eff_Stiffness from Kspring by model type.
void Set_Eff_Stiffness();
// Fills the boxes of DS.Model for Model_Type.
void Put_ModelData();
// The design's value that a box of DS.Model (one of its strings) shows, while its text is the one
// it shows the value in (untouched, or its number typed again): its reader takes that exact
// value, not the rounded number of the text. Nothing for a box typed anew or showing no value.
std::optional<float> Model_Box_Shows(const std::string& box);
// The natural frequencies, periods and their labels of the model as its boxes show it, the design
// left as it is (the screen shows them before anything is stored).
void Show_Model_Frequencies();
// Checks every box of DS.Model, then stores them into the design state, re-creates the solution
// arrays and recomputes the frequencies. A refused value says why and stores nothing. Ok when the
// model was stored.
Said Get_ModelData();
// Natural frequencies, damping coefficients, frequency ratio, periods and their labels.
void Calc_Model_Frequencies();
void Model_Periods();

} // namespace velmora
