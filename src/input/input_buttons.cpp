// The motion program screen's buttons outside Calc, Calc All and Next: Copy, Print, Clear Segs,
// Clear All, Back, the window's close, and each row's Plot (four plots of the segment) and
// Print (its table on the data grid, after the polynomial table for a polynomial row).
#include "input/frm_inputdata.h"

#include "engine/clear_segments.h"
#include "engine/segment_driver.h"
#include "input/frm_poly.h"
#include "platform/clipboard.h"
#include "platform/page_printer.h"
#include "plots/picture_plots.h"
#include "plots/presets.h"
#include "plots/screens/frm_printdata.h"
#include "plots/screens/picture_plot_window.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <QCloseEvent>

#include <cctype>

namespace velmora {

namespace {
// The plot and print range of segment s: its start angle and, as the plot and print routines
// count it, the table row of its end angle.
void Segment_Range(int s) {
    DS.Seg = s;
    Segment_Start_Angles();
    DS.Plot_Start_Angle = DS.Shift[s];
    DS.Plot_End_Angle = DS.Gamma[s] / DS.Deltatheta;
    for (int k = 1; k <= 4; ++k) DS.Plot_Slot_Codes[k] = k;
}
} // namespace

void frm_InputData::cmd_PlotPrint_Click() {
    Trap("frm_InputData.PrintForm", [this] { Print_Form(this); });
}

void frm_InputData::cmd_ClearSegs_Click() {
    ClearSegs();
    Motion_Enabled = Program_Enabled = Low_Enabled = High_Enabled = {};
    Update_Status();
}

void frm_InputData::cmd_Clear_SVAJ_Click() {
    Clear_All();
    Motion_Enabled = Program_Enabled = Low_Enabled = High_Enabled = {};
    // The boxes now read 1-degree step, speed 1 and start 0: the design takes them at once, so
    // what the screen shows is what the next Calc uses.
    Apply_Option_Fields();
    txt_Omega->setFocus();
    Update_Status();
}

void frm_InputData::cmd_Cancel_Click() {
    hide();
    // A loaded design is complete again only when every row of it is still computed.
    if (DS.File_Loaded) Done_Yet();
    if (!DS.Example_Loaded) DS.Input_Changed = false;
}

// Closing the window is Next only when Next is offered: after a look at a loaded or unchanged
// design it is Back, so the results built on the program stay.
void frm_InputData::closeEvent(QCloseEvent* e) {
    if (DS.Calculated && DS.InputData.cmd_Done_Enabled)
        cmd_Done_Click();
    else
        cmd_Cancel_Click();
    e->accept();
}

// Escape is Back.
void frm_InputData::reject() {
    cmd_Cancel_Click();
}

void frm_InputData::cmd_PlotSeg_Click(int i) {
    Trap("cmd_PlotSeg_Click", [this, i] {
        Segment_Range(i + 1);
        DS.Num_Sets = 4;
        DS.Plot_Window_Kind = 4;
        // Four plots against cam angle, whatever the Fourier or polar screens left set.
        DS.Plot_Style = 3;
        DS.FFT_Mode = false;
        DS.Time_Mode = false;
        DS.Seg_Choice = One_Segment(i + 1);
        // Displacement, velocity, acceleration and jerk, as the four-plot selection records them.
        Selection_Screen select;
        const char* const codes[] = {"DI", "VE", "AC", "JE"};
        for (int k = 1; k <= 4; ++k) {
            select.cmb_Var[k].Text = codes[k - 1];
            Variable_Picked(select, select.cmb_Var[k], k);
        }
        Ui().Set_Hourglass(true);
        frm_MyPlot3& window = MyPlot3_Screen();
        Myplots_PlotSetup(window.Model, DS.Plot_Window_Kind, DS.Plot_Start_Angle,
                          DS.Plot_End_Angle);
        Ui().Set_Hourglass(false);
        DS.Plot_Source = 1;
        Show_Modal(window);
    });
    DS.Plot_Source = 0;
}

void frm_InputData::cmd_PrntSeg_Click(int i) {
    Trap("cmd_PrntSeg_Click", [this, i] {
        Segment_Range(i + 1);
        DS.Num_Print_Vars = 4;
        for (int k = 0; k <= 3; ++k) DS.Print_Decimals[k] = 2;
        // The table is of this segment's motion on the grid, whatever an earlier plot left.
        DS.FFT_Mode = DS.Time_Mode = false;
        DS.OutputDest = 0;
        const std::string& motion = DS.InputData.cmb_Motion[i];
        if (!motion.empty() && std::toupper(static_cast<unsigned char>(motion[0])) == 'P')
            Show_Modal(Poly_Screen());
        DS.Plot_Source = 1;
        PrintData_Screen().Print_cam_data();
    });
    DS.Plot_Source = 0;
}

} // namespace velmora
