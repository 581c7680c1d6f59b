// The contact-stress screen: steel defaults and typed materials against the Hertz line-contact
// stress worked by hand, the box refusals, the flat-faced layout, and the force plotted first.
#include "dynamics/dynamics_fixture.h"
#include "screen_walk_checks.h"
#include "support/typing.h"

#include "dynamics/screens/frm_stress.h"
#include "dynamics/screens/stacked_plots.h"
#include "state/columns.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace velmora;

namespace {

// A roller of radius 12.5 mm on a cam of 50 mm radius of curvature everywhere, pressed by
// 1000 N at 0 deg pressure angle, 10 mm contact length, in metres and newtons.
class Stress_Screen_Test : public Dynamics_Fixture {
protected:
    void SetUp() override {
        Dynamics_Fixture::SetUp();
        DS.WhichUnit = 3;
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Set_Unit_Decimals(DS.WhichUnit);
        Table(1);
        for (int p = 0; p <= DS.Num_Points; ++p) {
            DS.Cam_Data(Col_Force_Kin, p) = 1000;
            DS.Cam_Data(Col_Radius_Of_Curvature, p) = 0.05f;
            DS.Cam_Data(Col_Force_Dyn, p) = 500;
        }
        DS.Followtype = Follower_Type::Roller;
        DS.Follow_Rad = 0.0125f;
        DS.Closure = Closure_Kind::Force;
        DS.Model_Type = Model_Kind::One_Mass_Follower_Spring;
        DS.Roller_Type = 1;
        DS.Roller_Length = 0.01f;
        DS.Follower_Weight = 0;
        DS.Calculated = DS.Sized = DS.Dynamicflag = true;
        DS.Prime_Rad = 0.04f;
    }
    void TearDown() override {
        screen.reset();
        Dynamics_Fixture::TearDown();
    }
    void Open() {
        screen = std::make_unique<frm_Stress>();
        screen->show();
    }
    // Hertz line contact: p = sqrt(F (1/r1 + 1/r2) / (pi L ((1 - v1^2)/E1 + (1 - v2^2)/E2))).
    static double Hertz(double F, double E1, double v1, double E2, double v2) {
        const double curvature = 1 / 0.0125 + 1 / (0.05 - 0.0125);
        const double compliance = (1 - v1 * v1) / E1 + (1 - v2 * v2) / E2;
        return std::sqrt(F * curvature / (Pi * 0.01 * compliance));
    }
    std::unique_ptr<frm_Stress> screen;
};

} // namespace

// Steel on steel, 206.8 GPa and 0.28: about 617.2 MPa; shear 0.304 of it.
TEST_F(Stress_Screen_Test, Steel_Defaults_Compute_At_Activation) {
    Open();
    EXPECT_EQ(screen->txt_Cam_E->text(), "206.8E9");
    EXPECT_EQ(screen->txt_Fol_v->text(), "0.28");
    EXPECT_FALSE(screen->txt_Cam_E->isEnabled());
    EXPECT_TRUE(Port->Boxes.empty());
    ASSERT_TRUE(DS.Stressflag);
    const double p = Hertz(1000, 206.8e9, 0.28, 206.8e9, 0.28);
    EXPECT_NEAR(p, 617.2036e6, 1e3);
    EXPECT_NEAR(-DS.Cam_Data(Col_Sig_max, 100), p, 1e-5 * p);
    EXPECT_NEAR(DS.Cam_Data(Col_Tau_max, 100), 0.304 * p, 1e-5 * p);
    EXPECT_TRUE(screen->cmd_Done->isEnabled());
    EXPECT_EQ(DS.Plot_Slot_Codes[1], Col_Force_Kin);
    EXPECT_EQ(DS.Plot_Slot_Codes[3], Col_Sig_max);
    EXPECT_EQ(screen->Plots->Model.pnl_BottomTitle[2], "Cam Angle (Deg)");
    EXPECT_EQ(screen->Plots->Model.pnl_Xmax[0], "360.0");
}

// Typed materials: 200 GPa / 0.3 cam, 100 GPa / 0.25 follower give about 493.8 MPa. A 5 N
// follower weight adds to the normal force.
TEST_F(Stress_Screen_Test, Typed_Materials_Give_The_Hand_Worked_Stress) {
    Open();
    screen->opt_Cam[1]->click();
    screen->opt_Follower[1]->click();
    EXPECT_TRUE(screen->txt_Cam_E->isEnabled());
    Type(screen->txt_Cam_E, "200E9");
    Type(screen->txt_Cam_V, "0.3");
    Type(screen->txt_Fol_E, "100E9");
    Type(screen->txt_Fol_v, "0.25");
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_FLOAT_EQ(DS.Youngs_Modulus[1], 200e9f);
    EXPECT_FLOAT_EQ(DS.Poissons_Ratio[2], 0.25f);
    const double p = Hertz(1000, 200e9, 0.3, 100e9, 0.25);
    EXPECT_NEAR(p, 493.7895e6, 1e3);
    EXPECT_NEAR(-DS.Cam_Data(Col_Sig_max, 0), p, 1e-5 * p);

    screen->txt_Weight->setText("5");
    QTest::mouseClick(screen->cmd_Calc, Qt::LeftButton);
    EXPECT_FLOAT_EQ(DS.Follower_Weight, 5);
    const double pw = Hertz(1005, 200e9, 0.3, 100e9, 0.25);
    EXPECT_NEAR(-DS.Cam_Data(Col_Sig_max, 0), pw, 1e-5 * pw);
}

// Refusals name the box and its range and keep the last good value; the results stand.
TEST_F(Stress_Screen_Test, Refusals_Keep_The_Last_Good_Value) {
    Open();
    screen->opt_Follower[1]->click();
    const float good = -DS.Cam_Data(Col_Sig_max, 0);
    struct Case {
        QLineEdit* Box;
        const char* Typed;
        const char* Message;
    };
    const Case cases[] = {
        {screen->txt_Fol_E, "-3",
         "Follower Young's Modulus must be a number greater than 0.\n\"-3\" is outside that "
         "range."},
        {screen->txt_Fol_E, "0",
         "Follower Young's Modulus must be a number greater than 0.\n\"0\" is outside that range."},
        {screen->txt_Fol_v, "-0.2",
         "Follower Poisson's Ratio must be a number greater than 0 and not more than 0.5.\n"
         "\"-0.2\" is outside that range."},
        {screen->txt_Length, "0",
         "Contact Length must be a number greater than 0.\n\"0\" is outside that range."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        const QString before = c.Box->text();
        Port->Boxes.clear();
        Type(c.Box, c.Typed);
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text, c.Message);
        EXPECT_EQ(c.Box->text(), before);
    }
    EXPECT_FLOAT_EQ(DS.Youngs_Modulus[2], 206.8e9f);
    EXPECT_FLOAT_EQ(DS.Poissons_Ratio[2], 0.28f);
    EXPECT_FLOAT_EQ(DS.Roller_Length, 0.01f);
    EXPECT_FLOAT_EQ(-DS.Cam_Data(Col_Sig_max, 0), good);
    EXPECT_TRUE(DS.Stressflag);
}

// Shrunk to the size it is built at, 11850 by 9480 twips (790 by 632 pixels), the screen is that
// size with every text whole, for the roller's longest instruction and its crown radius row.
TEST_F(Stress_Screen_Test, Roller_Screen_Fits_The_Built_Size) {
    Open();
    for (int type : {1, 0}) {
        SCOPED_TRACE(type);
        QTest::mouseClick(screen->opt_Fol_type[type], Qt::LeftButton);
        if (type == 1) Type(screen->txt_Crownrad, "0.1");
        ASSERT_TRUE(DS.Stressflag);
        Port->Boxes.clear();
        screen->resize(790, 632);
        QApplication::processEvents();
        EXPECT_EQ(screen->size(), QSize(790, 632));
        for (const Screen_Fault& f : Clipped_Texts(*screen))
            ADD_FAILURE() << f.Widget << ": " << f.What;
    }
}

TEST_F(Stress_Screen_Test, Flat_Faced_Follower_Uses_Contact_Length) {
    DS.Followtype = Follower_Type::Flat;
    Open();
    EXPECT_EQ(screen->lbl_Follower->text(), "Flat-Faced");
    EXPECT_TRUE(screen->opt_Fol_type[0]->isHidden());
    EXPECT_TRUE(screen->txt_Crownrad->isHidden());
    ASSERT_TRUE(DS.Stressflag);
    // A flat face on a 50 mm radius: p = sqrt(F / (pi L rho compliance)).
    const double compliance = 2 * (1 - 0.28 * 0.28) / 206.8e9;
    const double p = std::sqrt(1000 / (Pi * 0.01 * 0.05 * compliance));
    EXPECT_NEAR(-DS.Cam_Data(Col_Sig_max, 0), p, 1e-5 * p);
}

// With a solved vibration model the first plot is the dynamic force.
TEST_F(Stress_Screen_Test, Solved_Model_Plots_Dynamic_Force) {
    DS.Modelflag = true;
    Open();
    EXPECT_EQ(DS.Plot_Slot_Codes[1], Col_Force_Dyn);
    const double p = std::sqrt(500.0 / 1000.0) * Hertz(1000, 206.8e9, 0.28, 206.8e9, 0.28);
    EXPECT_NEAR(-DS.Cam_Data(Col_Sig_max, 0), p, 1e-5 * p);
}

// The follower leaves the cam at 111 deg and presses on it again from 130: Calculate says so and
// shows the results up to 110 deg at once, and nothing of the rows after it (an earlier run's
// stresses there are neither drawn nor counted in Max and Min, and the columns no longer hold
// them); Replot shows the same.
TEST_F(Stress_Screen_Test, Results_End_Where_The_Follower_Leaves_The_Cam) {
    for (int p = 0; p <= DS.Num_Points; ++p) {
        if (p >= 111 && p < 130) DS.Cam_Data(Col_Force_Kin, p) = -200;
        DS.Cam_Data(Col_Sig_max, p) = -5e9f, DS.Cam_Data(Col_Tau_max, p) = 2e9f;
    }
    Open();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Something is wrong. - The follower force is zero at cam angle "
                                   "111 deg.  Stresses will be larger than theoretical due to "
                                   "impact.");
    EXPECT_FALSE(DS.Stressflag);
    EXPECT_FALSE(screen->cmd_Done->isEnabled());
    const double p = Hertz(1000, 206.8e9, 0.28, 206.8e9, 0.28);
    const Picture_Plot_Screen& m = screen->Plots->Model;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.pnl_Xmax[i], "110.0") << i;
    EXPECT_EQ(m.lbl_Min[2], m.lbl_Max[2]);
    EXPECT_EQ(m.lbl_Min[3], m.lbl_Max[3]);
    EXPECT_FALSE(m.lbl_Max[3].empty());
    EXPECT_EQ(screen->Plots->lbl_Max[3]->text().toStdString(), m.lbl_Max[3]);
    EXPECT_NEAR(-DS.Cam_Data(Col_Sig_max, 110), p, 1e-5 * p);
    for (int r = 111; r <= DS.Num_Points; ++r)
        ASSERT_TRUE(DS.Cam_Data(Col_Sig_max, r) == 0 && DS.Cam_Data(Col_Tau_max, r) == 0) << r;

    if (std::getenv("VELMORA_SHOTS"))
        for (const QSize size : {QSize(1280, 1024), QSize(1920, 1080)}) {
            screen->resize(size);
            QApplication::processEvents();
            screen->grab().save(QString("/tmp/stress_separation_%1.png").arg(size.width()));
        }
    const std::string max_before = m.lbl_Max[3];
    screen->Plots->Clear();
    QTest::mouseClick(screen->cmd_Replot, Qt::LeftButton);
    EXPECT_EQ(m.pnl_Xmax[0], "110.0");
    EXPECT_EQ(m.lbl_Max[3], max_before);
}
