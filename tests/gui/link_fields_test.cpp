// The linkage screen's fields show the design's dimensions rounded (O4x to a tenth, lengths to
// thousandths): a field the user did not type in, or typed the number it shows back into, never
// moves the design's value to the rounded one, so Calculate or leaving a field keeps the design's
// values bit for bit, its results and its saved mark. A new number typed is taken.
#include "link_fixture.h"

#include "linkage/link_arrays.h"
#include "state/result_levels.h"

#include <cstring>

using namespace velmora;

namespace {
uint32_t Bits(float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Every dimension a field of the fourbar or sixbar screen gives the design.
std::vector<uint32_t> Linkage_Bits() {
    std::vector<uint32_t> bits;
    for (float v :
         {DS.Delta2, DS.Link_1, DS.Link_2, DS.Link_3, DS.Link_4, DS.Link_4a, DS.Delta4, DS.Link_5,
          DS.Link_6, DS.O4x, DS.O4y, DS.O6x, DS.O6y, DS.Theta1, DS.S3x, DS.S3y})
        bits.push_back(Bits(v));
    for (float v : DS.Link_Params) bits.push_back(Bits(v));
    return bits;
}
} // namespace

TEST_F(Link_Screens, Fields_Showing_Rounded_Values_Keep_The_Exact_Values) {
    // Each value moved off the example's by less than its field shows.
    const struct Case {
        const char* What;
        int Example; // 5 the fourbar, 7 the Watt sixbar
        int Field;
        float* Value;
        float Nudge;
    } cases[] = {
        {"angle to roller", 5, 0, &DS.Delta2, 0.00123456f},
        {"link 2", 5, 1, &DS.Link_2, 0.000123456f},
        {"link 3", 5, 2, &DS.Link_3, -0.000234567f},
        {"link 4", 5, 3, &DS.Link_4, 0.000345678f},
        {"O4x", 5, 12, &DS.O4x, 0.0123456f},
        {"O4y", 5, 13, &DS.O4y, -0.00123456f},
        {"distance to I45", 7, 4, &DS.Link_4a, 0.000123456f},
        {"angle to I45", 7, 5, &DS.Delta4, 0.00123456f},
        {"link 5", 7, 6, &DS.Link_5, -0.000123456f},
        {"link 6", 7, 7, &DS.Link_6, 0.000234567f},
        {"O6x", 7, 8, &DS.O6x, 0.000123456f},
        {"O6y", 7, 9, &DS.O6y, -0.00123456f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DS.File_Saved = true;
        Home().Run_Example(c.Example);
        ASSERT_TRUE(DS.Sized);
        const float exact = *c.Value + c.Nudge;
        *c.Value = exact;
        Fourbar_To_Link_Array(DS, c.Example == 7 ? 6 : 4);
        Port->Boxes.clear();
        Opened.clear();
        auto& picker = Linkage_Type_Screen();
        picker.opt_PickPlot[c.Example == 7 ? 1 : 0]->click();
        picker.cmd_Done->click();
        Screen().show();
        ASSERT_TRUE(DS.Position_Solved) << (Port->Boxes.empty() ? "" : Port->Boxes[0].Text);
        ASSERT_NE(Screen().txt_Linkout[c.Field]->text().toDouble(), exact);
        // Saved as shown: the ground line and the second stage's pivot derived from the values.
        ASSERT_FALSE(Save_In_Docs("fields.cam").empty());
        Port->Boxes.clear();
        const std::vector<uint32_t> design = Linkage_Bits();
        ASSERT_EQ(Bits(*c.Value), Bits(exact));
        const Level_Set held = Levels_Held();
        ASSERT_TRUE(Design_Is_Saved());
        auto unchanged = [&](const char* step) {
            SCOPED_TRACE(step);
            EXPECT_TRUE(Linkage_Bits() == design);
            EXPECT_EQ(Bits(*c.Value), Bits(exact));
            EXPECT_EQ(Levels_Held(), held);
            EXPECT_TRUE(Design_Is_Saved());
            EXPECT_TRUE(Port->Boxes.empty()) << Port->Boxes.front().Text;
        };
        Screen().cmd_Calc->click();
        unchanged("Calculate");
        // The field's own text typed in again and left: nothing typed, as far as the design goes.
        Type_Field(c.Field, Screen().txt_Linkout[c.Field]->text());
        Screen().cmd_Calc->click();
        unchanged("its text typed again");
        // The same number in other digits is still the number the field shows.
        Type_Field(c.Field, Screen().txt_Linkout[c.Field]->text() + "0");
        Screen().cmd_Calc->click();
        unchanged("the number it shows typed");
        // Another number is taken.
        const double other = Screen().txt_Linkout[c.Field]->text().toDouble() + 0.25;
        Type_Field(c.Field, QString::number(other));
        EXPECT_EQ(*c.Value, static_cast<float>(other));
        EXPECT_FALSE(Design_Is_Saved());
        Screen().cmd_Calc->click();
        EXPECT_EQ(*c.Value, static_cast<float>(other));
        Screen().hide();
    }
}
