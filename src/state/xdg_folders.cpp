// XDG base folders. A relative value of an XDG variable is ignored, as the rules ask.
#include "state/xdg_folders.h"

#include <cstdlib>

namespace velmora {

std::string Xdg_Folder(const char* variable, const std::string& fallback_under_home) {
    if (const char* value = std::getenv(variable); value && value[0] == '/') {
        std::string folder = value;
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return folder;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) return "";
    return std::string(home) + fallback_under_home;
}

std::string User_Config_Folder() {
    return Xdg_Folder("XDG_CONFIG_HOME", "/.config");
}

std::string User_Data_Folder() {
    return Xdg_Folder("XDG_DATA_HOME", "/.local/share");
}

} // namespace velmora
