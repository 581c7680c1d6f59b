// The draw-cam screen's boxes and options change the design as a core edit: what rested on the
// value changed falls as the table says, the cam is sized again on the new value and the sizing
// stands, with results bit for bit those a fresh Calculate on the size-cam screen gives; a box
// left as shown, or its shown rounded text typed again, changes nothing. The conjugate view, and
// every way of leaving the screen, leave the design as it was.
#include "shell_fixture.h"
#include "support/typing.h"

#include "platform/canvas_widget.h"
#include "platform/help_topics.h"
#include "plots/recording_canvas.h"
#include "shell/frm_help.h"
#include "sizing/screens/frm_animate.h"
#include "sizing/screens/frm_sizecam.h"
#include "state/columns.h"
#include "state/numeric.h"
#include "state/result_levels.h"
#include "state/text_codec.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// Every input group's fingerprint: equal exactly when the design's inputs are.
std::vector<uint64_t> Inputs() {
    std::vector<uint64_t> fp;
    for (int g = 0; g < Input_Group_Count; ++g)
        fp.push_back(Group_Fingerprint(static_cast<Input_Group>(g)));
    return fp;
}

// The columns a sizing writes: pressure angle and curvature, pitch curve, surface and keyway
// coordinates, cutter path, world coordinates.
const std::vector<std::pair<int, int>> Sizing_Columns = {
    {Col_Pressure_Angle, Col_Radius_Of_Curvature},
    {Col_X_coord, Col_Y_vs_key},
    {Col_Radius_key, Col_Y_Cutter},
    {Col_World_X, Col_World_Y}};

// What a sizing leaves: its columns, then its extremes and the follower's start, as bits.
std::vector<float> Sizing_Held() {
    std::vector<float> v;
    for (const auto& [first, last] : Sizing_Columns)
        for (int c = first; c <= last; ++c)
            for (int i = 0; i <= DS.Num_Points; ++i) v.push_back(DS.Cam_Data(c, i));
    for (float x : {DS.Phi_Max, DS.Phi_Max_Angle, DS.Phi_Min, DS.Phi_Min_Angle, DS.Rho_Min_Pos,
                    DS.Rho_Min_Pos_Angle, DS.Rho_Max_Pos, DS.Rho_Min_Neg, DS.Rho_Max_Neg,
                    DS.Roller_Start_Radius, DS.Roller_Start_Angle, DS.Draw_Radius,
                    DS.Follower_Reach, DS.Cam_Start_Angle, DS.Keyway_Draw_Angle})
        v.push_back(x);
    return v;
}

// Nothing of the sizing left to find: a run that computed nothing cannot look fresh.
void Wipe_Sizing() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& [first, last] : Sizing_Columns)
        for (int c = first; c <= last; ++c)
            for (int i = 0; i <= DS.Num_Points; ++i) DS.Cam_Data(c, i) = nan;
    DS.Phi_Max = DS.Phi_Min = DS.Rho_Min_Pos = DS.Roller_Start_Angle = nan;
}

std::string Trimmed(const QString& text) {
    return text.trimmed().toStdString();
}
std::string Trimmed(const std::string& text) {
    return Trimmed(QString::fromStdString(text));
}

bool Same_Bits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

class Draw_Cam_Edits : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        Screen().Cam_Picture = &Pic;
        SizeCam_Screen().chk_Autocalc->setChecked(false);
        Open_Example();
    }
    // The first example on the draw-cam screen, as its loading leaves it: a radial cam with an
    // offset translating roller, its forces computed; saved as it is, so a real change clears
    // the mark and nothing else does.
    void Open_Example(int index = 0) {
        Port->Answers = {vbNo, vbNo};
        Opened.clear();
        Home().Run_Example(index);
        Port->Answers.clear();
        ASSERT_FALSE(Opened.empty());
        ASSERT_EQ(Opened.back(), "frm_Animate");
        ASSERT_TRUE(DS.Calculated && DS.Sized && DS.Dynamicflag);
        Screen().Activate();
        ASSERT_FALSE(Save_In_Docs("edits.cam").empty());
        ASSERT_TRUE(Design_Is_Saved());
        Port->Boxes.clear();
    }
    void TearDown() override {
        Screen().Stop_Run();
        Screen().hide();
        Screen().Cam_Picture = &Screen().pct_Cam->Surface();
        Shell::TearDown();
    }
    static frm_Animate& Screen() { return Animate_Screen(); }

    // Back to the size-cam screen and Calculate there with nothing typed, on a design whose
    // sizing results were wiped: the sizing a fresh calculation of the same inputs gives. The
    // size-cam screen shows the design's inputs, so Calculate reads none of them anew.
    std::vector<float> Fresh_Size_Cam_Sizing() {
        const std::vector<uint64_t> inputs = Inputs();
        Screen().cmd_Back->click();
        EXPECT_EQ(Shown.back(), &SizeCam_Screen());
        frm_SizeCam& size = SizeCam_Screen();
        size.Activate();
        Wipe_Sizing();
        size.cmd_Calc->click();
        EXPECT_TRUE(DS.Sized);
        EXPECT_EQ(Inputs(), inputs) << "Calculate moved an input the size-cam screen shows";
        EXPECT_TRUE(Port->Boxes.empty()) << Said_Text();
        return Sizing_Held();
    }
    // The levels a real change of the sizing inputs leaves: what rests on them falls, and the
    // sizing, done again, stands.
    static Level_Set After_Sizing_Edit(Level_Set held) {
        return (held & ~Levels_Resting_On(Input_Group::Follower_Sizing)) | Level_Bit(Level::Sized);
    }
    std::string Said_Text() {
        std::string all;
        for (const auto& b : Port->Boxes) all += b.Text + "\n";
        return all;
    }
    Recording_Canvas Pic{460, 460};
};

struct Box_Case {
    const char* Name;
    QLineEdit* frm_Animate::*Box;
    float* Value;
    float Factor; // the new value, as a multiple of the old: a number no shown text holds
    int Decimals; // the box shows the value rounded to this many decimals
};

const Box_Case Box_Cases[] = {
    {"prime radius", &frm_Animate::txt_Prime, &DS.Prime_Rad, 1.0123457f, 3},
    {"offset", &frm_Animate::txt_Offset, &DS.Offset, 0.87654321f, 2},
    {"roller radius", &frm_Animate::txt_follower, &DS.Follow_Rad, 0.91234567f, 3},
};

} // namespace

// Per box: a new value withdraws what rests on the sizing inputs (the forces) and the sizing
// stands again, its results those of a fresh Calculate on the size-cam screen, bit for bit; a
// value that Calculate refuses, the sizing done again refuses too.
TEST_F(Draw_Cam_Edits, A_New_Value_Sizes_The_Cam_Again_As_A_Fresh_Calculation) {
    for (const Box_Case& c : Box_Cases) {
        SCOPED_TRACE(c.Name);
        Open_Example();
        const Level_Set held = Levels_Held();
        const float typed = *c.Value * c.Factor;
        Enter_Text(Screen().*c.Box, QString::fromStdString(CStr(typed)));
        EXPECT_TRUE(Port->Boxes.empty()) << Said_Text();
        EXPECT_FLOAT_EQ(*c.Value, typed);
        EXPECT_EQ(Levels_Held(), After_Sizing_Edit(held));
        EXPECT_FALSE(DS.Dynamicflag);
        EXPECT_FALSE(Design_Is_Saved());
        const std::vector<float> redone = Sizing_Held();
        EXPECT_TRUE(Same_Bits(redone, Fresh_Size_Cam_Sizing()));
        EXPECT_EQ(Levels_Held(), After_Sizing_Edit(held));
    }

    // A roller the cam's curvature cannot take (it would undercut the cam) is taken as the input
    // it is, and the sizing done again refuses it as Calculate does: the sizing falls, with what
    // rested on it, and stays down.
    SCOPED_TRACE("a roller that undercuts");
    Open_Example();
    const Level_Set held = Levels_Held();
    const float r = DS.Rho_Min_Pos * 1.05f;
    ASSERT_LT(r, DS.Prime_Rad); // inside the prime circle: the box itself takes it
    Enter_Text(Screen().txt_follower, QString::fromStdString(CStr(r)));
    EXPECT_FLOAT_EQ(DS.Follow_Rad, r);
    EXPECT_FALSE(DS.Sized);
    EXPECT_EQ(Levels_Held(), held & ~Levels_Resting_On(Input_Group::Follower_Sizing));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("the cam would be undercut"), std::string::npos);
    Port->Boxes.clear();
    Screen().cmd_Back->click();
    frm_SizeCam& size = SizeCam_Screen();
    size.Activate();
    size.cmd_Calc->click();
    EXPECT_FALSE(DS.Sized);
    EXPECT_NE(Said_Text().find("the cam would be undercut"), std::string::npos);
}

// Every follower the drawn examples have (offset translating roller, flat face, oscillating arm):
// a new prime radius, and the other sense of rotation, size the cam again as a fresh Calculate
// on the size-cam screen sizes it, bit for bit.
TEST_F(Draw_Cam_Edits, Every_Follower_Kind_Is_Sized_Again_As_A_Fresh_Calculation) {
    for (int example : {0, 2, 4})
        for (bool rotate : {false, true}) {
            SCOPED_TRACE(std::to_string(example) + (rotate ? ", rotation" : ", prime radius"));
            Open_Example(example);
            const Level_Set held = Levels_Held();
            if (rotate) {
                const int was = DS.Rotflag == 1 ? 0 : 1;
                Screen().opt_Rotate.Buttons[static_cast<size_t>(1 - was)]->click();
                EXPECT_EQ(DS.Rotflag, was == 0 ? -1 : 1);
            } else {
                const float typed = DS.Prime_Rad * 1.0123457f;
                Enter_Text(Screen().txt_Prime, QString::fromStdString(CStr(typed)));
                EXPECT_FLOAT_EQ(DS.Prime_Rad, typed);
            }
            EXPECT_EQ(Levels_Held(), After_Sizing_Edit(held)) << Said_Text();
            const std::vector<float> redone = Sizing_Held();
            EXPECT_TRUE(Same_Bits(redone, Fresh_Size_Cam_Sizing()));
        }
}

// Per box: the box left as shown, and the shown rounded text typed again over a value it rounds,
// change nothing: no level falls, the mark stays, the value is the design's to the bit.
TEST_F(Draw_Cam_Edits, The_Shown_Text_Typed_Again_Changes_Nothing) {
    for (const Box_Case& c : Box_Cases) {
        SCOPED_TRACE(c.Name);
        Open_Example();
        QLineEdit* box = Screen().*c.Box;
        // A value no shown text holds, then saved: the box shows it rounded.
        Enter_Text(box, QString::fromStdString(CStr(*c.Value * c.Factor)));
        const float value = *c.Value;
        ASSERT_NE(FNRound(value, c.Decimals), value);
        ASSERT_FALSE(Save_In_Docs("edits.cam").empty());
        Port->Boxes.clear();
        const Level_Set held = Levels_Held();
        const std::vector<uint64_t> inputs = Inputs();
        const std::vector<float> sizing = Sizing_Held();
        const QString shown = box->text();
        EXPECT_EQ(Trimmed(shown), Trimmed(FNRoundStr(value, c.Decimals)));

        emit box->editingFinished(); // left as shown
        Enter_Text(box, shown);      // the shown text typed again
        Enter_Text(box, shown.trimmed() + "0");
        EXPECT_EQ(*c.Value, value);
        EXPECT_EQ(Inputs(), inputs);
        EXPECT_EQ(Levels_Held(), held);
        EXPECT_TRUE(Design_Is_Saved());
        EXPECT_TRUE(Same_Bits(Sizing_Held(), sizing));
        EXPECT_TRUE(Port->Boxes.empty()) << Said_Text();
    }
}

// The surface side and the sense of rotation: each new choice is an edit that sizes the cam
// again as a fresh Calculate would; the size-cam screen shows the same sense; the choice made
// already, clicked again, changes nothing.
TEST_F(Draw_Cam_Edits, Surface_And_Rotation_Options_Size_The_Cam_Again) {
    struct Option_Case {
        const char* Name;
        Option_Array frm_Animate::*Options;
        std::function<int()> Choice; // the option standing for the design's value
    };
    const Option_Case cases[] = {
        {"surface", &frm_Animate::Opt_Surface, [] { return DS.In_Out == 1 ? 1 : 0; }},
        {"rotation", &frm_Animate::opt_Rotate, [] { return DS.Rotflag == 1 ? 0 : 1; }},
    };
    for (const Option_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Open_Example();
        Option_Array& options = Screen().*c.Options;
        const int was = c.Choice();
        ASSERT_TRUE(options.Selected(was));
        const Level_Set held = Levels_Held();
        const std::vector<uint64_t> inputs = Inputs();
        options.Buttons[static_cast<size_t>(was)]->click();
        EXPECT_EQ(Inputs(), inputs);
        EXPECT_EQ(Levels_Held(), held);
        EXPECT_TRUE(Design_Is_Saved());

        options.Buttons[static_cast<size_t>(1 - was)]->click();
        EXPECT_EQ(c.Choice(), 1 - was);
        EXPECT_EQ(Levels_Held(), After_Sizing_Edit(held));
        EXPECT_FALSE(Design_Is_Saved());
        if (c.Options == &frm_Animate::opt_Rotate) {
            EXPECT_EQ(DS.SizeCam.opt_Rotate, 1 - was);
            EXPECT_TRUE(
                SizeCam_Screen().opt_Rotate.Buttons[static_cast<size_t>(1 - was)]->isChecked());
        }
        const std::vector<float> redone = Sizing_Held();
        EXPECT_TRUE(Same_Bits(redone, Fresh_Size_Cam_Sizing()));
        EXPECT_TRUE(Port->Boxes.empty()) << Said_Text();
    }
}

// Showing the conjugate cam, the summary and the primary cam again, in any order, and leaving by
// Back, Next or Escape with the conjugate on view: the design's inputs, levels and saved mark
// are as they were throughout, and once the screen is left its results are the primary cam's.
TEST_F(Draw_Cam_Edits, Conjugate_View_And_Leaving_Change_Nothing) {
    const float e = DS.Offset, a = DS.Follower_Angle;
    const std::vector<uint64_t> inputs = Inputs();
    const Level_Set held = Levels_Held();
    const std::vector<float> primary = Sizing_Held();
    const auto unchanged = [&](const char* after) {
        SCOPED_TRACE(after);
        Check_Results(); // as any screen's refresh checks the design
        EXPECT_EQ(Inputs(), inputs);
        EXPECT_EQ(Levels_Held(), held);
        EXPECT_TRUE(Design_Is_Saved());
    };
    frm_Animate& s = Screen();
    const struct {
        const char* Name;
        std::vector<int> Views;
        std::function<void()> Leave;
    } orders[] = {
        {"conjugate, Back", {2}, [&] { s.cmd_Back->click(); }},
        {"conjugate, summary, Next", {2, 1}, [&] { s.cmd_Done->click(); }},
        {"summary, conjugate, cam, conjugate, Escape", {1, 2, 0, 2}, [&] { s.reject(); }},
    };
    for (const auto& o : orders) {
        SCOPED_TRACE(o.Name);
        Port->Answers = {vbOK};
        s.show();
        for (int v : o.Views) {
            s.opt_Show.Buttons[static_cast<size_t>(v)]->click();
            unchanged("a view");
            if (v == 2) {
                // The conjugate's follower stands opposite: the box shows its offset.
                EXPECT_EQ(Trimmed(s.txt_Offset->text()), Trimmed(FNRoundStr(-e, 2)));
                EXPECT_EQ(s.lbl_Left[3]->text().toStdString(), CStr(a + 180));
                EXPECT_FALSE(Same_Bits(Sizing_Held(), primary));
            }
        }
        o.Leave();
        unchanged("leaving");
        EXPECT_FALSE(DS.Show_Option);
        EXPECT_TRUE(Same_Bits(Sizing_Held(), primary));
        EXPECT_FLOAT_EQ(DS.Offset, e);
        EXPECT_FLOAT_EQ(DS.Follower_Angle, a);
    }
}

// A box typed in while the conjugate is on view edits the design's own input (the offset the
// conjugate shows mirrored), and the sizing that stands after leaving is the primary cam's, as a
// fresh Calculate gives it.
TEST_F(Draw_Cam_Edits, An_Edit_On_The_Conjugate_View_Sizes_The_Primary_Cam) {
    frm_Animate& s = Screen();
    const Level_Set held = Levels_Held();
    const float e = DS.Offset, rp = DS.Prime_Rad;
    s.opt_Show.Buttons[2]->click();
    const float typed = -e * 0.87654321f; // the conjugate's offset, nearer the centre
    Enter_Text(s.txt_Offset, QString::fromStdString(CStr(typed)));
    EXPECT_FLOAT_EQ(DS.Offset, -typed);
    Enter_Text(s.txt_Prime, QString::fromStdString(CStr(rp * 1.0123457f)));
    EXPECT_FLOAT_EQ(DS.Prime_Rad, rp * 1.0123457f);
    EXPECT_TRUE(DS.Show_Option);
    EXPECT_EQ(Levels_Held(), After_Sizing_Edit(held));
    s.opt_Show.Buttons[0]->click();
    const std::vector<float> primary = Sizing_Held();
    s.opt_Show.Buttons[2]->click();
    EXPECT_TRUE(Same_Bits(Fresh_Size_Cam_Sizing(), primary));
    EXPECT_EQ(Levels_Held(), After_Sizing_Edit(held));
    EXPECT_TRUE(Port->Boxes.empty()) << Said_Text();
}

// A help page takes the screen's place, so the focus leaves the box that held it and its entry
// ends. A box holding its shown rounded text, typed again, ends as no edit: the value stays the
// design's to the bit, the cam is not sized again, no level or mark moves.
TEST_F(Draw_Cam_Edits, Help_Ending_A_Box_That_Shows_Its_Value_Changes_Nothing) {
    const Scoped_Hook<std::function<void(const QString&)>> no_viewer{Show_Help_Document,
                                                                     [](const QString&) {}};
    frm_Animate& s = Screen();
    for (const Box_Case& c : Box_Cases) {
        SCOPED_TRACE(c.Name);
        Open_Example();
        QLineEdit* box = s.*c.Box;
        Enter_Text(box, QString::fromStdString(CStr(*c.Value * c.Factor)));
        const float value = *c.Value;
        ASSERT_NE(FNRound(value, c.Decimals), value);
        ASSERT_FALSE(Save_In_Docs("edits.cam").empty());
        const Level_Set held = Levels_Held();
        const auto sized = DS.Sized.Sets();
        s.show();
        QApplication::setActiveWindow(&s);
        box->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
        const QString shown = box->text().trimmed();
        box->selectAll();
        QTest::keyClicks(box, shown);

        s.findChild<QAction*>("mnu_Prime")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(*c.Value, value);
        EXPECT_EQ(Levels_Held(), held);
        EXPECT_EQ(DS.Sized.Sets(), sized) << "the cam was sized again";
        EXPECT_TRUE(Design_Is_Saved());
        s.hide();
        Help_Screen().hide();
    }
}
