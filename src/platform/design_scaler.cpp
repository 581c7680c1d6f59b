// Proportional placing of the position-placed controls of a screen.
#include "platform/design_scaler.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>

#include <cmath>

namespace velmora {

namespace {
// A control that a layout or a scroll area places is left to them.
bool Placed_By_Position(const QWidget& w) {
    if (w.isWindow()) return false;
    const QWidget* parent = w.parentWidget();
    if (!parent) return false;
    if (parent->layout() && parent->layout()->indexOf(&w) >= 0) return false;
    for (const QWidget* p = parent; p; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return false;
    return true;
}
} // namespace

Design_Scaler::Design_Scaler(QWidget& screen) : QObject(&screen), Screen(screen) {
    Design = screen.size();
    for (QWidget* w : screen.findChildren<QWidget*>())
        if (Placed_By_Position(*w)) Controls.push_back({w, w->geometry()});
    screen.installEventFilter(this);
}

void Design_Scaler::Apply() {
    if (Applying || Design.isEmpty()) return;
    Applying = true;
    const double sx = double(Screen.width()) / Design.width();
    const double sy = double(Screen.height()) / Design.height();
    for (const Placed& p : Controls) {
        if (!p.Widget) continue;
        // A menu bar spans the screen at its own height.
        if (qobject_cast<QMenuBar*>(p.Widget.data())) {
            p.Widget->setGeometry(0, 0, Screen.width(), p.Widget->sizeHint().height());
            continue;
        }
        const QRect& d = p.Design;
        // Edges are scaled, not sizes, so neighbours that touch in the design still touch.
        const int left = int(std::lround(d.left() * sx)), top = int(std::lround(d.top() * sy));
        const int right = int(std::lround((d.left() + d.width()) * sx));
        const int bottom = int(std::lround((d.top() + d.height()) * sy));
        p.Widget->setGeometry(left, top, std::max(1, right - left), std::max(1, bottom - top));
    }
    Applying = false;
}

bool Design_Scaler::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Screen && event->type() == QEvent::Resize) Apply();
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
