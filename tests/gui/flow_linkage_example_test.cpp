// The linkage examples: their linkage stands once built, and looking at it on its own screen
// (Linkage > Next > Back) keeps it, whichever of the four screens' kinds it is; after a unit
// change there and back, the look leaves the saved design as saved.
#include "shell_fixture.h"

#include "design/calculate.h"
#include "design/examples.h"
#include "linkage/screens/frm_linkage.h"
#include "linkage/screens/frm_linkage_type.h"

#include <QApplication>
#include <QPushButton>

#include <string>
#include <vector>

using namespace velmora;

namespace {
class Linkage_Example : public Shell {
protected:
    // Home > Linkage > Next (the design's own kind) > Back: the linkage screen's look.
    void Look_At_The_Linkage(const char* screen_name) {
        auto* picker = Open_From_Home<frm_LinkageType>(Home().cmd_Linkage);
        ASSERT_NE(picker, nullptr);
        Shown.clear();
        picker->cmd_Done->click();
        ASSERT_FALSE(Shown.empty());
        QDialog* screen = Shown.back();
        EXPECT_EQ(screen->objectName().toStdString(), screen_name);
        screen->show();
        QApplication::processEvents();
        screen->findChild<QPushButton*>("cmd_Cancel")->click();
        picker->hide();
        Home().Activate();
    }
    static constexpr struct {
        int Example;
        const char* Screen;
    } Cases[] = {
        {5, "frm_Linkage"}, {6, "frm_CamSlider4"}, {7, "frm_Linkage"}, {8, "frm_CamSlider6"}};
};
} // namespace

TEST_F(Linkage_Example, Looked_At_On_Its_Screen_Keeps_Its_Linkage) {
    for (const auto& c : Cases) {
        SCOPED_TRACE(Example_Names[static_cast<size_t>(c.Example)]);
        Port->Answers = {vbNo};
        Home().Run_Example(c.Example);
        ASSERT_TRUE(DS.Linkageflag);
        Look_At_The_Linkage(c.Screen);
        EXPECT_TRUE(DS.Linkageflag);
        EXPECT_TRUE(DS.Sized && DS.Dynamicflag);
    }
}

// Millimetres and back round the pivots to the decimals of each system; the ground link and the
// second ground pivot follow the pivots as the screen derives them, so its look changes nothing.
TEST_F(Linkage_Example, After_A_Unit_Change_And_Back_A_Look_Leaves_The_Saved_Design_Saved) {
    for (const auto& c : Cases) {
        SCOPED_TRACE(Example_Names[static_cast<size_t>(c.Example)]);
        Port->Answers = {vbNo};
        Home().Run_Example(c.Example);
        // Saved and opened over another design: the file keeps the ground angle in degrees only.
        const std::string saved = Save_In_Docs("example.cam");
        ASSERT_FALSE(saved.empty());
        Port->Answers = {vbNo};
        Home().Run_Example(0);
        Port->Answers = {vbNo};
        Port->Paths = {saved};
        Home().Open_Design();
        ASSERT_EQ(DS.Data_Path, saved);
        const int unit = DS.WhichUnit;
        ASSERT_TRUE(Pick_Unit_System(unit == 5 ? 1 : 5));
        ASSERT_TRUE(Pick_Unit_System(unit));
        // Calculated and sized again, as Calc All, Next and Size Cam's Calculate do.
        ASSERT_TRUE(Calculate_Motion().Done());
        ASSERT_TRUE(Accept_Motion().Done());
        ASSERT_TRUE(Calculate_Design_Sizing(DS.Followtype).Done());
        Home().Activate();
        ASSERT_FALSE(Save_In_Docs("linkage.cam").empty());
        ASSERT_TRUE(DS.File_Saved);
        Look_At_The_Linkage(c.Screen);
        EXPECT_TRUE(DS.File_Saved);
    }
}
