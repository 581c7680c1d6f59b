// Looks on the size-cam screen change nothing: a help page taking the screen's place moves the
// focus out of the box that held it, which ends that box's entry; a box ending with the value
// it showed is no edit, so the cam stays drawn, Next stays offered and no level or mark moves.
#include "shell_fixture.h"

#include "platform/canvas_widget.h"
#include "platform/help_topics.h"
#include "plots/recording_canvas.h"
#include "shell/frm_help.h"
#include "sizing/screens/frm_sizecam.h"
#include "state/result_levels.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

using namespace velmora;

namespace {

class Size_Cam_Looks : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        Show_Help_Document = [](const QString&) {};
        Port->Answers = {vbNo, vbNo};
        Home().Run_Example(0);
        Port->Answers.clear();
        ASSERT_TRUE(DS.Sized);
        ASSERT_FALSE(Save_In_Docs("looks.cam").empty());
        Port->Boxes.clear();
    }
    void TearDown() override {
        Screen().hide();
        Help_Screen().hide();
        Screen().Cam_Picture = &Screen().pct_Cam->Surface();
        Show_Help_Document = {};
        Shell::TearDown();
    }
    static frm_SizeCam& Screen() { return SizeCam_Screen(); }
    Recording_Canvas Pic{600, 600};
};

} // namespace

TEST_F(Size_Cam_Looks, Help_Leaving_A_Box_As_Shown_Keeps_The_Cam_And_Next) {
    frm_SizeCam& s = Screen();
    for (bool autocalc : {false, true})
        for (Model_Box* box : {&s.txt_Prime, &s.txt_Offset, &s.txt_folwrangle, &s.txt_Follower}) {
            SCOPED_TRACE(box->Edit->objectName().toStdString() + (autocalc ? ", Autocalc" : ""));
            s.chk_Autocalc->setChecked(autocalc);
            Home().cmd_Size->click();
            s.Cam_Picture = &Pic;
            s.show();
            QApplication::setActiveWindow(&s);
            QApplication::processEvents();
            ASSERT_TRUE(s.cmd_Done->isEnabled());
            s.Draw_Cam();
            const size_t drawn = Pic.Prims.size();
            ASSERT_GT(drawn, 0u);
            const Level_Set held = Levels_Held();
            const auto sized = DS.Sized.Sets();
            box->Edit->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(box->Edit->hasFocus());

            s.findChild<QAction*>("mnu_Prime")->trigger();
            QApplication::processEvents();
            EXPECT_TRUE(s.isVisible());
            EXPECT_TRUE(s.cmd_Done->isEnabled());
            EXPECT_EQ(Pic.Prims.size(), drawn);
            EXPECT_EQ(Levels_Held(), held);
            EXPECT_EQ(DS.Sized.Sets(), sized) << "the cam was sized again";
            EXPECT_TRUE(Design_Is_Saved());
            EXPECT_TRUE(Port->Boxes.empty());
            s.cmd_Cancel->click();
            Help_Screen().hide();
        }
}
