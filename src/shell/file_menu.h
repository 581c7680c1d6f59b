// Design files seen from the shell: the open of a design file named on the command line and the
// refresh of the screens after a design was read. The File menu's handlers are members of the
// home screen (frm_home_screen.h) and are defined with these in file_menu.cpp.
#pragma once

#include <string>

namespace velmora {

// Opens the design file named at start; a missing or damaged file is reported under
// "Open_Clicked_File" and leaves the design as it was.
void Open_Clicked_File(const std::string& command_line);
// The screens that exist show the design just read; the home screen follows its result levels.
void Show_Loaded_Design();

} // namespace velmora
