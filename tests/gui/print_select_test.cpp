// The print selection screen on the single-dwell example: destinations, setup methods, letter
// codes, the four-column rule, and the grid, print file and printout it produces with the chosen
// variables, step and decimals.
#include "plot_select_fixture.h"

#include "platform/data_grid.h"
#include "platform/page_printer.h"
#include "plots/printed_table.h"
#include "plots/screens/frm_printdata.h"
#include "plots/screens/frm_printselect.h"
#include "print_fixture.h"
#include "state/design_state.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace velmora;

namespace {

// The value as the print file writes it: rounded to d decimals, shortest text, a blank before a
// positive number and none before the point of a fraction, one blank after.
std::string File_Number(double v, int d) {
    // Rounds the magnitude half up and puts the sign back at the end, so negatives round away from
    // zero. For -0.126 at 2 decimals: 12.6 + 0.5 floors to 13, giving 0.13, then ".13" and at last
    // "-.13 ".
    const double scale = std::pow(10.0, d);
    const double r = std::floor(std::abs(v) * scale + 0.5) / scale;
    // Tested after rounding, so -0.004 at 2 decimals gives " 0 " and not a zero with a minus sign.
    if (r == 0) return " 0 ";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", d, r);
    std::string s = buf;
    // Zeros are trimmed only behind a point; without this test a plain "10" at no decimals would
    // shrink to "1".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        // When every decimal was a zero the point is left bare: "12.00" becomes "12." and then
        // "12".
        if (s.back() == '.') s.pop_back();
    }
    // Only a leading "0." loses its zero: "0.5" becomes ".5", while "10.5" stays whole.
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    return (v < 0 ? "-" : " ") + s + " ";
}

// The value as the grid shows it: d decimals, thousands grouped, "12." for no decimals.
std::string Grid_Number(double v, int d) {
    // The magnitude is formatted without its sign, so the comma positions below count digits only.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", d, std::abs(v));
    std::string s = buf;
    // The point marks the end of the whole digits, and commas go in from there leftwards, so an
    // insertion never shifts the places still to come. 1234567.5 has its point at 7: commas at 4
    // and 1 give "1,234,567.5". With 123.4 the first place is 0 and the loop adds none.
    size_t point = s.find('.');
    // At no decimals the text has no point: its old length serves as the point's place, and 12
    // becomes "12.".
    if (point == std::string::npos) point = s.size(), s += ".";
    // A character, not a one-letter literal: GCC 12 at -O3 warns falsely (-Wrestrict).
    for (int i = static_cast<int>(point) - 3; i > 0; i -= 3)
        s.insert(static_cast<size_t>(i), 1, ',');
    // The minus stays only if a digit other than zero survived the rounding: -0.0004 at 3 decimals
    // reads "0.000".
    const bool negative = v < 0 && s.find_first_not_of("0.,") != std::string::npos;
    return (negative ? "-" : "") + s;
}

// Splits a file into its lines, without their line ends. A file that cannot be opened gives an
// empty list, which the line count in the caller then catches.
std::vector<std::string> Lines_Of(const std::string& path) {
    // Binary mode keeps each "\r\n" as written, so the split below really checks for that line
    // end.
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    std::vector<std::string> lines;
    std::string text = ss.str(), line;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        // Text after the last "\r\n" is dropped, so a row counts only when its line end was
        // written too.
        if (end == std::string::npos) break;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

} // namespace

// Adds to the selection fixture a folder for the output files, a fixed date and time, and a
// shortcut for choosing the motion's four columns.
class Print_Select_Test : public Plot_Select_Fixture {
protected:
    void SetUp() override {
        Plot_Select_Fixture::SetUp();
        // The process id in the name keeps test processes running at the same time out of each
        // other's files.
        Folder = std::filesystem::temp_directory_path() /
                 ("velmora_print_" + std::to_string(::getpid()));
        std::filesystem::create_directories(Folder);
        Print_Date = [] { return "12-17-2026"; };
        Print_Time = [] { return "06:30:00"; };
    }
    void TearDown() override {
        std::filesystem::remove_all(Folder);
        Plot_Select_Fixture::TearDown();
    }
    // Mix and match: the four variables of the motion, one by one.
    void Choose_Motion(frm_PrintSelect& s) {
        // The method comes first because the function boxes open only under mix and match, and
        // they are filled in order because each choice opens the next box. Boxes and names both
        // count from 1 here.
        s.opt_PrintSet[1]->click();
        for (int k = 1; k <= 4; ++k) Pick(s.cmb_Var[k], DS.Plot_Names[static_cast<size_t>(k)]);
    }
    std::filesystem::path Folder;
};

TEST_F(Print_Select_Test, First_Showing_Offers_The_Grid_And_The_Presets) {
    frm_PrintSelect s;
    s.show();
    EXPECT_TRUE(s.opt_Whereto[0]->isChecked());
    EXPECT_TRUE(s.opt_PrintSet[0]->isChecked());
    EXPECT_TRUE(s.cmb_Preset->isEnabled());
    EXPECT_FALSE(s.fra_Function[1]->isEnabled());
    // Next stays closed until a preset is chosen, as the pick below shows.
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_EQ(Items(s.cmb_Preset).front(), DS.Preset4_Names[1]);
    EXPECT_EQ(Items(s.cmb_Var[1]).front(), "Displcmnt");
    EXPECT_EQ(Items(s.cmb_Step), (std::vector<std::string>{"1", "2", "3", "4", "5", "10"}));
    EXPECT_EQ(s.cmb_Segment->currentText(), "All");
    Pick(s.cmb_Preset, DS.Preset4_Names[1]);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    // The column labels count from 0 and the names from 1, so label 0 must show name 1.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(DS.PrintSelect.lbl_Function[static_cast<size_t>(i)],
                  DS.Plot_Names[static_cast<size_t>(i + 1)]);
}

TEST_F(Print_Select_Test, A_Letter_Typed_In_The_Preset_Box_Applies_Its_Preset) {
    frm_PrintSelect s;
    s.show();
    struct Case {
        const char* Typed;
        int Preset; // 0: none
        // Indexes into Plot_Names, one for each column from left to right.
        std::array<int, 4> Vars;
    };
    // The letters cover both cases. "P" must choose preset 2, whose columns are names 5, 2, 6 and
    // 3; "q" belongs to no preset and must leave the box empty.
    for (const Case& c : {Case{"d", 1, {1, 2, 3, 4}}, Case{"P", 2, {5, 2, 6, 3}},
                          Case{"x", 4, {13, 14, 34, 35}}, Case{"q", 0, {}}}) {
        // Each letter is typed into an empty box, so the previous case's text cannot affect the
        // match.
        s.cmb_Preset->lineEdit()->clear();
        QTest::keyClicks(s.cmb_Preset->lineEdit(), c.Typed);
        if (c.Preset == 0) {
            EXPECT_EQ(s.cmb_Preset->currentText(), "") << c.Typed;
            // A refused letter has no columns of its own to compare, so the label checks are
            // skipped.
            continue;
        }
        EXPECT_EQ(s.cmb_Preset->currentText().toStdString(),
                  DS.Preset4_Names[static_cast<size_t>(c.Preset)])
            << c.Typed;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Label(s, i), DS.Plot_Names[static_cast<size_t>(c.Vars[i])]) << c.Typed;
        EXPECT_TRUE(s.cmd_Done->isEnabled()) << c.Typed;
    }
    // The refused letter is dropped silently, without a message box.
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Print_Select_Test, Mix_And_Match_Needs_All_Four_Columns) {
    frm_PrintSelect s;
    s.show();
    s.opt_PrintSet[1]->click();
    EXPECT_FALSE(s.cmb_Preset->isEnabled());
    EXPECT_TRUE(s.cmb_Var[1]->isEnabled());
    // Each of the first three choices opens the next box but leaves Next closed; only the fourth
    // completes the set.
    for (int k = 1; k <= 3; ++k) {
        Pick(s.cmb_Var[k], DS.Plot_Names[static_cast<size_t>(k)]);
        EXPECT_FALSE(s.cmd_Done->isEnabled()) << k;
        EXPECT_TRUE(s.cmb_Var[k + 1]->isEnabled()) << k;
    }
    Pick(s.cmb_Var[4], DS.Plot_Names[4]);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    // The clear buttons count from 1 and the labels from 0: button 2 empties label 1, on the
    // screen and in the design state alike.
    s.cmd_Clear[2]->click();
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_EQ(Label(s, 1), "");
    EXPECT_EQ(DS.PrintSelect.lbl_Function[1], "");
    // The printer keeps the method; the screen grid goes back to the presets.
    s.opt_Whereto[1]->click();
    EXPECT_TRUE(s.opt_PrintSet[1]->isChecked());
    s.opt_Whereto[0]->click();
    EXPECT_TRUE(s.opt_PrintSet[0]->isChecked());
    // Going back to the presets leaves none chosen, so Next is closed again.
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Print_Select_Test, Print_File_Holds_The_Chosen_Columns_Step_And_Decimals) {
    // A path and name unlike the print file's, so the checks after the save can tell whether the
    // design's own were overwritten.
    DS.Data_Path = "/somewhere/design.cam";
    DS.Model_Name = "design";
    frm_PrintSelect s;
    s.show();
    s.opt_Whereto[2]->click();
    Choose_Motion(s);
    s.cmb_Step->setCurrentIndex(s.cmb_Step->findText("10"));
    // The common choice fills the columns' own boxes, as the check on the last one shows, so the
    // first column's 4 is set after it.
    s.cmb_DecimalAll->setCurrentIndex(s.cmb_DecimalAll->findText("2"));
    s.cmb_Decimal[0]->setCurrentIndex(s.cmb_Decimal[0]->findText("4"));
    EXPECT_EQ(s.cmb_Decimal[3]->currentText(), "2");
    const std::string path = (Folder / "table.dat").string();
    // The scripted answer to the save dialog.
    Port->Paths = {path};
    s.cmd_Done->click();

    ASSERT_EQ(Port->Dialogs.size(), 1u);
    EXPECT_EQ(Port->Dialogs[0].Title, "Save the Data");
    EXPECT_EQ(Port->Dialogs[0].Filter, "(*.dat)|*.dat");
    EXPECT_EQ(Port->Dialogs[0].Initial_Name, "design.dat");
    EXPECT_TRUE(Port->Dialogs[0].Overwrite_Prompt);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "The selected data for this cam has been written to " + path +
                                       "\rThis tab-delimited file can be opened in any "
                                       "spreadsheet program");
    // The design keeps its own file.
    EXPECT_EQ(DS.Data_Path, "/somewhere/design.cam");
    EXPECT_EQ(DS.Model_Name, "design");
    EXPECT_EQ(DS.OutputDest, 0);
    EXPECT_EQ(DS.Printstep, 10);

    const auto lines = Lines_Of(path);
    // The row at the start angle adds one: 360 points at step 10 would make 36 + 1 = 37 rows. Six
    // lines stand before them, the column headings being the fourth.
    const int step = 10, rows = DS.Num_Points / step + 1;
    ASSERT_EQ(static_cast<int>(lines.size()), 6 + rows);
    EXPECT_EQ(lines[3], "Angle\t" + DS.Plot_Names[1] + "\t" + DS.Plot_Names[2] + "\t" +
                            DS.Plot_Names[3] + "\t" + DS.Plot_Names[4] + "\t");
    // k counts printed rows and r data rows: k = 3 is data row 30, found on lines[9]. The first
    // and last rows are among those checked.
    for (int k : {0, 3, 9, rows - 1}) {
        const int r = k * step;
        // The angle keeps 3 decimals whatever the columns use, and a tab follows every field, the
        // last one included.
        std::string expected = File_Number(DS.Cam_Data(0, r), 3) + "\t";
        const int decimals[] = {4, 2, 2, 2};
        for (int j = 1; j <= 4; ++j)
            expected += File_Number(DS.Cam_Data(j, r), decimals[j - 1]) + "\t";
        EXPECT_EQ(lines[static_cast<size_t>(6 + k)], expected) << "row " << r;
    }
    // Row 30 lies in the rise: a value with decimals is really checked.
    EXPECT_NE(DS.Cam_Data(1, 30), 0.0f);
}

TEST_F(Print_Select_Test, Cancelled_Save_Or_Printer_Dialog_Writes_Nothing) {
    frm_PrintSelect s;
    s.show();
    s.opt_Whereto[2]->click();
    Pick(s.cmb_Preset, DS.Preset4_Names[1]);
    // No path stands for a cancelled save dialog.
    Port->Paths = {std::nullopt};
    s.cmd_Done->click();
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_TRUE(std::filesystem::is_empty(Folder));

    const std::string pdf = (Folder / "table.pdf").string();
    // The refused and the accepted print share this file, so its absence after the first shows
    // that the second made it.
    Scoped_Print_To_Pdf to_pdf(QString::fromStdString(pdf));
    s.show();
    s.opt_Whereto[1]->click();
    Pick(s.cmb_Preset, DS.Preset4_Names[1]);
    Port->Printer_Answers = {false};
    s.cmd_Done->click();
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_FALSE(std::filesystem::exists(pdf));

    s.show();
    // The printer destination is not clicked again: the PDF appears only if the screen kept it
    // from the cancelled attempt.
    Pick(s.cmb_Preset, DS.Preset4_Names[1]);
    Port->Printer_Answers = {true};
    s.cmd_Done->click();
    EXPECT_TRUE(Port->Boxes.empty());
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // A size limit as well, so that an empty file does not pass for a printout.
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    EXPECT_EQ(DS.OutputDest, 0);
}

// A double-click on the chosen preset, or on the function that completes the four columns, goes
// on as Next; on an earlier function it only chooses.
TEST_F(Print_Select_Test, A_Double_Click_On_A_Choice_Goes_On_As_Next) {
    frm_PrintSelect s;
    s.show();
    Pick(s.cmb_Preset, DS.Preset4_Names[1]);
    // The preset box is editable, so the double-click goes to its line edit; the function boxes
    // below take it themselves.
    QTest::mouseDClick(s.cmb_Preset->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(Opened, std::vector<std::string>{"frm_PrintData"});

    s.show();
    s.opt_PrintSet[1]->click();
    // Forgets the grid opened by the preset, so the counts below are those of the function boxes
    // alone.
    Opened.clear();
    for (int k = 1; k <= 4; ++k) {
        Pick(s.cmb_Var[k], DS.Plot_Names[static_cast<size_t>(k)]);
        QTest::mouseDClick(s.cmb_Var[k], Qt::LeftButton);
        EXPECT_EQ(Opened.size(), k == 4 ? 1u : 0u) << k;
    }
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Print_Select_Test, Screen_Destination_Fills_The_Data_Grid) {
    frm_PrintSelect s;
    s.show();
    Pick(s.cmb_Preset, DS.Preset4_Names[1]);
    s.cmb_Step->setCurrentIndex(s.cmb_Step->findText("5"));
    s.cmb_DecimalAll->setCurrentIndex(s.cmb_DecimalAll->findText("3"));
    // Set after the common 3, so only the third column shows 1 decimal.
    s.cmb_Decimal[2]->setCurrentIndex(s.cmb_Decimal[2]->findText("1"));
    s.cmb_Segment->setCurrentIndex(1); // the rise, 0 to 90 degrees
    s.cmd_Done->click();
    ASSERT_EQ(Opened, std::vector<std::string>{"frm_PrintData"});
    Grid_Port& g = *PrintData_Screen().Model.grd_Data;
    EXPECT_EQ(g.Text(0, 0), "Angle");
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(g.Text(0, j), DS.Plot_Names[static_cast<size_t>(j)]);
    const int decimals[] = {3, 3, 1, 3};
    // Four heading rows come first. With a Deltatheta of 1, 90 degrees is data row 90, and 90 / 5
    // = 18 puts it in grid row 22.
    const int step = 5, last_row = 4 + static_cast<int>(90 / DS.Deltatheta) / step;
    for (int row : {4, 7, last_row}) {
        // The way back from grid row to data row: grid row 7 is (7 - 4) * 5 = 15.
        const int r = (row - 4) * step;
        EXPECT_EQ(g.Text(row, 0), Grid_Number(DS.Cam_Data(0, r), 3)) << row;
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(g.Text(row, j), Grid_Number(DS.Cam_Data(j, r), decimals[j - 1]))
                << row << " " << j;
    }
    // The segment includes its end angle, and the row after it must be blank.
    EXPECT_EQ(g.Text(last_row, 0), "90.000");
    EXPECT_EQ(g.Text(last_row + 1, 0), "");
}

// The table's columns keep their shares of its width whatever the window's size: fitted to a wide
// monitor or shrunk back, they fill the table as they did when it was filled.
TEST_F(Print_Select_Test, Data_Grid_Columns_Fill_The_Table_At_Any_Window_Size) {
    frm_PrintSelect s;
    s.show();
    Pick(s.cmb_Preset, DS.Preset4_Names[1]);
    s.cmd_Done->click();
    ASSERT_EQ(Opened, std::vector<std::string>{"frm_PrintData"});
    frm_PrintData& screen = PrintData_Screen();
    Data_Grid& grid = *screen.grd_Data;
    // The screen is not the test's own, so its size is kept here and put back at the end.
    const QSize before = screen.size();
    screen.show();
    // Growing to 1600 and then shrinking to 900 shows that the columns follow the window both
    // ways.
    for (const QSize size : {QSize(800, 640), QSize(1600, 1000), QSize(900, 700)}) {
        screen.resize(size);
        // Lets the resize reach the table before its widths are read.
        QApplication::processEvents();
        int sum = 0;
        // For a table 800 wide the target is 752, give or take 8 and one more pixel for each
        // column's rounding.
        for (int c = 0; c < grid.columnCount(); ++c) sum += grid.columnWidth(c);
        // The fill gives the columns 94 hundredths of the table's width, rounded per column.
        EXPECT_NEAR(sum, 0.94 * grid.width(), 0.01 * grid.width() + grid.columnCount())
            << size.width();
    }
    screen.hide();
    screen.resize(before);
}
