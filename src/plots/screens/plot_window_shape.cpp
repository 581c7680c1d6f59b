// The shared shape of the plot and output windows: columns, the title box and the design size.
#include "plots/screens/plot_window_shape.h"

#include "platform/screen_placement.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace velmora {

QLabel* Title_Box(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName("lbl_Header");
    l->setFrameShape(QFrame::Panel);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    // Five lines: user, design number, date, time and file.
    const int lines = 5;
    l->setMinimumHeight(lines * l->fontMetrics().lineSpacing() + 2 * l->frameWidth() + 4);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

QBoxLayout* Column(int spacing) {
    auto* c = new QVBoxLayout;
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(spacing);
    return c;
}

QPushButton* Add_Button(QBoxLayout* into, QWidget* screen, const char* name, const char* caption) {
    auto* b = new QPushButton(caption, screen);
    b->setObjectName(name);
    into->addWidget(b);
    return b;
}

void Three_Columns(QWidget& screen, QLayout* left, QLayout* middle, QLayout* right) {
    auto* row = new QHBoxLayout(&screen);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(6);
    row->addLayout(left, 0);
    row->addLayout(middle, 1);
    row->addLayout(right, 0);
}

QSize Build_At_Design_Size(QWidget& screen, QSize design) {
    screen.resize(design.expandedTo(screen.minimumSizeHint()));
    // The controls take their places now: a table filled before the window is first shown
    // sizes its columns from its own width.
    if (screen.layout()) screen.layout()->activate();
    return screen.size();
}

void Fit_Built_Screen(QWidget& screen, QSize built) {
    auto twips = [](int px) { return static_cast<int>(std::lround(px * Twips_Per_Pixel)); };
    Fit_Screen(screen, twips(built.height()), twips(built.width()));
}

} // namespace velmora
