// The tables drawn for other screens: condition groups, the continuity rows and their columns,
// and the sizing summary's length unit for an oscillating follower.
#include "plot_fixture.h"

#include "plots/screen_tables.h"
#include "state/units.h"

using namespace velmora;

namespace {
// Returns the drawn texts in recorded order, empty lines included, so an index in the tests is a
// line's place in the table.
std::vector<std::string> Texts(const Recording_Canvas& c) {
    std::vector<std::string> out;
    for (const auto& p : c.Of(Prim_Kind::Text)) out.push_back(p.Text);
    return out;
}
} // namespace

using Screen_Tables_Test = Plot_Fixture;

TEST_F(Screen_Tables_Test, Boundary_Conditions_Grouped_By_Position) {
    DS.Seg = 2;
    DS.Beta_Deg[2] = 90, DS.Shift[2] = 30, DS.Gamma[2] = 120;
    // Entry 0 holds the number of terms, matching the six rows filled below; the powers and
    // coefficients start at entry 1.
    DS.Coefficient(0, 2) = 6;
    // Three conditions at the start of the segment and three at its end make the two groups. Only
    // condition 4 has values other than zero, so its line can be told from the rest.
    const float pos[] = {0, 0, 0, 1, 1, 1};
    for (int k = 1; k <= 6; ++k) {
        DS.Thetanorm(k, 2) = pos[k - 1];
        DS.Equation(k, 2) = static_cast<float>((k - 1) % 3);
        DS.Boundary(k, 2) = k == 4 ? 1.5f : 0;
        DS.Pow(k, 2) = static_cast<float>(k - 1);
        DS.Coefficient(k, 2) = k == 4 ? 1234.5678f : 0;
    }
    Recording_Canvas a(600, 400), b(600, 400);
    const Polytable_Labels labels = Polytable_Form(a, b);
    EXPECT_TRUE(Port->Boxes.empty());
    const auto t = Texts(a);
    ASSERT_EQ(t.size(), 3u + 6u + 1u);
    EXPECT_EQ(t[0], std::string(8, ' ') + "   Boundary Conditions Imposed");
    EXPECT_EQ(t[3].substr(0, 5), " " + DS.SVAJ_Names[0]);
    EXPECT_EQ(t[6], ""); // one empty line between the groups, none before the first
    // Condition 4 comes after three headings, three rows and the empty line. Its position is shown
    // in degrees from the segment's start, 1 x 90 = 90, and not as the cam angle 120.
    EXPECT_EQ(t[7].substr(13),
              " 90 " + std::string(6, ' ') + " 1 " + std::string(7, ' ') + " 1.5 ");
    const auto p = Texts(b);
    EXPECT_EQ(p[6], std::string(7, ' ') + " 3 " + std::string(12, ' ') + "1,234.568 ");
    EXPECT_EQ(labels.Segment, (std::array<std::string, 4>{"2", "30", "90", "120"}));
}

TEST_F(Screen_Tables_Test, Continuity_Rows_Pair_The_Interfaces) {
    Fill_Sine();
    DS.Num_Segments = 3;
    DS.Shift[3] = 300, DS.Gamma[3] = 360;
    DS.Firstlast(2, 2, 1) = -2.5f;
    Recording_Canvas c(900, 400);
    Continuity_Form(c);
    const auto t = Texts(c);
    // Three segments have six ends, and the first is repeated at the bottom so that the end of the
    // cycle stands next to its start: seven rows, with an empty line inside each segment.
    ASSERT_EQ(t.size(), 5u + 7u + 3u);
    EXPECT_EQ(t[2].find('S', 20), 32u);
    EXPECT_EQ(t[2].find('V'), 49u);
    EXPECT_EQ(t[2].find('J'), 83u);
    // The units under the headings: jerk per second is held in thousands.
    const std::string L = DS.Unit_Labels[1];
    ASSERT_EQ(DS.Time_Base, 1);
    // Columns are 17 characters apart. Each gap is 17 less the length of the unit before it, so
    // the check holds for whatever length unit is set.
    EXPECT_EQ(t[3].substr(32), L + std::string(17 - L.size(), ' ') + L + "/sec" +
                                   std::string(13 - L.size(), ' ') + L + "/sec^2" +
                                   std::string(11 - L.size(), ' ') + L + "/sec^3 x 10^3");
    // (1,1), blank, (1,2), (2,1), blank, (2,2), (3,1), blank, (3,2), (1,1)
    const std::vector<std::string> ends = {"1 1", "",    "1 2", "2 1", "",
                                           "2 2", "3 1", "",    "3 2", "1 1"};
    for (size_t k = 0; k < ends.size(); ++k) {
        const std::string& row = t[5 + k];
        if (ends[k].empty()) {
            EXPECT_EQ(row, "") << k;
            continue;
        }
        EXPECT_EQ(row.substr(10, 3), " " + ends[k].substr(0, 1) + " ") << k;
        EXPECT_EQ(row.substr(20, 3), " " + ends[k].substr(2, 1) + " ") << k;
    }
    EXPECT_EQ(t[10].substr(49, 5), "-2.5 "); // V at the end of segment 2, column 50
}

TEST_F(Screen_Tables_Test, Sizing_Summary_Shows_A_Length_For_An_Oscillating_Follower) {
    // The unit labels depend on Translating, so they are built once for each kind of follower: the
    // first gives the length unit expected in the text, the second the labels the design holds
    // when the summary is drawn.
    DS.Translating = true;
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    const std::string length = DS.Unit_Labels[1];
    DS.Translating = false;
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    const auto oscillating = DS.Unit_Labels;
    // If both kinds shared one label, the text check below could not tell which was used.
    ASSERT_NE(oscillating[1], length);
    DS.Rho_Pos_Angle_Text = "12.5";
    DS.Rho_Min_Pos_Angle = 30;
    Recording_Canvas a(600, 200), b(600, 300);
    PrintPressMax(a, b);
    const auto t = Texts(b);
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[1],
              " Smallest positive radius of curvature = 12.5  " + length + " @ cam angle 30  deg");
    EXPECT_EQ(t[6].find("Smallest negative"), 1u);
    // The summary shows a length, yet the design must keep its oscillating labels and follower
    // kind for the code that runs after it.
    EXPECT_EQ(DS.Unit_Labels, oscillating);
    EXPECT_FALSE(DS.Translating);
    EXPECT_TRUE(Port->Boxes.empty());
}
