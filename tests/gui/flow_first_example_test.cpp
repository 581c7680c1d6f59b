// The first example after a start: with no screen made and nothing calculated before, one Examples
// item leaves every screen the home screen leads to ready, each opening with its results shown and
// its Next open, no "calculate first" on the way and no picture left blank; looking at them all
// and leaving each with Back keeps every result.
#include "screen_walk_checks.h"
#include "shell_fixture.h"

#include "input/frm_inputdata.h"
#include "platform/run_modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <string>

using namespace velmora;

namespace {

struct Seen_Screen {
    bool Next_Open = true;          // the screen's Next, where it has one, is enabled
    std::vector<std::string> Blank; // pictures grabbed as one plain colour
    std::vector<std::string> Boxes; // messages shown while it opened
};

// Each test is a fresh start: the screens of the last test are gone, as in a new process.
class First_Example : public Shell, public ::testing::WithParamInterface<int> {
protected:
    // A screen's deferred drawing is done before it is looked at.
    static void Settle() { Settle_Screens(); }
    // Each screen the home screen opens is shown as the program shows it, looked at, and left.
    Scoped_Hook<std::function<void(QDialog&)>> Look_Hook{
        Show_Screen_Modal, [this](QDialog& d) {
            const size_t boxes = Port->Boxes.size();
            d.show();
            Settle();
            Seen_Screen& seen = Seen[d.objectName().toStdString()];
            if (auto* next = d.findChild<QPushButton*>("cmd_Done"); next && next->isVisible())
                seen.Next_Open = next->isEnabled();
            seen.Blank = Blank_Pictures(d);
            for (size_t i = boxes; i < Port->Boxes.size(); ++i)
                seen.Boxes.push_back(Port->Boxes[i].Text);
            if (auto* input = qobject_cast<frm_InputData*>(&d)) Rows_Computed = Computed(*input);
            // Left with Back where the screen has one, as a user leaves after a look.
            auto* back = d.findChild<QPushButton*>("cmd_Cancel");
            if (back && back->isVisible() && back->isEnabled()) back->click();
            d.hide();
            QApplication::processEvents();
        }};
    // Every row of the program is shown computed: its mark, Plot and Print open, Calc closed.
    static bool Computed(const frm_InputData& s) {
        const QString mark = "color: #008000;"; // dark green
        bool all = DS.Num_Segments > 0;
        for (int i = 0; i < DS.Num_Segments; ++i)
            all = all && s.lbl_Segment[i]->styleSheet() == mark && s.cmd_PlotSeg[i]->isEnabled() &&
                  !s.cmd_CalcSeg[i]->isEnabled();
        return all;
    }
    std::map<std::string, Seen_Screen> Seen;
    bool Rows_Computed = false;
};

} // namespace

TEST_P(First_Example, Every_Screen_From_Home_Opens_Ready) {
    Home().Run_Example(GetParam());
    ASSERT_TRUE(DS.Calculated && DS.Sized && DS.Dynamicflag);
    std::vector<QPushButton*> buttons = {Home().cmd_Input, Home().cmd_Size,  Home().cmd_Draw,
                                         Home().cmd_Force, Home().cmd_Model, Home().cmd_Stress,
                                         Home().cmd_Plot,  Home().cmd_Print};
    if (!DS.Translating) buttons.push_back(Home().cmd_Linkage);
    for (QPushButton* b : buttons) {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        b->click();
    }
    Home().mnu_CalcFFT->trigger();
    for (const char* name : {"frm_InputData", "frm_SizeCam", "frm_Animate", "frm_Dynamics",
                             "frm_Stress", "frm_PlotType", "frm_PrintSelect", "frm_FFT"})
        EXPECT_TRUE(Seen.count(name)) << name << " was not opened";
    for (const auto& [name, seen] : Seen) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.Boxes.empty()) << seen.Boxes.front();
        EXPECT_TRUE(seen.Blank.empty()) << seen.Blank.front();
        // A selection screen's Next waits for the choice the screen is there for.
        if (name != "frm_PrintSelect" && name != "frm_LinkageType" && name != "frm_FFT") {
            EXPECT_TRUE(seen.Next_Open);
        }
    }
    EXPECT_TRUE(Rows_Computed);
    // Looking and leaving with Back kept every result and every button.
    EXPECT_TRUE(DS.Calculated && DS.Sized && DS.Dynamicflag);
    Home().Activate();
    for (QPushButton* b : buttons) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

// The single dwell with a translating follower, and the double dwell with an oscillating arm.
INSTANTIATE_TEST_SUITE_P(Examples, First_Example, ::testing::Values(0, 4));
