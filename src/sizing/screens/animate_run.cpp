// The draw-cam screen's step and run: the cam surface turned to the angle of one table point with
// the hub and the follower there, one point per Step press, and a run of one revolution driven
// by a timer (one frame per tick) so the screen stays responsive and a second Run press stops it.
#include "platform/canvas_widget.h"
#include "plots/canvas.h"
#include "sizing/cam_drawing.h"
#include "sizing/screens/frm_animate.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/run_time_error.h"
#include "state/text_codec.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <climits>
#include <cmath>

namespace velmora {

namespace {
// One position: hub, follower at point index, and the surface turned to its cam angle.
void Draw_Position(frm_Animate& s, int index, int n) {
    Canvas& pic = *s.Cam_Picture;
    pic.Cls();
    DrawCamCore(pic);
    DrawFollower(pic, index, DS.BLUE, DS.Draw_Center_Y);
    Draw_Camsurface_Rotated(pic, DS.Cam_Data(Col_Cam_Angle, index), n, DS.Draw_Center_Y, DS.BLUE);
    // The plain form, as "0" at activation: no leading blank before positive angles.
    s.lbl_theta[0]->setText(QString::fromStdString(CStr(DS.Cam_Data(Col_Cam_Angle, index))));
    s.pct_Cam->update();
}
} // namespace

void frm_Animate::Stepit_Setup(int& index) {
    Trap("Stepit_Setup", [&] {
        Stepping = true;
        hsc_step->setMaximum(DS.Num_Points);
        if (index > DS.Num_Points || index < 0) index = 0;
        Stepit(index);
        hsc_step->setValue(index);
        ++index;
    });
    Stepping = false;
}

void frm_Animate::Stepit(int index) {
    Trap("Stepit", [&] {
        Run_Step_Deg = 5;
        Draw_Position(*this, index, Frame_Step(Run_Step_Deg));
    });
}

void frm_Animate::hsc_step_Change(int value) {
    if (Stepping) return;
    DS.Step_Index = value;
    if (DS.Step_Index > 0) Stepit(DS.Step_Index);
}

void frm_Animate::hsc_step_Scroll(int value) {
    Trap("hsc_step_scroll in frm_animate", [&] {
        DS.Step_Index = value;
        Stepit(DS.Step_Index);
    });
}

void frm_Animate::cmb_wait_Change() {
    const double v = Val(cmb_wait->currentText().toStdString());
    DS.Anim_Range =
        std::isfinite(v) && std::fabs(v) < 2147483647.0 ? static_cast<int32_t>(std::lround(v)) : 0;
}

// The pause between frames is Anim_Range * Anim_Speed counts; one count is taken as a
// microsecond, so the timer waits that long (at most ten seconds a frame). A product past the
// Long range is reported, as before, after the first frame.
void frm_Animate::cmd_Run_Click() {
    if (Running()) {
        Stop_Run();
        return;
    }
    Run_Step_Deg = 5;
    lbl_theta[0]->setText("0");
    Run_N = Frame_Step(Run_Step_Deg);
    Run_Next = 1;
    const long long pause = static_cast<long long>(DS.Anim_Range) * DS.Anim_Speed;
    Run_Pause = pause > INT32_MAX || pause < INT32_MIN ? -1 : static_cast<int32_t>(pause);
    if (DS.Num_Points < 1) return;
    cmd_Run->setText("&Stop");
    Run_Timer->start(Run_Pause > 0 ? static_cast<int>(std::min<int32_t>(Run_Pause / 1000, 10000))
                                   : 0);
    Run_Frame();
}

bool frm_Animate::Run_Frame() {
    if (Run_Next > DS.Num_Points) return false;
    const bool ok = Trap("Run_Cam", [&] {
        Draw_Position(*this, Run_Next, Run_N);
        Run_Next += Run_N;
        if (Run_Pause < 0) throw Run_Time_Error{6};
    });
    if (!ok) {
        // A failed run keeps the picture as drawn so far.
        Run_Timer->stop();
        cmd_Run->setText("&Run");
        Run_Next = DS.Num_Points + 1;
    }
    return ok;
}

// Ending or stopping a run shows the full cam drawing again.
void frm_Animate::Stop_Run() {
    const bool was_running = Running();
    Run_Timer->stop();
    cmd_Run->setText("&Run");
    if (was_running) {
        Run_Next = DS.Num_Points + 1;
        lbl_theta[0]->setText("0");
        DrawProfile();
    }
}

bool frm_Animate::Running() const {
    return Run_Timer->isActive();
}

} // namespace velmora
