// The names screen readers speak for the controls: each control is named by the caption the user
// sees with it (its buddy label, the label beside it in its row or above its column, the title of
// the frame it sits alone in, its own text), never by its code name ("cmb_Preset") and never left
// unnamed. Given to every window as it is shown, so every screen gets them however it was built.
#pragma once

#include <QString>

class QWidget;

namespace velmora {

// Names the window's controls that have no spoken name, or one that is a code name.
void Name_Controls(QWidget& window);
// From now on every window is named so as it is shown (the program does this at start).
void Install_Control_Names();
// The name a screen reader speaks for the widget (its accessible interface's name).
QString Spoken_Name(QWidget& widget);
// Whether the widget takes input and so needs a name of its own.
bool Is_Control(const QWidget& widget);
// A name that reads as code: the widget's object name, or a word joined by underscores
// ("cmb_Var1") or a word with a number stuck on ("Text1").
bool Looks_Like_Code(const QString& name, const QWidget& widget);

} // namespace velmora
