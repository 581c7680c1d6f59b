// Every screen is made on first use and then kept while hidden, as the program's flow expects.
// Each is remembered here, so the screens' tests can drop them all and let the next use make
// them afresh: no box text, hook or timer of one test reaches the next.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

namespace velmora {

void Remember_Screen(QWidget* screen);

// A box that has the focus says it was left as it goes, when the screen's own part is already
// destroyed; a screen calls this first in its destructor so that it hears nothing while it is
// taken down.
void Quiet_While_Taken_Down(QWidget& screen);

// Deletes every screen made so far, the newest first; the next use of each makes it anew.
void Forget_All_Screens();

template <class T> QPointer<T>& Screen_Slot() {
    static QPointer<T> screen;
    return screen;
}

template <class T> T& Screen_Instance() {
    QPointer<T>& screen = Screen_Slot<T>();
    if (!screen) {
        screen = new T;
        Remember_Screen(screen.data());
    }
    return *screen;
}

template <class T> bool Screen_Made() {
    return !Screen_Slot<T>().isNull();
}

// Screens kept one per number (1 to 4: the plot windows and their selection screens), made with
// their number and remembered like the others.
template <class T> QPointer<T>& Numbered_Screen_Slot(int number) {
    static std::array<QPointer<T>, 5> screens{};
    return screens.at(static_cast<size_t>(number));
}

template <class T> T& Numbered_Screen_Instance(int number) {
    QPointer<T>& screen = Numbered_Screen_Slot<T>(number);
    if (!screen) {
        screen = new T(number);
        Remember_Screen(screen.data());
    }
    return *screen;
}

} // namespace velmora
