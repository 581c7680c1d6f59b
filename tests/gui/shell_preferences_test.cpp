// The preferences screen: options act on the state at once, barrel and linear cams force a roller,
// the unit choice is the preferred system only, Save writes the file, Exit puts back the state.
#include "shell/frm_preferences.h"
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
    EXPECT_EQ(DS.Followtype, 2);
    Screen.opt_Camtype->button(1)->click();
    EXPECT_EQ(DS.Camtype, Cam_Kind::Barrel);
    EXPECT_EQ(DS.Followtype, 1);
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
