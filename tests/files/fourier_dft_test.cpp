// The Fourier transform of a results-table column: known spectra of cosines and sines in every
// quadrant, Parseval's identity on random data, and what the transform leaves in Cam_Data.
#include "support/fresh_state.h"

#include "files/fourier_dft.h"

#include <cmath>
#include <functional>
#include <random>

using namespace velmora;

namespace {
constexpr double Two_Pi_Exact = 6.283185307179586;

class Fourier_DFT_Test : public Fresh_State {
protected:
    // Column 1 rows 0..360 from f(angle of row in radians); the transform reads rows 0..359.
    void Fill(const std::function<double(double)>& f) {
        for (int p = 0; p <= DS.Num_Points; ++p)
            DS.Cam_Data(1, p) = static_cast<float>(f(Two_Pi_Exact * p / DS.Num_Points));
        DS.Plot_Slot_Codes[1] = 1;
    }
};
} // namespace

TEST_F(Fourier_DFT_Test, Harmonic_Of_A_Shifted_Cosine_In_Every_Quadrant) {
    // x = 2.5 cos(3 theta + phi) + 7: harmonic 3 has real 2.5 cos phi, imaginary 2.5 sin phi.
    for (double phi_deg : {0.0, 30.0, 90.0, 120.0, 180.0, -150.0, -90.0, -60.0}) {
        SCOPED_TRACE(phi_deg);
        const double phi = phi_deg * Two_Pi_Exact / 360;
        Fill([&](double t) { return 2.5 * std::cos(3 * t + phi) + 7; });
        ASSERT_TRUE(Do_DFT(0, 360));
        EXPECT_EQ(DS.DFT_Harmonics, 180);
        EXPECT_NEAR(DS.FFT_Result(3, 0), 2.5 * std::cos(phi), 2e-5);
        EXPECT_NEAR(DS.FFT_Result(3, 1), 2.5 * std::sin(phi), 2e-5);
        EXPECT_NEAR(DS.FFT_Result(3, 2), 2.5, 2e-5);
        EXPECT_NEAR(DS.FFT_Result(3, 4), 6.25, 1e-4);
        const double phase = DS.FFT_Result(3, 3);
        EXPECT_NEAR(phi_deg == 180.0 ? std::fabs(phase) : phase, phi_deg, 1e-3);
        for (int h : {1, 2, 4, 90, 180}) EXPECT_EQ(DS.FFT_Result(h, 2), 0.0) << h;
        for (int k = 0; k <= 4; ++k) EXPECT_EQ(DS.FFT_Result(0, k), 0.0); // the mean is not shown
    }
}

TEST_F(Fourier_DFT_Test, Pure_Sine_Has_Its_Full_Amplitude) {
    Fill([](double t) { return std::sin(3 * t); });
    ASSERT_TRUE(Do_DFT(0, 360));
    EXPECT_NEAR(DS.FFT_Result(3, 0), 0.0, 1e-9);
    EXPECT_NEAR(DS.FFT_Result(3, 1), -1.0, 1e-6);
    EXPECT_NEAR(DS.FFT_Result(3, 2), 1.0, 1e-6);
    EXPECT_NEAR(DS.FFT_Result(3, 3), -90.0, 1e-6);
}

TEST_F(Fourier_DFT_Test, Sum_Of_Harmonics_And_A_Constant) {
    Fill(
        [](double t) { return 4 + 2 * std::cos(2 * t) + 0.5 * std::sin(5 * t) - std::cos(7 * t); });
    ASSERT_TRUE(Do_DFT(0, 360));
    struct Expect {
        int H;
        double Amp, Phase;
    };
    for (const Expect& e : {Expect{2, 2, 0}, Expect{5, 0.5, -90}, Expect{7, 1, 180}}) {
        SCOPED_TRACE(e.H);
        EXPECT_NEAR(DS.FFT_Result(e.H, 2), e.Amp, 1e-5);
        EXPECT_NEAR(std::fabs(DS.FFT_Result(e.H, 3)), std::fabs(e.Phase), 1e-3);
    }
    EXPECT_EQ(DS.FFT_Result(1, 2), 0.0);
    EXPECT_EQ(DS.FFT_Result(3, 2), 0.0);
}

// A small harmonic beside a large one is reported at its size whatever the table units (a floor
// fixed in table units read 0.0015 in as nothing), while the rounding noise of the singles in the
// table still reads 0 at every other harmonic.
TEST_F(Fourier_DFT_Test, Small_Harmonics_Survive_Beside_Large_Ones) {
    struct Case {
        double Large, Small;
    };
    for (const Case& c : {Case{0.5, 0.0015}, Case{10, 0.0015}, Case{2000, 0.05}, Case{1, 2e-6}}) {
        SCOPED_TRACE(c.Large);
        Fill([&](double t) { return c.Large * std::cos(t) + c.Small * std::sin(4 * t) + c.Large; });
        ASSERT_TRUE(Do_DFT(0, 360));
        EXPECT_NEAR(DS.FFT_Result(1, 2), c.Large, c.Large * 1e-6);
        EXPECT_NEAR(DS.FFT_Result(4, 2), c.Small, c.Large * 1e-6);
        EXPECT_NEAR(DS.FFT_Result(4, 3), -90.0, 1.0);
        for (int h : {2, 3, 5, 90, 180}) EXPECT_EQ(DS.FFT_Result(h, 2), 0.0) << h;
    }
}

TEST_F(Fourier_DFT_Test, Parseval_On_Random_Data) {
    // The variance of the samples equals the sum of the harmonics' mean squares: A^2 / 2 for
    // every harmonic below N/2 and A^2 for harmonic N/2 of an even count, which has no mirror.
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> value(-50, 50);
    for (int p = 0; p <= DS.Num_Points; ++p) DS.Cam_Data(1, p) = value(random);
    DS.Plot_Slot_Codes[1] = 1;
    struct Range {
        int Start, Count;
    };
    for (const Range& r : {Range{0, 360}, Range{100, 45}, Range{7, 200}}) {
        SCOPED_TRACE(r.Count);
        ASSERT_TRUE(Do_DFT(r.Start, r.Start + r.Count));
        EXPECT_EQ(DS.DFT_Points, r.Count);
        EXPECT_EQ(DS.DFT_Harmonics, r.Count / 2);
        double mean = 0, square = 0;
        for (int n = 0; n < r.Count; ++n) {
            const double x = DS.Cam_Data(1, r.Start + n);
            mean += x;
            square += x * x;
        }
        mean /= r.Count;
        const double variance = square / r.Count - mean * mean;
        double spectrum = 0;
        for (int h = 1; h <= DS.DFT_Harmonics; ++h)
            spectrum += DS.FFT_Result(h, 4) / (2 * h == r.Count ? 1 : 2);
        EXPECT_NEAR(spectrum, variance, variance * 1e-6);
    }
}

TEST_F(Fourier_DFT_Test, Range_Is_Clamped_To_The_Table) {
    Fill([](double t) { return std::cos(t); });
    ASSERT_TRUE(Do_DFT(100, 500)); // rows 100..359 only
    EXPECT_EQ(DS.DFT_Points, 260);
    EXPECT_EQ(DS.DFT_Harmonics, 130);
    ASSERT_TRUE(Do_DFT(-20, 10));
    EXPECT_EQ(DS.DFT_Points, 10);
}

TEST_F(Fourier_DFT_Test, Harmonic_At_Half_The_Sample_Count_Is_Not_Doubled) {
    Fill([](double) { return 0.0; });
    for (int p = 0; p < 360; ++p) DS.Cam_Data(1, p) = p % 2 == 0 ? 1.0f : -1.0f;
    ASSERT_TRUE(Do_DFT(0, 360));
    EXPECT_NEAR(DS.FFT_Result(180, 0), 1.0, 1e-12);
    EXPECT_NEAR(DS.FFT_Result(180, 2), 1.0, 1e-12);
    EXPECT_EQ(DS.FFT_Result(179, 2), 0.0);
}

TEST_F(Fourier_DFT_Test, Results_Table_Holds_This_Transform_Only) {
    Fill([](double t) { return std::cos(2 * t); });
    for (int c = 18; c <= 22; ++c) DS.Cam_Data(c, 300) = 9, DS.Cam_Data(c, 0) = 9;
    ASSERT_TRUE(Do_DFT(0, 360));
    EXPECT_FLOAT_EQ(DS.Cam_Data(20, 2), 1.0f);
    EXPECT_FLOAT_EQ(DS.Cam_Data(22, 2), 1.0f);
    // A shorter transform afterwards leaves nothing of the longer one above its harmonics.
    ASSERT_TRUE(Do_DFT(0, 90));
    EXPECT_EQ(DS.DFT_Harmonics, 45);
    for (int c = 18; c <= 22; ++c) {
        EXPECT_EQ(DS.Cam_Data(c, 0), 0.0f) << c;
        EXPECT_EQ(DS.Cam_Data(c, 300), 0.0f) << c;
        EXPECT_EQ(DS.Cam_Data(c, 46), 0.0f) << c;
        EXPECT_EQ(DS.FFT_Result(46, c - 18), 0.0) << c;
    }
    for (int h = 1; h <= 45; ++h)
        for (int c = 18; c <= 22; ++c)
            EXPECT_EQ(DS.Cam_Data(c, h), static_cast<float>(DS.FFT_Result(h, c - 18)));
    // Identical input, identical output.
    const auto first = DS.FFT_Result;
    ASSERT_TRUE(Do_DFT(0, 90));
    EXPECT_EQ(DS.FFT_Result, first);
}

TEST_F(Fourier_DFT_Test, Polydyne_Displacement_Survives_A_Transform) {
    Fill([](double t) { return std::cos(2 * t); });
    DS.Polydyne_Calc = true;
    for (int p = 0; p <= 360; ++p) DS.Cam_Data(22, p) = 0.25f * p;
    ASSERT_TRUE(Do_DFT(0, 360));
    for (int p : {0, 2, 180, 360}) EXPECT_FLOAT_EQ(DS.Cam_Data(22, p), 0.25f * p);
    EXPECT_NEAR(DS.FFT_Result(2, 4), 1.0, 1e-6); // the power is still there for the screen
    EXPECT_FLOAT_EQ(DS.Cam_Data(20, 2), 1.0f);
}

TEST_F(Fourier_DFT_Test, Empty_Range_Or_Missing_Column) {
    Fill([](double t) { return std::cos(2 * t); });
    ASSERT_TRUE(Do_DFT(0, 360));
    ASSERT_TRUE(Do_DFT(50, 50));
    EXPECT_EQ(DS.DFT_Harmonics, 0);
    EXPECT_EQ(DS.Cam_Data(20, 2), 0.0f);
    EXPECT_TRUE(Port->Boxes.empty());

    EXPECT_FALSE(Do_DFT_Column(99, 0, 360));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind(
                  "Error 9   (Subscript out of range)  has occurred in Calc_DFT", 0),
              0u);
    EXPECT_EQ(DS.DFT_Harmonics, 0);
}

TEST_F(Fourier_DFT_Test, Harmonic_Count_And_Segment_Range) {
    EXPECT_EQ(Clamp_Harmonics(200), 180);
    EXPECT_EQ(Clamp_Harmonics(-5), 0);
    EXPECT_EQ(Clamp_Harmonics(15), 15);
    // At a half-degree step a segment from 90 to 210 degrees covers rows 180 to 420.
    DS.Deltatheta = 0.5f;
    DS.Num_Points = 720;
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    DS.Num_Segments = 3;
    DS.Shift[2] = 90;
    DS.Gamma[2] = 210;
    int first = -1, last = -1;
    FFT_Segment_Range(2, first, last);
    EXPECT_EQ(first, 180);
    EXPECT_EQ(last, 420);
    FFT_Segment_Range(0, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 720);
    EXPECT_EQ(Clamp_Harmonics(1000), 360);
}
