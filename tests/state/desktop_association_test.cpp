// The design-file association on the desktop: the Exec quoting of the program's path, the files
// written under a private XDG_DATA_HOME and what the desktop's own tools then report, their
// removal when the preference is cleared, and a folder that cannot be written.
#include "state/desktop_association.h"

#include "support/fresh_state.h"
#include "support/scoped_env.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <unistd.h>

using namespace velmora;

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// What a shell command prints, trailing line end dropped.
std::string Output_Of(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), p)) out += buffer.data();
        ::pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

class Desktop_Association : public Fresh_State {
protected:
    void SetUp() override {
        Fresh_State::SetUp();
        Root = fs::temp_directory_path() /
               ("velmora_assoc_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Root);
        Data.emplace("XDG_DATA_HOME", (Root / "data").string());
        // The tools look at the user's settings and the system's folders too: both kept empty.
        Config.emplace("XDG_CONFIG_HOME", (Root / "config").string());
        Dirs.emplace("XDG_DATA_DIRS", (Root / "system").string());
    }
    void TearDown() override {
        Dirs.reset();
        Config.reset();
        Data.reset();
        fs::remove_all(Root);
        Fresh_State::TearDown();
    }
    fs::path Desktop_File() const { return Root / "data" / "applications" / "velmora.desktop"; }
    // xdg-mime as a desktop without its own environment answers.
    std::string Xdg_Mime(const std::string& args) const {
        return Output_Of("env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION "
                         "-u GNOME_DESKTOP_SESSION_ID xdg-mime " +
                         args + " 2>/dev/null");
    }
    fs::path Root;
    std::optional<Scoped_Env> Data, Config, Dirs;
};

} // namespace

TEST(Desktop_Entry_Exec, Paths_Are_Quoted_And_Escaped_For_The_Exec_Line) {
    struct Case {
        std::string Path, Exec;
    } cases[] = {
        {"/usr/bin/velmora", R"("/usr/bin/velmora")"},
        {"/home/a b/velmora", R"("/home/a b/velmora")"},
        // Inside the quotes ", `, $ and \ take a backslash, itself doubled in the entry's text.
        {R"(/opt/say "hi"/velmora)", R"("/opt/say \\"hi\\"/velmora")"},
        {"/opt/$HOME`x`/v", R"("/opt/\\$HOME\\`x\\`/v")"},
        {R"(/opt/back\slash/v)", R"("/opt/back\\\\slash/v")"},
        // A % would start a field code.
        {"/opt/100%/v", R"("/opt/100%%/v")"},
    };
    for (const Case& c : cases) EXPECT_EQ(Exec_Argument(c.Path), c.Exec) << c.Path;
    EXPECT_THROW(Exec_Argument("/opt/two\nlines"), Run_Time_Error);

    const std::string entry = Desktop_Entry("/opt/a b/velmora");
    EXPECT_NE(entry.find("\nExec=\"/opt/a b/velmora\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=application/x-velmora-cam;\n"), std::string::npos);
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
}

TEST_F(Desktop_Association, Set_Registers_And_Clear_Removes_Every_File) {
    ASSERT_TRUE(CreateAssociation("Velmora", "cam"));
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(Slurp(Desktop_File()), Desktop_Entry(program));
    const fs::path mime = Root / "data" / "mime" / "packages" / "velmora.xml";
    EXPECT_NE(Slurp(mime).find("<glob pattern=\"*.cam\"/>"), std::string::npos);
    const fs::path icons = Root / "data" / "icons" / "hicolor" / "scalable";
    for (const fs::path& icon :
         {icons / "apps" / "velmora.svg", icons / "mimetypes" / "application-x-velmora-cam.svg"})
        EXPECT_NE(Slurp(icon).find("<svg"), std::string::npos) << icon;

    // The desktop's tools (scripts/deps.sh installs them) have taken the files in.
    for (const char* tool : {"update-mime-database", "update-desktop-database", "xdg-mime"})
        ASSERT_TRUE(Have(tool)) << tool;
    EXPECT_NE(Slurp(Root / "data" / "mime" / "globs2").find("application/x-velmora-cam:*.cam"),
              std::string::npos);
    EXPECT_NE(Slurp(Root / "data" / "applications" / "mimeinfo.cache")
                  .find("application/x-velmora-cam=velmora.desktop;"),
              std::string::npos);
    EXPECT_EQ(Xdg_Mime("query default application/x-velmora-cam"), "velmora.desktop");

    // A second start finds everything in place and writes nothing.
    const auto written = fs::last_write_time(Desktop_File());
    ASSERT_TRUE(CreateAssociation("Velmora", "cam"));
    EXPECT_EQ(fs::last_write_time(Desktop_File()), written);

    ASSERT_TRUE(CreateAssociation("Notepad", "cam"));
    EXPECT_FALSE(fs::exists(Desktop_File()));
    EXPECT_FALSE(fs::exists(mime));
    EXPECT_FALSE(fs::exists(icons / "apps" / "velmora.svg"));
    EXPECT_FALSE(fs::exists(icons / "mimetypes" / "application-x-velmora-cam.svg"));
    EXPECT_EQ(Slurp(Root / "data" / "mime" / "globs2").find("velmora"), std::string::npos);
    EXPECT_EQ(Xdg_Mime("query default application/x-velmora-cam"), "");
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Desktop_Association, Unwritable_Data_Folder_Is_Reported) {
    fs::create_directories(Root);
    // A plain file where the data folder should be: nothing can be made under it.
    std::ofstream(Root / "data") << "x";
    EXPECT_FALSE(CreateAssociation("Velmora", "cam"));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("CreateAssociation"), std::string::npos)
        << Port->Boxes[0].Text;
}
