// Default follower-train values of every unit system and the texts of the two screens.
#include "support/fresh_state.h"

#include "dynamics/mass_prop.h"

using namespace velmora;

using MassProp_Test = Fresh_State;

// The rows run one after another on the same DS, so each MassProp call must overwrite what the row
// before it left. Both the stored numbers and the box texts are checked, since the texts are
// separate strings.
TEST_F(MassProp_Test, Defaults_Of_Every_Unit_System) {
    struct Case {
        int Unit;
        float Mass, Spring, Preload, Stiffness, M1, M2, K1, K2;
        const char *Spring_Text, *Preload_Text, *K1_Text;
    };
    // Mass, spring, preload and stiffness in row 2 are 12 times those in row 1 (0.04 to 0.48, 75
    // to 900). Rows 3, 4 and 5 expect identical numbers.
    const Case cases[] = {
        {1, 0.04f, 75, 25, 6000, 0.01f, 0.03f, 6000, 6000, "75", "25", "6000"},
        {2, 0.48f, 900, 300, 72000, 0.24f, 0.36f, 72000, 72000, "900", "300", "72000"},
        {3, 4, 1000, 100, 600000, 2, 3, 400000, 400000, "1000", "100", "400000"},
        {4, 4, 1000, 100, 600000, 2, 3, 400000, 400000, "1000", "100", "400000"},
        {5, 4, 1000, 100, 600000, 2, 3, 400000, 400000, "1000", "100", "400000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Unit);
        DS.WhichUnit = c.Unit;
        MassProp();
        EXPECT_FLOAT_EQ(DS.Mass, c.Mass);
        EXPECT_FLOAT_EQ(DS.Return_Spring_Rate, c.Spring);
        EXPECT_FLOAT_EQ(DS.Preload, c.Preload);
        EXPECT_FLOAT_EQ(DS.Eff_Stiffness, c.Stiffness);
        EXPECT_FLOAT_EQ(DS.Mass_m[1], c.M1);
        EXPECT_FLOAT_EQ(DS.Mass_m[2], c.M2);
        EXPECT_FLOAT_EQ(DS.Kspring[1], c.K1);
        EXPECT_FLOAT_EQ(DS.Kspring[2], c.K2);
        // The Comp_ values are derived from the follower's own: half the mass, twice the spring
        // rate, the same preload. Unit 3 gives 4 / 2 = 2 and 2 * 1000 = 2000.
        EXPECT_FLOAT_EQ(DS.Comp_Mass, c.Mass / 2);
        EXPECT_FLOAT_EQ(DS.Comp_Spring_Rate, 2 * c.Spring);
        EXPECT_FLOAT_EQ(DS.Comp_Preload, c.Preload);
        EXPECT_EQ(DS.Dynamics.txt_Spring, c.Spring_Text);
        EXPECT_EQ(DS.Dynamics.txt_Preload, c.Preload_Text);
        // The boxes count from 0 and Kspring from 1, so box 0 belongs to Kspring[1]. One text
        // serves both boxes because K1 equals K2 in every row.
        EXPECT_EQ(DS.Model.txt_Spring[0], c.K1_Text);
        EXPECT_EQ(DS.Model.txt_Spring[1], c.K1_Text);
    }
}

TEST_F(MassProp_Test, Values_Common_To_Every_Unit_System) {
    // A nonzero weight beforehand makes the 0 expected below evidence of a reset.
    DS.Follower_Weight = 12;
    MassProp();
    EXPECT_FLOAT_EQ(DS.Zeta_Initial, 0.05f);
    EXPECT_FLOAT_EQ(DS.Zeta[1], 0.05f);
    EXPECT_FLOAT_EQ(DS.Zeta[2], 0.05f);
    EXPECT_FLOAT_EQ(DS.Bearing_Radius, 1.0f);
    EXPECT_FLOAT_EQ(DS.Mu_of_Shaft, 0.01f);
    EXPECT_FLOAT_EQ(DS.Mu_of_Follower, 0.01f);
    EXPECT_FLOAT_EQ(DS.Coeff_of_Fluctuation, 0.05f);
    EXPECT_FLOAT_EQ(DS.Follower_Weight, 0.0f);
    EXPECT_EQ(DS.Dynamics.txt_Zeta, "0.05");
    // The box shows twice Bearing_Radius, a diameter: radius 1 reads "2".
    EXPECT_EQ(DS.Dynamics.txt_Journal, "2");
    EXPECT_EQ(DS.Dynamics.txt_Jnlfrict, "0.01");
    EXPECT_EQ(DS.Dynamics.txt_Folfrict, "0.01");
    EXPECT_EQ(DS.Dynamics.txt_Fluct, "0.05");
    EXPECT_EQ(DS.Model.txt_Mass[0], "0.02");
    EXPECT_EQ(DS.Model.txt_Mass[1], "0.03");
    EXPECT_EQ(DS.Model.txt_Zeta[0], "0.05");
    EXPECT_EQ(DS.Model.txt_Zeta[1], "0.05");
}

TEST_F(MassProp_Test, Europe_Writes_Decimal_Commas_And_Leaves_The_Mass_Box) {
    DS.Number_Format = Number_Format_Kind::Europe;
    // A marker no default could produce: finding it afterwards shows that MassProp did not write
    // this box under the Europe format.
    DS.Dynamics.txt_Mass = "typed";
    MassProp();
    EXPECT_EQ(DS.Dynamics.txt_Zeta, "0,05");
    EXPECT_EQ(DS.Dynamics.txt_Jnlfrict, "0,01");
    EXPECT_EQ(DS.Dynamics.txt_Folfrict, "0,01");
    EXPECT_EQ(DS.Dynamics.txt_Fluct, "0,05");
    EXPECT_EQ(DS.Model.txt_Mass[0], "0,02");
    EXPECT_EQ(DS.Model.txt_Mass[1], "0,03");
    EXPECT_EQ(DS.Model.txt_Zeta[1], "0,05");
    // A whole number has no decimal sign, so this text is the same as in the other format.
    EXPECT_EQ(DS.Dynamics.txt_Journal, "2");
    EXPECT_EQ(DS.Dynamics.txt_Mass, "typed");
}

TEST_F(MassProp_Test, Link_Mass_Properties_Reset_In_Inches_Only) {
    for (int unit = 2; unit <= 5; ++unit) {
        SCOPED_TRACE(unit);
        DS.WhichUnit = unit;
        // 7 and 9 differ from the inch defaults 0.001 and 1, so an unwanted reset would show.
        DS.Mass_of_link[3] = 7;
        DS.CG_of_link(3, 0) = 9;
        MassProp();
        EXPECT_FLOAT_EQ(DS.Mass_of_link[3], 7.0f);
        EXPECT_FLOAT_EQ(DS.CG_of_link(3, 0), 9.0f);
    }
    // Inches come last because this run overwrites the markers; link 3 still holds 7 and 9 on
    // entry.
    DS.WhichUnit = 1;
    MassProp();
    for (int i = 2; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(DS.Mass_of_link[i], 0.001f);
        EXPECT_FLOAT_EQ(DS.Inertia_of_link[i], 0.004f);
        EXPECT_FLOAT_EQ(DS.CG_of_link(i, 0), 1.0f);
        EXPECT_FLOAT_EQ(DS.CG_of_link(i, 1), 0.0f);
    }
}

TEST_F(MassProp_Test, Unit_Code_Outside_The_Range_Sets_No_Unit_Values) {
    DS.WhichUnit = 5;
    MassProp();
    DS.WhichUnit = 0;
    // Mass 3 differs from the 4 that unit 5 has just set. Comp_Mass must then follow the mass that
    // stands, 3 / 2 = 1.5, and not keep the earlier 2.
    DS.Mass = 3;
    MassProp();
    EXPECT_FLOAT_EQ(DS.Mass, 3.0f);
    EXPECT_FLOAT_EQ(DS.Comp_Mass, 1.5f);
    EXPECT_FLOAT_EQ(DS.Zeta[1], 0.05f);
}
