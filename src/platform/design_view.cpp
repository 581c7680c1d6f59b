// The round of the design views on view, after the action that announced the change.
#include "platform/design_view.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace velmora {

namespace {
void Show_Design_On_Views() {
    // A refresh may hide or show a window: the round goes over the windows as they were.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && dynamic_cast<Design_View*>(w)) windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows)
        if (w && w->isVisible()) dynamic_cast<Design_View*>(w.data())->Show_Design();
}
} // namespace

bool Dialog_Under_Way() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && !dynamic_cast<Design_View*>(modal);
}

void Refresh_Design_Views() {
    static bool pending = false;
    if (pending || !qApp) return;
    pending = true;
    QTimer::singleShot(0, qApp, [] {
        pending = false;
        Show_Design_On_Views();
    });
}

} // namespace velmora
