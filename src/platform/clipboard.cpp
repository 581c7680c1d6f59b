// Clipboard copy of a screen: one mime object carrying both the image and the text.
#include "platform/clipboard.h"

#include "platform/status_strip.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QTableWidget>

namespace velmora {

// Turns what a screen shows into tab-separated text and puts it on the clipboard together with a
// picture. Copy_Screen starts from the text its caller passes, appends Table_Text of the table
// widgets visible on the screen, then grabs the picture. Grid_Text and Text_Lines_Canvas build the
// same kind of text from tables that are not table widgets. Each builder ends its lines with a
// newline and gives an empty string when it has no lines, and Copy_Screen uses that emptiness to
// choose the separator and the note.
QString Table_Text(const QTableWidget& table) {
    QStringList lines;
    for (int r = 0; r < table.rowCount(); ++r) {
        if (table.isRowHidden(r)) continue;
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c) {
            if (table.isColumnHidden(c)) continue;
            const QTableWidgetItem* item = table.item(r, c);
            cells << (item ? item->text().trimmed() : QString());
        }
        // A visible row without items still gives a line of bare tabs, so later rows keep their
        // place; Grid_Text drops such rows instead.
        lines << cells.join('\t');
    }
    return lines.isEmpty() ? QString() : lines.join('\n') + '\n';
}

QString Grid_Text(const QGridLayout& grid, int first_row, const QStringList& headings) {
    QStringList lines;
    if (!headings.isEmpty()) lines << headings.join('\t');
    for (int r = first_row; r < grid.rowCount(); ++r) {
        QStringList cells;
        bool in_use = false; // a row whose only text is greyed out is a row not in use
        const QLayoutItem* left = nullptr;
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QLayoutItem* item = grid.itemAtPosition(r, c);
            const QWidget* w = item ? item->widget() : nullptr;
            QString text;
            // A widget spanning several columns is one cell, the first of its span.
            if (w && item != left && w->isVisibleTo(w->window())) {
                if (const auto* label = qobject_cast<const QLabel*>(w))
                    text = label->text();
                else if (const auto* box = qobject_cast<const QLineEdit*>(w))
                    text = box->text();
                else if (const auto* list = qobject_cast<const QComboBox*>(w))
                    text = list->currentText();
            }
            // The grid returns the same item for each column of a span, so the repeats become
            // empty cells and later columns stay aligned: a label over columns 0 and 1 before a
            // box in column 2 gives label, empty, box.
            left = item;
            cells << text.trimmed();
            // Text is non-empty only when a widget was found, so w is not null where isEnabled is
            // called.
            in_use = in_use || (!cells.back().isEmpty() && w->isEnabled());
        }
        while (!cells.isEmpty() && cells.back().isEmpty()) cells.removeLast();
        if (in_use) lines << cells.join('\t');
    }
    return lines.isEmpty() ? QString() : lines.join('\n') + '\n';
}

// Only the last line is compared, and by exact y: texts at y 10, 20 and 10 again make three lines.
void Text_Lines_Canvas::Do_Text(double, double y, const std::string& text, int32_t) {
    // Text printed without a line break continues the line it is on.
    if (!Lines.empty() && Lines.back().Y == y)
        Lines.back().Text += text;
    else
        Lines.push_back({y, text});
}

QString Text_Lines_Canvas::Tab_Separated() const {
    static const QRegularExpression gap(" {2,}");
    QString out;
    for (const Line& line : Lines) {
        const QString text = QString::fromStdString(line.Text).trimmed();
        if (text.isEmpty()) continue;
        // A single blank stays inside a cell: "Base circle  40   mm" becomes the three cells "Base
        // circle", "40" and "mm".
        out += text.split(gap).join('\t') + '\n';
    }
    return out;
}

QString Copied_Note(bool with_table) {
    return with_table ? "Copied to the clipboard: the picture, and the table as text"
                      : "Copied to the clipboard: the picture";
}

void Copy_Screen(QWidget* screen, QWidget* picture, const QString& table_text) {
    if (!screen) return;
    if (!picture) picture = screen;
    QString text = table_text;
    for (const QTableWidget* table : screen->findChildren<QTableWidget*>()) {
        if (!table->isVisibleTo(screen)) continue;
        if (!text.isEmpty()) text += '\n';
        text += Table_Text(*table);
    }
    // The clipboard takes ownership of this object, so it is not deleted here. Image and text go
    // in together because a second setMimeData would replace the first.
    auto* data = new QMimeData;
    data->setImageData(picture->grab().toImage());
    if (!text.isEmpty()) data->setText(text);
    QApplication::clipboard()->setMimeData(data);

    Show_Screen_Note(screen, Copied_Note(!text.isEmpty()));
}

} // namespace velmora
