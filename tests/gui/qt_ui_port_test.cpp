// The Qt port's pieces that need no user: the dialog filter translation.
#include "platform/qt_ui_port.h"

#include <QString>
#include <gtest/gtest.h>

TEST(Qt_Ui_Port, Filter_Pairs_Become_Qt_Filters) {
    EXPECT_EQ(Qt_Filter_From("(*.cam)|*.cam").toStdString(), "(*.cam) (*.cam)");
    EXPECT_EQ(Qt_Filter_From("Text (*.txt)|*.txt|All|*.*").toStdString(),
              "Text (*.txt) (*.txt);;All (*.*)");
}
