// Shared screen pieces of the dynamics screens.
#include "dynamics/screens/screen_parts.h"

#include "platform/help_topics.h"

#include <QAction>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace velmora {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QLabel* Header_Label(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName("lbl_Header");
    l->setFrameShape(QFrame::Panel);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

void Add_Help_Menu(QDialog* screen, QBoxLayout* layout, const char* opener) {
    auto* menu = new QMenuBar(screen);
    QAction* help = menu->addAction("Help");
    help->setObjectName("mnu_Help");
    layout->setMenuBar(menu);
    // A copy for the lambda, which may run long after the caller's opener text is gone.
    const std::string topic = opener;
    // With screen as the context object, the connection ends when the dialog is destroyed.
    QObject::connect(help, &QAction::triggered, screen,
                     [screen, topic] { Open_Help_For(topic, screen); });
}

// Adding the labels to the column makes w their parent, whatever parent they came with.
// Fit_Unit_Fractions depends on this to reach the frame from a label.
QWidget* Unit_Fraction(QWidget* parent, QLabel* over, QLabel* under) {
    auto* w = new QWidget(parent);
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    auto* line = new QFrame(w);
    line->setFrameShape(QFrame::HLine);
    col->addWidget(over);
    col->addWidget(line);
    col->addWidget(under);
    return w;
}

// One label per fraction is enough, since both share a parent. It must already sit in a laid-out
// frame, because its parent and layout are used untested.
void Fit_Unit_Fractions(std::initializer_list<QLabel*> labels) {
    for (QLabel* l : labels) {
        l->parentWidget()->layout()->invalidate();
        l->parentWidget()->updateGeometry();
    }
}

// Objects other than line edits are ignored. Pressing Enter and then leaving the box runs check
// twice, so check must accept a text it has already judged.
void Numeric_Box_Event(QObject* watched, QEvent* e, const std::function<void(QLineEdit*)>& check) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return;
    if (e->type() == QEvent::FocusOut) {
        check(box);
    } else if (e->type() == QEvent::FocusIn) {
        // After the box's own focus handling, which places the cursor.
        QMetaObject::invokeMethod(
            box, [box] { box->selectAll(); }, Qt::QueuedConnection);
    } else if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) check(box);
    }
}

} // namespace velmora
