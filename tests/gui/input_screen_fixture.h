// The motion program screen shown on a cleared design, with no box yet recorded, and a program
// of three rows (rise, dwell, fall) entered as a user enters it.
#pragma once

#include "input_spline_script.h"

using namespace velmora;

class Input_Screen_Test : public Program_Screen_Test {
protected:
    void SetUp() override {
        Program_Screen_Test::SetUp();
        Port->Boxes.clear();
    }
    // Row i a modified-sine rise, picked from the lists.
    void Enter_Rise(int i, const char* beta, const char* low, const char* high) {
        frm_InputData& s = *screen;
        Type(s.txt_Beta[i], beta);
        s.cmb_Motion[i]->setCurrentIndex(0);
        s.cmb_Program[i]->setCurrentIndex(0);
        Type(s.txt_Low[i], low);
        Type(s.txt_High[i], high);
    }
    // Rise 0 to 1 over 120, dwell over 60, fall to 0 over 180, both with the modified sine.
    void Enter_Rise_Dwell_Fall(const char* fall_beta = "180") {
        frm_InputData& s = *screen;
        Type(s.txt_Segmts, "3");
        Enter_Rise(0, "120", "0", "1");
        Type(s.txt_Beta[1], "60");
        s.cmb_Motion[1]->setCurrentIndex(3);
        Type(s.txt_Beta[2], fall_beta);
        s.cmb_Motion[2]->setCurrentIndex(1);
        QTest::keyClicks(s.cmb_Program[2]->lineEdit(), "ms"); // the two-letter code
        QTest::mouseClick(s.txt_Low[2], Qt::LeftButton);      // opens the end box
        Type(s.txt_High[2], "0");
    }
    // Calc All opens once the last row is computed.
    void Calc_All() {
        QTest::mouseClick(screen->cmd_CalcSeg[DS.Num_Segments - 1], Qt::LeftButton);
        ASSERT_TRUE(screen->cmd_CalcAll->isEnabled());
        QTest::mouseClick(screen->cmd_CalcAll, Qt::LeftButton);
    }
};
