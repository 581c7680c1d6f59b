// The four small screens that frame the program's use: the title screen, the start-up notice,
// the about box and the quit dialog, each created once and kept while hidden.
#pragma once

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace velmora {

// Design size of the four screens (and of the user screen), in twips.
constexpr int Small_Screen_Height = 8950;
constexpr int Small_Screen_Width = 11850;

class frm_Title : public QDialog {
    Q_OBJECT
public:
    explicit frm_Title(QWidget* parent = nullptr);
    void Activate();
    QFrame* Pnl_Title;
    QLabel *lbl_Program, *lbl_Header, *lbl_Version;
    QPushButton *cmd_Start, *cmd_Abort;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

class frm_Disclaimer : public QDialog {
    Q_OBJECT
public:
    explicit frm_Disclaimer(QWidget* parent = nullptr);
    void Activate();
    // Next: during start-up it leads on to the home screen; later it only hides the notice.
    void Done();
    QLabel *label1, *lbl_Disclaimer;
    QPushButton* cmd_Done;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class frm_About : public QDialog {
    Q_OBJECT
public:
    explicit frm_About(QWidget* parent = nullptr);
    void Activate();
    QFrame* Pnl_Title;
    QLabel *lbl_Velmora, *lblHeader, *lbl_Version;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class frm_Quit : public QDialog {
    Q_OBJECT
public:
    explicit frm_Quit(QWidget* parent = nullptr);
    void Activate();
    QFrame* SSFrame1;
    QPushButton *cmd_NoQuit, *cmd_YesQuit;
    // What Yes does once the dialog has hidden; nothing set ends the program.
    std::function<void()> On_Yes;

protected:
    void showEvent(QShowEvent* event) override;
};

// The screens' single instances, created on first use.
frm_Title& Title_Screen();
frm_Disclaimer& Disclaimer_Screen();
frm_About& About_Screen();
frm_Quit& Quit_Screen();
// The quit dialog centred and shown modally: No hides it; Yes hides it and runs on_yes, which
// ends the program when none is given.
void Show_Quit_Dialog(std::function<void()> on_yes = nullptr);

// The texts the screens show.
std::string Title_Version_Line();
std::string About_Version_Line();
extern const char* const Notice_Description;
extern const char* const Notice_Disclaimer;

} // namespace velmora
