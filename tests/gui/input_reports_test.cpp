// The reports of the motion input: the polynomial table drawn and printed, a failed solve that
// shows no table and changes nothing, the boundary-condition screen's close, print and help, and
// the continuity report drawn, printed and its leaving check with the rounding thresholds.
#include "engine/engine_fixture.h"

#include "engine/poly_segments.h"
#include "input/frm_bounds.h"
#include "input/frm_continuity.h"
#include "input/frm_inputdata.h"
#include "input/frm_poly.h"
#include "input_spline_script.h"
#include "platform/canvas_widget.h"
#include "platform/page_printer.h"
#include "plots/recording_canvas.h"
#include "print_fixture.h"
#include "state/design_state.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <sstream>

using namespace velmora;

namespace {
bool Is_Pdf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-" && f.size() > 500;
}
} // namespace

class Input_Reports_Test : public Engine_Test {
protected:
    void SetUp() override {
        Engine_Test::SetUp();
        Use_Step(1);
        Use_Speed(3, 1);
        ASSERT_TRUE(Folder.isValid());
        Pdf_Path = Folder.filePath("print.pdf");
        Pdf.emplace(Pdf_Path);
    }
    void TearDown() override {
        Pdf.reset();
        Engine_Test::TearDown();
    }
    // A polynomial segment of 90 degrees rising 0 to 2 with zero rates at both ends, then a dwell.
    void Rise_Polynomial() {
        Lay_Out({{"P", "PO", 90, 0}, {"D", "DW", 270, 2}});
        for (int r : {0, 9}) DS.V_boundary_cond(1, r) = DS.A_boundary_cond(1, r) = "0";
        DS.S_boundary_cond(1, 0) = "0";
        DS.S_boundary_cond(1, 9) = "2";
        DS.No_of_Conditions[1] = "6";
        ASSERT_TRUE(Shown(Solve_Polynomial_Segment(DS, 1)));
    }
    std::vector<std::string> Box_Texts() {
        std::vector<std::string> texts;
        for (const auto& box : Port->Boxes) texts.push_back(box.Text);
        return texts;
    }
    QTemporaryDir Folder;
    QString Pdf_Path;
    std::optional<Scoped_Print_To_Pdf> Pdf;
};

TEST_F(Input_Reports_Test, Polynomial_Table_Shows_The_Conditions_And_The_Closed_Form_Coefficients) {
    Rise_Polynomial();
    frm_Poly screen;
    Recording_Canvas conditions(430, 380), coefficients(320, 380);
    screen.Pictures = {&conditions, &coefficients};
    screen.show();
    const auto rows = Texts(conditions);
    EXPECT_TRUE(Has_Line(rows, "Boundary Conditions Imposed"));
    // Six conditions, start before end, each row S, V, A in turn.
    std::vector<std::pair<std::string, double>> imposed;
    for (const auto& l : rows) {
        std::istringstream in(l);
        std::string name;
        double theta = 0, fraction = 0, value = 0;
        if (in >> name >> theta >> fraction >> value) imposed.push_back({name, theta});
    }
    const std::vector<std::pair<std::string, double>> expected_rows = {
        {"Disp", 0}, {"Veloc", 0}, {"Accel", 0}, {"Disp", 90}, {"Veloc", 90}, {"Accel", 90}};
    EXPECT_EQ(imposed, expected_rows);
    // The 3-4-5 rise of 2: 20 x^3 - 30 x^4 + 12 x^5.
    const double expected[] = {0, 0, 0, 20, -30, 12};
    int k = 0;
    for (const auto& l : Texts(coefficients)) {
        std::istringstream in(l);
        double power = 0, coefficient = 0;
        if (!(in >> power >> coefficient)) continue;
        ASSERT_LT(k, 6);
        EXPECT_EQ(power, k);
        EXPECT_NEAR(coefficient, expected[k], 1e-3) << l;
        ++k;
    }
    EXPECT_EQ(k, 6);
    EXPECT_EQ(screen.lbl_SegData[0]->text(), "1");
    EXPECT_EQ(screen.lbl_SegData[2]->text(), "90");
    EXPECT_EQ(screen.lbl_SegData[3]->text(), "90");
    // The deferred redraw draws the table once more when the screen is on view: a coefficient
    // changed meanwhile shows.
    DS.Coefficient(6, 1) = 12.5f;
    EXPECT_TRUE(QTest::qWaitFor([&] { return Has_Line(Texts(coefficients), "12.5"); }, 5000));

    // Print Data: the printer dialog, then the table on paper; Cancel prints nothing.
    Port->Printer_Answers = {false};
    screen.cmd_Print->click();
    EXPECT_FALSE(QFile::exists(Pdf_Path));
    Port->Printer_Answers = {true};
    screen.cmd_Print->click();
    EXPECT_TRUE(Is_Pdf(Pdf_Path));
    // The paper holds the conditions and the coefficients as text.
    const std::string paper = Pdf_Text(Pdf_Path);
    EXPECT_NE(paper.find("Boundary Conditions Imposed"), std::string::npos) << paper;
    EXPECT_NE(paper.find("12.5"), std::string::npos) << paper;
    EXPECT_GT(Pdf_Ink(Pdf_Path), 0.002);

    // Copy: the screen's picture, and both tables as text with one cell per column.
    QApplication::clipboard()->clear();
    screen.cmd_Copy->click();
    EXPECT_EQ(QApplication::clipboard()->image().size(), screen.size());
    const QStringList copied = QApplication::clipboard()->text().split('\n');
    for (const char* line : {"Function\tTheta\t% Beta\tBoundary Cond.", "Disp\t90\t1\t2",
                             "Exponent\tCoefficient", "3\t20.000", "5\t12.500"})
        EXPECT_TRUE(copied.contains(line)) << line << "\n" << copied.join('\n').toStdString();
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Input_Reports_Test, Failed_Solve_Shows_No_Table_And_Changes_Nothing) {
    Rise_Polynomial();
    DS.No_of_Conditions[1].clear();
    frm_Bounds screen;
    int tables = 0;
    screen.Show_Poly_Table = [&] { ++tables; };
    screen.lbl_End->setText("90");
    screen.lbl_Segangle[0]->setText("0");
    DS.Seg = 1;
    DS.Polydone[1] = false;
    screen.show();
    // Two conditions: S at the start and A at the end; a line has no acceleration at all.
    Type(screen.txt_NoConds, "2");
    Type(screen.Bound(0, 0), "0");
    screen.Bound(0, 9)->clear();
    Type(screen.Bound(2, 9), "1");
    ASSERT_TRUE(screen.cmd_Done->isEnabled());
    const float s_before = DS.Cam_Data(1, 45), c4_before = DS.Coefficient(4, 1);
    Port->Boxes.clear();
    screen.cmd_Done->click();
    const auto boxes = Box_Texts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "There is a zero value on diagonal in column 2");
    EXPECT_EQ(boxes[1], " There has been an error in the calculation of your polynomial "
                        "coefficients - Check your boundary condition data");
    EXPECT_EQ(tables, 0);
    EXPECT_FALSE(DS.Bounds_Solved);
    EXPECT_EQ(DS.Cam_Data(1, 45), s_before);
    EXPECT_EQ(DS.Coefficient(4, 1), c4_before);
}

TEST_F(Input_Reports_Test, Closing_The_Condition_Screen_By_Its_Window_Is_Back) {
    Lay_Out({{"P", "PO", 90, 0}, {"D", "DW", 270, 2}});
    DS.Seg = 1;
    DS.S_boundary_cond(1, 9) = "2";
    frm_Bounds screen;
    screen.lbl_End->setText("90");
    screen.show();
    Type(screen.txt_NoConds, "2");
    Type(screen.Bound(0, 0), "0");
    DS.Bounds_Solved = true; // left by an earlier segment
    const std::string question =
        "Closing this form with the control box as you have done will abort the calculation.\r"
        "You must click the Next button to complete the calculation.\r\r"
        "Do you wish to close the form without completing the calculation?";
    Port->Answers = {vbCancel};
    screen.close();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.Bound(0, 0)->text(), "0");
    Port->Answers = {vbOK};
    screen.close();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(DS.Bounds_Solved);
    EXPECT_TRUE(screen.Bound(0, 0)->text().isEmpty());
    EXPECT_EQ(DS.S_boundary_cond(1, 9), "2"); // the segment's texts are not wiped
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{question, question}));
    for (const auto& box : Port->Boxes) EXPECT_EQ(box.Style, vbOKCancel + vbInformation);
}

TEST_F(Input_Reports_Test, Print_Form_Asks_First_Then_Prints_The_Screen) {
    Lay_Out({{"P", "PO", 90, 0}, {"D", "DW", 270, 2}});
    DS.Seg = 1;
    frm_Bounds bounds;
    bounds.show();
    frm_Continuity continuity;
    continuity.show();
    const QString pdf = Pdf_Path;
    for (QPushButton* print : {bounds.cmd_PlotPrint, continuity.cmd_Print}) {
        SCOPED_TRACE(print->parent()->objectName().toStdString());
        QFile::remove(pdf);
        Port->Boxes.clear();
        Port->Answers = {vbNo};
        Port->Printer_Answers = {true};
        print->click();
        EXPECT_EQ(Port->Boxes.size(), 1u); // the direct-print question, answered No
        EXPECT_FALSE(QFile::exists(pdf));
        Port->Answers = {vbYes};
        Port->Printer_Answers = {false};
        print->click();
        EXPECT_FALSE(QFile::exists(pdf));
        Port->Answers = {vbYes};
        Port->Printer_Answers = {true};
        print->click();
        EXPECT_TRUE(Is_Pdf(pdf));
    }
    // Copy puts the screen's picture on the clipboard, without a box.
    Port->Boxes.clear();
    for (QWidget* screen : std::initializer_list<QWidget*>{&bounds, &continuity}) {
        QApplication::clipboard()->clear();
        screen->findChild<QPushButton*>("cmd_Copy")->click();
        EXPECT_EQ(QApplication::clipboard()->image().size(), screen->size());
    }
    // The continuity report is a table: its lines go along as tab-separated text.
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    EXPECT_TRUE(lines.contains("Segment\tEnd\tS\tV\tA\tJ")) << lines.join('|').toStdString();
    EXPECT_TRUE(Port->Boxes.empty());
}

class Continuity_Report_Test : public Input_Reports_Test {
protected:
    // Two segments whose values at the joint from the first to the second jump by jS, jV, jA
    // (from 0, so the jumps are exact); the closing joint matches. Column peaks: S 1, V 2, A 3.
    void Joints(float jS, float jV, float jA) {
        DS.Num_Segments = 2;
        const float first[4] = {0.5f, 0.25f, -0.25f, 5}, last[4] = {0, 0, 0, 7};
        for (int q = 0; q < 4; ++q) {
            DS.Firstlast(1, 1, q) = first[q];
            DS.Firstlast(1, 2, q) = last[q];
            DS.Firstlast(2, 2, q) = first[q];
        }
        const float jumps[4] = {jS, jV, jA, 3};
        for (int q = 0; q < 4; ++q) DS.Firstlast(2, 1, q) = last[q] + jumps[q];
        for (int col = 1; col <= 3; ++col) DS.Cam_Data(col, 100) = static_cast<float>(col);
    }
};

TEST_F(Continuity_Report_Test, Report_Shows_Each_Segments_First_And_Last_Values) {
    Joints(0.25f, 0, 0);
    DS.Firstlast(1, 2, 1) = 1.23456f;
    frm_Continuity screen;
    Recording_Canvas picture(760, 380);
    screen.Picture = &picture;
    screen.show();
    const auto lines = Texts(picture);
    EXPECT_TRUE(Has_Line(lines, "Resulting Boundary Values at Segment Interfaces"));
    // Rows of (segment, end, S, V, A, J): both ends of both segments, then segment 1's start.
    std::vector<std::vector<double>> rows;
    for (const auto& l : lines) {
        std::istringstream in(l);
        std::vector<double> row(6);
        bool ok = true;
        for (double& v : row) ok = ok && static_cast<bool>(in >> v);
        if (ok) rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (std::vector<double>{1, 1, 0.5, 0.25, -0.25, 5}));
    EXPECT_EQ(rows[1], (std::vector<double>{1, 2, 0, 1.235, 0, 7}));
    EXPECT_EQ(rows[2], (std::vector<double>{2, 1, 0.25, 0, 0, 10}));
    EXPECT_EQ(rows[4], rows[0]);
    // Redraw and a click on the picture draw it again from the design.
    DS.Firstlast(2, 1, 3) = 11;
    screen.cmd_Redraw->click();
    EXPECT_TRUE(Has_Line(Texts(picture), "11"));
    DS.Firstlast(2, 1, 3) = 12;
    QTest::mouseClick(screen.pct_Continuity, Qt::LeftButton);
    EXPECT_TRUE(Has_Line(Texts(picture), "12"));
}

TEST_F(Continuity_Report_Test, Next_Reports_Only_Jumps_That_Survive_The_Rounding) {
    const std::string crlf = "\r\n";
    const std::string roundoff = "The small discontinuities seen in S, V, and A" + crlf +
                                 "are due to computational roundoff error" + crlf +
                                 "and can be safely ignored.  Jerk discontinuities" + crlf +
                                 "are not critical to proper function." + crlf;
    auto problem = [&](const std::string& lines) {
        return "There may be a problem with your cam design." + crlf + crlf +
               "One or more of your segment boundaries is discontinuous." + crlf + crlf + lines +
               "If the percent errors are very small it is due to computational roundoff error." +
               crlf + "Click OK to ignore these discontinuities." + crlf +
               "Click Cancel to return to the SVAJ screen for redesign of the cam program." + crlf;
    };
    struct Case {
        float S, V, A;
        std::vector<std::string> Boxes;
    };
    const std::vector<Case> cases = {
        {0.0004f, 0.004f, 0.04f, {roundoff}},
        {0.0004f, 0.001f, 0.001f, {}},
        {0.001f,
         0,
         0,
         {problem("The largest discontinuity between adjacent S values is: 0.001 000,   or  "
                  "0.100 000 % of maximum value." +
                  crlf)}},
        {0,
         0,
         0.06f,
         {problem("The largest discontinuity between adjacent A values is: 0.060 000,   or  "
                  "2.000 000 % of maximum value." +
                  crlf + crlf)}},
        {0,
         0.5f,
         0, // a jump of a quarter of the velocity peak
         {problem("The largest discontinuity between adjacent V values is: 0.500 000,   or  "
                  "25.000 000 % of maximum value." +
                  crlf)}},
    };
    frm_Continuity screen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.S + c.V + c.A);
        Joints(c.S, c.V, c.A);
        screen.show();
        Port->Boxes.clear();
        EXPECT_TRUE(screen.Done_Click());
        EXPECT_EQ(Box_Texts(), c.Boxes);
        EXPECT_FALSE(screen.isVisible());
        for (const auto& box : Port->Boxes) EXPECT_EQ(Msg_Icon(box.Style), vbInformation);
    }
    // Cancel in the discontinuity box goes back to the motion program screen.
    Joints(0, 0, 0.06f);
    screen.show();
    Port->Answers = {vbCancel};
    EXPECT_FALSE(screen.Done_Click());
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(Input_Data_Screen().isVisible());
    Input_Data_Screen().hide();
}
