// A frame standing in for a screen that is not built yet: its caption, the identity header and
// the status strip, and a Back button, so the work flow from the home screen runs end to end.
#pragma once

#include <QDialog>

class QLabel;

namespace velmora {

class Status_Strip;

class Screen_Frame : public QDialog {
    Q_OBJECT
public:
    Screen_Frame(const QString& name, const QString& caption, QWidget* parent = nullptr);
    QLabel* lbl_Header = nullptr;
    Status_Strip* Pnl_Status = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace velmora
