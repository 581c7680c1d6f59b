// Printing lines and pictures on the chosen printer. A page holds the printed table's 62 lines
// (header, 50 rows and the page number) in a fixed-pitch font sized to fit the page height.
#include "platform/page_printer.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPicture>
#include <QPrintEngine>
#include <QPrinter>
#include <QWidget>

#include "platform/canvas_widget.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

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
    job->setDocName(QString::fromStdString(DS.Model_Name));
    return job;
}

// A PDF that was begun must exist with content when the painter has ended.
bool Finished(const QPrinter& printer, bool ended) {
    if (!ended || printer.printerState() == QPrinter::Error) return false;
    if (!To_Pdf(printer)) return true;
    const QFileInfo file(printer.outputFileName());
    return file.exists() && file.size() > 0;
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
    return true;
}

void Paint_Widget_On_Page(QWidget* widget, QPainter& painter, QPagedPaintDevice* device) {
    const QSize size = widget->size();
    if (size.isEmpty()) return;
    const double scale =
        std::min(device->width() / double(size.width()), device->height() / double(size.height()));
    // Rendered straight onto a printer, Qt turns the widgets into one bitmap; recorded as a
    // picture first, they keep their lines and texts as such.
    QPicture picture;
    {
        QPainter recorder(&picture);
        const Canvas_Widget::Scoped_Vector_Paint vectors;
        widget->render(&recorder, QPoint(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.save();
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

bool Print_Picture(QWidget* widget) {
    const auto job = Job_Printer();
    QPrinter& printer = *job;
    // The page is turned to suit the screen's shape, so the picture is as large as it can be.
    printer.setPageOrientation(widget->width() > widget->height() ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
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
    return true;
}

void Print_Form(QWidget* screen) {
    if (Confirm_Direct_Print() != vbYes) return;
    if (!Ui().Printer_Dialog()) return;
    Print_Picture(screen);
}

} // namespace velmora
