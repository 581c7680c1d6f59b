// Opening help documents from the local help folder.
#include "shell/help_topics.h"

#include "state/ui_port.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

// Joins a topic path to the help folder and hands an existing file to a replaceable function, by
// default the desktop's opener.
QString Help_Folder;

std::function<void(const QString&)> Show_Help_Document = [](const QString& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
};

void Open_Help_Topic(const QString& path) {
    const QString folder =
        Help_Folder.isEmpty() ? QCoreApplication::applicationDirPath() + "/help" : Help_Folder;
    // No separator is added, so the path must begin with one, as in "/cam.html".
    const QString file = folder + path;
    if (!QFileInfo(file).isFile()) {
        MsgBox("The help document " + file.toStdString() + " is not installed on this computer.",
               vbOKOnly + vbInformation);
        return;
    }
    Show_Help_Document(file);
}
