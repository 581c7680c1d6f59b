// A deterministic mutation fuzzer over every file the program reads: each design-file layout, the
// measured-profile forms, the preferences file and the settings store. Each input is a sound file
// damaged by a few line and byte mutations drawn from a seeded generator, so a failure names the
// input that can be made again. For each input: no crash (and, in the sanitizer build, no report);
// a refused design or profile leaves every member of the design state as it was; an accepted
// design holds no value that is not finite, recalculates and exports without a failure, and saves
// and reopens to the same bytes; preferences and settings keep sound values and are never
// rewritten by reading.
// Inputs per test: VELMORA_FUZZ_INPUTS (default 40); first seed: VELMORA_FUZZ_SEED (default 1).
// A failing input is left in the scratch folder named in the failure.
#include "fuzz_mutator.h"

#include "support/fresh_state.h"
#include "support/scoped_env.h"

#include "dynamics/force_torque.h"
#include "engine/segment_driver.h"
#include "files/design_file.h"
#include "files/export_text.h"
#include "files/profile_import.h"
#include "sizing/sizing_chain.h"
#include "state/preferences.h"
#include "state/registry_store.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
    // Keeps a failing input where the failure message says.
    std::string Keep(const std::string& text, uint32_t seed) {
        const fs::path kept = Folder / ("failing_" + std::to_string(seed));
        Write_Text(kept, text);
        return kept.string();
    }
    // Every box a failure trap showed since the last call.
    std::vector<std::string> Failures() {
        std::vector<std::string> found;
        for (const auto& b : Port->Boxes)
            if (b.Text.rfind("Error ", 0) == 0) found.push_back(b.Text);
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

// What the motion program screen does for each row, without the screen: laws are computed again;
// polynomial and spline rows keep the results they were read with.
void Recalculate() {
    Segment_Start_Angles();
    Omega_Powers();
    for (int s = 1; s <= DS.Num_Segments; ++s) {
        const Motion_Kind kind = DS.Rise_Fall_Dwell[s];
        if (kind == Motion_Kind::Polynomial || kind == Motion_Kind::Spline) continue;
        DS.Seg = s;
        DS.Lift = DS.Total_Displacement[s];
        Calc_Segment(s);
    }
    Calculate_Sizing(DS.Followtype);
    Dynamics();
}

// ---------------------------------------------------------------------------------------------
// Design files

class Design_Fuzz : public File_Fuzz, public ::testing::WithParamInterface<const char*> {};

TEST_P(Design_Fuzz, Damaged_Designs_Are_Refused_Whole_Or_Work_Fully) {
    const std::string source = Text_Of(Data(std::string("designs/") + GetParam()));
    ASSERT_FALSE(source.empty());
    const fs::path path = Folder / "damaged.cam", saved = Folder / "saved.cam";
    const Design_State fresh = DS;
    Write_Text(path, source);
    const bool sound_opens = Open_Design_File(path.string()); // the oldest files never open
    DS = fresh;
    int refused = 0;
    for (int n = 0; n < Inputs; ++n) {
        const uint32_t seed = First_Seed + static_cast<uint32_t>(n);
        const std::string input = Fuzz_Mutator(seed).Damage(source);
        Write_Text(path, input);
        DS = fresh;
        Port->Boxes.clear();
        Port->Answers.clear();
        const bool opened = Open_Design_File(path.string());
        if (!opened) {
            ++refused;
            Design_State expected = fresh;
            expected.Read_Aborted = true;
            expected.Read_Partial = expected.Calc_Data_Loaded = expected.Setup_Loaded = false;
            ASSERT_TRUE(DS == expected) << "refused yet changed: " << Keep(input, seed);
            continue;
        }
        // Accepted: it saves, and what was saved reads back to the very same file.
        ASSERT_TRUE(Table_Is_Finite(DS.Cam_Data)) << Keep(input, seed);
        ASSERT_TRUE(std::isfinite(DS.Omega_Cubed)) << Keep(input, seed);
        Port->Boxes.clear();
        ASSERT_TRUE(Write_Design_File(saved.string(), DS.Release)) << Keep(input, seed);
        const std::string first = Text_Of(saved);
        const Design_State loaded = DS;
        DS = fresh;
        ASSERT_TRUE(Open_Design_File(saved.string())) << Keep(input, seed);
        ASSERT_FALSE(DS.Read_Partial) << Keep(input, seed);
        ASSERT_TRUE(Write_Design_File(saved.string(), DS.Release)) << Keep(input, seed);
        ASSERT_EQ(Text_Of(saved), first) << Keep(input, seed);
        ASSERT_EQ(Failures(), std::vector<std::string>{}) << Keep(input, seed);
        // It recalculates and exports; nothing it computes is left non-finite.
        DS = loaded;
        Recalculate();
        ASSERT_TRUE(Table_Is_Finite(DS.Cam_Data)) << Keep(input, seed);
        Port->Boxes.clear();
        ASSERT_TRUE(Export_All_Data((Folder / "all.txt").string())) << Keep(input, seed);
        for (int kind = 1; kind <= 5; ++kind)
            ASSERT_TRUE(Export_Profile((Folder / "profile.pts").string(), kind))
                << kind << " " << Keep(input, seed);
        if (!DS.Translating) {
            DS.SVA_Export_Kind = "sva";
            ASSERT_TRUE(Export_SVA((Folder / "arm.sva").string())) << Keep(input, seed);
        }
        ASSERT_EQ(Failures(), std::vector<std::string>{}) << Keep(input, seed);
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
    const char* Coord_Type;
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
        Write_Text(path, input);
        DS = fresh;
        DS.Import_data.opt_Interpolate = static_cast<int>(m.Next(3));
        DS.Import_data.chk_Normalize = m.Next(2) == 0;
        Read_Method();
        const Design_State before = DS;
        Port->Boxes.clear();
        if (!Import_Profile(path.string())) {
            Design_State expected = before;
            expected.Read_Aborted = true;
            ASSERT_TRUE(DS == expected) << "refused yet changed: " << Keep(input, seed);
            continue;
        }
        const Import_Data_Screen& s = DS.Import_data;
        for (int i = 0; i < s.Num_Data; ++i)
            ASSERT_TRUE(std::isfinite(s.Import_Disp(i)) && std::isfinite(s.Import_Angle_Deg(i)))
                << Keep(input, seed);
        if (cmd_Calc_Click()) {
            ASSERT_TRUE(Table_Is_Finite(s.Import_Work)) << Keep(input, seed);
            DS.Import_data.Omega_Typed = DS.Import_data.Prime_Typed = true;
            if (cmd_Save_Functions_Click()) {
                ASSERT_TRUE(Table_Is_Finite(DS.Cam_Data)) << Keep(input, seed);
            }
        } else {
            ASSERT_FALSE(s.Fit_Done) << Keep(input, seed);
            ASSERT_TRUE(Table_Is_Finite(s.Import_Work)) << Keep(input, seed);
        }
        ASSERT_EQ(Failures(), std::vector<std::string>{}) << Keep(input, seed);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, Profile_Fuzz,
                         ::testing::Values(Profile_Source{"harmonic_polar_361.txt", "RT"},
                                           Profile_Source{"harmonic_polar_360_unclosed.txt", "RT"},
                                           Profile_Source{"cam_xy_181.txt", "XY"},
                                           Profile_Source{"circle_xy_361.txt", "XY"}),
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
        Write_Text(path, input);
        DS = fresh;
        Read_Pref_File();
        EXPECT_TRUE(DS.WhichUnit >= 1 && DS.WhichUnit <= 5) << Keep(input, seed);
        EXPECT_TRUE(DS.Number_Format == Number_Format_Kind::USA ||
                    DS.Number_Format == Number_Format_Kind::Europe)
            << Keep(input, seed);
        EXPECT_TRUE(DS.Camtype == Cam_Kind::Radial || DS.Camtype == Cam_Kind::Barrel ||
                    DS.Camtype == Cam_Kind::Linear)
            << Keep(input, seed);
        EXPECT_TRUE(DS.Followtype == 1 || DS.Followtype == 2) << Keep(input, seed);
        EXPECT_TRUE(DS.Time_Base >= 0 && DS.Time_Base <= 3) << Keep(input, seed);
        ASSERT_EQ(Text_Of(path), input) << Keep(input, seed);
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
        Write_Text(path, input);
        try {
            Registry_Store store(path.string());
            fs::copy_file(path, saved, fs::copy_options::overwrite_existing);
            Registry_Store copy(saved.string());
            copy.Save();
            const std::string first = Text_Of(saved);
            Registry_Store again(saved.string());
            again.Save();
            ASSERT_EQ(Text_Of(saved), first) << Keep(input, seed);
        } catch (const Run_Time_Error&) {
            // Refused: the file is left as it was.
        }
        ASSERT_EQ(Text_Of(path), input) << Keep(input, seed);
    }
}

} // namespace
