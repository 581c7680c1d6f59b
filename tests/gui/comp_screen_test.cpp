// The torque-compensation screen: a sinusoidal primary torque cancelled through typed entries, the
// torque charts, Next into the results table, the step refusal and a refused entry.
#include "screen_walk_checks.h"
#include "shell_fixture.h"
#include "support/typing.h"

#include "dynamics/screens/frm_compcam.h"
#include "platform/graph_widget.h"
#include "state/columns.h"
#include "state/constants.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>

using namespace velmora;

namespace {

class Comp_Screen : public Shell {
protected:
    // Primary motion S = 1 - cos, V = sin, A = cos per radian driven by a preload of 1 alone:
    // its camshaft torque is sin(theta), which the compensating cam must cancel.
    void SetUp() override {
        Shell::SetUp();
        DS.WhichUnit = 1;
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        DS.Time_Base = 3;
        DS.Omega = 10, DS.Omega_Squared = 100;
        DS.Translating = true;
        DS.Mass = 0, DS.Return_Spring_Rate = 0, DS.Preload = 1;
        for (int p = 0; p <= DS.Num_Points; ++p) {
            const double th = p * Deg_To_Rad;
            DS.Cam_Data(Col_Cam_Angle, p) = static_cast<float>(p);
            DS.Cam_Data(Col_Displacement, p) = static_cast<float>(1 - std::cos(th));
            DS.Cam_Data(Col_Velocity, p) = static_cast<float>(std::sin(th));
            DS.Cam_Data(Col_Acceleration, p) = static_cast<float>(std::cos(th));
            DS.Cam_Data(Col_Jerk, p) = static_cast<float>(-std::sin(th));
            DS.Cam_Data(Col_Torque, p) = static_cast<float>(std::sin(th));
        }
        DS.Calculated = DS.Sized = DS.Dynamicflag = true;
        DS.Comp_Mass = DS.Comp_Spring_Rate = DS.Comp_Preload = 0;
        DS.CompCam.txt_eps = "1E-07";
        DS.Max_Steps = 20000;
        screen = std::make_unique<frm_CompCam>();
        screen->show();
    }
    void TearDown() override {
        screen.reset();
        Shell::TearDown();
    }
    std::unique_ptr<frm_CompCam> screen;
};

} // namespace

TEST_F(Comp_Screen, Activation_Shows_Instructions) {
    EXPECT_FALSE(screen->fra_help->isHidden());
    EXPECT_TRUE(screen->grf_Plot[0]->isHidden());
    EXPECT_FALSE(screen->cmd_Done->isEnabled());
    EXPECT_FALSE(screen->cmd_Replot->isEnabled());
    EXPECT_EQ(screen->txt_Mass->text(), ".01"); // design values of 0 leave the box's text
    EXPECT_EQ(screen->lbl_Unit[0]->text().toStdString(), "bl"); // inches
    EXPECT_EQ(screen->lbl_Unit[1]->text().toStdString() + "/" +
                  screen->lbl_Unit[2]->text().toStdString(),
              "lb/in");
    EXPECT_FALSE(screen->lbl_help[0]->text().isEmpty());
    EXPECT_TRUE(Port->Boxes.empty());
}

// Shrunk to the size it is built at, 11850 by 9480 twips (790 by 632 pixels), the screen showing
// its two torque charts is that size with every text whole.
TEST_F(Comp_Screen, Calculated_Screen_Fits_The_Built_Size) {
    Type(screen->txt_Mass, "0.01");
    ASSERT_FALSE(screen->grf_Plot[1]->isHidden());
    screen->resize(790, 632);
    QApplication::processEvents();
    EXPECT_EQ(screen->size(), QSize(790, 632));
    for (const Screen_Fault& f : Clipped_Texts(*screen))
        ADD_FAILURE() << f.Widget << ": " << f.What;
}

// The compensating torque is the primary's negative: -sin(theta), -1 at 90 degrees.
TEST_F(Comp_Screen, Typed_Train_Cancels_The_Torque) {
    Type(screen->txt_Mass, "0.01");
    for (auto& b : Port->Boxes) ADD_FAILURE() << b.Text;
    EXPECT_FLOAT_EQ(DS.Comp_Mass, 0.01f);
    EXPECT_TRUE(screen->fra_help->isHidden());
    EXPECT_FALSE(screen->grf_Plot[1]->isHidden());
    EXPECT_TRUE(screen->cmd_Done->isEnabled());
    EXPECT_FALSE(screen->lbl_percent->text().isEmpty());
    const Graph& comp = screen->grf_Plot[1]->Model();
    ASSERT_EQ(comp.NumPoints(), 361);
    const std::string torque_unit = DS.Unit_Labels[Col_Torque];
    ASSERT_FALSE(torque_unit.empty());
    EXPECT_EQ(comp.LeftTitle, "T-comp (" + torque_unit + ")");
    EXPECT_EQ(screen->grf_Plot[0]->Model().LeftTitle, "Tprime (" + torque_unit + ")");
    EXPECT_NEAR(comp.Sets[0].Data[90], -1, 5e-3);
    EXPECT_NEAR(screen->grf_Plot[0]->Model().Sets[0].Data[90], 1, 1e-6);

    // Next on a saved design: no dialog, the motion is copied and size-cam follows.
    DS.File_Saved = true;
    Port->Answers = {vbOK};
    QTest::mouseClick(screen->cmd_Done, Qt::LeftButton);
    EXPECT_TRUE(DS.CompCam_Calc);
    EXPECT_EQ(Opened, std::vector<std::string>{"frm_SizeCam"});
    for (int p : {0, 90, 271}) {
        EXPECT_EQ(DS.Cam_Data(Col_Jerk, p), 0);
        EXPECT_FLOAT_EQ(DS.Cam_Data(Col_Force_Kin, p), static_cast<float>(DS.Comp_Force(p)));
    }
}

TEST_F(Comp_Screen, Refused_Mass_Keeps_The_Design_Value) {
    Type(screen->txt_Mass, "0.01");
    Port->Boxes.clear();
    Type(screen->txt_Mass, "0");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "Comp Mass must be a number greater than 0.\n\"0\" is outside that range.");
    EXPECT_FLOAT_EQ(DS.Comp_Mass, 0.01f);
    EXPECT_EQ(screen->txt_Mass->text(), "0.01");
    // Nothing was taken, so the charts of the last run stay.
    EXPECT_TRUE(screen->fra_help->isHidden());
    EXPECT_FALSE(screen->grf_Plot[1]->isHidden());
}

TEST_F(Comp_Screen, Half_Degree_Steps_Are_Refused) {
    screen->hide();
    DS.Deltatheta = 0.5f;
    Port->Boxes.clear();
    screen->show();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "This routine requires that delta theta be no smaller than 1 degree.\r\n\r\n"
              "Please return to the SVAJ screen and recalculate the cam with delta theta = 1.");
    EXPECT_TRUE(screen->isHidden());
    EXPECT_FALSE(screen->cmd_Done->isEnabled());
}

// The follower boxes show the design's values rounded to their decimals, grouped ("2,000." under
// USA, "2.000," under Europe, as the rounding writes a whole number). Calc and Enter on them keep
// the exact values, under either number format: a box never moves the value it shows.
TEST_F(Comp_Screen, Shown_Rounded_Values_Stay_Exact) {
    for (Number_Format_Kind format : {Number_Format_Kind::USA, Number_Format_Kind::Europe}) {
        SCOPED_TRACE(static_cast<int>(format));
        screen->hide();
        DS.Number_Format = format;
        DS.Comp_Mass = 0.0123456f, DS.Comp_Spring_Rate = 2000.4f, DS.Comp_Preload = 1.23456f;
        DS.Mass_Decimals = 3, DS.Spring_Decimals = 0, DS.Force_Decimals = 2;
        DS.CompCam.txt_eps = "1E-04";
        screen->show();
        EXPECT_EQ(screen->txt_Spring->text(),
                  format == Number_Format_Kind::USA ? "2,000." : "2.000,");
        EXPECT_EQ(screen->txt_Mass->text(), format == Number_Format_Kind::USA ? "0.012" : "0,012");
        screen->cmd_Calc->click();
        Type(screen->txt_Spring, screen->txt_Spring->text()); // the same number entered again
        for (auto& b : Port->Boxes) ADD_FAILURE() << b.Text;
        EXPECT_EQ(DS.Comp_Mass, 0.0123456f);
        EXPECT_EQ(DS.Comp_Spring_Rate, 2000.4f);
        EXPECT_EQ(DS.Comp_Preload, 1.23456f);
        // A new number is taken as typed.
        Type(screen->txt_Spring, "2500");
        EXPECT_EQ(DS.Comp_Spring_Rate, 2500.0f);
    }
    DS.Number_Format = Number_Format_Kind::USA;
}
