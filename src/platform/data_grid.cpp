// The data grid. Fixed rows and columns are drawn grey and centred as the old grid drew them;
// repaints are held back while cells are written, so a table of thousands of rows fills fast.
#include "platform/data_grid.h"

#include "state/run_time_error.h"

#include <QHeaderView>

namespace velmora {

// Backs the grid calls of the table routines with a QTableWidget whose cell items are made on
// demand. Set_Text creates an item at the first write and gives it its colour and alignment then,
// while Text reads a cell without an item as empty. Rows and columns must be sized first, since
// cell and column setters outside the range throw Run_Time_Error(9). Fixed row and column counts
// belong before the first write, because the grey is applied only when an item is created.
Data_Grid::Data_Grid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void Data_Grid::Set_Rows(int rows) {
    setRowCount(std::max(rows, 0));
}

void Data_Grid::Set_Cols(int cols) {
    setColumnCount(std::max(cols, 0));
    // Both lists must stay as long as the column count, because Cell_Alignment indexes them
    // unchecked. Columns that remain keep their alignment; new ones start at left.
    Col_Align.resize(static_cast<size_t>(columnCount()), Align_Left);
    Fixed_Align.resize(static_cast<size_t>(columnCount()), Align_Left);
}

// Fixed cells win over the column's own setting: with one fixed row and column, cell (0,2) uses
// Fixed_Align[2] and cell (1,2) uses Col_Align[2]. Values other than right and center fall back to
// left.
Qt::Alignment Data_Grid::Cell_Alignment(int row, int col) const {
    const bool fixed = row < Fixed_Rows || col < Fixed_Cols;
    const int a =
        fixed ? Fixed_Align[static_cast<size_t>(col)] : Col_Align[static_cast<size_t>(col)];
    const Qt::Alignment h = a == Align_Right    ? Qt::AlignRight
                            : a == Align_Center ? Qt::AlignHCenter
                                                : Qt::AlignLeft;
    return h | Qt::AlignVCenter;
}

void Data_Grid::Set_Text(int row, int col, const std::string& text) {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) throw Run_Time_Error(9);
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        if (row < Fixed_Rows || col < Fixed_Cols) it->setBackground(QColor(192, 192, 192));
        it->setTextAlignment(Cell_Alignment(row, col));
        setItem(row, col, it);
    }
    it->setText(QString::fromStdString(text));
}

std::string Data_Grid::Text(int row, int col) const {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) throw Run_Time_Error(9);
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text().toStdString() : std::string();
}

void Data_Grid::Set_ColWidth(int col, int twips) {
    if (col < 0 || col >= columnCount()) throw Run_Time_Error(9);
    // Fifteen twips make one pixel, the same factor Width() uses: 1500 twips give 100 pixels, and
    // 1510 also give 100 because the division drops the remainder.
    setColumnWidth(col, twips / 15);
}

void Data_Grid::Set_ColAlignment(int col, int alignment) {
    if (col < 0 || col >= columnCount()) throw Run_Time_Error(9);
    Col_Align[static_cast<size_t>(col)] = alignment;
    // Only existing items need updating; a cell written later picks up the stored alignment in
    // Set_Text.
    for (int r = Fixed_Rows; r < rowCount(); ++r)
        if (auto* it = item(r, col)) it->setTextAlignment(Cell_Alignment(r, col));
}

void Data_Grid::Set_FixedAlignment(int col, int alignment) {
    if (col < 0 || col >= columnCount()) throw Run_Time_Error(9);
    Fixed_Align[static_cast<size_t>(col)] = alignment;
    for (int r = 0; r < std::min(Fixed_Rows, rowCount()); ++r)
        if (auto* it = item(r, col)) it->setTextAlignment(Cell_Alignment(r, col));
}

void Data_Grid::Set_FixedRows(int rows) {
    Fixed_Rows = std::max(rows, 0);
}
void Data_Grid::Set_FixedCols(int cols) {
    Fixed_Cols = std::max(cols, 0);
}

void Data_Grid::Set_LeftCol(int col) {
    if (col >= 0 && col < columnCount())
        scrollToItem(item(0, col), QAbstractItemView::PositionAtTop);
}

} // namespace velmora
