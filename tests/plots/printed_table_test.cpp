// The print file against a golden text, the printed table's pages, numeric items and patterns.
#include "plot_fixture.h"

#include "plots/print_lines.h"
#include "plots/printed_table.h"
#include "support/golden.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace velmora;

namespace {

// Keeps the printed lines in memory, one list per page. Pages starts with one empty page, so
// Print_Line has a page to add to before any New_Page call and Page counts from 1.
class Page_Recorder : public Text_Printer {
public:
    std::vector<std::vector<std::string>> Pages{{}};
    bool Ended = false;
    void Print_Line(const std::string& line) override { Pages.back().push_back(line); }
    void New_Page() override { Pages.emplace_back(); }
    void End_Doc() override { Ended = true; }
    int Page() const override { return static_cast<int>(Pages.size()); }
};

std::string Read_File(const std::string& path) {
    // Binary mode keeps the line ends as written, so the file can be compared with the text
    // character by character.
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

// Print_Date and Print_Time are replaced by fixed texts so that the output is the same on every
// run. They outlive a single test, so TearDown puts the real clock back for the tests that follow.
class Printed_Table_Test : public Plot_Fixture {
protected:
    void SetUp() override {
        Plot_Fixture::SetUp();
        Print_Date = [] { return "12-17-2026"; };
        Print_Time = [] { return "04:05:06"; };
        Fill_Sine();
        DS.User = "tester";
        DS.Model_Name = "Model1";
        DS.Design_No = 7;
        const char* units[] = {"Degrees", "in", "in/s", "in/s^2", "in/s^3"};
        for (int k = 0; k <= 4; ++k) DS.Unit_Labels[k] = units[k];
        DS.PrintSelect.lbl_Function = {"Displcmnt", "Velocity", "Accel", "Jerk *E3"};
        Slots(1, 2, 3, 4);
        DS.Num_Print_Vars = 4;
        // Entry k sets the decimals of variable k + 1. The four differ so that each column takes
        // another pattern: two decimals, three, none, and the exponent form that 7 selects.
        DS.Print_Decimals = {2, 3, 0, 7, 0};
    }
    void TearDown() override {
        Print_Date = [] { return Today_Text(); };
        Print_Time = [] { return Now_Text(); };
        Plot_Fixture::TearDown();
    }
};

TEST_F(Printed_Table_Test, Numeric_Items_And_Column_Patterns) {
    EXPECT_EQ(Numeric_Item(12.5), " 12.5");
    EXPECT_EQ(Numeric_Item(-3), "-3");
    EXPECT_EQ(Numeric_Item(0), " 0");
    // The second argument selects single precision. Without it, 0.1f widened to double would show
    // its extra digits (0.10000000149), and 15000000 has one digit more than the seven a float
    // prints, so it turns to exponent form.
    EXPECT_EQ(Numeric_Item(0.1f, true), " 0.1");
    EXPECT_EQ(Numeric_Item(15000000.0f, true), " 1.5E+07");
    EXPECT_EQ(Numeric_Item(0.00001), " 1E-05");
    struct Case {
        double x;
        int d;
        const char* text;
    };
    // Positive numbers end in a space and negative ones start with one. Decimals are split into
    // groups of three, so 1.23456 at four places gives "1.234 6 ". Both 7 and -1 select the
    // exponent form with three decimals, where 1.2345 rounds up to 1.235.
    for (const Case c : {Case{1234.5678, 2, "1,234.57 "}, Case{-1234.5678, 2, " -1,234.57"},
                         Case{12, 0, "12. "}, Case{-12, 0, " -12."}, Case{1.23456, 4, "1.234 6 "},
                         Case{0.5, 6, "0.500 000 "}, Case{12345, 7, "1.235 E+4 "},
                         Case{-0.00012345, -1, " -1.235 E-4"}, Case{0, 3, "0.000 "}}) {
        EXPECT_EQ(Format_Number(c.x, Set_Format(c.d)), c.text) << c.x << " " << c.d;
    }
}

TEST_F(Printed_Table_Test, Zones_Tabs_And_Spaces) {
    // Zones are 14 columns wide. "File Model1" starts at offset 14 and ends at 25, so the next
    // zone starts at 28, three spaces on; 15 characters already reach into the second zone, so y
    // also lands at 28.
    Print_Cursor c;
    c.Text("").Zone().Text("File ").Text("Model1").Zone().Text("x").End_Line();
    c.Text("123456789012345").Zone().Text("y").End_Line();
    // Column 2 is already behind the cursor after "   ab", so Tab starts a new line, which makes
    // four lines from three End_Line calls.
    c.Spc(3).Text("ab").Tab(2).Text("z").End_Line();
    ASSERT_EQ(c.Lines.size(), 4u);
    EXPECT_EQ(c.Lines[0], std::string(14, ' ') + "File Model1" + std::string(3, ' ') + "x");
    EXPECT_EQ(c.Lines[1], "123456789012345" + std::string(13, ' ') + "y");
    EXPECT_EQ(c.Lines[2], "   ab");
    EXPECT_EQ(c.Lines[3], " z");
}

TEST_F(Printed_Table_Test, Print_File_Matches_The_Golden_Text) {
    DS.Plot_Start_Angle = 0, DS.Plot_End_Angle = 10;
    DS.Printstep = 5;
    // The path differs from the one saved to below, so a save that took over the new path or name
    // would be noticed.
    DS.Data_Path = "/somewhere/design.cam";
    const std::optional<std::string> printed = Print_to_File();
    ASSERT_TRUE(printed);
    std::string text = *printed;
    Expect_Golden(text, "print_file.dat");
    // Writing it leaves the design's path and name alone and replaces the file whole.
    const auto path = std::filesystem::temp_directory_path() / "velmora_print_test.dat";
    ASSERT_TRUE(Save_Print_File(path.string()));
    EXPECT_EQ(Read_File(path.string()), text);
    EXPECT_EQ(DS.Data_Path, "/somewhere/design.cam");
    EXPECT_EQ(DS.Model_Name, "Model1");
    std::filesystem::remove(path);
}

TEST_F(Printed_Table_Test, Print_Every_Zero_Still_Advances) {
    DS.Plot_Start_Angle = 0, DS.Plot_End_Angle = 3;
    DS.Printstep = 0;
    const std::optional<std::string> printed = Print_to_File();
    ASSERT_TRUE(printed);
    std::string text = *printed;
    // Six heading lines and the angles 0 to 3; the step of 0 counts as 1 and is stored that way,
    // since a step of 0 would never reach the end.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6 + 4);
    EXPECT_EQ(DS.Printstep, 1);
}

TEST_F(Printed_Table_Test, Fourier_And_Time_Tables) {
    DS.FFT_Mode = true;
    DS.Num_Harmonics = 3;
    DS.Printstep = 4;
    const std::optional<std::string> printed = Print_to_File();
    ASSERT_TRUE(printed);
    std::string text = *printed;
    std::vector<std::string> lines;
    std::stringstream s(text);
    for (std::string l; std::getline(s, l);) lines.push_back(l);
    // Six heading lines and harmonics 0 to 3. The step of 4 set above is ignored and put back to
    // 1, otherwise only harmonic 0 would be printed.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[3].substr(0, 6), "Angle\t");
    EXPECT_EQ(lines[4].substr(0, 9), "Harmonic\t");
    EXPECT_EQ(lines[6].substr(0, 4), " 0 \t");
    EXPECT_EQ(lines[9].substr(0, 4), " 3 \t");
    EXPECT_EQ(DS.Printstep, 1);

    Page_Recorder printer;
    Print_to_Printer(printer);
    ASSERT_EQ(printer.Pages.size(), 1u);
    // A page that is not full ends after its last row, with no empty lines or page number.
    ASSERT_EQ(printer.Pages[0].size(), 9u + 4u);
    EXPECT_EQ(printer.Pages[0][12].substr(14, 2), "3 "); // harmonic number, not an angle

    DS.FFT_Mode = false;
    DS.Time_Mode = true;
    DS.Kount = 2;
    // Multiples of 0.125 are exact in binary, so their printed text is exact too. Point 0 is given
    // a time so that its absence from the table can be checked.
    for (int j = 0; j <= 2; ++j) DS.Time_Array(j) = 0.125f * j;
    const std::optional<std::string> timed = Print_to_File();
    ASSERT_TRUE(timed);
    text = *timed;
    EXPECT_NE(text.find("Time\t"), std::string::npos);
    EXPECT_NE(text.find("sec\t"), std::string::npos);
    EXPECT_EQ(text.find("\r\n 0 \t"), std::string::npos); // no row 0 before the first point
    EXPECT_NE(text.find("\r\n 0.125 \t"), std::string::npos);
    EXPECT_NE(text.find("\r\n 0.25 \t"), std::string::npos);
}

TEST_F(Printed_Table_Test, Printed_Table_Pages_Every_Fifty_Rows) {
    DS.Plot_Start_Angle = 0, DS.Plot_End_Angle = 119; // 120 rows
    DS.Printstep = 1;
    Page_Recorder printer;
    Print_to_Printer(printer);
    EXPECT_TRUE(printer.Ended);
    ASSERT_EQ(printer.Pages.size(), 3u);
    // Full pages: 9 header lines, 50 rows, two empty lines and the page number at column 40.
    for (int p = 0; p < 2; ++p) {
        ASSERT_EQ(printer.Pages[p].size(), 9u + 50u + 3u);
        EXPECT_EQ(printer.Pages[p].back(),
                  std::string(39, ' ') + " " + std::to_string(p + 1) + " ");
        EXPECT_EQ(printer.Pages[p][2].substr(14, 11), "File Model1");
        EXPECT_EQ(printer.Pages[p][6].substr(14, 5), "Angle");
    }
    // The last page holds the remaining 20 rows and gets no page number.
    EXPECT_EQ(printer.Pages[2].size(), 9u + 20u);
    // Row 1: 1 degree, sine values through the column patterns.
    const std::string& row = printer.Pages[0][10];
    EXPECT_EQ(row.substr(0, 18), std::string(14, ' ') + "1.00");
    EXPECT_EQ(row.substr(28, 5), "0.17 ");
    EXPECT_EQ(row.substr(42, 6), "9.998 ");
    EXPECT_EQ(row.substr(56, 4), " -0.");
    EXPECT_EQ(row.substr(70, 11), " -9.998 E+0");
}

// The page number is printed as soon as the page is full, but a new page starts only when another
// row follows, so exactly 50 rows leave no empty second page.
TEST_F(Printed_Table_Test, Fifty_Rows_Make_One_Page) {
    DS.Plot_Start_Angle = 0, DS.Plot_End_Angle = 49;
    Page_Recorder printer;
    Print_to_Printer(printer);
    ASSERT_EQ(printer.Pages.size(), 1u);
    EXPECT_EQ(printer.Pages[0].size(), 9u + 50u + 3u);
}
