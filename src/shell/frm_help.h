// The help viewer: a resizable screen that shows the topic's page (following its links), or says
// where its document lies and hands it to the desktop's viewer; it can be enlarged or shrunk.
#pragma once

#include <QDialog>
#include <QStringList>
#include <string>

class QTextBrowser;
class QMenuBar;
class QAction;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velmora {

// Viewer and browser sizes in twips.
struct Help_Sizes {
    int Viewer_Height = 9900, Viewer_Width = 12015;
    double Browser_Height = 8030, Browser_Width = 8335;
};
// Enlarge for a monitor of H by W twips (taken as whole numbers).
Help_Sizes Help_Enlarged(int H, int W);

class frm_Help : public QDialog {
    Q_OBJECT
public:
    explicit frm_Help(QWidget* parent = nullptr);
    void Activate();
    // Shows the topic: its page here, or another document found inside the help folder in the
    // desktop's viewer. True when the page or document was found.
    bool Navigate(const std::string& path);
    void Shrink();
    void Enlarge();
    // Searches every page of the help for the words in the search box and lists the pages found;
    // picking one shows it with the first word found marked.
    void Search();
    void Show_Hit(int row);

    QTextBrowser* WebBrowser1;
    QLineEdit* txt_Search;
    QPushButton* cmd_Search;
    QListWidget* lst_Results;
    QAction *mnu_Full, *mnu_Shrink, *mnu_Close;
    Help_Sizes Sizes;
    std::string Current_Path;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Apply_Sizes();
    QStringList Hit_Files;
};

frm_Help& Help_Screen();
bool Help_Screen_Exists();

} // namespace velmora
