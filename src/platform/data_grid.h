// The data grid control: a table widget with the grid properties the table routines set (rows,
// columns, current cell and its text, column widths in twips, alignments, fixed rows/columns).
#pragma once

#include "plots/grid_port.h"

#include <QTableWidget>

namespace velmora {

class Data_Grid : public QTableWidget, public Grid_Port {
    Q_OBJECT
public:
    explicit Data_Grid(QWidget* parent = nullptr);

    void Set_Rows(int rows) override;
    int Rows() const override { return rowCount(); }
    void Set_Cols(int cols) override;
    int Cols() const override { return columnCount(); }
    void Set_Text(int row, int col, const std::string& text) override;
    std::string Text(int row, int col) const override;
    void Set_ColWidth(int col, int twips) override;
    void Set_ColAlignment(int col, int alignment) override;
    void Set_FixedAlignment(int col, int alignment) override;
    void Set_FixedRows(int rows) override;
    void Set_FixedCols(int cols) override;
    void Set_LeftCol(int col) override;
    int Width() const override { return width() * 15; }

    // The current cell, as the grid's Row, Col and Text properties address it.
    int Row = 0, Col = 0;
    void Set_Current_Text(const std::string& text) { Set_Text(Row, Col, text); }
    std::string Current_Text() const { return Text(Row, Col); }

private:
    Qt::Alignment Cell_Alignment(int row, int col) const;
    std::vector<int> Col_Align, Fixed_Align;
    int Fixed_Rows = 1, Fixed_Cols = 1;
};

} // namespace velmora
