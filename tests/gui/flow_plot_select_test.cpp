// The plot and print selection screens met a second time: the preset they still show is the one
// chosen, so Next goes on with it at once; a preset the design no longer offers is not shown.
#include "plot_select_fixture.h"

#include "plots/screens/frm_printselect.h"
#include "plots/screens/plot_select_screen.h"
#include "state/design_state.h"

#include <QPushButton>

using namespace velmora;

namespace {
class Plot_Select_Again : public Plot_Select_Fixture {};
} // namespace

TEST_F(Plot_Select_Again, A_Preset_Shown_Again_Is_The_Chosen_One) {
    const std::string preset = "Displacement, Velocity, Acceleration, Jerk";
    Plot_Select_Screen s(3);
    s.show();
    Pick(s.cmb_Preset, preset);
    s.cmd_Done->click();
    ASSERT_EQ(Opened.size(), 1u);
    s.hide();

    s.show(); // the next visit
    EXPECT_EQ(s.cmb_Preset->currentText().toStdString(), preset);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Label(s, i), DS.Plot_Names[static_cast<size_t>(i + 1)]) << i;
    s.cmd_Done->click();
    EXPECT_EQ(Opened.size(), 2u);
    EXPECT_EQ(Opened[1], Opened[0]);
    s.hide();

    // Once the results behind a preset are gone, it is no longer shown as a choice.
    const std::string sized = "Press Angle, Velocity, Radius of Curvature, Acceleration";
    DS.Sized = true;
    s.show();
    Pick(s.cmb_Preset, sized);
    s.hide();
    DS.Sized = false;
    s.show();
    EXPECT_TRUE(s.cmb_Preset->currentText().isEmpty());
    EXPECT_FALSE(s.cmd_Done->isEnabled());
}

TEST_F(Plot_Select_Again, A_Print_Preset_Shown_Again_Is_The_Chosen_One) {
    const std::string preset = DS.Preset4_Names[1];
    frm_PrintSelect s;
    s.show();
    Pick(s.cmb_Preset, preset);
    s.cmd_Done->click();
    ASSERT_EQ(Opened, std::vector<std::string>{"frm_PrintData"});
    s.hide();

    s.show(); // the next visit
    EXPECT_EQ(s.cmb_Preset->currentText().toStdString(), preset);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(DS.PrintSelect.lbl_Function[static_cast<size_t>(i)],
                  DS.Plot_Names[static_cast<size_t>(i + 1)]);
    s.cmd_Done->click();
    EXPECT_EQ(Opened.size(), 2u);
}
