// A whole motion program typed as a user would: a modified-sine rise, a dwell, a polynomial
// segment from typed conditions, a B-spline segment whose knots are dragged with the mouse, and a
// modified-sine fall; computed by Calc All, accepted through the continuity report, and checked
// against the same program computed directly through the engine.
#include "engine/engine_fixture.h"
#include "support/shown.h"

#include "engine/bspline_segments.h"
#include "engine/clear_segments.h"
#include "engine/poly_segments.h"
#include "input/frm_bounds.h"
#include "input/frm_continuity.h"
#include "input/frm_inputdata.h"
#include "input/frm_knots.h"
#include "input/frm_poly.h"
#include "input/knot_picture.h"
#include "input_spline_script.h"
#include "platform/canvas_widget.h"
#include "plots/recording_canvas.h"
#include "state/design_state.h"
#include "state/numeric.h"

#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

using namespace velmora;

namespace {
// The spline segment runs from 180 to 270 degrees; its pictures span it with the four-plot
// margins, 0.18 of the span to the left and 0.04 to the right.
constexpr double Window_Left = 180 - 0.18 * 90, Window_Span = 1.22 * 90;

int Column_Of(const QWidget* pict, double angle) {
    return static_cast<int>(std::lround((angle - Window_Left) / Window_Span * pict->width()));
}
// Where a knot lands when let go at a pixel column: the angle from the segment's start, to a
// tenth of a degree.
double Knot_At(const QWidget* pict, int column) {
    const double from_start = Window_Left + column * Window_Span / pict->width() - 180;
    const double tenths = from_start * 10;
    // Far from a half tenth, so the rounding of the screen and of this test cannot differ.
    EXPECT_GT(std::fabs(tenths - std::floor(tenths) - 0.5), 0.01);
    return std::floor(tenths + 0.5) / 10;
}

void Drag(QWidget* pict, int from, int to) {
    const int y = pict->height() / 2;
    QTest::mousePress(pict, Qt::LeftButton, Qt::ShiftModifier, QPoint(from, y));
    QTest::mouseMove(pict, QPoint((from + to) / 2, y));
    QTest::mouseMove(pict, QPoint(to, y));
    QTest::mouseRelease(pict, Qt::LeftButton, Qt::NoModifier, QPoint(to, y));
}

constexpr int Columns[] = {0, 1, 2, 3, 4, 17};
} // namespace

class Spline_Program_Test : public Program_Screen_Test {};

TEST_F(Spline_Program_Test, Typed_Program_With_Dragged_Knots_Matches_The_Engine) {
    frm_InputData& s = *screen;
    Type_Five_Segment_Program(s);

    Modal_Script script;
    auto zero_rates = [](frm_Bounds* b) {
        Type(b->txt_NoConds, "6");
        for (int row : {0, 9})
            for (int column : {1, 2}) Type(b->Bound(column, row), "0");
    };
    Recording_Canvas conditions(430, 380), coefficients(320, 380);
    std::vector<std::string> poly_table;
    script.Then("frm_Bounds", [&](QWidget* w) {
        auto* b = static_cast<frm_Bounds*>(w);
        Type(b->txt_NoConds, "abc"); // text in a number box
        Type(b->txt_NoConds, "41");
        zero_rates(b);
        Type(b->Bound(3, 0), "0"); // a seventh condition
        EXPECT_FALSE(b->cmd_Done->isEnabled());
        b->Bound(3, 0)->clear();
        b->CheckBounds();
        ASSERT_TRUE(b->cmd_Done->isEnabled());
        Poly_Screen().Pictures = {&conditions, &coefficients};
        QTest::mouseClick(b->cmd_Done, Qt::LeftButton);
    });
    script.Then("frm_Poly", [&](QWidget* w) {
        poly_table = Texts(coefficients);
        // The screen outlives the test: it draws on its own pictures again.
        for (int i = 0; i < 2; ++i)
            Poly_Screen().Pictures[i] = &Poly_Screen().pct_Poly[i]->Surface();
        QTest::mouseClick(w->findChild<QPushButton*>("cmd_Done"), Qt::LeftButton);
    });
    script.Then("frm_Bounds", [&](QWidget* w) {
        zero_rates(static_cast<frm_Bounds*>(w));
        QTest::mouseClick(static_cast<frm_Bounds*>(w)->cmd_Done, Qt::LeftButton);
    });
    double knot_1 = 0, knot_2 = 0;
    script.Then("frm_Knots", [&](QWidget* w) {
        auto* k = static_cast<frm_Knots*>(w);
        Type(k->txt_Order, "3");
        Type(k->txt_Order, "4");
        ASSERT_EQ(k->txt_Knot[0]->text(), "30");
        Type(k->txt_Knot[0], "abc"); // refused before the editor sees it: nothing changes
        EXPECT_EQ(k->txt_Knot[0]->text(), "30");
        Type(k->txt_Knot[0], "30");
        QTest::mouseClick(k->cmd_Calc, Qt::LeftButton);
        ASSERT_TRUE(k->cmd_Done->isEnabled());
        // Each interior knot taken by its line on a plot and dragged to its new place: the
        // first from 30 to about 40 degrees into the segment, the second from 60 to about 72.
        QWidget* s_plot = k->pct_Plot[0];
        QWidget* a_plot = k->pct_Plot[2];
        const int to_1 = Column_Of(s_plot, 220), to_2 = Column_Of(a_plot, 252);
        Drag(s_plot, Column_Of(s_plot, 210), to_1);
        Drag(a_plot, Column_Of(a_plot, 240), to_2);
        knot_1 = Knot_At(s_plot, to_1);
        knot_2 = Knot_At(a_plot, to_2);
        EXPECT_EQ(k->txt_Knot[0]->text().toDouble(), knot_1);
        EXPECT_EQ(k->txt_Knot[1]->text().toDouble(), knot_2);
        QTest::mouseClick(k->cmd_Calc, Qt::LeftButton);
        ASSERT_TRUE(k->cmd_Done->isEnabled());
        QTest::mouseClick(k->cmd_Done, Qt::LeftButton);
    });
    QTest::mouseClick(s.cmd_CalcSeg[4], Qt::LeftButton); // Calc All opens with the last row
    QTest::mouseClick(s.cmd_CalcAll, Qt::LeftButton);
    ASSERT_TRUE(script.Steps.empty());
    EXPECT_NEAR(knot_1, 40, 0.3);
    EXPECT_NEAR(knot_2, 72, 0.3);

    std::vector<std::string> texts;
    for (const auto& box : Port->Boxes) texts.push_back(box.Text);
    const std::string count =
        "Number of Conditions Requested must be a whole number from 2 to 40.\n";
    const std::vector<std::string> expected = {
        count + "\"abc\" is not a number.", count + "\"41\" is outside that range.",
        "You have input more boundary conditions than specified",
        "Spline Order must be a whole number from 4 to 6.\n\"3\" is outside that range.",
        "Interior knot 1 must be a number from 0 to 90.\n\"abc\" is not a number."};
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(Has_Line(poly_table, "Coefficient"));
    // The results table as Calc All left it.
    const int points = DS.Num_Points;
    const int time_base = DS.Time_Base;
    const float omega = DS.Omega;
    ASSERT_EQ(points, 360);
    std::vector<std::vector<float>> shown;
    for (int col : Columns) {
        shown.emplace_back();
        for (int r = 0; r <= points; ++r) shown.back().push_back(DS.Cam_Data(col, r));
    }

    for (int i = 0; i < 5; ++i) EXPECT_TRUE(DS.SegDone[i]) << i;

    // Next: the continuity report, drawn, then accepted.
    Recording_Canvas report(760, 380);
    std::vector<std::string> report_texts;
    script.Then("frm_Continuity", [&](QWidget* w) {
        auto* c = static_cast<frm_Continuity*>(w);
        c->Picture = &report;
        QTest::mouseClick(c->cmd_Redraw, Qt::LeftButton);
        report_texts = Texts(report);
        c->Picture = &c->pct_Continuity->Surface();
        QTest::mouseClick(c->cmd_Done, Qt::LeftButton);
    });
    Port->Boxes.clear();
    QTest::mouseClick(s.cmd_Done, Qt::LeftButton);
    ASSERT_TRUE(script.Steps.empty());
    EXPECT_TRUE(Has_Line(report_texts, "Resulting Boundary Values at Segment Interfaces"));
    EXPECT_NEAR(DS.MaxLift, 1.0, 1e-5);
    // Next keeps S, V, A and J (it clears the columns computed from them).
    for (size_t c = 0; c < 5; ++c)
        for (int r = 0; r <= points; ++r) ASSERT_EQ(shown[c][r], DS.Cam_Data(Columns[c], r));

    // The same program straight through the engine.

    Engine_Test::TearDown();
    Engine_Test::SetUp();
    Use_Step(1);
    Use_Speed(time_base, omega);
    Lay_Out({{"R", "MS", 90, 1, 0},
             {"D", "DW", 45, 1, 0},
             {"P", "PO", 45, 0.5f, 0},
             {"S", "BS", 90, 0.3f, 0},
             {"F", "MS", 90, 0.2f, 0}});
    ASSERT_TRUE(Calc(1));
    ASSERT_TRUE(Calc(2));
    for (int seg : {3, 4}) {
        for (int r : {0, 9}) DS.V_boundary_cond(seg, r) = DS.A_boundary_cond(seg, r) = "0";
        DS.No_of_Conditions[seg] = "6";
    }
    DS.S_boundary_cond(3, 0) = "1", DS.S_boundary_cond(3, 9) = "0.5";
    DS.S_boundary_cond(4, 0) = "0.5", DS.S_boundary_cond(4, 9) = "0.2";
    DS.Lift = 0.5f;
    ASSERT_TRUE(Shown(Solve_Polynomial_Segment(DS, 3)));
    DS.Seg = 4;
    DS.Lift = 0.3f;
    DS.Num_Conds = 6;
    Show(Poly_Bounds_Setup(DS, DS.Seg));
    ASSERT_TRUE(DS.Bounds_Solved);
    DS.Orders[4] = 4;
    DS.Number_of_Knots[4] = 10;
    DS.Interior_Knots[4] = 2;
    Boundary_Knots(DS, DS.Seg);
    DS.Knots(5, 4) = static_cast<float>(knot_1);
    DS.Knots(6, 4) = static_cast<float>(knot_2);
    ASSERT_TRUE(Shown_Result(CalcSplines(DS, DS.Seg)).Solved());
    ASSERT_TRUE(Calc(5));
    for (size_t c = 0; c < std::size(Columns); ++c)
        for (int r = 0; r <= points; ++r)
            ASSERT_FLOAT_EQ(shown[c][r], DS.Cam_Data(Columns[c], r))
                << "column " << Columns[c] << " row " << r;
    // The program meets its joints: the spline starts where the polynomial ends and ends
    // where the fall starts.
    EXPECT_NEAR(DS.Cam_Data(1, 180), 0.5, 1e-5);
    EXPECT_NEAR(DS.Cam_Data(1, 270), 0.2, 1e-5);
}
