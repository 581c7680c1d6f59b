// The compensation results file (*.out): a tab-delimited text of the solver settings and the
// compensating follower's motion, torques and force per cam-angle row.
#pragma once

#include "state/notice.h"

#include <string>

namespace velmora {

class Seq_Writer;

// Writes the file's lines to an open writer (the Comp_ rows must hold a calculation).
void Write_Comp_Out(Seq_Writer& out);

// Output File on the compensation screen: asks for the path, writes the file atomically and
// says where it went. Cancel writes nothing; the design's own path and name never change.
// Ok when the file was written.
Said Comp_Output_File();

} // namespace velmora
