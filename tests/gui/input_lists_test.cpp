// The fixed lists of the motion program screen and the design shown on the draw-cam screen's
// model; the notice after a profile import.
#include "input_screen_fixture.h"

#include "design/examples.h"
#include "engine/screen_sync.h"

#include <string>

using namespace velmora;

// The program list is spot-checked: its count of 23 and the entries at 0, 3, 14 and 22, the last
// one. The shorter motion and example lists are compared entry by entry, so inserting or
// reordering an item there fails at its position.
TEST_F(Input_Screen_Test, Lists_Hold_Their_Entries_In_List_Order) {
    frm_InputData& s = *screen;
    ASSERT_EQ(s.cmb_Program[19]->count(), 23);
    EXPECT_EQ(s.cmb_Program[19]->itemText(0), "MS - Mod Sine");
    EXPECT_EQ(s.cmb_Program[19]->itemText(3), "C1 - Cycloid 1st Half "); // its trailing blank
    EXPECT_EQ(s.cmb_Program[19]->itemText(14), "BS - B-Spline");
    EXPECT_EQ(s.cmb_Program[19]->itemText(22), "GU - Gutman F3");
    const char* motions[] = {"Rise", "Fall", "Poly", "Dwell", "Spline"};
    ASSERT_EQ(s.cmb_Motion[0]->count(), 5);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s.cmb_Motion[0]->itemText(k), motions[k]);
    const char* examples[] = {"Single Dwell", "Double Dwell",  "Flat Follower",
                              "Four Dwell",   "Oscillating",   "4-bar Linkage",
                              "4-bar Slider", "6-bar Linkage", "6-bar Slider"};
    ASSERT_EQ(s.cmb_Examples->count(), 9);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(s.cmb_Examples->itemText(k), examples[k]);
    // No example is preselected: the box stays at -1, which Qt uses for no current item.
    EXPECT_EQ(s.cmb_Examples->currentIndex(), -1);
}

TEST_F(Input_Screen_Test, Step_List_Follows_The_Number_Format) {
    frm_InputData& s = *screen;
    const char* usa[] = {"1.0", "0.50", "0.25", "0.125"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.cmb_Delta->itemText(k), usa[k]);
    // A step other than the first entry's, so that the checks after the reload can tell a reset
    // from a value left alone: Load_Delta_List must select "1,0" and bring the step back from 0.25
    // to 1.
    DS.Deltatheta = 0.25f;
    DS.Number_Format = Number_Format_Kind::Europe;
    s.Load_Delta_List();
    const char* europe[] = {"1,0", "0,50", "0,25", "0,125"};
    ASSERT_EQ(s.cmb_Delta->count(), 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.cmb_Delta->itemText(k), europe[k]);
    EXPECT_EQ(s.cmb_Delta->currentText(), "1,0");
    EXPECT_EQ(DS.Deltatheta, 1.0f);

    // A step text of the other format, as a new design started before a format change leaves it.
    DS.InputData.cmb_Delta = "0.25";
    // Show_Model has to match the step across formats, "0.25" to the entry "0,25", and write the
    // new spelling back to the stored text as well as the box.
    s.Show_Model();
    EXPECT_EQ(s.cmb_Delta->currentText(), "0,25");
    EXPECT_EQ(DS.InputData.cmb_Delta, "0,25");
}

TEST_F(Input_Screen_Test, Draw_Cam_Model_Shows_The_Design) {
    DS.Omega = 15; // rad/s: 143.2394 rpm
    DS.Prime_Rad = 1.5f;
    DS.Offset = 0.25f;
    DS.Phi_Max = 29.96f;
    DS.Phi_Min = -12.04f;
    DS.Shift_Angle = 90;
    DS.Follower_Angle = 30;
    DS.Rho_Pos_Angle_Text = "212";
    DS.Follower_Radius_Text = "0.750"; // an earlier design's text: the design's radius counts
    DS.Follow_Rad = 0.5f;
    DS.Followtype = Follower_Type::Roller;
    DS.SizeCam.opt_Rotate = 0;
    DS.InputData.cmb_Delta = "0.50";
    for (bool translating : {true, false}) {
        SCOPED_TRACE(translating);
        // Set again in each pass, because the translating pass overwrites it with "30". In the
        // second pass the mark must survive, which shows that the follower angle is written for a
        // translating follower only.
        DS.Animate.lbl_Left[3] = "kept";
        DS.Translating = translating;
        Update_Animate_Data();
        const Animate_Input& a = DS.Animate;
        EXPECT_EQ(a.lbl_Left[0], "143.24");
        EXPECT_EQ(a.lbl_Unit0, "rpm");
        EXPECT_EQ(a.opt_Rotate, 0);
        EXPECT_EQ(a.lbl_Left[2], "90");
        EXPECT_EQ(a.lbl_Left[3], translating ? "30" : "kept");
        // The test sets the step's text and not DS.Deltatheta, so the label is expected to carry
        // that text as it stands.
        EXPECT_EQ(a.lbl_Left[5], "0.50");
        EXPECT_EQ(a.txt_Prime, "1.500");
        EXPECT_EQ(a.txt_Offset, "0.25");
        // Both limit angles are rounded to one decimal: 29.96 gives "30.0" and -12.04 gives
        // "-12.0".
        EXPECT_EQ(a.lbl_Right[2], "30.0");
        EXPECT_EQ(a.lbl_Right[3], "-12.0");
        EXPECT_EQ(a.lbl_Right[4], "212");
        EXPECT_EQ(a.txt_follower, "0.500");
        for (const std::string& unit : a.lbl_Length) EXPECT_EQ(unit, DS.Unit_Labels[6]);
    }
}

TEST_F(Input_Screen_Test, Import_Notice_Says_Why_SVAJ_Is_Off) {
    // The notice is passed through Show so that the port records it as a box. The count is
    // asserted first because the next check indexes Boxes[0].
    Show(Imported_Data_Notice());
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "You currently have imported cam data stored.\r"
                                   "The SVAJ button has been disabled to prevent\r"
                                   "overwriting the imported data.\r\r"
                                   "Use File/New to re-enable the SVAJ button,\r"
                                   "but save your imported model first.");
}
