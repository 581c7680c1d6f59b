// Printing in tests: every print goes to a PDF file, as choosing "Print to File (PDF)" in the print
// dialog sends it, and the file is read back with poppler's tools (scripts/deps.sh installs them).
#pragma once

#include "platform/page_printer.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <string>

using namespace velmora;

// Points the chosen printer at a PDF file for the life of the object, then puts back what the
// printer was set to.
class Scoped_Print_To_Pdf {
public:
    explicit Scoped_Print_To_Pdf(const QString& path)
        : Format(Chosen_Printer().outputFormat()), File(Chosen_Printer().outputFileName()),
          Printer(Chosen_Printer().printerName()) {
        Chosen_Printer().setOutputFormat(QPrinter::PdfFormat);
        Chosen_Printer().setOutputFileName(path);
    }
    ~Scoped_Print_To_Pdf() {
        QPrinter& p = Chosen_Printer();
        p.setOutputFileName(File);
        p.setOutputFormat(Format);
        if (Format == QPrinter::NativeFormat) p.setPrinterName(Printer);
    }
    Scoped_Print_To_Pdf(const Scoped_Print_To_Pdf&) = delete;
    Scoped_Print_To_Pdf& operator=(const Scoped_Print_To_Pdf&) = delete;

private:
    QPrinter::OutputFormat Format;
    QString File, Printer;
};

// What a poppler tool prints; empty when it is missing or fails.
inline QByteArray Poppler(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

// The text of a PDF, laid out as on the page.
inline std::string Pdf_Text(const QString& pdf) {
    return Poppler("pdftotext", {"-layout", pdf, "-"}).toStdString();
}

inline int Pdf_Pages(const QString& pdf) {
    const QString info = QString::fromUtf8(Poppler("pdfinfo", {pdf}));
    for (const QString& line : info.split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return 0;
}

// The share of a page's pixels that are not white, seen at a low resolution.
inline double Pdf_Ink(const QString& pdf, int page = 1) {
    QTemporaryDir dir;
    const QString stem = dir.filePath("page");
    Poppler("pdftoppm", {"-r", "30", "-png", "-singlefile", "-f", QString::number(page), "-l",
                         QString::number(page), pdf, stem});
    const QImage image(stem + ".png");
    if (image.isNull()) return 0;
    long ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) ++ink;
    return double(ink) / (double(image.width()) * image.height());
}
