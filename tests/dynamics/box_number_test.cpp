// The result screens' reading of box texts: the whole text one number of the number format or of
// the point form, a single that a store accepts, and the texts the boxes show under each format.
#include "dynamics/box_number.h"

#include "support/fresh_state.h"

#include "state/typed_number.h"

#include <cmath>
#include <cstdint>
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
        {"1.5", USA, 1.5},
        {"1,5", Europe, 1.5},
        {"1.5", Europe, 1.5},
        {"-2e3", USA, -2000},
        {"", USA, refused},
        {"12abc", USA, refused},
        {"1e39", USA, refused},
        {"abc", Europe, refused},
        // Grouping points under Europe, as a number box takes them; a point where no box takes
        // one is the point form code writes.
        {"1.234", Europe, 1234},
        {"1.234,5", Europe, 1234.5},
        {"0.125", Europe, 0.125},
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

// One text, one value: whatever a number box's rule takes, the result screens read the same
// number, under either format. Random texts of digits, marks, signs, exponents and blanks.
TEST(Box_Number, Reads_Every_Text_A_Number_Box_Takes_As_The_Box_Does) {
    const std::string alphabet = "0123456789012345.,.,e- ";
    uint32_t state = 2463534242u;
    const auto next = [&state](uint32_t n) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        return state % n;
    };
    int taken = 0;
    for (int n = 0; n < 200000; ++n) {
        std::string text(1 + next(9), ' ');
        for (char& c : text) c = alphabet[next(static_cast<uint32_t>(alphabet.size()))];
        for (const Number_Format_Kind format : {USA, Europe}) {
            const Typed_Number box = Read_Typed_Number(text, format);
            if (!box.Ok()) continue;
            ++taken;
            ASSERT_EQ(Box_Number(text, format), static_cast<float>(box.Value))
                << "\"" << text << "\" " << Kind_Text(format);
        }
    }
    EXPECT_GT(taken, 10000); // the texts reach the boxes' numbers, not only their refusals
}
