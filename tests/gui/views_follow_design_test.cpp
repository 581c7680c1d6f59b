// Screens show the design as it is now, whatever path led to them: the size-cam data panels after
// a new calculation, the drawing screen's follower box after a design is opened, the cam picture
// and buttons through a print, the motion rows' gating after an example or File > New.
#include "print_fixture.h"
#include "shell_fixture.h"
#include "support/typing.h"

#include "input/frm_inputdata.h"
#include "platform/canvas_widget.h"
#include "plots/recording_canvas.h"
#include "screen_walk_checks.h"
#include "shell/file_menu.h"
#include "sizing/screens/frm_animate.h"
#include "sizing/screens/frm_sizecam.h"
#include "state/numeric.h"
#include "state/text_codec.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

using namespace velmora;

namespace {

class Views_Follow_Design : public Shell {
protected:
    void TearDown() override {
        if (SizeCam_Screen_Exists()) {
            frm_SizeCam& s = SizeCam_Screen();
            s.Pang_Picture = &s.pct_Pang->Surface();
            s.Radcurv_Picture = &s.pct_Radcurv->Surface();
            s.hide();
        }
        Shell::TearDown();
    }
    // What a user does: types the text, then leaves the box.
    static void Type(Model_Box& box, const QString& text) { Enter_Text(box.Edit, text); }
    // The pressure-angle panel's lines as Show Data printed them last.
    static std::string Panel_Text(const Recording_Canvas& c) {
        std::string all;
        for (const Primitive& p : c.Of(Prim_Kind::Text)) all += p.Text + "|";
        return all;
    }
    // The extremes the design holds now, as the panel prints them.
    static std::string Extremes() {
        return CStr(FNRound(DS.Phi_Max, 2)) + "/" + CStr(FNRound(DS.Phi_Min, 2));
    }
    static bool Panel_Shows_Design(const Recording_Canvas& c) {
        const std::string text = Panel_Text(c);
        return text.find(CStr(FNRound(DS.Phi_Max, 2))) != std::string::npos &&
               text.find(CStr(FNRound(DS.Phi_Min, 2))) != std::string::npos;
    }
    frm_SizeCam& Size_Cam_With_Recorded_Panels() {
        frm_SizeCam& s = SizeCam_Screen();
        s.Pang_Picture = &Pang;
        s.Radcurv_Picture = &Radcurv;
        s.show();
        return s;
    }
    Recording_Canvas Pang{600, 200}, Radcurv{600, 200};
};

} // namespace

// The data panels on show follow every calculation: a new offset, then the flat-faced and the
// oscillating follower, each calculated with the panels on view.
TEST_F(Views_Follow_Design, Size_Cam_Data_Panels_Follow_Each_Calculation) {
    Home().Run_Example(0); // single dwell, offset translating roller
    frm_SizeCam& s = Size_Cam_With_Recorded_Panels();
    s.cmd_Calc->click();
    s.cmd_ShowData->click();
    ASSERT_TRUE(Panel_Shows_Design(Pang)) << Panel_Text(Pang);
    const std::string first = Extremes();

    Type(s.txt_Offset, "0");
    s.cmd_Calc->click();
    ASSERT_NE(Extremes(), first); // no offset: the extremes change
    // A centred translating roller leans as much on the rise as on the fall.
    EXPECT_NEAR(DS.Phi_Max, -DS.Phi_Min, 0.05);
    EXPECT_TRUE(Panel_Shows_Design(Pang)) << Extremes() << " vs " << Panel_Text(Pang);

    auto switch_and_calculate = [&](QRadioButton* kind) {
        SCOPED_TRACE(kind->objectName().toStdString());
        const std::string before = Extremes();
        kind->click();
        s.cmd_Calc->click();
        ASSERT_TRUE(s.cmd_ShowData->isEnabled());
        EXPECT_NE(Extremes(), before);
        EXPECT_TRUE(Panel_Shows_Design(Pang)) << Extremes() << " vs " << Panel_Text(Pang);
    };
    switch_and_calculate(s.opt_Foltype.Buttons[1]); // flat-faced
    switch_and_calculate(s.opt_Foltype.Buttons[0]);
    s.hide();

    Port->Answers = {vbNo};
    Home().Run_Example(4); // oscillating roller
    ASSERT_FALSE(DS.Translating);
    s.show();
    s.cmd_Calc->click();
    s.cmd_ShowData->click();
    ASSERT_TRUE(Panel_Shows_Design(Pang)) << Panel_Text(Pang);
    switch_and_calculate(s.opt_Foltype.Buttons[1]);
}

// A change not yet calculated leaves no old numbers on view: the panels are cleared with the
// picture until Calculate.
TEST_F(Views_Follow_Design, Size_Cam_Data_Panels_Clear_On_An_Uncalculated_Change) {
    Home().Run_Example(0);
    frm_SizeCam& s = Size_Cam_With_Recorded_Panels();
    s.cmd_Calc->click();
    s.cmd_ShowData->click();
    ASSERT_FALSE(Panel_Text(Pang).empty());
    Type(s.txt_Offset, "0");
    EXPECT_FALSE(s.cmd_ShowData->isEnabled());
    EXPECT_EQ(Panel_Text(Pang), "");
}

// Leaving a box without changing it (as when the print confirmation or the print dialog takes
// the focus) is no entry: Print Form keeps the cam on view, the buttons open and the cam printed.
TEST_F(Views_Follow_Design, Size_Cam_Print_Form_Keeps_The_Cam_And_Its_Buttons) {
    Home().Run_Example(0);
    frm_SizeCam& s = SizeCam_Screen();
    s.show();
    s.cmd_Calc->click();
    ASSERT_TRUE(s.cmd_Done->isEnabled());
    QApplication::processEvents();
    const std::vector<QPushButton*> open = {s.cmd_Done, s.cmd_ShowCam, s.cmd_ShowData, s.cmd_Copy,
                                            s.cmd_PrintForm};
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sizecam.pdf");
    const Scoped_Print_To_Pdf to_pdf(pdf);
    for (Model_Box* box : {&s.txt_Offset, &s.txt_Prime, &s.txt_folwrangle, &s.txt_Follower}) {
        SCOPED_TRACE(box->Edit->objectName().toStdString());
        // The box had the focus; the confirmation takes it.
        emit box->Edit->editingFinished();
        Port->Answers = {vbYes};
        Port->Printer_Answers = {true};
        s.cmd_PrintForm->click();
        for (QPushButton* b : open) EXPECT_TRUE(b->isEnabled()) << Widget_Name(*b);
        const auto blank = Blank_Pictures(s);
        EXPECT_EQ(std::count(blank.begin(), blank.end(), "pct_Cam"), 0);
    }
    EXPECT_GT(Pdf_Ink(pdf), 0.01); // the cam and the screen's boxes, not the boxes alone
}

// The drawing screen's follower box shows the follower of the design on view: a design named at
// start, and a design opened after an example of another follower, without Size Cam between.
TEST_F(Views_Follow_Design, Draw_Cam_Follower_Box_After_Opening_A_Design) {
    Home().Run_Example(4); // oscillating roller, inches
    const float radius = DS.Follow_Rad;
    ASSERT_GT(radius, 0.0f);
    const std::string path = Save_In_Docs("follower.cam");
    ASSERT_FALSE(path.empty());

    // Named at start.
    Home().hide();
    Reset_Design_State_For_Test();
    Main_Values();
    Initialize();
    DS.Program_Title = Build_Program_Title();
    Open_Clicked_File(path);
    ASSERT_FLOAT_EQ(DS.Follow_Rad, radius);
    frm_Animate& draw = Animate_Screen();
    draw.show();
    EXPECT_EQ(draw.txt_follower->text().toStdString(), FNRoundStr(radius, 3));
    draw.hide();

    // An example of another follower, then File > Open.
    Port->Answers = {vbNo};
    Home().Run_Example(0);
    ASSERT_NE(DS.Follow_Rad, radius);
    Port->Answers = {vbNo};
    Port->Paths = {path};
    Home().Open_Design();
    ASSERT_FLOAT_EQ(DS.Follow_Rad, radius);
    draw.show();
    EXPECT_EQ(draw.txt_follower->text().toStdString(), FNRoundStr(radius, 3));
    draw.hide();
}

// The motion rows are entered as the design holds them each time the screen opens: an example's
// rows open at once; after File > New only the first beta box is open, as after a fresh start.
TEST_F(Views_Follow_Design, Motion_Rows_Follow_The_Design_On_Opening) {
    auto open_input = [this]() -> frm_InputData& {
        Opened.clear();
        Shown.clear();
        Home().Activate();
        Home().cmd_Input->click();
        EXPECT_EQ(Opened, std::vector<std::string>{"frm_InputData"});
        auto& input = static_cast<frm_InputData&>(*Shown.back());
        input.show();
        return input;
    };
    auto gating = [](const frm_InputData& s) {
        std::vector<bool> g;
        for (int i = 0; i < 4; ++i)
            for (QWidget* w : std::initializer_list<QWidget*>{s.cmb_Motion[i], s.cmb_Program[i],
                                                              s.txt_Low[i], s.txt_High[i]})
                g.push_back(w->isEnabled());
        return g;
    };
    const std::vector<bool> fresh = gating(open_input());
    for (bool enabled : fresh) EXPECT_FALSE(enabled);
    Input_Data_Screen().hide();

    Home().Run_Example(0); // rise, fall, dwell
    frm_InputData& input = open_input();
    ASSERT_EQ(DS.Num_Segments, 3);
    for (int i = 0; i < DS.Num_Segments; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(input.cmb_Motion[i]->isEnabled());
        EXPECT_TRUE(input.txt_Low[i]->isEnabled());
        // The rise and the fall take a program and an end; the dwell's end is its start.
        EXPECT_EQ(input.cmb_Program[i]->isEnabled(), i != 2);
        EXPECT_EQ(input.txt_High[i]->isEnabled(), i != 2);
    }
    input.hide();

    Port->Answers = {vbNo};
    Home().New_Design();
    EXPECT_EQ(gating(open_input()), fresh);
    Input_Data_Screen().hide();
}

// A follower kind picked by the user after the design was opened (or the motion program looked
// at) is an entry: the sizing on view is the other follower's, so Calculate is asked for again.
TEST_F(Views_Follow_Design, Size_Cam_Follower_Switch_After_An_Open_Asks_For_Calculate) {
    Home().Run_Example(2); // flat-faced follower
    ASSERT_EQ(DS.Followtype, Follower_Type::Flat);
    const std::string path = Save_In_Docs("flat.cam");
    ASSERT_FALSE(path.empty());
    Port->Answers = {vbNo};
    Port->Paths = {path};
    Home().Open_Design();
    ASSERT_TRUE(DS.Sized);
    frm_SizeCam& s = SizeCam_Screen();
    s.show();
    ASSERT_TRUE(s.cmd_ShowData->isEnabled());
    s.opt_Foltype.Buttons[0]->click(); // roller
    EXPECT_EQ(DS.Followtype, Follower_Type::Roller);
    EXPECT_TRUE(s.cmd_Calc->isEnabled());
    EXPECT_FALSE(s.cmd_ShowData->isEnabled());
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    s.cmd_Calc->click();
    ASSERT_TRUE(s.cmd_ShowData->isEnabled());
    s.opt_Foltype.Buttons[1]->click(); // and back to the flat face
    EXPECT_TRUE(s.cmd_Calc->isEnabled());
    s.cmd_Calc->click();
    // A flat face meets the cam square: no pressure angle anywhere.
    for (int p = 0; p <= DS.Num_Points; p += 10) EXPECT_EQ(DS.Cam_Data(5, p), 0.0f) << p;
}
