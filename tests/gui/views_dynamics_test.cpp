// The dynamics screens and the Fourier screen are views of the design: a change announced while
// one is on view (an edit on another screen, a unit change, a design opened) is shown at once;
// showing one, Back, Print and Copy change nothing; and the results a screen used to throw away
// itself now fall through the edit of the inputs they rest on, and only when those changed.
#include "print_fixture.h"
#include "shell_fixture.h"

#include "design/calculate.h"
#include "design/design_edits.h"
#include "dynamics/box_number.h"
#include "dynamics/force_torque.h"
#include "dynamics/screens/frm_compcam.h"
#include "dynamics/screens/frm_dynamics.h"
#include "dynamics/screens/frm_model.h"
#include "dynamics/screens/frm_modeltype.h"
#include "dynamics/screens/frm_stress.h"
#include "dynamics/screens/stacked_plots.h"
#include "files/screens/frm_fft.h"
#include "platform/graph_widget.h"
#include "state/columns.h"
#include "state/numeric.h"
#include "state/result_levels.h"
#include "support/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

using namespace velmora;

namespace {

// What a look must leave as it was: the levels standing, every group of inputs, the saved mark.
struct Design_Snapshot {
    Level_Set Levels;
    std::array<uint64_t, Input_Group_Count> Inputs;
    bool Saved;
    bool operator==(const Design_Snapshot&) const = default;
};

Design_Snapshot Snapshot() {
    Design_Snapshot s{};
    s.Saved = Design_Is_Saved();
    s.Levels = Levels_Held();
    for (int g = 0; g < Input_Group_Count; ++g)
        s.Inputs[static_cast<std::size_t>(g)] = Group_Fingerprint(static_cast<Input_Group>(g));
    return s;
}

class Dynamics_Views : public Shell {
protected:
    void TearDown() override {
        for (QWidget* s : On_View) s->hide();
        Shell::TearDown();
    }
    // The example's design saved to a file, so the saved mark has something to keep.
    void Save_Example(int index) {
        Home().Run_Example(index);
        std::filesystem::create_directories(Docs);
        Port->Paths = {(Docs / "views.cam").string()};
        ASSERT_TRUE(Home().Save_Design_As("Velmora 9.x"));
        ASSERT_TRUE(Design_Is_Saved());
    }
    // Print Form to a PDF (confirmed) and Copy: neither changes the design.
    void Print_And_Copy(QPushButton* print, QPushButton* copy) {
        QTemporaryDir dir;
        const Scoped_Print_To_Pdf to_pdf(dir.filePath("screen.pdf"));
        Port->Answers = {vbYes};
        Port->Printer_Answers = {true};
        print->click();
        if (copy) copy->click();
        QApplication::processEvents();
    }
    static void Settle() { QApplication::processEvents(); }
    template <class S> S& On(S& screen) {
        On_View.push_back(&screen);
        screen.show();
        Settle();
        return screen;
    }
    frm_FFT& Fourier() { return On(FFT_Screen()); }
    frm_Stress& Stress() { return On(Stress_Screen()); }
    frm_Dynamics& Forces() { return On(Dynamics_Screen()); }
    // The stress plots hold a picture (their panels are filled only by a plot).
    static bool Plotted(const Stacked_Plots& p) { return !p.Model.pnl_Xmax.at(0).empty(); }
    static void Choose(QComboBox* box, const QString& text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    std::vector<QWidget*> On_View;
};

} // namespace

// Showing the Fourier screen, Print, Copy, Back and showing it again keep the transform, every
// input and the saved mark.
TEST_F(Dynamics_Views, Fourier_Looks_Change_Nothing) {
    Save_Example(0);
    frm_FFT& s = Fourier();
    Choose(s.cmb_Var1, "Accel");
    ASSERT_TRUE(DS.FFT_Done);
    ASSERT_TRUE(Design_Is_Saved()); // the transform is a result, not an input
    const Design_Snapshot before = Snapshot();
    const QString power = s.lbl_Power->text();
    Print_And_Copy(s.cmd_Print, s.cmd_Copy);
    EXPECT_EQ(Snapshot(), before);
    s.cmd_Cancel->click();
    EXPECT_EQ(Snapshot(), before);
    s.show();
    Settle();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(s.lbl_Function->text(), "Accel");
    EXPECT_EQ(s.lbl_Power->text(), power);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
}

// The sums name the unit of the function transformed, whichever variable a plot screen picked
// since.
TEST_F(Dynamics_Views, Fourier_Sums_Keep_The_Unit_Of_The_Function_Transformed) {
    Home().Run_Example(0);
    frm_FFT& s = Fourier();
    Choose(s.cmb_Var1, "Velocity");
    const std::string velocity = DS.Unit_Labels[Col_Velocity];
    ASSERT_EQ(s.lbl_sumunits->text().toStdString(), velocity);
    s.hide();
    DS.Plot_Slot_Codes[1] = Col_Displacement; // as a plot of the displacement leaves them
    On(s);
    EXPECT_EQ(s.lbl_sumunits->text().toStdString(), velocity);
    EXPECT_EQ(s.lbl_powerunits->text().toStdString(), "(" + velocity + ") ^2");
}

// A change of the motion made elsewhere while the screen is on view takes the transform away
// (it was of the old motion): the charts empty, the sums blank and Next greys at once.
TEST_F(Dynamics_Views, Fourier_Shows_A_Change_Made_Elsewhere) {
    Home().Run_Example(0);
    frm_FFT& s = Fourier();
    Choose(s.cmb_Var1, "Velocity");
    ASSERT_TRUE(s.cmd_Done->isEnabled());
    ASSERT_FALSE(s.lbl_sum->text().isEmpty());
    Edit_Motion_Program([] { DS.Omega *= 2; });
    Settle();
    EXPECT_FALSE(DS.FFT_Done);
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_EQ(s.lbl_sum->text(), "");
    EXPECT_EQ(s.lbl_Function->text(), "");
    EXPECT_EQ(s.cmb_Var1->currentText(), "");
    for (float v : s.Charts.grf_Plot[2].Sets.at(0).Data) EXPECT_EQ(v, 0.0f);
}

// The range and the function are the transform's inputs: another segment or Clear takes it away,
// the segment it was made over chosen again does not, nor does another harmonic count.
TEST_F(Dynamics_Views, Fourier_Range_And_Function_Fall_Through_The_Edit) {
    Home().Run_Example(0);
    frm_FFT& s = Fourier();
    Choose(s.cmb_Var1, "Displcmnt");
    ASSERT_TRUE(DS.FFT_Done);
    Choose(s.cmb_Segment, s.cmb_Segment->itemText(0)); // the whole cycle, as it was
    EXPECT_TRUE(DS.FFT_Done);
    s.cmb_Harmonics->setEditText("30");
    emit s.cmb_Harmonics->lineEdit()->returnPressed();
    EXPECT_EQ(DS.Num_Harmonics, 30);
    EXPECT_TRUE(DS.FFT_Done);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    Choose(s.cmb_Segment, s.cmb_Segment->itemText(1));
    EXPECT_FALSE(DS.FFT_Done);
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_EQ(DS.FFT_Seg_Choice, One_Segment(1));
    Choose(s.cmb_Var1, "Displcmnt");
    ASSERT_TRUE(DS.FFT_Done);
    Choose(s.cmb_Segment, s.cmb_Segment->itemText(1));
    EXPECT_TRUE(DS.FFT_Done);
    s.cmd_Clear1->click();
    EXPECT_FALSE(DS.FFT_Done);
    EXPECT_EQ(DS.FFT_Var_Text, "");
}

// The stress screen computes a stress when none stands; once one stands, showing it again, Print,
// Copy and Back keep it, every input and the saved mark.
TEST_F(Dynamics_Views, Stress_Looks_Change_Nothing) {
    Home().Run_Example(0);
    frm_Stress& s = Stress();
    ASSERT_TRUE(DS.Stressflag);
    s.hide();
    std::filesystem::create_directories(Docs);
    Port->Paths = {(Docs / "stress.cam").string()};
    ASSERT_TRUE(Home().Save_Design_As("Velmora 9.x"));
    const Design_Snapshot before = Snapshot();
    const unsigned runs = DS.Stressflag.Sets();
    On(s);
    EXPECT_EQ(DS.Stressflag.Sets(), runs); // shown, not computed again
    EXPECT_TRUE(Plotted(*s.Plots));
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    Print_And_Copy(s.cmd_Print, s.cmd_Copy);
    EXPECT_EQ(Snapshot(), before);
    s.cmd_Cancel->click();
    EXPECT_EQ(Snapshot(), before);
}

// Forces changed elsewhere while the screen is on view: the stress resting on them falls, the
// plots empty and Next greys; the stress computed again is plotted at once.
TEST_F(Dynamics_Views, Stress_Shows_A_Change_Made_Elsewhere) {
    Home().Run_Example(0);
    frm_Stress& s = Stress();
    ASSERT_TRUE(Plotted(*s.Plots));
    Edit_Dynamics([] { DS.Mass *= 2; });
    Settle();
    EXPECT_FALSE(DS.Stressflag);
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_FALSE(Plotted(*s.Plots));
    // Materials typed on another path (a design opened) show as Other, with their numbers.
    Edit_Stress([] { DS.Youngs_Modulus[1] = 100e9f; });
    Settle();
    EXPECT_TRUE(s.opt_Cam[1]->isChecked());
    EXPECT_TRUE(s.txt_Cam_E->isEnabled());
    EXPECT_FLOAT_EQ(Box_Number(s.txt_Cam_E->text().toStdString()), 100e9f);
}

// A Calculate refused for a box it cannot read leaves the design, and the stress standing on it;
// one that read a new value first takes that stress away with it.
TEST_F(Dynamics_Views, Stress_Falls_Only_With_A_Changed_Input) {
    Home().Run_Example(0);
    frm_Stress& s = Stress();
    ASSERT_TRUE(DS.Stressflag);
    s.opt_Cam[1]->click(); // Other: the boxes open, the materials as they were
    EXPECT_TRUE(DS.Stressflag);
    const Design_Snapshot before = Snapshot();
    const QString length = s.txt_Length->text();
    s.txt_Length->setText("");
    Port->Boxes.clear();
    s.cmd_Calc->click();
    EXPECT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    EXPECT_EQ(s.txt_Length->text(), length); // the box shows the design's length again
    s.txt_Cam_V->setText("0.3");
    s.txt_Length->setText("");
    s.cmd_Calc->click();
    EXPECT_FLOAT_EQ(DS.Poissons_Ratio[1], 0.3f);
    EXPECT_FALSE(DS.Stressflag);
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_FALSE(Plotted(*s.Plots));
    s.cmd_Calc->click();
    EXPECT_TRUE(DS.Stressflag);
    EXPECT_TRUE(Plotted(*s.Plots));
}

// The force screen shown, printed, copied, left by Back and by Next keeps the forces, every input
// and the saved mark.
TEST_F(Dynamics_Views, Forces_Looks_Change_Nothing) {
    Save_Example(0);
    ASSERT_TRUE(DS.Dynamicflag);
    const Design_Snapshot before = Snapshot();
    frm_Dynamics& s = Forces();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(s.lbl_Fmax->text().isEmpty());
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    Print_And_Copy(s.cmd_Print, s.cmd_Copy);
    EXPECT_EQ(Snapshot(), before);
    s.cmd_Cancel->click();
    EXPECT_EQ(Snapshot(), before);
    On(s).cmd_Done->click();
    EXPECT_EQ(Snapshot(), before);
}

// Forces withdrawn elsewhere while the screen is on view: results, charts and table go and Next
// greys; forces computed elsewhere (a recalculation) show their new numbers at once.
TEST_F(Dynamics_Views, Forces_Show_A_Change_Made_Elsewhere) {
    Home().Run_Example(0);
    frm_Dynamics& s = Forces();
    const QString fmax = s.lbl_Fmax->text();
    ASSERT_FALSE(fmax.isEmpty());
    Edit_Dynamics([] { DS.Preload *= 2; });
    Settle();
    EXPECT_FALSE(DS.Dynamicflag);
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_EQ(s.lbl_Fmax->text(), "");
    EXPECT_TRUE(s.grf_Plot[0]->isHidden());
    EXPECT_TRUE(s.pct_Pict1->isHidden());
    EXPECT_EQ(Box_Number(s.txt_Preload->text().toStdString()),
              FNRound(DS.Preload, DS.Force_Decimals));
    ASSERT_TRUE(Calculate_Design_Dynamics().Done());
    Settle();
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    EXPECT_FALSE(s.grf_Plot[0]->isHidden());
    EXPECT_FALSE(s.lbl_Fmax->text().isEmpty());
    EXPECT_NE(s.lbl_Fmax->text(), fmax); // twice the preload: another peak force
}

// A unit system picked on the home screen while a dynamics screen is on view relabels its units
// at once (and the results it showed, all withdrawn by the conversion, go).
TEST_F(Dynamics_Views, Unit_Change_Is_Shown_On_Each_Screen) {
    struct Case {
        const char* Name;
        std::function<Result_Screen&()> Open;
        // The unit label and the text it must show in the units in force.
        std::function<std::pair<QLabel*, std::string>(Result_Screen&)> Unit;
    };
    auto mass = [](QLabel* l) { return std::pair{l, Force_Input_Units_Of(DS.WhichUnit).Mass}; };
    const Case cases[] = {
        {"forces", [this]() -> Result_Screen& { return Forces(); },
         [&](Result_Screen& s) { return mass(static_cast<frm_Dynamics&>(s).lbl_Unit[0]); }},
        {"vibration", [this]() -> Result_Screen& { return On(Model_Screen()); },
         [&](Result_Screen& s) { return mass(static_cast<frm_Model&>(s).lbl_Unit[0]); }},
        {"compensation", [this]() -> Result_Screen& { return On(CompCam_Screen()); },
         [&](Result_Screen& s) { return mass(static_cast<frm_CompCam&>(s).lbl_Unit[0]); }},
        {"stress", [this]() -> Result_Screen& { return Stress(); },
         [](Result_Screen& s) {
             return std::pair{static_cast<frm_Stress&>(s).lbl_Unit[0], DS.Unit_Labels[Col_Sig_max]};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Port->Answers = {vbNo};
        Home().Run_Example(0);
        Result_Screen& s = c.Open();
        ASSERT_TRUE(s.isVisible());
        const int other = DS.WhichUnit == 1 ? 3 : 1;
        const std::string before = c.Unit(s).second;
        Port->Answers = {vbNo, vbOK}; // not saved first; the conversion confirmed
        Home().Unit_Picked(other);
        Settle();
        ASSERT_EQ(DS.WhichUnit, other);
        const auto [label, now] = c.Unit(s);
        ASSERT_NE(now, before);
        EXPECT_EQ(label->text().toStdString(), now);
        EXPECT_FALSE(s.cmd_Done->isEnabled());
        s.hide();
    }
}

// The compensation screen shown, printed, copied and left by Back keeps every input, result and
// the saved mark.
TEST_F(Dynamics_Views, Compensation_Looks_Change_Nothing) {
    Save_Example(0);
    const Design_Snapshot before = Snapshot();
    frm_CompCam& s = On(CompCam_Screen());
    ASSERT_TRUE(s.isVisible());
    EXPECT_EQ(Snapshot(), before);
    Print_And_Copy(s.cmd_Print, s.cmd_Copy);
    EXPECT_EQ(Snapshot(), before);
    s.cmd_Cancel->click();
    EXPECT_EQ(Snapshot(), before);
}

// The picker shows the design's model selected; Next on it keeps the vibration solution, Next on
// another model takes it away through the vibration edit.
TEST_F(Dynamics_Views, Model_Type_Next_Withdraws_Only_For_Another_Model) {
    Home().Run_Example(0);
    ASSERT_TRUE(On(Model_Screen()).cmd_Calc_Click());
    Model_Screen().hide();
    ASSERT_TRUE(DS.Modelflag);
    const Design_Snapshot before = Snapshot();
    frm_ModelType& picker = On(Model_Type_Screen());
    int shown = -1;
    for (int i = 0; i < 4; ++i)
        if (picker.opt_PickPlot[i]->isChecked()) shown = i;
    ASSERT_GE(shown, 0);
    picker.cmd_Done->click();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Opened.back(), "frm_Model");
    On(picker).opt_PickPlot[(shown + 1) % 4]->click();
    picker.cmd_Done->click();
    EXPECT_NE(DS.Model_Type, Model_Kind::Form_Closed);
    EXPECT_FALSE(DS.Modelflag);
}

// With torques accumulating no entry recalculates: a box entered with the value it held keeps the
// forces on view, a new value takes them away through the dynamics edit.
TEST_F(Dynamics_Views, Forces_Fall_Only_With_A_Changed_Entry) {
    Home().Run_Example(0);
    frm_Dynamics& s = Forces();
    s.opt_Torque[1]->click(); // Accumulate (with its warning)
    ASSERT_TRUE(DS.Dynamicflag);
    const Design_Snapshot before = Snapshot();
    Type(s.txt_Fluct, s.txt_Fluct->text());
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    EXPECT_FALSE(s.grf_Plot[0]->isHidden());
    Type(s.txt_Fluct, "0.1");
    EXPECT_FLOAT_EQ(DS.Coeff_of_Fluctuation, 0.1f);
    EXPECT_FALSE(DS.Dynamicflag);
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_TRUE(s.grf_Plot[0]->isHidden());
}

// A design file keeps the force columns, not the extremes and listing shown beside them: a design
// opened with its forces shows its own peak force, torque, natural frequency and flywheel listing,
// not those of the design on view before it.
TEST_F(Dynamics_Views, An_Opened_Design_Shows_Its_Own_Force_Extremes) {
    Save_Example(0);
    const std::string path = (Docs / "views.cam").string();
    frm_Dynamics& s = Forces();
    const std::string fmax = s.lbl_Fmax->text().toStdString();
    const std::string tmax = s.lbl_Tmax->text().toStdString();
    const std::string omega_n = s.lbl_OmegaN->text().toStdString();
    const std::string listing = s.pct_Pict1->toPlainText().toStdString();
    Type(s.txt_Spring, QString::number(2 * DS.Return_Spring_Rate));
    s.cmd_Calc->click();
    ASSERT_TRUE(DS.Dynamicflag);
    ASSERT_NE(s.lbl_Fmax->text().toStdString(), fmax);
    ASSERT_NE(s.lbl_OmegaN->text().toStdString(), omega_n);
    s.hide();
    Port->Answers = {vbNo};
    Port->Paths = {path};
    Home().Open_Design();
    ASSERT_TRUE(DS.Dynamicflag);
    On(s);
    EXPECT_EQ(s.lbl_Fmax->text().toStdString(), fmax);
    EXPECT_EQ(s.lbl_Tmax->text().toStdString(), tmax);
    EXPECT_EQ(s.lbl_OmegaN->text().toStdString(), omega_n);
    EXPECT_EQ(s.pct_Pict1->toPlainText().toStdString(), listing);
}

// Opening the vibration screen with no solution standing shows the design's model and stores
// nothing: for every model (the follower-spring ones show their masses rounded, the two-mass ones
// a first mass that is not the force analysis's) the forces standing, every input and the saved
// mark stay as they were through the look and Back.
TEST_F(Dynamics_Views, Vibration_Look_Changes_Nothing) {
    for (Model_Kind kind :
         {Model_Kind::Two_Mass_Follower_Spring, Model_Kind::Two_Mass_End_Spring,
          Model_Kind::One_Mass_Follower_Spring, Model_Kind::One_Mass_End_Spring}) {
        SCOPED_TRACE(Kind_Number(kind));
        Home().Run_Example(0);
        Edit_Vibration_Model([kind] {
            DS.Model_Type = kind;
            // Values no box shows exactly: a mass finer than its decimals, and masses, spring and
            // preload that are not those of the force analysis.
            DS.Mass_m = {0, DS.Mass * 0.5432109f, DS.Mass * 0.3456789f};
            DS.Kspring[1] = DS.Return_Spring_Rate * 3.3333333f;
        });
        Edit_Dynamics([] { DS.Preload *= 1.0123457f; });
        ASSERT_TRUE(Calculate_Design_Dynamics().Done());
        std::filesystem::create_directories(Docs);
        Port->Paths = {(Docs / "vibration.cam").string()};
        ASSERT_TRUE(Home().Save_Design_As("Velmora 9.x"));
        ASSERT_TRUE(DS.Dynamicflag);
        ASSERT_FALSE(DS.Modelflag);
        const Design_Snapshot before = Snapshot();
        frm_Model& s = On(Model_Screen());
        EXPECT_EQ(Snapshot(), before);
        s.cmd_Cancel->click();
        Settle();
        EXPECT_EQ(Snapshot(), before);
        // Calc stores what the boxes show: an untouched box keeps its exact value.
        const float m2 = DS.Mass_m[2], preload = DS.Preload;
        Port->Boxes.clear();
        const bool solved = On(s).cmd_Calc_Click();
        for (const auto& b : Port->Boxes) ADD_FAILURE() << b.Text;
        ASSERT_TRUE(solved);
        EXPECT_TRUE(DS.Modelflag);
        EXPECT_EQ(DS.Preload, preload);
        if (kind == Model_Kind::Two_Mass_Follower_Spring ||
            kind == Model_Kind::Two_Mass_End_Spring) {
            EXPECT_EQ(DS.Mass_m[2], m2);
        }
        s.hide();
    }
}

// Ticking the external force on the stress screen changes the forces' inputs (the torque takes
// the force): the forces are run again on them, as the force screen's box does, and the stress
// shown stands on them. The external force adds to the normal force as the follower's weight
// does, so a constant one gives the stress of that weight without it.
TEST_F(Dynamics_Views, Stress_With_External_Force_Stands_On_Current_Forces) {
    Home().Run_Example(0);
    constexpr float Load = 7.5f;
    DS.Data_Row44.ReDim(0, DS.Num_Points);
    for (int p = 0; p <= DS.Num_Points; ++p)
        DS.Data_Row44(p) = DS.Cam_Data(Col_Ext_Force, p) = Load;
    DS.Ext_Force_Calc = true;
    Design_Changed();
    frm_Stress& s = Stress(); // the steel of the screen's materials
    s.hide();
    // The truth: the stress of the load as the follower's weight, no external force added.
    Edit_Stress([] { DS.Follower_Weight = Load; });
    ASSERT_TRUE(Calculate_Design_Stress().Done());
    std::vector<float> expected;
    for (int p = 0; p <= DS.Num_Points; ++p) expected.push_back(DS.Cam_Data(Col_Sig_max, p));
    Edit_Stress([] { DS.Follower_Weight = 0; });
    On(s);
    ASSERT_TRUE(DS.Stressflag);
    ASSERT_TRUE(s.chk_Extforce->isEnabled());
    ASSERT_FALSE(s.chk_Extforce->isChecked());
    Port->Boxes.clear();
    s.chk_Extforce->click();
    Settle();
    for (const auto& b : Port->Boxes) ADD_FAILURE() << b.Text;
    EXPECT_TRUE(DS.Add_Ext_Force);
    EXPECT_TRUE(DS.Dynamicflag);
    Check_Results();
    EXPECT_TRUE(DS.Stressflag);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    EXPECT_TRUE(Plotted(*s.Plots));
    for (int p = 0; p <= DS.Num_Points; p += 15)
        EXPECT_FLOAT_EQ(DS.Cam_Data(Col_Sig_max, p), expected[static_cast<std::size_t>(p)]) << p;
    // Unticked: the forces and the stress without it again.
    s.chk_Extforce->click();
    Settle();
    EXPECT_FALSE(DS.Add_Ext_Force);
    Check_Results();
    EXPECT_TRUE(DS.Dynamicflag);
    EXPECT_TRUE(DS.Stressflag);
    EXPECT_TRUE(Plotted(*s.Plots));
    // With torques accumulating a second run would add this cam's torque twice: the forces wait
    // for the force screen, and no stress is shown without them.
    Edit_Dynamics([] { DS.Torque_Start_Fresh = false; });
    ASSERT_TRUE(Calculate_Design_Dynamics().Done());
    s.cmd_Calc->click();
    ASSERT_TRUE(DS.Stressflag);
    Port->Boxes.clear();
    s.chk_Extforce->click();
    Settle();
    EXPECT_FALSE(DS.Dynamicflag);
    EXPECT_FALSE(DS.Stressflag);
    EXPECT_FALSE(Plotted(*s.Plots));
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "The follower force has not been calculated.  Please run the force analysis first.");
}
