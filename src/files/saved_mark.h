// The saved mark of the design: a fingerprint of what a design file holds apart from derived
// results (the result levels, the design's number and stamps, the results table), taken when the
// design is saved or opened. The design counts as saved exactly while its fingerprint is that
// one (state/result_levels.h keeps DS.File_Saved so).
#pragma once

#include <cstdint>

namespace velmora {

// The fingerprint of the saved inputs as they are now.
uint64_t Saved_Inputs_Fingerprint();
// The design now is what is on disk (just saved or opened): it counts as saved until it differs.
void Mark_Design_Saved();

} // namespace velmora
