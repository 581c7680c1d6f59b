// The preferences file: defaults written at first start, round trip, lenient tail lines,
// damaged and out-of-range values falling back to the defaults one by one with a message.
#include "state/preferences.h"

#include "design/initialize.h"
#include "support/fresh_state.h"
#include "support/scoped_env.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>

using namespace velmora;

namespace {

// Binary mode keeps the CR LF line ends, which the comparisons need. A file that cannot be opened
// gives an empty text, not a failure.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reads the preferences and shows what the read said, as the program's start does.
std::string Read_Prefs() {
    // The read collects its messages in said and Show passes them on afterwards, so the tests look
    // at Port->Boxes once this helper has returned.
    Said said;
    const std::string path = Read_Pref_File(said);
    Show(said);
    return path;
}

// Gives each test its own documents folder with the configuration folder inside it, reached
// through the two XDG variables. The process id and the test name in the path keep runs side by
// side from sharing files.
class Preferences : public Fresh_State {
protected:
    void SetUp() override {
        Fresh_State::SetUp();
        Docs = std::filesystem::temp_directory_path() /
               ("velmora_prefs_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left the folder behind, and a first start must find
        // nothing there.
        std::filesystem::remove_all(Docs);
        const char* old = std::getenv("XDG_DOCUMENTS_DIR");
        // Copied at once, since the setenv below may invalidate the pointer that getenv returned.
        Old_Docs = old ? old : "";
        // Kept apart from the text because an unset variable and an empty one both leave Old_Docs
        // empty, yet TearDown must treat them differently.
        Had_Docs = old != nullptr;
        ::setenv("XDG_DOCUMENTS_DIR", Docs.c_str(), 1);
        // Built here and not as a plain member because its value depends on Docs. Lying under
        // Docs, the configuration folder goes with the same remove_all.
        Config.emplace("XDG_CONFIG_HOME", (Docs / "config").string());
    }
    void TearDown() override {
        // Ends the override now, before the folder it points to is removed, and not later when the
        // fixture is destroyed.
        Config.reset();
        if (Had_Docs)
            ::setenv("XDG_DOCUMENTS_DIR", Old_Docs.c_str(), 1);
        else
            ::unsetenv("XDG_DOCUMENTS_DIR");
        std::filesystem::remove_all(Docs);
        Fresh_State::TearDown();
    }
    std::filesystem::path Settings() const { return Docs / "config" / "velmora"; }
    // Needs a settings folder without a Preferences.txt, because copy_file throws when its target
    // already exists.
    void Put_Fixture(const std::string& name) {
        std::filesystem::create_directories(Settings());
        std::filesystem::copy_file(std::string(VELMORA_TEST_DATA) + "/prefs/" + name,
                                   Settings() / "Preferences.txt");
    }
    std::optional<Scoped_Env> Config;
    std::filesystem::path Docs;
    std::string Old_Docs;
    bool Had_Docs = false;
};

// The exact bytes a first start must write: nine records, with the blanks inside the labels and CR
// LF line ends. Changing a default, a label or the order breaks the comparison in the first test,
// and the take-over test edits a copy of this text.
const char* const Default_File = "\"Unit Code =  \",5\r\n"
                                 "\"Format  \",\"USA\"\r\n"
                                 "\"Cam Type  \",\"Radial\"\r\n"
                                 "\"Follower  \",1\r\n"
                                 "\"Translating   \",#TRUE#\r\n"
                                 "\"Full Screen   \",#TRUE#\r\n"
                                 "\"Open Clicked File Flag \",#TRUE#\r\n"
                                 "\"Aspect Ratio Correction Flag \",#FALSE#\r\n"
                                 "\"Time Base Flag\",1\r\n";

} // namespace

TEST_F(Preferences, First_Start_Creates_Folder_And_Writes_Defaults) {
    const std::string path = Read_Prefs();
    // Settings under the config folder; the data folder for designs, empty, under the documents.
    EXPECT_EQ(path, (Settings() / "Preferences.txt").string());
    EXPECT_EQ(DS.Data_Path, (Docs / "VELMORA").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(Docs / "VELMORA"));
    // The data folder must stay empty, which shows that the preferences went to the configuration
    // folder.
    EXPECT_TRUE(std::filesystem::is_empty(Docs / "VELMORA"));
    EXPECT_EQ(Slurp(path), Default_File);
    // A missing file is normal at a first start, so no message may appear.
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Preferences, A_File_Left_In_The_Data_Folder_Is_Taken_Over_Once) {
    std::filesystem::create_directories(Docs / "VELMORA");
    const std::string earlier = (Docs / "VELMORA" / "Preferences.txt").string();
    std::string text = Default_File;
    const std::string radial = "\"Cam Type  \",\"Radial\"";
    // If the default text no longer held this line, find would return npos and replace would
    // throw, so the test cannot go on with an unchanged text.
    text.replace(text.find(radial), radial.size(), "\"Cam Type  \",\"Barrel\"");
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // the read.
    std::ofstream(earlier, std::ios::binary) << text;

    const std::string path = Read_Prefs();
    EXPECT_EQ(DS.Camtype, Cam_Kind::Barrel);
    EXPECT_EQ(Slurp(path), text);
    // The user's own file in the documents folder is read, never changed or removed.
    EXPECT_EQ(Slurp(earlier), text);

    DS.Camtype = Cam_Kind::Linear;
    ASSERT_TRUE(Write_Pref_File(path));
    // The earlier file still says Barrel. Reading Linear next shows that the settings file now
    // wins and nothing is taken over again.
    EXPECT_EQ(Read_Prefs(), path);
    EXPECT_EQ(DS.Camtype, Cam_Kind::Linear);
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Preferences, Values_Survive_A_Restart) {
    const std::string path = Read_Prefs();
    // The values are moved away from the defaults, such as unit 1 against 5 and time base 3
    // against 1, so one that is lost on the way shows up as its default.
    DS.Preferred_Unit = 1;
    DS.Number_Format = Number_Format_Kind::Europe;
    DS.Camtype = Cam_Kind::Linear;
    DS.Followtype = Follower_Type::Flat;
    DS.Translating = false;
    DS.Full_Screen = false;
    DS.Open_Clicked_File_Flag = false;
    DS.Aspect_Ratio_Correction = true;
    DS.Time_Base = 3;
    ASSERT_TRUE(Write_Pref_File(path));

    // Wipes the values still in memory and rebuilds the starting state in the order of a program
    // start. Without this the checks below would pass even if nothing were read.
    Reset_Design_State_For_Test();
    Main_Values();
    Initialize();
    EXPECT_EQ(Read_Prefs(), path);
    // The one unit number in the file sets both the unit in use and the preferred unit.
    EXPECT_EQ(DS.WhichUnit, 1);
    EXPECT_EQ(DS.Preferred_Unit, 1);
    EXPECT_EQ(DS.Number_Format, Number_Format_Kind::Europe);
    EXPECT_EQ(DS.Camtype, Cam_Kind::Linear);
    EXPECT_EQ(DS.Followtype, Follower_Type::Flat);
    EXPECT_FALSE(DS.Translating);
    EXPECT_FALSE(DS.Full_Screen);
    EXPECT_FALSE(DS.Open_Clicked_File_Flag);
    EXPECT_TRUE(DS.Aspect_Ratio_Correction);
    EXPECT_EQ(DS.Time_Base, 3);
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Preferences, Missing_Tail_Lines_Keep_Their_Values_Quietly) {
    Put_Fixture("seven_lines.txt");
    const std::string path = Read_Prefs();
    EXPECT_EQ(DS.WhichUnit, 3);
    EXPECT_EQ(DS.Number_Format, Number_Format_Kind::Europe);
    EXPECT_EQ(DS.Camtype, Cam_Kind::Barrel);
    EXPECT_EQ(DS.Followtype, Follower_Type::Flat);
    EXPECT_FALSE(DS.Translating);
    EXPECT_FALSE(DS.Full_Screen);
    EXPECT_FALSE(DS.Open_Clicked_File_Flag);
    EXPECT_FALSE(DS.Aspect_Ratio_Correction);
    EXPECT_EQ(DS.Time_Base, 1);
    // A file that merely stops early is not damaged, so there is no message; the aspect flag and
    // the time base stay at false and 1.
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Preferences, Damaged_Values_Fall_Back_Alone_And_The_File_Waits_For_The_Next_Save) {
    // Each damaged or out-of-range value takes its default; every value that reads stays. The
    // file is left as it is until the preferences are next saved.
    const struct {
        const char* fixture;
        // All three files end up with unit 5, the default, because their unit is the value that
        // cannot be used. The other columns show what was still read: time base 2 in the first row
        // can only come from the file.
        int unit;
        Number_Format_Kind format;
        Cam_Kind cam;
        int follower;
        bool translating, full_screen, open_clicked, aspect;
        int time_base;
    } cases[] = {
        {"bad_unit.txt", 5, Number_Format_Kind::USA, Cam_Kind::Linear, 1, true, true, true, true,
         2},
        {"damaged_first_line.txt", 5, Number_Format_Kind::Europe, Cam_Kind::Barrel, 2, false, false,
         false, true, 3},
        // "inches" for the unit and nothing after the second line.
        {"text_unit.txt", 5, Number_Format_Kind::Europe, Cam_Kind::Radial, 1, true, true, true,
         false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        // The pass before left a saved file here, and Put_Fixture cannot copy over it.
        std::filesystem::remove_all(Docs);
        Reset_Design_State_For_Test(); // a fresh start for each file
        Main_Values();
        Initialize();
        Put_Fixture(c.fixture);
        // Emptied after the restart steps, so the count below covers this read alone.
        Port->Boxes.clear();
        const std::string path = Read_Prefs();
        // One message per read, however many values were refused. The assertion also guards the
        // access to Boxes[0].
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text, Pref_Refused_Message);
        EXPECT_EQ(DS.WhichUnit, c.unit);
        EXPECT_EQ(DS.Number_Format, c.format);
        EXPECT_EQ(DS.Camtype, c.cam);
        EXPECT_EQ(Kind_Number(DS.Followtype), c.follower);
        EXPECT_EQ(DS.Translating, c.translating);
        EXPECT_EQ(DS.Full_Screen, c.full_screen);
        EXPECT_EQ(DS.Open_Clicked_File_Flag, c.open_clicked);
        EXPECT_EQ(DS.Aspect_Ratio_Correction, c.aspect);
        EXPECT_EQ(DS.Time_Base, c.time_base);
        EXPECT_EQ(Slurp(path), Slurp(std::string(VELMORA_TEST_DATA) + "/prefs/" + c.fixture));
        // The next save writes sound values.
        ASSERT_TRUE(Write_Pref_File(path));
        const std::string text = Slurp(path);
        // The text up to the first line end is the unit record, now holding the default in place
        // of the damaged value.
        EXPECT_EQ(text.substr(0, text.find("\r\n")), "\"Unit Code =  \",5");
    }
}

TEST_F(Preferences, A_Pipe_In_Place_Of_The_File_Is_Reported_And_Left_Alone) {
    std::filesystem::create_directories(Settings());
    const auto pipe = Settings() / "Preferences.txt";
    // No process writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string path = Read_Prefs();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(Port->Boxes[0].Text.rfind("Error 75 ", 0), 0u) << Port->Boxes[0].Text;
    EXPECT_EQ(DS.WhichUnit, 5);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

// Where the preferences cannot be kept, the start says which folder is wrong and what to do,
// then goes on with the defaults.
TEST_F(Preferences, No_Home_Folder_Says_Which_Variable_To_Set) {
    // An empty optional stands for an unset variable. These locals are destroyed at the end of the
    // test body, before TearDown puts the documents variable back.
    const Scoped_Env home("HOME", std::nullopt), docs("XDG_DOCUMENTS_DIR", std::nullopt),
        config("XDG_CONFIG_HOME", std::nullopt);
    // With no folder to work from there is no file name either, so the path comes back empty.
    EXPECT_EQ(Read_Prefs(), "");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    const std::string& text = Port->Boxes[0].Text;
    EXPECT_NE(text.find("HOME is not set"), std::string::npos) << text;
    EXPECT_NE(text.find("XDG_CONFIG_HOME"), std::string::npos) << text;
    EXPECT_NE(text.find("Start Velmora with HOME set to your home folder"), std::string::npos);
    EXPECT_EQ(text.find("Unknown cause"), std::string::npos);
    EXPECT_EQ(DS.WhichUnit, 5);
}

TEST_F(Preferences, A_Settings_Folder_That_Cannot_Be_Made_Is_Named_With_The_Way_Out) {
    // The configuration folder is a file: nothing can be made under it, whoever runs the test.
    std::filesystem::create_directories(Docs);
    const std::filesystem::path blocked = Docs / "config";
    std::ofstream(blocked) << "not a folder";
    // The intended path is returned even though its folder could not be made.
    EXPECT_EQ(Read_Prefs(), (blocked / "velmora" / "Preferences.txt").string());
    ASSERT_EQ(Port->Boxes.size(), 1u);
    const std::string& text = Port->Boxes[0].Text;
    EXPECT_EQ(text.rfind("The settings folder " + (blocked / "velmora").string() +
                             "/ cannot be "
                             "created",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("set XDG_CONFIG_HOME to a folder you may write in"), std::string::npos);
    // The message explains the trouble in words, so the bare error number must not appear.
    EXPECT_EQ(text.find("Error 76"), std::string::npos);
    EXPECT_EQ(Slurp(blocked.string()), "not a folder");
}
