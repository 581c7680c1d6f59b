// Clipboard copy of a widget's picture.
#include "platform/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QWidget>

#include "state/ui_port.h"

void Copy_Widget_To_Clipboard(QWidget* widget) {
    if (!widget) return;
    QApplication::clipboard()->setImage(widget->grab().toImage());
}

void Copy_Hint() {
    MsgBox("Use the Alt-PrintScrn key combo to copy the screen to the clipboard",
           vbOKOnly + vbInformation);
}
