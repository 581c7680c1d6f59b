// The Calculate of the vibration model: store and check the model, run the force analysis,
// integrate the model over time, resample its response onto the table rows, and mark the result
// level only when all of it finished.
#pragma once

#include "state/notice.h"

namespace velmora {

// The Calc action. Ok when the model was solved and resampled (Modelflag set); the boxes of every
// stage come back in the order they were met (the questions of the run were asked on the way).
Said Model_Calc();

// Integrates the stored model from Model_T_Start to Model_T_End into Time_Array and Y_Array,
// saying into said. Returns true when the integration reached the end time.
bool Solve_Model(Said& said);

// Zeroes the saved solution (points 1 to Model_Steps) and Kount.
void Clear_Model_Solution();
// Empties the run's labels and clears Modelflag.
void ResetModel();

// The messages of the calculation.
extern const char* const Model_Cancelled_Text;
extern const char* const Jumping_Text;
extern const char* const No_Solver_Text;

} // namespace velmora
