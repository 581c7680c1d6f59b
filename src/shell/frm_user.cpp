// The user screen's boxes and its Next button.
#include "shell/frm_user.h"

#include "platform/number_box.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "shell/frm_home_screen.h"
#include "shell/small_screens.h"
#include "state/design_state.h"
#include "state/text_codec.h"
#include "state/typed_number.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace velmora {

namespace {

// The caption is made the box's buddy, so a label with an & mnemonic would move the focus to its
// box. Both widgets belong to the owner, which deletes them.
QLineEdit* Add_Box(QWidget* owner, QFormLayout* form, const char* name, const char* label) {
    auto* box = new QLineEdit(owner);
    box->setObjectName(name);
    auto* caption = new QLabel(label, owner);
    caption->setBuddy(box);
    form->addRow(caption, box);
    return box;
}

} // namespace

frm_User::frm_User(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_User");
    setWindowTitle(QString::fromStdString(DS.Program_Title));
    resize(static_cast<int>(Small_Screen_Width / Twips_Per_Pixel),
           static_cast<int>(Small_Screen_Height / Twips_Per_Pixel));
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    column->addLayout(form);
    txt_UserName =
        Add_Box(this, form, "txt_UserName", "Please enter your name and/or a project ID:");
    txt_DesignNo = Add_Box(this, form, "txt_DesignNo", "Please enter a design number:");
    txt_Filename = Add_Box(this, form, "txt_Filename", "Please enter a disk filename (< 9 chars)");
    // Placeholder until Activate puts DS.Model_Name here, even when that is empty. Setting text
    // from code does not emit editingFinished, so DS.Model_Name is untouched.
    txt_Filename->setText("Model1");
    cmd_Done = new QPushButton("Next >", this);
    cmd_Done->setObjectName("cmd_Done");
    // A QDialog's buttons are auto-default, so Enter in a box would press Next. With that off,
    // Enter in the name box only moves the focus to Next, and eventFilter handles Enter there.
    cmd_Done->setAutoDefault(false);
    column->addWidget(cmd_Done, 0, Qt::AlignRight);
    for (QLineEdit* box : {txt_UserName, txt_DesignNo, txt_Filename}) box->installEventFilter(this);
    Make_Text_Box(txt_UserName);
    Make_Text_Box(txt_Filename);
    Make_Number_Box(txt_DesignNo,
                    Whole_Number_Between("Design number", 0, std::numeric_limits<int>::max()));
    cmd_Done->installEventFilter(this);

    connect(txt_UserName, &QLineEdit::returnPressed, this, [this] { cmd_Done->setFocus(); });
    // The model name is stored as soon as its box is left, while the user name and design number
    // wait for Done.
    connect(txt_Filename, &QLineEdit::editingFinished, this,
            [this] { DS.Model_Name = txt_Filename->text().toStdString(); });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { Done(); });
}

// Refills the boxes from DS, so text typed but not yet stored is lost.
void frm_User::Activate() {
    setWindowTitle(QString::fromStdString(DS.Program_Title));
    Fit_Small_Screen(*this, Small_Screen_Height, Small_Screen_Width, true);
    txt_UserName->setText(QString::fromStdString(DS.User));
    txt_UserName->setEnabled(true);
    txt_DesignNo->setText(QString::number(DS.Design_No));
    txt_Filename->setText(QString::fromStdString(DS.Model_Name));
}

// Both checks come before any write to DS: a refused design number or an empty user name leaves
// the screen open and these fields as they were. A name of spaces only counts as filled.
void frm_User::Done() {
    if (!Check_Focused_Number_Box(this)) return;
    if (txt_UserName->text().isEmpty()) {
        txt_UserName->setFocus();
        return;
    }
    // The design number is a whole number of the int range (its box's rule); a text written
    // there otherwise is held at the nearest end rather than wrapped.
    const double typed = Model_Value(txt_DesignNo->text().toStdString(), DS.Number_Format);
    // Both ends of a 32-bit int are exact as doubles. Comparing before the cast matters, because
    // casting a double outside the int range is undefined: 3000000000 gives 2147483647, while 12.6
    // rounds to 13.
    const double low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    DS.User = txt_UserName->text().toStdString();
    DS.Design_No = typed < low    ? std::numeric_limits<int>::min()
                   : typed > high ? std::numeric_limits<int>::max()
                                  : static_cast<int>(std::nearbyint(typed));
    DS.Model_Name = txt_Filename->text().toStdString();
    hide();
    frm_HomeScreen& home = Home_Screen();
    Centerform(home);
    home.show();
}

// Enter on Next presses it; each box selects its whole text when it gets the focus.
bool frm_User::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the key, so the dialog does not handle the same Enter again. Other
    // keys, Space included, take the button's normal path.
    if (watched == cmd_Done && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Done();
            return true;
        }
    }
    // Selection waits for the next pass of the event loop, since the mouse press that gave the
    // focus would otherwise clear it. With the box as context, the call is dropped if the box is
    // deleted first.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && box->isEnabled())
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

frm_User& User_Screen() {
    return Screen_Instance<frm_User>();
}

// Runs while the child widgets still exist; the base class deletes them after this body, when this
// class's own part is already gone.
frm_User::~frm_User() {
    Quiet_While_Taken_Down(*this);
}

} // namespace velmora
