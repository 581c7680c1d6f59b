// The reader of typed numbers under each number format, and the number-box rule's messages.
#include "state/typed_number.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmora;

namespace {

using F = Typed_Number_Fault;
constexpr Number_Format_Kind USA = Number_Format_Kind::USA, Europe = Number_Format_Kind::Europe;

struct Read_Case {
    const char* Text;
    Number_Format_Kind Format;
    F Fault;
    double Value; // the number the user meant, when read
};

// Every value below is the decimal the text denotes under its format, written out by hand.
const Read_Case Read_Cases[] = {
    // Plain forms under USA.
    {"1.5", USA, F::None, 1.5},
    {"  42  ", USA, F::None, 42},
    {".5", USA, F::None, 0.5},
    {"5.", USA, F::None, 5},
    {"-.25", USA, F::None, -0.25},
    {"+3", USA, F::None, 3},
    {"1e3", USA, F::None, 1000},
    {"1E-05", USA, F::None, 0.00001},
    {"2.5E+2", USA, F::None, 250},
    {"0e999", USA, F::None, 0},
    {"3.4e38", USA, F::None, 3.4e38},
    {"1e-40", USA, F::None, 1e-40}, // below the normal singles, still held
    // Grouping commas under USA: only where they group thousands.
    {"1,234", USA, F::None, 1234},
    {"1,234.5", USA, F::None, 1234.5},
    {"-12,345,678", USA, F::None, -12345678},
    {"1,5", USA, F::Not_A_Number, 0},
    {"1,23", USA, F::Not_A_Number, 0},
    {"1,2345", USA, F::Not_A_Number, 0},
    {",5", USA, F::Not_A_Number, 0},
    {"0,123", USA, F::Not_A_Number, 0},
    {"1,234,56", USA, F::Not_A_Number, 0},
    {"1234,567", USA, F::Not_A_Number, 0},
    {"1.234,5", USA, F::Not_A_Number, 0},
    // The six-decimal display form.
    {"0.123 456", USA, F::None, 0.123456},
    {"0.12 3456", USA, F::Not_A_Number, 0},
    // Not numbers at all: the whole text counts.
    {"abc", USA, F::Not_A_Number, 0},
    {"12abc", USA, F::Not_A_Number, 0},
    {"1 2", USA, F::Not_A_Number, 0},
    {"1 234", USA, F::Not_A_Number, 0},
    {"1d3", USA, F::Not_A_Number, 0},
    {"NaN", USA, F::Not_A_Number, 0},
    {"inf", USA, F::Not_A_Number, 0},
    {"0x10", USA, F::Not_A_Number, 0},
    {"1.5.5", USA, F::Not_A_Number, 0},
    {"1e", USA, F::Not_A_Number, 0},
    {"e5", USA, F::Not_A_Number, 0},
    {".", USA, F::Not_A_Number, 0},
    {"-", USA, F::Not_A_Number, 0},
    {"", USA, F::Empty, 0},
    {" \t ", USA, F::Empty, 0},
    // Beyond what a single holds.
    {"1e39", USA, F::Too_Large, 0},
    {"-1e39", USA, F::Too_Large, 0},
    {"3.5e38", USA, F::Too_Large, 0},
    {"1e999999999999999999999", USA, F::Too_Large, 0},
    {"1e-50", USA, F::Too_Small, 0},
    // Under Europe: a decimal comma and grouping points.
    {"1,5", Europe, F::None, 1.5},
    {",5", Europe, F::None, 0.5},
    {"0,5", Europe, F::None, 0.5},
    {"1.234,5", Europe, F::None, 1234.5},
    {"1.500", Europe, F::None, 1500},
    {"1,5e2", Europe, F::None, 150},
    {"0,123 456", Europe, F::None, 0.123456},
    {"1.5", Europe, F::Not_A_Number, 0},
    {".5", Europe, F::Not_A_Number, 0},
    {"0.5", Europe, F::Not_A_Number, 0},
    {"1.5.5", Europe, F::Not_A_Number, 0},
    {"1,234.5", Europe, F::Not_A_Number, 0},
};

TEST(Typed_Number, Reads_What_Was_Meant_Or_Refuses) {
    for (const Read_Case& c : Read_Cases) {
        SCOPED_TRACE(std::string(Kind_Text(c.Format)) + " \"" + c.Text + "\"");
        const Typed_Number n = Read_Typed_Number(c.Text, c.Format);
        EXPECT_EQ(n.Fault, c.Fault);
        if (c.Fault == F::None) {
            EXPECT_DOUBLE_EQ(n.Value, c.Value);
        }
    }
}

TEST(Typed_Number, Long_Texts_Are_Read_Whole) {
    // 0.001 followed by 400 zeros is exactly 0.001; 0. with 400 zeros and a 1 is 1E-401.
    EXPECT_DOUBLE_EQ(Read_Typed_Number("0.001" + std::string(400, '0'), USA).Value, 0.001);
    const std::string tiny = "0." + std::string(400, '0') + "1";
    ASSERT_EQ(tiny.size(), 403u);
    EXPECT_EQ(Read_Typed_Number(tiny, USA).Fault, F::Too_Small);
    EXPECT_EQ(Read_Typed_Number("1" + std::string(38, '0'), USA).Value, 1e38);
    EXPECT_EQ(Read_Typed_Number("1" + std::string(39, '0'), USA).Fault, F::Too_Large);
}

TEST(Typed_Number, Point_Form_Keeps_The_Digits) {
    EXPECT_EQ(Point_Form("1.234,5", Europe), "1234.5");
    EXPECT_EQ(Point_Form("1,234.5", USA), "1234.5");
    EXPECT_EQ(Point_Form(" 25", USA), " 25"); // a stored number text's leading blank stays
    EXPECT_EQ(Point_Form("0,123 456", Europe), "0.123456");
    EXPECT_EQ(Point_Form("-2,5E-3", Europe), "-2.5E-3");
    EXPECT_EQ(Point_Form("1.5", Europe), std::nullopt);
    EXPECT_EQ(Point_Form("abc", USA), std::nullopt);
    EXPECT_EQ(Point_Form("", USA), std::nullopt);
    EXPECT_EQ(Point_Form("1e39", USA), std::nullopt);
}

struct Rule_Case {
    Number_Rule Rule;
    const char* Text;
    Number_Format_Kind Format;
    const char* Message; // empty when taken
    double Value;
};

TEST(Typed_Number, Rule_Messages_Name_The_Box_And_Its_Range) {
    Number_Rule blank_ok = Number_Between("Beta", 0, 360);
    blank_ok.Empty_Allowed = true;
    Number_Rule half_open = Number_Between("Damping Ratio", 0, 1);
    half_open.High_Open = true;
    const Rule_Case cases[] = {
        {Whole_Number_Between("No. Segments", 1, 20), "25", USA,
         "No. Segments must be a whole number from 1 to 20.\n\"25\" is outside that range.", 0},
        {Whole_Number_Between("No. Segments", 1, 20), "2.5", USA,
         "No. Segments must be a whole number from 1 to 20.\n\"2.5\" is not a whole number.", 0},
        {Whole_Number_Between("No. Segments", 1, 20), "", USA,
         "No. Segments must be a whole number from 1 to 20.\nThe box is empty.", 0},
        {Whole_Number_Between("No. Segments", 1, 20), "12", USA, "", 12},
        {Positive_Number("Mass"), "0", USA,
         "Mass must be a number greater than 0.\n\"0\" is outside that range.", 0},
        {Positive_Number("Mass"), "1e39", USA,
         "Mass must be a number greater than 0.\n\"1e39\" is too large for the program's numbers.",
         0},
        {Not_Negative_Number("Cutter Radius"), "-1", USA,
         "Cutter Radius must be a number not less than 0.\n\"-1\" is outside that range.", 0},
        {Number_Between("Beta", 0, 360), "12abc", USA,
         "Beta must be a number from 0 to 360.\n\"12abc\" is not a number.", 0},
        {blank_ok, "  ", USA, "", 0},
        {half_open, "1", USA,
         "Damping Ratio must be a number not less than 0 and less than 1.\n\"1\" is outside that "
         "range.",
         0},
        {Number_Between("Pressure Angle", 0, 0.5), "1.5", Europe,
         "Pressure Angle must be a number from 0 to 0,5.\n\"1.5\" is not a number. Under the "
         "Europe "
         "number format the decimal mark is a comma.",
         0},
        {Any_Number("Cam Start Angle"), "1,5", USA,
         "Cam Start Angle must be a number.\n\"1,5\" is not a number. Under the USA number format "
         "the decimal mark is a point.",
         0},
        {Any_Number("Cam Start Angle"), "-1,234.5", USA, "", -1234.5},
        {Any_Number("Offset"), "abcdefghijabcdefghijabcdefghijabcdefghijXYZ", USA,
         "Offset must be a number.\n\"abcdefghijabcdefghijabcdefghijabcdefghij...\" is not a "
         "number.",
         0},
    };
    for (const Rule_Case& c : cases) {
        SCOPED_TRACE(c.Rule.Name + " \"" + c.Text + "\"");
        const Rule_Check r = Check_Typed_Number(c.Text, c.Rule, c.Format);
        EXPECT_EQ(r.Message, c.Message);
        EXPECT_EQ(r.Refused(), *c.Message != '\0');
        if (r.Refused()) {
            EXPECT_FALSE(r.Value);
        } else if (*c.Text != ' ') {
            EXPECT_EQ(r.Value, c.Value);
        }
    }
}

} // namespace
