// Screens that lead on to one another while modal: a screen asked for again while its own modal
// run is still unwinding is shown again once that run ends, never run inside itself; Draw Cam's
// Back to Size Cam and Size Cam's Next land on Draw Cam again.
#include "shell_fixture.h"

#include "platform/run_modal.h"
#include "sizing/screens/frm_animate.h"
#include "sizing/screens/frm_sizecam.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// Collects the toolkit's warnings while it lives (a refused recursive modal run is one).
class Scoped_Warnings {
public:
    Scoped_Warnings() { Previous = qInstallMessageHandler(&Scoped_Warnings::Handle); }
    ~Scoped_Warnings() { qInstallMessageHandler(Previous); }
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg) Seen().push_back(text.toStdString());
    }
    QtMessageHandler Previous;
};

// Runs the steps in turn, each when the screen it waits for is on view, from the event loop of
// whichever modal run is current.
class Script : public QObject {
public:
    struct Step {
        QWidget* Waits_For;
        std::function<void()> Action;
    };
    explicit Script(std::vector<Step> steps) : Steps(std::move(steps)) {
        Poll();
        // A flow that goes wrong would leave a modal run waiting for ever: end it, and the
        // steps not done tell what went wrong.
        Watchdog.setSingleShot(true);
        connect(&Watchdog, &QTimer::timeout, this, [this] {
            Stopped = true;
            for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        });
        Watchdog.start(30000);
    }
    size_t Done = 0;

private:
    // Each look is its own one-shot timer: a repeating timer does not fire again while its
    // handler is still running, and a step's handler runs the next screen's modal loop.
    void Poll() {
        if (Stopped || Done >= Steps.size()) return;
        QTimer::singleShot(5, this, [this] { Poll(); });
        if (!Steps[Done].Waits_For->isVisible()) return;
        const Step step = Steps[Done++];
        step.Action();
    }
    std::vector<Step> Steps;
    QTimer Watchdog;
    bool Stopped = false;
};

class Modal_Flow : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        Scoped_Warnings::Seen().clear();
    }
    // The program's own modal show, not the shell fixture's recorder.
    Scoped_Hook<std::function<void(QDialog&)>> Real_Modal{Show_Screen_Modal,
                                                          [](QDialog& d) { Run_Modal(d); }};
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        Shell::TearDown();
    }
    static bool Recursive_Run_Refused() {
        for (const std::string& w : Scoped_Warnings::Seen())
            if (w.find("Recursive call") != std::string::npos) return true;
        return false;
    }
};

} // namespace

TEST_F(Modal_Flow, Screen_Asked_For_While_Unwinding_Is_Shown_Again_Afterwards) {
    Scoped_Warnings warnings;
    QDialog first, second;
    first.setObjectName("first");
    second.setObjectName("second");
    int first_shown = 0;
    std::vector<std::string> order;
    Script script({
        // The first screen hides itself and leads on to the second, as a Back button does.
        {&first,
         [&] {
             ++first_shown;
             order.push_back("first");
             first.hide();
             Run_Modal(second);
             order.push_back("second ended");
         }},
        // The second leads back to the first while the first's run is still on the stack.
        {&second,
         [&] {
             order.push_back("second");
             second.hide();
             Run_Modal(first);
         }},
        {&first,
         [&] {
             ++first_shown;
             order.push_back("first again");
             first.hide();
         }},
    });
    Run_Modal(first);
    EXPECT_EQ(script.Done, 3u);
    EXPECT_EQ(first_shown, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "second ended", "first again"}));
    EXPECT_FALSE(Modal_Running(first));
    EXPECT_FALSE(Modal_Running(second));
    EXPECT_FALSE(Recursive_Run_Refused());
}

TEST_F(Modal_Flow, Size_Cam_Next_Reached_From_Draw_Cam_Back_Lands_On_Draw_Cam) {
    Scoped_Warnings warnings;
    DS.File_Saved = true;
    {
        // The example opens Draw Cam at its end: here that is left out.
        Scoped_Hook<std::function<void(QDialog&)>> quiet{Show_Screen_Modal, [](QDialog&) {}};
        Home().Run_Example(0);
    }
    ASSERT_TRUE(DS.Sized);
    DS.Animate_First = true; // no export hint on the way

    frm_Animate& draw = Animate_Screen();
    frm_SizeCam& size = SizeCam_Screen();
    bool landed_on_draw_cam = false;
    Script script({
        {&draw, [&] { draw.cmd_Back_Click(); }},
        {&size, [&] { size.cmd_Done_Click(); }},
        {&draw,
         [&] {
             landed_on_draw_cam = true;
             draw.hide();
         }},
    });
    Home().Open_Screen("frm_Animate");
    EXPECT_TRUE(landed_on_draw_cam);
    EXPECT_EQ(script.Done, 3u);
    EXPECT_FALSE(draw.isVisible());
    EXPECT_FALSE(Recursive_Run_Refused());
}
