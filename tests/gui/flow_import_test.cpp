// The profile import as a user meets it over a design in memory: the design is offered for saving
// before a profile replaces it (an unsaved compensating cam first), backing out keeps it whole,
// and Next says what an imported design means for the S-V-A-J button.
#include "files/screens/frm_import_data.h"
#include "shell_fixture.h"
#include "state/constants.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

using namespace velmora;

namespace {

class Import_Flow : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        std::filesystem::create_directories(Docs);
        Profile = (Docs / "circle.txt").string();
        std::ofstream f(Profile);
        for (int i = 0; i <= 360; ++i) f << i << "\t" << 20 + 2 * std::cos(i * Deg_To_Rad) << "\n";
        Home().Run_Example(0); // computed and never saved
        Screen = std::make_unique<frm_Import_data>();
        Screen->show();
        QApplication::processEvents();
        Port->Boxes.clear();
        Port->Dialogs.clear();
    }
    void TearDown() override {
        Screen.reset();
        Shell::TearDown();
    }
    // The design in memory as the example left it.
    void Expect_Design_Kept() {
        EXPECT_TRUE(DS.Calculated && DS.Sized && DS.Dynamicflag);
        EXPECT_EQ(DS.Num_Segments, 3);
        EXPECT_EQ(DS.Cam_Data(1, 90), S90);
        EXPECT_FALSE(Screen->cmd_Calc->isEnabled());
    }
    std::string Profile;
    std::unique_ptr<frm_Import_data> Screen;
    float S90 = 0;
};

const char* const Compcam_Question = "You currently have a compensating cam calculated and\r"
                                     "have not yet saved that data.  If you continue without\r"
                                     "first saving the model, you will lose the data.";

} // namespace

TEST_F(Import_Flow, An_Unsaved_Design_Is_Offered_For_Saving_Before_The_Profile_Replaces_It) {
    S90 = DS.Cam_Data(1, 90);
    // Yes, then Cancel in the save dialog: no profile is asked for and the design stays.
    Port->Answers = {vbYes};
    Port->Paths = {std::nullopt};
    Screen->cmd_Import->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, Reset_Save_Question);
    ASSERT_EQ(Port->Dialogs.size(), 1u);
    EXPECT_EQ(Port->Dialogs[0].Title, "Save the Model");
    Expect_Design_Kept();

    // Saved under a name: then the profile's dialog, and the profile becomes the design.
    const std::string saved = (Docs / "kept.cam").string();
    Port->Boxes.clear();
    Port->Dialogs.clear();
    Port->Answers = {vbYes};
    Port->Paths = {saved, Profile};
    Screen->cmd_Import->click();
    EXPECT_TRUE(std::filesystem::exists(saved));
    ASSERT_EQ(Port->Dialogs.size(), 2u);
    EXPECT_EQ(Port->Dialogs[1].Title, "Open a Cam Profile data file");
    EXPECT_TRUE(Screen->cmd_Calc->isEnabled());

    Screen->cmd_Calc->click();
    Screen->cmd_Save_Functions->click();
    ASSERT_TRUE(Screen->cmd_Done->isEnabled());
    Port->Boxes.clear();
    Screen->cmd_Done->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "You currently have imported cam data stored.\r"
                                   "The SVAJ button has been disabled to prevent\r"
                                   "overwriting the imported data.\r\r"
                                   "Use File/New to re-enable the SVAJ button,\r"
                                   "but save your imported model first.");
    Home().Activate();
    EXPECT_TRUE(DS.Data_Imported);
    EXPECT_FALSE(Home().cmd_Input->isEnabled());
    EXPECT_TRUE(Home().cmd_Plot->isEnabled());
    // The saved design was written whole before it was replaced.
    EXPECT_GT(std::filesystem::file_size(saved), 10000u);
}

TEST_F(Import_Flow, An_Unsaved_Compensating_Cam_Is_Asked_About_First) {
    S90 = DS.Cam_Data(1, 90);
    DS.CompCam_Calc = true;
    Port->Answers = {vbCancel};
    Screen->cmd_Import->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, Compcam_Question);
    EXPECT_TRUE(Port->Dialogs.empty());
    EXPECT_TRUE(DS.CompCam_Calc);
    Expect_Design_Kept();

    // No to the plain save question over an ordinary design: the profile is read at once.
    DS.CompCam_Calc = false;
    Port->Boxes.clear();
    Port->Answers = {vbNo};
    Port->Paths = {Profile};
    Screen->cmd_Import->click();
    ASSERT_EQ(Port->Dialogs.size(), 1u);
    EXPECT_EQ(Port->Dialogs[0].Title, "Open a Cam Profile data file");
    EXPECT_TRUE(Screen->cmd_Calc->isEnabled());
    EXPECT_FALSE(DS.Calculated); // the import is a new design until its functions are saved
}

namespace {
// A pick from the import screen's Units list.
void Pick_Units(frm_Import_data& s, const char* entry) {
    s.cmb_Units->setCurrentIndex(s.cmb_Units->findText(entry));
    emit s.cmb_Units->activated(s.cmb_Units->currentIndex());
}
} // namespace

// The Units list names the design's unit system. Another system converts the design and the
// profile read for it, as the home screen's unit change does, and asks first when results would
// go. The circle's radii run from 18 to 22 mm: 0.708661 to 0.866142 in, a lift of 0.157480 in.
TEST_F(Import_Flow, The_Units_List_Converts_The_Design_And_The_Profile) {
    S90 = DS.Cam_Data(1, 90);
    EXPECT_EQ(Screen->cmb_Units->currentText(), "mm-Kg-s");
    EXPECT_EQ(Screen->lbl_Length[0]->text(), " mm");
    // Not saved, change not confirmed: the design keeps its units and results.
    Port->Answers = {vbNo, vbCancel};
    Pick_Units(*Screen, "ips");
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes[0].Text, Units_Save_Question);
    EXPECT_EQ(DS.WhichUnit, 5);
    EXPECT_FLOAT_EQ(DS.Prime_Rad, 76.2f);
    EXPECT_EQ(Screen->cmb_Units->currentText(), "mm-Kg-s");
    EXPECT_EQ(Screen->lbl_Length[0]->text(), " mm");
    Expect_Design_Kept();

    // The profile read in millimetres, then converted into inches.
    Port->Boxes.clear();
    Port->Answers = {vbNo};
    Port->Paths = {Profile};
    Screen->cmd_Import->click();
    ASSERT_TRUE(Screen->cmd_Calc->isEnabled());
    const Import_Data_Screen& s = DS.Import_data;
    ASSERT_NEAR(s.Import_Disp(0), 22, 1e-5);
    ASSERT_NEAR(DS.Lift, 4, 1e-5);
    Port->Boxes.clear();
    Pick_Units(*Screen, "ips");
    EXPECT_TRUE(Port->Boxes.empty()); // nothing computed to lose
    EXPECT_EQ(DS.WhichUnit, 1);
    EXPECT_EQ(Screen->cmb_Units->currentText(), "ips");
    EXPECT_EQ(Screen->lbl_Length[0]->text(), " in");
    EXPECT_NEAR(s.Import_Disp(0), 0.866142, 1e-5);
    EXPECT_NEAR(s.Import_Disp(180), 0.708661, 1e-5);
    EXPECT_NEAR(DS.Lift, 0.157480, 1e-5);
    EXPECT_NEAR(Screen->txt_Base->text().toDouble(), 0.708661, 1e-5);
    EXPECT_NEAR(Screen->txt_follower->text().toDouble(), 1 / 25.4, 1e-6);

    // The fit and the saved design are in inches.
    Screen->cmd_Calc->click();
    Port->Answers = {vbOK, vbOK};
    Screen->cmd_Save_Functions->click();
    ASSERT_TRUE(Screen->cmd_Done->isEnabled());
    for (int p : {0, 90, 180, 270})
        EXPECT_NEAR(DS.Cam_Data(1, p), (20 + 2 * std::cos(p * Deg_To_Rad)) / 25.4, 1e-4) << p;
    EXPECT_NEAR(DS.Prime_Rad, 0.708661, 1e-5);

    // A text naming no system is refused and changes nothing.
    Port->Boxes.clear();
    Screen->cmb_Units->setEditText("furlongs");
    emit Screen->cmb_Units->lineEdit()->textEdited("furlongs");
    emit Screen->cmb_Units->lineEdit()->editingFinished();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Please select one of the drop-down menu items for units");
    EXPECT_EQ(DS.WhichUnit, 1);
    EXPECT_EQ(Screen->cmb_Units->currentText(), "ips");
}
