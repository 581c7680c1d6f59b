// Design files that once opened although the program could not work with what they held: a count
// of conditions past the range of an integer (which no save could write back), a linkage of seven
// links, a column count at the bottom of the integer range, a shaft speed whose square is beyond
// a Single, a cam type the program has no geometry for. Each is refused whole and the design in
// memory stays exactly as it was; and a defect that escapes a procedure is reported instead of
// ending the program.
#include "design_file_fixture.h"

#include "design/initialize.h"
#include "dynamics/rk_integrator.h"
#include "engine/segment_driver.h"
#include "files/design_file_internal.h"
#include "files/export_text.h"
#include "files/save_as.h"
#include "state/error_reporter.h"

#include <cctype>
#include <cfloat>
#include <cmath>

using namespace velmora;

namespace {

std::string Design(const std::string& name) {
    return std::string(VELMORA_TEST_DATA) + "/designs/" + name;
}
std::string Damaged(const std::string& name) {
    return std::string(VELMORA_TEST_DATA) + "/damaged/" + name;
}

// The design as a refused open leaves it: every field as before, the outcome marked aborted.
Design_State After_Refusal(const Design_State& before) {
    Design_State expected = before;
    expected.Read_Aborted = true;
    expected.Read_Partial = expected.Calc_Data_Loaded = expected.Setup_Loaded = false;
    return expected;
}

bool Any_Box_Holds(const std::vector<Scripted_Ui::Box>& boxes, const std::string& text) {
    for (const auto& b : boxes)
        if (b.Text.find(text) != std::string::npos) return true;
    return false;
}

} // namespace

TEST_F(Design_File_Test, Files_That_Cannot_Be_Worked_With_Are_Refused_Whole) {
    const struct {
        const char* file;
        const char* reason; // what the failure message names
    } cases[] = {
        // "No of conditions for segment (9)" of 2147483648, in a slot after the last segment:
        // every layout keeps the count as text, every reader checks it.
        {"count_past_int_v72.cam", "Error 6 "},
        {"count_past_int_v60.cam", "Error 6 "},
        {"links_seven.cam", "Bad data in the file: Links"},
        {"max_variables_int_min_v71.cam", "Bad data in the file: Max Variables"},
        {"shaft_speed_1e20.cam", "Bad data in the file: Shaft speed"},
        // A cam type none of the sizing, drawing and export code knows.
        {"camtype_conical.cam", "Bad data in the file: Camtype$"},
        // A closure neither by a spring nor by the cam's shape.
        {"closure_spring.cam", "Bad data in the file: Closure$"},
        // A vibration model past the five lumped models the analysis knows.
        {"model_type_six.cam", "Bad data in the file: Model_Type"},
        // A release line of 400 digits, beyond any number: the older readers convert it before
        // their own traps; the failure is caught at the top of the read like any other.
        {"release_overflow_v71.cam", "The design in memory has not been changed"},
        {"release_overflow_v60.cam", "The design in memory has not been changed"},
        // Read whole, yet a row of the motion program cannot be calculated: a segment reaching
        // past the cycle's table, a lift whose derivatives no Single holds.
        {"beta_past_cycle.cam", "Bad data in the file: Segment 2: its motion cannot be calculated"},
        {"lift_3e38.cam",
         "Bad data in the file: Segment 1: its motion cannot be calculated (Overflow)"},
        // A follower neither a roller (1) nor flat-faced (2).
        {"followtype_three.cam", "Bad data in the file: Followtype"},
        // A linkage past the four the linkage-type screen offers.
        {"linkage_type_four.cam", "Bad data in the file: Linkage_Type"},
        // A count of conditions in the slot after the last segment past the constraint table:
        // the 6.0 layout ends before the constraints, yet every save writes them.
        {"conditions_past_constraints_v60.cam",
         "Bad data in the file: No of conditions for segment (2)"},
        // A translating roller's offset as large as the prime radius: the size-cam screen refuses
        // it as typed, and the pressure angle would take the root of a negative number.
        {"prime_inside_offset.cam", "Bad data in the file: Prime_Rad"},
        // Read whole and its motion calculated, but a prime radius of 1E+20 puts the profile
        // beyond a Single: only the sizing meets it.
        {"prime_1e20.cam",
         "Bad data in the file: the sizing of its cam cannot be calculated (Overflow)"},
        // Read whole and calculated, but the forces overflow a Single: a journal friction of
        // 1E+38, a stored lift of 3.4E+38 outside the rows of the motion program.
        {"shaft_friction_1e38.cam",
         "Bad data in the file: the forces on its follower cannot be calculated (the friction "
         "torque at Theta = 0 deg is too large for the program's numbers)"},
        {"table_lift_3e38_v60.cam",
         "Bad data in the file: the forces on its follower cannot be calculated (the follower "
         "force at Theta = 300 deg is too large for the program's numbers)"},
    };
    Fill_Design(2);
    DS.Data_Path = Path("kept.cam");
    const Design_State before = DS;
    for (const auto& c : cases) {
        Port->Boxes.clear();
        EXPECT_FALSE(Shown(Open_Design_File(Damaged(c.file)))) << c.file;
        EXPECT_TRUE(DS == After_Refusal(before)) << c.file;
        EXPECT_TRUE(Any_Box_Holds(Port->Boxes, c.reason)) << c.file;
        DS = before;
    }
}

TEST_F(Design_File_Test, Every_Design_That_Opens_Saves_And_Reopens_The_Same) {
    // The unchanged fixtures of the same layouts: they open, save in the current layout and read
    // back to the very same file.
    for (const char* name : {"v72.cam", "v60.cam", "v71.cam", "current9.cam"}) {
        ASSERT_TRUE(Shown(Open_Design_File(Design(name)))) << name;
        const std::string saved = Path("saved.cam");
        ASSERT_TRUE(Shown(Write_Design_File(saved, DS.Release))) << name;
        const std::string first = Text_Of(saved);
        ASSERT_TRUE(Shown(Open_Design_File(saved))) << name;
        ASSERT_TRUE(Shown(Write_Design_File(saved, DS.Release))) << name;
        EXPECT_EQ(Text_Of(saved), first) << name;
    }
}

TEST_F(Design_File_Test, A_Typed_Shaft_Speed_Whose_Powers_Do_Not_Fit_Is_Refused) {
    // Omega cubed must fit a Single: |Omega| <= cbrt(3.4028235E+38) = 6.98E+12 rad/s, that is
    // 6.67E+13 rpm.
    const struct {
        const char* rpm;
        bool accepted;
    } cases[] = {
        {"100", true}, {"6.6E13", true}, {"6.7E13", false}, {"1E30", false}, {"-1E30", false}};
    for (const auto& c : cases) {
        DS.Omega = 2.5f;
        Omega_Powers();
        Port->Boxes.clear();
        EXPECT_EQ(Shown(Check_Omega(c.rpm)), c.accepted) << c.rpm;
        Omega_Powers();
        if (c.accepted) {
            EXPECT_NEAR(DS.Omega, std::strtod(c.rpm, nullptr) * 3.141592654 / 30,
                        1e-6 * std::fabs(DS.Omega));
            EXPECT_TRUE(std::isfinite(DS.Omega_Cubed)) << c.rpm;
            EXPECT_TRUE(Port->Boxes.empty());
        } else {
            EXPECT_EQ(DS.Omega, 2.5f) << c.rpm;
            EXPECT_EQ(DS.Omega_Cubed, 15.625f);
            ASSERT_EQ(Port->Boxes.size(), 1u);
            EXPECT_EQ(Port->Boxes[0].Text, " Shaft Omega is too large - Please check");
        }
    }
}

TEST_F(Design_File_Test, An_Export_That_Fails_Inside_Is_Reported_And_The_Program_Goes_On) {
    // A link count past the link tables, as a damaged file once gave: the export indexes the mass
    // table past its end. The trap reports it as error 9; nothing is written, no temporary stays.
    Fill_Design(2);
    DS.SVA_Export_Kind = Sva_Export::Cam_Motion;
    DS.Links = static_cast<Link_Count>(7);
    const std::string path = Path("arm.sva");
    EXPECT_FALSE(Shown(Export_SVA(path)));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("Error 9   (Subscript out of range)  has occurred in "
                                        "Export_SVA_to_File",
                                        0),
              0u)
        << Port->Boxes[0].Text;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::is_empty(Folder));
}

TEST_F(Design_File_Test, A_Huge_Or_Endless_File_Is_Refused_At_Its_First_Line) {
    Fill_Design(2);
    const Design_State before = DS;
    // A first line of digits longer than any line of a design, then more of them.
    const std::string digits = Path("digits.cam");
    Write_Text(digits, std::string(3 << 20, '7'));
    const std::string pipe = Path("pipe.cam");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {digits, pipe, std::string("/dev/zero")}) {
        Port->Boxes.clear();
        EXPECT_FALSE(Shown(Open_Design_File(path))) << path;
        EXPECT_TRUE(DS == After_Refusal(before)) << path;
        ASSERT_FALSE(Port->Boxes.empty()) << path;
        DS = before;
    }
}

TEST_F(Design_File_Test, The_Newer_Version_Question_Quotes_A_Short_Piece_Of_The_Version) {
    // A version text of half a million characters whose number is newer than this program's.
    std::string text = Text_Of(Design("current9.cam"));
    text.replace(text.find("\"9\""), 3, "\"99" + std::string(500000, 'x') + "\"");
    const std::string path = Path("newer.cam");
    Write_Text(path, text);
    Port->Answers.push_back(vbCancel);
    EXPECT_FALSE(Shown(Open_Design_File(path)));
    ASSERT_FALSE(Port->Boxes.empty());
    const std::string& question = Port->Boxes[0].Text;
    EXPECT_LT(question.size(), 400u);
    EXPECT_NE(question.find("version 99xxxxxxxxxxxxxx ..."), std::string::npos) << question;
}

TEST_F(Design_File_Test, A_Motion_Letter_Is_Read_In_Capitals_And_One_Naming_No_Motion_Is_Refused) {
    const std::string source = Text_Of(Design("current9.cam"));
    const std::string stored = "\"Segment 2 Rise_Fall_Dwell\",\"D\"";
    ASSERT_NE(source.find(stored), std::string::npos);
    const struct {
        const char* letter;
        bool opens;
        Motion_Kind kind;
    } cases[] = {
        // A dwell's letter in lower case is still a dwell, and is saved again in capitals.
        {"d", true, Motion_Kind::Dwell},
        {"f", true, Motion_Kind::Fall},
        // A segment whose motion is not chosen yet.
        {"", true, Motion_Kind::None},
        {"X", false, Motion_Kind::None},
        {"DW", false, Motion_Kind::None},
    };
    Fill_Design(2);
    const Design_State before = DS;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        std::string text = source;
        text.replace(text.find(stored), stored.size(),
                     "\"Segment 2 Rise_Fall_Dwell\",\"" + std::string(c.letter) + "\"");
        const std::string path = Path("letter.cam");
        Write_Text(path, text);
        Port->Boxes.clear();
        DS = before;
        ASSERT_EQ(Shown(Open_Design_File(path)), c.opens);
        if (!c.opens) {
            EXPECT_TRUE(DS == After_Refusal(before));
            EXPECT_TRUE(
                Any_Box_Holds(Port->Boxes, "Bad data in the file: Segment 2 Rise_Fall_Dwell"));
            continue;
        }
        EXPECT_EQ(DS.Rise_Fall_Dwell[2], c.kind);
        const std::string saved = Saved_Text(path);
        const std::string capital(c.letter[0] ? 1 : 0,
                                  static_cast<char>(std::toupper(c.letter[0])));
        EXPECT_NE(saved.find("\"Segment 2 Rise_Fall_Dwell\",\"" + capital + "\""),
                  std::string::npos);
    }
}

// The vibration model's time rows are not in a file: an opened design starts with every one of
// them zero, and a refused file leaves them as they were, zero or holding a solution. The solution
// is that of y' = -y from 1 over one second, y(1) = 1/e.
TEST_F(Design_File_Test, The_Time_Rows_Start_Zero_With_An_Opened_File_And_Stay_With_A_Refused_One) {
    auto all_zero = [] {
        bool zero = DS.Time_Array.UBound() == Default_Model_Steps &&
                    DS.Y_Array.UBound(2) == Default_Model_Steps;
        for (int k = 0; zero && k <= Default_Model_Steps; ++k) {
            zero = DS.Time_Array(k) == 0;
            for (int j = 0; j <= 3; ++j) zero = zero && DS.Y_Array(j, k) == 0;
        }
        return zero;
    };
    Fill_Design(2);
    const std::string good = Path("good.cam");
    ASSERT_TRUE(Shown(Write_Design_File(good, DS.Release)));
    for (const bool solved : {false, true}) {
        SCOPED_TRACE(solved ? "solved" : "zero");
        Reset_All();
        ASSERT_TRUE(all_zero());
        if (solved) {
            Ode_State y{1, 0};
            int nok = 0, nbad = 0;
            DS.Delta_t = 0.001f;
            Said said;
            ASSERT_TRUE(ODE_Int(
                y, 1, 0, 1, 1e-8, 0.01, 0, nok, nbad,
                [](double, const Ode_State& v, Ode_State& d) { d[0] = -v[0]; }, said));
            ASSERT_GT(DS.Kount, 10);
            EXPECT_NEAR(DS.Y_Array(1, DS.Kount), std::exp(-1.0), 1e-6);
        }
        const Design_State before = DS;
        EXPECT_FALSE(Shown(Open_Design_File(Damaged("links_seven.cam"))));
        EXPECT_TRUE(DS == After_Refusal(before));
        EXPECT_EQ(all_zero(), !solved);
        ASSERT_TRUE(Shown(Open_Design_File(good)));
        EXPECT_TRUE(all_zero());
        // A refusal after an open that kept the zero rows puts back zero rows.
        const Design_State opened = DS;
        EXPECT_FALSE(Shown(Open_Design_File(Damaged("links_seven.cam"))));
        EXPECT_TRUE(DS == After_Refusal(opened));
        EXPECT_TRUE(all_zero());
    }
}

// A path that cannot be a design says which path is wrong and what to do, and the design stays.
TEST_F(Design_File_Test, A_Path_That_Is_No_Design_Is_Named_With_What_To_Do) {
    const std::string huge = Path("huge.cam"); // sparse: no disk is used
    std::ofstream(huge).put('x');
    std::filesystem::resize_file(huge, std::uintmax_t{300} << 20);
    const struct {
        std::string path;
        std::string says;
    } cases[] = {
        {Folder.string(),
         "Error 75   (" + Folder.string() + " is a folder, not a file: choose a file inside it)"},
        {huge, "Error 7   (The file " + huge + " is larger than 256 MiB"},
        {Path("no/such/folder/a.cam"),
         "Error 76   (The folder " + Path("no/such/folder") + " does not exist"},
    };
    Fill_Design(2);
    const Design_State before = DS;
    for (const auto& c : cases) {
        Port->Boxes.clear();
        Port->Home_Shown_Count = 0;
        EXPECT_FALSE(Shown(Open_Design_File(c.path))) << c.path;
        ASSERT_EQ(Port->Boxes.size(), 1u) << c.path;
        const std::string& text = Port->Boxes[0].Text;
        EXPECT_EQ(text.rfind(c.says, 0), 0u) << text;
        EXPECT_EQ(text.find("Good luck"), std::string::npos) << text;
        EXPECT_EQ(Port->Home_Shown_Count, 0) << c.path;
        EXPECT_TRUE(DS == After_Refusal(before)) << c.path;
        DS = before;
    }
}

// The save on trial an open makes holds the table to the writer's rule without writing its text:
// it refuses exactly the values a save refuses.
TEST_F(Design_File_Test, The_Trial_Save_Refuses_What_A_Save_Refuses) {
    Fill_Design(2);
    const int col = DS.Max_Cols, row = DS.Num_Points / 2;
    const float keep = DS.Cam_Data(col, row);
    for (const float value :
         {0.0f, -0.0f, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN, INFINITY, -INFINITY, std::nanf("")}) {
        SCOPED_TRACE(value);
        DS.Cam_Data(col, row) = value;
        bool saved = true;
        try {
            Seq_Writer out;
            WriteFile_8(out, Path("x.cam"));
        } catch (const Run_Time_Error&) {
            saved = false;
        }
        bool trial = true;
        try {
            Save_On_Trial();
        } catch (const Run_Time_Error&) {
            trial = false;
        }
        EXPECT_EQ(trial, saved);
        EXPECT_EQ(saved, std::isfinite(value));
    }
    DS.Cam_Data(col, row) = keep;
}
