// The shared frame of the dynamics result screens: built around what each screen adds, so the
// four keep one caption rule, one command row and status strip, and one first step of showing.
#include "dynamics/screens/result_screen.h"

#include "dynamics/screens/screen_parts.h"
#include "platform/clipboard.h"
#include "platform/graph_widget.h"
#include "platform/page_printer.h"
#include "platform/screen_caption.h"
#include "platform/screen_placement.h"
#include "platform/status_strip.h"
#include "plots/graph.h"
#include "plots/screens/cam_data_frames.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <string>

namespace velmora {

namespace {

// The size the screens are laid out for, in twips.
constexpr int Design_Height = 9480, Design_Width = 11850;

} // namespace

Result_Screen::Result_Screen(const char* name, QWidget* parent, Menu menu) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(Screen_Caption(name));
    Outer = new QVBoxLayout(this);
    // The topic key is the screen's name with ".mnu_Help" after it. c_str() points into a
    // temporary that ends with this statement, so Add_Help_Menu has to take its own copy.
    if (menu == Menu::Help) Add_Help_Menu(this, Outer, (std::string(name) + ".mnu_Help").c_str());
}

// Each Command holds the address of a button pointer, so the loop itself fills cmd_Print and
// cmd_Copy. The two connects must therefore follow it, and they test for null because a row may
// leave either button out.
void Result_Screen::Finish_Frame(std::initializer_list<Command> row) {
    auto* buttons = new QHBoxLayout;
    for (const Command& c : row) *c.Slot = Row_Button(this, buttons, c.Name, c.Caption);
    Outer->addLayout(buttons);
    Pnl_Status = new Status_Strip(this);
    Outer->addWidget(Pnl_Status);
    // Fifteen twips to a pixel: 11850 x 9480 gives a window of 790 x 632.
    resize(Design_Width / 15, Design_Height / 15);
    if (cmd_Copy) connect(cmd_Copy, &QPushButton::clicked, this, [this] { Copy_Screen(this); });
    if (cmd_Print) connect(cmd_Print, &QPushButton::clicked, this, [this] { Print_Form(this); });
}

void Result_Screen::Show_Frame() {
    Fit_Screen(*this, Design_Height, Design_Width);
    for (QPushButton* b : {cmd_Print, cmd_Copy})
        if (b) b->setEnabled(true);
    Show_Titlebox(lbl_Header);
}

// Qt also sends show events when a minimized window comes back, so Prepare_Show and Activate must
// bear running more than once.
void Result_Screen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Prepare_Show();
    Activate();
}

bool Result_Screen::eventFilter(QObject* watched, QEvent* e) {
    // The filter sees an event before the box does, so the check runs ahead of the box's own
    // handling of the key or focus change.
    Numeric_Box_Event(watched, e, [this](QLineEdit* box) { Box_LostFocus(box); });
    return QDialog::eventFilter(watched, e);
}

void Make_Unit_Labels(QLabel** labels, int count, QWidget* parent, const char* array) {
    for (int i = 0; i < count; ++i) {
        labels[i] = new QLabel(parent);
        labels[i]->setObjectName(Element_Name(array, i));
    }
}

void Add_Chart_Pair(std::array<Graph_Widget*, 2>& charts, QWidget* parent, QBoxLayout* column,
                    QSize minimum) {
    for (int i = 0; i < 2; ++i) {
        charts[i] = new Graph_Widget(Line_Graph, parent);
        charts[i]->setObjectName(Element_Name("grf_Plot", i));
        charts[i]->setMinimumSize(minimum);
        column->addWidget(charts[i], 1);
    }
    // Both charts must exist by now, as their models are handed over together.
    Stack_Charts({&charts[0]->Model(), &charts[1]->Model()});
}

} // namespace velmora
