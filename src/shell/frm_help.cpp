// The help viewer's page, its two sizes and its menus. A topic's own page is shown here; other
// documents go to the desktop's viewer. The screens' requests to open a topic are answered here.
#include "shell/frm_help.h"

#include "platform/help_topics.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "state/design_state.h"
#include "state/error_reporter.h"

#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace velmora {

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
    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName("WebBrowser1");
    WebBrowser1->setAccessibleName("Help document");
    // Links inside the pages lead to other pages of the help folder and their anchors.
    WebBrowser1->setOpenLinks(true);
    WebBrowser1->setOpenExternalLinks(false);
    column->addWidget(WebBrowser1);
    Apply_Sizes();
    Activate(); // captioned when made, as every screen, not first when shown
}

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

bool frm_Help::Navigate(const std::string& path) {
    Current_Path = path;
    const QString topic = QString::fromStdString(path).toHtmlEscaped();
    const QString file = Help_File_Of(path);
    if (file.isEmpty()) {
        const QString wanted =
            (Help_Folder_In_Use() + QString::fromStdString(path)).toHtmlEscaped();
        WebBrowser1->setHtml("<h3>" + topic + "</h3><p>The help document " + wanted +
                             " is not installed on this computer.</p>");
        return false;
    }
    if (file.endsWith(".html")) {
        WebBrowser1->setSource(QUrl::fromLocalFile(file));
        return true;
    }
    WebBrowser1->setHtml("<h3>" + topic + "</h3><p>The help document " + file.toHtmlEscaped() +
                         " has been opened in the desktop's document viewer.</p>");
    Show_Help_Document(file);
    return true;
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

void Open_Help_For(const std::string& opener, QWidget* caller) {
    Open_Help_Topic(opener, Help_Path_Of(opener), caller);
}

} // namespace velmora
