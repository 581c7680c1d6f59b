// A program with a polynomial segment from typed conditions and a B-spline segment with a moved
// knot, entered on the motion program, boundary-condition and knot screens as a user would,
// computed by Calc All and accepted through the continuity report.
#include "support/fresh_state.h"
#include "support/shown.h"

#include "input_spline_script.h"

#include "engine/bspline_segments.h"
#include "engine/clear_segments.h"
#include "engine/poly_segments.h"
#include "input/frm_bounds.h"
#include "input/frm_inputdata.h"
#include "input/frm_knots.h"
#include "state/design_state.h"

#include <QTest>

#include <vector>

using namespace velmora;

class Input_Conditions_Test : public Program_Screen_Test {};

TEST_F(Input_Conditions_Test, Polynomial_And_Spline_Segments_From_Their_Screens) {
    frm_InputData& s = *screen;
    Type_Five_Segment_Program(s);

    Modal_Script script;
    auto zero_rates = [](frm_Bounds* b) {
        Type(b->txt_NoConds, "6");
        for (int row : {0, 9})
            for (int column : {1, 2}) Type(b->Bound(column, row), "0");
    };
    script.Then("frm_Bounds", [&](QWidget* w) {
        auto* b = static_cast<frm_Bounds*>(w);
        EXPECT_EQ(b->Bound(0, 9)->text(), "0.5");
        Type(b->txt_NoConds, "1");
        EXPECT_FALSE(b->cmd_Done->isEnabled());
        zero_rates(b);
        Type(b->Bound(3, 0), "0"); // a seventh condition
        EXPECT_FALSE(b->cmd_Done->isEnabled());
        b->Bound(3, 0)->clear();
        b->CheckBounds();
        ASSERT_TRUE(b->cmd_Done->isEnabled());
        QTest::mouseClick(b->cmd_Done, Qt::LeftButton);
    });
    script.Then("frm_Poly", [](QWidget* w) {
        QTest::mouseClick(w->findChild<QPushButton*>("cmd_Done"), Qt::LeftButton);
    });
    script.Then("frm_Bounds", [&](QWidget* w) {
        zero_rates(static_cast<frm_Bounds*>(w));
        QTest::mouseClick(static_cast<frm_Bounds*>(w)->cmd_Done, Qt::LeftButton);
    });
    script.Then("frm_Knots", [](QWidget* w) {
        auto* k = static_cast<frm_Knots*>(w);
        Type(k->txt_Order, "3");
        Type(k->txt_Order, "4");
        EXPECT_EQ(k->lbl_IntKnots->text(), "2");
        EXPECT_EQ(k->txt_Knot[0]->text(), "30");
        Type(k->txt_Knot[0], "70"); // beyond its right neighbour
        EXPECT_EQ(k->txt_Knot[0]->text(), "30");
        Type(k->txt_Knot[0], "40");
        QTest::mouseClick(k->cmd_Calc, Qt::LeftButton);
        ASSERT_TRUE(k->cmd_Done->isEnabled());
        QTest::mouseClick(k->cmd_Done, Qt::LeftButton);
    });
    QTest::mouseClick(s.cmd_CalcSeg[4], Qt::LeftButton); // Calc All opens with the last row
    QTest::mouseClick(s.cmd_CalcAll, Qt::LeftButton);
    EXPECT_TRUE(script.Steps.empty());

    std::vector<std::string> texts;
    for (const auto& box : Port->Boxes) texts.push_back(box.Text);
    const std::vector<std::string> expected = {
        "Number of Conditions Requested must be a whole number from 2 to 40.\n\"1\" is outside "
        "that range.",
        "You have input more boundary conditions than specified",
        "Spline Order must be a whole number from 4 to 6.\n\"3\" is outside that range.",
        " Knot values must be in ascending order, left to right.  Please redo."};
    EXPECT_EQ(texts, expected);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(DS.SegDone[i]) << i;
    EXPECT_TRUE(s.cmd_Done->isEnabled());

    // The 3-4-5 polynomial from 1 down to 0.5: 1 - 0.5 (10 x^3 - 15 x^4 + 6 x^5).
    EXPECT_NEAR(DS.Coefficient(1, 3), 1.0f, 1e-5);
    EXPECT_NEAR(DS.Coefficient(4, 3), -5.0f, 1e-4);
    EXPECT_NEAR(DS.Coefficient(5, 3), 7.5f, 1e-4);
    EXPECT_NEAR(DS.Coefficient(6, 3), -3.0f, 1e-4);
    const double x = 22.0 / 45;
    EXPECT_NEAR(DS.Cam_Data(1, 157), 1 - 0.5 * x * x * x * (10 - 15 * x + 6 * x * x), 1e-5);
    EXPECT_NEAR(DS.Cam_Data(1, 180), 0.5, 1e-5);
    // The spline meets its conditions with the moved knot.
    EXPECT_EQ(DS.Knots(5, 4), 40.0f);
    EXPECT_NEAR(DS.Cam_Data(1, 270), 0.2, 1e-4);
    EXPECT_NEAR(DS.Cam_Data(2, 180), 0.0, 1e-4);

    // The engine computes the same spline from the same conditions and knots.
    std::vector<float> shown;
    for (int p = 180; p <= 270; ++p) shown.push_back(DS.Cam_Data(1, p));
    for (int p = 180; p <= 270; ++p) DS.Cam_Data(1, p) = -99;
    DS.Seg = 4;
    DS.Num_Conds = 6;
    Show(Poly_Bounds_Setup(DS, DS.Seg));
    ASSERT_TRUE(Shown_Result(CalcSplines(DS, DS.Seg)).Solved());
    for (int p = 180; p <= 270; ++p) EXPECT_EQ(shown[p - 180], DS.Cam_Data(1, p)) << p;

    // Calc All again reopens both screens with their six conditions counted: Next is open at
    // once, nothing retyped.
    for (const char* screen_name : {"frm_Bounds", "frm_Poly", "frm_Bounds", "frm_Knots"})
        script.Then(screen_name, [screen_name](QWidget* w) {
            if (std::string(screen_name) == "frm_Bounds") {
                auto* b = static_cast<frm_Bounds*>(w);
                EXPECT_EQ(b->txt_NoConds->text(), "6");
                EXPECT_EQ(b->lbl_Selected->text(), "6");
                EXPECT_TRUE(b->cmd_Done->isEnabled());
            }
            if (std::string(screen_name) == "frm_Knots")
                QTest::mouseClick(w->findChild<QPushButton*>("cmd_Calc"), Qt::LeftButton);
            QTest::mouseClick(w->findChild<QPushButton*>("cmd_Done"), Qt::LeftButton);
        });
    Port->Boxes.clear();
    QTest::mouseClick(s.cmd_CalcAll, Qt::LeftButton);
    EXPECT_TRUE(script.Steps.empty());
    EXPECT_TRUE(Port->Boxes.empty());
    for (int p = 180; p <= 270; ++p) EXPECT_EQ(shown[p - 180], DS.Cam_Data(1, p)) << p;

    // Next goes through the continuity report, whose leaving check accepts the program.
    script.Then("frm_Continuity", [](QWidget* w) {
        QTest::mouseClick(w->findChild<QPushButton*>("cmd_Done"), Qt::LeftButton);
    });
    Port->Boxes.clear();
    const int design = DS.Design_No;
    QTest::mouseClick(s.cmd_Done, Qt::LeftButton);
    EXPECT_TRUE(script.Steps.empty());
    EXPECT_EQ(DS.Design_No, design); // the first design of a run keeps its number, No. 1
    EXPECT_NEAR(DS.MaxLift, 1.0, 1e-5);
}
