// Reflection of link masses and stiffnesses to the roller: the worked fourbar figures, the real
// velocity ratio (a linkage that triples the arm's speed), the sixbar's link 4 with both coupler
// shares, a slider's translating mass, and the refusals that change nothing.
#include "support/fresh_state.h"

#include "linkage/link_arrays.h"
#include "linkage/mass_reflection.h"
#include "state/ui_port.h"

#include <cmath>

using namespace velmora;

namespace {
class Mass_Reflection_Test : public Fresh_State {
protected:
    std::array<float, 7> mass{}, inertia{}, k{};
    VB_Array2<float> cg{0, 6, 0, 1};
    std::array<float, 3> two{};
    float result = -1;

    // Each reflection taken into result (and two) as the mass-property screen takes it: only when
    // it gives a value.
    bool Reflect_Mass(int mode) {
        Said said;
        const std::optional<Reflected_Mass> r = Link_Mass_Properties(cg, mass, inertia, mode, said);
        Show(said);
        if (r) result = r->Mass, two = {0, r->Mass_1, r->Mass_2};
        return r.has_value();
    }
    bool Reflect_Spring(int mode) {
        const Spring_Reflection r = Link_Spring_Properties(mode, k);
        Show(r.Notices);
        if (r.Stiffness) result = *r.Stiffness;
        return r.Stiffness.has_value();
    }

    // The worked fourbar: links 2, 5, 4 long, arm radius 4, centres of gravity 1 along the link.
    void Worked_Fourbar() {
        DS.Links = Link_Count::Four, DS.Linkage_Type = Linkage_Layout::Fourbar;
        DS.Link_2 = 2, DS.Link_3 = 5, DS.Link_4 = 4;
        Fourbar_To_Link_Array(DS, 4);
        DS.ArmRad = 4;
        mass = {0, 0, 0.003f, 0.002f, 0.001f};
        inertia = {0, 0, 0.005f, 0.003f, 0.002f};
        k = {0, 0, 6000, 9000, 8000};
        for (int j = 2; j <= 6; ++j) cg(j, 0) = 1, cg(j, 1) = 0;
    }

    // Output-over-input rates: omega_out = ratio(p) * omega_in with a moving input everywhere
    // but at the ends, so the peak-normalised curve would say nothing of the ratio itself.
    template <class F> void Rates(int in, int out, F ratio) {
        for (int p = 0; p <= DS.Num_Points; ++p) {
            const float w_in = static_cast<float>(std::sin(p * M_PI / DS.Num_Points)) * 5;
            DS.Link_Omega(p, in) = w_in;
            DS.Link_Omega(p, out) = static_cast<float>(ratio(p)) * w_in;
        }
    }
};
} // namespace

TEST_F(Mass_Reflection_Test, Worked_Fourbar_Figures) {
    Worked_Fourbar();
    // A ratio swinging between -1.5 and 2: the largest magnitude is 2.
    Rates(2, 4, [](int p) { return p == 90 ? 2.0 : p == 270 ? -1.5 : 0.5; });
    ASSERT_TRUE(Reflect_Mass(2));
    // Coupler: c = 4, w = 0.8, Mc = 0.00212; J2 = 0.001696, J4 = 0.000424;
    // Ieq2 = 0.014784, Ieq4 = 0.009784, I = Ieq2 + 4 Ieq4 = 0.05392.
    EXPECT_NEAR(result, 0.05392 / 16, 1e-8);
    EXPECT_NEAR(two[1], 0.014784 / 16, 1e-8);
    EXPECT_NEAR(two[2], 0.039136 / 16, 1e-8);
    EXPECT_TRUE(Port->Boxes.empty());

    ASSERT_TRUE(Reflect_Spring(2));
    EXPECT_NEAR(result, 0.25 / (1.0 / 6000 + 1.0 / 9000 + 1.0 / 32000), 1e-3); // about 809
}

TEST_F(Mass_Reflection_Test, Mean_Mode_And_A_Tripling_Linkage) {
    Worked_Fourbar();
    // The output turns three times as fast as the crank all through the cycle: the normalised
    // velocity curve of such a linkage is 1 everywhere, its real ratio is 3.
    Rates(2, 4, [](int) { return 3.0; });
    ASSERT_TRUE(Reflect_Mass(1));
    EXPECT_NEAR(result, (0.014784 + 9 * 0.009784) / 16, 1e-7);
    ASSERT_TRUE(Reflect_Spring(1));
    EXPECT_NEAR(result, 0.25 / (1.0 / 6000 + 1.0 / 9000 + 1.0 / (9 * 8000)), 1e-3);
}

TEST_F(Mass_Reflection_Test, Stiff_Coupler_And_Unit_Ratio_Reduce_To_Two_Springs_In_Series) {
    Worked_Fourbar();
    Rates(2, 4, [](int) { return -1.0; });
    k = {0, 0, 6000, 1e30f, 8000};
    ASSERT_TRUE(Reflect_Spring(2));
    EXPECT_NEAR(result, 0.25 * 6000.0 * 8000 / 14000, 1e-2);
}

TEST_F(Mass_Reflection_Test, Sixbar_Link_Four_Carries_Both_Coupler_Shares) {
    DS.Links = Link_Count::Six, DS.Linkage_Type = Linkage_Layout::Sixbar;
    DS.Link_2 = 2, DS.Link_3 = 5, DS.Link_4 = 4, DS.Link_5 = 6, DS.Link_6 = 3, DS.Link_4a = 1.5f;
    Fourbar_To_Link_Array(DS, 6);
    DS.ArmRad = 2;
    Rates(4, 6, [](int) { return 0.5; });
    for (int p = 0; p <= DS.Num_Points; ++p) DS.Link_Omega(p, 2) = DS.Link_Omega(p, 4) / 2;
    // Point-mass couplers (no inertia) with their centres of gravity one unit from the first joint;
    // grounded links with inertia only.
    mass = {0, 0, 0, 0.002f, 0, 0.004f, 0};
    inertia = {0, 0, 0.01f, 0, 0.02f, 0, 0.03f};
    for (int j = 2; j <= 6; ++j) cg(j, 0) = 1, cg(j, 1) = 0;
    ASSERT_TRUE(Reflect_Mass(2));
    const double w3 = 4.0 / 5, w5 = 5.0 / 6;
    const double I2 = 0.01 + 4 * w3 * 0.002;
    const double I4 = 0.02 + 16 * (1 - w3) * 0.002 + 1.5 * 1.5 * w5 * 0.004;
    const double I6 = 0.03 + 9 * (1 - w5) * 0.004;
    // Stage 2 is link 6 over link 4 (0.5), not the first stage's ratio again.
    EXPECT_NEAR(result, (I2 + 4 * (I4 + 0.25 * I6)) / 4, 1e-7);
    EXPECT_NEAR(two[1], I2 / 4, 1e-8);
}

TEST_F(Mass_Reflection_Test, Slider_Mass_Moves_At_The_Slider_Speed) {
    DS.Links = Link_Count::Four, DS.Linkage_Type = Linkage_Layout::Fourbar_Slider;
    DS.Link_2 = 2, DS.Link_3 = 5, DS.Link_4 = 0.5f; // cell 4 is the offset, not a length
    DS.Theta1 = 30;
    Slider_To_Link_Array(DS, 4);
    DS.ArmRad = 4;
    Rates(2, 4, [](int) { return 1.5; }); // 1.5 length units per radian of crank
    mass = {0, 0, 0, 0.002f, 0.01f};
    inertia = {0, 0, 0.005f, 0, 0};
    for (int j = 2; j <= 6; ++j) cg(j, 0) = 1, cg(j, 1) = 0;
    ASSERT_TRUE(Reflect_Mass(2));
    const double w = 4.0 / 5;
    const double I2 = 0.005 + 4 * w * 0.002, slider = 0.01 + (1 - w) * 0.002;
    EXPECT_NEAR(result, (I2 + 2.25 * slider) / 16, 1e-8);
}

TEST_F(Mass_Reflection_Test, Zero_Stiffness_Applies_Nothing) {
    Worked_Fourbar();
    Rates(2, 4, [](int) { return 2.0; });
    k[3] = 0;
    result = 123;
    EXPECT_FALSE(Reflect_Spring(2));
    EXPECT_EQ(result, 123);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "At least one of your stiffnesses is zero.\rNone may be.  Please redo.");
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbInformation);
    // The masses still reflect.
    EXPECT_TRUE(Reflect_Mass(2));
}

TEST_F(Mass_Reflection_Test, A_Failure_Leaves_Every_Output_As_It_Was) {
    Worked_Fourbar();
    Rates(2, 4, [](int) { return 2.0; });
    DS.ArmRad = 0;
    two = {0, 7, 8};
    result = 9;
    EXPECT_FALSE(Reflect_Mass(2));
    EXPECT_EQ(result, 9);
    EXPECT_EQ(two[1], 7);
    EXPECT_EQ(two[2], 8);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("Link_Mass_Properties"), std::string::npos);

    DS.ArmRad = 4;
    DS.Link_3 = 0; // a coupler of no length: c + a = 0 under its inertia
    Fourbar_To_Link_Array(DS, 4);
    EXPECT_FALSE(Reflect_Mass(2));
    EXPECT_EQ(result, 9);
}

TEST_F(Mass_Reflection_Test, Uncalculated_Linkage_Reflects_The_Input_Link_Alone) {
    Worked_Fourbar();
    ASSERT_TRUE(Reflect_Mass(2));
    EXPECT_EQ(result, two[1]);
    EXPECT_EQ(two[2], 0);
    ASSERT_TRUE(Reflect_Spring(2));
    EXPECT_EQ(result, 0);
}
