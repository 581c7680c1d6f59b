// Emptying the motion program and the segment table of the input screen's model.
#include "engine/clear_segments.h"

#include "engine/segment_driver.h"
#include "state/design_state.h"
#include "state/error_reporter.h"

namespace velmora {

const char* One_Degree_Step_Text() {
    return DS.Number_Format == Number_Format_Kind::Europe ? "1,0" : "1.0";
}

void Clear_All() {
    Trap("Clear_All", [] {
        Input_Data_Model& in = DS.InputData;
        // The change handling of the speed, step and start-angle boxes only marks the field as
        // edited; their leave handling reads them later. (One-letter texts are given as
        // characters: GCC 12 at -O3 warns falsely, -Wrestrict, on a one-letter literal.)
        in.txt_Omega = '1';
        in.cmb_Delta = One_Degree_Step_Text();
        in.txt_ShiftAng = '0';
        in.Field_Changed = true;
        // The segment-count box's change handling takes the count from the text.
        in.txt_Segmts = '1';
        DS.Num_Segments = 1;
        ClearSegs();
    });
}

void ClearSegs() {
    Trap("ClearSegs", [] {
        DS.Clearing_Segments = true;
        Input_Data_Model& in = DS.InputData;
        for (int i = 0; i < Input_Rows; ++i) {
            DS.SegDone[i] = false;
            in.txt_Beta[i].clear();
            in.lbl_Start[i].clear();
            in.lbl_End[i].clear();
            in.cmb_Motion[i].clear();
            in.cmb_Program[i].clear();
            in.txt_Low[i].clear();
            in.txt_High[i].clear();
            in.cmd_CalcSeg_Enabled[i] = false;
            in.cmd_PlotSeg_Enabled[i] = false;
            in.cmd_PrntSeg_Enabled[i] = false;
            in.lbl_Segment_Color[i] = Row_Needs_Calc_Color;
        }
        // What the row boxes' change handling does to the design as they are emptied: the
        // motion letter, description and position texts of every segment go with them, the
        // current segment becomes 1 with no base shift, and no end position is left to count.
        for (int s = 1; s <= Max_Segments; ++s) {
            DS.Rise_Fall_Dwell[s] = Motion_Kind::None;
            DS.Seg_Description[s].clear();
            DS.Seg_Low_Text[s].clear();
            DS.Seg_High_Text[s].clear();
        }
        DS.Seg = 1;
        DS.Base_Shift[1] = 0;
        in.lbl_Start[0] = '0'; // a character, as above
        in.cmd_CalcAll_Enabled = false;
        in.cmd_Done_Enabled = false;

        // Every condition row goes, ping conditions and the angle rows 0 and 9 included, so no
        // condition of an earlier design survives into a new one.
        for (int s = 1; s <= Max_Segments; ++s) {
            DS.Polydone[s] = false;
            DS.No_of_Conditions[s].clear();
            for (int a = 0; a <= 9; ++a) {
                DS.T_boundary_cond(s, a).clear();
                DS.S_boundary_cond(s, a).clear();
                DS.V_boundary_cond(s, a).clear();
                DS.A_boundary_cond(s, a).clear();
                DS.J_boundary_cond(s, a).clear();
                DS.Pbound(s, a).clear();
            }
            DS.EvenKnots[s] = true;
            DS.Orders[s] = 6;
            DS.Splines_Calculated[s] = false;
        }
        Fill_Cam_Angles(DS.Num_Points, DS.Max_Cols);

        DS.Example_Loaded = DS.Calculated = DS.Sized = DS.Dynamicflag = DS.Modelflag =
            DS.Polydyne_Calc = false;
    });
    // Lowered after a failure too: while it stands the program boxes ignore every entry.
    DS.Clearing_Segments = false;
}

} // namespace velmora
