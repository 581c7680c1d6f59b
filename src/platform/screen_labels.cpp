// The named label and the title-box header of the screens.
#include "platform/screen_labels.h"

#include "state/error_reporter.h"

#include <QLabel>

namespace velmora {

QLabel* Named_Label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

void Show_Titlebox(QLabel* header) {
    header->setText(
        QString::fromStdString(Titlebox_Text()).replace("\r\n", "\n").replace('\r', '\n'));
}

} // namespace velmora
