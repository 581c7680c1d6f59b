// The data grid: names, units, minimum and maximum of the four chosen variables over the range,
// then one row per printed point, the same rows as the printed table and the print file.
#include "plots/print_data.h"

#include "plots/plot_math.h"
#include "plots/printed_table.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"

#include <algorithm>

namespace velmora {

namespace {

// Prepares the data grid and fills it with the chosen variables over the print range.
// Print_cam_data works out the row and column counts in DS, sizes the columns, sets the header and
// cam data labels, and then has Print_to_Form write the cells. Print_to_Form relies on
// DS.Print_Rows from that first step. The source of the values depends on the mode: DS.Y_Array for
// time tables, DS.Cam_Data otherwise.
Grid_Port& Grid(Print_Data_Screen& frm) {
    if (!frm.grd_Data) throw Run_Time_Error(Err_Subscript);
    return *frm.grd_Data;
}

// Rows the fill needs: four heading rows and the printed points.
int Needed_Rows() {
    const int step = Print_Range();
    // A range from 10 to 50 in steps of 10 has five points and needs nine rows. The lower bound of
    // zero keeps a reversed range from eating into the heading rows.
    return 4 + std::max(0, (DS.Print_Last - DS.Print_First) / step + 1);
}

} // namespace

void Print_cam_data(Print_Data_Screen& frm) {
    const bool ok = Trap("Print_cam_data", [&] {
        Grid_Port& grid = Grid(frm);
        const int previous = DS.Print_Rows;
        // Time tables start at the first saved point, so they need one row less.
        DS.Print_Rows = DS.Time_Mode
                            ? DS.Kount + 4
                            : Round_Even(Checked_Div(DS.Num_Points, std::max(DS.Printstep, 1)) + 5);
        // The first figure is an estimate, 41 rows for 360 points at step 10, and the larger count
        // wins so that the fill cannot run past the last row.
        DS.Print_Rows = std::max(DS.Print_Rows, Needed_Rows());
        DS.Print_Cols = DS.Num_Print_Vars + 1;
        grid.Set_Cols(DS.Print_Cols);
        // The columns share 94 percent of the grid's width: 1000 units and four variables give 940
        // / 5 = 188 for each column.
        const int w = Round_Even(0.94 * grid.Width());
        grid.Set_LeftCol(0);
        for (int c = 0; c < DS.Print_Cols; ++c) {
            grid.Set_ColWidth(c, Round_Even(static_cast<double>(w) / DS.Print_Cols));
            grid.Set_ColAlignment(c, Align_Right);
            grid.Set_FixedAlignment(c, Align_Center);
        }
        // The fill writes just the cells of the new table, so rows left from a longer one have to
        // be cleared here.
        if (DS.Print_Rows < previous) Clear_Grid(grid, DS.Print_Rows, DS.Print_Cols);
        frm.lbl_Header = Titlebox_Text();
        Update_Form_Data(frm.Data);
        Print_to_Form(frm);
    });
    // The screen opens after the trapped block has succeeded, so a failed fill is not shown.
    if (ok && DS.OutputDest == 0 && frm.Show_Modal) frm.Show_Modal();
}

void Print_to_Form(Print_Data_Screen& frm) {
    Trap("Print_to_Form", [&] {
        Grid_Port& grid = Grid(frm);
        // The headings are written before the final row count is set, so their four rows must
        // exist already.
        if (grid.Rows() < 4) grid.Set_Rows(4);
        // The caption arrays hold four names, which limits the variable columns to four.
        const int n = std::clamp(DS.Num_Print_Vars, 0, 4);
        grid.Set_Text(0, 0, DS.FFT_Mode ? "Harmonic" : DS.Time_Mode ? "Time" : "Angle");
        static const char* const motion_names[] = {"Displcmt", "Velocity", "Accel", "Jerk *E3"};
        for (int j = 1; j <= n; ++j) {
            // Any other plot source leaves the captions in row 0 as they were.
            if (DS.Plot_Source == 0)
                grid.Set_Text(0, j, DS.PrintSelect.lbl_Function[j - 1]);
            else if (DS.Plot_Source == 1)
                grid.Set_Text(0, j, j == 4 && DS.Time_Base != 1 ? "Jerk" : motion_names[j - 1]);
        }
        if (DS.FFT_Mode)
            grid.Set_Text(1, 0, "Number");
        else if (DS.Time_Mode)
            grid.Set_Text(1, 0, "sec");
        else
            grid.Set_Text(1, 0, Checked_At(DS.Unit_Labels, DS.Plot_Slot_Codes[0]));
        for (int j = 1; j <= n; ++j)
            grid.Set_Text(1, j,
                          DS.FFT_Mode ? DS.FFT_Var_Text
                                      : Checked_At(DS.Unit_Labels, DS.Plot_Slot_Codes[j]));
        const int step = Print_Range();
        auto value = [&](int j, int r) {
            return DS.Time_Mode ? DS.Y_Array(Checked_At(DS.Plot_Var_Index, j), r)
                                : DS.Cam_Data(Checked_At(DS.Plot_Slot_Codes, j), r);
        };
        grid.Set_Text(2, 0, "Min");
        grid.Set_Text(3, 0, "Max");
        for (int j = 1; j <= n; ++j) {
            // The extremes are taken over the whole range without the step, so they can belong to
            // a point that is not printed.
            const Run_Extremes e =
                DS.Time_Mode
                    ? MaxMin2(DS.Y_Array, DS.Plot_Var_Index[j], DS.Print_First, DS.Print_Last)
                    : MaxMin2(DS.Cam_Data, DS.Plot_Slot_Codes[j], DS.Print_First, DS.Print_Last);
            // Decimals count from 0 while the variable codes count from 1, hence j - 1.
            const int d = DS.Print_Decimals[static_cast<size_t>(j - 1)];
            grid.Set_Text(2, j, FNRoundStr(e.Min, d));
            grid.Set_Text(3, j, FNRoundStr(e.Max, d));
        }
        grid.Set_Rows(DS.Print_Rows);
        int g = 4;
        // r moves by the step and g by one: points 10, 20 and 30 go to rows 4, 5 and 6.
        for (int r = DS.Print_First; r <= DS.Print_Last; r += step, ++g) {
            if (DS.FFT_Mode)
                grid.Set_Text(g, 0, std::to_string(r));
            else if (DS.Time_Mode)
                grid.Set_Text(g, 0, FNRoundStr(DS.Time_Array(r), 3));
            else
                grid.Set_Text(g, 0, FNRoundStr(DS.Cam_Data(Col_Cam_Angle, r), 3));
            for (int j = 1; j <= n; ++j)
                grid.Set_Text(
                    g, j, FNRoundStr(value(j, r), DS.Print_Decimals[static_cast<size_t>(j - 1)]));
        }
    });
}

} // namespace velmora
