// The per-user registry store: key paths, values surviving a reload, deleting keys, and a pipe
// or damaged file refused where it stands.
#include "state/registry_store.h"

#include "state/error_reporter.h"
#include "support/fresh_state.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;

namespace {

// Points XDG_CONFIG_HOME at a folder of this process and removes that folder afterwards. SetUp
// does not create it, so a first Save has to make the folders itself.
class Registry : public Fresh_State {
protected:
    void SetUp() override {
        Fresh_State::SetUp();
        Config = std::filesystem::temp_directory_path() /
                 ("velmora_registry_" + std::to_string(::getpid()));
        std::filesystem::remove_all(Config);
        ::setenv("XDG_CONFIG_HOME", Config.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(Config);
        Fresh_State::TearDown();
    }
    std::filesystem::path Config;
};

} // namespace

TEST_F(Registry, Keys_Values_And_Reload) {
    EXPECT_EQ(Registry_Store::Default_Path(), (Config / "velmora" / "registry.ini").string());
    Registry_Store store;
    // With no file on disk the store opens empty and does not fail.
    EXPECT_FALSE(store.Key_Exists("Software\\Velmora"));
    // Slashes, backslashes and separators at either end all lead to the same key. The value
    // contains an equals sign, which must come back whole although the file also uses one between
    // name and value.
    store.Set_Value("/Software/Velmora/", "Owner", "a = b");
    // An empty name is a value of its own, kept apart from the named ones.
    store.Set_Value("Software\\Velmora", "", "default");
    store.Set_Value("Software\\Velmora\\Sub", "x", "1");
    EXPECT_TRUE(store.Key_Exists("Software/Velmora"));
    EXPECT_FALSE(store.Read_Value("Software\\Velmora", "Missing").has_value());
    // The file holds one value per line, so a text with a line break is refused before it can
    // spoil the save that follows.
    EXPECT_THROW(store.Set_Value("Software", "n", "two\nlines"), Run_Time_Error);
    store.Save();

    Registry_Store again;
    EXPECT_EQ(again.Read_Value("Software\\Velmora", "Owner"), "a = b");
    EXPECT_EQ(again.Read_Value("Software\\Velmora", ""), "default");
    // Deleting a key takes the keys below it along, here Sub.
    again.Delete_Key("Software\\Velmora");
    EXPECT_FALSE(again.Key_Exists("Software\\Velmora\\Sub"));
}

// Opening and saving a store, reported as the program's settings code reports it.
static bool Store_Setting() {
    // Trap turns a failure into a false result and a message box, which the tests check together.
    return Trap("Registry_Store", [] {
        Registry_Store store;
        store.Set_Value("Classes\\.cam", "", "Velmora.Document");
        store.Save();
    });
}

TEST_F(Registry, A_Pipe_Or_A_Damaged_Store_Is_Refused_And_Left_As_It_Is) {
    std::filesystem::create_directories(Config / "velmora");
    const auto store = Config / "velmora" / "registry.ini";
    ASSERT_EQ(mkfifo(store.c_str(), 0600), 0);
    EXPECT_FALSE(Store_Setting());
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("Error 75 ", 0), 0u) << Port->Boxes[0].Text;
    EXPECT_TRUE(std::filesystem::is_fifo(store));

    // Sections, values, comments and blank lines belong to a store; a run of digits does not.
    std::filesystem::remove(store);
    const std::string damaged =
        "; kept by hand\n[Classes\\.cam]\n@=Velmora.Document\n\n" + std::string(5000, '7') + "\n";
    std::ofstream(store, std::ios::binary) << damaged;
    Port->Boxes.clear();
    EXPECT_FALSE(Store_Setting());
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("is damaged at line 5"), std::string::npos)
        << Port->Boxes[0].Text;
    std::ifstream in(store, std::ios::binary);
    // Comparing every byte shows that the refused store was not saved over the damaged one.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
}
