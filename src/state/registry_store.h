// The per-user registry store: keys and values kept in velmora/registry.ini under the user's
// config folder, never system-wide.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace velmora {

class Registry_Store {
public:
    // The store at its usual place (XDG_CONFIG_HOME, default ~/.config), loaded when it exists.
    static std::string Default_Path();
    // A store that is not a regular file, or damaged (a line that is no section, value, comment
    // or blank, or one too long), is refused with Run_Time_Error.
    explicit Registry_Store(std::string path = Default_Path());

    // Key paths may use "/" or "\" and a leading separator: "/a/b" and "a\b" are one key.
    static std::string Normal_Key(const std::string& key);
    void Create_Key(const std::string& key);
    bool Key_Exists(const std::string& key) const;
    // The empty value name is the key's default value.
    void Set_Value(const std::string& key, const std::string& name, const std::string& value);
    std::optional<std::string> Read_Value(const std::string& key, const std::string& name) const;
    void Delete_Key(const std::string& key);
    void Delete_Value(const std::string& key, const std::string& name);
    // Writes the store beside itself and renames it over the old file; Run_Time_Error on failure.
    void Save() const;

private:
    std::string Path;
    std::map<std::string, std::map<std::string, std::string>> Keys;
};

} // namespace velmora
