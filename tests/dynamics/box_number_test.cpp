// The result screens' reading of box texts: the whole text one number of the number format or of
// the point form, a single that a store accepts, and the texts the boxes show under each format.
#include "dynamics/box_number.h"

#include "support/fresh_state.h"

#include <cmath>
#include <string>
#include <vector>

using namespace velmora;

namespace {

constexpr Number_Format_Kind USA = Number_Format_Kind::USA, Europe = Number_Format_Kind::Europe;

TEST(Box_Number, Reads_The_Whole_Text_As_One_Number_Or_As_NaN) {
    struct Case {
        const char* Text;
        Number_Format_Kind Format;
        double Value; // NaN: refused
    };
    const double refused = std::nan("");
    const std::vector<Case> cases = {
        {"1.5", USA, 1.5},      {"1,5", Europe, 1.5},     {"1.5", Europe, 1.5},
        {"-2e3", USA, -2000},   {"", USA, refused},       {"12abc", USA, refused},
        {"1e39", USA, refused}, {"abc", Europe, refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " " + Kind_Text(c.Format));
        const float v = Box_Number(c.Text, c.Format);
        if (std::isnan(c.Value))
            EXPECT_TRUE(std::isnan(v));
        else
            EXPECT_FLOAT_EQ(v, static_cast<float>(c.Value));
    }
}

// The scale applies before the check, so a number that fits but whose scaled value does not is
// refused as well; a refusal keeps what the target held.
TEST(Box_Number, Store_Keeps_The_Target_Unless_The_Scaled_Number_Is_A_Finite_Single) {
    float target = 7;
    Store_Box_Number(target, "2.5", 0.5);
    EXPECT_FLOAT_EQ(target, 1.25f);
    for (const char* text : {"", "2.5x", "1e39"}) {
        Store_Box_Number(target, text);
        EXPECT_FLOAT_EQ(target, 1.25f) << text;
    }
    Store_Box_Number(target, "3e38", 10);
    EXPECT_FLOAT_EQ(target, 1.25f);
    Store_Box_Number(target, "0,75", 1, Europe);
    EXPECT_FLOAT_EQ(target, 0.75f);
}

class Box_Text_Test : public Fresh_State {};

TEST_F(Box_Text_Test, Shows_A_Decimal_Comma_Only_Under_Europe) {
    DS.Number_Format = USA;
    EXPECT_EQ(Box_Text("0.28"), "0.28");
    DS.Number_Format = Europe;
    EXPECT_EQ(Box_Text("0.28"), "0,28");
    EXPECT_EQ(Box_Text("206.8E3"), "206,8E3");
}

} // namespace
