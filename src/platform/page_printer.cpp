// Printing lines and pictures on the chosen printer. A page holds the printed table's 62 lines
// (header, 50 rows and the page number) in a fixed-pitch font sized to fit the page height.
#include "platform/page_printer.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPicture>
#include <QPrintEngine>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QWidget>

#include "platform/canvas_widget.h"
#include "platform/graph_widget.h"
#include "platform/status_strip.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <cmath>
#include <map>
#include <memory>

namespace velmora {

namespace {
constexpr int Lines_Per_Page = 64;

bool To_Pdf(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat;
}

// Why the chosen printer would not start: said in words a user can act on.
std::string Start_Failure(const QPrinter& printer) {
    if (To_Pdf(printer) ? printer.outputFileName().isEmpty() : printer.printerName().isEmpty())
        return "Nothing was printed: no printer is set up on this computer.\r\r"
               "Choose \"Print to File (PDF)\" in the print dialog to make a PDF file instead.";
    if (To_Pdf(printer))
        return "Nothing was printed: the file\r" + printer.outputFileName().toStdString() +
               "\rcannot be written.\r\rChoose a folder where you may write files.";
    return "Nothing was printed: the printer \"" + printer.printerName().toStdString() +
           "\" could not be started.\r\rCheck that it is set up and switched on, or choose "
           "\"Print to File (PDF)\" in the print dialog.";
}

std::string Finish_Failure(const QPrinter& printer) {
    const std::string where = To_Pdf(printer)
                                  ? "the file " + printer.outputFileName().toStdString()
                                  : "the printer \"" + printer.printerName().toStdString() + "\"";
    return "The printout may be incomplete: " + where + " reported an error while printing.";
}

// Each print is a job of its own on a printer set up as the chosen one: a job that cannot start
// leaves a printer that will not start again, and that must not be the one the next dialog and
// print use.
std::unique_ptr<QPrinter> Job_Printer() {
    const QPrinter& chosen = Chosen_Printer();
    auto job = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    job->setOutputFormat(chosen.outputFormat());
    if (chosen.outputFormat() == QPrinter::NativeFormat)
        job->setPrinterName(chosen.printerName());
    else
        job->setOutputFileName(chosen.outputFileName());
    job->setPageLayout(chosen.pageLayout());
    job->setColorMode(chosen.colorMode());
    job->setCopyCount(chosen.copyCount());
    job->setCollateCopies(chosen.collateCopies());
    job->setDuplex(chosen.duplex());
    job->setPageOrder(chosen.pageOrder());
    job->setFullPage(chosen.fullPage());
    // The printer's own options the dialog set (pages per sheet, banners, ...).
    const auto printer_options =
        static_cast<QPrintEngine::PrintEnginePropertyKey>(QPrintEngine::PPK_CustomBase + 1);
    const QVariant options = chosen.printEngine()->property(printer_options);
    if (options.isValid()) job->printEngine()->setProperty(printer_options, options);
    job->setDocName(chosen.docName().isEmpty() ? QString::fromStdString(DS.Model_Name)
                                               : chosen.docName());
    return job;
}

// A PDF that was begun must exist with content when the painter has ended.
bool Finished(const QPrinter& printer, bool ended) {
    if (!ended || printer.printerState() == QPrinter::Error) return false;
    if (!To_Pdf(printer)) return true;
    const QFileInfo file(printer.outputFileName());
    return file.exists() && file.size() > 0;
}

// Where a finished print went, for the screen's status strip.
QString Printed_Note(const QPrinter& printer) {
    return To_Pdf(printer) ? "Printed to the file " + printer.outputFileName()
                           : "Sent to the printer \"" + printer.printerName() + "\"";
}
} // namespace

Page_Printer::Page_Printer(QPagedPaintDevice* device)
    : Device(device), Font(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
    Begun = Painter.begin(Device);
    if (!Begun) return;
    const double h = Device->height();
    Left = Device->width() * 0.06;
    Top = h * 0.04;
    Font.setPixelSize(std::max(4, static_cast<int>(h * 0.92 / Lines_Per_Page / 1.2)));
    Painter.setFont(Font);
    Line_Height = QFontMetricsF(Painter.font()).lineSpacing();
}

Page_Printer::~Page_Printer() {
    End_Doc();
}

void Page_Printer::Print_Line(const std::string& line) {
    if (!Painter.isActive()) return;
    const QFontMetricsF m(Painter.font());
    Painter.drawText(QPointF(Left, Top + Line_No * Line_Height + m.ascent()),
                     QString::fromStdString(line));
    ++Line_No;
}

void Page_Printer::New_Page() {
    if (!Painter.isActive()) return;
    Device->newPage();
    ++Page_No;
    Line_No = 0;
}

void Page_Printer::End_Doc() {
    if (Painter.isActive()) Painter.end();
}

// At screen resolution the widgets' fonts keep their size relative to the widgets when a screen is
// painted onto the page; lines and texts still go out as vectors.
QPrinter& Chosen_Printer() {
    static QPrinter* printer = new QPrinter(QPrinter::ScreenResolution);
    return *printer;
}

bool Print_Pages(const std::function<void(Text_Printer&)>& body) {
    const auto job = Job_Printer();
    QPrinter& printer = *job;
    bool ended = false;
    {
        Page_Printer lines(&printer);
        if (!lines.Started()) {
            MsgBox(Start_Failure(printer), vbOKOnly + vbExclamation);
            return false;
        }
        body(lines);
        lines.End_Doc();
        ended = true;
    }
    if (!Finished(printer, ended)) {
        MsgBox(Finish_Failure(printer), vbOKOnly + vbExclamation);
        return false;
    }
    Show_Screen_Note(QApplication::activeWindow(), Printed_Note(printer));
    return true;
}

namespace {

// The controls for working a screen, which a printout of what it shows leaves out.
bool Left_Out_Of_Print(const QWidget* w) {
    // Check and option boxes show settings of the picture (gray plots, grids): they stay.
    const bool push = qobject_cast<const QAbstractButton*>(w) &&
                      !qobject_cast<const QCheckBox*>(w) && !qobject_cast<const QRadioButton*>(w);
    return push || qobject_cast<const QMenuBar*>(w) || qobject_cast<const QScrollBar*>(w) ||
           qobject_cast<const QStatusBar*>(w) || qobject_cast<const QSizeGrip*>(w) ||
           qobject_cast<const Status_Strip*>(w);
}

// A widget that only holds others shows nothing of its own and does not widen the printed area.
bool Only_Holds(const QWidget* w) {
    if (w->autoFillBackground()) return false;
    const QMetaObject* kind = w->metaObject();
    if (kind == &QWidget::staticMetaObject) return true;
    if (kind == &QFrame::staticMetaObject)
        return static_cast<const QFrame*>(w)->frameShape() == QFrame::NoFrame;
    // The holder of a scroll area's scroll bar, which is left out.
    return qstrcmp(kind->className(), "QAbstractScrollAreaScrollBarContainer") == 0;
}

struct Print_Piece {
    QWidget* Widget;
    QPoint At;   // the widget's corner in the screen's coordinates
    QRect Shown; // the part of it inside its parents, in the screen's coordinates
    bool Holder;
};

// Every widget the printout shows, parents before their children and each above the siblings
// before it, as the screen stacks them; each cut to what its parents show of it.
void Collect_Pieces(QWidget* screen, const QWidget* parent, const QRect& inside,
                    std::vector<Print_Piece>& pieces) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || w->isHidden() || Left_Out_Of_Print(w)) continue;
        const QPoint at = w->mapTo(screen, QPoint(0, 0));
        const QRect shown = inside & QRect(at, w->size());
        if (shown.isEmpty()) continue;
        pieces.push_back({w, at, shown, Only_Holds(w)});
        Collect_Pieces(screen, w, shown, pieces);
    }
}

std::vector<Print_Piece> Printed_Pieces(QWidget* screen) {
    std::vector<Print_Piece> pieces;
    Collect_Pieces(screen, screen, screen->rect(), pieces);
    return pieces;
}

QRect Area_Of(const std::vector<Print_Piece>& pieces) {
    QRect area;
    for (const Print_Piece& p : pieces)
        if (!p.Holder) area |= p.Shown;
    return area;
}

// The pieces recorded as a picture, each widget painting only itself (its children are pieces of
// their own) inside what its parents show of it. Rendered straight onto a printer, Qt turns the
// widgets into one bitmap; recorded as a picture first, they keep their lines and texts as such.
// The picture boxes paint their vector copies and the charts paint for white paper.
void Record_Pieces(const std::vector<Print_Piece>& pieces, QPicture& picture) {
    QPainter recorder(&picture);
    const Canvas_Widget::Scoped_Vector_Paint vectors;
    const Graph_Widget::Scoped_Paper paper;
    for (const Print_Piece& p : pieces) {
        recorder.save();
        recorder.setClipRect(p.Shown);
        p.Widget->render(&recorder, p.At, QRegion(p.Shown.translated(-p.At)),
                         QWidget::RenderFlags());
        recorder.restore();
    }
}

// The scale at which area fits the paint rectangle of the layout.
double Fit_Scale(const QRect& area, const QRectF& paint) {
    return std::min(paint.width() / area.width(), paint.height() / area.height());
}

} // namespace

QRect Printed_Area(QWidget* screen) {
    return Area_Of(Printed_Pieces(screen));
}

void Paint_Widget_On_Page(QWidget* widget, QPainter& painter, QPagedPaintDevice* device) {
    const std::vector<Print_Piece> pieces = Printed_Pieces(widget);
    const QRect area = Area_Of(pieces);
    if (area.isEmpty()) return;
    QPicture picture;
    Record_Pieces(pieces, picture);
    // The painter's origin is the corner of the printable area, the margins lie outside it.
    const double scale = Fit_Scale(area, QRectF(0, 0, device->width(), device->height()));
    painter.save();
    painter.translate((device->width() - area.width() * scale) / 2,
                      (device->height() - area.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    painter.setClipRect(area);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

bool Print_Picture(QWidget* widget) {
    const auto job = Job_Printer();
    QPrinter& printer = *job;
    // A picture keeps a margin of paper around it, however narrow the printer's own margins.
    const QMarginsF own = printer.pageLayout().margins(QPageLayout::Millimeter);
    constexpr double least = 10;
    printer.setPageMargins(QMarginsF(std::max(own.left(), least), std::max(own.top(), least),
                                     std::max(own.right(), least), std::max(own.bottom(), least)),
                           QPageLayout::Millimeter);
    // The page is turned the way the picture comes out larger; where both ways give it the same
    // size, the way it spans the page's width.
    const QRect area = Printed_Area(widget);
    if (!area.isEmpty()) {
        QPageLayout upright = printer.pageLayout(), across = printer.pageLayout();
        upright.setOrientation(QPageLayout::Portrait);
        across.setOrientation(QPageLayout::Landscape);
        const double up = Fit_Scale(area, upright.paintRect(QPageLayout::Point));
        const double side = Fit_Scale(area, across.paintRect(QPageLayout::Point));
        const bool wide = area.width() >= area.height();
        const bool landscape = std::abs(up - side) <= 0.02 * std::max(up, side) ? wide : side > up;
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        MsgBox(Start_Failure(printer), vbOKOnly + vbExclamation);
        return false;
    }
    Paint_Widget_On_Page(widget, painter, &printer);
    if (!Finished(printer, painter.end())) {
        MsgBox(Finish_Failure(printer), vbOKOnly + vbExclamation);
        return false;
    }
    Show_Screen_Note(widget, Printed_Note(printer));
    return true;
}

std::string Print_Subject(const QWidget* screen) {
    std::string title = screen->window()->windowTitle().toStdString();
    if (!DS.Program_Title.empty() && title.rfind(DS.Program_Title, 0) == 0)
        title.erase(0, DS.Program_Title.size());
    const auto first = title.find_first_not_of(' '), last = title.find_last_not_of(' ');
    if (first != std::string::npos) return title.substr(first, last - first + 1);
    // The plot windows show the program's title only.
    static const std::map<std::string, std::string> plots = {
        {"frm_Plot1", "Chart"},       {"frm_Plot2", "Two Charts"},  {"frm_Plot3", "Four Charts"},
        {"frm_Plot4", "Polar Chart"}, {"frm_Myplot2", "Two Plots"}, {"frm_MyPlot3", "Four Plots"}};
    const auto it = plots.find(screen->window()->objectName().toStdString());
    return it != plots.end() ? it->second : "Plot";
}

std::string Print_File_Stem(const std::string& subject) {
    std::string stem = DS.Model_Name.empty() ? "Velmora" : DS.Model_Name;
    if (!subject.empty()) stem += " " + subject;
    // Blanks become underscores; a character no file name should hold is left out.
    std::string name;
    for (const char c : stem) {
        if (c == ' ')
            name += '_';
        else if (c != '/' && c != '\\' && c != ':' && c != '*' && c != '?' && c != '"' &&
                 static_cast<unsigned char>(c) >= 32)
            name += c;
    }
    return name;
}

// What is true of printing here: the print dialog prints on a printer set up on this computer or
// writes a PDF file ("Print to File (PDF)"), with lines and texts kept sharp; the screen's Copy
// button puts its picture (and any table as text) on the clipboard for another program.
int Confirm_Direct_Print() {
    return MsgBox(std::string("You can print this form directly to a printer from here.") + "\r\r" +
                      "The print dialog that follows prints on a printer set up on this" + "\r" +
                      "computer, or makes a PDF file with \"Print to File (PDF)\"." + "\r" +
                      "The form's drawings and texts print sharp, scaled to the page." + "\r\r" +
                      "To put the form's picture into a document instead, use the form's" + "\r" +
                      "Copy button and paste the picture into the other program." + "\r\r" +
                      "Do you want to proceed with a direct print?",
                  vbYesNo + vbInformation);
}

int Confirm_Screen_Print() {
    return MsgBox(
        std::string("The picture on this screen is printed as drawn, scaled to the page.") +
            "\r\r" + "The print dialog that follows prints on a printer set up on this computer," +
            "\r\n" + "or makes a PDF file with \"Print to File (PDF)\"." + "\r\n" +
            "To put the picture into a document instead, use the screen's Copy button" + "\r\n" +
            "and paste the picture into the other program." + "\r\n" + "\r\n" +
            "Do you want to send it to the printer now?",
        vbYesNo + vbInformation);
}

bool Printer_Dialog_For(const std::string& subject) {
    Chosen_Printer().setDocName(QString::fromStdString(Print_File_Stem(subject)));
    return Ui().Printer_Dialog();
}

void Print_Form(QWidget* screen) {
    if (Confirm_Direct_Print() != vbYes) return;
    if (!Printer_Dialog_For(Print_Subject(screen))) return;
    Print_Picture(screen);
}

} // namespace velmora
