// The dynamics screens and the Fourier screen are views of the design: a change announced while
// one is on view (an edit on another screen, a unit change, a design opened) is shown at once;
// showing one, Back, Print and Copy change nothing; and the results a screen used to throw away
// itself now fall through the edit of the inputs they rest on, and only when those changed.
#include "print_fixture.h"
#include "shell_fixture.h"

#include "design/design_edits.h"
#include "files/saved_mark.h"
#include "files/screens/frm_fft.h"
#include "state/result_levels.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <array>
#include <filesystem>
#include <string>

using namespace velmora;

namespace {

// What a look must leave as it was: the levels standing, every group of inputs, the saved mark.
struct Design_Snapshot {
    Level_Set Levels;
    std::array<uint64_t, Input_Group_Count> Inputs;
    bool Saved;
    bool operator==(const Design_Snapshot&) const = default;
};

Design_Snapshot Snapshot() {
    Design_Snapshot s{};
    s.Saved = Design_Is_Saved();
    s.Levels = Levels_Held();
    for (int g = 0; g < Input_Group_Count; ++g)
        s.Inputs[static_cast<std::size_t>(g)] = Group_Fingerprint(static_cast<Input_Group>(g));
    return s;
}

class Dynamics_Views : public Shell {
protected:
    void TearDown() override {
        if (FFT) FFT->hide();
        Shell::TearDown();
    }
    // The example's design saved to a file, so the saved mark has something to keep.
    void Save_Example(int index) {
        Home().Run_Example(index);
        std::filesystem::create_directories(Docs);
        Port->Paths = {(Docs / "views.cam").string()};
        ASSERT_TRUE(Home().Save_Design_As("Velmora 9.x"));
        ASSERT_TRUE(Design_Is_Saved());
    }
    // Print Form to a PDF (confirmed) and Copy: neither changes the design.
    void Print_And_Copy(QPushButton* print, QPushButton* copy) {
        QTemporaryDir dir;
        const Scoped_Print_To_Pdf to_pdf(dir.filePath("screen.pdf"));
        Port->Answers = {vbYes};
        Port->Printer_Answers = {true};
        print->click();
        if (copy) copy->click();
        QApplication::processEvents();
    }
    static void Settle() { QApplication::processEvents(); }
    frm_FFT& Fourier() {
        FFT = &FFT_Screen();
        return *FFT;
    }
    static void Choose(QComboBox* box, const QString& text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    frm_FFT* FFT = nullptr;
};

} // namespace

// Showing the Fourier screen, Print, Copy, Back and showing it again keep the transform, every
// input and the saved mark.
TEST_F(Dynamics_Views, Fourier_Looks_Change_Nothing) {
    Save_Example(0);
    frm_FFT& s = Fourier();
    s.show();
    Settle();
    Choose(s.cmb_Var1, "Accel");
    ASSERT_TRUE(DS.FFT_Done);
    ASSERT_TRUE(Design_Is_Saved()); // the transform is a result, not an input
    const Design_Snapshot before = Snapshot();
    const QString power = s.lbl_Power->text();
    Print_And_Copy(s.cmd_Print, s.cmd_Copy);
    EXPECT_EQ(Snapshot(), before);
    s.cmd_Cancel->click();
    EXPECT_EQ(Snapshot(), before);
    s.show();
    Settle();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(s.lbl_Function->text(), "Accel");
    EXPECT_EQ(s.lbl_Power->text(), power);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
}

// A change of the motion made elsewhere while the screen is on view takes the transform away
// (it was of the old motion): the charts empty, the sums blank and Next greys at once.
TEST_F(Dynamics_Views, Fourier_Shows_A_Change_Made_Elsewhere) {
    Home().Run_Example(0);
    frm_FFT& s = Fourier();
    s.show();
    Settle();
    Choose(s.cmb_Var1, "Velocity");
    ASSERT_TRUE(s.cmd_Done->isEnabled());
    ASSERT_FALSE(s.lbl_sum->text().isEmpty());
    Edit_Motion_Program([] { DS.Omega *= 2; });
    Settle();
    EXPECT_FALSE(DS.FFT_Done);
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_EQ(s.lbl_sum->text(), "");
    EXPECT_EQ(s.lbl_Function->text(), "");
    EXPECT_EQ(s.cmb_Var1->currentText(), "");
    for (float v : s.Charts.grf_Plot[2].Sets.at(0).Data) EXPECT_EQ(v, 0.0f);
}

// The range and the function are the transform's inputs: another segment or Clear takes it away,
// the segment it was made over chosen again does not, nor does another harmonic count.
TEST_F(Dynamics_Views, Fourier_Range_And_Function_Fall_Through_The_Edit) {
    Home().Run_Example(0);
    frm_FFT& s = Fourier();
    s.show();
    Settle();
    Choose(s.cmb_Var1, "Displcmnt");
    ASSERT_TRUE(DS.FFT_Done);
    Choose(s.cmb_Segment, s.cmb_Segment->itemText(0)); // the whole cycle, as it was
    EXPECT_TRUE(DS.FFT_Done);
    s.cmb_Harmonics->setEditText("30");
    emit s.cmb_Harmonics->lineEdit()->returnPressed();
    EXPECT_EQ(DS.Num_Harmonics, 30);
    EXPECT_TRUE(DS.FFT_Done);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    Choose(s.cmb_Segment, s.cmb_Segment->itemText(1));
    EXPECT_FALSE(DS.FFT_Done);
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_EQ(DS.FFT_Seg_Choice, One_Segment(1));
    Choose(s.cmb_Var1, "Displcmnt");
    ASSERT_TRUE(DS.FFT_Done);
    Choose(s.cmb_Segment, s.cmb_Segment->itemText(1));
    EXPECT_TRUE(DS.FFT_Done);
    s.cmd_Clear1->click();
    EXPECT_FALSE(DS.FFT_Done);
    EXPECT_EQ(DS.FFT_Var_Text, "");
}
