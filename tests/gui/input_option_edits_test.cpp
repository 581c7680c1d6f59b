// The motion program screen's options are inputs of the motion program: a new start angle,
// follower motion or function withdraws at once what rests on the program (the sizing and all on
// it), on the screen's own status strip and on the home screen alike, while the rows, still
// computed, keep the program itself standing. A value given again changes nothing.
#include "input/frm_inputdata.h"
#include "platform/status_strip.h"
#include "shell_fixture.h"
#include "state/result_levels.h"
#include "support/typing.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

using namespace velmora;

namespace {

class Input_Option_Edits : public Shell {
protected:
    // The first example, sized, accepted with Next (so it is a design of its own, no longer the
    // example as built) and saved: the motion program screen on view.
    frm_InputData& Sized_Design_On_Screen() {
        Port->Answers = {vbNo, vbNo};
        Home().Run_Example(0);
        Port->Answers.clear();
        frm_InputData& input = Input_Data_Screen();
        input.Show_Continuity = [] {};
        input.show();
        QApplication::processEvents();
        input.cmd_Done->click();
        input.show();
        QApplication::processEvents();
        EXPECT_TRUE(DS.Calculated && DS.Sized);
        EXPECT_FALSE(DS.Example_Loaded);
        EXPECT_FALSE(Save_In_Docs("options.cam").empty());
        EXPECT_TRUE(Design_Is_Saved());
        Port->Boxes.clear();
        return input;
    }
    static bool Sized_Lamp_Lit(frm_InputData& input) {
        return !input.lbl_Status->lbl_Status(1)->isHidden();
    }
    void TearDown() override {
        Input_Data_Screen().Show_Continuity = nullptr;
        Input_Data_Screen().hide();
        Shell::TearDown();
    }
};

struct Option_Case {
    const char* Name;
    std::vector<int> Answers; // to the questions the change asks
    std::function<void(frm_InputData&)> Change;
};

} // namespace

// Each option changed withdraws the sizing the moment it is left: the screen's strip and the
// home screen's Draw button agree at once, the program still stands (every row is computed) and
// Next stays offered; the design differs from its file.
TEST_F(Input_Option_Edits, A_Changed_Option_Withdraws_What_Rests_On_The_Program_At_Once) {
    const Option_Case cases[] = {
        {"start angle", {}, [](frm_InputData& s) { Type(s.txt_ShiftAng, "15"); }},
        {"oscillating follower",
         {},
         [](frm_InputData& s) { QTest::mouseClick(s.opt_Folmotion[1], Qt::LeftButton); }},
        {"external force",
         {vbOK},
         [](frm_InputData& s) { QTest::mouseClick(s.chk_Extforce, Qt::LeftButton); }},
    };
    for (const Option_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        frm_InputData& input = Sized_Design_On_Screen();
        ASSERT_TRUE(Sized_Lamp_Lit(input));
        ASSERT_TRUE(Home().cmd_Draw->isEnabled());
        const int notices = Port->Results_Changed_Count;
        Port->Answers = c.Answers;
        c.Change(input);
        EXPECT_FALSE(DS.Sized);
        EXPECT_FALSE(Sized_Lamp_Lit(input));
        EXPECT_FALSE(Home().cmd_Draw->isEnabled());
        EXPECT_GT(Port->Results_Changed_Count, notices);
        EXPECT_TRUE(DS.Calculated);
        EXPECT_TRUE(input.cmd_Done->isEnabled());
        EXPECT_FALSE(DS.File_Saved);
        input.hide();
    }
}

// The start angle the design has, typed again, and the follower motion it has, clicked again,
// withdraw nothing and leave the design as saved.
TEST_F(Input_Option_Edits, An_Option_Given_Again_Changes_Nothing) {
    frm_InputData& input = Sized_Design_On_Screen();
    const Level_Set held = Levels_Held();
    Type(input.txt_ShiftAng, input.txt_ShiftAng->text());
    QTest::mouseClick(input.opt_Folmotion[DS.Translating ? 0 : 1], Qt::LeftButton);
    EXPECT_EQ(Levels_Held(), held);
    EXPECT_TRUE(Sized_Lamp_Lit(input));
    EXPECT_TRUE(DS.File_Saved);
    EXPECT_TRUE(Design_Is_Saved());
}

// A design saved with its external force function chosen opens as it was saved: showing the
// motion program screen then shows the force function and changes nothing, whatever the screen
// showed before the file was opened.
TEST_F(Input_Option_Edits, Showing_The_Screen_Keeps_The_Function_The_Design_Was_Saved_With) {
    frm_InputData& input = Sized_Design_On_Screen();
    Port->Answers = {vbOK};
    QTest::mouseClick(input.chk_Extforce, Qt::LeftButton);
    ASSERT_FALSE(DS.Motion);
    const std::string path = Save_In_Docs("force.cam");
    ASSERT_FALSE(path.empty());
    QTest::mouseClick(input.opt_Function[0], Qt::LeftButton);
    ASSERT_TRUE(DS.Motion);
    input.hide();
    Port->Answers = {vbNo}; // the design as changed is not kept
    Port->Paths = {path};
    Home().Open_Design();
    ASSERT_FALSE(DS.Motion);
    ASSERT_TRUE(Design_Is_Saved());
    const Level_Set held = Levels_Held();

    input.show();
    QApplication::processEvents();
    EXPECT_FALSE(DS.Motion);
    EXPECT_TRUE(input.opt_Function[1]->isChecked());
    EXPECT_EQ(input.lbl_Function->text(), "Force");
    EXPECT_EQ(Levels_Held(), held);
    EXPECT_TRUE(Design_Is_Saved());
}

// A unit system that cannot hold a value of the design (a radius, as large as a file may give
// it, that would overflow in millimetres) is reported, and the design keeps its system, values,
// labels and decimals: nothing is relabelled without being converted.
TEST_F(Input_Option_Edits, A_Unit_System_That_Cannot_Hold_The_Design_Leaves_It_As_It_Was) {
    frm_InputData& input = Sized_Design_On_Screen();
    Port->Answers = {vbOK};       // saved: only the conversion is confirmed
    input.mnu_pick[3]->trigger(); // metres
    ASSERT_EQ(DS.WhichUnit, 3);
    DS.Prime_Rad = 1e37f;
    const std::string high = DS.Seg_High_Text[1], label = DS.Unit_Labels[1];
    const int decimals = DS.Length_Decimals;
    Port->Boxes.clear();
    input.mnu_pick[5]->trigger(); // millimetres: no result left to ask about
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("(Overflow)"), std::string::npos);
    EXPECT_EQ(DS.WhichUnit, 3);
    EXPECT_EQ(DS.Prime_Rad, 1e37f);
    EXPECT_EQ(DS.Seg_High_Text[1], high);
    EXPECT_EQ(DS.Unit_Labels[1], label);
    EXPECT_EQ(DS.Length_Decimals, decimals);
    EXPECT_TRUE(input.mnu_pick[3]->isChecked());
    EXPECT_FALSE(input.mnu_pick[5]->isChecked());
}
