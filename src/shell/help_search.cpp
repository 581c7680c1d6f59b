// The page texts are read once per file and kept while the file is unchanged.
#include "shell/help_search.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <map>

namespace velmora {

namespace {

// Finds the help pages that hold all the words of a query, and fits the pictures of a page already
// open in a browser; the two jobs share no data. Search_Help walks the folder and asks Read_Page
// for the title and plain text, which come from a map that lives as long as the program. The map
// has no lock, so searches must stay on one thread.
struct Page_Text {
    QDateTime Changed;
    QString Title, Text;
};

const Page_Text& Read_Page(const QString& file) {
    static std::map<QString, Page_Text> pages;
    const QDateTime changed = QFileInfo(file).lastModified();
    Page_Text& page = pages[file];
    // A new entry holds an invalid time, which equals that of a missing file, so empty text must
    // force a read too.
    if (page.Changed == changed && !page.Text.isEmpty()) return page;
    QFile in(file);
    // Clearing the entry keeps the old text of a page that can no longer be opened out of the
    // results.
    if (!in.open(QIODevice::ReadOnly)) return page = Page_Text{};
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(in.readAll()));
    page.Changed = changed;
    page.Title = doc.metaInformation(QTextDocument::DocumentTitle).trimmed();
    if (page.Title.isEmpty()) page.Title = QFileInfo(file).completeBaseName();
    page.Text = doc.toPlainText();
    return page;
}

} // namespace

std::vector<Help_Hit> Search_Help(const QString& folder, const QString& query) {
    std::vector<Help_Hit> hits;
    const QStringList words = query.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    if (words.isEmpty()) return hits;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({"*.html"}, QDir::Files, QDir::Name)) {
        const QString file = dir.absoluteFilePath(name);
        const Page_Text& page = Read_Page(file);
        int count = 0;
        bool all = true;
        for (const QString& word : words) {
            // Parts of words count, so "cam" is also found in "camera". With 4 hits for one word
            // and 0 for another the sum is 4, yet the page is dropped.
            const int n = static_cast<int>(page.Text.count(word, Qt::CaseInsensitive) +
                                           page.Title.count(word, Qt::CaseInsensitive));
            all = all && n > 0;
            count += n;
        }
        if (all) hits.push_back({file, page.Title, count});
    }
    // Ties keep the name order of entryList because the sort is stable.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Help_Hit& a, const Help_Hit& b) { return a.Count > b.Count; });
    return hits;
}

void Fit_Figures(QTextBrowser& browser) {
    QTextDocument* doc = browser.document();
    const QString page = browser.source().toLocalFile();
    if (page.isEmpty()) return;
    const QDir folder = QFileInfo(page).dir();
    // The room beside the page's margins and a vertical scroll bar.
    const double room = browser.viewport()->width() - 2 * doc->documentMargin() -
                        browser.verticalScrollBar()->sizeHint().width() - 4;
    if (room < 40) return;
    struct Figure {
        int Position, Length;
        QTextImageFormat Format;
    };
    // Changes are gathered first, since setting a format while walking the fragments could upset
    // the iterators.
    std::vector<Figure> figures;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat()) continue;
            QTextImageFormat image = f.charFormat().toImageFormat();
            const QSize natural = QImageReader(folder.filePath(image.name())).size();
            if (!natural.isValid() || natural.width() <= 0) continue;
            // A 1200 by 600 picture in a room of 800 becomes 800 by 400; one 300 wide stays at
            // 300.
            const double width = std::min<double>(natural.width(), room);
            if (std::abs(image.width() - width) < 0.5) continue;
            image.setWidth(width);
            image.setHeight(natural.height() * width / natural.width());
            figures.push_back({f.position(), f.length(), image});
        }
    QTextCursor cursor(doc);
    for (const Figure& f : figures) {
        cursor.setPosition(f.Position);
        cursor.setPosition(f.Position + f.Length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(f.Format);
    }
}

} // namespace velmora
