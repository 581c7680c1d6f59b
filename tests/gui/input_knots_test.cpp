// The knot editor as a user works it: the order typed (refused orders and what takes their
// place), knots typed (refused values keep the last good one), knots selected and moved with the
// mouse on the plots, Autocalc, and the states of the buttons around a calculation.
#include "design/spline_fixture.h"

#include "input/frm_knots.h"
#include "input/knot_picture.h"
#include "input_spline_script.h"
#include "platform/run_modal.h"
#include "screen_walk_checks.h"
#include "state/numeric.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <memory>

using namespace velmora;

namespace {
// The order box's rule: a whole number from 4 to the conditions (at most 26).
std::string Order_Refused(int top, const char* typed, const char* why) {
    return "Spline Order must be a whole number from 4 to " + std::to_string(top) + ".\n\"" +
           typed + "\" " + why;
}
const std::string Too_Many_Knots =
    "This program can only handle cases with 17 or fewer interior knots.\r"
    "Increase the order of your spline to reduce the number of interior knots required.\r"
    "Alternatively, you may go back to the boundary condition form and add more boundary "
    "conditions which will reduce the number of interior knots for a given spline order.";
// A knot box's rule: a number within the segment (beta 90 here).
std::string Knot_Refused(int row, const char* typed, const char* why) {
    return "Interior knot " + std::to_string(row + 1) + " must be a number from 0 to 90.\n\"" +
           typed + "\" " + why;
}
const std::string Not_Ascending =
    " Knot values must be in ascending order, left to right.  Please redo.";

// The pixel column of a cam angle on a picture scaled to the segment 90..180 (four-plot margins:
// 0.18 of the span to the left, 0.04 to the right).
int Column_Of(const QWidget* pict, double angle) {
    return static_cast<int>(std::lround((angle - 73.8) / 109.8 * pict->width()));
}
double Angle_Of(const QWidget* pict, int column) {
    return 73.8 + column * 109.8 / pict->width();
}
} // namespace

class Knot_Editor_Test : public Spline_Screen_Test {
protected:
    void SetUp() override {
        Spline_Screen_Test::SetUp();
        DS.Splines_Calculated[Spline_Seg] = false;
        DS.Knots_Changed = false;
        Open();
    }
    void TearDown() override {
        screen.reset();
        Spline_Screen_Test::TearDown();
    }
    void Open() {
        screen = std::make_unique<frm_Knots>();
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    }
    std::vector<std::string> Box_Texts() {
        std::vector<std::string> texts;
        for (const auto& box : Port->Boxes) texts.push_back(box.Text);
        return texts;
    }
    float Knot(int m) const { return DS.Knots(DS.Orders[Spline_Seg] + 1 + m, Spline_Seg); }
    int Visible_Rows() const {
        int n = 0;
        for (auto* box : screen->txt_Knot) n += box->isVisible();
        return n;
    }
    std::unique_ptr<frm_Knots> screen;
};

TEST_F(Knot_Editor_Test, Typed_Orders_Are_Checked_Against_Four_The_Conditions_And_The_Knot_Rows) {
    struct Case {
        int Conditions;
        std::vector<QString> Typed;
        int Order, Interior;
        std::vector<std::string> Boxes;
    };
    // Order 0: refused by the box's rule, the design and the box keep what they had.
    const char* const outside = "is outside that range.";
    const std::vector<Case> cases = {
        {6, {"3"}, 0, 0, {Order_Refused(6, "3", outside)}},
        {6, {"abc"}, 0, 0, {Order_Refused(6, "abc", "is not a number.")}},
        {6, {"7"}, 0, 0, {Order_Refused(6, "7", outside)}},
        {6, {"4.9"}, 0, 0, {Order_Refused(6, "4.9", "is not a whole number.")}},
        {21, {"4"}, 4, 17, {}},
        // No order accepted before: the smallest order that fits the 17 rows.
        {22, {"4"}, 5, 17, {Too_Many_Knots}},
        // The accepted order comes back.
        {22, {"7", "4"}, 7, 15, {Too_Many_Knots}},
        // The working table holds orders up to 26 whatever the number of conditions.
        {30, {"27"}, 0, 0, {Order_Refused(26, "27", outside)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Conditions);
        SCOPED_TRACE(c.Typed.back().toStdString());
        DS.Num_Conds = c.Conditions;
        DS.Seg_Num_Conds[Spline_Seg] = c.Conditions;
        Open();
        Port->Boxes.clear();
        const int order = DS.Orders[Spline_Seg];
        const QString shown = screen->txt_Order->text();
        for (const QString& t : c.Typed) Type(screen->txt_Order, t);
        EXPECT_EQ(Box_Texts(), c.Boxes);
        if (c.Order == 0) {
            EXPECT_EQ(DS.Orders[Spline_Seg], order);
            EXPECT_EQ(screen->txt_Order->text(), shown);
            continue;
        }
        EXPECT_EQ(DS.Orders[Spline_Seg], c.Order);
        // An order the screen refuses is replaced in the box; an accepted one stays as typed.
        if (!c.Boxes.empty()) {
            EXPECT_EQ(screen->txt_Order->text(), QString::number(c.Order));
        }
        EXPECT_EQ(std::max(0, DS.Interior_Knots[Spline_Seg]), c.Interior);
        // The order put in the box is accepted by Enter, and its knot rows come up.
        Port->Boxes.clear();
        QTest::keyClick(screen->txt_Order, Qt::Key_Return);
        EXPECT_TRUE(Port->Boxes.empty());
        EXPECT_EQ(DS.Orders[Spline_Seg], c.Order);
        EXPECT_TRUE(screen->Fra_Knots->isVisible());
        EXPECT_EQ(Visible_Rows(), c.Interior);
    }
}

// Min and Max show the orders the segment allows, never Max below Min: up to the conditions, at
// most 26; with fewer than four conditions (two, as a segment without conditions counts) no
// order exists, so the order box is closed and the screen says four conditions are needed.
TEST_F(Knot_Editor_Test, Order_Range_Shown_Is_One_The_Segment_Allows) {
    const struct {
        int Conditions;
        const char* Max;
        bool Open;
    } cases[] = {{2, "", false}, {3, "", false}, {4, "4", true}, {9, "9", true}, {30, "26", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Conditions);
        for (bool calculated : {false, true}) {
            DS.Num_Conds = c.Conditions;
            DS.Seg_Num_Conds[Spline_Seg] = c.Conditions;
            DS.Splines_Calculated[Spline_Seg] = calculated;
            Open();
            EXPECT_EQ(screen->lbl_MinOrder->text(), "4");
            EXPECT_EQ(screen->lbl_MaxOrder->text().toStdString(), c.Max);
            EXPECT_EQ(screen->txt_Order->isEnabled(), c.Open);
            EXPECT_EQ(screen->lbl_TooFewConds->isVisible(), !c.Open);
            if (!c.Open) {
                EXPECT_FALSE(screen->cmd_Calc->isEnabled());
                EXPECT_FALSE(screen->Fra_Knots->isVisible());
                EXPECT_TRUE(screen->cmd_Back->isEnabled());
            }
        }
    }
}

TEST_F(Knot_Editor_Test, Typed_Knots_That_Are_Refused_Keep_The_Last_Good_Value) {
    Type(screen->txt_Order, "4");
    ASSERT_EQ(screen->txt_Knot[0]->text(), "30");
    ASSERT_EQ(screen->txt_Knot[1]->text(), "60");
    ASSERT_TRUE(screen->chk_Even->isChecked());
    struct Case {
        int Row;
        QString Typed;
        float Kept;
        std::string Box; // empty: accepted
    };
    const char* const outside = "is outside that range.";
    const std::vector<Case> cases = {
        {0, "-5", 30, Knot_Refused(0, "-5", outside)},
        {0, "abc", 30, Knot_Refused(0, "abc", "is not a number.")},
        {0, "12 deg", 30, Knot_Refused(0, "12 deg", "is not a number.")},
        {0, "70", 30, Not_Ascending},
        {1, "95", 60, Knot_Refused(1, "95", outside)},
        {1, "1e9", 60, Knot_Refused(1, "1e9", outside)},
        {0, "60", 60, ""},
        {1, "60", 60, ""}, // equal to a neighbour: accepted
        {0, "25.5", 25.5f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        Port->Boxes.clear();
        Type(screen->txt_Knot[c.Row], c.Typed);
        EXPECT_EQ(Knot(c.Row), c.Kept);
        EXPECT_EQ(screen->txt_Knot[c.Row]->text(), QString::number(c.Kept));
        if (c.Box.empty()) {
            EXPECT_TRUE(Port->Boxes.empty());
            EXPECT_FALSE(DS.EvenKnots[Spline_Seg]);
            EXPECT_FALSE(screen->chk_Even->isChecked());
        } else {
            EXPECT_EQ(Box_Texts(), std::vector<std::string>{c.Box});
        }
        // Whatever was refused, Calculate is there for the knots the editor holds.
        EXPECT_TRUE(screen->cmd_Calc->isEnabled());
    }
    // Even Knots puts them back at a third and two thirds of the segment.
    screen->chk_Even->click();
    EXPECT_EQ(Knot(0), 30.0f);
    EXPECT_EQ(Knot(1), 60.0f);
    EXPECT_TRUE(DS.EvenKnots[Spline_Seg]);
}

TEST_F(Knot_Editor_Test, Single_Interior_Knot_Must_Stay_Within_The_Segment) {
    Collect({{0, 0, "0"}, {0, 1, "0"}, {0, 2, "0"}, {9, 0, "1"}, {9, 1, "0"}});
    Open();
    Type(screen->txt_Order, "4");
    ASSERT_EQ(DS.Interior_Knots[Spline_Seg], 1);
    Port->Boxes.clear();
    Type(screen->txt_Knot[0], "120");
    EXPECT_EQ(Box_Texts(),
              std::vector<std::string>{Knot_Refused(0, "120", "is outside that range.")});
    EXPECT_EQ(Knot(0), 45.0f);
    Type(screen->txt_Knot[0], "89");
    EXPECT_EQ(Knot(0), 89.0f);
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    EXPECT_TRUE(DS.Splines_Calculated[Spline_Seg]);
}

TEST_F(Knot_Editor_Test, Plain_Clicks_Move_The_Selected_Knot_Within_The_Segment) {
    Type(screen->txt_Order, "4");
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    ASSERT_TRUE(screen->cmd_Done->isEnabled());
    // Angles given exactly, as the picture's MouseDown receives them.
    struct Case {
        int Selected;
        double Cam_Angle;
        float Knot;
    };
    const std::vector<Case> cases = {
        {0, 147.26, 57.3f}, // the click's angle from the segment's start, to a tenth
        {0, 90.5, 1.0f},    // within a step of the start: one step in
        {1, 179.5, 89.0f},  // within a step of the end: one step short of it
        {1, 200.0, 89.0f},  // beyond the end
        {0, 60.0, 1.0f},    // before the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Cam_Angle);
        screen->opt_knot_Click(c.Selected);
        screen->pct_Plot_MouseDown(false, c.Cam_Angle);
        EXPECT_EQ(Knot(c.Selected), c.Knot);
        EXPECT_EQ(screen->txt_Knot[c.Selected]->text(), QString::number(c.Knot));
    }
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Knot_Editor_Test, Shift_Click_Selects_The_Knot_Within_One_Step_Of_Its_Line) {
    Type(screen->txt_Order, "4");
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    QWidget* pict = screen->pct_Plot[2];
    const int y = pict->height() / 2;
    screen->opt_knot_Click(0);
    // The line of the second knot stands at 150 degrees.
    QTest::mouseClick(pict, Qt::LeftButton, Qt::ShiftModifier, QPoint(Column_Of(pict, 150.4), y));
    EXPECT_EQ(screen->Selected_Knot, 1);
    EXPECT_TRUE(screen->opt_knot[1]->isChecked());
    // Halfway between the knots nothing is selected and nothing moves.
    QTest::mouseClick(pict, Qt::LeftButton, Qt::ControlModifier, QPoint(Column_Of(pict, 135), y));
    EXPECT_EQ(screen->Selected_Knot, 1);
    EXPECT_EQ(Knot(0), 30.0f);
    EXPECT_EQ(Knot(1), 60.0f);
    // With a step of 0.125 degrees the tolerance is as narrow.
    DS.Deltatheta = 0.125f;
    screen->pct_Plot_MouseDown(true, 90 + 30.1);
    EXPECT_EQ(screen->Selected_Knot, 0);
    screen->opt_knot_Click(1);
    screen->pct_Plot_MouseDown(true, 90 + 30.2);
    EXPECT_EQ(screen->Selected_Knot, 1);
}

TEST_F(Knot_Editor_Test, Dragging_A_Knot_Line_Moves_The_Knot_Where_It_Is_Let_Go) {
    Type(screen->txt_Order, "4");
    screen->chk_Autocalc->click(); // calculates at once, and after every accepted change
    ASSERT_TRUE(DS.Splines_Calculated[Spline_Seg]);
    const float s_before = DS.Cam_Data(1, 110);
    QWidget* pict = screen->pct_Plot[0];
    const int y = pict->height() / 3;
    const int from = Column_Of(pict, 120), to = Column_Of(pict, 108);
    QTest::mousePress(pict, Qt::LeftButton, Qt::ShiftModifier, QPoint(from, y));
    QTest::mouseMove(pict, QPoint((from + to) / 2, y));
    QTest::mouseMove(pict, QPoint(to, y));
    QTest::mouseRelease(pict, Qt::LeftButton, Qt::NoModifier, QPoint(to, y));
    const double expected = FNRound(Angle_Of(pict, to) - 90, 1);
    EXPECT_NEAR(Knot(0), expected, 1e-5);
    EXPECT_NEAR(Knot(0), 18, 0.25);
    EXPECT_EQ(Knot(1), 60.0f);
    EXPECT_FALSE(screen->chk_Even->isChecked());
    // Autocalc computed the spline on the moved knot: it still meets its conditions.
    EXPECT_NE(DS.Cam_Data(1, 110), s_before);
    EXPECT_NEAR(DS.Cam_Data(1, 90), 0, 1e-5);
    EXPECT_NEAR(DS.Cam_Data(1, 180), 1, 1e-5);
    // A drag past the other knot is refused and the knot stays where it was.
    const float kept = Knot(0);
    QTest::mousePress(pict, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(Column_Of(pict, 90 + kept), y));
    QTest::mouseRelease(pict, Qt::LeftButton, Qt::NoModifier, QPoint(Column_Of(pict, 165), y));
    EXPECT_EQ(Knot(0), kept);
    EXPECT_EQ(Box_Texts(), std::vector<std::string>{Not_Ascending});
}

TEST_F(Knot_Editor_Test, Buttons_Follow_The_State_Of_The_Spline) {
    // A new spline: nothing to calculate, plot or show until an order is accepted.
    for (QPushButton* b : {screen->cmd_Calc, screen->cmd_Plot, screen->cmd_Show, screen->cmd_Done})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(screen->Fra_Knots->isVisible());
    // Clicks on the pictures before the first plot move nothing.
    QTest::mouseClick(screen->pct_Plot[0], Qt::LeftButton);
    Type(screen->txt_Order, "4");
    EXPECT_TRUE(screen->cmd_Calc->isEnabled());
    EXPECT_FALSE(screen->cmd_Show->isEnabled());
    QTest::mouseClick(screen->pct_Plot[0], Qt::LeftButton);
    EXPECT_EQ(Knot(0), 30.0f);
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    for (QPushButton* b : {screen->cmd_Plot, screen->cmd_Show, screen->cmd_Done})
        EXPECT_TRUE(b->isEnabled());
    QTest::mouseClick(screen->cmd_Show, Qt::LeftButton);
    EXPECT_EQ(screen->Model.pnl_Ymax[0], "1.00");
    // The numbers stand on the picture itself, in red beside the axis as on every picture plot.
    const QImage& image = screen->pct_Plot[0]->Image();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 4; ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 110 && c.blue() < 110;
        }
    EXPECT_GT(red, 10);
    // Reopened on the computed spline: its order and knots, Replot, Show and Next disabled...
    screen->hide();
    screen->show();
    EXPECT_EQ(screen->txt_Order->text(), "4");
    EXPECT_EQ(screen->txt_Knot[1]->text(), "60");
    for (QPushButton* b : {screen->cmd_Plot, screen->cmd_Show, screen->cmd_Done})
        EXPECT_FALSE(b->isEnabled());
    // ...unless Autocalc is on, which recalculates at once.
    screen->chk_Autocalc->setChecked(true);
    screen->hide();
    screen->show();
    for (QPushButton* b : {screen->cmd_Plot, screen->cmd_Show, screen->cmd_Done})
        EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(Port->Boxes.empty());
}

// The plots and the spline's pictures of its basis functions are drawn again whenever the screen
// changes size, smaller or larger, and when the screen is shown at the size it is built at.
TEST_F(Knot_Editor_Test, Pictures_Are_Drawn_Again_At_Every_Size) {
    Type(screen->txt_Order, "4");
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    const QSize built(800, 648);
    for (QPushButton* view : {screen->cmd_Plot, screen->cmd_Show}) {
        QTest::mouseClick(view, Qt::LeftButton);
        for (const QSize size : {QSize(1200, 900), built, QSize(1000, 700)}) {
            SCOPED_TRACE(view->text().toStdString() + " at " + std::to_string(size.width()));
            screen->resize(size);
            Settle_Screens();
            EXPECT_TRUE(Blank_Pictures(*screen).empty());
            for (const Screen_Fault& f : Clipped_Texts(*screen))
                ADD_FAILURE() << f.Widget << ": " << f.What;
        }
    }
}

TEST_F(Knot_Editor_Test, Failed_Solve_Clears_The_Plots_And_Disables_What_Needs_Them) {
    // Position conditions at 10, 20, 30 and 40 degrees cannot be met with both interior knots
    // near the end: the collocation is singular.
    Collect({{0, 0, "0"}, {1, 0, "0.1"}, {2, 0, "0.2"}, {3, 0, "0.3"}, {4, 0, "0.4"}, {9, 0, "1"}},
            {{1, "10"}, {2, "20"}, {3, "30"}, {4, "40"}});
    Open();
    Type(screen->txt_Order, "4");
    Type(screen->txt_Knot[1], "88");
    Type(screen->txt_Knot[0], "85");
    Port->Boxes.clear();
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("There is a zero value on diagonal in column ", 0), 0u);
    EXPECT_EQ(Port->Boxes[1].Text, "There has been an error in the calculation of the \r"
                                   "spline data with your choice of knot locations.\r\r"
                                   "Please review your data and try again.");
    for (QPushButton* b : {screen->cmd_Plot, screen->cmd_Show, screen->cmd_Done})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(DS.Splines_Calculated[Spline_Seg]);
    EXPECT_TRUE(screen->Model.pnl_Ymax[0].empty());
}

TEST_F(Knot_Editor_Test, Help_Boxes_And_Their_Texts) {
    DS.Num_Conds = 6;
    screen->mnu_Orderhelp->trigger();
    screen->mnu_Knothelp->trigger();
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_NE(Port->Boxes[0].Text.find("which for this design is 6. \r"), std::string::npos);
    EXPECT_EQ(Port->Boxes[1].Text.rfind("To move the interior knot locations you may:\r\r", 0), 0u);
    for (const auto& box : Port->Boxes) EXPECT_EQ(box.Style, vbOKOnly + vbQuestion);
}

TEST_F(Knot_Editor_Test, Number_Boxes_Select_Their_Text_On_Focus) {
    Type(screen->txt_Order, "4");
    screen->activateWindow();
    QLineEdit* box = screen->txt_Knot[1];
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->selectedText() == "60"; }, 2000));
}
