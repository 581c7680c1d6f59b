// Command buttons of a screen's button row.
#include "platform/row_button.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace velmora {

QPushButton* Row_Button(QWidget* parent, QHBoxLayout* row, const char* name, const char* caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

} // namespace velmora
