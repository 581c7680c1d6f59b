// Design files seen from the shell: the open of a design file named on the command line and the
// refresh of the screens after a design was read. The File menu's handlers are members of the
// home screen (frm_home_screen.h) and are defined with these in file_menu.cpp.
#pragma once

#include <string>

namespace velmora {

// Reads the design file at path and settles it as every open does: a partial read withdraws the
// results it could not keep, the summary of the read is shown, and the screens show the design.
// A missing or damaged file is reported under procedure and leaves the design as it was. True
// when a design was loaded.
bool Open_And_Settle(const std::string& path, const std::string& procedure);
// Opens the design file named at start, as File/Open opens the file chosen; failures are
// reported under "Open_Clicked_File".
void Open_Clicked_File(const std::string& command_line);
// The screens that exist show the design just read; the home screen follows its result levels.
void Show_Loaded_Design();

} // namespace velmora
