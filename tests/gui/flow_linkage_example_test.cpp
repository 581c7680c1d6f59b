// The linkage examples: their linkage stands once built, and looking at it on its own screen
// (Linkage > Next > Back) keeps it, whichever of the four screens' kinds it is.
#include "shell_fixture.h"

#include "design/examples.h"
#include "linkage/screens/frm_linkage.h"
#include "linkage/screens/frm_linkage_type.h"

#include <QApplication>
#include <QPushButton>

#include <string>
#include <vector>

using namespace velmora;

TEST_F(Shell, A_Linkage_Example_Looked_At_On_Its_Screen_Keeps_Its_Linkage) {
    const struct {
        int Example;
        const char* Screen;
    } cases[] = {
        {5, "frm_Linkage"}, {6, "frm_CamSlider4"}, {7, "frm_Linkage"}, {8, "frm_CamSlider6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Example_Names[static_cast<size_t>(c.Example)]);
        Port->Answers = {vbNo};
        Home().Run_Example(c.Example);
        ASSERT_TRUE(DS.Linkageflag);
        auto* picker = Open_From_Home<frm_LinkageType>(Home().cmd_Linkage);
        ASSERT_NE(picker, nullptr);
        Shown.clear();
        picker->cmd_Done->click(); // the example's own kind is the one picked
        ASSERT_FALSE(Shown.empty());
        QDialog* screen = Shown.back();
        EXPECT_EQ(screen->objectName().toStdString(), c.Screen);
        screen->show();
        QApplication::processEvents();
        screen->findChild<QPushButton*>("cmd_Cancel")->click();
        picker->hide();
        Home().Activate();
        EXPECT_TRUE(DS.Linkageflag);
        EXPECT_TRUE(DS.Sized && DS.Dynamicflag);
    }
}
