// Help topics: each topic is a document path under the help folder, a setting whose default is
// the program's own help folder installed beside it. The help viewer shows which topic was asked
// for, hands a local document inside that folder to the desktop's viewer, and says plainly when
// it is not there. Nothing is downloaded and nothing is run.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

// The help folder in use; empty means the folder "help" beside the program.
extern QString Help_Folder;
QString Help_Folder_In_Use();
// How a document found is shown; tests replace it.
extern std::function<void(const QString& file)> Show_Help_Document;

// The document path of a help menu item, by "screen.item" (for instance
// "frm_SizeCam.mnu_Prime"); empty for an item that opens no document.
std::string Help_Path_Of(const std::string& opener);
// The pressure-angle topic by cam type ("Radial", "Barrel", "Linear") and follower motion.
std::string Phi_Help_Path(const std::string& camtype, bool translating);
// The linkage topic by the number of links (4 or 6).
std::string Linkage_Help_Path(int links);

// The local file of a topic path when it exists inside the help folder; empty otherwise.
QString Help_File_Of(const std::string& path);

// Opens a topic the standard way: the viewer is hidden, sent to the topic, centred and shown.
// A caller screen other than the home screen hides itself first and shows itself again after.
// Failures are reported under handler.
void Open_Help_Topic(const std::string& handler, const std::string& path,
                     QWidget* caller = nullptr);
// Opens the topic of a "screen.item" opener from the table.
void Open_Help_For(const std::string& opener, QWidget* caller = nullptr);
