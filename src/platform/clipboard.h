// The screens' Copy: the picture as an image and, where the screen shows a table, the table as
// tab-separated text, both on the clipboard at once, so an image editor takes the one and a
// spreadsheet or text editor the other.
#pragma once

#include "plots/canvas.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QGridLayout;
class QTableWidget;
class QWidget;

namespace velmora {

// Copies picture (the whole screen when null) and the text of every table on the screen, and
// says what was copied on the screen's status strip, or in a tip where the screen has none.
// table_text adds a table the screen draws rather than holds in a table widget.
void Copy_Screen(QWidget* screen, QWidget* picture = nullptr, const QString& table_text = {});
// The cells of a table widget, one line per row, cells separated by tabs, hidden rows and
// columns left out.
QString Table_Text(const QTableWidget& table);
// A table built of boxes in a grid layout, as tab-separated text: one line per grid row from
// first_row on, each cell the text the label, box or list there shows (buttons give an empty
// cell); hidden widgets, and rows with no text but in greyed-out widgets, are left out. headings,
// when given, is the first line, for grids whose own heading rows do not read as one line of column
// names.
QString Grid_Text(const QGridLayout& grid, int first_row = 0, const QStringList& headings = {});
// The note Copy shows.
QString Copied_Note(bool with_table);

// A surface that keeps the lines of text drawn on it and nothing else: a screen draws its table
// here once more to copy it as text. Columns set apart by two or more blanks become cells.
class Text_Lines_Canvas : public Canvas {
public:
    int Pixel_Width() const override { return 1000; }
    int Pixel_Height() const override { return 1000; }
    // One line per drawn line of text, cells separated by tabs; blank lines left out.
    QString Tab_Separated() const;

protected:
    void Do_Clear(int32_t) override { Lines.clear(); }
    void Do_Line(double, double, double, double, int32_t) override {}
    void Do_Box(double, double, double, double, int32_t, bool) override {}
    void Do_Point(double, double, int32_t) override {}
    void Do_Arc(double, double, double, int32_t, double, double) override {}
    void Do_Text(double x, double y, const std::string& text, int32_t) override;
    double Pixel_Text_Width(const std::string& text) const override { return 8.0 * text.size(); }
    double Pixel_Text_Height() const override { return 16; }

private:
    struct Line {
        double Y;
        std::string Text;
    };
    std::vector<Line> Lines;
};

} // namespace velmora
