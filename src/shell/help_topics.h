// Help topics: each topic is a document path under the help folder, a setting whose default is
// the program's own help folder installed beside it. Nothing is downloaded and nothing is run.
#pragma once

#include <QString>
#include <functional>

// The help folder in use; empty means the folder "help" beside the program.
extern QString Help_Folder;
// Shows the topic's document with the desktop's viewer, or says plainly that it is not there.
void Open_Help_Topic(const QString& path);
// How a document found is shown; tests replace it.
extern std::function<void(const QString& file)> Show_Help_Document;
