// The linkage screen of the fourbar and the Watt II sixbar, and the two slider screens: activation,
// Calculate and the buttons' handlers. The boxes are built in frm_linkage_boxes.cpp.
#include "linkage/screens/frm_linkage.h"

#include "design/calculate.h"
#include "design/design_edits.h"
#include "linkage/geometry_fields.h"
#include "linkage/link_arrays.h"
#include "linkage/linkage_drawing.h"
#include "linkage/linkage_state.h"
#include "linkage/position_driver.h"
#include "linkage/screens/frm_linkage_type.h"
#include "linkage/screens/frm_linkplots.h"
#include "linkage/screens/frm_massprop.h"
#include "platform/canvas_widget.h"
#include "platform/number_box.h"
#include "platform/redraw_timer.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "platform/shell_requests.h"
#include "platform/status_strip.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/result_levels.h"
#include "state/run_time_error.h"
#include "state/text_codec.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace velmora {

Linkage_Drawing frm_Linkage::Drawing() {
    return {[this](Linkage_Screen_Input& frm, int p) {
                if (!Picture) return;
                AutoScale_Linkage(Kind_Number(DS.Links), p);
                Linkage_Plot_Setup(*Picture, frm);
                Link_Window().Slider_Color = Link_Window().Link_Color;
                DrawLinkage(*Picture, p);
            },
            [this](Linkage_Screen_Input&) {
                if (Picture) Picture->Cls();
            }};
}

frm_Linkage::frm_Linkage(QWidget* parent) : frm_Linkage(Link_Screen_Kind::Linkage, parent) {}

frm_Linkage::~frm_Linkage() {
    Quiet_While_Taken_Down(*this);
}

void frm_Linkage::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Activate();
}

std::string frm_Linkage::In_Screen(const std::string& handler) const {
    switch (Kind) {
    case Link_Screen_Kind::Fourslide:
        return handler + " in frm_camslider4";
    case Link_Screen_Kind::Sixslide:
        return handler + " in frm_camslider6";
    case Link_Screen_Kind::Linkage:
        break;
    }
    return handler + " in frm_Linkage";
}

void frm_Linkage::Get_Fields() {
    switch (Kind) {
    case Link_Screen_Kind::Fourslide:
        Show(Get_Fourslide_Geometry());
        break;
    case Link_Screen_Kind::Sixslide:
        Show(Get_Fourbar_Geometry(Model));
        Show(Get_Sixslide_Geometry());
        break;
    case Link_Screen_Kind::Linkage:
        Show(Get_Fourbar_Geometry(Model));
        Show(Get_Sixbar_Geometry(Model));
    }
    Show_Fields();
}

void frm_Linkage::Put_Fields() {
    switch (Kind) {
    case Link_Screen_Kind::Fourslide:
        Put_Fourslide_Geometry();
        break;
    case Link_Screen_Kind::Sixslide:
        Put_Fourbar_Geometry(Model);
        Put_Sixslide_Geometry();
        break;
    case Link_Screen_Kind::Linkage:
        Put_Fourbar_Geometry(Model);
        Put_Sixbar_Geometry(Model);
    }
    Show_Fields();
}

void frm_Linkage::Show_Fields() {
    Writing = true;
    for (int n = 0; n < 22; ++n)
        txt_Linkout[n]->setText(QString::fromStdString(Model.txt_Linkout[n]));
    for (int i = 0; i < 13; ++i) lbl_Units[i]->setText(QString::fromStdString(Model.lbl_Units[i]));
    Writing = false;
}

// The inputs a drawn linkage rests on (those of its result level), as one number.
uint64_t Linkage_Inputs_Now() {
    const Group_Set groups = Inputs_Under(Level::Linkageflag);
    uint64_t h = 14695981039346656037ull;
    for (int g = 0; g < Input_Group_Count; ++g)
        if (groups & (1u << g))
            h = (h ^ Group_Fingerprint(static_cast<Input_Group>(g))) * 1099511628211ull;
    return h;
}

namespace {
// The inputs of the last solve; 0 before any.
uint64_t Solve_Basis = 0;
} // namespace

bool Linkage_Solve_Current() {
    return Solve_Basis == Linkage_Inputs_Now();
}

void frm_Linkage::Show_Link_Count() {
    const bool four = DS.Links == Link_Count::Four;
    for (auto* p : pnl_stage2) p->setVisible(!four);
    fra_Stage1->setTitle(four ? "Fourbar Mode" : "Stage 1 Mode");
    fra_Links->setTitle(four ? "Fourbar Data" : "Stage 1 Data");
}

void frm_Linkage::Show_Options() {
    const auto choose = [](std::array<QRadioButton*, 2>& options, bool second) {
        for (QRadioButton* o : options) {
            const QSignalBlocker quiet(o);
            o->setChecked(o == options[second ? 1 : 0]);
        }
    };
    if (!Slider()) {
        choose(opt_Linkage, DS.Links != Link_Count::Four);
        Show_Link_Count();
    }
    choose(opt_OpenCross1, DS.Open_Cross_1 != 1);
    if (DS.Links == Link_Count::Six) choose(opt_OpenCross2, DS.Open_Cross_2 != 1);
    choose(Opt_SVAJ, DS.Drive_End_Effector);
}

void frm_Linkage::Show_Design() {
    // Its own opening, or a question it is asking, shows the design itself when it is done.
    if (Activating || Dialog_Under_Way()) return;
    Trap(In_Screen("Show_Design"), [this] {
        Activating = true;
        if (!Edit_Pending) Put_Fields();
        Show_Options();
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        // A picture drawn on inputs that changed since goes; so do the stepping and plotting of
        // positions solved on them.
        if (Picture_Basis != Linkage_Inputs_Now()) {
            Picture->Cls();
            pct_Cam->update();
        }
        if (!Linkage_Solve_Current())
            for (auto* b : {cmd_Plot, cmd_MassProp, cmd_Step, cmd_Run}) b->setEnabled(false);
        Status->Refresh();
        Activating = false;
    });
    Activating = false;
}

void frm_Linkage::Activate() {
    Trap(In_Screen("Form Activate"), [this] {
        auto& s = DS;
        Activating = true;
        Fit_Screen(*this, Design_H, Design_W);
        lbl_Header->setText(
            QString::fromStdString(Titlebox_Text()).replace("\r\n", "\n").replace('\r', '\n'));
        // The slider screens calculate at the first tick; this screen has calculated by then.
        // A screen hidden before the first tick has handed over: its deferred action is void.
        Start_Redraw_Timer(this, 0, [this] {
            if (!isVisible()) return;
            if (Slider())
                Calculate();
            else
                Step_Reset();
        });
        Picture->Cls();
        // The picker's Next set the kind of this screen; a design of another kind shown here
        // takes it up, and that is an edit of its linkage.
        if (!Holds_Screen_Kind(s, Kind)) Edit_Linkage([this] { Set_Screen_Kind(DS, Kind); });
        Ui().Set_Hourglass(true);
        cmd_Done->setEnabled(false);
        if (Slider())
            for (auto* b : {cmd_Plot, cmd_MassProp, cmd_Step, cmd_Run}) b->setEnabled(false);
        cmd_Calc->setEnabled(true);
        Opt_SVAJ[s.Drive_End_Effector ? 1 : 0]->setChecked(true);
        s.SVAJ_Point_Changed = false;
        for (auto* o : Opt_SVAJ) o->setEnabled(s.Position_Solved);
        // Positions per cycle follow the table's points and "Step Every"; a table rebuilt at
        // another step since the last look leaves another count.
        const int steps = CInt(static_cast<double>(s.Num_Points) / std::max(1, s.Link_Step_Mode));
        if (s.Link_Steps != steps) Edit_Linkage([steps] { DS.Link_Steps = steps; });
        Dimension_Link_Arrays(DS, s.Num_Points);
        CamUnits(s.WhichUnit, s.Unit_Labels, s.Max_Plot_Vars + 1);
        Model.hsc_speed = 32767 - s.Anim_Speed;
        Model.txt_Cycles = Str(s.N_Cycles);
        hsc_speed->setValue(Model.hsc_speed);
        txt_Cycles->setText(QString::fromStdString(Model.txt_Cycles));
        Step_Setup_Active = true;
        hsc_step->setMaximum(s.Num_Points);
        hsc_step->setValue(0);
        Step_Setup_Active = false;
        if (!Slider()) {
            opt_Linkage[s.Links == Link_Count::Four ? 0 : 1]->setChecked(true);
            Linkage_Type_Click();
        }
        AutoScale_Linkage(Kind_Number(s.Links), 0);
        Ui().Set_Hourglass(false);
        Put_Fields();
        Get_OpenCross(DS, Model);
        opt_OpenCross1[Model.opt_OpenCross1[1] ? 1 : 0]->setChecked(true);
        if (s.Links == Link_Count::Six)
            opt_OpenCross2[Model.opt_OpenCross2[1] ? 1 : 0]->setChecked(true);
        if (s.File_Loaded || s.Back_From_MassProp || s.Back_From_Linkplots) {
            Calculate();
        } else {
            cmd_Calc->setEnabled(true);
            Picture->Cls();
        }
        s.Linkage_Plot = true;
        s.Back_From_MassProp = s.Back_From_Linkplots = false;
        Activating = false;
        Status->Refresh();
        if (Slider()) return;
        Picture->Cls();
        Calculate();
    });
    Activating = false;
}

void frm_Linkage::Calculate() {
    if (!Check_Focused_Number_Box(this)) return;
    Trap(In_Screen("cmd_calc"), [this] {
        auto& s = DS;
        cmd_Done->setEnabled(true);
        if (s.Input_Changed) s.File_Loaded = false;
        // The fields are the linkage's inputs: read through the edit, so a field typed and not
        // yet left withdraws what rested on the old value, and fields showing the design's
        // values change nothing.
        Edit_Linkage([this] { Get_Fields(); });
        const Linkage_Outcome run = Calculate_Design_Linkage(Model, Drawing());
        Show(run.Outcome.Notices);
        // A shaft at rest has no cycle time: the division-by-zero report, after what the run
        // said, ends the click.
        if (run.Cycle_Failure) throw *run.Cycle_Failure;
        Connect_Status = run.Connect_Status;
        if (s.Position_Solved)
            for (auto* o : Opt_SVAJ) o->setEnabled(true);
        Solve_Basis = Picture_Basis = Linkage_Inputs_Now();
        Step_Reset();
        for (auto* b : {cmd_Done, cmd_Plot, cmd_MassProp, cmd_Step, cmd_Run}) b->setEnabled(true);
        Ui().Set_Hourglass(false);
        Status->Refresh();
        Ui().Results_Changed();
    });
}

void frm_Linkage::Linkage_Type_Click() {
    Trap(In_Screen("opt_Linkage_Click"), [this] {
        const bool four = opt_Linkage[0]->isChecked();
        const Link_Count links = four ? Link_Count::Four : Link_Count::Six;
        // While the screen opens the option shows the design's count: nothing to take.
        if (!Activating) Edit_Linkage([links] { DS.Links = links; });
        Show_Link_Count();
        Picture->Cls();
        pct_Cam->update();
    });
}

void frm_Linkage::OpenCross_Click(int stage) {
    const std::string name =
        In_Screen(stage == 1 ? "opt_OpenCross1_Click" : "opt_OpenCross2_Click");
    Trap(name, [this, stage] {
        auto& opts = stage == 1 ? opt_OpenCross1 : opt_OpenCross2;
        auto& model = stage == 1 ? Model.opt_OpenCross1 : Model.opt_OpenCross2;
        int& open_cross = stage == 1 ? DS.Open_Cross_1 : DS.Open_Cross_2;
        int& flag = stage == 1 ? DS.Assemflag1 : DS.Assemflag2;
        const bool crossed = opts[1]->isChecked();
        model = {!crossed, crossed};
        flag = crossed ? 1 : -1;
        if (Activating) {
            open_cross = crossed ? 2 : 1;
            return;
        }
        Edit_Linkage([&open_cross, crossed] { open_cross = crossed ? 2 : 1; });
        Calculate();
    });
}

void frm_Linkage::Opt_SVAJ_Click() {
    Trap(In_Screen("Opt_SVAJ_Click"), [this] {
        // The cam is sized for the point the motion is applied to: choosing the other point
        // withdraws the sizing and all that rests on it; the point chosen again keeps them.
        const bool end_effector = Opt_SVAJ[1]->isChecked();
        if (Edit_Follower_Sizing([end_effector] { DS.Drive_End_Effector = end_effector; }).Changed)
            DS.SVAJ_Point_Changed = true;
        cmd_Done->setEnabled(false);
    });
}

void frm_Linkage::cmd_Done_Click() {
    Trap(In_Screen("cmd_Done"), [this] {
        auto& s = DS;
        const QDateTime now = QDateTime::currentDateTime();
        s.Design_Time = now.toString("h:mm:ss AP").toStdString();
        s.Design_Date = now.toString("M/d/yyyy").toStdString();
        Animation_Timer->stop();
        if (s.SVAJ_Point_Changed) {
            const char* const tail =
                "This requires that you recalculate the cam profile. The cam\r"
                "pressure angles and radii of curvature will also change.\r\r"
                "You will now be taken back to the Sizecam Screen to regenerate these data.\r";
            const std::string head =
                s.Drive_End_Effector
                    ? "You have chosen to apply the SVAJ functions to the end effector \r"
                      "of the linkage rather than to the cam follower arm directly.\r\r"
                    : "You have changed the point of application of the SVAJ functions.\r";
            MsgBox(head + tail, vbOKOnly + vbInformation);
            Picture->Cls();
            hide();
            if (QDialog* size = Built_Screen("frm_SizeCam")) {
                Centerform(*size);
                size->show();
            }
        } else {
            if (!Slider()) Picture->Cls();
            hide();
        }
        s.Linkage_Plot = false;
    });
}

void frm_Linkage::cmd_Cancel_Click() {
    Trap(In_Screen("cmd_Cancel"), [this] {
        DS.Linkage_Plot = false;
        Animation_Timer->stop();
        Picture->Cls();
        hide();
        auto& picker = Linkage_Type_Screen();
        Centerform(picker);
        picker.show();
    });
}

void frm_Linkage::cmd_MassProp_Click() {
    Trap(In_Screen("cmd_MassProp_Click"), [this] {
        QDialog* next = nullptr;
        switch (DS.Links) {
        case Link_Count::Four:
            next = &MassProp4_Screen();
            break;
        case Link_Count::Six:
            next = &MassProp6_Screen();
            break;
        }
        Centerform(*next);
        hide();
        next->show();
    });
}

void frm_Linkage::cmd_Plot_Click() {
    Trap(In_Screen("cmd_Plot"), [this] {
        hide();
        auto& next = Linkplots_Screen();
        Centerform(next);
        next.show();
    });
}

void frm_Linkage::Fields_LostFocus() {
    Trap(In_Screen("txt_Linkout_LostFocus"), [this] {
        if (!Edit_Pending) return;
        Edit_Pending = false;
        Edit_Linkage([this] { Get_Fields(); });
        Picture->Cls();
        pct_Cam->update();
    });
}

void frm_Linkage::Zoom(double factor) {
    DS.Zoom_Factor = factor == 0 ? 1.0f : static_cast<float>(DS.Zoom_Factor * factor);
    Calculate();
}

void frm_Linkage::Close_Form() {
    if (DS.Linkageflag)
        cmd_Done_Click();
    else
        cmd_Cancel_Click();
}

frm_Linkage& Linkage_Screen() {
    return Screen_Instance<frm_Linkage>();
}

frm_CamSlider4& CamSlider4_Screen() {
    return Screen_Instance<frm_CamSlider4>();
}

frm_CamSlider6& CamSlider6_Screen() {
    return Screen_Instance<frm_CamSlider6>();
}

} // namespace velmora
