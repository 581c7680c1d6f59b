// The motion program screen driven as a user drives it: typing in the boxes and picking from the
// lists, Calc All, Next; the table it computes against the engine's own computation of the same
// program, refused entries, and decimal commas under "Europe".
#include "input_screen_fixture.h"

#include "engine/program_codes.h"
#include "engine/segment_driver.h"
#include "state/constants.h"

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace velmora;

TEST_F(Input_Screen_Test, Typed_Program_Computes_As_The_Engine_Does) {
    Enter_Rise_Dwell_Fall();
    frm_InputData& s = *screen;
    EXPECT_EQ(s.txt_Low[1]->text(), "1"); // carried from row 1's end, kept by the dwell
    EXPECT_EQ(s.txt_High[1]->text(), "1");
    EXPECT_EQ(s.txt_Low[2]->text(), "1");
    EXPECT_EQ(s.cmb_Program[1]->currentText(), "DW - Dwell");
    EXPECT_EQ(s.cmb_Program[2]->currentText(), "MS - Mod Sine");
    EXPECT_EQ(s.lbl_End[2]->text(), "360.");
    EXPECT_FALSE(s.cmd_Done->isEnabled()); // end positions typed, nothing computed yet

    Calc_All();
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(DS.SegDone[i]);
        EXPECT_FALSE(s.cmd_CalcSeg[i]->isEnabled());
        EXPECT_TRUE(s.cmd_PlotSeg[i]->isEnabled());
    }
    // Modified sine: half the lift at mid-rise, peak velocity 1.76 h / beta (per radian).
    EXPECT_NEAR(DS.Cam_Data(1, 60), 0.5, 1e-5);
    EXPECT_NEAR(DS.Cam_Data(2, 60), 1.76 / (120 * Deg_To_Rad) * DS.Omega, 2e-3); // per second
    EXPECT_NEAR(DS.Cam_Data(1, 150), 1.0, 1e-6);
    EXPECT_NEAR(DS.Cam_Data(1, 270), 0.5, 1e-5);
    std::vector<float> shown;
    for (int p = 0; p <= 360; ++p)
        for (int c = 1; c <= 4; ++c) shown.push_back(DS.Cam_Data(c, p));

    // The same program straight through the engine.
    const struct {
        float beta;
        Motion_Kind kind;
        int entry;
        float low, high;
    } rows[] = {{120, Motion_Kind::Rise, 0, 0, 1},
                {60, Motion_Kind::Dwell, 10, 1, 1},
                {180, Motion_Kind::Fall, 0, 1, 0}};
    for (int p = 0; p <= 360; ++p)
        for (int c = 1; c <= 4; ++c) DS.Cam_Data(c, p) = -99;
    for (int seg = 1; seg <= 3; ++seg) {
        const auto& r = rows[seg - 1];
        DS.Beta_Deg[seg] = r.beta;
        DS.Beta_Rad[seg] = static_cast<float>(r.beta / 57.29577950560105);
        DS.Rise_Fall_Dwell[seg] = r.kind;
        Apply_Program(DS, seg, r.entry);
    }
    for (int seg = 1; seg <= 3; ++seg) {
        const auto& r = rows[seg - 1];
        DS.Seg = seg;
        Segment_Start_Angles();
        DS.Total_Displacement[seg] = seg == 2 ? r.high : std::fabs(r.high - r.low);
        DS.Lift = DS.Total_Displacement[seg];
        DS.Base_Shift[seg] = seg == 1 ? r.low : seg == 3 ? r.high : 0.0f;
        ASSERT_TRUE(Calc_Segment(seg));
    }
    std::size_t k = 0;
    for (int p = 0; p <= 360; ++p)
        for (int c = 1; c <= 4; ++c) ASSERT_EQ(shown[k++], DS.Cam_Data(c, p)) << p << " " << c;
}

TEST_F(Input_Screen_Test, Next_Stamps_The_Design_And_Finds_The_Lift) {
    Enter_Rise_Dwell_Fall();
    Calc_All();
    int reports = 0;
    screen->Show_Continuity = [&] { ++reports; };
    const int design = DS.Design_No;
    QTest::mouseClick(screen->cmd_Done, Qt::LeftButton);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(DS.Design_No, design); // the first design of a run keeps its number, No. 1
    EXPECT_TRUE(DS.Calculated);
    EXPECT_FALSE(DS.Sized);
    EXPECT_NEAR(DS.MaxLift, 1.0, 1e-6);
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(Input_Screen_Test, Refused_Entries_Keep_The_Last_Good_Value) {
    frm_InputData& s = *screen;
    Type(s.txt_Segmts, "3");
    Type(s.txt_Beta[0], "400");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "Beta 1 must be a number from 0 to 360.\n\"400\" is outside that range.");
    EXPECT_EQ(s.txt_Beta[0]->text(), "");
    EXPECT_FALSE(s.cmb_Motion[0]->isEnabled());
    EXPECT_EQ(DS.Beta_Deg[1], 0.0f);

    Type(s.txt_Beta[0], "120");
    s.cmb_Motion[0]->setCurrentIndex(0);
    s.cmb_Program[0]->setCurrentIndex(0);
    Type(s.txt_Low[0], "0.25");
    Port->Boxes.clear();
    Type(s.txt_Low[0], "abc");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(s.txt_Low[0]->text(), "0.25");
    EXPECT_EQ(DS.Seg_Low_Text[1], "0.25");

    // A segment count beyond the table, or no count at all, is refused: the count stays.
    for (const char* typed : {"25", "x"}) {
        Type(s.txt_Segmts, typed);
        EXPECT_EQ(s.txt_Segmts->text(), "3");
        EXPECT_EQ(DS.Num_Segments, 3);
        EXPECT_TRUE(s.txt_Beta[2]->isVisibleTo(&s));
        EXPECT_FALSE(s.txt_Beta[3]->isVisibleTo(&s));
    }
}

// A count erased and retyped out of range, or left empty, is refused on Enter; left so by Back,
// the screen opened again reads the design's count, not the refused text.
TEST_F(Input_Screen_Test, A_Refused_Segment_Count_Reads_Back_Its_Last_Good_Value) {
    frm_InputData& s = *screen;
    QApplication::setActiveWindow(&s);
    Type(s.txt_Segmts, "3");
    for (const char* typed : {"25", "0", "", "2.5"})
        for (const bool by_back : {false, true}) {
            SCOPED_TRACE(std::string(typed) + (by_back ? " Back" : " Enter"));
            s.txt_Segmts->setFocus();
            s.txt_Segmts->selectAll();
            QTest::keyClick(s.txt_Segmts, Qt::Key_Backspace);
            QTest::keyClicks(s.txt_Segmts, typed);
            if (by_back) {
                s.cmd_Cancel->click();
            } else {
                QTest::keyClick(s.txt_Segmts, Qt::Key_Return);
                EXPECT_EQ(s.txt_Segmts->text(), "3");
                s.hide();
            }
            EXPECT_EQ(DS.Num_Segments, 3);
            s.show();
            EXPECT_EQ(s.txt_Segmts->text(), "3");
        }
}

TEST_F(Input_Screen_Test, A_Program_Short_Of_A_Cycle_Is_Refused) {
    Enter_Rise_Dwell_Fall("170");
    Port->Boxes.clear();
    Calc_All();
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Cam must contain exactly 360 degrees");
    EXPECT_FALSE(DS.SegDone[0]);
    EXPECT_FALSE(screen->cmd_Done->isEnabled());
}

TEST_F(Input_Screen_Test, An_Edit_Of_A_Computed_Row_Withdraws_Next) {
    Enter_Rise_Dwell_Fall();
    Calc_All();
    ASSERT_TRUE(screen->cmd_Done->isEnabled());
    Type(screen->txt_High[0], "2");
    EXPECT_FALSE(DS.SegDone[0]);
    EXPECT_TRUE(screen->cmd_CalcSeg[0]->isEnabled());
    EXPECT_FALSE(screen->cmd_PlotSeg[0]->isEnabled());
    EXPECT_FALSE(screen->cmd_Done->isEnabled());
    QTest::mouseClick(screen->cmd_CalcSeg[0], Qt::LeftButton);
    EXPECT_FALSE(screen->cmd_Done->isEnabled()); // row 2 took the new start and waits too
}

TEST_F(Input_Screen_Test, Europe_Shows_And_Reads_Decimal_Commas) {
    DS.Number_Format = Number_Format_Kind::Europe;
    frm_InputData& s = *screen;
    Type(s.txt_Segmts, "2");
    Type(s.txt_Beta[0], "90,25");
    EXPECT_EQ(DS.Beta_Deg[1], 90.25f);
    s.cmb_Motion[0]->setCurrentIndex(0);
    s.cmb_Program[0]->setCurrentIndex(0);
    Type(s.txt_Low[0], "0,5");
    Type(s.txt_High[0], "1,25");
    EXPECT_EQ(DS.Seg_Low_Text[1], "0.5");
    EXPECT_EQ(DS.Seg_High_Text[1], "1.25");
    EXPECT_EQ(s.txt_Low[1]->text(), "1,25");
    EXPECT_EQ(s.lbl_End[0]->text(), "90,"); // whole degrees at a 1-degree step
}

// The count and speed boxes are number boxes, not the width of the window, and the position
// unit stands beside its heading over the start column, not alone over the end column.
TEST_F(Input_Screen_Test, Count_And_Speed_Boxes_Are_Number_Sized_And_The_Unit_Heads_Position) {
    frm_InputData& s = *screen;
    for (QSize size : {QSize(1280, 1024), QSize(1920, 1080)}) {
        s.resize(size);
        QApplication::processEvents();
        const int digit = s.txt_Segmts->fontMetrics().horizontalAdvance('0');
        for (QLineEdit* box : {s.txt_Segmts, s.txt_Omega}) {
            EXPECT_LE(box->width(), 14 * digit) << box->objectName().toStdString();
            EXPECT_GE(box->width(), 6 * digit) << box->objectName().toStdString();
        }
        const QRect unit = s.lbl_Unit->geometry(), heading = s.lbl_Function->geometry();
        EXPECT_FALSE(s.lbl_Unit->text().isEmpty());
        EXPECT_LT(unit.left(), s.txt_High[0]->geometry().left());
        EXPECT_GE(unit.left(), heading.right());
        EXPECT_LE(unit.left() - heading.right(), 2 * digit);
    }
}

// The segment table's columns are as wide as what they hold, at every size: a list shows its
// longest entry whole beside its arrow ("DH - Double Harmonic", the motions), a box a number of
// its kind whole and little more (Beta no wider than the program list), and the room left over
// goes to the right of the rows, not into a box.
TEST_F(Input_Screen_Test, Table_Columns_Are_Sized_By_What_They_Hold) {
    frm_InputData& s = *screen;
    for (QSize size : {QSize(790, 632), QSize(1280, 1024), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        s.resize(size);
        QApplication::processEvents();
        for (QComboBox* list : {s.cmb_Motion[0], s.cmb_Program[0]}) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = true;
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            int widest = 0;
            for (int e = 0; e < list->count(); ++e)
                widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(e)));
            EXPECT_GE(field.width(), widest) << list->objectName().toStdString();
            EXPECT_LE(list->width(), widest + 80) << list->objectName().toStdString();
        }
        ASSERT_GE(s.cmb_Program[0]->findText("DH - Double Harmonic"), 0);
        const int digit = s.txt_Beta[0]->fontMetrics().horizontalAdvance('0');
        for (QLineEdit* box : {s.txt_Beta[0], s.txt_Low[0], s.txt_High[0]}) {
            EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance("360.000"));
            EXPECT_LE(box->width(), 14 * digit) << box->objectName().toStdString();
        }
        EXPECT_LT(s.txt_Beta[0]->width(), s.cmb_Program[0]->width());
        // The last column (Print) ends well inside a wide window: the room is left over.
        if (size.width() >= 1280) {
            EXPECT_LT(s.cmd_PrntSeg[0]->geometry().right(), s.width() - 100);
        }
    }
}
