// The printer of the printed tables and of screen pictures: lines of a fixed-pitch font on the
// pages of a Qt printer or a PDF file, and a widget printed as an image on one page.
#pragma once

#include "plots/printed_table.h"

#include <QFont>
#include <QPainter>

#include <memory>
#include <string>

class QPagedPaintDevice;
class QWidget;

class Page_Printer : public Text_Printer {
public:
    explicit Page_Printer(QPagedPaintDevice* device);
    ~Page_Printer() override;
    void Print_Line(const std::string& line) override;
    void New_Page() override;
    void End_Doc() override;
    int Page() const override { return Page_No; }
    int Lines_On_Page() const { return Line_No; }

private:
    QPagedPaintDevice* Device;
    QPainter Painter;
    QFont Font;
    double Line_Height = 12, Left = 0, Top = 0;
    int Page_No = 1, Line_No = 0;
};

// Where printouts go: the system printer, or the PDF file named by Print_File when it is not
// empty (no printer set up; the tests).
extern std::string Print_File;
std::unique_ptr<QPagedPaintDevice> Open_Print_Device();

// Prints the widget's picture scaled to fit one page (a screen's Print Form).
void Print_Widget(QWidget* widget, QPagedPaintDevice* device);
// A screen's Print Form: asks whether to print directly, shows the printer dialog, prints the
// screen's picture. No or Cancel prints nothing.
void Print_Form(QWidget* screen);
// Prints the widget to a PDF file (where no printer is set up). Returns false on failure.
bool Print_Widget_To_Pdf(QWidget* widget, const std::string& path);
