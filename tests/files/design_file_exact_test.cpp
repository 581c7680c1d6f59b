// A design saved and opened again is the same design bit for bit: every input of every group
// (the fingerprints the results rest on) and the results table, for every example in two unit
// systems and for values the program computed rather than took typed (a linkage's ground pivot
// worked from its points, metric lengths converted from inches, the offset of -0 a flat face's
// sizing left for the roller that replaced it). The results opened are those a fresh run on the
// opened inputs gives.
#include "design_file_fixture.h"

#include "design/calculate.h"
#include "design/examples.h"
#include "design/initialize.h"
#include "dynamics/mass_prop.h"
#include "state/result_levels.h"
#include "state/text_codec.h"
#include "state/units.h"
#include "support/table_bits.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

using namespace velmora;

namespace {

struct Exact_Case {
    int Example;
    int Unit;                       // the unit system the example is built in
    bool Roller_After_Flat = false; // the flat face's sizing, then a roller on its offset
};

std::array<uint64_t, Input_Group_Count> Fingerprints() {
    std::array<uint64_t, Input_Group_Count> fp{};
    for (int g = 0; g < Input_Group_Count; ++g)
        fp[static_cast<std::size_t>(g)] = Group_Fingerprint(static_cast<Input_Group>(g));
    return fp;
}

constexpr const char* Group_Names[Input_Group_Count] = {
    "motion",       "follower sizing", "dynamics", "vibration model", "stress",
    "compensation", "linkage",         "Fourier",  "units",           "preferences"};

struct Exact_Round_Trip : Design_File_Test, ::testing::WithParamInterface<Exact_Case> {};

TEST_P(Exact_Round_Trip, Opens_To_The_Same_Inputs_And_Results) {
    const Exact_Case c = GetParam();
    DS.Starting_Up = false; // profiles are computed
    Reset_All();
    DS.WhichUnit = c.Unit;
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    Set_Unit_Decimals(DS.WhichUnit);
    MassProp(); // the follower train's values in that system
    ASSERT_TRUE(Build_Example(c.Example));
    ASSERT_TRUE(Calculate_Built_Design().Done());
    if (c.Roller_After_Flat) {
        // A roller in place of the flat face (as the preferences change the follower's kind):
        // it keeps the offset the flat face's sizing worked out, a negative zero.
        ASSERT_TRUE(DS.Offset == 0 && std::signbit(DS.Offset));
        DS.Followtype = Follower_Type::Roller;
        DS.Follow_Rad = DS.Prime_Rad / 7;
        ASSERT_TRUE(Calculate_Design_Sizing(DS.Followtype, {}).Done());
        ASSERT_TRUE(Calculate_Design_Dynamics().Done());
    }
    Port->Boxes.clear();
    const auto inputs = Fingerprints();
    const auto table = Table_Bits();
    const Level_Set levels = Levels_Held();

    const std::string path = Path("exact.cam");
    ASSERT_TRUE(Shown(Write_Design_File(path, "9")));
    Reset_All();
    ASSERT_TRUE(Shown(Open_Design_File(path)));
    const auto opened = Fingerprints();
    for (int g = 0; g < Input_Group_Count; ++g)
        EXPECT_EQ(opened[static_cast<std::size_t>(g)], inputs[static_cast<std::size_t>(g)])
            << Group_Names[g];
    EXPECT_TRUE(Table_Bits() == table);
    // The levels the file carries stand again.
    for (Level l : {Level::Calculated, Level::Sized, Level::Dynamicflag})
        EXPECT_EQ(bool(Level_Flag(l)), bool(levels & Level_Bit(l))) << static_cast<int>(l);

    // A fresh run of the sizing and the forces on the opened inputs gives the table opened.
    ASSERT_TRUE(Calculate_Design_Sizing(DS.Followtype, {}).Done());
    ASSERT_TRUE(Calculate_Design_Dynamics().Done());
    const auto fresh = Table_Bits();
    std::size_t differing = 0, first = fresh.size();
    for (std::size_t i = 0; i < fresh.size(); ++i)
        if (fresh[i] != table[i]) {
            ++differing;
            first = std::min(first, i);
        }
    EXPECT_EQ(differing, 0u) << "first at column "
                             << first / static_cast<std::size_t>(DS.Num_Points + 1) << " row "
                             << first % static_cast<std::size_t>(DS.Num_Points + 1);
}

// The design on view before an open is a flat-faced one of another size (the same example in
// millimetres): the face width the file's design shows (the drawing's follower box, the headers)
// is its own, worked from its table as the sizing works it, not the one of the design replaced.
TEST_F(Design_File_Test, An_Opened_Flat_Face_Has_Its_Own_Width) {
    DS.Starting_Up = false;
    auto build = [](int unit) {
        Reset_All();
        DS.WhichUnit = unit;
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Set_Unit_Decimals(DS.WhichUnit);
        MassProp();
        ASSERT_TRUE(Build_Example(2));
        ASSERT_TRUE(Calculate_Built_Design().Done());
        ASSERT_EQ(DS.Followtype, Follower_Type::Flat);
        ASSERT_TRUE(DS.Sized);
    };
    build(1);
    const float width = DS.Face_Width;
    const float offset = DS.Offset;
    ASSERT_GT(width, 0.0f);
    const std::string path = Path("flat.cam");
    ASSERT_TRUE(Shown(Write_Design_File(path, "9")));

    build(3);
    ASSERT_NE(DS.Face_Width, width);
    ASSERT_TRUE(Shown(Open_Design_File(path)));
    EXPECT_EQ(DS.Face_Width, width);
    EXPECT_EQ(DS.Follower_Radius_Text, Str(width));
    EXPECT_EQ(std::bit_cast<uint32_t>(DS.Offset), std::bit_cast<uint32_t>(offset));
}

std::vector<Exact_Case> All_Cases() {
    std::vector<Exact_Case> cases;
    for (int e = 0; e < Num_Examples; ++e)
        for (int unit : {1, 3}) cases.push_back({e, unit});
    for (int unit : {1, 3}) cases.push_back({2, unit, true});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Examples, Exact_Round_Trip, ::testing::ValuesIn(All_Cases()),
                         [](const ::testing::TestParamInfo<Exact_Case>& info) {
                             return "Example_" + std::to_string(info.param.Example) + "_Unit_" +
                                    std::to_string(info.param.Unit) +
                                    (info.param.Roller_After_Flat ? "_Roller_After_Flat" : "");
                         });

} // namespace
