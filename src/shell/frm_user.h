// The user screen: the user name or project identifier, the design number and the design title
// that every printed header carries.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velmora {

class frm_User : public QDialog {
    Q_OBJECT
public:
    explicit frm_User(QWidget* parent = nullptr);
    ~frm_User() override;
    // Fits the screen and shows the current values.
    void Activate();
    // Next: an empty name keeps the screen open; otherwise the values are taken and the home
    // screen comes back.
    void Done();
    QLineEdit *txt_UserName, *txt_DesignNo, *txt_Filename;
    QPushButton* cmd_Done;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

frm_User& User_Screen();

} // namespace velmora
