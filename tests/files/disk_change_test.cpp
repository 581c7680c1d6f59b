// Two instances of the program saving one design file: each keeps a stamp of the file as it last
// read or wrote it, and a save over a file that something else wrote since asks first.
#include "design_file_fixture.h"

#include "files/disk_stamp.h"
#include "files/save_as.h"

#include <utility>

using namespace velmora;

namespace {

bool Asked_About(const std::vector<Scripted_Ui::Box>& boxes, const std::string& path) {
    for (const auto& b : boxes)
        if (b.Text.find("The file " + path + " has changed on disk") != std::string::npos &&
            b.Style == vbYesNo + vbQuestion)
            return true;
    return false;
}

} // namespace

TEST_F(Design_File_Test, A_Save_Over_A_File_Another_Instance_Saved_Since_Asks_First) {
    const std::string path = Path("shared.cam");
    Fill_Design(2);
    ASSERT_TRUE(Shown(Write_Design_File(path, DS.Release)));
    // Instance A opens the file; instance B (another design state) opens it too.
    ASSERT_TRUE(Shown(Open_Design_File(path)));
    DS.File_Saved = true;
    Design_State b = DS;
    // B changes its design and saves: A knows nothing of it.
    std::swap(DS, b);
    DS.User = "instance B";
    Port->Boxes.clear();
    ASSERT_TRUE(Shown(File_Save()));
    EXPECT_FALSE(Asked_About(Port->Boxes, path)) << "B saves over its own last write";
    const std::string b_file = Text_Of(path);
    std::swap(DS, b);

    // A saves: asked; No keeps B's file byte for byte and reports nothing written.
    DS.User = "instance A";
    Port->Boxes.clear();
    Port->Answers = {vbNo};
    EXPECT_FALSE(Shown(File_Save()));
    EXPECT_TRUE(Asked_About(Port->Boxes, path));
    EXPECT_EQ(Text_Of(path), b_file);
    // Asked again on the next save; Yes writes A's design, and then A's own saves go quietly.
    Port->Boxes.clear();
    Port->Answers = {vbYes};
    EXPECT_TRUE(Shown(File_Save()));
    EXPECT_TRUE(Asked_About(Port->Boxes, path));
    EXPECT_NE(Text_Of(path), b_file);
    Port->Boxes.clear();
    EXPECT_TRUE(Shown(File_Save()));
    EXPECT_FALSE(Asked_About(Port->Boxes, path));

    // B saves now: its stamp is of its own write, which A replaced: B is asked.
    std::swap(DS, b);
    Port->Boxes.clear();
    Port->Answers = {vbNo};
    EXPECT_FALSE(Shown(File_Save()));
    EXPECT_TRUE(Asked_About(Port->Boxes, path));
}

TEST_F(Design_File_Test, Only_Another_Content_Counts_As_A_Change_On_Disk) {
    const std::string path = Path("stamped.cam");
    Write_Text(path, "one design\r\n");
    const Disk_Stamp stamp = Stamp_Of(path);
    EXPECT_EQ(stamp.Size, 12);
    EXPECT_FALSE(Changed_On_Disk(stamp, path));
    // The same bytes written again (a later time) have lost nothing.
    Write_Text(path, "one design\r\n");
    EXPECT_FALSE(Changed_On_Disk(stamp, path));
    // Same size, other bytes; another size.
    Write_Text(path, "one DESIGN\r\n");
    EXPECT_TRUE(Changed_On_Disk(stamp, path));
    Write_Text(path, "a longer design\r\n");
    EXPECT_TRUE(Changed_On_Disk(stamp, path));
    // A file that has gone, a stamp of another path or of no file: nothing to ask.
    std::filesystem::remove(path);
    EXPECT_FALSE(Changed_On_Disk(stamp, path));
    EXPECT_FALSE(Changed_On_Disk(stamp, Path("other.cam")));
    EXPECT_FALSE(Changed_On_Disk(Disk_Stamp{}, path));
}

TEST_F(Design_File_Test, A_Refused_Open_Keeps_The_Stamp_Of_The_Design_In_Memory) {
    const std::string path = Path("kept.cam");
    Fill_Design(2);
    ASSERT_TRUE(Shown(Write_Design_File(path, DS.Release)));
    ASSERT_TRUE(Shown(Open_Design_File(path)));
    const Disk_Stamp stamp = DS.Data_File_Stamp;
    EXPECT_EQ(stamp, Stamp_Of(path));
    const std::string broken = Path("broken.cam");
    Write_Text(broken, "\"VELMORA\"\r\n\"9\"\r\n");
    EXPECT_FALSE(Shown(Open_Design_File(broken)));
    EXPECT_EQ(DS.Data_File_Stamp, stamp);
}
