// The design's file as this instance last saw it on disk, and the question before a save that
// would overwrite what another window or program wrote there since.
#pragma once

#include "files/files_state.h"

#include <string>

namespace velmora {

// Size, modification time and a hash of the content of the file at path now; Size -1 when there
// is no file that can be read there.
Disk_Stamp Stamp_Of(const std::string& path);
// True when stamp was taken of path and the file there now holds something else (another size or
// content). A file that has gone, or one written again with the very same bytes, has lost nothing.
bool Changed_On_Disk(const Disk_Stamp& stamp, const std::string& path);
// Before writing the design to path: when the file changed on disk since this instance read or
// wrote it (known: the design's Data_File_Stamp), asks whether to overwrite it (Yes/No). True when
// the write may go on.
bool May_Overwrite(const Disk_Stamp& known, const std::string& path);

} // namespace velmora
