// The profile-import screen driven as a user would: a radius table of an eccentric circle read
// under a flat-faced follower, fitted, saved and taken home. That follower rises exactly
// S = R + e cos(theta), so V = -e w sin, A = -e w^2 cos, J = e w^3 sin per second (jerk in
// thousands), the closed form the saved S-V-A-J must meet.
#include "plot_gui_fixture.h"
#include "support/typing.h"

#include "files/screens/frm_import_data.h"
#include "files/screens/import_help.h"
#include "platform/graph_widget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace velmora;

namespace {

constexpr double R = 20, E = 2;

class Import_Screen_Test : public Plot_Gui_Fixture {
protected:
    void SetUp() override {
        Plot_Gui_Fixture::SetUp();
        DS.Starting_Up = false;
        Path = (std::filesystem::temp_directory_path() /
                ("velmora_import_" + std::to_string(::getpid()) + ".txt"))
                   .string();
        Screen = std::make_unique<frm_Import_data>();
        Screen->show();
        QApplication::processEvents();
        Port->Boxes.clear();
    }
    void TearDown() override {
        Screen.reset();
        std::remove(Path.c_str());
        Plot_Gui_Fixture::TearDown();
    }
    // Angle and radius pairs at 360 / count degrees; closed repeats the first point at 360.
    void Write_Circle(int count, bool closed) {
        std::ofstream f(Path);
        f.precision(9);
        const int last = closed ? count : count - 1;
        for (int i = 0; i <= last; ++i) {
            const double deg = i * 360.0 / count;
            f << deg << "\t" << R + E * std::cos(deg * Deg_To_Rad) << "\n";
        }
    }
    std::unique_ptr<frm_Import_data> Screen;
    std::string Path;
};

// Save Functions with the prime radius left as the file gave it reminds the user first: Cancel
// saves nothing, OK saves with the value shown.
TEST_F(Import_Screen_Test, Save_Reminds_Of_An_Untyped_Prime_Radius) {
    Write_Circle(360, true);
    Type_And_Leave(Screen->txt_Omega, "100");
    DS.File_Saved = true;
    Port->Paths = {Path};
    Screen->cmd_Import->click();
    Screen->cmd_Calc->click();
    ASSERT_TRUE(Screen->cmd_Save_Functions->isEnabled());
    const std::string reminder = "Please type the Prime Radius in its box";
    Port->Boxes.clear();
    Port->Answers = {vbCancel};
    Screen->cmd_Save_Functions->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, reminder);
    EXPECT_EQ(Port->Boxes[0].Style, vbOKCancel + vbInformation);
    EXPECT_FALSE(Screen->cmd_Done->isEnabled());

    Port->Boxes.clear();
    Port->Answers = {vbOK};
    Screen->cmd_Save_Functions->click();
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes[0].Text, reminder);
    EXPECT_EQ(Port->Boxes[1].Text.rfind("The interpolated functions from your imported profile", 0),
              0u);
    EXPECT_TRUE(Screen->cmd_Done->isEnabled());
    EXPECT_FLOAT_EQ(DS.Prime_Rad, 18);
}

TEST_F(Import_Screen_Test, Fitted_Eccentric_Circle_Becomes_The_Closed_Form_SVAJ) {
    // The samples are singles, rounded to about 1e-6 of the radius. The cubic spline's jerk is
    // its stepped third derivative, which multiplies that rounding by about 6 / h^3; the Fourier
    // series keeps every harmonic whose residual still falls, and its jerk multiplies their
    // rounding noise by k^3. Only the smoothed spline gives a jerk worth checking.
    constexpr double Unchecked = 1e30;
    struct Case {
        int option, count;
        bool closed;
        double s_tol, v_tol, a_tol, j_tol; // fractions of each amplitude
    };
    const Case cases[] = {
        {0, 360, true, 1e-5, 1e-4, 0.02, Unchecked},  // cubic spline
        {1, 360, false, 1e-5, 1e-4, 0.02, Unchecked}, // Fourier series
        {2, 360, true, 1e-4, 1e-3, 1e-2, 0.05},       // smoothed spline, Lanczos derivatives
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        Write_Circle(c.count, c.closed);
        Screen->opt_Interpolate[c.option]->click();
        Type_And_Leave(Screen->txt_Omega, "100");
        DS.File_Saved = true; // the design it replaces is saved: nothing to ask
        Port->Paths = {Path};
        Screen->cmd_Import->click();
        const int design = DS.Design_No;
        ASSERT_TRUE(Screen->cmd_Calc->isEnabled());
        EXPECT_TRUE(Screen->grf_Plot[0]->isVisibleTo(Screen.get()));
        EXPECT_EQ(Screen->txt_Base->text().toStdString(), "18");
        EXPECT_EQ(Screen->Charts.grf_Plot[0].NumPoints(), (c.closed ? c.count + 1 : c.count));
        Screen->cmd_Calc->click();
        ASSERT_TRUE(Screen->cmd_Save_Functions->isEnabled());
        EXPECT_TRUE(Screen->grf_Plot[1]->isVisibleTo(Screen.get()));
        EXPECT_EQ(Screen->Charts.grf_Plot[1].NumPoints(), 361);
        Screen->cmd_Save_Functions->click();
        ASSERT_TRUE(Screen->cmd_Done->isEnabled());
        Screen->cmd_Done->click();
        EXPECT_FALSE(Screen->isVisible());
        EXPECT_TRUE(DS.Data_Imported);
        EXPECT_TRUE(DS.Calculated);
        EXPECT_EQ(DS.Design_No, design + 1);
        EXPECT_FLOAT_EQ(DS.Prime_Rad, 18);

        const double w = 100 * 2 * Pi / 60;
        double worst[4] = {};
        for (int p = 0; p <= 360; ++p) {
            const double t = p * Deg_To_Rad;
            const double truth[4] = {R + E * std::cos(t), -E * w * std::sin(t),
                                     -E * w * w * std::cos(t), E * w * w * w * std::sin(t) / 1000};
            const double amplitude[4] = {E, E * w, E * w * w, E * w * w * w / 1000};
            for (int k = 0; k < 4; ++k)
                worst[k] =
                    std::max(worst[k], std::fabs(DS.Cam_Data(k + 1, p) - truth[k]) / amplitude[k]);
            EXPECT_FLOAT_EQ(DS.Cam_Data(0, p), static_cast<float>(p));
        }
        EXPECT_LT(worst[0], c.s_tol);
        EXPECT_LT(worst[1], c.v_tol);
        EXPECT_LT(worst[2], c.a_tol);
        EXPECT_LT(worst[3], c.j_tol);
        EXPECT_FLOAT_EQ(DS.MaxLift, static_cast<float>(2 * E));
        Screen->show();
        Port->Boxes.clear();
    }
}

TEST_F(Import_Screen_Test, Damaged_File_Is_Refused_And_The_Design_Kept) {
    Fill_Sine(1.0f);
    const int design = DS.Design_No;
    const float s90 = DS.Cam_Data(1, 90);
    {
        std::ofstream f(Path);
        f << "0\t20\n1\t20.1\n2\tabc\n3\t20.2\n";
    }
    DS.File_Saved = true; // nothing to ask before the import
    Port->Paths = {Path};
    Screen->cmd_Import->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "Line 3 of the profile file holds \"abc\", which is not a number.\r"
              "Nothing was imported.");
    EXPECT_FALSE(Screen->cmd_Calc->isEnabled());
    EXPECT_FALSE(Screen->grf_Plot[0]->isVisibleTo(Screen.get()));
    EXPECT_EQ(DS.Design_No, design);
    EXPECT_TRUE(DS.Calculated);
    EXPECT_EQ(DS.Cam_Data(1, 90), s90);
    EXPECT_EQ(DS.Num_Points, 360);
    // Back from a refused import leaves the computed design alone.
    Screen->cmd_Cancel->click();
    EXPECT_TRUE(DS.Calculated);
    EXPECT_EQ(DS.Cam_Data(1, 90), s90);
}

TEST_F(Import_Screen_Test, Step_Change_Waits_For_The_Next_Import) {
    Fill_Sine(1.0f);
    const float s90 = DS.Cam_Data(1, 90);
    Screen->cmb_Delta->setCurrentIndex(Screen->cmb_Delta->findText("0.25"));
    emit Screen->cmb_Delta->activated(Screen->cmb_Delta->currentIndex());
    EXPECT_EQ(DS.Num_Points, 360);
    EXPECT_EQ(DS.Cam_Data(1, 90), s90);
    EXPECT_TRUE(Port->Boxes.empty());
    Write_Circle(360, true);
    DS.File_Saved = true;
    Port->Paths = {Path};
    Screen->cmd_Import->click();
    EXPECT_EQ(DS.Num_Points, 1440);
    EXPECT_FLOAT_EQ(DS.Deltatheta, 0.25f);
    // After an import, a new step asks for a new import and withdraws the fit.
    Port->Boxes.clear();
    Screen->cmb_Delta->setEditText("0.7");
    emit Screen->cmb_Delta->lineEdit()->textEdited("0.7");
    emit Screen->cmb_Delta->lineEdit()->editingFinished();
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes[0].Text, "Please select one of the drop-down menu items for Delta Theta");
    EXPECT_EQ(Port->Boxes[1].Text, "Must reimport the data after changing delta theta");
    EXPECT_EQ(Screen->cmb_Delta->currentText(), "1.0");
    EXPECT_FALSE(Screen->cmd_Calc->isEnabled());
}

TEST_F(Import_Screen_Test, Options_Units_And_Help) {
    Screen->cmb_Units->setCurrentIndex(Screen->cmb_Units->findText("SI"));
    emit Screen->cmb_Units->activated(Screen->cmb_Units->currentIndex());
    EXPECT_EQ(DS.WhichUnit, 3);
    EXPECT_EQ(Screen->lbl_Length[0]->text(), " m");
    Screen->opt_Folmotion[1]->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "For an oscillating follower, your displacement data must be in degrees.\r");
    Screen->opt_Folmotion[0]->click();
    EXPECT_EQ(Port->Boxes.size(), 1u);
    Screen->opt_Coord[1]->click();
    EXPECT_EQ(DS.Import_data.Coord_Type, Profile_Coords::XY);
    Screen->chk_Rawdata->click();
    EXPECT_TRUE(DS.Import_data.Save_Raw);
    Type_And_Leave(Screen->txt_Data, "7.5");
    EXPECT_EQ(DS.Import_data.Num_Data, 8);
    Type_And_Leave(Screen->txt_Data, "6.5");
    EXPECT_EQ(DS.Import_data.Num_Data, 6);
    Port->Boxes.clear();
    Screen->mnu_Follower->trigger();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "The radius of the roller should be less than the \r"
                                   "minimum radius of curvature by a comfortable margin.\r"
                                   "A factor of 2 is sufficient, and 1.5 is minimal.\r\r");
    // Show Derivs explains its units once per visit.
    Screen->cmd_Derivs->setEnabled(true);
    Screen->cmd_Derivs->click();
    Screen->cmd_Derivs->click();
    EXPECT_EQ(Port->Boxes.size(), 2u);
}

} // namespace
