// The list of screens made so far, for dropping them all at once.
#include "platform/screen_instances.h"

#include <vector>

namespace velmora {

namespace {
std::vector<QPointer<QWidget>>& Made() {
    static std::vector<QPointer<QWidget>> screens;
    return screens;
}
} // namespace

void Remember_Screen(QWidget* screen) {
    Made().emplace_back(screen);
}

void Quiet_While_Taken_Down(QWidget& screen) {
    screen.blockSignals(true);
    for (QObject* part : screen.findChildren<QObject*>()) part->blockSignals(true);
}

void Forget_All_Screens() {
    auto& made = Made();
    while (!made.empty()) {
        QPointer<QWidget> screen = made.back();
        made.pop_back();
        if (!screen) continue; // a screen already gone left a null pointer behind
        Quiet_While_Taken_Down(*screen);
        delete screen.data();
    }
}

} // namespace velmora
