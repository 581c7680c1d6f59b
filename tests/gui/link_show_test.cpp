// Showing a linkage screen is looking at the design: the picker's Next on the kind the design
// holds, the screen's opening (which solves the linkage it shows), Back and the picker's Back
// leave every group of inputs, every result level and the saved mark as they were, whether the
// design is as its example built it, came through a unit change and back, or was opened from its
// file: the screen derives the ground link and the second ground pivot from the pivots as the
// examples, the unit change and the solve do (Ground_Link_Of_Pivots). A kind picked
// that the design does not hold is an edit of the linkage.
#include "link_fixture.h"

#include "design/calculate.h"
#include "linkage/screens/frm_linkplots.h"
#include "sizing/screens/frm_sizecam.h"
#include "state/result_levels.h"

#include <QMouseEvent>
#include <QTest>

#include <array>
#include <sstream>

using namespace velmora;

namespace {

// What a look at the design may not change.
struct Design_Look {
    Level_Set Levels = 0;
    std::array<uint64_t, Input_Group_Count> Groups{};
    bool Saved = false;
    bool operator==(const Design_Look&) const = default;
};

Design_Look Look() {
    Design_Look look;
    look.Levels = Levels_Held();
    for (int g = 0; g < Input_Group_Count; ++g)
        look.Groups[static_cast<std::size_t>(g)] = Group_Fingerprint(static_cast<Input_Group>(g));
    look.Saved = Design_Is_Saved();
    return look;
}

// The groups and levels that differ, by number, for the failure's message.
std::string Differences(const Design_Look& a, const Design_Look& b) {
    std::ostringstream out;
    for (int g = 0; g < Input_Group_Count; ++g)
        if (a.Groups[static_cast<std::size_t>(g)] != b.Groups[static_cast<std::size_t>(g)])
            out << " group " << g;
    if (a.Levels != b.Levels) out << " levels " << a.Levels << " -> " << b.Levels;
    if (a.Saved != b.Saved) out << " saved " << a.Saved << " -> " << b.Saved;
    return out.str();
}

// The deferred calculation of a slider screen runs at the first tick after it shows.
void Settle() {
    for (int i = 0; i < 6; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

struct Kind_Case {
    const char* What;
    int Example; // the home screen's example of the kind
    int Pick;    // its option on the picker
    frm_Linkage* (*Screen)();
};

const Kind_Case Kind_Cases[] = {
    {"fourbar", 5, 0, [] { return &Linkage_Screen(); }},
    {"fourbar slider", 6, 2, [] { return static_cast<frm_Linkage*>(&CamSlider4_Screen()); }},
    {"Watt sixbar", 7, 1, [] { return &Linkage_Screen(); }},
    {"sixbar slider", 8, 3, [] { return static_cast<frm_Linkage*>(&CamSlider6_Screen()); }},
};

// How the saved design came to be held before the look: as the example built it; through a unit
// change and back (the pivots rounded to the decimals of each system, the ground link and the
// second ground pivot derived again from them), calculated, sized and saved again; or opened
// from its file over another design. Neither a file nor a unit change keeps the solved linkage:
// the look may solve it, and nothing else.
enum class Held { Built, Units_And_Back, Opened };

const char* Held_Name(Held how) {
    switch (how) {
    case Held::Units_And_Back:
        return "units and back";
    case Held::Opened:
        return "opened";
    case Held::Built:
        break;
    }
    return "as built";
}

} // namespace

class Link_Show : public Link_Screens {
protected:
    void TearDown() override {
        for (frm_Linkage* s : {static_cast<frm_Linkage*>(&CamSlider4_Screen()),
                               static_cast<frm_Linkage*>(&CamSlider6_Screen())}) {
            s->Picture = &s->pct_Cam->Surface();
            s->hide();
        }
        Link_Screens::TearDown();
    }
    // The example of the kind, saved: the design on disk with its results.
    void Load_Saved(const Kind_Case& c) {
        Home().Run_Example(c.Example);
        ASSERT_TRUE(DS.Sized);
        ASSERT_FALSE(Save_In_Docs("kind.cam").empty());
        ASSERT_TRUE(Design_Is_Saved());
        Port->Boxes.clear();
        Opened.clear();
    }
    // The saved example of the kind held as how says, saved.
    void Hold(Held how) {
        if (how == Held::Units_And_Back) {
            const int unit = DS.WhichUnit;
            ASSERT_TRUE(Pick_Unit_System(unit == 5 ? 1 : 5));
            ASSERT_TRUE(Pick_Unit_System(unit));
            ASSERT_TRUE(Calculate_Motion().Done());
            ASSERT_TRUE(Accept_Motion().Done());
            ASSERT_TRUE(Calculate_Design_Sizing(DS.Followtype).Done());
            Home().Activate();
            ASSERT_FALSE(Save_In_Docs("kind.cam").empty());
        } else if (how == Held::Opened) {
            Port->Answers = {vbNo};
            Home().Run_Example(0);
            Port->Answers = {vbNo};
            Port->Paths = {(Docs / "kind.cam").string()};
            Home().Open_Design();
            ASSERT_EQ(DS.Data_Path, (Docs / "kind.cam").string());
        }
        Port->Answers.clear();
        Port->Boxes.clear();
        Opened.clear();
        ASSERT_TRUE(Design_Is_Saved());
    }
    // Home > Linkage, the kind picked, Next; the screen as the modal show would show it.
    void Open_Kind(const Kind_Case& c) {
        Home().cmd_Linkage->click();
        ASSERT_EQ(Opened.back(), "frm_LinkageType");
        auto& picker = Linkage_Type_Screen();
        picker.show();
        picker.opt_PickPlot[static_cast<std::size_t>(c.Pick)]->click();
        picker.cmd_Done->click();
        ASSERT_EQ(Opened.back(), c.Screen()->objectName().toStdString());
        c.Screen()->Picture = &Rec;
        c.Screen()->show();
        Settle();
        // A slider screen solves at the first tick of its redraw timer.
        for (int i = 0; i < 40 && !c.Screen()->cmd_Plot->isEnabled(); ++i) QTest::qWait(50);
    }
};

TEST_F(Link_Show, Showing_Each_Linkage_Screen_And_Back_Change_Nothing) {
    for (const Kind_Case& c : Kind_Cases)
        for (const Held how : {Held::Built, Held::Units_And_Back, Held::Opened}) {
            SCOPED_TRACE(c.What);
            SCOPED_TRACE(Held_Name(how));
            Load_Saved(c);
            Hold(how);
            Design_Look before = Look();
            before.Levels |= Level_Bit(Level::Linkageflag);
            auto unchanged = [&](const char* step) {
                SCOPED_TRACE(step);
                Settle();
                const Design_Look now = Look();
                EXPECT_TRUE(now == before) << Differences(before, now);
                EXPECT_TRUE(Port->Boxes.empty()) << Port->Boxes.front().Text;
            };
            Open_Kind(c);
            unchanged("shown");
            ASSERT_TRUE(DS.Position_Solved);
            // The linkage plots shown, and Back to the linkage screen, which solves it again.
            c.Screen()->cmd_Plot->click();
            ASSERT_TRUE(Linkplots_Screen().isVisible());
            unchanged("plots shown");
            Linkplots_Screen().cmd_Cancel->click();
            ASSERT_TRUE(c.Screen()->isVisible());
            unchanged("plots, Back");
            c.Screen()->cmd_Cancel->click();
            unchanged("Back");
            ASSERT_TRUE(Linkage_Type_Screen().isVisible());
            // The same kind picked again on the picker, and the screen shown once more.
            Linkage_Type_Screen().cmd_Done->click();
            c.Screen()->show();
            unchanged("picked again and shown");
            c.Screen()->cmd_Cancel->click();
            Linkage_Type_Screen().cmd_Cancel->click();
            unchanged("picker, Back");
            c.Screen()->Picture = &c.Screen()->pct_Cam->Surface();
        }
}

// Link 2 dragged (Shift and the left button) to the given length and angle from the arm at
// rest: the picture point the pointer is on.
void Drag_Link_Two(frm_Linkage& screen, double length, double angle_deg) {
    const double turn = DS.Link_Input_Angle - angle_deg * M_PI / 180;
    const double px = DS.ArmX + length * std::cos(turn);
    const double py = DS.ArmY + length * std::sin(turn);
    screen.Drag_To(px, Link_Window().Draw_Center_Y - py);
}

// The left button let go over the picture.
void Let_Go(frm_Linkage& screen) {
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                   Qt::NoButton, Qt::ShiftModifier);
    QApplication::sendEvent(screen.pct_Cam, &up);
}

// Another kind picked is a change of the linkage: its solution falls and the design is no longer
// the one saved; the saved kind picked again is the saved design once more.
TEST_F(Link_Show, Picking_Another_Kind_Is_An_Edit_Of_The_Linkage) {
    Load_Saved(Kind_Cases[0]);
    const Design_Look saved = Look();
    ASSERT_TRUE(DS.Linkageflag);
    auto& picker = Linkage_Type_Screen();
    Home().cmd_Linkage->click();
    picker.show();
    picker.opt_PickPlot[1]->click();
    picker.cmd_Done->click();
    EXPECT_EQ(DS.Links, Link_Count::Six);
    EXPECT_FALSE(DS.Linkageflag);
    EXPECT_FALSE(Design_Is_Saved());
    EXPECT_TRUE(DS.Sized);
    // The sixbar's screen solves it on showing: a result, not an input.
    Screen().show();
    Settle();
    EXPECT_TRUE(DS.Linkageflag);
    Screen().cmd_Cancel->click();
    picker.opt_PickPlot[0]->click();
    picker.cmd_Done->click();
    Screen().show();
    Settle();
    const Design_Look back = Look();
    EXPECT_EQ(back.Groups, saved.Groups) << Differences(saved, back);
    EXPECT_TRUE(back.Saved);
}

// While link 2 is dragged the picture shows the linkage with the link under the pointer and the
// design keeps its own; let go, the dragged link is the design's, and the results the table rests
// on the linkage fall, only those. Dragged away and back to where it started, nothing changed.
TEST_F(Link_Show, A_Drag_Changes_The_Linkage_When_Let_Go) {
    for (const bool back_to_start : {false, true}) {
        SCOPED_TRACE(back_to_start ? "dragged back" : "dragged away");
        Load_Saved(Kind_Cases[0]);
        Open_Kind(Kind_Cases[0]);
        const Design_Look before = Look();
        const float link_2 = DS.Link_2, delta_2 = DS.Delta2;
        Rec.Cls();
        Drag_Link_Two(Screen(), 2.5, 30);
        EXPECT_EQ(Screen().txt_Linkout[1]->text(), "2.5");
        EXPECT_EQ(Screen().txt_Linkout[0]->text(), "30");
        EXPECT_FALSE(Rec.Of(Prim_Kind::Line).empty()); // the preview is drawn
        Design_Look now = Look();
        EXPECT_TRUE(now == before) << Differences(before, now);
        EXPECT_EQ(DS.Link_2, link_2);
        if (back_to_start) {
            Drag_Link_Two(Screen(), link_2, delta_2);
            EXPECT_EQ(Screen().txt_Linkout[1]->text().toDouble(), link_2);
            EXPECT_EQ(Screen().txt_Linkout[0]->text().toDouble(), delta_2);
        }
        Let_Go(Screen());
        Settle();
        now = Look();
        if (back_to_start) {
            EXPECT_TRUE(now == before) << Differences(before, now);
            continue;
        }
        EXPECT_FLOAT_EQ(DS.Link_2, 2.5f);
        EXPECT_FLOAT_EQ(DS.Delta2, 30.0f);
        const Level_Set resting =
            Levels_Resting_On(Input_Group::Linkage) | Level_Bit(Level::FFT_Done);
        EXPECT_EQ(now.Levels, before.Levels & ~resting);
        EXPECT_FALSE(now.Saved);
        for (int g = 0; g < Input_Group_Count; ++g)
            EXPECT_EQ(now.Groups[static_cast<std::size_t>(g)] !=
                          before.Groups[static_cast<std::size_t>(g)],
                      g == static_cast<int>(Input_Group::Linkage))
                << "group " << g;
        // The linkage of the new link drawn at its start; its other positions wait for Calculate.
        EXPECT_FALSE(Rec.Of(Prim_Kind::Line).empty());
        EXPECT_FALSE(Screen().cmd_Plot->isEnabled());
        // A second let go without a drag takes nothing.
        Let_Go(Screen());
        EXPECT_TRUE(Look() == now);
    }
}

// A cam sized for the end effector rests on the linkage's ratio curves: a linkage calculated
// anew (another link 3) has Size Cam size the cam again as it opens, exactly as its Calculate
// sizes it, and the request is then taken.
TEST_F(Link_Show, Size_Cam_Sizes_Again_After_A_Linkage_Calculation) {
    Load_Saved(Kind_Cases[0]);
    Open_Kind(Kind_Cases[0]);
    Screen().Opt_SVAJ[1]->click();
    Screen().cmd_Calc->click();
    Screen().cmd_Done->click(); // the end-effector message, then on to Size Cam
    frm_SizeCam& size = SizeCam_Screen();
    size.show();
    Settle();
    size.cmd_Calc->click();
    ASSERT_TRUE(DS.Sized);
    ASSERT_TRUE(DS.Drive_End_Effector);
    size.hide();
    const auto first_sizing = DS.Cam_Data;

    Opened.clear();
    Open_Kind(Kind_Cases[0]);
    Type_Field(2, "12.5");
    Screen().cmd_Calc->click();
    ASSERT_TRUE(DS.Linkageflag);
    ASSERT_TRUE(DS.Sized);
    Screen().cmd_Done->click();
    EXPECT_TRUE(DS.Link_Calculated);
    size.show();
    Settle();
    const auto shown = DS.Cam_Data;
    EXPECT_FALSE(DS.Link_Calculated);
    EXPECT_FALSE(shown == first_sizing);
    size.cmd_Calc->click();
    EXPECT_TRUE(DS.Cam_Data == shown);
    // Shown again with no linkage calculated since: nothing is sized.
    size.hide();
    size.show();
    Settle();
    EXPECT_TRUE(DS.Cam_Data == shown);
    size.hide();
}

// A design file keeps the assembly branches as their flags and the kind as its layout number: a
// design saved with its second stage crossed, or as a slider, opens so, whatever the design
// replaced held; the linkage screen then shows the branch and solves the kind the file holds,
// and its look changes nothing.
TEST_F(Link_Show, An_Opened_Design_Keeps_Its_Branch_And_Kind) {
    for (const Kind_Case& c : {Kind_Cases[2], Kind_Cases[3]}) {
        SCOPED_TRACE(c.What);
        Load_Saved(c);
        Open_Kind(c);
        c.Screen()->opt_OpenCross2[1]->click(); // crossed: solved at once
        ASSERT_EQ(DS.Open_Cross_2, 2);
        c.Screen()->cmd_Cancel->click();
        Linkage_Type_Screen().hide();
        const std::string path = Save_In_Docs("crossed.cam");
        ASSERT_FALSE(path.empty());
        const Design_Look saved = Look();
        // Another design before it: the fourbar, open in both stages, on the pin-jointed screen.
        Home().Run_Example(5);
        Opened.clear();
        Open_Kind(Kind_Cases[0]);
        ASSERT_EQ(DS.Open_Cross_2, 1);
        Screen().cmd_Cancel->click();
        Linkage_Type_Screen().hide();
        Port->Paths = {path};
        Port->Answers = {vbNo};
        Home().Open_Design();
        ASSERT_EQ(DS.Data_Path, path);
        EXPECT_EQ(DS.Open_Cross_2, 2);
        EXPECT_EQ(DS.Linkage_Kind, Screen_Kind_Of(DS.Linkage_Type));
        const Design_Look opened = Look();
        EXPECT_TRUE(opened.Saved);
        EXPECT_EQ(opened.Groups, saved.Groups) << Differences(saved, opened);
        Opened.clear();
        Port->Boxes.clear();
        Open_Kind(c);
        EXPECT_TRUE(c.Screen()->opt_OpenCross2[1]->isChecked());
        // The file keeps no solved linkage: the look solves it, and only that.
        const Design_Look shown = Look();
        EXPECT_EQ(shown.Groups, opened.Groups) << Differences(opened, shown);
        EXPECT_TRUE(shown.Saved);
        EXPECT_EQ(shown.Levels, opened.Levels | Level_Bit(Level::Linkageflag));
        EXPECT_TRUE(Port->Boxes.empty()) << Port->Boxes.front().Text;
        c.Screen()->cmd_Cancel->click();
        Linkage_Type_Screen().hide();
        c.Screen()->Picture = &c.Screen()->pct_Cam->Surface();
    }
}
