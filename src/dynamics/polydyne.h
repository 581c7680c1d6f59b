// The polydyne correction: the cam motion that makes the far end of the elastic follower train
// perform the designed motion (columns 22 to 24, and 29), and the housekeeping of the model
// results: the uncorrected profile kept beside the new one, and the cleared time solution.
#pragma once

#include "state/notice.h"

namespace velmora {

// Computes columns 22 to 24 from the designed motion and the vibration model, then column 29 =
// column 22 - column 30. Refused, with the reason, for the form-closed model (no spring to
// correct for); faults (zero speed or spring rate) are reported as "Calc_Polydyne". Nothing is
// written unless every row succeeds. Ok when the columns were written, and sets Polydyne_Calc
// then.
Said Calc_Polydyne();

// Columns 9 to 12 (profile x, y, radius, angle) copied to 25 to 28.
void Save_NonPolydyne_Profile();

// Empties the saved time solution and clears Modelflag.
void Clear_Model_Arrays();

} // namespace velmora
