// What a user does on the modal screens of the motion input: typing into a box (Enter accepts)
// and a script of steps, each run when the modal screen of its name comes up.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <utility>

inline void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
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
