// File menu: a design saved in each layout opens back to the same design and shows on the input
// screen; Cancel and damaged files keep the design in memory; the save offered before New,
// S-V-A-J and Quit really writes, and a cancelled one keeps the design.
#include "shell_file_fixture.h"

#include "files/design_file.h"
#include "input/frm_inputdata.h"
#include "shell/shell_start.h"
#include "shell/small_screens.h"
#include "state/preferences.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using namespace velmora;

namespace {

// What a design is made of, kept to compare a design read back with the one saved.
struct Snapshot {
    int Segments;
    float Prime, Offset, Omega, Lift;
    std::array<float, 4> Beta;
    std::vector<float> S, V;
};

Snapshot Take() {
    Snapshot s{DS.Num_Segments, DS.Prime_Rad, DS.Offset, DS.Omega, DS.Lift, {}, {}, {}};
    for (int i = 1; i <= 3; ++i) s.Beta[static_cast<size_t>(i)] = DS.Beta_Deg[i];
    for (int p = 0; p <= DS.Num_Points; p += 15) {
        s.S.push_back(DS.Cam_Data(1, p));
        s.V.push_back(DS.Cam_Data(2, p));
    }
    return s;
}

void Expect_Same(const Snapshot& a, const Snapshot& b) {
    EXPECT_EQ(a.Segments, b.Segments);
    EXPECT_EQ(a.Prime, b.Prime);
    EXPECT_EQ(a.Offset, b.Offset);
    EXPECT_EQ(a.Omega, b.Omega);
    EXPECT_EQ(a.Lift, b.Lift);
    EXPECT_EQ(a.Beta, b.Beta);
    EXPECT_EQ(a.S, b.S);
    EXPECT_EQ(a.V, b.V);
}

struct Layout_Case {
    const char* Action;
    const char* Header; // the file's first two lines
    bool Asks;          // the older layouts ask first
};

} // namespace

TEST_F(Shell_File, Each_Layout_Saves_And_Opens_Back_To_The_Same_Design) {
    const Layout_Case cases[] = {
        {"mnu_plus", "\"VELMORA\"\r\n\"9\"\r\n", false},
        {"mnu_V8", "\"VELMORA\"\r\n\"8\"\r\n", true},
        {"mnu_V7", "\"VELMORA\"\r\n\"7.2\"\r\n", true},
    };
    for (const Layout_Case& c : cases) {
        SCOPED_TRACE(c.Action);
        Example(0);
        const Snapshot saved = Take();
        const std::string path = Path(std::string(c.Action) + ".cam");
        Port->Answers = {vbYes};
        Port->Paths = {path};
        Trigger(c.Action);
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(Text_Of(path).substr(0, std::string(c.Header).size()), c.Header);
        EXPECT_EQ(DS.Release, "9");
        EXPECT_TRUE(DS.File_Saved);
        EXPECT_EQ(DS.Data_Path, path);
        EXPECT_EQ(DS.Model_Name, c.Action);
        EXPECT_EQ(Port->Dialogs.at(0).Title, "Save the Model");
        EXPECT_EQ(Port->Boxes.front().Text.rfind("This will save in a format readable", 0) == 0,
                  c.Asks);

        // Another design replaces it, then the file comes back.
        Example(3);
        Port->Answers = {vbNo}; // not saving the design it replaces
        Port->Paths = {path};
        Trigger("mnu_Open");
        Expect_Dialog("Open a model", "Velmora (*.cam)|*.cam|All (*.*)|*.*|", "*.cam", false);
        Expect_Same(Take(), saved);
        EXPECT_TRUE(DS.Calculated);
        EXPECT_EQ(DS.Data_Path, path);
        EXPECT_EQ(DS.Model_Name, c.Action);
        // A design just read is the file: it counts as saved until it changes.
        EXPECT_TRUE(DS.File_Saved);
        ASSERT_FALSE(Port->Boxes.empty());
        EXPECT_EQ(Port->Boxes.back().Text.rfind("The Velmora file  " + path +
                                                    " has been successfully read into memory.\r\r"
                                                    "All previously saved setup data",
                                                0),
                  0u);
        EXPECT_EQ(Port->Boxes.back().Style, vbOKOnly + vbInformation);
        // The motion-program screen shows the design read, and the home screen its levels.
        EXPECT_EQ(Val(Input_Data_Screen().txt_Beta[2]->text().toStdString()), 180.0);
        EXPECT_TRUE(Home().cmd_Plot->isEnabled());
        EXPECT_TRUE(Home().mnu_Save->isEnabled());
    }
}

TEST_F(Shell_File, Older_Layout_Answered_No_Writes_Nothing) {
    Example(0);
    Port->Answers = {vbNo};
    Trigger("mnu_V8");
    EXPECT_TRUE(Port->Dialogs.empty());
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "This will save in a format readable by an earlier version of \r"
              "Velmora and will lose some information unique to this version.\r\r"
              "Do you wish to proceed?");
    EXPECT_EQ(Port->Boxes[0].Style, vbYesNo + vbInformation);
    EXPECT_FALSE(DS.File_Saved);
}

TEST_F(Shell_File, Save_Writes_The_Designs_Own_File_And_Never_An_Export) {
    Example(0);
    // Unsaved: Save is Save As.
    const std::string design = Path("mine.cam"), sheet = Path("mine.txt");
    Port->Paths = {design};
    Trigger("mnu_Save");
    ASSERT_TRUE(std::filesystem::exists(design));
    EXPECT_EQ(Port->Dialogs.size(), 1u);

    Port->Paths = {sheet};
    Trigger("mnu_Spread");
    const std::string exported = Text_Of(sheet);
    EXPECT_EQ(DS.Data_Path, design);
    EXPECT_EQ(DS.Model_Name, "mine");

    // Unchanged since it was saved (an export changes nothing): straight to its own file.
    std::filesystem::remove(design);
    Port->Dialogs.clear();
    Trigger("mnu_Save");
    EXPECT_TRUE(Port->Dialogs.empty());
    EXPECT_TRUE(std::filesystem::exists(design));
    EXPECT_EQ(Text_Of(sheet), exported);
    // Changed, it is no longer the file: Save asks for the name, offering the design's own.
    DS.Omega = 33.0f;
    Port->Paths = {design};
    Trigger("mnu_Save");
    ASSERT_EQ(Port->Dialogs.size(), 1u);
    EXPECT_EQ(Port->Dialogs[0].Initial_Name, "mine.cam");
    EXPECT_EQ(Text_Of(sheet), exported);
    Example(1);
    Port->Answers = {vbNo};
    Port->Paths = {design};
    Trigger("mnu_Open");
    EXPECT_EQ(DS.Omega, 33.0f);
}

TEST_F(Shell_File, Open_Cancelled_Keeps_The_Design) {
    Example(0);
    DS.File_Saved = true;
    const Snapshot before = Take();
    Port->Paths = {std::nullopt};
    Trigger("mnu_Open");
    Expect_Same(Take(), before);
    EXPECT_TRUE(DS.Calculated && DS.Sized);
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Shell_File, Damaged_Files_Are_Reported_And_The_Design_Stays) {
    // A good file to damage.
    Example(1);
    const std::string good = Path("good.cam");
    ASSERT_TRUE(Shown(Write_Design_File(good, "9")));
    const std::vector<std::string> lines = Lines_Of(good);
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(Path(name), std::ios::binary) << text;
        return Path(name);
    };
    // Cut inside the first segment's records: the set-up cannot be read whole.
    std::string half;
    for (size_t i = 0; i < 60; ++i) half += lines.at(i) + "\r\n";
    struct Damage_Case {
        std::string Path;
        std::string Message; // part of the box that says why
    };
    const Damage_Case cases[] = {
        {write("foreign.cam", "\"NOTOURS\",\"9\"\r\n\"9.0\"\r\n"),
         "This data file is not compatible"},
        {write("half.cam", half), "could not be read"},
        {write("empty.cam", ""), ""},
        {Path("missing.cam"), "has occurred in frm_Homescreen.Open"},
    };
    for (const Damage_Case& c : cases) {
        SCOPED_TRACE(c.Path);
        Example(0);
        DS.File_Saved = true;
        const Snapshot before = Take();
        Port->Paths = {c.Path};
        Trigger("mnu_Open");
        Expect_Same(Take(), before);
        EXPECT_TRUE(DS.Calculated && DS.Sized);
        EXPECT_NE(DS.Data_Path, c.Path);
        ASSERT_FALSE(Port->Boxes.empty());
        EXPECT_TRUE(Any_Box_Contains(c.Message)) << Port->Boxes.back().Text;
        EXPECT_FALSE(Any_Box_Contains("successfully read"));
        EXPECT_FALSE(Port->Hourglass);
        EXPECT_TRUE(Home().cmd_Plot->isEnabled());
    }
}

TEST_F(Shell_File, Results_That_Cannot_Be_Read_Leave_The_Set_Up_Uncalculated) {
    Example(0);
    const std::string path = Path("cut.cam");
    ASSERT_TRUE(Shown(Write_Design_File(path, "9")));
    const std::vector<std::string> lines = Lines_Of(path);
    // Cut inside the results table, which closes the file.
    std::string text;
    for (size_t i = 0; i + 100 < lines.size(); ++i) text += lines[i] + "\r\n";
    text += "\"garbage\"\r\n";
    std::ofstream(path, std::ios::binary) << text;
    Example(3);
    Port->Answers = {vbNo};
    Port->Paths = {path};
    Trigger("mnu_Open");
    EXPECT_EQ(DS.Num_Segments, 3);
    EXPECT_FALSE(DS.Calculated);
    EXPECT_FALSE(DS.Sized);
    EXPECT_TRUE(DS.Read_Partial);
    EXPECT_TRUE(Any_Box_Contains("partially read into memory."));
    EXPECT_FALSE(Any_Box_Contains("successfully"));
    EXPECT_FALSE(Home().cmd_Plot->isEnabled());
}

TEST_F(Shell_File, Design_Named_On_The_Command_Line_Opens_At_Start) {
    Example(0);
    const Snapshot saved = Take();
    const std::string path = Path("start.cam");
    ASSERT_TRUE(Shown(Write_Design_File(path, "9")));
    const std::string garbage = Path("garbage.cam");
    std::ofstream(garbage, std::ios::binary)
        << "\"VELMORA\",\"9\"\r\n\"9.0\"\r\n\"x\",\"y\"\r\n1,2,3\r\n";

    struct Start_Case {
        std::string File;
        bool Loaded;
    };
    for (const Start_Case& c : {Start_Case{path, true}, Start_Case{garbage, false},
                                Start_Case{Path("nowhere.cam"), false}}) {
        SCOPED_TRACE(c.File);
        Reset_Design_State_For_Test();
        Port->Boxes.clear();
        char name[] = "velmora";
        std::string file = c.File;
        char* argv[] = {name, file.data()};
        ASSERT_TRUE(Start_Program(nullptr, 2, argv));
        if (c.Loaded) {
            Expect_Same(Take(), saved);
            EXPECT_TRUE(DS.Calculated && DS.Sized);
            EXPECT_EQ(DS.Model_Name, "start");
            EXPECT_EQ(DS.Data_Path, path);
            // The summary every open gives, and nothing else.
            ASSERT_EQ(Port->Boxes.size(), 1u);
            EXPECT_EQ(Port->Boxes[0].Text, Open_Summary(path, false));
        } else {
            // The program goes on with the default design, having said why.
            EXPECT_FALSE(DS.Calculated);
            EXPECT_EQ(DS.Model_Name, "Model1");
            EXPECT_EQ(DS.Data_Path, DS.Data_Folder);
            ASSERT_FALSE(Port->Boxes.empty());
            EXPECT_FALSE(Port->Hourglass);
        }
    }
    EXPECT_TRUE(Any_Box_Contains("has occurred in Open_Clicked_File"));

    // The preference against opening a clicked file: the design file stays closed.
    DS.Open_Clicked_File_Flag = false;
    ASSERT_TRUE(Write_Pref_File(DS.Pref_File));
    Reset_Design_State_For_Test();
    char name[] = "velmora";
    std::string file = path;
    char* argv[] = {name, file.data()};
    ASSERT_TRUE(Start_Program(nullptr, 2, argv));
    EXPECT_FALSE(DS.Open_Clicked_File_Flag);
    EXPECT_FALSE(DS.Calculated);
    EXPECT_EQ(DS.Model_Name, "Model1");
}

// A design named on the command line and the same file chosen in File/Open end the same: the
// stored compensating cam's results withdrawn, the results kept, the same summary; and a file
// whose results table is cut short comes in uncalculated by both ways, with the partial summary.
TEST_F(Shell_File, Command_Line_And_File_Open_Settle_A_Design_Alike) {
    Example(0);
    DS.CompCam_Calc = true;
    const std::string whole = Path("whole.cam");
    ASSERT_TRUE(Shown(Write_Design_File(whole, "9")));
    const std::vector<std::string> lines = Lines_Of(whole);
    std::string cut_text;
    for (size_t i = 0; i + 100 < lines.size(); ++i) cut_text += lines[i] + "\r\n";
    const std::string cut = Path("cut.cam");
    std::ofstream(cut, std::ios::binary) << cut_text;

    struct Outcome {
        bool Calculated, Sized, CompCam;
        size_t Boxes;
        std::string Summary;
    };
    auto open_by = [&](bool command_line, const std::string& file) {
        Reset_Design_State_For_Test();
        Port->Boxes.clear();
        if (command_line) {
            char name[] = "velmora";
            std::string arg = file;
            char* argv[] = {name, arg.data()};
            EXPECT_TRUE(Start_Program(nullptr, 2, argv));
        } else {
            DS.Starting_Up = false;
            DS.Data_Folder = DS.Data_Path = Path("");
            DS.File_Saved = true;
            Port->Paths = {file};
            Trigger("mnu_Open");
        }
        EXPECT_EQ(DS.Data_Path, file);
        EXPECT_FALSE(Port->Hourglass);
        return Outcome{DS.Calculated, DS.Sized, DS.CompCam_Calc, Port->Boxes.size(),
                       Port->Boxes.empty() ? "" : Port->Boxes.back().Text};
    };
    for (const bool command_line : {true, false}) {
        SCOPED_TRACE(command_line ? "command line" : "File/Open");
        const Outcome w = open_by(command_line, whole);
        EXPECT_TRUE(w.Calculated && w.Sized);
        EXPECT_FALSE(w.CompCam);
        EXPECT_EQ(w.Boxes, 1u);
        EXPECT_EQ(w.Summary, Open_Summary(whole, false));

        const Outcome c = open_by(command_line, cut);
        EXPECT_FALSE(c.Calculated || c.Sized || c.CompCam);
        EXPECT_EQ(c.Boxes, 1u); // the summary says it all, at start as later
        EXPECT_EQ(c.Summary, Open_Summary(cut, true));
    }
}

TEST_F(Shell_File, Save_Offered_Before_New_Writes_Or_Keeps_The_Design) {
    Example(0);
    const std::string path = Path("before_new.cam");
    // Yes, then Cancel in the save dialog: the design stays and nothing is reset.
    Port->Answers = {vbYes};
    Port->Paths = {std::nullopt};
    Trigger("mnu_New");
    EXPECT_TRUE(DS.Calculated);
    EXPECT_EQ(Port->Boxes.size(), 1u);
    // Yes and a file: written, then the reset question.
    Port->Boxes.clear();
    Port->Answers = {vbYes, vbOK};
    Port->Paths = {path};
    Trigger("mnu_New");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Port->Boxes.back().Text,
              "Please confirm your order to reset all variables to initial values");
    EXPECT_FALSE(DS.Calculated);
    EXPECT_FALSE(DS.File_Saved);
    EXPECT_EQ(DS.Data_Path, DS.Data_Folder);
}

TEST_F(Shell_File, Compensating_Cam_Is_Saved_Before_A_New_Motion) {
    Example(0);
    DS.CompCam_Calc = true;
    Home().Refresh();
    // Cancel in the save dialog: nothing opens and the notice stays.
    Port->Answers = {vbOK};
    Port->Paths = {std::nullopt};
    Home().cmd_Input->click();
    EXPECT_TRUE(Opened.empty());
    EXPECT_TRUE(DS.CompCam_Calc);
    EXPECT_FALSE(Home().pnl_compcam->isHidden());
    // Saved: the notice goes and the motion program opens.
    const std::string path = Path("comp.cam");
    Port->Answers = {vbOK};
    Port->Paths = {path};
    Home().cmd_Input->click();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(DS.CompCam_Calc);
    EXPECT_EQ(Opened, std::vector<std::string>{"frm_InputData"});
}

// Quit asks first whether to quit at all; only a Yes leads to the save question, whose dialog
// opens in the folder of the design's own file. Nothing unsaved is lost on the way out.
TEST_F(Shell_File, Quit_Asks_First_Then_Offers_To_Save_In_The_Designs_Folder) {
    int ended = 0;
    frm_HomeScreen::Terminate = [&ended] { ++ended; };
    struct Restore {
        ~Restore() {
            frm_HomeScreen::Terminate = [] {};
        }
    } restore;
    std::filesystem::create_directories(Dir / "work");
    const std::string opened = Path("work/opened.cam");
    Example(0);
    Port->Paths = {opened};
    Trigger("mnu_plus");
    ASSERT_TRUE(std::filesystem::exists(opened));
    Port->Paths = {opened};
    Trigger("mnu_Open");
    ASSERT_EQ(DS.Data_Path, opened);
    ASSERT_TRUE(DS.File_Saved); // just read: the design is the file
    DS.Prime_Rad += 1;          // then changed, so it is no longer
    Update_Status();
    ASSERT_FALSE(DS.File_Saved);
    Port->Boxes.clear();
    Port->Dialogs.clear();
    Opened.clear();

    // No: nothing is asked or saved, and the program goes on.
    Home().cmd_Quit->click();
    EXPECT_EQ(Opened, std::vector<std::string>{"frm_Quit"});
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_TRUE(Port->Dialogs.empty());
    Quit_Screen().cmd_NoQuit->click();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Port->Boxes.empty());

    const struct {
        int Answer;                      // to the save question
        std::optional<std::string> File; // chosen in the save dialog
        bool Ends;
    } cases[] = {
        {vbCancel, std::nullopt, false}, // stays
        {vbYes, std::nullopt, false},    // the save did not happen: stays
        {vbNo, std::nullopt, true},      // leaves the design unsaved, as asked
        {vbYes, Path("work/kept.cam"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        ended = 0;
        Port->Boxes.clear();
        Port->Dialogs.clear();
        Port->Answers = {c.Answer};
        Port->Paths = {c.File};
        Home().cmd_Quit->click();
        Quit_Screen().cmd_YesQuit->click();
        ASSERT_EQ(Port->Boxes.size(), c.File ? 2u : 1u); // a written file is reported
        EXPECT_EQ(Port->Boxes[0].Text,
                  "The current data has not been saved.  Do you want to save it before quitting?");
        EXPECT_EQ(Port->Boxes[0].Style, vbYesNoCancel + vbQuestion);
        EXPECT_EQ(Port->Dialogs.size(), c.Answer == vbYes ? 1u : 0u);
        if (!Port->Dialogs.empty()) {
            EXPECT_EQ(Port->Dialogs[0].Initial_Dir, Path("work") + "/");
        }
        EXPECT_EQ(ended, c.Ends ? 1 : 0);
        EXPECT_TRUE(DS.Calculated); // the design in memory is never touched
    }
    EXPECT_TRUE(std::filesystem::exists(Path("work/kept.cam")));
    EXPECT_TRUE(DS.File_Saved);

    // Saved: Yes ends at once, with no question.
    ended = 0;
    Port->Boxes.clear();
    Home().cmd_Quit->click();
    Quit_Screen().cmd_YesQuit->click();
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(ended, 1);
}
