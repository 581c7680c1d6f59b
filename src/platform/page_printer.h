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
class QRect;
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
// Prints what the screen shows, scaled to fit the printable area of one page of the chosen
// printer, centred, the page turned to suit its shape. Widgets paint themselves onto the page, so
// a PDF keeps their texts as text and their lines sharp. Says on the screen's status strip where
// the print went.
bool Print_Picture(QWidget* widget);
// Paints what the screen shows (Printed_Area) scaled to fit the device's printable area and
// centred on it; the painter is active on that device.
void Paint_Widget_On_Page(QWidget* widget, QPainter& painter, QPagedPaintDevice* device);
// The part of the screen a printout shows, in the screen's coordinates: everything visible but
// the controls for working the screen (its menu bar, push buttons, scroll bars and status
// strip), which are left out of the print.
QRect Printed_Area(QWidget* screen);

// What a print of the screen is called: the screen's name as its caption shows it ("Stress"),
// or the kind of plot window.
std::string Print_Subject(const QWidget* screen);
// The name a print is offered under: the design's name and the subject, fit for a file name.
std::string Print_File_Stem(const std::string& subject);

// Yes/No questions before a screen goes to the printer: 6 Yes, 7 No.
int Confirm_Direct_Print();
int Confirm_Screen_Print();
// The print dialog for a print of subject: the print is named for the design and the subject
// (Print_File_Stem), the name a PDF file is offered under. True when the user confirmed it.
bool Printer_Dialog_For(const std::string& subject);

// A screen's Print Form: asks whether to print directly, shows the printer dialog, prints the
// screen's picture. No or Cancel prints nothing.
void Print_Form(QWidget* screen);

} // namespace velmora
