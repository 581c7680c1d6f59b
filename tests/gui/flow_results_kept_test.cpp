// Nothing is thrown away by looking: opening a screen of the work flow and leaving it without a
// change keeps every result and every button the results opened on the home screen; a unit
// change, which does clear results, asks first.
#include "dynamics/screens/frm_dynamics.h"
#include "input/frm_inputdata.h"
#include "platform/graph_widget.h"
#include "shell_fixture.h"
#include "state/columns.h"

#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <optional>
#include <vector>

using namespace velmora;

namespace {
// Force, torque and pressure-angle columns at a few rows: what a look must leave as it was.
std::vector<float> Kept_Columns() {
    std::vector<float> v;
    for (int p : {0, 45, 90, 200, 300})
        for (int c : {Col_Force_Kin, Col_Torque, Col_Pressure_Angle})
            v.push_back(DS.Cam_Data(c, p));
    return v;
}
} // namespace

TEST_F(Shell, Dynamics_Opened_And_Left_Without_Calculating_Keeps_Its_Results) {
    enum class Leave { Back, Escape, Close };
    for (Leave leave : {Leave::Back, Leave::Escape, Leave::Close}) {
        SCOPED_TRACE(static_cast<int>(leave));
        Home().Run_Example(0);
        ASSERT_TRUE(DS.Dynamicflag);
        const std::vector<float> before = Kept_Columns();
        ASSERT_NE(before[0], 0.0f);
        auto* shown = Open_From_Home<frm_Dynamics>(Home().cmd_Force);
        ASSERT_EQ(Opened, std::vector<std::string>{"frm_Dynamics"});
        ASSERT_NE(shown, nullptr);
        frm_Dynamics& dyn = *shown;
        EXPECT_FALSE(dyn.grf_Plot[0]->isHidden()); // the forces computed are shown
        EXPECT_TRUE(dyn.cmd_Done->isEnabled());
        if (leave == Leave::Back)
            dyn.cmd_Cancel->click();
        else if (leave == Leave::Escape)
            QTest::keyClick(&dyn, Qt::Key_Escape);
        else
            dyn.close();
        EXPECT_FALSE(dyn.isVisible());
        Home().Activate();
        EXPECT_TRUE(DS.Dynamicflag);
        EXPECT_TRUE(Home().cmd_Model->isEnabled());
        EXPECT_TRUE(Home().cmd_Stress->isEnabled());
        EXPECT_EQ(Kept_Columns(), before);
        Port->Answers = {vbNo}; // the next example's save question
    }
}

TEST_F(Shell, Looking_At_The_Motion_Program_Of_An_Opened_Design_Keeps_Its_Results) {
    Home().Run_Example(0);
    const std::string path = Save_In_Docs("look.cam");
    ASSERT_FALSE(path.empty());
    Home().Run_Example(3); // another design in memory, then the saved one read back
    Port->Answers = {vbNo};
    Port->Paths = {path};
    Home().Open_Design();
    ASSERT_EQ(DS.Data_Path, path);
    ASSERT_TRUE(DS.Calculated && DS.Sized && DS.Dynamicflag);
    const std::vector<float> before = Kept_Columns();

    enum class Leave { Back, Escape, Close };
    for (Leave leave : {Leave::Back, Leave::Escape, Leave::Close}) {
        SCOPED_TRACE(static_cast<int>(leave));
        auto* shown = Open_From_Home<frm_InputData>(Home().cmd_Input);
        ASSERT_EQ(Opened, std::vector<std::string>{"frm_InputData"});
        ASSERT_NE(shown, nullptr);
        frm_InputData& input = *shown;
        EXPECT_EQ(input.txt_Segmts->text(), "3");
        if (leave == Leave::Back)
            input.cmd_Cancel->click();
        else if (leave == Leave::Escape)
            QTest::keyClick(&input, Qt::Key_Escape);
        else
            input.close();
        EXPECT_FALSE(input.isVisible());
        Home().Activate();
        EXPECT_TRUE(DS.Calculated);
        EXPECT_TRUE(DS.Sized);
        EXPECT_TRUE(DS.Dynamicflag);
        for (QPushButton* b : {Home().cmd_Size, Home().cmd_Plot, Home().cmd_Print, Home().cmd_Force,
                               Home().cmd_Model, Home().cmd_Stress})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_EQ(Kept_Columns(), before);
    }
}

// A unit change converts the design and clears its results: a design with results is offered
// for saving and the change confirmed first; backing out of either keeps the design as it was.
TEST_F(Shell, A_Unit_Change_Asks_Before_It_Clears_Results) {
    Home().Run_Example(0);
    ASSERT_FLOAT_EQ(DS.Prime_Rad, 76.2f); // 3 in
    const char* const confirm = "Changing the unit system converts the design into the new units "
                                "and clears every calculated result, which must then be "
                                "calculated again.\r\rDo you want to proceed?";
    std::filesystem::create_directories(Docs);
    const struct {
        std::vector<int> Answers;
        std::optional<std::string> File; // chosen in the save dialog
        size_t Boxes;
    } refusals[] = {
        {{vbNo, vbCancel}, std::nullopt, 2}, // not saved, change not confirmed
        {{vbYes}, std::nullopt, 1},          // the save did not happen
    };
    for (const auto& r : refusals) {
        Port->Boxes.clear();
        Port->Answers = r.Answers;
        Port->Paths = {r.File};
        Home().mnu_pick[1]->trigger();
        ASSERT_EQ(Port->Boxes.size(), r.Boxes);
        EXPECT_EQ(Port->Boxes[0].Text, Units_Save_Question);
        EXPECT_EQ(Port->Boxes.back().Text, r.Boxes == 2 ? confirm : Units_Save_Question);
        EXPECT_EQ(DS.WhichUnit, 5);
        EXPECT_FLOAT_EQ(DS.Prime_Rad, 76.2f);
        EXPECT_TRUE(DS.Calculated && DS.Sized && DS.Dynamicflag);
        EXPECT_TRUE(Home().mnu_pick[5]->isChecked());
        EXPECT_FALSE(Home().mnu_pick[1]->isChecked());
        EXPECT_TRUE(Home().cmd_Stress->isEnabled());
    }
    // Saved, then confirmed: converted, and the results go.
    const std::string path = (Docs / "units.cam").string();
    Port->Boxes.clear();
    Port->Answers = {vbYes, vbOK};
    Port->Paths = {path};
    Home().mnu_pick[1]->trigger();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Port->Boxes.back().Text, confirm);
    EXPECT_EQ(DS.WhichUnit, 1);
    EXPECT_FLOAT_EQ(DS.Prime_Rad, 3.0f);
    EXPECT_FALSE(DS.Calculated);
    EXPECT_TRUE(Home().mnu_pick[1]->isChecked());
    // Without results there is nothing to lose and nothing is asked.
    Port->Boxes.clear();
    Home().mnu_pick[5]->trigger();
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(DS.WhichUnit, 5);
    EXPECT_FLOAT_EQ(DS.Prime_Rad, 76.2f);
}

// Picking the time base already in force is no change: the results stay; another one clears them.
TEST_F(Shell, Picking_The_Time_Base_In_Force_Keeps_The_Results) {
    Home().Run_Example(0);
    ASSERT_EQ(DS.Time_Base, 1);
    const std::vector<float> before = Kept_Columns();
    Home().mnu_Sec_Deg[1]->trigger();
    EXPECT_TRUE(DS.Calculated && DS.Sized && DS.Dynamicflag);
    EXPECT_TRUE(Home().mnu_Sec_Deg[1]->isChecked());
    EXPECT_TRUE(Home().cmd_Stress->isEnabled());
    EXPECT_EQ(Kept_Columns(), before);
    Home().mnu_Sec_Deg[3]->trigger();
    EXPECT_FALSE(DS.Calculated);
    EXPECT_TRUE(Home().mnu_Sec_Deg[3]->isChecked());
}
