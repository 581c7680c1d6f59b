// Printing: the one printer the print dialog sets up (a printer or a PDF file), the printed
// tables as lines of a fixed-pitch font on its pages, and screens printed as pictures. A printer
// that cannot be started is told to the user; nothing is ever reported as printed that was not.
#pragma once

#include "plots/printed_table.h"

#include <QFont>
#include <QPainter>

#include <functional>
#include <string>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace velmora {

class Page_Printer : public Text_Printer {
public:
    // Begins painting on the device; Started() tells whether it could.
    explicit Page_Printer(QPagedPaintDevice* device);
    ~Page_Printer() override;
    void Print_Line(const std::string& line) override;
    void New_Page() override;
    void End_Doc() override;
    int Page() const override { return Page_No; }
    int Lines_On_Page() const { return Line_No; }
    bool Started() const { return Begun; }

private:
    QPagedPaintDevice* Device;
    QPainter Painter;
    QFont Font;
    double Line_Height = 12, Left = 0, Top = 0;
    int Page_No = 1, Line_No = 0;
    bool Begun = false;
};

// The printer of the whole run, as the old run time's Printer object: the print dialog edits it,
// so the printer or PDF file chosen there is the one every print goes to, and the next dialog
// starts from that choice.
QPrinter& Chosen_Printer();

// Prints lines on the chosen printer. False, after telling the user why, when the printer could
// not be started or the output could not be finished.
bool Print_Pages(const std::function<void(Text_Printer&)>& body);
// Prints the widget as it is seen, scaled to fit one page of the chosen printer. Widgets paint
// themselves onto the page, so a PDF keeps their texts as text and their lines sharp.
bool Print_Picture(QWidget* widget);
// Paints the widget scaled to fit the device's page; the painter is active on that device.
void Paint_Widget_On_Page(QWidget* widget, QPainter& painter, QPagedPaintDevice* device);

// A screen's Print Form: asks whether to print directly, shows the printer dialog, prints the
// screen's picture. No or Cancel prints nothing.
void Print_Form(QWidget* screen);

} // namespace velmora
