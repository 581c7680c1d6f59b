// What a user does on the screens of the motion input (typing into a box: support/typing.h): a
// five-segment program typed on the motion program screen, a script of steps each run when the
// modal screen of its name comes up; and the texts a report drew on a recording picture.
#pragma once

#include "engine/clear_segments.h"
#include "engine/engine_fixture.h"
#include "input/frm_inputdata.h"
#include "plots/recording_canvas.h"
#include "support/typing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace velmora;

// The motion program screen shown on a cleared design.
class Program_Screen_Test : public Engine_Test {
protected:
    void SetUp() override {
        Engine_Test::SetUp();
        Clear_All();
        screen = std::make_unique<frm_InputData>();
        screen->show();
    }
    void TearDown() override {
        screen.reset();
        Engine_Test::TearDown();
    }
    std::unique_ptr<frm_InputData> screen;
};

// Rise 0-90 and dwell 90-135 at 1, polynomial 135-180 down to 0.5, B-spline 180-270 down to
// 0.2, fall 270-360 to 0 (modified sine for the rise and the fall).
inline void Type_Five_Segment_Program(frm_InputData& s) {
    Type(s.txt_Segmts, "5");
    Type(s.txt_Beta[0], "90");
    s.cmb_Motion[0]->setCurrentIndex(0);
    s.cmb_Program[0]->setCurrentIndex(0);
    Type(s.txt_Low[0], "0");
    Type(s.txt_High[0], "1");
    Type(s.txt_Beta[1], "45");
    s.cmb_Motion[1]->setCurrentIndex(3);
    Type(s.txt_Beta[2], "45");
    QTest::keyClicks(s.cmb_Motion[2]->lineEdit(), "p");
    EXPECT_EQ(s.cmb_Program[2]->currentText(), "PO - Polynomial");
    Type(s.txt_High[2], "0.5");
    Type(s.txt_Beta[3], "90");
    s.cmb_Motion[3]->setCurrentIndex(4);
    EXPECT_EQ(s.txt_Low[3]->text(), "0.5");
    Type(s.txt_High[3], "0.2");
    Type(s.txt_Beta[4], "90");
    s.cmb_Motion[4]->setCurrentIndex(1);
    s.cmb_Program[4]->setCurrentIndex(0);
    QTest::mouseClick(s.txt_Low[4], Qt::LeftButton);
    Type(s.txt_High[4], "0");
}

// The texts drawn on a picture since its last clear, in drawing order.
inline std::vector<std::string> Texts(const Recording_Canvas& c) {
    std::vector<std::string> texts;
    for (const Primitive& p : c.Of(Prim_Kind::Text)) texts.push_back(p.Text);
    return texts;
}
inline bool Has_Line(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// Acts on modal screens as they open: each step waits for the screen of its name.
class Modal_Script {
public:
    void Then(const char* screen, std::function<void(QWidget*)> step) {
        Steps.push_back({screen, std::move(step)});
    }
    Modal_Script() {
        Timer.setInterval(5);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || Steps.empty() || w->objectName() != Steps.front().first) return;
            // Taken off the queue first, and run from a timer of its own: a step that opens the
            // next screen runs nested in it while this timer keeps watching.
            auto step = std::move(Steps.front().second);
            Steps.pop_front();
            QTimer::singleShot(0, w, [step, w] { step(w); });
        });
        Timer.start();
    }
    std::deque<std::pair<QString, std::function<void(QWidget*)>>> Steps;

private:
    QTimer Timer;
};
