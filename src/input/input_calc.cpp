// Calc of a row, Calc All and Next on the motion program screen: lift and base of each segment
// from its row, the segment driver (or the boundary-condition screen for polynomial and B-spline
// rows), the row marks, and Next stamping the design and deriving the total lift.
#include "input/frm_inputdata.h"

#include "design/calculate.h"
#include "platform/run_modal.h"
#include "engine/segment_driver.h"
#include "input/frm_bounds.h"
#include "input/frm_continuity.h"
#include "input/screen_numbers.h"
#include "platform/number_box.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <cmath>
#include <ctime>

namespace {
std::string Now_Text(const char* pattern) {
    const std::time_t t = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, pattern, std::localtime(&t));
    return text;
}
} // namespace

bool frm_InputData::cmd_CalcSeg_Click(int i) {
    if (!Check_Focused_Number_Box(this)) return false;
    return Calculate_Motion_Row(i, [this](int row) { return Setup_Bounds(row); });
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
        const QString count = QString::fromStdString(DS.Seg_Num_Conds[s] != 0 ? Str(DS.Num_Conds) : "2");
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
        computed = DS.Seg_Program[s] != 11 || DS.Splines_Calculated[s];
    });
    return computed;
}

void frm_InputData::cmd_CalcAll_Click() {
    if (!Check_Focused_Number_Box(this)) return;
    bool rows_ran = false;
    Calculate_Motion([&](int i) {
        rows_ran = true;
        return cmd_CalcSeg_Click(i);
    });
    if (!rows_ran) return; // refused: the segments do not make one cycle
    if (DS.InputData.cmd_Done_Enabled) {
        Show_Model();
        cmd_Done->setFocus();
    }
}

void frm_InputData::cmd_Done_Click() {
    if (!Check_Focused_Number_Box(this)) return;
    Done_Yet();
    if (!DS.Calculated || !Covers_One_Cycle()) return;
    Trap("cmd_Done_Click", [this] {
        Check_Omega();
        DS.Num_Segments = CInt(Val(DS.InputData.txt_Segmts));
        if (DS.Example_Loaded) {
            DS.Sized = DS.Dynamicflag = true;
        } else {
            DS.Sized = DS.Dynamicflag = false;
            if (DS.Motion) Clear_Columns(DS.Num_Points, DS.Max_Cols, 5);
        }
        ++DS.Design_No;
        DS.Calculated = true;
        DS.CompCam_Calc = DS.Units_Changed = DS.Polydyne_Calc = false;
        DS.Modelflag = false;
        DS.File_Saved = DS.FFT_Done = false;
        DS.Design_Time = Now_Text("%H:%M:%S");
        DS.Design_Date = Now_Text("%m-%d-%Y");
        Set_Homeform_Buttons();
        Update_Status();
        Menu_Update();
        hide();
        if (Show_Continuity)
            Show_Continuity();
        else
            Run_Modal(Continuity_Screen());
        DS.Example_Loaded = DS.Input_Changed = DS.File_Loaded = false;
        DS.Plot_Source = 0;
        DS.Linkageflag = false;
        DS.Drive_End_Effector = false;
        float largest = 0, smallest = 0;
        int at_max = 0, at_min = 0;
        MaxMin2(DS.Cam_Data, 1, 0, static_cast<int>(360 / DS.Deltatheta), largest, smallest,
                at_max, at_min);
        DS.MaxLift = largest - smallest;
        DS.Max_Neg_Disp = smallest;
    });
}
