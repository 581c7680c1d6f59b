// Help topics: each topic is a document path under the help folder, a setting whose default is
// the program's own help folder installed with it. A topic's page (its file name with ".html",
// at the top of the folder) is shown in the help viewer itself; any other local document inside
// the folder goes to the desktop's viewer; a missing one is reported plainly. Nothing is
// downloaded and nothing is run.
#pragma once

#include "state/design_kinds.h"
#include "state/program_hooks.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace velmora {

// The help folder in use; empty means the program's own: "help" beside the program, else
// "../share/velmora/help" from it (where an install puts it).
extern Program_Hook<QString> Help_Folder;
QString Help_Folder_In_Use();
// How a document found is shown; tests replace it.
extern Program_Hook<std::function<void(const QString& file)>> Show_Help_Document;

// The document path of a help menu item, by "screen.item" (for instance
// "frm_SizeCam.mnu_Prime"); empty for an item that opens no document.
std::string Help_Path_Of(const std::string& opener);
// The pressure-angle topic by cam type and follower motion.
std::string Phi_Help_Path(Cam_Kind camtype, bool translating);
// The linkage topic by the number of links (4 or 6).
std::string Linkage_Help_Path(int links);

// Every topic path any menu item or Help button can ask for: the table's and the pressure-angle
// and linkage variants.
std::vector<std::string> All_Help_Paths();

// The page of a topic path: its file name, lower case, with ".html" for the extension
// ("/helpfiles/velmora/Plot_Help.pdf" -> "plot_help.html").
QString Help_Page_Name(const std::string& path);
// The local file of a topic path inside the help folder: its page when there is one, else the
// document itself; empty when neither exists.
QString Help_File_Of(const std::string& path);

// What the user is told when a topic's page is missing: the page's own file in the help folder
// in use, and how the pages come to be there.
std::string Help_Missing_Text(const std::string& path);

// The screens' request to show a topic, answered by the shell's help viewer (shell/frm_help.cpp):
// the viewer is hidden, sent to the topic, centred and shown.
// A caller screen other than the home screen hides itself first and shows itself again after.
// Failures are reported under handler.
void Open_Help_Topic(const std::string& handler, const std::string& path,
                     QWidget* caller = nullptr);
// Opens the topic of a "screen.item" opener from the table.
void Open_Help_For(const std::string& opener, QWidget* caller = nullptr);

} // namespace velmora
