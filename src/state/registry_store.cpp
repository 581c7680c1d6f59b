// Registry store as an INI file: one section per key, "name=value" lines, "@" the default value.
// Names and values are kept on one line each; line breaks in them are refused. Only a regular file
// is read or replaced.
#include "state/registry_store.h"

#include "state/error_reporter.h"
#include "state/run_time_error.h"
#include "state/text_codec.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

bool Has_Line_Break(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

} // namespace

std::string Registry_Store::Default_Path() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (config && *config) {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home ? home : ".") + "/.config";
    }
    return folder + "/velmora/registry.ini";
}

Registry_Store::Registry_Store(std::string path) : Path(std::move(path)) {
    std::optional<Seq_Reader> in;
    try {
        in.emplace(Seq_Reader::Open(Path));
    } catch (const Run_Time_Error& e) {
        if (e.Number == Err_File_Not_Found || e.Number == Err_Path_Not_Found) return; // none yet
        throw;
    }
    // A line that is no section, value, comment or blank cannot be the store's: the file is
    // refused there, without reading on, and is left as it is.
    std::string line, section;
    for (int line_no = 1; !in->Eof(); ++line_no) {
        in->Line_Input(line);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            Keys[section];
        } else if (const auto eq = line.find('='); eq != std::string::npos && !section.empty()) {
            const std::string name = line.substr(0, eq);
            Keys[section][name == "@" ? "" : name] = line.substr(eq + 1);
        } else if (line.find_first_not_of(" \t") != std::string::npos && line.front() != ';' &&
                   line.front() != '#') {
            throw Run_Time_Error(Err_Type_Mismatch, "The settings file " + Path +
                                                        " is damaged at line " +
                                                        std::to_string(line_no));
        }
    }
}

std::string Registry_Store::Normal_Key(const std::string& key) {
    std::string k = key;
    for (char& c : k)
        if (c == '/') c = '\\';
    while (!k.empty() && k.front() == '\\') k.erase(0, 1);
    while (!k.empty() && k.back() == '\\') k.pop_back();
    return k;
}

void Registry_Store::Create_Key(const std::string& key) {
    Keys[Normal_Key(key)];
}

bool Registry_Store::Key_Exists(const std::string& key) const {
    return Keys.count(Normal_Key(key)) != 0;
}

void Registry_Store::Set_Value(const std::string& key, const std::string& name,
                               const std::string& value) {
    if (Has_Line_Break(name) || Has_Line_Break(value) || name.find('=') != std::string::npos)
        throw Run_Time_Error(5);
    Keys[Normal_Key(key)][name] = value;
}

std::optional<std::string> Registry_Store::Read_Value(const std::string& key,
                                                      const std::string& name) const {
    const auto k = Keys.find(Normal_Key(key));
    if (k == Keys.end()) return std::nullopt;
    const auto v = k->second.find(name);
    if (v == k->second.end()) return std::nullopt;
    return v->second;
}

void Registry_Store::Delete_Key(const std::string& key) {
    // Sub-keys go with their key, as a registry deletes a key only with what lies under it.
    const std::string k = Normal_Key(key);
    for (auto it = Keys.begin(); it != Keys.end();)
        it = (it->first == k || it->first.rfind(k + "\\", 0) == 0) ? Keys.erase(it) : std::next(it);
}

void Registry_Store::Delete_Value(const std::string& key, const std::string& name) {
    if (const auto k = Keys.find(Normal_Key(key)); k != Keys.end()) k->second.erase(name);
}

void Registry_Store::Save() const {
    std::error_code ec;
    const std::filesystem::path target(Path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // A device or a pipe at the store's name is never replaced by a file.
    struct stat info {};
    if (stat(Path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        throw Run_Time_Error(Err_Path_File_Access);
    const std::string temp = Path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw Run_Time_Error(75);
        for (const auto& [key, values] : Keys) {
            out << '[' << key << "]\n";
            for (const auto& [name, value] : values)
                out << (name.empty() ? "@" : name) << '=' << value << '\n';
        }
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            throw Run_Time_Error(61);
        }
    }
    if (std::rename(temp.c_str(), Path.c_str()) != 0) {
        std::remove(temp.c_str());
        throw Run_Time_Error(75);
    }
}

} // namespace velmora
