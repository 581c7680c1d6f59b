// The position driver of the cam-driven linkages.
#include "linkage/position_driver.h"
#include "linkage/ground_link.h"

#include "linkage/ratio_curves.h"
#include "linkage/stage_solvers.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/run_time_error.h"
#include "state/text_codec.h"
#include "state/time_base.h"
#include "state/ui_port.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
const char* const Problem_Text = "There is a problem with your data.  Cannot calculate linkage.";

// Solves point p with the solver of the linkage's kind.
void Solve_Point(int p, int& status) {
    auto& s = DS;
    switch (s.Linkage_Kind) {
    case Link_Screen_Kind::Linkage:
        switch (s.Links) {
        case Link_Count::Four:
            Calc_Fourbar(DS, p, status);
            return;
        case Link_Count::Six:
            s.Sixbar_Type = Sixbar_Chain::Watt; // the only sixbar
            Calc_Sixbar(DS, p, status);
            return;
        }
        return;
    case Link_Screen_Kind::Fourslide:
        Calc_Slider_4(DS, p, status);
        return;
    case Link_Screen_Kind::Sixslide:
        Calc_SixSlide(DS, p, status);
        return;
    }
}

void Draw(const Linkage_Drawing& drawing, Linkage_Screen_Input& frm, int p) {
    if (drawing.Draw_Position) drawing.Draw_Position(frm, p);
}

void Clear(const Linkage_Drawing& drawing, Linkage_Screen_Input& frm) {
    if (drawing.Clear_Picture) drawing.Clear_Picture(frm);
}
} // namespace

void Set_Crank_Frame(bool with_theta1) {
    auto& s = DS;
    s.Link_Input_Angle =
        static_cast<float>(Atan2(s.Roller_Start_X - s.ArmX, s.Roller_Start_Y - s.ArmY));
    s.Link_Input_Angle_Deg = static_cast<float>(s.Link_Input_Angle * Rad_To_Deg);
    if (!with_theta1) return;
    // The ground line's angle as the dimension fields derive it from O4 (Get_Fourbar_Geometry),
    // bit for bit: a solve takes the design's input as it stands and leaves it so.
    Ground_Link g = Ground_Link_Held(s);
    Derive_Ground_Line(g, s, s.ArmX, s.ArmY);
    s.Theta1 = g.Theta1;
    s.Theta1_Rad = g.Theta1_Rad;
}

bool Set_Crank_Motion(int p) {
    auto& s = DS;
    const float S = s.Cam_Data(Col_Displacement, p), V = s.Cam_Data(Col_Velocity, p),
                A = s.Cam_Data(Col_Acceleration, p);
    s.Theta2 = s.ArmDirect * S + (s.Link_Input_Angle_Deg - s.Delta2 - s.Theta1);
    s.Theta2_Rad = static_cast<float>(s.Theta2 * Deg_To_Rad);
    // One conversion for every time base: a per-degree table is per-radian times pi/180 once.
    if (s.Time_Base >= 1 && s.Time_Base <= 3) {
        s.Omega2 = static_cast<float>(Table_To_Per_Second(V, 1, s.Time_Base, s.Omega) * Deg_To_Rad);
        s.Alpha2 = static_cast<float>(Table_To_Per_Second(A, 2, s.Time_Base, s.Omega) * Deg_To_Rad);
    }
    // A rate the table cannot give (a shaft at rest under a per-second table) is bad data, not
    // a position that fails to assemble.
    if (std::isfinite(s.Omega2) && std::isfinite(s.Alpha2) && std::isfinite(s.Theta2_Rad))
        return true;
    s.Calc_Cancel = true;
    return false;
}

int Calc_All_Positions(Linkage_Screen_Input& frm, Said& said, const Linkage_Drawing& drawing) {
    int status = vbRetry;
    Trap("Calc All Positions", [&] {
        auto& s = DS;
        Set_Crank_Frame(!s.Fourbar_Slider);
        s.Calc_Cancel = false;
        s.Link_Row_Solved.Clear();
        const int stride = std::max(1, s.Link_Step_Mode);
        for (s.Link_Index = 0; s.Link_Index <= s.Num_Points; s.Link_Index += stride) {
            const int p = s.Link_Index;
            if (Set_Crank_Motion(p)) {
                s.Link_Angle(p, 0) = s.Theta2;
                Solve_Point(p, status);
            }
            if (s.Calc_Cancel) {
                said.Say(Problem_Text, vbOKOnly + vbCritical);
                return;
            }
            if (status == vbAbort) {
                s.Position_Solved = false;
                Clear(drawing, frm);
                return;
            }
        }
        Normalize_Ratios(DS, DS.Num_Points);
        Draw(drawing, frm, 0);
    });
    return status;
}

int Calc_One_Position(int p, Linkage_Screen_Input& frm, Said& said,
                      const Linkage_Drawing& drawing) {
    int status = vbRetry;
    Trap("Calc_One_Position", [&] {
        auto& s = DS;
        // A stop flag left by another calculation must not read as this position's failure.
        s.Calc_Cancel = false;
        // The fourbar slider's ground line is the slider line the user entered, not O4's.
        Set_Crank_Frame(!s.Fourbar_Slider);
        const bool rates = Set_Crank_Motion(p);
        if (rates) Solve_Point(p, status);
        const bool slider = s.Linkage_Kind != Link_Screen_Kind::Linkage;
        if (!rates || (slider && s.Calc_Cancel)) {
            said.Say(Problem_Text, vbOKOnly + vbCritical);
            return;
        }
        if (status == vbAbort) {
            s.Position_Solved = false;
            Clear(drawing, frm);
        }
        Draw(drawing, frm, p);
    });
    return status;
}

void Check_Parameters(Linkage_Screen_Input& frm) {
    Trap("Check_Parameters", [&] {
        DS.Anim_Speed = 32767 - frm.hsc_speed;
        DS.N_Cycles = CInt(Val(frm.txt_Cycles));
    });
}

} // namespace velmora
