// Writing and removing the per-user desktop entry, file type and icons. The texts are the ones
// `cmake --install` installs system-wide (dist/), built into the program so a per-user
// registration needs nothing beside the program file.
#include "state/desktop_association.h"

#include "state/error_reporter.h"
#include "state/run_time_error.h"
#include "state/xdg_folders.h"
#include "velmora_desktop_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, handed on to the tools started for the desktop.
extern char** environ;

namespace velmora {

namespace fs = std::filesystem;

const char* const Design_Mime_Type = "application/x-velmora-cam";

namespace {

std::string Program_Path() {
    std::error_code ec;
    const auto path = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("velmora") : path.string();
}

// The current text of a regular file; nothing for a missing file or anything else (a FIFO would
// block the read).
std::string Current_Text(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes beside the target and renames over it, so a desktop reading the folder never sees half
// a file.
void Write_File(const fs::path& path, const std::string& text) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw Run_Time_Error(75);
        out << text;
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            throw Run_Time_Error(61);
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw Run_Time_Error(75);
    }
}

// The tool's full path when it is on PATH.
std::string Find_Tool(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        const std::string candidate = dir + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// Runs a desktop tool quietly and waits for it. A missing tool is no failure: the desktop then
// reads the files themselves, only later.
void Run_Tool(const std::string& name, const std::string& argument) {
    const std::string tool = Find_Tool(name);
    if (tool.empty()) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string arg0 = tool, arg1 = argument;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ) == 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

void Refresh_Desktop_Caches(const std::string& data) {
    std::error_code ec;
    if (fs::is_directory(data + "/mime/packages", ec))
        Run_Tool("update-mime-database", data + "/mime");
    if (fs::is_directory(data + "/applications", ec))
        Run_Tool("update-desktop-database", data + "/applications");
}

} // namespace

std::string Exec_Argument(const std::string& path) {
    std::string quoted = "\"";
    for (const char c : path) {
        if (c == '\n' || c == '\r' || c == '\t') throw Run_Time_Error(52);
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            // Escaped once for the quoted argument, and its backslash once more for the entry's
            // string value.
            quoted += "\\\\";
            quoted += c == '\\' ? "\\\\" : std::string(1, c);
        } else if (c == '%') {
            quoted += "%%";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string Desktop_Entry(const std::string& program_path) {
    std::istringstream in(Desktop_Entry_Text);
    std::string line, text;
    while (std::getline(in, line)) {
        if (line.rfind("Exec=", 0) == 0) line = "Exec=" + Exec_Argument(program_path) + " %f";
        text += line + "\n";
    }
    return text;
}

std::vector<Association_File> Association_Files(const std::string& data,
                                                const std::string& program_path) {
    const std::string icons = data + "/icons/hicolor/scalable/";
    return {
        {data + "/applications/velmora.desktop", Desktop_Entry(program_path)},
        {data + "/mime/packages/velmora.xml", Mime_Type_Text},
        {icons + "apps/velmora.svg", Icon_Text},
        {icons + "mimetypes/application-x-velmora-cam.svg", Icon_Text},
    };
}

void Register_Desktop_Association(bool on) {
    const std::string data = User_Data_Folder();
    if (data.empty()) return; // no home: nowhere the desktop would look
    bool changed = false;
    for (const Association_File& f : Association_Files(data, Program_Path())) {
        std::error_code ec;
        if (on) {
            if (Current_Text(f.Path) == f.Text) continue;
            Write_File(f.Path, f.Text);
            changed = true;
        } else if (fs::symlink_status(f.Path, ec).type() != fs::file_type::not_found) {
            if (!fs::remove(f.Path, ec) || ec) throw Run_Time_Error(75);
            changed = true;
        }
    }
    if (changed) Refresh_Desktop_Caches(data);
}

bool CreateAssociation(const std::string& app_name, const std::string& extension) {
    // Design files are the one extension registered; the type's glob names it.
    (void)extension;
    return Trap("CreateAssociation", [&] { Register_Desktop_Association(app_name == "Velmora"); });
}

} // namespace velmora
