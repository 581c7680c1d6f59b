// Copies the picture of a widget (a plot, a screen) to the clipboard as an image.
#pragma once

class QWidget;

void Copy_Widget_To_Clipboard(QWidget* widget);
// What the screens' Copy buttons say: the screen is copied with the system's own key combination.
void Copy_Hint();
