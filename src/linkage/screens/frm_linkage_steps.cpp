// Stepping, the timed scroll-bar animation, "Step Every" and the Shift-drag of link 2 on the
// linkage screens.
#include "linkage/screens/frm_linkage.h"

#include "design/design_edits.h"
#include "linkage/link_arrays.h"
#include "linkage/linkage_drawing.h"
#include "linkage/linkage_state.h"
#include "linkage/position_driver.h"
#include "platform/canvas_widget.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
// Delay after a position drawn from the scroll bar: Anim_Range x Anim_Speed counts, one count a
// sixteen-thousandth of a millisecond, so the defaults give a tenth of a second. Formed in 64 bits
// so a large range cannot overflow.
int Animation_Delay_Ms() {
    const long long counts = static_cast<long long>(DS.Anim_Range) * DS.Anim_Speed;
    if (counts <= 0) return 0;
    return static_cast<int>(std::min<long long>(counts / 1638, 60000));
}

} // namespace

void frm_Linkage::Draw_Step(int p) {
    const std::string caption = velmora::Step_Linkage(*Picture, Model, p);
    if (!caption.empty()) lbl_theta->setText(QString::fromStdString(caption));
    pct_Cam->update();
}

void frm_Linkage::Step_Linkage_Setup(int& p) {
    Step_Setup_Active = true;
    Trap("Step_Linkage_Setup", [&] {
        auto& s = DS;
        if (s.Position_Solved) Linkage_Plot_Setup(*Picture, Model);
        const int mode = std::max(1, s.Link_Step_Mode);
        hsc_step->setMaximum(s.Num_Points / mode);
        if (p > s.Num_Points) p = 0;
        Draw_Step(p);
        hsc_step->setValue(p / mode);
        // Only solved rows are worth showing: with "Step Every" above 1 the step is that stride.
        p += mode;
    });
    Step_Setup_Active = false;
}

void frm_Linkage::Step_Reset() {
    Trap("Step_Reset", [this] {
        Draw_Step(0);
        Step_Index = 1;
        hsc_step->setValue(0);
        lbl_theta->setText("0");
    });
}

int frm_Linkage::Point_Of_Scroll(int value) const {
    return std::min(DS.Num_Points, value * std::max(1, DS.Link_Step_Mode));
}

void frm_Linkage::Scroll_Position(bool dragged) {
    if (!dragged && Step_Setup_Active && !Slider()) return;
    // Positions come no faster than the animation delay; the latest one waits for the timer.
    if (Animation_Timer->isActive()) {
        Pending_Scroll = hsc_step->value();
        return;
    }
    Trap(In_Screen(dragged ? "hsc_step_Scroll" : "hsc_step_Change"), [this, dragged] {
        if (DS.Position_Solved) Linkage_Plot_Setup(*Picture, Model);
        Step_Index = Point_Of_Scroll(hsc_step->value());
        if (Step_Index > 0 || dragged) Draw_Step(Step_Index);
        if (const int ms = Animation_Delay_Ms(); ms > 0) Animation_Timer->start(ms);
    });
}

void frm_Linkage::Animation_Tick() {
    if (Pending_Scroll < 0) return;
    Pending_Scroll = -1;
    Scroll_Position(hsc_step->isSliderDown());
}

void frm_Linkage::Step_Every() {
    Trap(In_Screen("cmb_Steps_Change"), [this] {
        if (!Edit_Pending) return;
        Edit_Linkage([this] { Take_Step_Every(); });
    });
}

void frm_Linkage::Take_Step_Every() {
    auto& s = DS;
    const int was = s.Link_Step_Mode;
    const std::string text = cmb_Steps->currentText().trimmed().toStdString();
    const auto* hit = std::find(std::begin(Step_Choices), std::end(Step_Choices), text);
    Writing = true;
    if (hit != std::end(Step_Choices)) {
        s.Link_Step_Mode = std::stoi(text);
        cmb_Steps->setEditText(QString::fromStdString(text));
    } else {
        cmb_Steps->setEditText("1");
        s.Link_Step_Mode = 1;
        Writing = false;
        MsgBox("Please select one of the drop-down menu items for Steps", vbOKOnly + vbInformation);
    }
    Writing = false;
    s.Link_Steps = CInt(static_cast<double>(s.Num_Points) / s.Link_Step_Mode);
    Step_Setup_Active = true;
    hsc_step->setValue(0);
    hsc_step->setMaximum(s.Link_Steps);
    Step_Setup_Active = false;
    // The positions solved at the old stride are of no use at the new one; the same stride
    // picked again keeps them.
    if (s.Link_Step_Mode != was) Dimension_Link_Arrays(DS, s.Num_Points);
    Edit_Pending = false;
}

void frm_Linkage::Drag_To(double x, double y) {
    Trap(In_Screen("Mousemove"), [&] {
        auto& s = DS;
        if (!Slider()) Step_Reset();
        const float px = static_cast<float>(x);
        const float py = static_cast<float>(Link_Window().Draw_Center_Y - y);
        const float dx = px - s.ArmX, dy = py - s.ArmY;
        const double length = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
        const double angle = (s.Link_Input_Angle - Atan2(dx, dy)) * Rad_To_Deg;
        Writing = true;
        txt_Linkout[1]->setText(QString::fromStdString(CStr(FNRound(length, 3))));
        txt_Linkout[0]->setText(QString::fromStdString(CStr(FNRound(angle, 3))));
        Writing = false;
        Drag_Pending = true;
        // The picture follows the pointer with the dragged link while the design keeps its own
        // linkage: the fields are read and position 0 solved and drawn on a preview of the
        // linkage, which is put back as it was before anything else runs. Letting go takes it.
        Said said;
        {
            const Linkage_State design = DS;
            struct Put_Back {
                const Linkage_State& Design;
                Linkage_Screen_Input& Fields;
                ~Put_Back() {
                    const Linkage_Screen_Input shown = Fields;
                    static_cast<Linkage_State&>(DS) = Design;
                    Fields = shown;
                }
            } put_back{design, Model};
            Get_Fields();
            Connect_Status = Calc_One_Position(0, Model, said, Drawing());
        }
        pct_Cam->update();
        Show(said);
    });
}

void frm_Linkage::Drag_Release() {
    if (!Drag_Pending) return;
    Drag_Pending = false;
    Trap(In_Screen("Mousemove"), [this] {
        // The dragged link becomes the design's: what rested on the old one falls. Dragged back
        // to where it started, nothing changed.
        Edit_Linkage([this] { Get_Fields(); });
        Said said;
        Connect_Status = Calc_One_Position(0, Model, said, Drawing());
        Picture_Basis = Linkage_Inputs_Now();
        pct_Cam->update();
        Show(said);
    });
}

bool frm_Linkage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pct_Cam && event->type() == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->buttons() == Qt::LeftButton && m->modifiers() == Qt::ShiftModifier) {
            const QPointF pos = m->position();
            const Canvas& c = *Picture;
            const double x =
                c.ScaleLeft() + pos.x() / std::max(1, pct_Cam->width()) * c.ScaleWidth();
            const double y =
                c.ScaleTop() + pos.y() / std::max(1, pct_Cam->height()) * c.ScaleHeight();
            Drag_To(x, y);
        }
    }
    if (watched == pct_Cam && event->type() == QEvent::MouseButtonRelease) Drag_Release();
    if (event->type() == QEvent::FocusIn)
        for (auto* t : txt_Linkout)
            if (watched == t) QTimer::singleShot(0, t, [t] { t->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

} // namespace velmora
