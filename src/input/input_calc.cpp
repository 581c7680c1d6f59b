// Calc of a row, Calc All and Next on the motion program screen: each is a core function
// (design/calculate.h); the screen adds the boundary-condition screen of a polynomial or B-spline
// row and the continuity report after Next.
#include "input/frm_inputdata.h"

#include "design/calculate.h"
#include "engine/program_codes.h"
#include "engine/segment_driver.h"
#include "input/frm_bounds.h"
#include "input/frm_continuity.h"
#include "input/screen_numbers.h"
#include "platform/number_box.h"
#include "platform/run_modal.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <cmath>

namespace velmora {

bool frm_InputData::cmd_CalcSeg_Click(int i) {
    if (!Check_Focused_Number_Box(this)) return false;
    return Shown(Calculate_Motion_Row(i, [this](int row) { return Setup_Bounds(row); }));
}

bool frm_InputData::Setup_Bounds(int i) {
    bool computed = false;
    Trap("Setup_Bounds", [this, i, &computed] {
        Input_Data_Model& in = DS.InputData;
        const int s = DS.Seg;
        frm_Bounds& b = Bounds_Screen();
        b.lbl_Segment->setText(QString::number(s));
        b.lbl_Segangle[0]->setText(lbl_Start[i]->text());
        b.lbl_Segangle[9]->setText(lbl_End[i]->text());
        b.lbl_End->setText(Screen_Text(in.txt_Beta[i]));
        const std::string low = in.txt_Low[i], high = in.txt_High[i];
        DS.S_boundary_cond(s, 0) = low;
        DS.S_boundary_cond(s, 9) = high;
        DS.Num_Conds = DS.Seg_Num_Conds[s] != 0 ? DS.Seg_Num_Conds[s] : 2;
        const QString count =
            QString::fromStdString(DS.Seg_Num_Conds[s] != 0 ? Str(DS.Num_Conds) : "2");
        b.txt_NoConds->setText(count);
        b.lbl_Selected->setText(count);
        b.Bound(0, 0)->setText(Screen_Text(low));
        b.Bound(0, 9)->setText(Screen_Text(high));
        DS.Bounds_Solved = false;
        Run_Modal(b);
        if (!DS.Bounds_Solved) {
            in.cmd_Done_Enabled = false;
            return;
        }
        const std::string new_low = Model_Text(b.Bound(0, 0)->text());
        const std::string new_high = Model_Text(b.Bound(0, 9)->text());
        if (new_low != low) Set_Low(i, new_low);
        if (new_high != high) Set_High(i, new_high);
        // A spline row is computed only when the knot editor computed its spline.
        computed = DS.Seg_Program[s] != Code_B_Spline || DS.Splines_Calculated[s];
    });
    return computed;
}

void frm_InputData::cmd_CalcAll_Click() {
    if (!Check_Focused_Number_Box(this)) return;
    bool rows_ran = false;
    Show(Calculate_Motion([&](int i) {
             rows_ran = true;
             return cmd_CalcSeg_Click(i);
         }).Notices);
    if (!rows_ran) return; // refused: the segments do not make one cycle
    if (DS.InputData.cmd_Done_Enabled) {
        Show_Model();
        cmd_Done->setFocus();
    }
}

void frm_InputData::cmd_Done_Click() {
    if (!Check_Focused_Number_Box(this)) return;
    const Calc_Outcome accepted = Accept_Motion();
    Show(accepted.Notices);
    if (!accepted.Done()) return;
    Trap("cmd_Done_Click", [this] {
        hide();
        if (Show_Continuity)
            Show_Continuity();
        else
            Run_Modal(Continuity_Screen());
    });
}

} // namespace velmora
