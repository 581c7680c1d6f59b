// Printing lines and pictures. A page holds the printed table's 62 lines (header, 50 rows and the
// page number) in a fixed-pitch font sized to fit the page height.
#include "platform/page_printer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>
#include <QWidget>

#include "state/error_reporter.h"
#include "state/ui_port.h"

namespace {
constexpr int Lines_Per_Page = 64;
}

Page_Printer::Page_Printer(QPagedPaintDevice* device)
    : Device(device), Font(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
    Painter.begin(Device);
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

void Print_Widget(QWidget* widget, QPagedPaintDevice* device) {
    const QPixmap picture = widget->grab();
    QPainter p(device);
    const QSizeF page(device->width(), device->height());
    const double scale = std::min(page.width() / picture.width(), page.height() / picture.height());
    p.scale(scale, scale);
    p.drawPixmap(0, 0, picture);
}

bool Print_Widget_To_Pdf(QWidget* widget, const std::string& path) {
    QPdfWriter pdf(QString::fromStdString(path));
    pdf.setPageOrientation(QPageLayout::Landscape);
    Print_Widget(widget, &pdf);
    return true;
}

std::string Print_File;

std::unique_ptr<QPagedPaintDevice> Open_Print_Device() {
    if (Print_File.empty()) return std::make_unique<QPrinter>();
    auto pdf = std::make_unique<QPdfWriter>(QString::fromStdString(Print_File));
    pdf->setPageOrientation(QPageLayout::Landscape);
    return pdf;
}

void Print_Form(QWidget* screen) {
    if (Confirm_Direct_Print() != vbYes) return;
    if (!Ui().Printer_Dialog()) return;
    const auto device = Open_Print_Device();
    Print_Widget(screen, device.get());
}
