// The Qt port's pieces that need no user: the dialog filter translation.
#include "platform/qt_ui_port.h"

#include <QString>
#include <gtest/gtest.h>

using namespace velmora;

TEST(Qt_Ui_Port, Filter_Pairs_Become_Qt_Filters) {
    // A description that already shows its patterns keeps them once.
    const struct {
        const char* Filter;
        const char* Qt;
    } cases[] = {
        {"(*.cam)|*.cam", "(*.cam)"},
        {"Velmora (*.cam)|*.cam|All (*.*)|*.*|", "Velmora (*.cam);;All (*.*)"},
        {"Text|*.txt|All|*.*", "Text (*.txt);;All (*.*)"},
        {"Profiles|*.pts;*.txt", "Profiles (*.pts *.txt)"},
        {"|*.dat", "(*.dat)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Qt_Filter_From(c.Filter).toStdString(), c.Qt) << c.Filter;
}
