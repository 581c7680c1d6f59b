// The home screen's File menu under test: a fresh design state, a scratch folder for design and
// export files, the home screen with its modal screens recorded instead of shown, and helpers to
// read back what was written.
#pragma once

#include "design/home_gating.h"
#include "platform/run_modal.h"
#include "shell/frm_home_screen.h"
#include "support/fresh_state.h"
#include "support/scoped_hook.h"

#include <QAction>
#include <QDialog>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace velmora;

// The numbers of a line of an export, split at tabs and blanks.
inline std::vector<double> Shell_File_Numbers(const std::string& line) {
    std::vector<double> v;
    std::istringstream in(line);
    for (double x; in >> x;) v.push_back(x);
    return v;
}

class Shell_File : public Fresh_State {
protected:
    void SetUp() override {
        Fresh_State::SetUp();
        Dir =
            std::filesystem::temp_directory_path() / ("velmora_file_" + std::to_string(::getpid()));
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
        ::setenv("XDG_DOCUMENTS_DIR", (Dir / "docs").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (Dir / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (Dir / "data").c_str(), 1);
        DS.Starting_Up = false;
        DS.Data_Folder = DS.Data_Path = (Dir / "docs").string() + "/";
        Home_Screen();
        DS.Starting_Up = false;
    }
    void TearDown() override {
        std::filesystem::remove_all(Dir);
        ::unsetenv("XDG_DOCUMENTS_DIR");
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
        Fresh_State::TearDown();
    }

    frm_HomeScreen& Home() { return Home_Screen(); }
    std::string Path(const std::string& name) const { return (Dir / name).string(); }
    void Trigger(const char* action) {
        QAction* a = Home().findChild<QAction*>(action);
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }
    // A calculated and sized design from the examples menu, with no box left over.
    void Example(int list_index) {
        DS.File_Saved = true; // nothing to ask about the design it replaces
        Home().Run_Example(list_index);
        DS.File_Saved = false;
        Port->Boxes.clear();
        Port->Dialogs.clear();
        Opened.clear(); // the drawing screen an example opens
    }
    static std::string Text_Of(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::vector<std::string> Lines_Of(const std::string& path) {
        std::vector<std::string> lines;
        std::istringstream in(Text_Of(path));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    // The one file dialog shown since the last Example: its title, filter and proposed name.
    void Expect_Dialog(const std::string& title, const std::string& filter, const std::string& name,
                       bool overwrite_prompt) {
        ASSERT_EQ(Port->Dialogs.size(), 1u);
        EXPECT_EQ(Port->Dialogs[0].Title, title);
        EXPECT_EQ(Port->Dialogs[0].Filter, filter);
        EXPECT_EQ(Port->Dialogs[0].Initial_Name, name);
        EXPECT_EQ(Port->Dialogs[0].Overwrite_Prompt, overwrite_prompt);
    }
    bool Any_Box_Contains(const std::string& text) {
        for (const auto& b : Port->Boxes)
            if (b.Text.find(text) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path Dir;
    std::vector<std::string> Opened;
    Scoped_Hook<std::function<void(QDialog&)>> Modal_Hook{
        Show_Screen_Modal, [this](QDialog& d) { Opened.push_back(d.objectName().toStdString()); }};
    Scoped_Hook<std::function<void()>> End_Hook{frm_HomeScreen::Terminate, [] {}};
};
