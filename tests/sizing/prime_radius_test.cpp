// The prime-radius box of the size-cam screen's input model and the shared checks.
#include "sizing/sizing_fixture.h"

#include "sizing/prime_radius.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {
TEST_F(Sizing_Test, Prime_Radius_Must_Lie_Beyond_The_Offset_Magnitude) {
    DS.Prime_Rad = 3;
    // Negative, so a signed comparison would show: 0.4 and 0 exceed -0.5 but must still be
    // refused.
    DS.Offset = -0.5f;
    struct Case {
        const char* Text;
        float Prime;
        bool Refused;
    };
    // A radius equal to the offset's magnitude, 0.5, is refused too; "4 in" counts as its leading
    // number.
    const Case cases[] = {{"2.5", 2.5f, false}, {" 0.4", 3, true}, {"0", 3, true},
                          {"-4", 3, true},      {"0.5", 3, true},  {"4 in", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Port->Boxes.clear();
        // An accepted case leaves its own radius behind, and a refused one must be seen to keep 3.
        DS.Prime_Rad = 3;
        DS.SizeCam.txt_Prime = c.Text;
        Show(Read_Prime_Radius());
        EXPECT_EQ(DS.Prime_Rad, c.Prime);
        ASSERT_EQ(Port->Boxes.size(), c.Refused ? 1u : 0u);
        if (c.Refused) {
            EXPECT_EQ(Port->Boxes[0].Text, Prime_Radius_Refused);
            EXPECT_EQ(DS.SizeCam.txt_Prime, " 3"); // the design's value, not a made-up one
        }
    }
    // The last case left 4, under which -3.0 would fit; at 3 the limit itself is excluded.
    DS.Prime_Rad = 3;
    EXPECT_TRUE(Eccentricity_Fits(-2.9f));
    EXPECT_FALSE(Eccentricity_Fits(-3.0f));

    DS.Camtype = Cam_Kind::Linear;
    // On a linear cam the box holds the circumference: 2 * pi * 10 gives radius 10.
    DS.SizeCam.txt_Prime = "62.83185308";
    Show(Read_Prime_Radius());
    EXPECT_FLOAT_EQ(DS.Prime_Rad, 10);
}
} // namespace
