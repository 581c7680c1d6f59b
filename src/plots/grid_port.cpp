// The in-memory grid of the tests and the grid clearing routine.
#include "plots/grid_port.h"

#include "state/run_time_error.h"

#include <algorithm>

namespace velmora {

// A negative count gives an empty grid. Kept rows keep their texts, and new rows start with N_Cols
// empty cells, so every row stays as wide as the column count.
void Memory_Grid::Set_Rows(int rows) {
    Cells.resize(static_cast<size_t>(std::max(rows, 0)), std::vector<std::string>(N_Cols));
}

void Memory_Grid::Set_Cols(int cols) {
    N_Cols = std::max(cols, 0);
    // Existing rows must follow the new width, because Set_Text and Text check a column against
    // N_Cols alone before indexing the row.
    for (auto& r : Cells) r.resize(static_cast<size_t>(N_Cols));
    Col_Widths.resize(N_Cols, 0);
    // Columns that remain keep their settings; added ones get 0, which is Align_Left.
    Col_Alignments.resize(N_Cols, 0);
    Fixed_Alignments.resize(N_Cols, 0);
}

void Memory_Grid::Set_Text(int row, int col, const std::string& text) {
    if (row < 0 || row >= Rows() || col < 0 || col >= N_Cols) throw Run_Time_Error(Err_Subscript);
    Cells[row][col] = text;
}

std::string Memory_Grid::Text(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= N_Cols) throw Run_Time_Error(Err_Subscript);
    return Cells[row][col];
}

void Memory_Grid::Set_ColWidth(int col, int twips) {
    if (col < 0 || col >= N_Cols) throw Run_Time_Error(Err_Subscript);
    Col_Widths[col] = twips;
}

void Memory_Grid::Set_ColAlignment(int col, int a) {
    if (col < 0 || col >= N_Cols) throw Run_Time_Error(Err_Subscript);
    Col_Alignments[col] = a;
}

void Memory_Grid::Set_FixedAlignment(int col, int a) {
    if (col < 0 || col >= N_Cols) throw Run_Time_Error(Err_Subscript);
    Fixed_Alignments[col] = a;
}

void Clear_Grid(Grid_Port& grid, int rows, int cols) {
    // Limiting both counts to the grid's size keeps Set_Text from failing on a cell outside it. A
    // zero or negative count clears nothing.
    rows = std::min(rows, grid.Rows());
    cols = std::min(cols, grid.Cols());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) grid.Set_Text(r, c, "");
}

} // namespace velmora
