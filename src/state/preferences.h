// The user's preferences file: where the data folder is, and the nine labelled lines of
// Preferences.txt that carry the unit system, number format, cam and follower type, screen and
// start-up flags and the time base from one run to the next.
#pragma once

#include "state/notice.h"

#include <string>

namespace velmora {

// The user's documents folder (XDG) followed by "VELMORA/"; empty when no home is known. Designs
// are saved there.
std::string Data_Folder_Path();
// The program's settings folder: XDG_CONFIG_HOME (default ~/.config) followed by "velmora/". The
// preferences file and the registry store live there.
std::string Pref_Folder_Path();

// Fixes the data folder (Data_Folder, Data_Path), gives the path of Preferences.txt in the settings
// folder (empty when the user's folders are unknown) and reads it, or creates both folders and
// writes the defaults when there is no file (a file an earlier version left in the data folder is
// taken over and written here). Damaged or out-of-range values fall back to the built-in defaults
// with one message; every other value is kept. The file is not rewritten then: the next save of
// preferences writes it with sound values. The messages (that one, a home folder or a folder that
// cannot be had) are said into said for the caller to show.
std::string Read_Pref_File(Said& said);
// Rewrites the whole file from the current values. True when the file was written; a failure is
// reported with the stage it stopped at.
bool Write_Pref_File(const std::string& path);

// Shown when a damaged file held out-of-range values.
extern const char* const Pref_Refused_Message;

} // namespace velmora
