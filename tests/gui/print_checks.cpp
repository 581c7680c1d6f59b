// The page is read with poppler's tools: pdftotext for its text (compared without blanks, as the
// PDF spaces words its own way) and pdftoppm for its pixels.
#include "print_checks.h"
#include "print_fixture.h"

#include "platform/canvas_widget.h"
#include "platform/graph_widget.h"
#include "platform/painter_canvas.h"
#include "platform/status_strip.h"
#include "plots/graph_renderer.h"
#include "plots/recording_canvas.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <set>

namespace {

// Drops all white space, so "Cam Lift" and "CamLift" compare equal. The cast matters because
// isspace is undefined for negative values, which the bytes of UTF-8 text can be where char is
// signed.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

// Turns a caption into the text the user sees, without HTML tags or shortcut marks.
QString Plain(QString text) {
    if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    // A doubled ampersand stands for a real one, so it is parked as character 1 while the single
    // shortcut marks are removed. "R&&D &Plot" becomes "R&D Plot"; removing the marks first would
    // lose both.
    text.replace("&&", QString(QChar(1)));
    text.remove('&');
    text.replace(QChar(1), '&');
    return text;
}

// Inside a status strip, or a control left out of the print.
bool Left_Out(const QWidget& w, const QWidget& screen) {
    // Climbs through the parents, so a label inside a strip or a button is left out along with it.
    // The screen itself is not tested.
    for (const QWidget* p = &w; p && p != &screen; p = p->parentWidget())
        if (qobject_cast<const Status_Strip*>(p) || qobject_cast<const QPushButton*>(p))
            return true;
    return false;
}

// Inside the parent's rectangle: what is scrolled or pushed out of sight is not shown.
bool In_Sight(const QWidget& w, const QWidget& screen) {
    QRect r(w.mapTo(&screen, QPoint(0, 0)), w.size());
    for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget()) {
        // Any overlap is enough, so a partly clipped widget still counts as shown. Each ancestor
        // is tested, since a scrolled page can hide a widget that lies well inside its direct
        // parent.
        if (!r.intersects(QRect(p->mapTo(&screen, QPoint(0, 0)), p->size()))) return false;
        // The screen's own rectangle is tested before the loop stops. Going further would break
        // mapTo, which needs its target to be an ancestor of the widget.
        if (p == &screen) break;
    }
    return true;
}

} // namespace

// Gathers the texts a user can read on the screen, in the order the widgets are found and each one
// once. Print_And_Read then looks for every one of them on the page.
std::vector<std::string> Shown_Texts(QWidget& screen) {
    std::vector<std::string> texts;
    std::set<std::string> seen;
    auto add = [&](const QString& text) {
        const std::string t = Plain(text).trimmed().toStdString();
        // Blank texts are dropped, as an empty string would be found on any page and check
        // nothing.
        if (!Squeezed(t).empty() && seen.insert(t).second) texts.push_back(t);
    };
    for (QWidget* w : screen.findChildren<QWidget*>()) {
        // Visibility is asked relative to the screen, so this also works while the screen itself
        // is hidden. The window test skips child dialogs, which are windows of their own.
        if (!w->isVisibleTo(&screen) || w->window() != &screen || Left_Out(*w, screen) ||
            !In_Sight(*w, screen))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            add(l->text());
        else if (auto* e = qobject_cast<QLineEdit*>(w); e && e->echoMode() == QLineEdit::Normal)
            add(e->text());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            add(c->currentText());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            add(g->title());
        else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            add(static_cast<QAbstractButton*>(w)->text());
        else if (auto* picture = qobject_cast<velmora::Canvas_Widget*>(w))
            for (const std::string& t : picture->Texts()) add(QString::fromStdString(t));
        else if (auto* chart = qobject_cast<velmora::Graph_Widget*>(w)) {
            // A chart has no child labels to read, so its model is drawn again at the widget's
            // size onto a recording canvas, and the text primitives are taken from there.
            velmora::Recording_Canvas record(chart->width(), chart->height());
            velmora::Render_Graph(chart->Model(), record);
            for (const velmora::Primitive& p : record.Of(velmora::Prim_Kind::Text))
                add(QString::fromStdString(p.Text));
        }
    }
    return texts;
}

// Prints the screen to the given PDF, then checks the page's text and its pixels. Problems are
// collected in Faults instead of stopping at the first; only a failed print, an unreadable picture
// or a blank page returns early, before the shares are set.
Printed_Page Print_And_Read(QWidget& screen, const QString& pdf,
                            const std::vector<std::string>& must_show) {
    Printed_Page page;
    auto fault = [&](const std::string& what) { page.Faults.push_back(what); };
    {
        // The redirection to the PDF lasts only for this block and ends before the file is read.
        Scoped_Print_To_Pdf to_pdf(pdf);
        if (!Print_Picture(&screen)) {
            fault("Print_Picture failed");
            return page;
        }
    }
    // VELMORA_PRINT_SHOTS=<folder> keeps a copy of every page printed here, to be looked at.
    if (const QString shots = qEnvironmentVariable("VELMORA_PRINT_SHOTS"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        // QFile::copy refuses to overwrite, so the copy from an earlier run has to go first.
        QFile::remove(shots + "/" + QFileInfo(pdf).fileName());
        QFile::copy(pdf, shots + "/" + QFileInfo(pdf).fileName());
    }
    if (Pdf_Pages(pdf) != 1) fault("the print has " + std::to_string(Pdf_Pages(pdf)) + " pages");
    // The fonts set "ff", "fi", ... as one glyph, which pdftotext reads as the ligature's letter.
    QString text = QString::fromUtf8(Poppler("pdftotext", {"-raw", pdf, "-"}));
    // The order follows the code points from U+FB00 on: index 3 is U+FB03, the ligature "ffi".
    const char* ligatures[] = {"ff", "fi", "fl", "ffi", "ffl"};
    for (int i = 0; i < 5; ++i) text.replace(QChar(0xFB00 + i), QString(ligatures[i]));
    page.Text = text.toStdString();
    const std::string squeezed = Squeezed(page.Text);
    std::vector<std::string> wanted = Shown_Texts(screen);
    wanted.insert(wanted.end(), must_show.begin(), must_show.end());
    for (const std::string& t : wanted)
        if (squeezed.find(Squeezed(t)) == std::string::npos) fault("lost text \"" + t + "\"");
    for (QPushButton* b : screen.findChildren<QPushButton*>()) {
        // Captions under four bytes, such as "OK", are skipped because they could turn up by
        // chance inside other words once the blanks are gone.
        const std::string t = Plain(b->text()).trimmed().toStdString();
        if (!b->isVisibleTo(&screen) || t.size() < 4) continue;
        // A caption that is also part of a wanted text proves nothing when found: with a label
        // "Print Form" on the page, a button "Print" would always seem printed.
        const bool shown_too = std::any_of(wanted.begin(), wanted.end(), [&](const std::string& w) {
            return Squeezed(w).find(Squeezed(t)) != std::string::npos;
        });
        if (!shown_too && squeezed.find(Squeezed(t)) != std::string::npos)
            fault("the button \"" + t + "\" is printed");
    }
    if (squeezed.find("Status:") != std::string::npos) fault("the status strip is printed");

    // The page's pixels: ink inside the printable area, spanning it, and no dark chart ground.
    QTemporaryDir dir;
    const QString stem = dir.filePath("page");
    const int dpi = 40;
    // With -singlefile the tool adds only ".png" to the stem and no page number, which gives the
    // name loaded next.
    Poppler("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, stem});
    const QImage image(stem + ".png");
    if (image.isNull()) {
        fault("the page cannot be rendered");
        return page;
    }
    // This is a copy, so turning it leaves the printer's settings alone. The orientation is taken
    // from the rendered page, as the print may be turned differently from the printer's layout.
    QPageLayout layout = velmora::Chosen_Printer().pageLayout();
    layout.setOrientation(image.width() > image.height() ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait);
    const QRectF paint = layout.paintRect(QPageLayout::Inch);
    // Inches times dots per inch give pixels: a margin of 0.25 inch becomes 10 pixels.
    const QRect printable(qRound(paint.left() * dpi), qRound(paint.top() * dpi),
                          qRound(paint.width() * dpi), qRound(paint.height() * dpi));
    QRect ink;
    long navy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            // Near-white pixels do not count as ink. Uniting with the empty starting rectangle
            // gives just the new pixel, so ink grows into the bounding box of everything printed.
            if (qGray(px) < 245) ink |= QRect(x, y, 1, 1);
            // The palette's dark blue ground (0, 0, 128), not the pure blue of a curve.
            if (qBlue(px) > 96 && qBlue(px) < 170 && qRed(px) < 48 && qGreen(px) < 48) ++navy;
        }
    if (ink.isEmpty()) {
        fault("the page is blank");
        return page;
    }
    // Two pixels of slack, 0.05 inch at 40 dpi, absorb rounding and smoothed edges.
    if (!printable.adjusted(-2, -2, 2, 2).contains(ink))
        fault("the picture reaches past the printable area");
    // The shares tell the caller how much of the printable area the picture spans; 1.0 is the full
    // width or height.
    page.Width_Share = double(ink.width()) / printable.width();
    page.Height_Share = double(ink.height()) / printable.height();
    // One percent is allowed for stray dark blue pixels: on a page of 340 x 440 pixels that is
    // 1496, far less than a filled chart ground.
    if (navy > 0.01 * image.width() * image.height()) fault("a dark chart ground is printed");
    return page;
}
