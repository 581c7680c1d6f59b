// The preferences file: defaults written at first start, round trip, lenient tail lines,
// damaged and out-of-range files falling back to the defaults with a message.
#include "state/preferences.h"

#include "support/fresh_state.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Preferences : public Fresh_State {
protected:
    void SetUp() override {
        Fresh_State::SetUp();
        Docs = std::filesystem::temp_directory_path() /
               ("velmora_prefs_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Docs);
        const char* old = std::getenv("XDG_DOCUMENTS_DIR");
        Old_Docs = old ? old : "";
        Had_Docs = old != nullptr;
        ::setenv("XDG_DOCUMENTS_DIR", Docs.c_str(), 1);
    }
    void TearDown() override {
        if (Had_Docs)
            ::setenv("XDG_DOCUMENTS_DIR", Old_Docs.c_str(), 1);
        else
            ::unsetenv("XDG_DOCUMENTS_DIR");
        std::filesystem::remove_all(Docs);
        Fresh_State::TearDown();
    }
    void Put_Fixture(const std::string& name) {
        std::filesystem::create_directories(Docs / "VELMORA");
        std::filesystem::copy_file(std::string(VELMORA_TEST_DATA) + "/prefs/" + name,
                                   Docs / "VELMORA" / "Preferences.txt");
    }
    std::filesystem::path Docs;
    std::string Old_Docs;
    bool Had_Docs = false;
};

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

TEST_F(Preferences, FirstStartCreatesFolderAndWritesDefaults) {
    std::string path;
    Read_Pref_File(path);
    EXPECT_EQ(path, (Docs / "VELMORA" / "Preferences.txt").string());
    EXPECT_EQ(DS.Data_Path, (Docs / "VELMORA").string() + "/");
    EXPECT_EQ(Slurp(path), Default_File);
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Preferences, ValuesSurviveARestart) {
    std::string path;
    Read_Pref_File(path);
    DS.Preferred_Unit = 1;
    DS.Number_Format = "Europe";
    DS.Camtype = "Linear";
    DS.Followtype = 2;
    DS.Translating = false;
    DS.Full_Screen = false;
    DS.Open_Clicked_File_Flag = false;
    DS.Aspect_Ratio_Correction = true;
    DS.Time_Base = 3;
    std::string stage;
    ASSERT_TRUE(Write_Pref_File(path, stage));

    Reset_Design_State_For_Test();
    Main_Values();
    Initialize();
    Read_Pref_File(path);
    EXPECT_EQ(DS.WhichUnit, 1);
    EXPECT_EQ(DS.Preferred_Unit, 1);
    EXPECT_EQ(DS.Number_Format, "Europe");
    EXPECT_EQ(DS.Camtype, "Linear");
    EXPECT_EQ(DS.Followtype, 2);
    EXPECT_FALSE(DS.Translating);
    EXPECT_FALSE(DS.Full_Screen);
    EXPECT_FALSE(DS.Open_Clicked_File_Flag);
    EXPECT_TRUE(DS.Aspect_Ratio_Correction);
    EXPECT_EQ(DS.Time_Base, 3);
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Preferences, MissingTailLinesKeepTheirValuesQuietly) {
    Put_Fixture("seven_lines.txt");
    std::string path;
    Read_Pref_File(path);
    EXPECT_EQ(DS.WhichUnit, 3);
    EXPECT_EQ(DS.Number_Format, "Europe");
    EXPECT_EQ(DS.Camtype, "Barrel");
    EXPECT_EQ(DS.Followtype, 2);
    EXPECT_FALSE(DS.Translating);
    EXPECT_FALSE(DS.Full_Screen);
    EXPECT_FALSE(DS.Open_Clicked_File_Flag);
    EXPECT_FALSE(DS.Aspect_Ratio_Correction);
    EXPECT_EQ(DS.Time_Base, 1);
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Preferences, OutOfRangeValuesFallBackAndFileIsMended) {
    Put_Fixture("bad_unit.txt");
    std::string path;
    Read_Pref_File(path);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, Pref_Refused_Message);
    EXPECT_EQ(DS.WhichUnit, 5);
    EXPECT_EQ(DS.Number_Format, "USA");
    // Sound values of the same file stay.
    EXPECT_EQ(DS.Camtype, "Linear");
    EXPECT_TRUE(DS.Aspect_Ratio_Correction);
    EXPECT_EQ(DS.Time_Base, 2);
    const std::string text = Slurp(path);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "\"Unit Code =  \",5");
}

TEST_F(Preferences, UnreadableFirstLineReportsAndKeepsDefaults) {
    Put_Fixture("text_unit.txt");
    std::string path;
    Read_Pref_File(path);
    ASSERT_FALSE(Port->Boxes.empty());
    EXPECT_NE(Port->Boxes[0].Text.find("Read_Pref_File  when reading Pref_File"), std::string::npos)
        << Port->Boxes[0].Text;
    EXPECT_EQ(DS.WhichUnit, 5);
    EXPECT_EQ(DS.Number_Format, "USA");
    EXPECT_EQ(Slurp(path), Default_File);
}
