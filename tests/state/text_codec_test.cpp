// Tests of the text codec: number texts against hand-worked forms, Val and CInt edge cases, Format
// patterns, the Write # / Print # writer (golden lines, round trip of every kind of Single, the
// atomic save) and the Input # / Line Input # reader with its failure numbers.
#include "state/text_codec.h"

#include "support/error_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace velmora;

namespace fs = std::filesystem;

namespace {

std::string Read_Whole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh folder for file tests, removed afterwards.
class Temp_Folder : public ::testing::Test {
protected:
    // mkdtemp fills in the XXXXXX within the buffer it is given, so the pattern has to be a
    // writable string and holds the real name afterwards.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora-codec-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    // Counts what lies directly in the folder. The save tests use it to notice a temporary file
    // left behind, which would make the count one too high.
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
    }
    fs::path dir;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Str, CStr

TEST(Str, Singles_Keep_Seven_Digits_And_Switch_To_Exponent_Outside_The_Fixed_Range) {
    struct Case {
        float value;
        const char* text;
    };
    // The first character is the place of the sign, blank for zero and above. Seven digits are
    // kept: 12345678 needs eight, so it is rounded and takes an exponent, and so does 1e7. At the
    // small end .0001 stays fixed while .00001 becomes 1E-05. 9999999.5f is already 10000000 as a
    // Single, because neighbouring Singles are 1 apart there. Negative zero loses its sign.
    const Case cases[] = {
        {0.0f, " 0"},
        {12.0f, " 12"},
        {0.025f, " .025"},
        {-0.5f, "-.5"},
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {1234567.0f, " 1234567"},
        {12345678.0f, " 1.234568E+07"},
        {1e7f, " 1E+07"},
        {0.0001f, " .0001"},
        {0.00001f, " 1E-05"},
        {-1.5e20f, "-1.5E+20"},
        {100.0f, " 100"},
        {-0.0f, " 0"},
        {9999999.5f, " 1E+07"},
    };
    for (const Case& c : cases) EXPECT_EQ(Str(c.value), c.text) << c.value;
}

TEST(Str, Doubles_Keep_Fifteen_Digits) {
    EXPECT_EQ(Str(1.0 / 3.0), " .333333333333333");
    EXPECT_EQ(Str(123456789012345.0), " 123456789012345");
    // 1e15 has sixteen digits before the point, one too many for the fixed form; the fifteen
    // digits of the line above still fit.
    EXPECT_EQ(Str(1e15), " 1E+15");
    EXPECT_EQ(Str(1e100), " 1E+100");
    EXPECT_EQ(Str(-2.5e-300), "-2.5E-300");
    // The Double sum is 0.30000000000000004, and the excess disappears at fifteen digits.
    EXPECT_EQ(Str(0.1 + 0.2), " .3");
    EXPECT_EQ(Str(12), " 12");
    EXPECT_EQ(Str(-7), "-7");
}

// CStr differs from Str in two ways: it has no place for the sign, and it writes the 0 before the
// point.
TEST(Str, CStr_Has_No_Blank_And_Keeps_The_Leading_Zero) {
    EXPECT_EQ(CStr(0.025f), "0.025");
    EXPECT_EQ(CStr(-0.5), "-0.5");
    EXPECT_EQ(CStr(12), "12");
    EXPECT_EQ(CStr(1e-5), "1E-05");
    EXPECT_EQ(General_Form(3.14159265, 3), "3.14");
}

// ---------------------------------------------------------------------------------------------
// Val, CInt

TEST(Val, Reads_The_Leading_Number) {
    struct Case {
        const char* text;
        double value;
    };
    // Blanks, tabs and line ends are skipped even inside a number, so "1 2 3" gives 123. Reading
    // stops at the first character that does not fit, and an exponent without digits is dropped,
    // so "1e" gives 1. A text with no number in front gives 0 and no failure, and D works like E.
    const Case cases[] = {
        {"  12.5abc", 12.5}, {".5", 0.5},   {"1E-05", 1e-5}, {"1D3", 1000},
        {"-.5", -0.5},       {"abc", 0},    {"", 0},         {"1 2 3", 123},
        {"+7", 7},           {"1e", 1},     {"1E+", 1},      {"1.2.3", 1.2},
        {"- 5", -5},         {"\t 3\n", 3}, {"1,234.5", 1},  {" .025", 0.025},
        {"2.5e-3x", 0.0025}, {"0,001", 0},  {"-", 0},        {".", 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
    EXPECT_EQ(Val("1E-05"), 1e-5); // exact, not just close
    // Too large is a failure, while too small quietly becomes 0.
    EXPECT_EQ(Error_Number_Of([] { Val("1E400"); }), Err_Overflow);
    EXPECT_EQ(Val("1E-400"), 0.0);
}

TEST(Val, Grouped_And_Formatted_Texts_Read_Back_What_FNRoundStr_Writes) {
    EXPECT_DOUBLE_EQ(Val_Grouped("1,234,567.891"), 1234567.891);
    // The comma counts as a separator only before a full group of three digits, so reading ends
    // after 12.
    EXPECT_DOUBLE_EQ(Val_Grouped("12,34"), 12); // not a thousands group
    EXPECT_DOUBLE_EQ(Val_Format("1.234,5", Number_Format_Kind::Europe), 1234.5);
    EXPECT_DOUBLE_EQ(Val_Format("0,5", Number_Format_Kind::Europe), 0.5);
    EXPECT_DOUBLE_EQ(Val_Format("0.5", Number_Format_Kind::Europe),
                     0); // a point is no decimal mark there
    EXPECT_DOUBLE_EQ(Val_Format("-1.234.567,25", Number_Format_Kind::Europe), -1234567.25);
    // A blank among the decimals is skipped, which reads back patterns such as "0.000 000".
    EXPECT_DOUBLE_EQ(Val_Format("1.234 567", Number_Format_Kind::USA), 1.234567);
    EXPECT_DOUBLE_EQ(Val_Format("1,234.5", Number_Format_Kind::USA), 1234.5);
    EXPECT_EQ(Number_Length("12abc"), 2u);
    // The length includes the leading blanks: two blanks and the six characters of -1.5e3 make 8.
    EXPECT_EQ(Number_Length("  -1.5e3x"), 8u);
    EXPECT_EQ(Number_Length("abc"), 0u);
    EXPECT_EQ(Number_Length("1.234,5", Number_Format_Kind::Europe), 7u);
}

TEST(CInt, Rounds_Halves_To_Even_And_Refuses_What_An_Int_Cannot_Hold) {
    // The limits are tested after rounding. 2147483647.4 rounds down and fits, and -2147483648.5
    // goes to the even neighbour -2147483648, which still fits. Adding one half and cutting off
    // would turn 0.49999999999999994 into 1, as that sum rounds up to 1.0.
    const std::pair<double, int> cases[] = {{2.5, 2},
                                            {3.5, 4},
                                            {-2.5, -2},
                                            {-3.5, -4},
                                            {0.5, 0},
                                            {1.5, 2},
                                            {2.4999, 2},
                                            {-0.6, -1},
                                            {2147483647.4, 2147483647},
                                            // the largest Double below one half; both ends
                                            {0.49999999999999994, 0},
                                            {-0.5, 0},
                                            {-2147483648.5, -2147483648},
                                            {2147483646.5, 2147483646}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(CInt(value), expected) << value;
    // 2147483647.5 is refused because its even neighbour is 2147483648, one more than an int
    // holds. Infinity and NaN give the same overflow number.
    for (const double beyond : {2147483648.0, 2147483647.5, -2147483649.0, 0x1p51, -0x1p52, 1e300,
                                std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_EQ(Error_Number_Of([=] { CInt(beyond); }), Err_Overflow) << beyond;
}

// ---------------------------------------------------------------------------------------------
// Format

TEST(Format, Patterns_Of_The_Program) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // Halves round away from zero here, so 2.5 becomes 3 where CInt gives 2. Rounding works on the
    // decimal digits: the Double 2.675 lies just below that value, yet gives 2.68. A value that
    // rounds to zero loses its minus. Semicolons part the sections for positive, negative and zero
    // values, and a negative section brings its own sign marks, so -2 becomes (2.0). Blanks in a
    // pattern are printed, also those beside the semicolon.
    const Case cases[] = {
        {1234.5, "#,###,###,##0.00", "1,234.50"},
        {12.4, "#,###,###,##0.", "12."},
        {0.5, "#,###,###,##0.0", "0.5"},
        {-1234567.891, "#,###,###,##0.000", "-1,234,567.891"},
        {3.14159265, "#,###,###,##0.000 000", "3.141 593"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {-0.001, "0.00", "0.00"},
        {2.675, "0.00", "2.68"},
        {12345, "0.00E+#", "1.23E+4"},
        {0.000123, "0.00E+#", "1.23E-4"},
        {1.5, "0.00E+#", "1.50E+0"},
        {9.999, "0.00E+#", "1.00E+1"},
        {0, "0.00E+#", "0.00E+0"},
        {1234.5678, "0.000 E+##0 ; -0.000 E+##0", "1.235 E+3 "},
        {-1234.5678, "0.000 E+##0 ; -0.000 E+##0", " -1.235 E+3"},
        {12.5, "###,###,###,###,##0.0 ; -###,###,###,###,##0.0", "12.5 "},
        {-12.5, "###,###,###,###,##0.0 ; -###,###,###,###,##0.0", " -12.5"},
        {1.23456, "###,###,###,###,##0.000 0 ; -###,###,###,###,##0.000 0", "1.234 6 "},
        {5, "0", "5"},
        {2.5, "0", "3"},
        {1.5, "##0.000", "1.500"},
        {123.456, "##0.00", "123.46"},
        {0.5, "#.00", ".50"},
        {1e20, "#,##0", "100,000,000,000,000,000,000"},
        {0, "0.0;(0.0);\"zero\"", "zero"},
        {-2, "0.0;(0.0)", "(2.0)"},
        {5, "\"x\"0\\%", "x5%"},
        {1.25, "0.0#", "1.25"},
        {1.5, "0.0#", "1.5"},
    };
    // The failure text shows the pattern, since several rows share a value.
    for (const Case& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.pattern;
}

TEST(Format, Singles_Round_On_Their_Seven_Digits_And_Symbols_Follow_The_Number_Format) {
    // Widened to a Double, 2.675f is about 2.67499995 and would round down to 2.67. Taking its
    // seven digits first gives 2.675 and so 2.68.
    EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
    EXPECT_EQ(Format(0.1f, "0.000000000"), "0.100000000");
    // The pattern keeps its comma and point; the symbols passed in decide which characters are
    // printed for them.
    EXPECT_EQ(Format(1234.5, "#,##0.00", Symbols_Of(Number_Format_Kind::Europe)), "1.234,50");
    EXPECT_EQ(Format(42, ""), "42");
    // NaN is shown as text here, whereas Write refuses it.
    EXPECT_EQ(Format(std::nan(""), "0.00"), "NaN");
}

// ---------------------------------------------------------------------------------------------
// Write #

TEST(Write, Records_As_The_Files_Carry_Them) {
    Seq_Writer w;
    // Each call makes one record: items joined by commas, texts in quotes, CR LF at the end.
    // Numbers carry neither a blank in front nor a 0 before the point.
    w.Write("Unit Code =  ", 5);
    w.Write("Translating   ", true);
    w.Write("Aspect Ratio Correction Flag ", false);
    w.Write("Shaft speed", 0.5f);
    w.Write(-1.5e20f, 1e-5f, 12.0f, -3);
    // A double quote inside a text would end it too early when read back, so it is written as an
    // apostrophe.
    w.Write("say \"hi\"", std::string("a,b"), "");
    // A call without items still writes its line end, which gives an empty line.
    w.Write();
    // One third takes sixteen digits here against the fifteen of Str, because a file must give
    // back the same Double.
    w.Write(0.1, 1.0 / 3.0);
    EXPECT_EQ(w.Text(), "\"Unit Code =  \",5\r\n"
                        "\"Translating   \",#TRUE#\r\n"
                        "\"Aspect Ratio Correction Flag \",#FALSE#\r\n"
                        "\"Shaft speed\",.5\r\n"
                        "-1.5E+20,1E-05,12,-3\r\n"
                        "\"say 'hi'\",\"a,b\",\"\"\r\n"
                        "\r\n"
                        ".1,.3333333333333333\r\n");
}

TEST(Write, Singles_Take_More_Digits_Only_When_Seven_Do_Not_Read_Back) {
    Seq_Writer w;
    // 1 + 2^-23: seven digits give "1", eight are needed.
    w.Write(std::nextafter(1.0f, 2.0f), 0.1f, 16777216.0f, 12345678.0f);
    // Eight digits are also kept for 12345678, which Str would shorten to 1.234568E+07. Values
    // that seven digits or fewer describe exactly, such as .1, stay short.
    EXPECT_EQ(w.Text(), "1.0000001,.1,16777216,12345678\r\n");
}

TEST(Write, Every_Finite_Single_And_Double_Reads_Back_Bit_For_Bit) {
    // The fixed seed makes a failing value come up again in the next run.
    std::mt19937 gen(20260917);
    std::uniform_int_distribution<uint32_t> bits32;
    std::uniform_int_distribution<uint64_t> bits64;
    Seq_Writer w;
    std::vector<float> singles;
    std::vector<double> doubles;
    // Random patterns would hardly ever hit the ends of the range, so the largest, smallest normal
    // and smallest subnormal Single and both zeros are put in by hand.
    const float special[] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                             std::numeric_limits<float>::denorm_min(), -0.0f, 0.0f};
    for (float f : special) singles.push_back(f);
    while (singles.size() < 20000) {
        // Drawing bits and not values spreads the samples over all exponents. Patterns that are
        // infinite or NaN are dropped, since the writer refuses them.
        const float f = std::bit_cast<float>(bits32(gen));
        if (std::isfinite(f)) singles.push_back(f);
    }
    while (doubles.size() < 5000) {
        const double d = std::bit_cast<double>(bits64(gen));
        if (std::isfinite(d)) doubles.push_back(d);
    }
    for (float f : singles) w.Write(f);
    for (double d : doubles) w.Write(d);
    Seq_Reader r = Seq_Reader::From_Text(w.Text());
    for (float f : singles) {
        // Starts at 1, so a read that stored nothing would be noticed for nearly every sample.
        float back = 1;
        r.Input(back);
        // Comparing bits tells the two zeros apart, which == does not. The expected sign of a zero
        // is plus, because the writer drops the minus.
        ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(f == 0 ? 0.0f : f)) << f;
    }
    for (double d : doubles) {
        double back = 1;
        r.Input(back);
        ASSERT_EQ(back, d);
    }
    // Nothing may be left over, so the writer made no more items than the reader took.
    EXPECT_TRUE(r.Eof());
}

// The reader does not take "inf" or "-nan" as numbers, so such a value could not be read back once
// written.
TEST(Write, Non_Finite_Numbers_Are_Refused) {
    Seq_Writer w;
    EXPECT_EQ(Error_Number_Of([&] { w.Write(std::nanf("")); }), Err_Overflow);
    EXPECT_EQ(Error_Number_Of([&] { w.Print(std::numeric_limits<double>::infinity()); }),
              Err_Overflow);
}

// ---------------------------------------------------------------------------------------------
// Print #

TEST(Print, Zones_Tabs_And_Numbers_In_Print_Form) {
    Seq_Writer w;
    const std::string path = "/data/VELMORA/a1.txt"; // 20 characters
    // "File: " and the path fill 26 columns. The first Zone pads by 2 to the end of the second
    // zone, the next one adds 14 more, and the text after them starts at column 43.
    w.Print_Line("File: ", path, Zone, Zone, "Design #", 1);
    // A number gets a place for its sign in front and a blank behind, a text gets neither. That is
    // why "x" and True touch.
    w.Print_Line(1.5f, -2, 0, "x", true);
    w.Print_Line(std::nextafter(1.0f, 2.0f), -0.25, 1e-5f); // exports read back exact too
    w.Print_Line(Zone, "x");
    w.Print_Line("12345678901234", Zone, "y"); // at a zone start already: on to the next
    // Tab names a column and Spc a number of blanks: after abc six blanks lead to column 10, then
    // three blanks follow the x.
    w.Print_Line("abc", Tab{10}, "x", Spc{3}, "y");
    // Column 5 is already passed after ten letters, so the writer starts a new line and places the
    // z there.
    w.Print_Line("abcdefghij", Tab{5}, "z");
    // Print leaves the line open, so both texts end up on one line until End_Line closes it.
    w.Print("a\t");
    w.Print("b");
    w.End_Line();
    const std::string expected = "File: " + path + "  " + std::string(14, ' ') + "Design # 1 \r\n" +
                                 " 1.5 -2  0 xTrue\r\n" + " 1.0000001 -.25  1E-05 \r\n" +
                                 std::string(14, ' ') + "x\r\n" + "12345678901234" +
                                 std::string(14, ' ') + "y\r\n" + "abc      x   y\r\n" +
                                 "abcdefghij\r\n    z\r\n" + "a\tb\r\n";
    EXPECT_EQ(w.Text(), expected);
    // "Design #" starts at column 43, the fourth zone.
    EXPECT_EQ(expected.find("Design #"), 42u);
}

TEST(Print, Columns_Count_Characters_Not_Bytes) {
    Seq_Writer w;
    w.Print("Müller", Zone);
    // Columns count from 1. The name and its padding fill the first zone of 14, so the next free
    // column is 15.
    EXPECT_EQ(w.Column(), 15);
}

// ---------------------------------------------------------------------------------------------
// Input #, Line Input #

TEST(Input, Items_Split_By_Commas_And_Line_Ends) {
    // The text mixes CR LF, LF and a lone CR, and each of them must end an item. Blanks around an
    // item are dropped, while those inside hello world stay.
    Seq_Reader r = Seq_Reader::From_Text("\"Unit Code =  \",5\r\n\"Format  \",\"USA\"\n"
                                         "\"a,b\" , 3 ,  hello world  \r"
                                         "1,,3\r\n\r\n\r\n#TRUE#,#FALSE#,-2.5D+3,\".5\"\r\n");
    std::string label, text, s1, s2;
    // The 9s make sure that the empty item below is seen to store 0 and not to leave the variable
    // as it was.
    int unit = 0, a = 9, b = 9, c = 9;
    float f = 0;
    double d = 0;
    bool t = false, u = true;
    r.Input(label, unit);
    EXPECT_EQ(label, "Unit Code =  ");
    EXPECT_EQ(unit, 5);
    r.Input(label, text);
    EXPECT_EQ(text, "USA");
    r.Input(s1, a, s2);
    EXPECT_EQ(s1, "a,b");
    EXPECT_EQ(a, 3);
    EXPECT_EQ(s2, "hello world");
    // Nothing between two commas counts as an item and reads as 0.
    r.Input(a, b, c);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 3);
    // The empty lines before #TRUE# are passed over. The last item shows that a number in quotes
    // is accepted for a numeric target.
    r.Input(t, u, d, f);
    EXPECT_TRUE(t);
    EXPECT_FALSE(u);
    EXPECT_EQ(d, -2500.0);
    EXPECT_EQ(f, 0.5f);
    EXPECT_TRUE(r.Eof());
    f = 7;
    // Reading past the end fails and leaves the target at 7.
    EXPECT_EQ(Error_Number_Of([&] { r.Input(f); }), Err_Input_Past_End);
    EXPECT_EQ(f, 7.0f);
}

TEST(Input, Typed_Reads_Refuse_What_The_Target_Cannot_Take) {
    struct Case {
        const char* item;
        int number; // for an int target
    };
    // Unlike Val, which would take 12 from "12abc", a typed read wants the whole item to be a
    // number. Failure number 13 is the type mismatch.
    const Case mismatches[] = {{"\"Europe\"", 13}, {"abc", 13}, {"12abc", 13}, {"1.5.2", 13}};
    for (const Case& c : mismatches) {
        Seq_Reader r = Seq_Reader::From_Text(c.item);
        int target = 4;
        EXPECT_EQ(Error_Number_Of([&] { r.Input(target); }), c.number) << c.item;
        EXPECT_EQ(target, 4);
    }
    // One reader goes through all nine items. A refused item still counts as read, so each call
    // meets the next one: after 1E40 has failed for the Single, the int read meets 3000000000.
    Seq_Reader r = Seq_Reader::From_Text("1E40,3000000000,1E-50,#TRUE#,2.5,\"7\",maybe,0,2");
    float f = 1;
    int i = 1;
    bool b = false;
    EXPECT_EQ(Error_Number_Of([&] { r.Input(f); }), Err_Overflow);
    EXPECT_EQ(Error_Number_Of([&] { r.Input(i); }), Err_Overflow);
    // Too small for a Single, 1E-50 becomes 0 without a failure.
    r.Input(f);
    EXPECT_EQ(f, 0.0f);
    r.Input(i);
    // True has the value -1 as a whole number.
    EXPECT_EQ(i, -1);
    r.Input(i);
    EXPECT_EQ(i, 2); // half to even
    r.Input(i);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(Error_Number_Of([&] { r.Input(b); }), Err_Type_Mismatch);
    r.Input(b);
    EXPECT_FALSE(b);
    // For a truth value, 0 is false and the 2 read here is true.
    r.Input(b);
    EXPECT_TRUE(b);
}

TEST(Input, Numbers_Read_The_Same_In_Every_Form_And_At_Every_Delimiter) {
    // Each item as a Single and as a Double, followed by each delimiter and at the very end.
    struct Case {
        const char* item;
        float single;
        double real;
    };
    // 16777217 is 2^24 + 1, which a Single cannot hold. It lies halfway between two Singles and
    // goes to the even one, 16777216, while the Double keeps it.
    const Case cases[] = {
        {"1.5", 1.5f, 1.5},
        {"-.25", -0.25f, -0.25},
        {"1E-05", 1e-5f, 1e-5},
        {"1e+2", 100.0f, 100.0},
        {"7.", 7.0f, 7.0},
        {"+3", 3.0f, 3.0},
        {" 2.5 ", 2.5f, 2.5},
        {"1.5D+3", 1500.0f, 1500.0},
        {"16777217", 16777216.0f, 16777217.0},
        // Just above the midpoint of 1 and the next Single: read directly it rounds up; through
        // a Double (which holds the midpoint itself) it would round to even, down to 1.
        {"1.0000000596046447753906251", 1.00000012f, 1.0000000596046448},
        {"1E-50", 0.0f, 1e-50},
    };
    for (const Case& c : cases) {
        // The empty delimiter puts the item at the very end of the text, where no character
        // follows to stop the scan.
        for (const char* delimiter : {",", "\r\n", "\r", "\n", ""}) {
            const std::string text = std::string(c.item) + delimiter;
            float f = 9;
            double d = 9;
            Seq_Reader::From_Text(text).Input(f);
            Seq_Reader::From_Text(text).Input(d);
            EXPECT_EQ(f, c.single) << text;
            EXPECT_EQ(d, c.real) << text;
        }
    }
    float negative_zero = 1;
    Seq_Reader::From_Text("-0\r\n").Input(negative_zero);
    // The reader keeps the sign of a written -0, and since == ignores that sign, signbit is needed
    // to see it.
    EXPECT_TRUE(negative_zero == 0 && std::signbit(negative_zero));
    // Val would read "1e" as 1, but here an unfinished number is refused. So are words and
    // hexadecimal forms, which the C library's own number functions accept.
    for (const char* bad : {"1e", "-", ".", "inf", "-nan", "1.5.3", "0x10"}) {
        float f = 4;
        // The ",1" puts a good number right behind, so an item skipped by mistake would show as f
        // turning 1.
        EXPECT_EQ(Error_Number_Of([&] { Seq_Reader::From_Text(std::string(bad) + ",1").Input(f); }),
                  Err_Type_Mismatch)
            << bad;
        EXPECT_EQ(f, 4.0f) << bad;
    }
    float big = 4;
    // The largest Single is about 3.4E38, so 1E39 overflows.
    EXPECT_EQ(Error_Number_Of([&] { Seq_Reader::From_Text("1E39\r\n").Input(big); }), Err_Overflow);
    EXPECT_EQ(big, 4.0f);
}

TEST(Input, Texts_Of_An_Older_Code_Page_Become_Utf8) {
    // "M\xfcller" and the euro sign in the Windows Latin-1 code page; UTF-8 stays as it is.
    std::string user, price, same;
    // Neither FC nor 80 standing alone is valid UTF-8, so these texts can only be taken as the
    // older code page.
    Seq_Reader::From_Text("\"M\xfcller\",\"5 \x80\"").Input(user, price);
    EXPECT_EQ(user, "Müller");
    EXPECT_EQ(price, "5 €");
    // Text that is valid UTF-8 already must not be converted a second time.
    Seq_Reader::From_Text("\"Müller €\"").Input(same);
    EXPECT_EQ(same, "Müller €");
}

TEST(Input, Line_Input_And_End_Of_File) {
    Seq_Reader r = Seq_Reader::From_Text("abc, \"def\"\r\n\r\nxyz\n12,13");
    std::string line;
    int n = 0;
    // The line is taken as it stands, with its comma and quotes.
    r.Line_Input(line);
    EXPECT_EQ(line, "abc, \"def\"");
    // An empty line counts as a line here, whereas Input passes over empty lines to find an item.
    r.Line_Input(line);
    EXPECT_EQ(line, "");
    r.Line_Input(line);
    EXPECT_EQ(line, "xyz");
    r.Input(n);
    EXPECT_EQ(n, 12);
    EXPECT_FALSE(r.Eof());
    // Drops what is left of the current line, the 13 that Input did not take.
    r.Skip_Items();
    EXPECT_TRUE(r.Eof());
    EXPECT_EQ(Error_Number_Of([&] { r.Line_Input(line); }), Err_Input_Past_End);
    EXPECT_TRUE(Seq_Reader::From_Text("").Eof());
}

TEST(Excerpt, Quotes_A_Short_Clearly_Cut_Piece_Of_A_Text) {
    const struct {
        std::string text;
        std::size_t max;
        std::string expected;
    } cases[] = {
        {"9.5", 16, "9.5"},
        {"1234567890", 10, "1234567890"},
        {"12345678901", 10, "1234567890 ..."},
        {"a\r\nb\tc", 10, "a  b c"},
        {"M\xc3\xbcller", 2, "M\xc3\xbc ..."}, // whole characters only
        {std::string(1 << 20, 'x'), 4, "xxxx ..."},
    };
    // Only the size goes into the failure text, because the last case is a megabyte long.
    for (const auto& c : cases) EXPECT_EQ(Excerpt(c.text, c.max), c.expected) << c.text.size();
}

// ---------------------------------------------------------------------------------------------
// Files on disk

using Seq_Files = Temp_Folder;

TEST_F(Seq_Files, Close_Writes_The_File_Whole_And_Leaves_No_Temporary) {
    const fs::path target = dir / "design.cam";
    {
        Seq_Writer w(target.string());
        w.Write("VELMORA");
        w.Write("Deltatheta", 0.125f);
        for (int i = 0; i < 30000; ++i) w.Write(static_cast<float>(i) / 7); // past one buffer
        w.Close();
        w.Close(); // a second close does nothing
    }
    // The design file is the only entry, so the temporary file has gone.
    EXPECT_EQ(Entries(), 1u);
    Seq_Reader r = Seq_Reader::Open(target.string());
    std::string name, label;
    float step = 0;
    r.Input(name, label, step);
    EXPECT_EQ(name, "VELMORA");
    EXPECT_EQ(step, 0.125f);
    for (int i = 0; i < 30000; ++i) {
        float v = 0;
        r.Input(v);
        // Exact comparison is right because a written Single reads back bit for bit. ASSERT stops
        // at the first difference and spares thousands of repeated failures.
        ASSERT_EQ(v, static_cast<float>(i) / 7);
    }
    EXPECT_TRUE(r.Eof());
    // The quoted name takes 9 characters and CR LF 2, hence 11.
    EXPECT_EQ(Read_Whole(target).substr(0, 11), "\"VELMORA\"\r\n");
}

TEST_F(Seq_Files, An_Unfinished_Or_Failed_Save_Keeps_The_Old_File) {
    const fs::path target = dir / "design.cam";
    std::ofstream(target, std::ios::binary) << "old design\r\n";
    // Owner read and write plus group read is set on purpose, so that the check at the end can
    // tell a mode carried over from a default one.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        Seq_Writer w(target.string());
        w.Write("new design");
        // destroyed without Close: the write did not finish
    }
    EXPECT_EQ(Read_Whole(target), "old design\r\n");
    EXPECT_EQ(Entries(), 1u);
    {
        Seq_Writer w(target.string());
        w.Write("half");
        // The refused value makes the record fail, and the writer then leaves its scope without
        // Close. The half-written text must not reach the target.
        EXPECT_EQ(Error_Number_Of([&] { w.Write(std::nan("")); }), Err_Overflow);
    }
    EXPECT_EQ(Read_Whole(target), "old design\r\n");
    {
        Seq_Writer w(target.string());
        w.Write("new design");
        w.Close();
    }
    EXPECT_EQ(Read_Whole(target), "\"new design\"\r\n");
    // The saved file keeps the mode the old one had.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(Seq_Files, A_Disk_That_Fills_Up_During_The_Save_Keeps_The_Old_File) {
    const fs::path target = dir / "design.cam";
    std::ofstream(target, std::ios::binary) << "old design\r\n";
    // A file-size limit makes the writes fail part-way, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when the limit is passed. Ignored, it lets the write
    // return an error that the writer can report.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be put back.
    small.rlim_cur = 100000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int number = Error_Number_Of([&] {
        Seq_Writer w(target.string());
        // Each record is at least 14 bytes, so the whole would pass 1.4 million bytes, far beyond
        // the limit of 100000.
        for (int i = 0; i < 100000; ++i) w.Write("Cam data", static_cast<float>(i));
        w.Close();
    });
    // The limit and the signal setting belong to the whole process, so both are restored before
    // any check. The failure above was already caught and turned into a number, so these lines are
    // reached.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(number, Err_Disk_Full);
    EXPECT_EQ(Read_Whole(target), "old design\r\n");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(Seq_Files, Opening_Failures_Carry_The_Old_Numbers) {
    // The writer fails in its constructor and does not wait for Close, so a caller learns of a bad
    // path before writing anything.
    EXPECT_EQ(Error_Number_Of([&] { Seq_Writer w((dir / "no/such/folder/a.cam").string()); }),
              Err_Path_Not_Found);
    EXPECT_EQ(Error_Number_Of([&] { Seq_Writer w(dir.string()); }), Err_Path_File_Access);
    EXPECT_EQ(Error_Number_Of([&] { Seq_Writer w(""); }), Err_Bad_File_Name_Or_Number);
    EXPECT_EQ(Error_Number_Of([&] { Seq_Reader::Open((dir / "missing.cam").string()); }),
              Err_File_Not_Found);
    // A missing folder and a missing file have different numbers: here the folder "no" does not
    // exist, while above only the file was missing.
    EXPECT_EQ(Error_Number_Of([&] { Seq_Reader::Open((dir / "no/missing.cam").string()); }),
              Err_Path_Not_Found);
    EXPECT_EQ(Error_Number_Of([&] { Seq_Reader::Open(dir.string()); }), Err_Path_File_Access);
    const fs::path huge = dir / "huge.cam"; // sparse: no disk is used
    std::ofstream(huge).put('x');
    // 300 shifted by 20 bits is 300 MiB, and the reader must refuse a file of this size on
    // opening.
    fs::resize_file(huge, std::uintmax_t{300} << 20);
    EXPECT_EQ(Error_Number_Of([&] { Seq_Reader::Open(huge.string()); }), Err_Out_Of_Memory);
    fs::remove(huge);
    // With the large file removed the folder is empty, so none of the failed writers left a
    // temporary file.
    EXPECT_EQ(Entries(), 0u);
}

TEST_F(Seq_Files, A_Read_Only_File_Is_Refused_And_A_Link_Survives_The_Save) {
    const fs::path locked = dir / "locked.cam";
    std::ofstream(locked, std::ios::binary) << "kept\r\n";
    // Putting a new file in place of an old one needs rights on the folder, not on the file, so
    // the read-only mode has to be respected by a check of its own.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Error_Number_Of([&] { Seq_Writer w(locked.string()); }), Err_Path_File_Access);
    EXPECT_EQ(Read_Whole(locked), "kept\r\n");

    const fs::path real = dir / "real.cam", link = dir / "link.cam";
    std::ofstream(real, std::ios::binary) << "old\r\n";
    fs::create_symlink(real, link);
    Seq_Writer w(link.string());
    w.Write("new");
    w.Close();
    // Replacing the name it was given would have turned the link into a plain file. The save has
    // to reach the file behind the link.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read_Whole(real), "\"new\"\r\n");
    // The locked file, the real file and the link make three, with no temporary beside them.
    EXPECT_EQ(Entries(), 3u);
}

TEST_F(Seq_Files, A_Link_To_A_File_Not_Yet_Made_Is_Written_Through_Or_Refused) {
    // The link names a file that has gone: the save makes that file and the link stays a link.
    const fs::path gone = dir / "gone.cam", link = dir / "link.cam";
    // Such a target counts from the folder of the link and not from the working folder of the
    // program.
    fs::create_symlink("gone.cam", link); // relative, as links usually are
    {
        Seq_Writer w(link.string());
        w.Write("new");
        w.Close();
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read_Whole(gone), "\"new\"\r\n");
    // A link into a folder that does not exist cannot be saved through: refused, nothing made.
    const fs::path nowhere = dir / "nowhere.cam";
    fs::create_symlink(dir / "no" / "such" / "file.cam", nowhere);
    EXPECT_EQ(Error_Number_Of([&] { Seq_Writer w(nowhere.string()); }), Err_Path_Not_Found);
    EXPECT_TRUE(fs::is_symlink(nowhere));
    // A loop of links is refused too.
    fs::create_symlink("loop_b", dir / "loop_a");
    // The two links name each other, so following them never reaches a file.
    fs::create_symlink("loop_a", dir / "loop_b");
    EXPECT_EQ(Error_Number_Of([&] { Seq_Writer w((dir / "loop_a").string()); }),
              Err_Path_File_Access);
    // These are the saved file, its link, the link into nowhere and the two links of the loop.
    EXPECT_EQ(Entries(), 5u);
}

TEST_F(Seq_Files, The_Longest_Name_A_Folder_Takes_Can_Be_Saved) {
    // 255 bytes is the longest name a Linux folder takes; the temporary must not add to it.
    for (const std::size_t length : {245u, 255u}) {
        const fs::path target = dir / (std::string(length - 4, 'n') + ".cam");
        Seq_Writer w(target.string());
        w.Write("design");
        w.Close();
        EXPECT_EQ(Read_Whole(target), "\"design\"\r\n") << length;
    }
    EXPECT_EQ(Entries(), 2u);
}

TEST_F(Seq_Files, Only_Regular_Files_Are_Read_Or_Replaced) {
    const fs::path pipe = dir / "pipe.cam";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // No writer ever opens the pipe: waiting on it would never end.
    EXPECT_EQ(Error_Number_Of([&] { Seq_Reader::Open(pipe.string()); }), Err_Path_File_Access);
    // The writer must refuse the pipe and not put a regular file in its place.
    EXPECT_EQ(Error_Number_Of([&] { Seq_Writer w(pipe.string()); }), Err_Path_File_Access);
    EXPECT_TRUE(fs::is_fifo(pipe));
    // This device delivers bytes without end, so a reader that took it for a file would never
    // finish.
    EXPECT_EQ(Error_Number_Of([] { Seq_Reader::Open("/dev/zero"); }), Err_Path_File_Access);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(Seq_Files, A_Line_Longer_Than_Any_File_Has_Is_Refused_Where_It_Stands) {
    // One character above the limit, the smallest length that must be refused.
    const std::string huge(Seq_Reader::Max_Line + 1, '7');
    const fs::path target = dir / "long.cam";
    std::ofstream(target, std::ios::binary) << "\"VELMORA\",12\r\n" << huge << "\r\n1,2\r\n";
    Seq_Reader r = Seq_Reader::Open(target.string());
    std::string name;
    int n = 0;
    // The first record reads normally although the next line is too long, so the limit is met when
    // that line is reached and not on opening.
    r.Input(name, n);
    EXPECT_EQ(n, 12);
    double value = 0;
    EXPECT_EQ(Error_Number_Of([&] { r.Input(value); }), Err_Bad_Record_Length);
    std::string line;
    // The same limit holds for a text in memory and for reading a whole line.
    EXPECT_EQ(Error_Number_Of([&] { Seq_Reader::From_Text(huge).Line_Input(line); }),
              Err_Bad_Record_Length);
    // The opening quote is never closed, so the search for its end would run on; the limit stops
    // it.
    EXPECT_EQ(Error_Number_Of([&] { Seq_Reader::From_Text("\"" + huge).Input(line); }),
              Err_Bad_Record_Length);
    // The longest line allowed still reads, also across the reader's own buffer steps.
    const std::string longest(Seq_Reader::Max_Line, '1');
    std::ofstream(target, std::ios::binary) << "2.5\r\n" << longest << "\r\n3";
    Seq_Reader again = Seq_Reader::Open(target.string());
    again.Input(value);
    EXPECT_EQ(value, 2.5);
    again.Line_Input(line);
    EXPECT_EQ(line, longest);
    // The item after the longest line is still found in its place, and the missing line end after
    // the 3 does no harm.
    again.Input(value);
    EXPECT_EQ(value, 3.0);
    EXPECT_TRUE(again.Eof());
}

TEST(Seq_Files_Errors, System_Failures_Map_To_The_Old_Numbers) {
    // Several system errors share a number: a full disk and a used-up quota both give 61. ENOENT
    // gives 76 here, the number for a missing path, so Seq_Reader::Open must tell a missing file
    // in an existing folder apart by other means.
    const std::pair<int, int> cases[] = {{ENOSPC, 61},      {EDQUOT, 61}, {EIO, 57},
                                         {ENOENT, 76},      {EACCES, 75}, {EROFS, 75},
                                         {ENAMETOOLONG, 52}};
    for (const auto& [error, number] : cases) EXPECT_EQ(File_Error_Number(error), number) << error;
}
