// The screens' test runner: a QApplication (offscreen), unless gtest is only listing tests. After
// every test the screens it made are dropped, the program-wide hooks are put back as they were
// made (Reset_Program_Hooks) and the design state is fresh, so the tests pass in any order in one
// process.
#include "platform/control_names.h"
#include "platform/screen_instances.h"
#include "state/design_state.h"
#include "state/program_hooks.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

using namespace velmora;

namespace {
// The offscreen platform says on every window shown that it cannot pass size hints or raise a
// window; hundreds of such lines would bury a real report in the run's output.
QtMessageHandler Default_Handler = nullptr;
void Quiet_Offscreen_Lines(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith("This plugin does not support propagateSizeHints()") ||
        text.startsWith("This plugin does not support raise()"))
        return;
    Default_Handler(type, context, text);
}

class Fresh_Screens : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& info) override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        Forget_All_Screens();
        QApplication::processEvents();
        // A window that outlives its test must not act in the next one: its deferred redraw
        // would run on another test's design and speak through another test's port.
        for (QWidget* w : QApplication::topLevelWidgets())
            for (QTimer* t : w->findChildren<QTimer*>())
                if (t->isActive()) {
                    std::fprintf(stderr, "%s.%s left %s %s with a running timer\n",
                                 info.test_suite_name(), info.name(), w->metaObject()->className(),
                                 qPrintable(w->objectName()));
                    t->stop();
                }
        Reset_Program_Hooks();
        Reset_Design_State_For_Test();
    }
};
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) listing = true;
    if (listing) return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    Default_Handler = qInstallMessageHandler(Quiet_Offscreen_Lines);
    QApplication app(argc, argv);
    // As the program does at its start: the screens' controls are named as they are shown.
    Install_Control_Names();
    ::testing::UnitTest::GetInstance()->listeners().Append(new Fresh_Screens);
    const int failed = RUN_ALL_TESTS();
    Forget_All_Screens(); // before the application object goes
    return failed;
}
