// The data grid as the table routines see it: rows and columns, cell texts, column widths in
// twips and alignments. The Qt grid implements it; Memory_Grid serves the tests.
#pragma once

#include <string>
#include <vector>

namespace velmora {

enum Grid_Alignment : int { Align_Left = 0, Align_Right = 1, Align_Center = 2 };

class Grid_Port {
public:
    virtual ~Grid_Port() = default;
    virtual void Set_Rows(int rows) = 0;
    virtual int Rows() const = 0;
    virtual void Set_Cols(int cols) = 0;
    virtual int Cols() const = 0;
    // A cell outside the grid is failure 9.
    virtual void Set_Text(int row, int col, const std::string& text) = 0;
    virtual std::string Text(int row, int col) const = 0;
    virtual void Set_ColWidth(int col, int twips) = 0;
    virtual void Set_ColAlignment(int col, int alignment) = 0;
    virtual void Set_FixedAlignment(int col, int alignment) = 0;
    virtual void Set_FixedRows(int rows) = 0;
    virtual void Set_FixedCols(int cols) = 0;
    virtual void Set_LeftCol(int col) = 0;
    virtual int Width() const = 0; // twips
};

class Memory_Grid : public Grid_Port {
public:
    explicit Memory_Grid(int width_twips = 9000) : Width_Twips(width_twips) {}
    void Set_Rows(int rows) override;
    int Rows() const override { return static_cast<int>(Cells.size()); }
    void Set_Cols(int cols) override;
    int Cols() const override { return N_Cols; }
    void Set_Text(int row, int col, const std::string& text) override;
    std::string Text(int row, int col) const override;
    void Set_ColWidth(int col, int twips) override;
    void Set_ColAlignment(int col, int a) override;
    void Set_FixedAlignment(int col, int a) override;
    void Set_FixedRows(int rows) override { Fixed_Rows = rows; }
    void Set_FixedCols(int cols) override { Fixed_Cols = cols; }
    void Set_LeftCol(int col) override { Left_Col = col; }
    int Width() const override { return Width_Twips; }

    std::vector<std::vector<std::string>> Cells;
    std::vector<int> Col_Widths, Col_Alignments, Fixed_Alignments;
    int N_Cols = 0, Fixed_Rows = 1, Fixed_Cols = 1, Left_Col = 0, Width_Twips;
};

// Empties the cells of rows 0 to rows - 1 and columns 0 to cols - 1.
void Clear_Grid(Grid_Port& grid, int rows, int cols);

} // namespace velmora
