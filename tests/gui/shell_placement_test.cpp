// Screen fitting in twips: full-screen and design-size boxes of the home screen and of the
// screens that follow its width, centring, the low-monitor rule of the small screens, the unit
// check marks, and the help viewer's two sizes.
#include "platform/screen_placement.h"
#include "shell/frm_help.h"
#include "support/fresh_state.h"

#include <QAction>

#include <memory>

using namespace velmora;

namespace {

class Shell_Placement : public Fresh_State {
protected:
    void SetUp() override {
        Fresh_State::SetUp();
        Placement = Placement_State{};
        DS.Starting_Up = false;
    }
    void TearDown() override {
        Placement = Placement_State{};
        Fresh_State::TearDown();
    }
};

void Expect_Box(const Twips_Box& b, double left, double top, double width, double height) {
    EXPECT_NEAR(b.Left, left, 0.01);
    EXPECT_NEAR(b.Top, top, 0.01);
    EXPECT_NEAR(b.Width, width, 0.01);
    EXPECT_NEAR(b.Height, height, 0.01);
}

} // namespace

TEST_F(Shell_Placement, Home_Screen_Fills_The_Monitor_In_Its_Proportion) {
    // 1600 x 1000 pixels: proportion 1.6, so the correction leaves the scale at 1.
    DS.Aspect_Ratio_Correction = true;
    DS.Screen_Aspect = 1.6f;
    DS.Screen_Scale = 0.5f;
    const Monitor_Twips wide{24000, 15000};
    // Height 15000 - 400; width that height x 11850/9480 = x 1.25.
    Expect_Box(Maximize_Box(true, 9480, 11850, wide), (24000 - 18250) / 2.0, 0, 18250, 14600);
    EXPECT_FLOAT_EQ(DS.Screen_Scale, 1.0f);
    EXPECT_EQ(Placement.Form_Width, 18250);
    EXPECT_EQ(Placement.Form_Height, 14600);

    // A narrow monitor caps the width; the height follows from the proportion.
    const Monitor_Twips narrow{12000, 15000};
    Expect_Box(Maximize_Box(true, 9480, 11850, narrow), 0, 0, 12000, 9600);
    EXPECT_EQ(Placement.Form_Width, 12000);

    // While starting up the screen is centred vertically too.
    DS.Starting_Up = true;
    Expect_Box(Maximize_Box(true, 9480, 11850, wide), 2875, 200, 18250, 14600);
}

// A correction kept in the preferences (of an earlier version) distorts nothing: on a wide
// monitor the home screen keeps its proportion and another screen its own.
TEST_F(Shell_Placement, A_Stored_Aspect_Correction_Distorts_Nothing) {
    DS.Aspect_Ratio_Correction = true;
    DS.Screen_Aspect = 2.0f;
    DS.Screen_Scale = 0.8f;
    const Monitor_Twips m{30000, 15000};
    const Twips_Box home = Maximize_Box(true, 9480, 11850, m);
    EXPECT_FLOAT_EQ(DS.Screen_Scale, 1.0f);
    EXPECT_NEAR(home.Height, 14600, 0.01);
    EXPECT_NEAR(home.Width, 14600 * 11850.0 / 9480.0, 0.05);
    const Twips_Box other = Maximize_Box(false, 8950, 11850, m);
    EXPECT_NEAR(other.Width, Placement.Form_Width, 0.01);
    EXPECT_NEAR(other.Height, Placement.Form_Width / (11850.0f / 8950.0f), 0.05);
}

TEST_F(Shell_Placement, Design_Size_And_Reference_Width) {
    const Monitor_Twips m{24000, 15000};
    Placement.Form_Top_Min = 300;
    // The home screen at its design size becomes the reference.
    Expect_Box(Reset_Box(true, 9480, 11850, m, {}), (24000 - 11850) / 2.0, 300, 11850, 9480);
    EXPECT_EQ(Placement.Form_Width, 11850);
    // A screen no wider than the reference keeps its design size.
    Expect_Box(Reset_Box(false, 8950, 11850, m, {}), (24000 - 11850) / 2.0, 300, 11850, 8950);
    // A screen wider than the reference takes its width and a proportional height.
    Placement.Form_Width = 10000;
    const double r = 11850.0f / 8950.0f;
    Expect_Box(Reset_Box(false, 8950, 11850, m, {}), 7000, 300, 10000, 10000 / r);
    // A monitor too low for the home screen's design height hands over to the full-screen fit.
    const Monitor_Twips low{12000, 9000};
    Expect_Box(Reset_Box(true, 9480, 11850, low, {}), (12000 - 10750) / 2.0, 0, 10750, 8600);
}

TEST_F(Shell_Placement, Centring_And_The_Low_Monitor_Rule) {
    const Monitor_Twips m{12000, 9000};
    Placement.Form_Top_Min = -120;
    Expect_Box(Center_Box({5, 7, 4000, 3000}, m), 4000, 0, 4000, 3000);
    Placement.Form_Top_Min = 450;
    EXPECT_NEAR(Center_Box({0, 0, 4000, 3000}, m).Top, 450, 0.01);

    // 600 pixels high: 8600 twips high, 8600 x 11850 / 8950 wide, at the top, centred across.
    const double w = 8600.0 * 11850 / 8950;
    Expect_Box(Low_Monitor_Box(8950, 11850, m), (12000 - w) / 2, 0, w, 8600);
    EXPECT_NEAR(w, 11386.6, 0.1);
    // 768 pixels high is high enough: no low-monitor box.
    EXPECT_EQ(Low_Monitor_Box(8950, 11850, {15360, 11520}).Width, 0);
    // The user screen's threshold: 9350 twips.
    EXPECT_EQ(Low_Monitor_Box(8950, 11850, {15360, 9350}).Width, 0);
    EXPECT_GT(Low_Monitor_Box(8950, 11850, {15360, 9349}).Width, 0);
}

TEST_F(Shell_Placement, Fitted_Boxes_Stay_Inside_The_Monitor) {
    // 1600 x 1000 pixels. A screen designed taller than wide in proportion to the home screen
    // takes the reference width and a height past the monitor: it shrinks in its proportion.
    const Monitor_Twips m{24000, 15000};
    const struct {
        Twips_Box In, Out;
    } cases[] = {
        // Inside already: unchanged.
        {{1000, 200, 18000, 14000}, {1000, 200, 18000, 14000}},
        // 15400 twips high at the top: shrunk to 15000 high, width in proportion.
        {{2875, 0, 18250, 15400}, {2875, 0, 18250 * 15000 / 15400.0, 15000}},
        // Its top below the monitor's end: moved up.
        {{2875, 400, 18250, 14800}, {2875, 200, 18250, 14800}},
        // Too wide and off to the right: shrunk to the width, moved to the left edge.
        {{3000, 0, 30000, 12000}, {0, 0, 24000, 9600}},
    };
    for (const auto& c : cases) {
        const Twips_Box b = Inside_Monitor(c.In, m);
        Expect_Box(b, c.Out.Left, c.Out.Top, c.Out.Width, c.Out.Height);
        EXPECT_NEAR(b.Width / b.Height, c.In.Width / c.In.Height, 1e-9);
    }
}

TEST_F(Shell_Placement, Unit_Check_Mark_And_Index_Below_One) {
    std::array<QAction*, 6> items{};
    std::vector<std::unique_ptr<QAction>> owned;
    for (int i = 1; i <= 5; ++i) {
        owned.push_back(std::make_unique<QAction>());
        items[i] = owned.back().get();
        items[i]->setCheckable(true);
        items[i]->setChecked(true);
    }
    int index = 0;
    Check_mnu_Units(items, index);
    EXPECT_EQ(index, 1);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(items[i]->isChecked(), i == 1) << i;
    index = 4;
    Check_mnu_Units(items, index);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(items[i]->isChecked(), i == 4) << i;
}

TEST_F(Shell_Placement, Help_Viewer_Sizes) {
    // 15360 x 11520 twips: 11520 x 0.97 x 0.97 = 10839.2, 15360 x 0.97 = 14899.2.
    const Help_Sizes big = Help_Enlarged(11520, 15360);
    EXPECT_EQ(big.Viewer_Height, 10839);
    EXPECT_EQ(big.Viewer_Width, 14899);
    EXPECT_NEAR(big.Browser_Height, 0.873 * 10839 * 0.97, 1e-6);
    EXPECT_NEAR(big.Browser_Width, 0.873 * 14899 * 11520 / 15360, 1e-6);
    const Help_Sizes small{};
    EXPECT_EQ(small.Viewer_Height, 9900);
    EXPECT_EQ(small.Viewer_Width, 12015);
    EXPECT_EQ(small.Browser_Height, 8030);
    EXPECT_EQ(small.Browser_Width, 8335);
}
