// The registry of results columns agrees with every table derived from it: each column is found
// by its own list name, named in the all-data export, labelled by its dimension in every unit
// system, and the profile export's kinds each lead with one column per cam side.
#include "support/fresh_state.h"

#include "state/column_registry.h"
#include "state/plot_tables.h"
#include "state/units.h"

#include <set>
#include <string>

using namespace velmora;

using Column_Registry_Test = Fresh_State;

TEST_F(Column_Registry_Test, Every_Column_Is_Found_By_Its_Own_Name_And_Named_In_The_Export) {
    std::set<std::string> names;
    for (const Column_Row& c : Column_Registry) {
        SCOPED_TRACE(c.Number);
        EXPECT_FALSE(std::string(DS.Axis_Titles[c.Number]).empty());
        if (c.Number == Col_Cam_Angle) continue; // the abscissa, not in the lists
        EXPECT_TRUE(names.insert(c.Name).second) << "a second column named " << c.Name;
        EXPECT_FALSE(std::string(c.Symbol).empty());
        std::array<int, 5> codes{};
        ASSERT_TRUE(Get_Plot_Code(DS.Plot_Names[c.Number], codes, 2));
        EXPECT_EQ(codes[2], c.Number - 1);
        EXPECT_EQ(DS.Plot_Slot_Codes[2], c.Number);
        EXPECT_EQ(DS.Plot_Symbols[c.Number - 1], c.Symbol);
        EXPECT_EQ(DS.Plot_Headings[c.Number - 1], c.Heading);
    }
}

TEST_F(Column_Registry_Test, A_Column_Has_A_Unit_Label_In_Every_System_Exactly_When_It_Has_A_Unit) {
    for (int unit = 1; unit <= 5; ++unit)
        for (bool translating : {true, false})
            for (int time_base = 1; time_base <= 3; ++time_base) {
                SCOPED_TRACE(testing::Message() << unit << " " << translating << " " << time_base);
                DS.Translating = translating;
                DS.Time_Base = time_base;
                CamUnits(unit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
                for (const Column_Row& c : Column_Registry) {
                    SCOPED_TRACE(c.Number);
                    EXPECT_EQ(DS.Unit_Labels[c.Number].empty(), c.Unit == Unit_Dim::None);
                }
            }
}

TEST_F(Column_Registry_Test, Each_Profile_Export_Kind_Leads_With_One_Column_Per_Cam_Side) {
    for (int kind = 1; kind <= Profile_Export_Kinds; ++kind)
        for (bool radial : {true, false}) {
            SCOPED_TRACE(testing::Message() << kind << " " << radial);
            const Profile_Side side = radial ? Profile_Side::Radial : Profile_Side::Developed;
            int leaders = 0;
            for (const Column_Row& c : Column_Registry)
                leaders += c.Export.Kind == kind && c.Export.Side == side;
            EXPECT_EQ(leaders, 1);
            const auto [first, second] = Profile_Export_Columns(kind, radial);
            EXPECT_NE(first, second);
            EXPECT_GT(second, Col_Cam_Angle);
            EXPECT_LT(second, Column_Count);
            // Both columns of a pair are coordinates: lengths, or the angle of a profile.
            for (int col : {first, second}) EXPECT_NE(Column_Registry[col].Unit, Unit_Dim::None);
        }
    EXPECT_EQ(Profile_Export_Columns(0, true)[0], -1);
    EXPECT_EQ(Profile_Export_Columns(Profile_Export_Kinds + 1, false)[0], -1);
}
