// The plot-variable name tables of a started design and the name-to-code lookup of the plot lists.
#include "support/fresh_state.h"

#include "design/initialize.h"
#include "state/columns.h"
#include "state/plot_tables.h"
#include "state/units.h"

using namespace velmora;

using Plot_Tables_Test = Fresh_State;

// Two index bases are in play. Plot_Names and Axis_Titles take the plot variable number itself,
// with slot 0 left over, while Plot_Symbols and Plot_Headings take the number less one. For
// variable 4 that means Plot_Names[4] and Plot_Symbols[3].
TEST_F(Plot_Tables_Test, Names_Symbols_Headings_And_Axis_Titles_Of_A_Started_Design) {
    // Headings and symbols are indexed by plot variable - 1; trailing blanks are part of the text.
    struct Row {
        int K;
        const char *Name, *Symbol, *Heading, *Axis;
    };
    // An empty text is an expected value, not a skipped check: variable 34 must have no heading.
    // The "*E3" in the jerk and ping names goes with time base 1, so these rows rely on the base
    // the fixture starts with.
    const Row rows[] = {
        {1, "Displcmnt", "S", "Displ ", "Displacement"},
        {4, "Jerk *E3", "J", "Jrk", "Jerk x 10^3"},
        {5, "Phi", "P", "Phi   ", "Pressure Angle"},
        {15, "Frict Trq", "Fr", "T-frict ", "Friction Torque"},
        {17, "Ping *E3", "Pg", "Ping", "Ping x 10^3"},
        {18, "Real FFT", "Re", "Real", "Real FFT"},
        {30, "X ", "X", "x", "X "},
        {34, "Radius_key", "R_key", "", "Radius_key"},
        {46, "World_X", "World_X", "", "World_X"},
        {47, "World_Y", "World_Y", "", "World_Y"},
        {49, "Net Comp Torque", "Net Comp Torque", "Net Comp Torque", "Net Comp Torque"},
        {50, "X", "", "x", ""},
        {51, "X dot", "", "x dot", ""},
        {52, "X dbl dot", "", "x ddot", ""},
        {53, "S - X", "", "s - x", ""},
        {54, "Cam Profile", "", "Profile", ""},
        {55, "Non-Polydyne Profile", "", "NP profile", ""},
        {59, "Cam Cutter Coord", "", "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.K);
        EXPECT_EQ(DS.Plot_Names[r.K], r.Name);
        EXPECT_EQ(DS.Plot_Symbols[r.K - 1], r.Symbol);
        EXPECT_EQ(DS.Plot_Headings[r.K - 1], r.Heading);
        EXPECT_EQ(DS.Axis_Titles[r.K], r.Axis);
    }
    EXPECT_EQ(DS.Plot_Names[0], "");
    // Slot 0 belongs to no plot variable. The axis titles use it for the cam angle, while the
    // names leave it empty.
    EXPECT_EQ(DS.Axis_Titles[0], "Cam Angle");
    const std::array<std::string, 5> svaj = {"Disp", "Veloc", "Accel", "Jerk", "Ping"};
    EXPECT_EQ(DS.SVAJ_Names, svaj);
}

// The column constants serve directly as subscripts of Plot_Names, so a constant renumbered
// without moving its name fails here.
TEST_F(Plot_Tables_Test, Column_Names_Are_The_Plot_Variable_Numbers) {
    EXPECT_EQ(DS.Plot_Names[Col_Radius_Of_Curvature], "Rho");
    EXPECT_EQ(DS.Plot_Names[Col_Sig_max], "Sig_max");
    EXPECT_EQ(DS.Plot_Names[Col_Net_Comp_Torque], "Net Comp Torque");
    EXPECT_EQ(DS.Plot_Names[Var_Cutter_Path], "Cam Cutter Coord");
}

// A column's code is its plot variable less one, and the slot code is the variable itself: "X dot"
// is variable 31, so the code is 30 and the slot code 31.
TEST_F(Plot_Tables_Test, Get_Plot_Code_Finds_Columns_Then_Pairs_And_Clears_Unknown_Names) {
    struct Case {
        const char* Name;
        int Code;      // -1: not found
        int Slot_Code; // Plot_Slot_Codes(slot) after the call
        bool Fourier;
    };
    const Case cases[] = {
        {"Velocity", 1, 2, false},
        {"X dot", 30, 31, false},     // the column, never the model's variable 51
        {"S - X", 28, 29, false},     // never 53
        {"X ", 29, 30, false},        // with its trailing blank
        {"X", -1, 77, false},         // the model's variable 50 is not searched
        {"X dbl dot", -1, 77, false}, // nor 52
        {"x dot", -1, 77, false},     // case matters
        {"Real FFT", 17, 18, true},
        {"Ang FFT", 20, 21, true},
        {"Net Comp Torque", 48, 49, false},
        {"Cam Profile", 53, 77, false}, // a pair leaves the slot code alone
        {"Cam Cutter Coord", 58, 77, false},
        {"", -1, 77, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::array<int, 5> codes{5, 5, 5, 5, 5};
        // 77 is no slot code that these names could give, so finding it afterwards shows that a
        // pair or a failed lookup left the slot code alone.
        DS.Plot_Slot_Codes[2] = 77;
        // Set again for each case, because the call must clear it even when the name is not found.
        DS.Time_Mode = true;
        EXPECT_EQ(Get_Plot_Code(c.Name, codes, 2), c.Code >= 0);
        EXPECT_EQ(codes[2], c.Code);
        EXPECT_EQ(DS.Plot_Slot_Codes[2], c.Slot_Code);
        EXPECT_EQ(DS.FFT_Mode, c.Fourier);
        EXPECT_FALSE(DS.Time_Mode);
        // The neighbouring slot keeps its 5, so the lookup writes to the slot it was given and not
        // beside it.
        EXPECT_EQ(codes[1], 5);
    }
}

TEST_F(Plot_Tables_Test, Pairs_Set_The_Columns_Plotted_Against_Each_Other) {
    const std::pair<const char*, std::pair<int, int>> pairs[] = {
        {"Cam Profile", {11, 12}},           {"Non-Polydyne Profile", {27, 28}},
        {"Cam Profile vs Keyway", {34, 35}}, {"Cam Surface Profile", {36, 37}},
        {"Cam Surface vs Keyway", {38, 39}}, {"Cam Cutter Coord", {40, 41}},
    };
    std::array<int, 5> codes{};
    for (const auto& [text, columns] : pairs) {
        SCOPED_TRACE(text);
        // Slot 4 is the last valid one. A pair fills the X and Y codes of that same slot, so "Cam
        // Profile" must leave 11 and 12 there.
        EXPECT_TRUE(Get_Plot_Code(text, codes, 4));
        EXPECT_EQ(DS.Plot_X_Codes[4], columns.first);
        EXPECT_EQ(DS.Plot_Y_Codes[4], columns.second);
    }
}

TEST_F(Plot_Tables_Test, Fourier_Mode_Ends_With_The_Next_Lookup) {
    std::array<int, 5> codes{};
    // The mode is kept in DS and not in the codes, so it outlives the call until another lookup
    // resets it.
    Get_Plot_Code("Real FFT", codes, 0);
    EXPECT_TRUE(DS.FFT_Mode);
    Get_Plot_Code("Velocity", codes, 0);
    EXPECT_FALSE(DS.FFT_Mode);
    EXPECT_EQ(codes[0], 1);
}

TEST_F(Plot_Tables_Test, Jerk_And_Ping_Lose_Their_Scale_Outside_The_Per_Second_Base) {
    std::array<int, 5> codes{};
    DS.Time_Base = 2;
    // The names are rewritten for the new base by this point, so the base has to be set before the
    // call.
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    EXPECT_EQ(DS.Plot_Names[4], "Jerk");
    EXPECT_EQ(DS.Plot_Names[17], "Ping");
    // The lookup searches the names as they now stand. The old text with its scale fails and sets
    // the code to -1.
    EXPECT_FALSE(Get_Plot_Code("Jerk *E3", codes, 1));
    EXPECT_EQ(codes[1], -1);
    Get_Plot_Code("Jerk", codes, 1);
    EXPECT_EQ(codes[1], 3);

    // A new design keeps the names of the time base in force.
    Initialize();
    EXPECT_EQ(DS.Plot_Names[4], "Jerk");
    DS.Time_Base = 1;
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    EXPECT_EQ(DS.Plot_Names[4], "Jerk *E3");
}

TEST_F(Plot_Tables_Test, A_Slot_Outside_The_Five_Is_A_Subscript_Failure) {
    std::array<int, 5> codes{};
    try {
        // Valid slots run from 0 to 4, so 5 is the first one past the end.
        Get_Plot_Code("Velocity", codes, 5);
        FAIL() << "no failure";
    } catch (const Run_Time_Error& e) {
        EXPECT_EQ(e.Number, 9);
    }
    // The codes are still all zero, so nothing was written before the failure was raised.
    EXPECT_EQ(codes, (std::array<int, 5>{}));
}
