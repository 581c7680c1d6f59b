// A seeded random walk of user actions over the real screens (offscreen), from every example and
// from two typed designs (one with a polynomial and a B-spline row). After every action:
//  (a) a result level falls only when an input it rests on changed: actions that only look (open
//      and Back, Show Data / Show Cam, Print, Copy, Help, Next with nothing changed) lower none
//      (a screen that calculates as it opens may raise one);
//  (b) what a screen shows is what the design holds: the home buttons and status strip, the
//      size-cam data panels, the drawing screen's boxes; and what the design holds is what a
//      fresh computation of its inputs gives (a copy computed from scratch, headless, by the
//      same core functions, a polynomial or B-spline row solved from the conditions it holds;
//      the motion, sizing, forces, vibration and stress),
//      so a result wrong the same way on every screen is caught too; and Calculate with nothing
//      typed leaves the sizing inputs as they are (no box reads back a value it shows rounded);
//  (c) the unsaved mark: a look never sets it; a save or an open clears it;
//  (d) the same inputs give bit-identical results whatever the path.
// A failure prints its starting number and the actions so far. VELMORA_WALK_ACTIONS (per start) and
// VELMORA_WALK_SEED set a long run (VELMORA_WALK_FIRST begins at a later start, to repeat a
// finding); without them the walk takes a small fixed budget.
#include "input_spline_script.h"
#include "print_fixture.h"
#include "shell_fixture.h"
#include "views_walk_results.h"

#include "design/calculate.h"
#include "design/examples.h"
#include "input/frm_bounds.h"
#include "input/frm_knots.h"
#include "input/screen_numbers.h"
#include "platform/canvas_widget.h"
#include "platform/status_strip.h"
#include "plots/recording_canvas.h"
#include "sizing/screens/frm_animate.h"
#include "sizing/screens/frm_sizecam.h"
#include "state/numeric.h"
#include "state/result_levels.h"
#include "state/text_codec.h"
#include "state/typed_number.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace velmora;

namespace {

int Env_Int(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

struct Levels {
    bool Calculated, Sized, Dynamics, Model, Stress, Linkage;
};
Levels Levels_Now() {
    return {DS.Calculated, DS.Sized, DS.Dynamicflag, DS.Modelflag, DS.Stressflag, DS.Linkageflag};
}
bool Lowered(const Levels& before, const Levels& after) {
    const bool pairs[][2] = {
        {before.Calculated, after.Calculated}, {before.Sized, after.Sized},
        {before.Dynamics, after.Dynamics},     {before.Model, after.Model},
        {before.Stress, after.Stress},         {before.Linkage, after.Linkage}};
    for (const auto& p : pairs)
        if (p[0] && !p[1]) return true;
    return false;
}
std::string Text_Of(const Levels& l) {
    std::ostringstream s;
    s << "S-V-A-J " << l.Calculated << ", sized " << l.Sized << ", dynamics " << l.Dynamics
      << ", vibration " << l.Model << ", stress " << l.Stress << ", linkage " << l.Linkage;
    return s.str();
}

// A value as a number (no sign on a zero).
float N(float v) {
    return v == 0 ? 0.0f : v;
}
// The inputs the motion and the sizing rest on, as the design holds them.
std::string Inputs_Fingerprint() {
    std::ostringstream s;
    s.precision(9);
    s << DS.WhichUnit << '|' << DS.Time_Base << '|' << DS.Num_Segments << '|' << DS.Omega << '|'
      << DS.Deltatheta << '|';
    for (int i = 1; i <= DS.Num_Segments; ++i)
        s << DS.Beta_Deg[i] << ',' << static_cast<int>(DS.Rise_Fall_Dwell[i]) << ','
          << DS.Prog_Code[i] << ',' << DS.Seg_Low_Text[i] << ',' << DS.Seg_High_Text[i] << ';';
    s << '|' << N(DS.Prime_Rad) << '|' << N(DS.Offset) << '|' << N(DS.Follow_Rad) << '|'
      << N(DS.Face_Width) << '|' << Kind_Number(DS.Followtype) << '|' << DS.Translating << '|'
      << static_cast<int>(DS.Camtype) << '|' << N(DS.ArmX) << '|' << N(DS.ArmY) << '|'
      << N(DS.ArmRad) << '|' << DS.Rotflag << '|' << DS.ArmDirect;
    return s.str();
}

// Columns of the results table, every row.
std::vector<float> Columns(std::initializer_list<int> columns) {
    std::vector<float> v;
    for (int c : columns)
        for (int p = 0; p <= DS.Num_Points; ++p) v.push_back(DS.Cam_Data(c, p));
    return v;
}

class Views_Walk : public Results_Walk {
protected:
    void SetUp() override {
        Results_Walk::SetUp();
        Seed = static_cast<unsigned>(Env_Int("VELMORA_WALK_SEED", 20261217));
        Actions_Per_Start = Env_Int("VELMORA_WALK_ACTIONS", 30);
        // The modal screens run for real (the continuity report after Next, the condition
        // screens of Calc All): Next on the report, anything else closed and reported.
        QObject::connect(&Modal_Answerer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->isHidden() || !Script.Steps.empty()) return;
            const QString name = w->objectName();
            // Calc All again: the condition screens come back filled, the knot editor computes.
            if (name == "frm_Knots")
                if (auto* calc = w->findChild<QPushButton*>("cmd_Calc")) calc->click();
            if (name == "frm_Continuity" || name == "frm_Bounds" || name == "frm_Poly" ||
                name == "frm_Knots") {
                auto* next = w->findChild<QPushButton*>("cmd_Done");
                if (next && next->isEnabled()) {
                    // Clicked after this tick returns: a screen Next runs modally (the condition
                    // screen's polynomial or knots) is answered by a later tick, which a timer
                    // does not give while its own tick is still running.
                    QTimer::singleShot(0, next, &QPushButton::click);
                    Stuck_Ticks = 0;
                    return;
                }
                if (++Stuck_Ticks < 100) return; // not yet: the next tick
            }
            Stuck_Ticks = 0;
            Finding("a screen ran modally unasked: " + w->objectName().toStdString());
            w->hide();
        });
        Modal_Answerer.start(20);
    }
    void TearDown() override {
        Modal_Answerer.stop();
        if (SizeCam_Screen_Exists()) {
            frm_SizeCam& s = SizeCam_Screen();
            s.Pang_Picture = &s.pct_Pang->Surface();
            s.Radcurv_Picture = &s.pct_Radcurv->Surface();
        }
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        Results_Walk::TearDown();
    }

    void Finding(const std::string& what) override {
        std::ostringstream s;
        s << what << "\n  seed " << Seed << ", start " << Start << ", actions:";
        for (const auto& a : Log) s << "\n    " << a;
        if (!Last_Boxes.empty()) s << "\n  the last action's boxes:";
        for (const auto& b : Last_Boxes) s << "\n    " << b;
        ADD_FAILURE() << s.str();
        ++Findings;
    }

    // --- starts ---------------------------------------------------------------------------
    void From_Example(int index) {
        Port->Answers = {vbNo};
        Home().Run_Example(index);
        Close_Screens();
        Port->Answers.clear();
        Start = "example " + std::to_string(index);
    }
    frm_InputData& Input_Shown() {
        auto* input = Open_From_Home<frm_InputData>(Home().cmd_Input);
        if (!input) { // refused (a compensating cam unsaved): the screen as it stands
            input = &Input_Data_Screen();
            input->show();
        }
        return *input;
    }
    // Typed on the motion program screen, computed, accepted through the report, sized.
    void From_Typed(bool with_spline) {
        Start = with_spline ? "typed with polynomial and B-spline" : "typed rise-dwell-fall";
        Port->Answers = {vbNo};
        Home().New_Design();
        Port->Answers.clear();
        frm_InputData& s = Input_Shown();
        if (with_spline) {
            Type_Five_Segment_Program(s);
            Script.Then("frm_Bounds", [](QWidget* w) {
                auto* b = static_cast<frm_Bounds*>(w);
                Type(b->txt_NoConds, "6");
                for (int row : {0, 9})
                    for (int column : {1, 2}) Type(b->Bound(column, row), "0");
                QTest::mouseClick(b->cmd_Done, Qt::LeftButton);
            });
            Script.Then("frm_Poly", [](QWidget* w) {
                QTest::mouseClick(w->findChild<QPushButton*>("cmd_Done"), Qt::LeftButton);
            });
            Script.Then("frm_Bounds", [](QWidget* w) {
                auto* b = static_cast<frm_Bounds*>(w);
                Type(b->txt_NoConds, "6");
                for (int row : {0, 9})
                    for (int column : {1, 2}) Type(b->Bound(column, row), "0");
                QTest::mouseClick(b->cmd_Done, Qt::LeftButton);
            });
            Script.Then("frm_Knots", [](QWidget* w) {
                auto* k = static_cast<frm_Knots*>(w);
                Type(k->txt_Order, "4");
                Type(k->txt_Knot[0], "40");
                QTest::mouseClick(k->cmd_Calc, Qt::LeftButton);
                QTest::mouseClick(k->cmd_Done, Qt::LeftButton);
            });
        } else {
            Type(s.txt_Segmts, "3");
            Type(s.txt_Beta[0], "120");
            s.cmb_Motion[0]->setCurrentIndex(0);
            s.cmb_Program[0]->setCurrentIndex(0);
            Type(s.txt_Low[0], "0");
            Type(s.txt_High[0], "1");
            Type(s.txt_Beta[1], "60");
            s.cmb_Motion[1]->setCurrentIndex(3);
            Type(s.txt_Beta[2], "180");
            s.cmb_Motion[2]->setCurrentIndex(1);
            QTest::keyClicks(s.cmb_Program[2]->lineEdit(), "ms");
            QTest::mouseClick(s.txt_Low[2], Qt::LeftButton);
            Type(s.txt_High[2], "0");
        }
        QTest::mouseClick(s.cmd_CalcSeg[DS.Num_Segments - 1], Qt::LeftButton);
        QTest::mouseClick(s.cmd_CalcAll, Qt::LeftButton);
        ASSERT_TRUE(Script.Steps.empty());
        ASSERT_TRUE(s.cmd_Done->isEnabled());
        QTest::mouseClick(s.cmd_Done, Qt::LeftButton);
        Close_Screens();
        Size_Cam_Step(true, true);
    }

    // --- screens ----------------------------------------------------------------------------
    void Close_Screens() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &Home() && w->isVisible()) w->hide();
        QApplication::processEvents();
        Opened.clear();
        Shown.clear();
        Home().Activate();
    }
    frm_SizeCam* Size_Cam() {
        if (!Home().cmd_Size->isEnabled()) return nullptr;
        frm_SizeCam& s = SizeCam_Screen();
        // Drawn on the recording pictures from its first paint on.
        s.Pang_Picture = &Pang;
        s.Radcurv_Picture = &Radcurv;
        return Open_From_Home<frm_SizeCam>(Home().cmd_Size);
    }
    // Size Cam, Calculate when it is offered, then Next (or Back).
    void Size_Cam_Step(bool calculate, bool next) {
        frm_SizeCam* s = Size_Cam();
        if (!s) return;
        if (calculate && s->cmd_Calc->isEnabled()) s->cmd_Calc->click();
        Check_Size_Cam(*s);
        if (next && s->cmd_Done->isEnabled()) {
            Port->Answers = {vbCancel}; // the barrel and linear cams' note
            s->cmd_Done->click();
        } else {
            s->cmd_Cancel->click();
        }
        Close_Screens();
    }

    // --- checks -----------------------------------------------------------------------------
    void Check_Size_Cam(frm_SizeCam& s) {
        if (s.pct_Pang->isHidden() || !s.cmd_ShowData->isEnabled()) return;
        std::string text;
        for (const Primitive& p : Pang.Of(Prim_Kind::Text)) text += p.Text + "|";
        for (float v : {DS.Phi_Max, DS.Phi_Min})
            if (text.find(CStr(FNRound(v, 2))) == std::string::npos)
                Finding("Size Cam's data panel does not show " + CStr(FNRound(v, 2)) + ": " + text);
    }
    void Check_Draw_Cam(frm_Animate& a) {
        const struct {
            QLineEdit* Box;
            std::string Expected;
        } boxes[] = {
            {a.txt_Prime, FNRoundStr(DS.Prime_Rad, 3)},
            {a.txt_follower, DS.Followtype == Follower_Type::Flat ? Str(DS.Face_Width)
                                                                  : FNRoundStr(DS.Follow_Rad, 3)},
        };
        for (const auto& b : boxes)
            if (b.Box->text().trimmed() != QString::fromStdString(b.Expected).trimmed())
                Finding("Draw Cam's " + b.Box->objectName().toStdString() + " shows " +
                        b.Box->text().toStdString() + ", the design holds " + b.Expected);
    }
    void Check_Home() {
        Home().Activate();
        const Home_Buttons b = Home_Gating();
        const struct {
            QPushButton* Button;
            bool Expected;
        } buttons[] = {{Home().cmd_Size, b.Size},     {Home().cmd_Draw, b.Draw},
                       {Home().cmd_Force, b.Force},   {Home().cmd_Model, b.Model},
                       {Home().cmd_Stress, b.Stress}, {Home().cmd_Plot, b.Plot}};
        for (const auto& x : buttons)
            if (x.Button->isEnabled() != x.Expected)
                Finding("home button " + x.Button->objectName().toStdString() + " is " +
                        (x.Button->isEnabled() ? "enabled" : "disabled") + " for " +
                        Text_Of(Levels_Now()));
        // Nothing offered that rests on a level below it.
        if ((b.Draw || b.Force) && !DS.Calculated)
            Finding("sizing or dynamics offered without S-V-A-J");
        const Status_Labels st = Status_Of();
        for (int i = 0; i < 11; ++i)
            if (Home().Pnl_Status->lbl_Status(i)->isVisibleTo(Home().Pnl_Status) != st.Visible[i])
                Finding("home status label " + std::to_string(i) + " disagrees with the levels");
    }
    // The design's results are those its inputs give: the motion rows and the sizing computed
    // again from scratch on the design as it stands, headless and silent, give the same table and
    // extremes bit for bit. The design is put back as it was afterwards.
    void Check_Fresh_Computation() {
        if (!DS.Calculated) return;
        const bool sized = DS.Sized;
        const std::vector<float> motion = Columns({1, 2, 3, 4});
        const std::vector<float> sizing = sized ? Columns({5, 6}) : std::vector<float>{};
        const float phi_max = DS.Phi_Max, phi_min = DS.Phi_Min;
        const bool forces = DS.Dynamicflag, vibration = DS.Modelflag, stress = DS.Stressflag;
        const Held_Results forces_held = Forces_Held();
        const bool time_solution = DS.Kount > 0;
        const Held_Results vibration_held =
            vibration ? Vibration_Held(time_solution) : Held_Results{};
        const Held_Results stress_held = stress ? Stress_Held() : Held_Results{};
        Held_Results forces_fresh, vibration_fresh, stress_fresh;
        const auto kept = std::make_unique<Design_State>(DS);
        std::vector<float> fresh_motion, fresh_sizing;
        float fresh_max = 0, fresh_min = 0;
        {
            const Scoped_Scripted_Ui silent;
            // A polynomial or B-spline row is solved from the conditions and knots it holds, as
            // an opened design's check solves it.
            static_cast<void>(Calculate_Motion([](int i) {
                return Calculate_Motion_Row(i,
                                            [](int row) { return Solve_Stored_Conditions(row).Ok; })
                    .Ok;
            }));
            fresh_motion = Columns({1, 2, 3, 4});
            if (sized) {
                Calculate_Design_Sizing(DS.Followtype);
                fresh_sizing = Columns({5, 6});
                fresh_max = DS.Phi_Max, fresh_min = DS.Phi_Min;
            }
            if (forces) forces_fresh = Forces_Afresh();
            // The vibration model runs the forces again itself, then the stress on its forces.
            if (vibration) vibration_fresh = Vibration_Afresh(time_solution);
            if (stress) stress_fresh = Stress_Afresh();
        }
        DS = *kept;
        auto same = [](const std::vector<float>& a, const std::vector<float>& b) {
            return a.size() == b.size() &&
                   std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
        };
        if (forces && !(forces_held == forces_fresh))
            Finding("the forces the design holds are not what its inputs give afresh: " +
                    forces_held.First_Difference(forces_fresh));
        if (vibration && !(vibration_held == vibration_fresh))
            Finding("the vibration the design holds is not what its inputs give afresh: " +
                    vibration_held.First_Difference(vibration_fresh));
        if (stress && !(stress_held == stress_fresh))
            Finding("the stress the design holds is not what its inputs give afresh: " +
                    stress_held.First_Difference(stress_fresh));
        if (!same(motion, fresh_motion))
            Finding("the S-V-A-J the design holds is not what its inputs give afresh");
        if (sized && (!same(sizing, fresh_sizing) ||
                      std::memcmp(&phi_max, &fresh_max, sizeof phi_max) != 0 ||
                      std::memcmp(&phi_min, &fresh_min, sizeof phi_min) != 0))
            Finding("the sizing the design holds is not what its inputs give afresh: pressure "
                    "angles " +
                    CStr(phi_max) + " / " + CStr(phi_min) + ", afresh " + CStr(fresh_max) + " / " +
                    CStr(fresh_min));
    }
    // Same inputs, same results: bit for bit, whatever the path.
    void Check_Same_Results() {
        const std::string key = Inputs_Fingerprint();
        auto record = [&](std::map<std::string, std::vector<float>>& seen,
                          std::initializer_list<int> columns, const char* what) {
            const std::vector<float> now = Columns(columns);
            auto [it, fresh] = seen.emplace(key, now);
            if (fresh ||
                std::memcmp(it->second.data(), now.data(), now.size() * sizeof(float)) == 0)
                return;
            const int rows = DS.Num_Points + 1;
            size_t i = 0;
            while (i < now.size() && std::memcmp(&now[i], &it->second[i], sizeof(float)) == 0) ++i;
            std::ostringstream s;
            s.precision(9);
            s << "the same inputs gave other " << what << " results: column "
              << *(columns.begin() + i / rows) << " row " << i % rows << " " << it->second[i]
              << " then " << now[i] << "; inputs " << key;
            Finding(s.str());
        };
        if (DS.Calculated) record(Motion_Seen, {1, 2, 3, 4}, "S-V-A-J");
        if (DS.Sized) record(Sizing_Seen, {5, 6}, "sizing");
    }

    // --- actions ----------------------------------------------------------------------------
    using Action = Walk_Action;
    std::vector<Action> Actions();

    void Walk() {
        Rng.seed(Seed ^ static_cast<unsigned>(std::hash<std::string>{}(Start)));
        const std::vector<Action> actions = Actions();
        Check_Fresh_Computation();
        Check_Home();
        Check_Same_Results();
        // A start ends at its first finding; the other starts still walk.
        const int findings_before = Findings;
        for (int n = 0; n < Actions_Per_Start && Findings == findings_before; ++n) {
            const Action& a = actions[Rng() % actions.size()];
            const Levels before = Levels_Now();
            const bool saved = DS.File_Saved;
            const std::string inputs = Inputs_Fingerprint();
            Log.push_back(a.Name);
            Port->Answers.clear();
            Port->Paths.clear();
            if (!a.Run()) {
                Log.back() += " (not offered)";
                continue;
            }
            Port->Answers.clear();
            Last_Boxes.clear();
            for (const auto& b : Port->Boxes) Last_Boxes.push_back(b.Text);
            Port->Boxes.clear();
            ++Actions_Taken;
            const Levels now = Levels_Now();
            auto sign = [](bool level) { return level ? "+" : "-"; };
            Log.back() += std::string(" [S") + sign(now.Calculated) + " sized" + sign(now.Sized) +
                          " dyn" + sign(now.Dynamics) + " vib" + sign(now.Model) + " stress" +
                          sign(now.Stress) + " link" + sign(now.Linkage) + "]";
            if (a.Looks) {
                // A look may raise a level, never lower one: the linkage screen calculates as it
                // opens, and so does Size Cam after a linkage was calculated (what they compute is
                // checked against a fresh computation like any result).
                const Levels after = Levels_Now();
                if (Lowered(before, after))
                    Finding(std::string(a.Name) + " lowered a result level: " + Text_Of(before) +
                            " -> " + Text_Of(after));
                if (DS.File_Saved != saved)
                    Finding(std::string(a.Name) +
                            " moved the unsaved mark: " + (saved ? "saved" : "unsaved") + " -> " +
                            (DS.File_Saved ? "saved" : "unsaved"));
                if (Inputs_Fingerprint() != inputs)
                    Finding(std::string(a.Name) + " changed the design's inputs:\n  " + inputs +
                            "\n  " + Inputs_Fingerprint());
            }
            Check_Fresh_Computation();
            Check_Home();
            Check_Same_Results();
            // A change a look made without an announcement is withdrawn only when the screens
            // are shown again: the home screen the checks show does that.
            if (a.Looks && Lowered(before, Levels_Now()))
                Finding(std::string(a.Name) + " lowered a result level once the screens were " +
                        "shown again: " + Text_Of(before) + " -> " + Text_Of(Levels_Now()));
        }
    }

    unsigned Seed = 0;
    int Actions_Per_Start = 0, Findings = 0, Actions_Taken = 0;
    std::string Start;
    std::vector<std::string> Log, Last_Boxes;
    std::map<std::string, std::vector<float>> Motion_Seen, Sizing_Seen;
    Recording_Canvas Pang{600, 200}, Radcurv{600, 200};
    std::string Saved_Path;
    Modal_Script Script;
    QTimer Modal_Answerer;
    int Stuck_Ticks = 0;
    // A typed value waiting to be typed back: the box and its old text.
    Model_Box* Typed_Box = nullptr;
    std::string Typed_Old;
};

std::vector<Views_Walk::Action> Views_Walk::Actions() {
    auto on_size_cam = [this](const std::function<void(frm_SizeCam&)>& inside) {
        frm_SizeCam* s = Size_Cam();
        if (!s) return false;
        inside(*s);
        Check_Size_Cam(*s);
        s->cmd_Cancel->click();
        Close_Screens();
        return true;
    };
    auto type = [](Model_Box& box, const std::string& model_text) {
        const QString text = Screen_Text(model_text);
        box.Edit->setText(text);
        emit box.Edit->textEdited(text);
        emit box.Edit->editingFinished();
    };
    std::vector<Action> actions = Results_Actions();
    const std::vector<Action> more = More_Actions();
    actions.insert(actions.end(), more.begin(), more.end());
    std::vector<Action> own = {
        {"Size Cam, Back", true, [=] { return on_size_cam([](frm_SizeCam&) {}); }},
        {"Size Cam, Calculate, Back", false,
         [=, this] {
             return on_size_cam([this](frm_SizeCam& s) {
                 if (!s.cmd_Calc->isEnabled()) return;
                 // Nothing typed: Calculate reads every box back, and a box showing a rounded
                 // value must not move the value it shows.
                 const uint64_t before = Group_Fingerprint(Input_Group::Follower_Sizing);
                 const std::string inputs = Inputs_Fingerprint();
                 s.cmd_Calc->click();
                 if (Group_Fingerprint(Input_Group::Follower_Sizing) != before)
                     Finding("Calculate with no box typed in changed the sizing inputs:\n  " +
                             inputs + "\n  " + Inputs_Fingerprint());
             });
         }},
        {"Size Cam, Calculate, Next", false,
         [this] {
             if (!Home().cmd_Size->isEnabled()) return false;
             Size_Cam_Step(true, true);
             return true;
         }},
        {"Size Cam, Show Data, Show Cam", true,
         [=, this] {
             return on_size_cam([this](frm_SizeCam& s) {
                 if (!s.cmd_ShowData->isEnabled()) return;
                 s.cmd_ShowData->click();
                 Check_Size_Cam(s);
                 if (std::uniform_int_distribution<int>(0, 1)(Rng)) s.cmd_ShowCam->click();
             });
         }},
        {"Size Cam, Print Form to PDF", true,
         [=, this] {
             return on_size_cam([this](frm_SizeCam& s) {
                 if (!s.cmd_PrintForm->isEnabled()) return;
                 const Scoped_Print_To_Pdf pdf(Dir.filePath("walk.pdf"));
                 Port->Answers = {vbYes};
                 Port->Printer_Answers = {true};
                 s.cmd_PrintForm->click();
             });
         }},
        {"Size Cam, Copy", true,
         [=] {
             return on_size_cam([](frm_SizeCam& s) {
                 if (s.cmd_Copy->isEnabled()) s.cmd_Copy->click();
             });
         }},
        {"Size Cam, Help", true,
         [=] {
             return on_size_cam([](frm_SizeCam& s) {
                 if (auto* a = s.findChild<QAction*>("mnu_Roller")) a->trigger();
             });
         }},
        {"Size Cam, type a new offset", false,
         [=, this] {
             if (DS.Camtype != Cam_Kind::Radial || !DS.Translating ||
                 DS.Followtype != Follower_Type::Roller)
                 return false;
             return on_size_cam([=, this](frm_SizeCam& s) {
                 if (!s.txt_Offset.Edit->isEnabled()) return;
                 Typed_Box = &s.txt_Offset;
                 Typed_Old = *s.txt_Offset.Model;
                 const double e = Model_Value(Typed_Old, DS.Number_Format);
                 type(s.txt_Offset, CStr(static_cast<float>(e == 0 ? DS.Prime_Rad / 8 : e / 2)));
                 if (s.cmd_Calc->isEnabled()) s.cmd_Calc->click();
             });
         }},
        {"Size Cam, type a roller radius of seven digits", false,
         [=, this] {
             if (DS.Camtype != Cam_Kind::Radial || DS.Followtype != Follower_Type::Roller)
                 return false;
             return on_size_cam([=, this](frm_SizeCam& s) {
                 if (!s.txt_Follower.Edit->isEnabled()) return;
                 Typed_Box = &s.txt_Follower;
                 Typed_Old = *s.txt_Follower.Model;
                 // A radius no rounded text shows: its box shows it rounded from now on.
                 type(s.txt_Follower, CStr(DS.Follow_Rad * 1.01234567f));
                 if (s.cmd_Calc->isEnabled()) s.cmd_Calc->click();
             });
         }},
        {"Size Cam, type the old value back", false,
         [=, this] {
             if (!Typed_Box) return false;
             return on_size_cam([=, this](frm_SizeCam& s) {
                 type(*Typed_Box, Typed_Old);
                 Typed_Box = nullptr;
                 if (s.cmd_Calc->isEnabled()) s.cmd_Calc->click();
             });
         }},
        {"Size Cam, follower kind and back", false,
         [=] {
             if (DS.Camtype != Cam_Kind::Radial) return false;
             return on_size_cam([](frm_SizeCam& s) {
                 const int kind = s.opt_Foltype.Selected(0) ? 0 : 1;
                 s.opt_Foltype.Buttons[1 - kind]->click();
                 if (s.cmd_Calc->isEnabled()) s.cmd_Calc->click();
                 s.opt_Foltype.Buttons[kind]->click();
                 if (s.cmd_Calc->isEnabled()) s.cmd_Calc->click();
             });
         }},
        {"Draw Cam, Back", true,
         [this] {
             if (!Home().cmd_Draw->isEnabled()) return false;
             frm_Animate* a = Open_From_Home<frm_Animate>(Home().cmd_Draw);
             if (!a) {
                 Close_Screens();
                 return true; // a barrel or linear cam is not drawn
             }
             Check_Draw_Cam(*a);
             a->cmd_Back->click();
             Close_Screens();
             return true;
         }},
        {"motion program, Back", true,
         [this] {
             frm_InputData& s = Input_Shown();
             s.cmd_Cancel->click();
             Close_Screens();
             return true;
         }},
        {"motion program, Next", false,
         [this] {
             frm_InputData& s = Input_Shown();
             if (!s.cmd_Done->isEnabled()) {
                 s.cmd_Cancel->click();
                 Close_Screens();
                 return false;
             }
             QTest::mouseClick(s.cmd_Done, Qt::LeftButton);
             Close_Screens();
             return true;
         }},
        {"motion program, Calc All, Next", false,
         [this] {
             frm_InputData& s = Input_Shown();
             if (s.cmd_CalcAll->isEnabled()) QTest::mouseClick(s.cmd_CalcAll, Qt::LeftButton);
             if (s.cmd_Done->isEnabled()) QTest::mouseClick(s.cmd_Done, Qt::LeftButton);
             Close_Screens();
             return true;
         }},
        {"units and back", false,
         [this] {
             const int unit = DS.WhichUnit, other = unit == 5 ? 1 : 5;
             if (!Pick_Unit_System(other)) Finding("the unit system did not change");
             if (!Pick_Unit_System(unit)) Finding("the unit system did not change back");
             return true;
         }},
        {"Save", false,
         [this] {
             Saved_Path = Dir.filePath("walk.cam").toStdString();
             Port->Paths = {Saved_Path};
             const Levels before = Levels_Now();
             const std::string inputs = Inputs_Fingerprint();
             Home().Save_Design_As("Velmora 9.x");
             if (!DS.File_Saved) Finding("the design is unsaved right after Save");
             // Saving writes the design out; it changes nothing of it.
             if (Lowered(before, Levels_Now()))
                 Finding("Save lowered a result level: " + Text_Of(before) + " -> " +
                         Text_Of(Levels_Now()));
             if (Inputs_Fingerprint() != inputs)
                 Finding("Save changed the design's inputs:\n  " + inputs + "\n  " +
                         Inputs_Fingerprint());
             return true;
         }},
        {"Open", false,
         [this] {
             if (Saved_Path.empty()) return false;
             Port->Answers = {vbNo};
             Port->Paths = {Saved_Path};
             Home().Open_Design();
             Close_Screens();
             if (!DS.File_Saved) Finding("the design is unsaved right after Open");
             return true;
         }},
    };
    actions.insert(actions.end(), own.begin(), own.end());
    return actions;
}

} // namespace

TEST_F(Views_Walk, From_Every_Example_And_Two_Typed_Designs) {
    const int examples = Env_Int("VELMORA_WALK_EXAMPLES", Num_Examples);
    int starts = 0;
    for (int start = Env_Int("VELMORA_WALK_FIRST", 0); start < examples + 2; ++start, ++starts) {
        Log.clear();
        Last_Boxes.clear();
        Motion_Seen.clear();
        Sizing_Seen.clear();
        Saved_Path.clear();
        Typed_Box = nullptr;
        Typed_Screen = nullptr;
        if (start < examples)
            From_Example(start);
        else
            From_Typed(start == examples + 1);
        SCOPED_TRACE(Start);
        Walk();
    }
    std::printf("[ walk ] seed %u: %d actions taken from %d starts, %d findings\n", Seed,
                Actions_Taken, starts, Findings);
}
