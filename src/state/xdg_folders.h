// The user's folders as the freedesktop base-directory rules name them: settings under
// XDG_CONFIG_HOME (~/.config), data the desktop reads under XDG_DATA_HOME (~/.local/share).
#pragma once

#include <string>

namespace velmora {

// The folder an XDG variable names when it holds an absolute path, else home + fallback (for
// example "/.config"); empty when neither is known. No trailing "/".
std::string Xdg_Folder(const char* variable, const std::string& fallback_under_home);
std::string User_Config_Folder();
std::string User_Data_Folder();

} // namespace velmora
