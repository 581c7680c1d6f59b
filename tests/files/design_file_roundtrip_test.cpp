// Saving and opening designs: every layout written has the line count of its record list, opens
// back to the same design and table, and saving again gives the same bytes. Save As and File/Save
// follow the dialog and never touch the design's path or saved mark on a failure.
#include "design_file_fixture.h"

#include "design/initialize.h"
#include "files/save_as.h"
#include "state/columns.h"
#include "state/initialize.h"
#include "state/result_levels.h"
#include "state/time_base.h"

#include <cmath>

using namespace velmora;

namespace {

struct Layout_Case {
    const char* Release;
    int Segments;
    float Step;
};

struct Round_Trip : Design_File_Test, ::testing::WithParamInterface<Layout_Case> {};

TEST_P(Round_Trip, Opens_Back_To_The_Same_Design_And_Bytes) {
    const Layout_Case c = GetParam();
    DS.Deltatheta = c.Step;
    DS.Num_Points = static_cast<int>(360 / c.Step);
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    Fill_Design(c.Segments);
    DS.Release = c.Release;
    const std::string path = Path("design.cam");
    ASSERT_TRUE(Shown(Write_Design_File(path, c.Release)));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "The file was successfully written to \r\n" + path);
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbInformation);

    const std::string written = Text_Of(path);
    EXPECT_EQ(Lines(written), Current_Layout_Lines());
    const auto table = DS.Cam_Data;
    const float constraint = DS.Constraints(3, 3), knot = DS.Knots(9, c.Segments);
    const std::string expected = Saved_Text(path);

    Reset_All();
    DS.Release = "9";
    ASSERT_TRUE(Shown(Open_Design_File(path)));
    EXPECT_FALSE(DS.Read_Partial);
    EXPECT_TRUE(DS.Calc_Data_Loaded);
    EXPECT_EQ(DS.Data_Path, path);
    EXPECT_EQ(DS.Model_Name, "design");
    EXPECT_TRUE(DS.Cam_Data == table);
    EXPECT_TRUE(std::signbit(DS.Cam_Data(5, 5)));
    EXPECT_EQ(DS.Constraints(3, 3), constraint);
    EXPECT_EQ(DS.Knots(9, c.Segments), knot);
    EXPECT_TRUE(DS.Calculated && DS.Sized && DS.Dynamicflag && DS.Stressflag);
    // A linear cam's profile columns hold developed coordinates and are named so at once, not
    // only after the size-cam screen has been opened.
    EXPECT_EQ(DS.Plot_Names[Col_Radius], "Z-coord");
    EXPECT_EQ(DS.Plot_Symbols[Col_Y_Surface - 1], "Lm_Srf");
    // The model of type 4 was not in use (Modelflag clear): the force inputs stay as saved.
    DS.Release = c.Release;
    EXPECT_EQ(Saved_Text(path), expected);
    EXPECT_EQ(written, expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Round_Trip,
                         ::testing::Values(Layout_Case{"9", 1, 1.0f}, Layout_Case{"9", 20, 0.5f},
                                           Layout_Case{"8", 3, 0.125f}));

TEST_F(Design_File_Test, Version_Eight_Writes_The_Link_Masses_Bare) {
    Fill_Design(2);
    auto text_for = [&](const char* release) {
        DS.Release = release;
        return Saved_Text("p");
    };
    const std::string nine = text_for("9"), eight = text_for("8");
    EXPECT_NE(nine.find("\r\n\"Mass of link  2\","), std::string::npos);
    EXPECT_NE(nine.find("\r\n\"CGy of link  6\","), std::string::npos);
    EXPECT_EQ(eight.find("Mass of link"), std::string::npos);
    EXPECT_EQ(eight.substr(0, 31), "\"VELMORA\"\r\n\"8\"\r\n\"9.0\"\r\n\"Full\"\r\n");
    EXPECT_EQ(Lines(nine), Lines(eight));
}

TEST_F(Design_File_Test, The_Seven_Two_Layout_Drops_The_Linkage_And_Keeps_The_Table) {
    Fill_Design(4);
    DS.Release = "7.2";
    const std::string path = Path("old.cam");
    ASSERT_TRUE(Shown(Write_Design_File(path, "7.2")));
    const std::string text = Text_Of(path);
    EXPECT_EQ(Lines(text), V72_Layout_Lines());
    EXPECT_EQ(text.find("\"Links\""), std::string::npos);
    // The program record holds what the program list shows.
    EXPECT_NE(text.find("\"Segment 1 Program\",\"CF - "), std::string::npos);
    const auto table = DS.Cam_Data;
    const float prime = DS.Prime_Rad;

    Reset_All();
    DS.Release = "9";
    DS.Links = Link_Count::Four;
    DS.Time_Base = 3;
    ASSERT_TRUE(Shown(Open_Design_File(path)));
    EXPECT_TRUE(DS.V72_Variant);
    EXPECT_FALSE(DS.Read_Partial);
    EXPECT_TRUE(DS.Cam_Data == table);
    EXPECT_EQ(DS.Prime_Rad, prime);
    EXPECT_EQ(DS.Prog_Code[1].substr(0, 2), "CF");
    EXPECT_EQ(DS.Seg_Low_Text[2], "0.1");
    EXPECT_EQ(DS.InputData.txt_High[3], "1.25");
    EXPECT_EQ(DS.InputData.cmb_Motion[1], "P");
    // The layout has no linkage and no time base: the design takes the program's own, never
    // what the design it replaced had.
    EXPECT_EQ(DS.Links, Link_Count::Four);
    EXPECT_EQ(DS.Time_Base, Per_Second);
    // Model type 4 overrides the force inputs whatever Modelflag says.
    EXPECT_EQ(DS.Return_Spring_Rate, DS.Kspring[1]);
    EXPECT_EQ(DS.Eff_Stiffness, DS.Kspring[2]);
}

TEST_F(Design_File_Test, Save_As_Cancel_Changes_Nothing) {
    Fill_Design(1);
    DS.Data_Path = "/somewhere/else.cam";
    Port->Paths = {std::nullopt};
    EXPECT_FALSE(Shown(SaveAs("9")));
    EXPECT_EQ(DS.Data_Path, "/somewhere/else.cam");
    EXPECT_FALSE(DS.File_Saved);
    EXPECT_TRUE(Port->Boxes.empty());
    ASSERT_EQ(Port->Dialogs.size(), 1u);
    EXPECT_EQ(Port->Dialogs[0].Title, "Save the Model");
    EXPECT_EQ(Port->Dialogs[0].Filter, "(*.cam)|*.cam");
    EXPECT_EQ(Port->Dialogs[0].Initial_Name, "Model1.cam");
    EXPECT_TRUE(Port->Dialogs[0].Overwrite_Prompt);
}

TEST_F(Design_File_Test, Save_As_Then_File_Save_Write_The_Chosen_File) {
    Fill_Design(1);
    const std::string path = Path("chosen.cam");
    Port->Paths = {path};
    ASSERT_TRUE(Shown(SaveAs("9")));
    EXPECT_EQ(DS.Data_Path, path);
    EXPECT_EQ(DS.Model_Name, "chosen");
    EXPECT_TRUE(DS.File_Saved);
    // Unchanged, File > Save writes straight to the file chosen.
    std::filesystem::remove(path);
    ASSERT_TRUE(Shown(File_Save()));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Port->Dialogs.size(), 1u);
    // Changed since, it is no longer the file: Save asks for a name again.
    DS.Prime_Rad = 7.5f;
    Port->Paths = {path};
    ASSERT_TRUE(Shown(File_Save()));
    EXPECT_NE(Text_Of(path).find("\"Prime_Rad\",7.5\r\n"), std::string::npos);
    EXPECT_EQ(Port->Dialogs.size(), 2u);
    EXPECT_TRUE(DS.File_Saved);
}

// A write that fails keeps the old file, the path, the name and the saved mark.
TEST_F(Design_File_Test, A_Failed_Save_Keeps_The_Old_File_And_The_Saved_Mark) {
    Fill_Design(1);
    const std::string path = Path("kept.cam");
    Write_Text(path, "old contents\r\n");
    DS.Cam_Data(7, 100) = std::numeric_limits<float>::infinity(); // cannot be written
    DS.Data_Path = Path("previous.cam");
    DS.Model_Name = "previous";
    Port->Paths = {path};
    EXPECT_FALSE(Shown(SaveAs("9")));
    EXPECT_EQ(Text_Of(path), "old contents\r\n");
    EXPECT_EQ(DS.Data_Path, Path("previous.cam"));
    EXPECT_EQ(DS.Model_Name, "previous");
    EXPECT_FALSE(DS.File_Saved);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("has occurred in WriteFile_8"), std::string::npos);
    // Nothing is left beside the target either.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Folder)) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(Design_File_Test, A_Quote_In_A_Text_Is_Saved_As_A_Single_Quote) {
    Fill_Design(1);
    DS.User = "O\"Brien";
    DS.Seg_Description[1] = "a \"quoted\" name";
    const std::string path = Path("q.cam");
    ASSERT_TRUE(Shown(Write_Design_File(path, "9")));
    Reset_All();
    ASSERT_TRUE(Shown(Open_Design_File(path)));
    EXPECT_EQ(DS.User, "O'Brien");
    EXPECT_EQ(DS.Seg_Description[1], "a 'quoted' name");
}

} // namespace

// The size-cam screen's top/bottom option reads Top_Bot against the rotation: each of the four
// pairs opens with the option it was saved with, so a look at the screen changes nothing.
TEST_F(Design_File_Test, The_Top_Bottom_Option_Opens_As_Saved_For_Either_Rotation) {
    const std::string path = Path("sides.cam");
    for (int rotation : {1, -1})
        for (int option : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << " option " << option);
            Fill_Design(2);
            DS.Rotflag = rotation;
            DS.Top_Bot = option == 0 ? rotation : -rotation;
            ASSERT_TRUE(Shown(Write_Design_File(path, DS.Release)));
            Reset_All();
            ASSERT_TRUE(Shown(Open_Design_File(path)));
            EXPECT_EQ(DS.SizeCam.opt_topbot, option);
            EXPECT_EQ(DS.SizeCam.opt_Rotate, rotation == -1 ? 1 : 0);
        }
}

// A file whose vibration model stands gives the force inputs the model's mass, springs and
// damping. Forces it keeps were run on the force inputs it stored: when the model's differ, the
// forces and the stress on them fall; when they agree, they stand.
TEST_F(Design_File_Test, Forces_Stand_Only_On_The_Inputs_They_Were_Run_On) {
    for (const bool differ : {false, true}) {
        Fill_Design(2);
        DS.Model_Type = Model_Kind::One_Mass_Follower_Spring;
        DS.Mass_m[1] = DS.Mass;
        DS.Kspring[1] = DS.Return_Spring_Rate;
        DS.Kspring[2] = DS.Eff_Stiffness;
        DS.Zeta_Initial = 0.05f;
        DS.Zeta[1] = differ ? 0.0625f : DS.Zeta_Initial;
        DS.Calculated = DS.Sized = DS.Dynamicflag = DS.Stressflag = DS.Modelflag = true;
        const std::string path = Path("model.cam");
        ASSERT_TRUE(Shown(Write_Design_File(path, DS.Release))) << differ;
        Reset_All();
        DS.Release = "9";
        ASSERT_TRUE(Shown(Open_Design_File(path))) << differ;
        EXPECT_EQ(DS.Zeta_Initial, differ ? 0.0625f : 0.05f);
        static_cast<void>(Check_Results());
        EXPECT_TRUE(DS.Calculated && DS.Sized && DS.Modelflag) << differ;
        EXPECT_EQ(bool(DS.Dynamicflag), !differ);
        EXPECT_EQ(bool(DS.Stressflag), !differ);
    }
}
