// The link mass-property screens on the calculated fourbar example: an arm-rigid link 2 reflects
// to the roller as its inertia about the pivot over the arm radius squared; refused entries change
// nothing; a zero stiffness applies no stiffness; the stiffness goes to the model's spring; Next
// returns to the linkage screen, and a screen of the other link count refuses.
#include "link_fixture.h"

#include "linkage/screens/frm_massprop.h"
#include "state/numeric.h"
#include "state/units.h"

#include <QLabel>

#include <cstring>

using namespace velmora;

namespace {
frm_MassProp4& Props() {
    return MassProp4_Screen();
}

void Fill(QLineEdit* box, const QString& text) {
    box->setText(text);
}
} // namespace

class Link_MassProp : public Link_Screens {
protected:
    void Open() {
        Open_Fourbar();
        ASSERT_TRUE(DS.Position_Solved);
        Screen().cmd_MassProp->click();
        ASSERT_TRUE(Props().isVisible());
        EXPECT_FALSE(Screen().isVisible());
        Port->Boxes.clear();
    }
    // Only link 2 carries mass: mass m, inertia i about its centre of gravity at distance d.
    void Only_Link_Two(double m, double i, double d) {
        for (int j = 2; j <= 4; ++j) {
            Fill(Props().txt_Mass[j], j == 2 ? QString::number(m) : "0");
            Fill(Props().txt_Inertia[j], j == 2 ? QString::number(i) : "0");
            Fill(Props().txt_DistCG[j], j == 2 ? QString::number(d) : "0");
            Fill(Props().txt_AngCG[j], "0");
            Fill(Props().txt_Spring[j], "5000");
        }
    }
    void TearDown() override {
        Props().hide();
        Link_Screens::TearDown();
    }
};

TEST_F(Link_MassProp,
       Link_Two_Turns_With_The_Arm_So_Its_Inertia_About_The_Pivot_Reaches_The_Roller) {
    Open();
    EXPECT_FALSE(Props().cmd_Done->isEnabled());
    EXPECT_EQ(Props().lbl_InertiaUnit->text().toStdString(),
              Units_Of(DS.WhichUnit).Mass + "-" + DS.Unit_Labels[6] + "^2");
    DS.Model_Type = Model_Kind::One_Mass_Follower_Spring;
    const float spring1 = DS.Kspring[1];
    Only_Link_Two(0.5, 0.2, 3);
    Props().cmd_Calc->click();
    ASSERT_TRUE(Port->Boxes.empty()) << Port->Boxes.front().Text;
    // Kinetic energy: (I + m d^2) w^2 / 2 = M v^2 / 2 with v = ArmRad w at the roller.
    const double want = (0.2 + 0.5 * 9) / (DS.ArmRad * DS.ArmRad);
    EXPECT_NEAR(DS.Mass, want, 1e-5);
    EXPECT_EQ(Props().lbl_Effective[0]->text().toDouble(), FNRound(DS.Mass, DS.Mass_Decimals));
    // Model type 3 takes the stiffness on its second spring.
    EXPECT_GT(DS.Eff_Stiffness, 0);
    EXPECT_FLOAT_EQ(DS.Kspring[2], DS.Eff_Stiffness);
    EXPECT_FLOAT_EQ(DS.Kspring[1], spring1);
    EXPECT_TRUE(Props().cmd_Done->isEnabled());
    EXPECT_TRUE(DS.MassProp_Calc);
    // An angle of 90 degrees is kept in radians and shown again with two decimals.
    Fill(Props().txt_AngCG[3], "90");
    EXPECT_FALSE(Props().cmd_Done->isEnabled());
    EXPECT_TRUE(Props().lbl_Effective[0]->text().isEmpty());
    Props().cmd_Calc->click();
    EXPECT_NEAR(DS.CG_of_link(3, 1), M_PI / 2, 1e-6);

    // Next returns to the linkage screen, which calculates again and clears the flag.
    Props().cmd_Done->click();
    EXPECT_FALSE(Props().isVisible());
    EXPECT_TRUE(Screen().isVisible());
    EXPECT_FALSE(DS.Back_From_MassProp);
    EXPECT_TRUE(DS.Position_Solved);
}

TEST_F(Link_MassProp, Refused_Entries_Change_Nothing_And_A_Zero_Stiffness_Applies_None) {
    Open();
    Only_Link_Two(0.5, 0.2, 3);
    Props().cmd_Calc->click();
    const float mass = DS.Mass, k = DS.Eff_Stiffness, k2 = DS.Kspring[2];
    // Text that is not a number in a late box: refused before any box is applied.
    Fill(Props().txt_Mass[2], "0.75");
    Fill(Props().txt_Spring[4], "5k");
    Props().cmd_Calc->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("Stiffness (k) 4"), std::string::npos);
    EXPECT_FLOAT_EQ(DS.Mass_of_link[2], 0.5f);
    EXPECT_FLOAT_EQ(DS.Mass, mass);
    // A zero stiffness: the masses apply, the stiffness does not and Next stays off.
    Port->Boxes.clear();
    Fill(Props().txt_Spring[4], "0");
    Props().cmd_Calc->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "At least one of your stiffnesses is zero.\rNone may be.  Please redo.");
    EXPECT_FLOAT_EQ(DS.Mass_of_link[2], 0.75f);
    EXPECT_NE(DS.Mass, mass);
    EXPECT_FLOAT_EQ(DS.Eff_Stiffness, k);
    EXPECT_FLOAT_EQ(DS.Kspring[2], k2);
    EXPECT_FALSE(Props().cmd_Done->isEnabled());
}

TEST_F(Link_MassProp, A_Screen_Of_The_Other_Link_Count_Refuses_To_Return) {
    Open();
    DS.Linkage_Type = Linkage_Layout::Sixbar; // a sixbar's data on the four-link screen
    Props().cmd_Cancel->click();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "Something is wrong - These data are for 4 links and you have 6");
    EXPECT_FALSE(DS.Back_From_MassProp);
    EXPECT_FALSE(Screen().isVisible());
    DS.Linkage_Type = Linkage_Layout::Fourbar;
}

// The boxes show the design's properties rounded (the angle of a centre of gravity to hundredths
// of a degree, the others to seven digits): Calculate on untouched boxes applies the design's own
// values, bit for bit; a number typed is taken.
TEST_F(Link_MassProp, Calculate_On_Untouched_Boxes_Keeps_The_Exact_Properties) {
    Open_Fourbar();
    ASSERT_TRUE(DS.Position_Solved);
    for (int j = 2; j <= 4; ++j) {
        DS.Mass_of_link[j] = 1.2345678f * static_cast<float>(j);
        DS.Inertia_of_link[j] = 0.123456789f;
        DS.CG_of_link(j, 0) = 2.3456789f;
        DS.CG_of_link(j, 1) = 0.123456789f * static_cast<float>(j); // 7.07... degrees by j
        DS.Stiffness_of_link[j] = 5000.1234f;
    }
    const auto bits = [] {
        std::vector<uint32_t> b;
        for (int j = 2; j <= 4; ++j)
            for (float v : {DS.Mass_of_link[j], DS.Inertia_of_link[j], DS.CG_of_link(j, 0),
                            DS.CG_of_link(j, 1), DS.Stiffness_of_link[j]}) {
                uint32_t u;
                std::memcpy(&u, &v, sizeof u);
                b.push_back(u);
            }
        return b;
    };
    const std::vector<uint32_t> design = bits();
    Screen().cmd_MassProp->click();
    ASSERT_TRUE(Props().isVisible());
    Port->Boxes.clear();
    ASSERT_EQ(Props().txt_AngCG[2]->text(), "14.15");
    Props().cmd_Calc->click();
    EXPECT_TRUE(Port->Boxes.empty()) << Port->Boxes.front().Text;
    EXPECT_TRUE(bits() == design);
    Fill(Props().txt_AngCG[3], "7.5");
    Props().cmd_Calc->click();
    EXPECT_FLOAT_EQ(DS.CG_of_link(3, 1), static_cast<float>(7.5 * M_PI / 180));
    EXPECT_EQ(DS.CG_of_link(2, 1), 0.123456789f * 2);
}
