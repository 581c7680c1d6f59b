// What a screen's Print Form puts on paper, read back from the PDF: every text the screen shows in
// its labels, boxes, lists, frames, picture boxes and charts; none of the controls for working the
// screen (push buttons, menu bar, status strip); the picture scaled to the printable area, centred,
// inside its margins, on white paper.
#pragma once

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

struct Printed_Page {
    std::vector<std::string> Faults;
    std::string Text;        // the PDF's text, as pdftotext reads it
    double Width_Share = 0;  // of the printable width the ink spans
    double Height_Share = 0; // of the printable height the ink spans
};

// Prints the screen to the PDF as Print Form does (Print_Picture) and looks at the page.
// must_show: texts the page must have besides those the screen's widgets report.
Printed_Page Print_And_Read(QWidget& screen, const QString& pdf,
                            const std::vector<std::string>& must_show = {});
// The texts a screen shows, each once: its visible labels, boxes, lists, frame titles, check and
// option boxes, and the texts drawn in its picture boxes and charts. Push buttons and the status
// strip are not among them.
std::vector<std::string> Shown_Texts(QWidget& screen);
