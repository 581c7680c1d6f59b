// Fixture of the linkage screen tests: the home screen's fourbar example (computed and sized),
// the picker and linkage screens with recording pictures, and the fourbar's independent geometry
// (circle intersections) in the cam's frame.
#pragma once

#include "shell_fixture.h"

#include "linkage/linkage_drawing.h"
#include "linkage/screens/frm_linkage.h"
#include "linkage/screens/frm_linkage_type.h"
#include "platform/canvas_widget.h"
#include "plots/recording_canvas.h"
#include "state/design_state.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <optional>

using namespace velmora;

struct Link_XY {
    double x = 0, y = 0;
};

// Intersection of the circles (c1, r1) and (c2, r2) on the left (left = true) or right of the
// directed line c1 -> c2; nothing when they do not meet.
inline std::optional<Link_XY> Circles_Meet(Link_XY c1, double r1, Link_XY c2, double r2,
                                           bool left) {
    const double dx = c2.x - c1.x, dy = c2.y - c1.y, D = std::hypot(dx, dy);
    if (D > r1 + r2 || D < std::fabs(r1 - r2) || D == 0) return std::nullopt;
    const double along = (r1 * r1 - r2 * r2 + D * D) / (2 * D);
    const double h = std::sqrt(std::max(0.0, r1 * r1 - along * along));
    const double ux = dx / D, uy = dy / D, side = left ? 1 : -1;
    return Link_XY{c1.x + along * ux - side * h * uy, c1.y + along * uy + side * h * ux};
}

class Link_Screens : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        DS.File_Saved = true;
        Home().Run_Example(5); // "4-bar Linkage"
        ASSERT_TRUE(DS.Sized);
        DS.File_Saved = false;
        Port->Boxes.clear();
        Opened.clear();
        Screen().Picture = &Rec;
    }
    void TearDown() override {
        Screen().Picture = &Screen().pct_Cam->Surface();
        Screen().hide();
        Linkage_Type_Screen().hide();
        Shell::TearDown();
    }
    static frm_Linkage& Screen() { return Linkage_Screen(); }

    // The user's way in: the home screen's Linkage button, the fourbar picked, Next.
    void Open_Fourbar() {
        Home().cmd_Linkage->click();
        ASSERT_EQ(Opened, std::vector<std::string>{"frm_LinkageType"});
        auto& picker = Linkage_Type_Screen();
        picker.opt_PickPlot[0]->click();
        picker.cmd_Done->click();
        ASSERT_EQ(Opened.back(), "frm_Linkage");
        Screen().show(); // the modal show the fixture recorded
    }
    void Type_Field(int n, const QString& text) {
        QLineEdit* t = Screen().txt_Linkout[n];
        t->setText(text);
        emit t->editingFinished();
    }

    // Crank pin A and rocker pin B of cam point p in the cam's frame, from the arm angle alone.
    std::optional<std::pair<Link_XY, Link_XY>> Closed_Form(int p, bool open) const {
        const double deg = M_PI / 180;
        const double arm = std::atan2(DS.Roller_Start_Y - DS.ArmY, DS.Roller_Start_X - DS.ArmX);
        const double crank = arm + (DS.ArmDirect * DS.Cam_Data(1, p) - DS.Delta2) * deg;
        const Link_XY O2{DS.ArmX, DS.ArmY}, O4{DS.O4x, DS.O4y};
        const Link_XY A{O2.x + DS.Link_2 * std::cos(crank), O2.y + DS.Link_2 * std::sin(crank)};
        const auto B = Circles_Meet(A, DS.Link_3, O4, DS.Link_4, open);
        if (!B) return std::nullopt;
        return std::make_pair(A, *B);
    }

    Recording_Canvas Rec{511, 507};
};
