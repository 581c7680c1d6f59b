// Every number box of every built screen under the one rule: a typed text that is no number, or
// lies outside the box's range, gets a message naming the box and its range, and the box and the
// design keep the last good value. The boxes are found on the screens themselves.
#include "shell_fixture.h"

#include "files/design_file.h"
#include "input/frm_inputdata.h"
#include "platform/number_box.h"
#include "shell/screen_table.h"
#include "sizing/screens/frm_sizecam.h"
#include "state/text_codec.h"
#include "state/typed_number.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

using namespace velmora;

namespace {

// The whole design as its file holds it, without the clock's date and time: a refused entry
// must leave every other line as it was.
std::vector<std::string> Design_Dump() {
    Seq_Writer out;
    WriteFile_8(out, "dump.cam");
    std::vector<std::string> lines;
    std::string line;
    for (char c : out.Text()) {
        if (c != '\n') {
            line += c;
            continue;
        }
        if (line.rfind("\"Date\"", 0) != 0 && line.rfind("\"Time\"", 0) != 0) lines.push_back(line);
        line.clear();
    }
    return lines;
}

// The first line where two dumps differ, empty when they are the same.
std::string First_Difference(const std::vector<std::string>& before,
                             const std::vector<std::string>& after) {
    if (before.size() != after.size())
        return "line count " + std::to_string(before.size()) + " became " +
               std::to_string(after.size());
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            return "line " + std::to_string(i + 1) + ": " + before[i] + " became " + after[i];
    return "";
}

// What a user does: select the box's text, type over it (nothing typed deletes it), leave.
void Type_And_Leave(QLineEdit* box, const QString& text) {
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

// The screens are the program's own, kept for the whole run: shown without taking the focus,
// so no box of theirs is left holding it (and leaving it later) when they are hidden again.
void Show(QDialog& screen) {
    screen.setAttribute(Qt::WA_ShowWithoutActivating);
    screen.show();
}
void Hide(QDialog& screen) {
    screen.hide();
    screen.setAttribute(Qt::WA_ShowWithoutActivating, false);
}

bool Always(const Number_Rule&) {
    return true;
}
bool Not_Empty_Allowed(const Number_Rule& r) {
    return !r.Empty_Allowed;
}
bool Negative_Refused(const Number_Rule& r) {
    return r.Low >= 0;
}
bool Zero_Refused(const Number_Rule& r) {
    return r.Low > 0 || (r.Low == 0 && r.Low_Open);
}

struct Typed_Case {
    const char* Text;
    Number_Format_Kind Format;
    bool (*Applies)(const Number_Rule&);
};

const Typed_Case Cases[] = {
    {"abc", Number_Format_Kind::USA, Always},     {"", Number_Format_Kind::USA, Not_Empty_Allowed},
    {"12abc", Number_Format_Kind::USA, Always},   {"-1", Number_Format_Kind::USA, Negative_Refused},
    {"0", Number_Format_Kind::USA, Zero_Refused}, {"1e39", Number_Format_Kind::USA, Always},
    {"NaN", Number_Format_Kind::USA, Always},     {"1,5", Number_Format_Kind::USA, Always},
    {"1.5", Number_Format_Kind::Europe, Always},
};

// A box a user can type in: shown, enabled and editable. The edit field of a list box counts
// where the list takes a typed number; the others pick an entry of their list.
bool Typable(QLineEdit* box, QWidget* screen) {
    if (!box->isVisibleTo(screen) || !box->isEnabled() || box->isReadOnly()) return false;
    if (qobject_cast<QComboBox*>(box->parentWidget())) return Number_Box_Rule(box) != nullptr;
    return true;
}

class Number_Boxes : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        // The single-dwell example: a sized design with its dynamics, so every screen opens.
        Home().Run_Example(0);
        Port->Boxes.clear();
    }
    void TearDown() override {
        for (const QString& name : Built_Screen_Names()) Hide(*Built_Screen(name));
        Shell::TearDown();
    }
};

TEST_F(Number_Boxes, Every_Box_Refuses_What_It_Cannot_Take) {
    int walked = 0;
    for (const QString& name : Built_Screen_Names()) {
        QDialog* screen = Built_Screen(name);
        ASSERT_NE(screen, nullptr);
        Show(*screen);
        for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
            if (!Typable(box, screen)) continue;
            const std::string where = name.toStdString() + " " + box->objectName().toStdString();
            if (Is_Text_Box(box)) continue;
            const Number_Rule* rule = Number_Box_Rule(box);
            ASSERT_NE(rule, nullptr) << where << " is neither a number box nor a text box";
            const std::string box_name = Number_Box_Name(box).toStdString();
            ASSERT_FALSE(box_name.empty()) << where;
            ++walked;
            for (const Typed_Case& c : Cases) {
                if (!c.Applies(*rule)) continue;
                SCOPED_TRACE(where + " typed \"" + c.Text + "\" under " + Kind_Text(c.Format));
                if (DS.Number_Format != c.Format) {
                    // A user changes the format on the home screen and comes back: the screen
                    // shows its numbers in the new format.
                    DS.Number_Format = c.Format;
                    Hide(*screen);
                    Show(*screen);
                }
                const std::string good = box->text().toStdString();
                if (*c.Text == '\0' && good.empty()) continue; // nothing there to delete
                const std::vector<std::string> design = Design_Dump();
                Port->Boxes.clear();
                Type_And_Leave(box, c.Text);
                const std::string expected = box_name + " must be " + Range_Text(*rule, c.Format);
                EXPECT_EQ(Port->Boxes.empty() ? "" : Port->Boxes[0].Text.substr(0, expected.size()),
                          expected);
                EXPECT_EQ(box->text().toStdString(), good);
                EXPECT_EQ(First_Difference(design, Design_Dump()), "");
            }
            if (DS.Number_Format != Number_Format_Kind::USA) {
                DS.Number_Format = Number_Format_Kind::USA;
                Hide(*screen);
                Show(*screen);
            }
            // The user leaves the box once more as it stands, so the screen, which is kept for
            // the whole run, settles what it noted while the refused texts were typed.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(box, &out);
        }
        Hide(*screen);
    }
    // The walk reached the boxes of the motion program, sizing, dynamics and linkage screens.
    EXPECT_GT(walked, 40);
}

// The count of segments is taken when the box is left: deleting it to type another count puts
// nothing back, and a count beyond the table is refused rather than cut.
TEST_F(Number_Boxes, Segment_Count_Is_Not_Fought_While_Typed) {
    frm_InputData s; // a screen of its own: the program's keeps nothing of this test
    Show(s);
    QLineEdit* box = s.txt_Segmts;
    ASSERT_EQ(DS.Num_Segments, 3);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text().toStdString(), "");
    QTest::keyClicks(box, "2");
    EXPECT_EQ(box->text().toStdString(), "2");
    EXPECT_EQ(DS.Num_Segments, 3);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(DS.Num_Segments, 2);
    EXPECT_TRUE(Port->Boxes.empty());

    Type_And_Leave(box, "25");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "No. Segments must be a whole number from 1 to 20.\n\"25\" is outside that range.");
    EXPECT_EQ(box->text().toStdString(), "2");
    EXPECT_EQ(DS.Num_Segments, 2);
}

// A number typed with grouping marks is read as the format means it and shown as taken; the same
// marks in the other format are refused, never misread.
TEST_F(Number_Boxes, Grouped_Numbers_Are_Read_As_The_Format_Means) {
    frm_SizeCam size;
    Show(size);
    QLineEdit* prime = size.txt_Prime.Edit;
    ASSERT_NE(DS.Prime_Rad, 1234.5f);
    Type_And_Leave(prime, "1,234.5");
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(prime->text().toStdString(), "1234.5");
    EXPECT_EQ(DS.Prime_Rad, 1234.5f);

    DS.Number_Format = Number_Format_Kind::Europe;
    Type_And_Leave(prime, "2.345,25");
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(prime->text().toStdString(), "2345,25");
    EXPECT_EQ(DS.Prime_Rad, 2345.25f);
    Type_And_Leave(prime, "1.5");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(prime->text().toStdString(), "2345,25");
    EXPECT_EQ(DS.Prime_Rad, 2345.25f);
    DS.Number_Format = Number_Format_Kind::USA;
}

} // namespace
