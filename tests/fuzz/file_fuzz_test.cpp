// A deterministic mutation fuzzer over every file the program reads: each design-file layout, the
// measured-profile forms, the preferences file and the settings store. Each input is a sound file
// damaged by a few line and byte mutations drawn from a seeded generator, so a failure names the
// input that can be made again. For each input: no crash (and, in the sanitizer build, no report)
// and no failure escaping the code under test; a refused design or profile leaves every member of
// the design state as it was; an accepted design holds no value that is not finite, saves and
// reopens to the same bytes, calculates every row of its motion program without a failure, sizes,
// runs its forces and exports; preferences and settings keep sound values and are never
// rewritten by reading.
// Inputs per test: VELMORA_FUZZ_INPUTS (default 40); first seed: VELMORA_FUZZ_SEED (default 1).
// A failure names the file form, the input's seed and its index in the run, and leaves the input
// in the scratch folder it names (scripts/fuzz-long.sh runs the long form of this test).
#include "fuzz_mutator.h"

#include "support/fresh_state.h"
#include "support/scoped_env.h"
#include "support/shown.h"

#include "design/calculate.h"
#include "dynamics/force_torque.h"
#include "engine/bspline_segments.h"
#include "engine/poly_segments.h"
#include "engine/segment_driver.h"
#include "files/design_file.h"
#include "files/export_text.h"
#include "files/profile_import.h"
#include "sizing/sizing_chain.h"
#include "state/preferences.h"
#include "state/registry_store.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace velmora;

namespace fs = std::filesystem;

namespace {

int Env_Int(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

std::string Text_Of(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void Write_Text(const fs::path& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

std::string Data(const std::string& name) {
    return std::string(VELMORA_TEST_DATA) + "/" + name;
}

class File_Fuzz : public Fresh_State {
protected:
    void SetUp() override {
        Fresh_State::SetUp();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name) c = c == '/' ? '_' : c;
        Folder =
            fs::temp_directory_path() / ("velmora_fuzz_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        Inputs = Env_Int("VELMORA_FUZZ_INPUTS", 40);
        First_Seed = static_cast<uint32_t>(Env_Int("VELMORA_FUZZ_SEED", 1));
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(Folder);
        Fresh_State::TearDown();
    }
    // A long run says how far it got now and then: a run stopped before its end still tells.
    void Progress(const std::string& form, int done, int refused) const {
        if (Inputs < 20000 || done % 5000 != 0) return;
        std::printf("[ progress ] %s: %d of %d inputs from seed %u", form.c_str(), done, Inputs,
                    First_Seed);
        if (refused >= 0) std::printf(", %d refused", refused);
        std::printf("\n");
        std::fflush(stdout);
    }
    // Keeps a failing input where the failure message says.
    std::string Keep(const std::string& text, uint32_t seed) {
        const fs::path kept = Folder / ("failing_" + std::to_string(seed));
        Write_Text(kept, text);
        return kept.string();
    }
    // Runs the checks of one input; on any failure (an assertion, or a failure escaping the code
    // under test) names the file form, the input's seed and index and keeps it. False then: the
    // run stops at its first finding.
    bool Check(const std::string& form, int index, uint32_t seed, const std::string& input,
               const std::function<void()>& checks) {
        const std::string where = form + ", seed " + std::to_string(seed) + " (input " +
                                  std::to_string(index) + " of this run)";
        {
            SCOPED_TRACE(where);
            try {
                checks();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "escaped the code under test: " << e.what();
            } catch (...) {
                ADD_FAILURE() << "escaped the code under test: an unknown failure";
            }
        }
        if (!HasFailure()) return true;
        ADD_FAILURE() << "failing input: " << where << ", kept as " << Keep(input, seed)
                      << "; made again by VELMORA_FUZZ_SEED=" << seed << " VELMORA_FUZZ_INPUTS=1";
        return false;
    }
    // Every box a failure trap showed since the last call, and every run that stopped at a value
    // no Single holds (the open refuses both alike).
    std::vector<std::string> Failures() {
        std::vector<std::string> found;
        for (const auto& b : Port->Boxes)
            if (b.Text.rfind("Error ", 0) == 0 || b.Text.find(Too_Large_Words) != std::string::npos)
                found.push_back(b.Text);
        Port->Boxes.clear();
        return found;
    }

    fs::path Folder;
    int Inputs = 40;
    uint32_t First_Seed = 1;
};

bool Table_Is_Finite(const VB_Array2<float>& t) {
    for (int c = t.LBound(1); c <= t.UBound(1); ++c)
        for (int p = t.LBound(2); p <= t.UBound(2); ++p)
            if (!std::isfinite(t(c, p))) return false;
    return true;
}

// What Calc All on the motion program does, without the screen, for every row: a law is computed
// from its texts, a polynomial solved from its stored conditions, a B-spline from its conditions
// on its stored knots. A row may be refused with a message (a solve that fails); no failure may
// reach a trap.
// Rows are computed whether or not the segments make one cycle, which Calc All would refuse.
void Recalculate_Rows() {
    {
        const Held_Spread whole_program;
        for (int i = 0; i < DS.Num_Segments; ++i)
            Show(Calculate_Motion_Row(i, [](int row) {
                const int s = row + 1;
                if (DS.Rise_Fall_Dwell[s] == Motion_Kind::Polynomial)
                    return Shown(Solve_Polynomial_Segment(DS, s));
                DS.Seg = s;
                DS.Num_Conds = DS.Seg_Num_Conds[s] = CInt(Val(DS.No_of_Conditions[s]));
                Show(Poly_Bounds_Setup(DS, DS.Seg));
                return DS.Bounds_Solved && Shown_Result(CalcSplines(DS, DS.Seg)).Solved();
            }));
    }
    Refresh_Spread();
}

// ---------------------------------------------------------------------------------------------
// Design files

class Design_Fuzz : public File_Fuzz, public ::testing::WithParamInterface<const char*> {
protected:
    // One damaged input: refused with the design as it was, or opened, saved, reopened to the
    // same bytes, recalculated row by row and exported, without a failure. Returns refused.
    void Check_Input(const std::string& input, const Design_State& fresh, bool& refused);
};

void Design_Fuzz::Check_Input(const std::string& input, const Design_State& fresh, bool& refused) {
    const fs::path path = Folder / "damaged.cam", saved = Folder / "saved.cam";
    Write_Text(path, input);
    DS = fresh;
    Port->Boxes.clear();
    Port->Answers.clear();
    refused = !Shown(Open_Design_File(path.string()));
    if (refused) {
        Design_State expected = fresh;
        expected.Read_Aborted = true;
        expected.Read_Partial = expected.Calc_Data_Loaded = expected.Setup_Loaded = false;
        ASSERT_TRUE(DS == expected) << "refused yet changed";
        return;
    }
    // Accepted: it saves, and what was saved reads back to the very same file.
    ASSERT_TRUE(Table_Is_Finite(DS.Cam_Data));
    ASSERT_TRUE(std::isfinite(DS.Omega_Cubed));
    Port->Boxes.clear();
    ASSERT_TRUE(Shown(Write_Design_File(saved.string(), DS.Release)))
        << ::testing::PrintToString(Failures());
    const std::string first = Text_Of(saved);
    const Design_State loaded = DS;
    DS = fresh;
    ASSERT_TRUE(Shown(Open_Design_File(saved.string())));
    ASSERT_FALSE(DS.Read_Partial);
    ASSERT_TRUE(Shown(Write_Design_File(saved.string(), DS.Release)));
    ASSERT_EQ(Text_Of(saved), first);
    ASSERT_EQ(Failures(), std::vector<std::string>{});
    // Every row of its motion program calculates; the sizing and the forces run without a
    // failure (they may refuse a geometry with a message, as for a typed one) and leave nothing
    // non-finite; it exports. The open checked the same: a failure here is one it let through.
    DS = loaded;
    Recalculate_Rows();
    ASSERT_EQ(Failures(), std::vector<std::string>{}) << "in the motion program";
    Show(Calculate_Sizing(DS.Followtype));
    ASSERT_EQ(Failures(), std::vector<std::string>{}) << "in the sizing";
    Shown(Dynamics());
    ASSERT_EQ(Failures(), std::vector<std::string>{}) << "in the forces";
    ASSERT_TRUE(Table_Is_Finite(DS.Cam_Data));
    ASSERT_TRUE(Shown(Export_All_Data((Folder / "all.txt").string())));
    for (int kind = 1; kind <= 5; ++kind)
        ASSERT_TRUE(Shown(Export_Profile((Folder / "profile.pts").string(), kind))) << kind;
    if (!DS.Translating) {
        DS.SVA_Export_Kind = Sva_Export::Cam_Motion;
        ASSERT_TRUE(Shown(Export_SVA((Folder / "arm.sva").string())));
    }
    ASSERT_EQ(Failures(), std::vector<std::string>{});
}

TEST_P(Design_Fuzz, Damaged_Designs_Are_Refused_Whole_Or_Work_Fully) {
    const std::string source = Text_Of(Data(std::string("designs/") + GetParam()));
    ASSERT_FALSE(source.empty());
    const fs::path path = Folder / "damaged.cam";
    const Design_State fresh = DS;
    Write_Text(path, source);
    const bool sound_opens = Shown(Open_Design_File(path.string())); // the oldest files never open
    DS = fresh;
    int refused = 0;
    for (int n = 0; n < Inputs; ++n) {
        const uint32_t seed = First_Seed + static_cast<uint32_t>(n);
        const std::string input = Fuzz_Mutator(seed).Damage(source);
        bool input_refused = false;
        if (!Check(GetParam(), n, seed, input, [&] { Check_Input(input, fresh, input_refused); }))
            return;
        refused += input_refused;
        Progress(GetParam(), n + 1, refused);
    }
    // The damage reaches both outcomes: files refused and files that still work.
    if (Inputs >= 40 && sound_opens) {
        EXPECT_GT(refused, 0);
        EXPECT_LT(refused, Inputs);
    }
    RecordProperty("refused", refused);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, Design_Fuzz,
                         ::testing::Values("current9.cam", "version8.cam", "v72.cam",
                                           "v72_setup_only.cam", "v71.cam", "v70_late.cam",
                                           "v70_early.cam", "v60.cam", "v60_three_line.cam"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// ---------------------------------------------------------------------------------------------
// Measured profiles

struct Profile_Source {
    const char* File;
    Profile_Coords Coord_Type;
};

class Profile_Fuzz : public File_Fuzz, public ::testing::WithParamInterface<Profile_Source> {};

TEST_P(Profile_Fuzz, Damaged_Profiles_Are_Refused_Whole_Or_Fit_Finite) {
    const std::string source = Text_Of(Data(std::string("profiles/") + GetParam().File));
    ASSERT_FALSE(source.empty());
    const fs::path path = Folder / "profile.txt";
    DS.Starting_Up = false;
    Import_Form_Load();
    Import_Form_Activate();
    DS.Import_data.Coord_Type = GetParam().Coord_Type;
    const Design_State fresh = DS;
    for (int n = 0; n < Inputs; ++n) {
        const uint32_t seed = First_Seed + static_cast<uint32_t>(n);
        Fuzz_Mutator m(seed);
        const std::string input = m.Damage(source);
        const auto checks = [&] {
            Write_Text(path, input);
            DS = fresh;
            DS.Import_data.opt_Interpolate = static_cast<int>(m.Next(3));
            DS.Import_data.chk_Normalize = m.Next(2) == 0;
            Read_Method();
            const Design_State before = DS;
            Port->Boxes.clear();
            if (!Shown(Import_Profile(path.string()))) {
                Design_State expected = before;
                expected.Read_Aborted = true;
                ASSERT_TRUE(DS == expected) << "refused yet changed";
                return;
            }
            const Import_Data_Screen& s = DS.Import_data;
            for (int i = 0; i < s.Num_Data; ++i)
                ASSERT_TRUE(std::isfinite(s.Import_Disp(i)) &&
                            std::isfinite(s.Import_Angle_Deg(i)));
            if (Shown(cmd_Calc_Click())) {
                ASSERT_TRUE(Table_Is_Finite(s.Import_Work));
                DS.Import_data.Omega_Typed = DS.Import_data.Prime_Typed = true;
                if (Shown(cmd_Save_Functions_Click())) {
                    ASSERT_TRUE(Table_Is_Finite(DS.Cam_Data));
                }
            } else {
                ASSERT_FALSE(s.Fit_Done);
                ASSERT_TRUE(Table_Is_Finite(s.Import_Work));
            }
            ASSERT_EQ(Failures(), std::vector<std::string>{});
        };
        if (!Check(GetParam().File, n, seed, input, checks)) return;
        Progress(GetParam().File, n + 1, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryForm, Profile_Fuzz,
    ::testing::Values(Profile_Source{"harmonic_polar_361.txt", Profile_Coords::Polar},
                      Profile_Source{"harmonic_polar_360_unclosed.txt", Profile_Coords::Polar},
                      Profile_Source{"cam_xy_181.txt", Profile_Coords::XY},
                      Profile_Source{"circle_xy_361.txt", Profile_Coords::XY}),
    [](const auto& info) {
        std::string name = info.param.File;
        return name.substr(0, name.find('.'));
    });

// ---------------------------------------------------------------------------------------------
// Preferences and settings

TEST_F(File_Fuzz, Damaged_Preferences_Keep_Sound_Values_And_Are_Not_Rewritten) {
    const char* old = std::getenv("XDG_DOCUMENTS_DIR");
    const std::string saved_env = old ? old : "";
    ::setenv("XDG_DOCUMENTS_DIR", Folder.c_str(), 1);
    const Scoped_Env config("XDG_CONFIG_HOME", (Folder / "config").string());
    fs::create_directories(Folder / "config" / "velmora");
    const fs::path path = Folder / "config" / "velmora" / "Preferences.txt";
    Write_Pref_File(path.string());
    const std::string source = Text_Of(path);
    const Design_State fresh = DS;
    for (int n = 0; n < Inputs; ++n) {
        const uint32_t seed = First_Seed + static_cast<uint32_t>(n);
        const std::string input = Fuzz_Mutator(seed).Damage(source);
        const auto checks = [&] {
            Write_Text(path, input);
            DS = fresh;
            Said said;
            Read_Pref_File(said);
            Show(said);
            EXPECT_TRUE(DS.WhichUnit >= 1 && DS.WhichUnit <= 5);
            EXPECT_TRUE(DS.Number_Format == Number_Format_Kind::USA ||
                        DS.Number_Format == Number_Format_Kind::Europe);
            EXPECT_TRUE(DS.Camtype == Cam_Kind::Radial || DS.Camtype == Cam_Kind::Barrel ||
                        DS.Camtype == Cam_Kind::Linear);
            EXPECT_TRUE(DS.Followtype == Follower_Type::Roller ||
                        DS.Followtype == Follower_Type::Flat);
            EXPECT_TRUE(DS.Time_Base >= 0 && DS.Time_Base <= 3);
            ASSERT_EQ(Text_Of(path), input);
        };
        if (!Check("Preferences.txt", n, seed, input, checks)) break;
    }
    if (old)
        ::setenv("XDG_DOCUMENTS_DIR", saved_env.c_str(), 1);
    else
        ::unsetenv("XDG_DOCUMENTS_DIR");
}

TEST_F(File_Fuzz, Damaged_Settings_Are_Refused_Or_Save_And_Reload_The_Same) {
    const fs::path path = Folder / "registry.ini", saved = Folder / "saved.ini";
    {
        Registry_Store store(path.string());
        store.Set_Value("Classes\\.cam", "", "Velmora.Document");
        store.Set_Value("Classes\\Velmora.Document", "", "Velmora File");
        store.Set_Value("Classes\\Velmora.Document\\shell\\open\\command", "",
                        "\"/usr/bin/velmora\" %1");
        store.Save();
    }
    const std::string source = Text_Of(path);
    for (int n = 0; n < Inputs; ++n) {
        const uint32_t seed = First_Seed + static_cast<uint32_t>(n);
        const std::string input = Fuzz_Mutator(seed).Damage(source);
        const auto checks = [&] {
            Write_Text(path, input);
            try {
                Registry_Store store(path.string());
                fs::copy_file(path, saved, fs::copy_options::overwrite_existing);
                Registry_Store copy(saved.string());
                copy.Save();
                const std::string first = Text_Of(saved);
                Registry_Store again(saved.string());
                again.Save();
                ASSERT_EQ(Text_Of(saved), first);
            } catch (const Run_Time_Error&) {
                // Refused: the file is left as it was.
            }
            ASSERT_EQ(Text_Of(path), input);
        };
        if (!Check("registry.ini", n, seed, input, checks)) return;
    }
}

} // namespace
