// The help viewer's page, its two sizes and its menus. A topic's own page is shown here; other
// documents go to the desktop's viewer. The screens' requests to open a topic are answered here.
#include "shell/frm_help.h"

#include "platform/help_topics.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "shell/help_search.h"
#include "state/design_state.h"
#include "state/error_reporter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace velmora {

namespace {

// The page browser: its figures are fitted to its width whenever a page is shown or it is
// resized, so a page never scrolls sideways for a figure.
class Help_Browser : public QTextBrowser {
public:
    // sourceChanged covers pages loaded with setSource. Text put in with setHtml does not raise
    // it, which does no harm for the short notices this viewer writes, as they hold no figures.
    explicit Help_Browser(QWidget* parent) : QTextBrowser(parent) {
        connect(this, &QTextBrowser::sourceChanged, this, [this] { Fit_Figures(*this); });
    }

protected:
    // The base class goes first so that the figures are fitted to the new width, not the old one.
    void resizeEvent(QResizeEvent* event) override {
        QTextBrowser::resizeEvent(event);
        Fit_Figures(*this);
    }
};

} // namespace

// Takes the monitor's height and width in twips. For H = 10000 and W = 16000, r is 1.6, the viewer
// is 9409 high and 15520 wide, and the browser about 7968 by 8468. Dividing by r cancels W, so the
// browser's width follows the monitor's height alone. The cast keeps the ratio's fraction; integer
// division would give 1.
Help_Sizes Help_Enlarged(int H, int W) {
    const double r = static_cast<double>(W) / H;
    Help_Sizes s;
    s.Viewer_Height = static_cast<int>(std::lround(H * 0.97 * 0.97));
    s.Viewer_Width = static_cast<int>(std::lround(W * 0.97));
    s.Browser_Height = 0.873 * s.Viewer_Height * 0.97;
    s.Browser_Width = 0.873 * s.Viewer_Width / r;
    return s;
}

frm_Help::frm_Help(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_Help");
    setSizeGripEnabled(true);
    auto* column = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    column->setMenuBar(bar);
    QMenu* resize_menu = bar->addMenu("Resize Form");
    resize_menu->setObjectName("mnu_Resize");
    mnu_Full = resize_menu->addAction("Enlarge", this, [this] { Enlarge(); });
    mnu_Full->setObjectName("mnu_Full");
    mnu_Shrink = resize_menu->addAction("Shrink", this, [this] { Shrink(); });
    mnu_Shrink->setObjectName("mnu_Shrink");
    mnu_Close = bar->addAction("Close Form", this, [this] { hide(); });
    mnu_Close->setObjectName("mnu_Close");
    auto* search_row = new QHBoxLayout;
    auto* search_label = new QLabel("&Search the help:", this);
    txt_Search = new QLineEdit(this);
    txt_Search->setObjectName("txt_Search");
    txt_Search->setPlaceholderText("words to find on every page");
    txt_Search->setClearButtonEnabled(true);
    search_label->setBuddy(txt_Search);
    cmd_Search = new QPushButton("&Find", this);
    cmd_Search->setObjectName("cmd_Search");
    search_row->addWidget(search_label);
    search_row->addWidget(txt_Search, 1);
    search_row->addWidget(cmd_Search);
    column->addLayout(search_row);
    lst_Results = new QListWidget(this);
    lst_Results->setObjectName("lst_Results");
    lst_Results->setAccessibleName("Pages found");
    lst_Results->setMaximumHeight(120);
    // Hidden until a search with some text in it has run; Search decides its visibility.
    lst_Results->hide();
    column->addWidget(lst_Results);
    connect(txt_Search, &QLineEdit::returnPressed, this, [this] { Search(); });
    connect(cmd_Search, &QPushButton::clicked, this, [this] { Search(); });
    // The one route to a found page: it serves the mouse, the arrow keys and the row that Search
    // selects itself.
    connect(lst_Results, &QListWidget::currentRowChanged, this, [this](int row) { Show_Hit(row); });
    WebBrowser1 = new Help_Browser(this);
    WebBrowser1->setObjectName("WebBrowser1");
    WebBrowser1->setAccessibleName("Help document");
    // Links inside the pages lead to other pages of the help folder and their anchors.
    WebBrowser1->setOpenLinks(true);
    WebBrowser1->setOpenExternalLinks(false);
    column->addWidget(WebBrowser1);
    // Has to come after WebBrowser1 is made, since it sets that widget's minimum size. Sizes still
    // holds its defaults, the same ones Shrink returns to.
    Apply_Sizes();
    Activate(); // captioned when made, as every screen, not first when shown
}

// Repeated at each showing because DS.Program_Title may have changed since the viewer was made.
void frm_Help::Activate() {
    setWindowTitle(QString::fromStdString("Help for " + DS.Program_Title + "Help Screen"));
}

void frm_Help::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Opened with no topic, the viewer shows the contents page rather than an empty page; a
    // contents document that is no page of the viewer is not sent to the desktop just by opening.
    if (WebBrowser1->document()->isEmpty()) {
        const std::string contents = Help_Path_Of("frm_HomeScreen.mnu_Manual");
        const QString file = Help_File_Of(contents);
        if (file.isEmpty() || file.endsWith(".html"))
            Navigate(contents);
        else
            WebBrowser1->setHtml("<h3>Help</h3><p>Pick a topic from the Help menu.</p>");
    }
    Activate();
}

// Returns false only when no file is found for the path; the viewer then shows the reason as its
// page. Current_Path is set in every case. A file name not ending in .html, such as a PDF, goes to
// the desktop and a notice takes its place here. Names and messages are escaped because they are
// inserted into HTML.
bool frm_Help::Navigate(const std::string& path) {
    Current_Path = path;
    const QString file = Help_File_Of(path);
    if (file.isEmpty()) {
        WebBrowser1->setHtml("<h3>Help</h3><p>" +
                             QString::fromStdString(Help_Missing_Text(path)).toHtmlEscaped() +
                             "</p>");
        return false;
    }
    if (file.endsWith(".html")) {
        WebBrowser1->setSource(QUrl::fromLocalFile(file));
        return true;
    }
    WebBrowser1->setHtml("<h3>Help</h3><p>The help document " + file.toHtmlEscaped() +
                         " has been opened in the desktop's document viewer.</p>");
    Show_Help_Document(file);
    return true;
}

void frm_Help::Search() {
    const QString query = txt_Search->text().trimmed();
    const std::vector<Help_Hit> hits = Search_Help(Help_Folder_In_Use(), query);
    {
        // Clearing and filling the list can change the current row, which would call Show_Hit
        // while Hit_Files is half built. The block ends before setCurrentRow below, whose signal
        // is wanted: it opens the first page found.
        const QSignalBlocker quiet(lst_Results);
        lst_Results->clear();
        Hit_Files.clear();
        for (const Help_Hit& hit : hits) {
            lst_Results->addItem(QString("%1  (%2)").arg(hit.Title).arg(hit.Count));
            Hit_Files << hit.File;
        }
        // This row gets no entry in Hit_Files, so selecting it fails the range test in Show_Hit
        // and does nothing.
        if (hits.empty() && !query.isEmpty())
            lst_Results->addItem("No page of the help holds \"" + query + "\".");
    }
    lst_Results->setVisible(!query.isEmpty());
    if (!hits.empty()) lst_Results->setCurrentRow(0);
}

// A row of -1 arrives when the list has no current item. Hit_Files runs parallel to the list, so
// the row serves as its index.
void frm_Help::Show_Hit(int row) {
    if (row < 0 || row >= Hit_Files.size()) return;
    WebBrowser1->setSource(QUrl::fromLocalFile(Hit_Files[row]));
    // The first word found is marked and scrolled to.
    const QStringList words = txt_Search->text().split(' ', Qt::SkipEmptyParts);
    if (!words.isEmpty()) WebBrowser1->find(words.first());
}

void frm_Help::Shrink() {
    Sizes = Help_Sizes{};
    Apply_Sizes();
    Centerform(*this);
}

void frm_Help::Enlarge() {
    const Monitor_Twips m = Current_Monitor();
    Sizes = Help_Enlarged(static_cast<int>(m.Height), static_cast<int>(m.Width));
    Apply_Sizes();
    Centerform(*this);
}

// Call after each change to Sizes. The browser's minimum is set before the window is resized,
// because the layout keeps the window from going below it; in the other order Shrink could be held
// at the enlarged size.
void frm_Help::Apply_Sizes() {
    auto px = [](double twips) { return static_cast<int>(std::lround(twips / Twips_Per_Pixel)); };
    WebBrowser1->setMinimumSize(px(Sizes.Browser_Width), px(Sizes.Browser_Height));
    resize(px(Sizes.Viewer_Width), px(Sizes.Viewer_Height));
}

frm_Help& Help_Screen() {
    return Screen_Instance<frm_Help>();
}

bool Help_Screen_Exists() {
    return Screen_Made<frm_Help>();
}

// Navigate comes before show, so showEvent finds a page already there and does not put the
// contents page over it. A viewer that is already open is hidden first, so show raises its
// showEvent again. The caller steps aside meanwhile and returns last; it may be null. A missing
// topic still opens the viewer, with the explanation as its page.
void Open_Help_Topic(const std::string& handler, const std::string& path, QWidget* caller) {
    Trap(handler, [&] {
        if (caller) caller->hide();
        frm_Help& viewer = Help_Screen();
        viewer.hide();
        viewer.Navigate(path);
        Centerform(viewer);
        viewer.show();
        viewer.Activate();
        if (caller) caller->show();
    });
}

// opener serves twice: as the key that finds the help path and as the name failures are reported
// under.
void Open_Help_For(const std::string& opener, QWidget* caller) {
    Open_Help_Topic(opener, Help_Path_Of(opener), caller);
}

} // namespace velmora
