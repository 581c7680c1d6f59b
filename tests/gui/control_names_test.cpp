// The names a screen reader speaks for the controls: on every screen each control is spoken by a
// caption (never by its code name, never by none), and the caption is the one the user sees with
// the control: its label in the row, the heading of its column, the frame it stands in alone.
#include "shell_fixture.h"

#include "platform/control_names.h"
#include "platform/screen_caption.h"
#include "plots/screens/chart_plot_window.h"
#include "shell/form_captions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>

using namespace velmora;

namespace {

// A spoken name a user would not say: empty, the widget's object name, a prefix joined by an
// underscore ("cmb_Var1"), or a word with a number stuck on ("Text1").
bool Unspeakable(const QString& name, const QWidget& w) {
    static const QRegularExpression code("_|^[A-Z][a-z]+[0-9]+$");
    return name.trimmed().isEmpty() || name == w.objectName() || code.match(name).hasMatch();
}

// What takes input, as a user meets it: the box inside a list or number box is that control.
bool Takes_Input(const QWidget& w) {
    if (qobject_cast<const QLineEdit*>(&w) &&
        (qobject_cast<const QComboBox*>(w.parentWidget()) ||
         qobject_cast<const QAbstractSpinBox*>(w.parentWidget())))
        return false;
    if (qobject_cast<const QScrollBar*>(&w)) return false;
    // A part of another control (a table's headers, a box's clear button) is spoken as that one.
    for (const QWidget* p = w.parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (Takes_Input(*p)) return false;
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const QTextEdit*>(&w) ||
           qobject_cast<const QAbstractItemView*>(&w);
}

class Control_Names : public Shell {};

} // namespace

TEST_F(Control_Names, Every_Control_On_Every_Screen_Is_Spoken_By_A_Caption) {
    std::vector<QWidget*> screens;
    for (const auto* table : {&Form_Caption_Table(), &Form_Title_Table()})
        for (const Caption_Entry& e : *table)
            if (QWidget* screen = Captioned_Screen(e.Name)) screens.push_back(screen);
    for (int n = 1; n <= 4; ++n) screens.push_back(&Plot_Window(n));
    ASSERT_GT(screens.size(), 30u);
    for (QWidget* screen : screens) {
        screen->show();
        QApplication::processEvents();
        int controls = 0;
        for (QWidget* w : screen->findChildren<QWidget*>()) {
            if (!Takes_Input(*w) || w->window() != screen) continue;
            ++controls;
            const QString name = Spoken_Name(*w);
            EXPECT_FALSE(Unspeakable(name, *w))
                << screen->objectName().toStdString() << " " << w->objectName().toStdString()
                << " (" << w->metaObject()->className() << ") is spoken \"" << name.toStdString()
                << "\"";
        }
        EXPECT_GT(controls, 0) << screen->objectName().toStdString();
        screen->hide();
    }
}

TEST_F(Control_Names, The_Caption_Is_The_One_Seen_With_The_Control) {
    QWidget window;
    auto* grid = new QGridLayout(&window);
    grid->addWidget(new QLabel("Motion"), 0, 1);
    grid->addWidget(new QLabel("Beta"), 0, 2);
    grid->addWidget(new QLabel("Segment 3"), 1, 0);
    auto* motion = new QComboBox;
    motion->setObjectName("cmb_Motion(3)");
    motion->setAccessibleName("cmb_Motion(3)"); // a code name given where it was made
    grid->addWidget(motion, 1, 1);
    auto* beta = new QLineEdit;
    beta->setObjectName("txt_Beta(3)");
    grid->addWidget(beta, 1, 2);
    auto* frame = new QGroupBox("Delta Theta");
    auto* row = new QHBoxLayout(frame);
    auto* delta = new QComboBox;
    delta->setObjectName("cmb_Delta");
    row->addWidget(delta);
    grid->addWidget(frame, 2, 0);
    auto* prime = new QLineEdit;
    prime->setObjectName("txt_Prime");
    prime->setAccessibleName("Prime Radius"); // a caption given where it was made is kept
    grid->addWidget(prime, 2, 1);
    auto* calc = new QPushButton("&Calc");
    calc->setObjectName("cmd_Calc");
    grid->addWidget(calc, 2, 2);
    // Nothing on the screen names it: its tip does.
    auto* lone = new QLineEdit(&window);
    lone->setObjectName("Text1");
    lone->setAccessibleName("Text1");
    lone->setToolTip("Notes printed with the chart");
    window.show();
    lone->setGeometry(0, 0, 40, 10);
    QApplication::processEvents();
    EXPECT_EQ(Spoken_Name(*motion), "Segment 3 Motion");
    EXPECT_EQ(Spoken_Name(*beta), "Segment 3 Beta");
    EXPECT_EQ(Spoken_Name(*delta), "Delta Theta");
    EXPECT_EQ(Spoken_Name(*prime), "Prime Radius");
    EXPECT_EQ(Spoken_Name(*calc), "Calc");
    EXPECT_EQ(Spoken_Name(*lone), "Notes printed with the chart");
}
