// Copy on the screens whose table is a grid of boxes (the motion program, the boundary
// conditions, the link mass properties): the clipboard takes the picture and the grid as
// tab-separated text under its column headings, rows a user cannot see left out.
#include "input_screen_fixture.h"
#include "link_fixture.h"

#include "input/frm_bounds.h"
#include "linkage/screens/frm_massprop.h"
#include "platform/clipboard.h"

#include <QClipboard>
#include <QMimeData>

using namespace velmora;

namespace {
QStringList Clipboard_Lines() {
    QStringList lines = QApplication::clipboard()->text().split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}
} // namespace

TEST_F(Input_Screen_Test, Copy_Puts_The_Segment_Grid_As_Text_Under_One_Line_Of_Headings) {
    Enter_Rise_Dwell_Fall();
    QApplication::clipboard()->clear();
    QTest::mouseClick(screen->cmd_Copy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->image().size(), screen->size());
    EXPECT_EQ(screen->findChild<QLabel*>("lbl_Note")->text(), Copied_Note(true));

    const QStringList lines = Clipboard_Lines();
    // Three segments: the seventeen hidden rows are not copied, nor the row buttons' captions.
    ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
    const QString unit = QString::fromStdString(DS.Unit_Labels[1]);
    EXPECT_EQ(lines[0],
              "Seg\tBeta (deg)\tMotion\tProgram\tStart (deg)\tEnd (deg)\tStart Position (" + unit +
                  ")\tEnd Position (" + unit + ")");
    struct Row {
        QString Seg, Beta, Motion, Code, Start, End, Low, High;
    };
    // Angles follow from the betas: 0-120, 120-180, 180-360; the positions are those typed.
    const Row rows[] = {{"1", "120", "Rise", "MS", "0", "120", "0", "1"},
                        {"2", "60", "Dwell", "", "120", "180", "1", "1"},
                        {"3", "180", "Fall", "MS", "180", "360", "1", "0"}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(lines[r + 1].toStdString());
        const QStringList cells = lines[r + 1].split('\t');
        ASSERT_GE(cells.size(), 6);
        EXPECT_EQ(cells[0], rows[r].Seg);
        EXPECT_EQ(cells[1].toDouble(), rows[r].Beta.toDouble());
        EXPECT_EQ(cells[2], rows[r].Motion);
        EXPECT_TRUE(cells[3].startsWith(rows[r].Code));
        EXPECT_EQ(cells[4].toDouble(), rows[r].Start.toDouble());
        EXPECT_EQ(cells[5].toDouble(), rows[r].End.toDouble());
        if (rows[r].Motion != "Dwell") {
            ASSERT_EQ(cells.size(), 8);
            EXPECT_EQ(cells[6].toDouble(), rows[r].Low.toDouble());
            EXPECT_EQ(cells[7].toDouble(), rows[r].High.toDouble());
        }
        EXPECT_FALSE(lines[r + 1].contains("Calc") || lines[r + 1].contains("Plot"));
    }
}

class Grid_Copy_Bounds : public Engine_Test {};

TEST_F(Grid_Copy_Bounds, Copy_Puts_The_Conditions_Grid_With_Its_Headings_And_Only_Rows_In_Use) {
    // A 90-degree polynomial rise 0 to 2 after a start at 30 degrees, as the motion program
    // screen hands it over, with one interior condition S = 1 at 45 degrees into the segment.
    Lay_Out({{"D", "DW", 30, 0}, {"P", "PO", 90, 0}, {"D", "DW", 240, 2}});
    DS.Seg = 2;
    frm_Bounds bounds;
    bounds.lbl_Segment->setText("2");
    bounds.lbl_Segangle[0]->setText("30");
    bounds.lbl_Segangle[9]->setText("120");
    bounds.lbl_End->setText("90");
    bounds.Bound(0, 0)->setText("0");
    bounds.Bound(0, 9)->setText("2");
    bounds.show();
    Type(bounds.txt_NoConds, "7");
    for (int r : {0, 9})
        for (int c : {1, 2}) Type(bounds.Bound(c, r), "0");
    Type(bounds.txt_Theta[1], "45");
    Type(bounds.Bound(0, 1), "1");

    QApplication::clipboard()->clear();
    bounds.cmd_Copy->click();
    EXPECT_EQ(QApplication::clipboard()->image().size(), bounds.size());
    const QStringList lines = Clipboard_Lines();
    const QStringList want = {
        "Local Theta (deg)\tGlobal Theta (deg)\tBoundary Condition S\tBoundary Condition "
        "V\tBoundary Condition A\tBoundary Condition J\tBoundary Condition P",
        "\t30\t0\t0\t0", // the segment's start: no local angle, its global one
        "45\t75\t1",     // global = start + local; the seven empty interior rows are left out
        "\t120\t2\t0\t0"};
    EXPECT_EQ(lines, want) << lines.join('|').toStdString();
    bounds.hide();
}

class Grid_Copy_MassProp : public Link_Screens {
protected:
    void TearDown() override {
        MassProp4_Screen().hide();
        Link_Screens::TearDown();
    }
};

TEST_F(Grid_Copy_MassProp, Copy_Puts_One_Column_Per_Link_And_The_Results) {
    Open_Fourbar();
    Screen().cmd_MassProp->click();
    frm_MassProp4& props = MassProp4_Screen();
    ASSERT_TRUE(props.isVisible());
    const std::array<QString, 5> mass = {"", "", "0.5", "0.25", "0.125"};
    for (int j = 2; j <= 4; ++j) {
        props.txt_Mass[j]->setText(mass[j]);
        props.txt_Inertia[j]->setText("0");
        props.txt_DistCG[j]->setText("0");
        props.txt_AngCG[j]->setText("0");
        props.txt_Spring[j]->setText("0");
    }
    props.cmd_Calc->click();
    QApplication::clipboard()->clear();
    props.cmd_Copy->click();
    EXPECT_EQ(QApplication::clipboard()->image().size(), props.size());
    const QStringList lines = Clipboard_Lines();
    ASSERT_GE(lines.size(), 6) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], "Link\tUnits\t2\t3\t4");
    EXPECT_EQ(lines[1], "Mass of Link\t" + props.lbl_MassUnit[0]->text() + "\t0.5\t0.25\t0.125");
    // The results follow, caption, unit and value, as the screen shows them.
    EXPECT_TRUE(
        lines.filter(QRegularExpression("^Effective Mass at Follower\t[^\t]*\t[0-9.]+$")).size() ==
        1)
        << lines.join('|').toStdString();
}
