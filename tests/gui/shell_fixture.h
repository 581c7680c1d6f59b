// The shell screens' test fixture: a fresh design state, a private documents and config folder,
// modal screens recorded instead of shown, and the program's end counted instead of taken.
#pragma once

#include "design/home_gating.h"
#include "platform/run_modal.h"
#include "shell/frm_home_screen.h"
#include "state/result_levels.h"
#include "support/fresh_state.h"
#include "support/scoped_hook.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace velmora;

class Shell : public Fresh_State {
protected:
    void SetUp() override {
        Fresh_State::SetUp();
        Docs = std::filesystem::temp_directory_path() /
               ("velmora_shell_" + std::to_string(::getpid()));
        std::filesystem::remove_all(Docs);
        ::setenv("XDG_DOCUMENTS_DIR", Docs.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (Docs / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (Docs / "data").c_str(), 1);
        DS.Program_Title = Build_Program_Title();
        DS.Starting_Up = false;
        // The screens hear of every change of the design as in the program.
        Port->On_Results_Changed = Show_Changed_Design;
        // Created before the levels are set: its load clears them, as a screen created late would.
        Home_Screen();
        DS.Starting_Up = false;
    }
    void TearDown() override {
        // Window events a test left queued (the home screen shown and activated) are taken here,
        // under this test's hooks, not in whichever test next runs the event loop.
        Home().hide();
        QApplication::processEvents();
        std::filesystem::remove_all(Docs);
        ::unsetenv("XDG_DOCUMENTS_DIR");
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
        Fresh_State::TearDown();
    }
    frm_HomeScreen& Home() { return Home_Screen(); }
    // A home-screen button clicked as the user clicks it: the screen it opens (run modally in the
    // program, recorded here) shown, as Screen; nullptr when the click opened none (a disabled
    // button, a refusal) or another kind of screen. Opened then lists what the click opened.
    template <class Screen = QDialog> Screen* Open_From_Home(QPushButton* button) {
        Opened.clear();
        Shown.clear();
        button->click();
        auto* screen = Shown.empty() ? nullptr : dynamic_cast<Screen*>(Shown.back());
        if (screen) screen->show();
        return screen;
    }
    // File > Save As of the design on show into the documents folder, in this version's layout.
    // The file's path, or empty when the save failed.
    std::string Save_In_Docs(const std::string& name) {
        std::filesystem::create_directories(Docs);
        const std::string path = (Docs / name).string();
        Port->Paths = {path};
        return Home().Save_Design_As("Velmora 9.x") ? path : std::string();
    }
    // Home > Units > the system: the questions a change asks answered (not saved first, proceed;
    // a saved design or one without results is asked less). False when the change did not happen.
    bool Pick_Unit_System(int unit) {
        Port->Answers.clear();
        if (DS.Calculated || DS.Sized || DS.Data_Imported) {
            if (!Design_Is_Saved()) Port->Answers.push_back(vbNo);
            Port->Answers.push_back(vbOK);
        }
        Home().mnu_pick[static_cast<size_t>(unit)]->trigger();
        Port->Answers.clear();
        return DS.WhichUnit == unit;
    }
    std::filesystem::path Docs;
    std::vector<std::string> Opened, Captions;
    std::vector<QDialog*> Shown;
    int Terminated = 0;
    // Modal screens recorded instead of shown, and the program's end counted instead of taken.
    Scoped_Hook<std::function<void(QDialog&)>> Modal_Hook{
        Show_Screen_Modal, [this](QDialog& d) {
            Opened.push_back(d.objectName().toStdString());
            Shown.push_back(&d);
            Captions.push_back(d.windowTitle().toStdString());
        }};
    Scoped_Hook<std::function<void()>> End_Hook{frm_HomeScreen::Terminate,
                                                [this] { ++Terminated; }};
};
