// Under the "Europe" number format (a decimal comma, points grouping the thousands) every box of
// the force, vibration, stress and compensation screens gives the design the number it shows:
// "1.234,5" is 1234.5 and "12.345" is 12345 to the box, to the screen's calculation and to the
// design alike.
#include "shell_fixture.h"
#include "support/typing.h"

#include "dynamics/screens/frm_compcam.h"
#include "dynamics/screens/frm_dynamics.h"
#include "dynamics/screens/frm_model.h"
#include "dynamics/screens/frm_stress.h"
#include "state/typed_number.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <string>

using namespace velmora;

namespace {

class Dynamics_Europe : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        Home().Run_Example(0);
        DS.Number_Format = Number_Format_Kind::Europe;
    }
    void TearDown() override {
        for (QWidget* s : std::initializer_list<QWidget*>{&Dynamics_Screen(), &Model_Screen(),
                                                          &Stress_Screen(), &CompCam_Screen()})
            s->hide();
        Shell::TearDown();
    }
};

// One box: the screen it is on, the box, what is typed, the number that means, and the design's
// value it goes to.
struct Europe_Case {
    const char* Name;
    std::function<QWidget&()> Screen;
    std::function<QLineEdit*()> Box;
    const char* Typed;
    double Means;
    std::function<double()> Stored;
    std::function<void()> Before = {}; // what the user does first on the screen, if anything
};

} // namespace

TEST_F(Dynamics_Europe, Every_Box_Gives_The_Number_It_Shows) {
    auto forces = []() -> QWidget& { return Dynamics_Screen(); };
    auto model = []() -> QWidget& { return Model_Screen(); };
    auto stress = []() -> QWidget& { return Stress_Screen(); };
    auto comp = []() -> QWidget& { return CompCam_Screen(); };
    frm_Dynamics& f = Dynamics_Screen();
    frm_Model& m = Model_Screen();
    frm_Stress& s = Stress_Screen();
    frm_CompCam& c = CompCam_Screen();
    const Europe_Case cases[] = {
        {"force mass", forces, [&] { return f.txt_Mass; }, "0,0123", 0.0123,
         [] { return DS.Mass; }},
        {"force preload", forces, [&] { return f.txt_Preload; }, "1.234,5", 1234.5,
         [] { return DS.Preload; }},
        {"force spring", forces, [&] { return f.txt_Spring; }, "12.345", 12345,
         [] { return DS.Return_Spring_Rate; }},
        {"journal", forces, [&] { return f.txt_Journal; }, "1,5", 1.5,
         [] { return 2 * DS.Bearing_Radius; }},
        {"follower friction", forces, [&] { return f.txt_Folfrict; }, "0,25", 0.25,
         [] { return DS.Mu_of_Follower; }},
        {"model mass", model, [&] { return m.txt_Mass[0]; }, "0,0123", 0.0123,
         [] { return DS.Mass_m[1]; }},
        {"model return spring", model, [&] { return m.txt_Spring[0]; }, "12.345", 12345,
         [] { return DS.Kspring[1]; }},
        {"model train spring", model, [&] { return m.txt_Spring[1]; }, "1.234.567", 1234567,
         [] { return DS.Kspring[2]; }},
        {"model preload", model, [&] { return m.txt_Preload; }, "1.234,5", 1234.5,
         [] { return DS.Preload; }},
        {"model damping", model, [&] { return m.txt_Zeta[1]; }, "0,07", 0.07,
         [] { return DS.Zeta[2]; }},
        {"model accuracy", model, [&] { return m.txt_eps; }, "0,002", 0.002,
         [] { return DS.Model_Eps; }},
        {"cam modulus", stress, [&] { return s.txt_Cam_E; }, "200.000.000", 2e8,
         [] { return DS.Youngs_Modulus[1]; }, [&] { s.opt_Cam[1]->click(); }},
        {"cam ratio", stress, [&] { return s.txt_Cam_V; }, "0,3", 0.3,
         [] { return DS.Poissons_Ratio[1]; }, [&] { s.opt_Cam[1]->click(); }},
        {"contact length", stress, [&] { return s.txt_Length; }, "1,25", 1.25,
         [] { return DS.Roller_Length; }},
        {"follower weight", stress, [&] { return s.txt_Weight; }, "1.234,5", 1234.5,
         [] { return DS.Follower_Weight; }},
        {"comp mass", comp, [&] { return c.txt_Mass; }, "0,0123", 0.0123,
         [] { return DS.Comp_Mass; }},
        {"comp spring", comp, [&] { return c.txt_Spring; }, "12.345", 12345,
         [] { return DS.Comp_Spring_Rate; }},
        {"comp preload", comp, [&] { return c.txt_Preload; }, "1.234,5", 1234.5,
         [] { return DS.Comp_Preload; }},
    };
    for (const Europe_Case& k : cases) {
        SCOPED_TRACE(k.Name);
        QWidget& screen = k.Screen();
        screen.show();
        QApplication::processEvents();
        if (k.Before) k.Before();
        QLineEdit* box = k.Box();
        ASSERT_TRUE(box->isVisible() && box->isEnabled());
        Port->Answers.clear();
        Type(box, k.Typed);
        // Whatever the box shows now is the number the user sees.
        const Typed_Number shown = Read_Typed_Number(box->text().toStdString(), DS.Number_Format);
        ASSERT_TRUE(shown.Ok()) << box->text().toStdString();
        EXPECT_FLOAT_EQ(static_cast<float>(shown.Value), static_cast<float>(k.Means));
        auto* calc = screen.findChild<QPushButton*>("cmd_Calc");
        ASSERT_NE(calc, nullptr);
        calc->click();
        QApplication::processEvents();
        EXPECT_FLOAT_EQ(static_cast<float>(k.Stored()), static_cast<float>(k.Means));
        screen.hide();
    }
}

// Texts the screens hold in the point form, written before the format was chosen (the vibration
// run's start step "0.01"), are read as they show, not as grouped numbers: each screen's Calc
// under "Europe" on what it shows computes without a word.
TEST_F(Dynamics_Europe, Each_Screen_Calculates_On_What_It_Shows) {
    ASSERT_EQ(DS.Model.txt_start_step, "0.01");
    const struct {
        const char* Name;
        QWidget* Screen;
        std::function<bool()> Done;
    } cases[] = {
        {"forces", &Dynamics_Screen(), [] { return bool(DS.Dynamicflag); }},
        {"vibration", &Model_Screen(), [] { return bool(DS.Modelflag); }},
        {"stress", &Stress_Screen(), [] { return bool(DS.Stressflag); }},
        {"compensation", &CompCam_Screen(), [] { return DS.CompCam.cmd_Done_Enabled; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Screen->show();
        QApplication::processEvents();
        Port->Boxes.clear();
        c.Screen->findChild<QPushButton*>("cmd_Calc")->click();
        QApplication::processEvents();
        for (const auto& b : Port->Boxes) ADD_FAILURE() << b.Text;
        EXPECT_TRUE(c.Done());
        c.Screen->hide();
    }
    EXPECT_DOUBLE_EQ(DS.Model_Start_Step, 0.01);
    EXPECT_DOUBLE_EQ(DS.Model_Eps, 0.001);
}
