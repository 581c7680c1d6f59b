// The preferences screen: options act on the state at once, barrel and linear cams force a roller,
// the unit choice is the preferred system only, Save writes the file, Exit puts back the state.
#include "shell/frm_preferences.h"
#include "state/desktop_association.h"
#include "state/preferences.h"
#include "state/text_codec.h"
#include "support/fresh_state.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>

#include <filesystem>
#include <unistd.h>

using namespace velmora;

namespace {

class Preferences_Screen : public Fresh_State {
protected:
    void SetUp() override {
        Fresh_State::SetUp();
        File = std::filesystem::temp_directory_path() /
               ("velmora_pref_screen_" + std::to_string(::getpid()) + ".txt");
        DS.Pref_File = File.string();
        Config = File.string() + ".config";
        ::setenv("XDG_CONFIG_HOME", Config.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (Config + "/data").c_str(), 1);
        Screen.Show_State();
    }
    void TearDown() override {
        std::filesystem::remove(File);
        std::filesystem::remove_all(Config);
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
        Fresh_State::TearDown();
    }
    std::filesystem::path File;
    std::string Config;
    frm_Preferences Screen;
};

} // namespace

TEST_F(Preferences_Screen, Barrel_And_Linear_Take_Only_Rollers) {
    Screen.opt_Foltype->button(1)->click();
    EXPECT_EQ(DS.Followtype, Follower_Type::Flat);
    Screen.opt_Camtype->button(1)->click();
    EXPECT_EQ(DS.Camtype, Cam_Kind::Barrel);
    EXPECT_EQ(DS.Followtype, Follower_Type::Roller);
    EXPECT_TRUE(Screen.opt_Foltype->button(0)->isChecked());
    EXPECT_FALSE(Screen.opt_Foltype->button(1)->isEnabled());
    Screen.opt_Camtype->button(0)->click();
    EXPECT_TRUE(Screen.opt_Foltype->button(1)->isEnabled());
    EXPECT_TRUE(Screen.opt_Foltype->button(0)->isChecked());
}

TEST_F(Preferences_Screen, Unit_Choice_Is_For_The_Next_Design_Only) {
    DS.Prime_Rad = 76.2f;
    Screen.opt_Unitdefault->button(0)->click();
    Screen.cmd_UseNow->click();
    EXPECT_EQ(DS.Preferred_Unit, 1);
    EXPECT_EQ(DS.WhichUnit, 5);
    EXPECT_FLOAT_EQ(DS.Prime_Rad, 76.2f);
    EXPECT_FALSE(std::filesystem::exists(File));
}

TEST_F(Preferences_Screen, Save_Writes_The_File_And_Exit_Puts_Back) {
    Screen.opt_US->button(1)->click();
    Screen.opt_Unitdefault->button(2)->click();
    Screen.cmd_Save->click();
    ASSERT_TRUE(std::filesystem::exists(File));
    // The file holds the choices made before Save.
    DS.Number_Format = Number_Format_Kind::USA;
    DS.Preferred_Unit = 5;
    Seq_Reader file = Seq_Reader::Open(File.string());
    std::string label, format;
    int unit = 0;
    file.Input(label, unit, label, format);
    EXPECT_EQ(unit, 3);
    EXPECT_EQ(format, "Europe");

    Screen.Show_State();
    Screen.opt_Translate->button(1)->click();
    Screen.chk_clickstart->setChecked(false);
    EXPECT_FALSE(DS.Translating);
    Screen.cmd_Exit->click();
    EXPECT_TRUE(DS.Translating);
    EXPECT_TRUE(DS.Open_Clicked_File_Flag);
    EXPECT_TRUE(Port->Boxes.empty());
}

// The desktop registration follows the preference only when the preferences are accepted: a tick
// changed and then left with "Exit with no changes" (or the window closed) touches nothing on disk.
TEST_F(Preferences_Screen, Registration_Changes_Only_When_Accepted) {
    const std::filesystem::path entry =
        std::filesystem::path(Config) / "data" / "applications" / "velmora.desktop";
    ASSERT_TRUE(CreateAssociation("Velmora", "cam"));
    ASSERT_TRUE(std::filesystem::exists(entry));
    DS.Open_Clicked_File_Flag = true;

    const struct {
        bool Tick;
        QPushButton* frm_Preferences::*Leave; // nullptr: the window closed
        bool Flag, Registered;
    } steps[] = {
        {false, &frm_Preferences::cmd_Exit, true, true},
        {false, nullptr, true, true},
        {false, &frm_Preferences::cmd_UseNow, false, false},
        {true, &frm_Preferences::cmd_Exit, false, false},
        {true, &frm_Preferences::cmd_Save, true, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.Tick << " " << (s.Leave != nullptr));
        Screen.show();
        Screen.chk_clickstart->setChecked(s.Tick);
        EXPECT_EQ(std::filesystem::exists(entry), !s.Tick); // nothing yet at the click
        if (s.Leave)
            (Screen.*s.Leave)->click();
        else
            Screen.close();
        EXPECT_EQ(DS.Open_Clicked_File_Flag, s.Flag);
        EXPECT_EQ(std::filesystem::exists(entry), s.Registered);
    }
    EXPECT_TRUE(Port->Boxes.empty());
}
