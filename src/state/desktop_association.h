// The design-file association the freedesktop way: a desktop entry for the program, a file type
// for *.cam designs with its icon, written under the user's XDG_DATA_HOME when the "double-click
// a .cam file" preference is set and removed when it is cleared.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// The file type of design files.
extern const char* const Design_Mime_Type;

// The files a registration writes under a data folder, in the order the texts come.
struct Association_File {
    std::string Path;
    std::string Text;
};
std::vector<Association_File> Association_Files(const std::string& data_folder,
                                                const std::string& program_path);

// The program's desktop entry, starting program_path with the file the desktop passes (%f).
std::string Desktop_Entry(const std::string& program_path);
// A path as one quoted argument of a desktop entry's Exec line, escaped as that line needs.
std::string Exec_Argument(const std::string& path);

// Writes (on) or removes (off) the association under the user's data folder, then lets the
// desktop's own tools (update-mime-database, update-desktop-database) refresh their caches when
// they are installed. Files already as wanted are left alone and no tool runs. Throws
// Run_Time_Error when a file cannot be written or removed.
void Register_Desktop_Association(bool on);

// Registers design files with app_name: "Velmora" writes the association, any other name (the
// text editor, as the preference's off state says) removes ours so the desktop's own choice for
// text files opens them. A failure is reported under "CreateAssociation". True when done.
bool CreateAssociation(const std::string& app_name, const std::string& extension);

} // namespace velmora
