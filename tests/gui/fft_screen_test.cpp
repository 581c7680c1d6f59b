// The Fourier analysis screen driven as a user would, on a motion whose spectrum is known in
// closed form: S = 10 sin(theta) + 4 cos(3 theta) has, one-sided, harmonic 1 = -10 i (amplitude
// 10, phase -90 degrees) and harmonic 3 = 4 (amplitude 4, phase 0), every other harmonic 0.
#include "plot_gui_fixture.h"

#include "files/screens/frm_fft.h"
#include "platform/graph_widget.h"
#include "platform/run_modal.h"
#include "plots/graph_renderer.h"
#include "plots/recording_canvas.h"
#include "screen_walk_checks.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velmora;

namespace {

class Fft_Screen_Test : public Plot_Gui_Fixture {
protected:
    void SetUp() override {
        Plot_Gui_Fixture::SetUp();
        Fill_Sine(1.0f);
        for (int i = 0; i <= DS.Num_Points; ++i) {
            const double a = i * Deg_To_Rad;
            DS.Cam_Data(1, i) = static_cast<float>(10 * std::sin(a) + 4 * std::cos(3 * a));
        }
        DS.InputData.cmb_Program[0] = "Rise";
        DS.InputData.cmb_Program[1] = "Fall";
        DS.InputData.cmb_Motion[0] = DS.InputData.cmb_Motion[1] = "Cycloidal";
        Screen.show();
        QApplication::processEvents();
        Port->Boxes.clear();
    }
    void Choose(QComboBox* box, const QString& text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    void Type_Enter(QComboBox* box, const QString& text) {
        box->setEditText(text);
        emit box->lineEdit()->returnPressed();
    }
    Graph& Chart(int i) { return Screen.Charts.grf_Plot[i]; }
    frm_FFT Screen;
};

TEST_F(Fft_Screen_Test, Entering_Shows_Empty_Charts_In_Spectral_Lines) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Chart(i).NumPoints(), 16);
        EXPECT_EQ(Chart(i).GraphStyle, 2);
        EXPECT_EQ(Chart(i).GridStyle, 0);
        for (float v : Chart(i).Sets.at(0).Data) EXPECT_EQ(v, 0.0f);
    }
    EXPECT_EQ(Screen.lbl_Power->text(), "");
    EXPECT_EQ(Screen.lbl_sum->text(), "");
    EXPECT_FALSE(Screen.cmd_Done->isEnabled());
    EXPECT_TRUE(Screen.cmd_Print->isEnabled());
    EXPECT_TRUE(Screen.cmd_Copy->isEnabled());
    EXPECT_EQ(Screen.cmb_Var1->currentIndex(), -1);
    EXPECT_EQ(Screen.cmb_Harmonics->count(), 12); // 15 .. 180 at one degree
    EXPECT_EQ(Screen.cmb_Segment->count(), 3);
    EXPECT_FALSE(DS.FFT_Done);
}

TEST_F(Fft_Screen_Test, Transform_Of_The_Displacement_Matches_Its_Closed_Form) {
    Choose(Screen.cmb_Var1, "Displcmnt");
    ASSERT_TRUE(DS.FFT_Done);
    EXPECT_EQ(DS.DFT_Points, 360);
    EXPECT_EQ(Screen.lbl_Function->text(), "Displcmnt");
    EXPECT_EQ(Screen.lbl_Header2->text(), "Fourier Transform of  Displcmnt");
    EXPECT_TRUE(Screen.cmd_Done->isEnabled());
    // Charts: real, imaginary, amplitude, phase; point h + 1 is harmonic h, labelled h.
    struct Case {
        int h;
        float re, im, amp, phase;
    };
    for (const Case& c : {Case{0, 0, 0, 0, 0}, Case{1, 0, -10, 10, -90}, Case{2, 0, 0, 0, 0},
                          Case{3, 4, 0, 4, 0}, Case{15, 0, 0, 0, 0}}) {
        const float expected[] = {c.re, c.im, c.amp, c.phase};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(Chart(i).Sets.at(0).Data[c.h], expected[i], 2e-4) << c.h << " " << i;
            EXPECT_EQ(Chart(i).Sets.at(0).Labels[c.h], std::to_string(c.h));
        }
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Chart(i).NumPoints(), 16);
    EXPECT_NEAR(DS.Cam_Data(20, 1), 10, 2e-4); // the amplitude column of the results table
    // Power 10^2 + 4^2, amplitudes 10 + 4.
    EXPECT_EQ(Screen.lbl_Power->text(), "116.0");
    EXPECT_EQ(Screen.lbl_sum->text(), "14.00");
    const QString unit = QString::fromStdString(DS.Unit_Labels[1]);
    EXPECT_EQ(Screen.lbl_powerunits->text(), "(" + unit + ") ^2");
    EXPECT_EQ(Screen.lbl_sumunits->text(), unit);
    EXPECT_TRUE(Port->Boxes.empty());
}

// The value axes name their units: the coefficients in the displacement's unit, the phase in
// degrees on an axis of -180 to 180. A harmonic the signal does not hold (its magnitude under
// the transform's noise floor, here every one but 1 and 3) has no phase: no bar is drawn for it,
// where its rounding residue once gave bars of 90 degrees as tall as the real ones.
TEST_F(Fft_Screen_Test, Phase_Only_Where_There_Is_Magnitude_On_Axes_Naming_Their_Units) {
    Choose(Screen.cmb_Var1, "Displcmnt");
    ASSERT_TRUE(DS.FFT_Done);
    const std::string unit = DS.Unit_Labels[1];
    const char* names[] = {"Real", "Img", "Mag", "Phs"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Chart(i).LeftTitle, names[i] + (" (" + unit + ")"));
    EXPECT_EQ(Chart(3).LeftTitle, "Phs (deg)");
    const Graph& phase = Chart(3);
    EXPECT_TRUE(phase.Y_Limits);
    EXPECT_EQ(phase.Y_Axis_Min, -180);
    EXPECT_EQ(phase.Y_Axis_Max, 180);
    for (int h = 0; h <= 15; ++h) EXPECT_EQ(phase.Sets[0].Has_Data[h], h == 1 || h == 3) << h;
    Recording_Canvas c(500, 380);
    Render_Graph(phase, c);
    std::vector<std::string> numbers;
    double zero_line = -1;
    for (const Primitive& t : c.Of(Prim_Kind::Text))
        if (t.Text.find_first_not_of("-0123456789") == std::string::npos &&
            c.Text_Centre_X(t) < 60) {
            numbers.push_back(t.Text);
            if (t.Text == "0") zero_line = c.Text_Centre_Y(t);
        }
    EXPECT_EQ(numbers, (std::vector<std::string>{"-180", "-90", "0", "90", "180"}));
    // Sticks rise from the zero line: one, for harmonic 1 (-90 degrees, a quarter of the axis
    // down); harmonic 3's phase is 0, and no other harmonic has one.
    std::vector<double> sticks;
    for (const Primitive& l : c.Of(Prim_Kind::Line))
        if (std::abs(l.X1 - l.X2) < 1e-9 && std::abs(l.Y1 - zero_line) < 1 &&
            std::abs(l.Y1 - l.Y2) > 1)
            sticks.push_back(l.Y2 - l.Y1);
    ASSERT_EQ(sticks.size(), 1u);
    EXPECT_GT(sticks[0], 0); // downwards on the screen
}

TEST_F(Fft_Screen_Test, Harmonic_Count_Redraws_Without_A_New_Transform) {
    Choose(Screen.cmb_Var1, "Displcmnt");
    DS.Cam_Data(1, 0) = 999; // a new transform would change every harmonic
    struct Case {
        QString text;
        int points, tick, label;
    };
    for (const Case& c : {Case{"30", 31, 2, 4}, Case{"10", 11, 1, 2}, Case{"45", 46, 3, 6}}) {
        Type_Enter(Screen.cmb_Harmonics, c.text);
        EXPECT_EQ(Chart(2).NumPoints(), c.points) << c.text.toStdString();
        EXPECT_EQ(Chart(2).TickEvery, c.tick) << c.text.toStdString();
        EXPECT_EQ(Chart(2).LabelEvery, c.label) << c.text.toStdString();
        EXPECT_NEAR(Chart(2).Sets.at(0).Data[1], 10, 2e-4);
    }
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Fft_Screen_Test, Harmonic_Count_Messages) {
    // Before any function: asked to choose one.
    Type_Enter(Screen.cmb_Harmonics, "30");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, " Please select a function for FFT calculation");
    Choose(Screen.cmb_Var1, "Displcmnt");
    Port->Boxes.clear();
    for (const QString bad : {"0", "-5", "abc"}) {
        Type_Enter(Screen.cmb_Harmonics, bad);
        ASSERT_EQ(Port->Boxes.size(), 1u) << bad.toStdString();
        EXPECT_EQ(Port->Boxes[0].Text, " Must set the number of harmonics to a value > 0");
        EXPECT_EQ(Chart(0).NumPoints(), 31); // not redrawn
        Port->Boxes.clear();
    }
    // Above half the points (and above the 16-bit range): held at 180 with the message.
    for (const QString big : {"200", "99999"}) {
        Type_Enter(Screen.cmb_Harmonics, big);
        EXPECT_EQ(DS.Num_Harmonics, 180);
        EXPECT_EQ(Screen.cmb_Harmonics->currentText(), "180");
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text.substr(0, 74),
                  "Number of harmonics cannot exceed 1/2 the number of data points available.");
        EXPECT_EQ(Chart(0).NumPoints(), 181);
        Port->Boxes.clear();
    }
}

TEST_F(Fft_Screen_Test, Segment_Choice_Clears_And_Limits_The_Next_Transform) {
    Choose(Screen.cmb_Var1, "Displcmnt");
    Choose(Screen.cmb_Segment, Screen.cmb_Segment->itemText(2));
    EXPECT_FALSE(DS.FFT_Done);
    EXPECT_EQ(Screen.lbl_Power->text(), "");
    EXPECT_NEAR(Chart(2).Sets.at(0).Data[1], 0, 1e-6);
    EXPECT_EQ(DS.FFT_Seg_Choice, One_Segment(2));
    // The second half alone: 6 sin(2 theta) makes one whole cycle over its 180 points, so it is
    // the window's harmonic 1 (imaginary part -6), whatever the other half holds.
    for (int i = 0; i <= DS.Num_Points; ++i)
        DS.Cam_Data(1, i) = i < 180 ? 50.0f : static_cast<float>(6 * std::sin(2 * i * Deg_To_Rad));
    Choose(Screen.cmb_Var1, "Displcmnt");
    ASSERT_TRUE(DS.FFT_Done);
    EXPECT_EQ(DS.DFT_Points, 180);
    EXPECT_NEAR(Chart(1).Sets.at(0).Data[1], -6, 2e-4);
    EXPECT_NEAR(Chart(2).Sets.at(0).Data[1], 6, 2e-4);
    EXPECT_NEAR(Chart(2).Sets.at(0).Data[2], 0, 2e-4);
}

TEST_F(Fft_Screen_Test, Typed_Name_Outside_The_List_Is_Refused) {
    Type_Enter(Screen.cmb_Var1, "Nonsense");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Please select a variable from the list provided");
    EXPECT_FALSE(DS.FFT_Done);
    Port->Boxes.clear();
    Type_Enter(Screen.cmb_Var1, "");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, " Please select a function for FFT calculation");
}

// Clear takes the function away, and the transform made of it with it; Next and Back leave the
// transform standing, and the screen shown again shows it, function, sums and Next included.
TEST_F(Fft_Screen_Test, Clear_Drops_The_Transform_Next_And_Back_Keep_It) {
    Choose(Screen.cmb_Var1, "Displcmnt");
    const QString power = Screen.lbl_Power->text(), sum = Screen.lbl_sum->text();
    ASSERT_FALSE(power.isEmpty());
    Screen.cmd_Clear1->click();
    EXPECT_FALSE(DS.FFT_Done);
    EXPECT_FALSE(Screen.cmd_Done->isEnabled());
    EXPECT_EQ(Screen.lbl_Power->text(), "");
    EXPECT_EQ(Screen.lbl_sum->text(), "");
    EXPECT_EQ(Screen.cmb_Var1->currentText(), "");
    for (float v : Chart(2).Sets.at(0).Data) EXPECT_EQ(v, 0.0f);
    Choose(Screen.cmb_Var1, "Displcmnt");
    Screen.cmd_Done->click();
    EXPECT_TRUE(DS.FFT_Done);
    EXPECT_FALSE(Screen.isVisible());
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.substr(0, 37), " The FFT of the selected function is ");
    EXPECT_EQ(DS.FFT_Var_Text, "Displcmnt");
    for (QPushButton* leave : {Screen.cmd_Done, Screen.cmd_Cancel}) {
        SCOPED_TRACE(leave->objectName().toStdString());
        Screen.show();
        EXPECT_TRUE(DS.FFT_Done);
        EXPECT_EQ(Screen.cmb_Var1->currentText(), "Displcmnt");
        EXPECT_EQ(Screen.lbl_Function->text(), "Displcmnt");
        EXPECT_TRUE(Screen.cmd_Done->isEnabled());
        EXPECT_EQ(Screen.lbl_Power->text(), power);
        EXPECT_EQ(Screen.lbl_sum->text(), sum);
        EXPECT_NEAR(Chart(2).Sets.at(0).Data[1], 10, 2e-4);
        leave->click();
        EXPECT_TRUE(DS.FFT_Done);
    }
}

// The sums show whole, with their value, at the size the screen is built at (the narrowest it
// shows them): the harmonics scaled by k have power 116 k^2 and amplitude sum 14 k. Past the
// room of the box a sum is written in the scientific form.
TEST_F(Fft_Screen_Test, Sums_Show_Whole_However_Large) {
    const QSize built(790, 632);
    for (const double k : {1.0, 1e3, 1e5, 1e10}) {
        SCOPED_TRACE(k);
        for (int i = 0; i <= DS.Num_Points; ++i) {
            const double a = i * Deg_To_Rad;
            DS.Cam_Data(1, i) = static_cast<float>(k * (10 * std::sin(a) + 4 * std::cos(3 * a)));
        }
        Screen.resize(built);
        Choose(Screen.cmb_Var1, "Displcmnt");
        Settle_Screens();
        ASSERT_EQ(Screen.size(), built);
        for (const Screen_Fault& f : Clipped_Texts(Screen))
            ADD_FAILURE() << f.Widget << ": " << f.What;
        const auto shown = [](const QLabel* box) { return box->text().remove(',').toDouble(); };
        EXPECT_NEAR(shown(Screen.lbl_Power), 116 * k * k, 116 * k * k * 0.01);
        EXPECT_NEAR(shown(Screen.lbl_sum), 14 * k, 14 * k * 0.01);
    }
    EXPECT_EQ(Screen.lbl_Power->text(), "1.16E+22");
    for (const auto& box : Port->Boxes) ADD_FAILURE() << box.Title << ": " << box.Text;
}

} // namespace
