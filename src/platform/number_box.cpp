// The number-box guard: a small object owned by the box, holding the rule and the last good text,
// and watching the box for the moment the user leaves it.
#include "platform/number_box.h"

#include "state/design_state.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

namespace velmora {

namespace {

class Number_Box_Guard : public QObject {
public:
    Number_Box_Guard(QLineEdit* box, Number_Rule rule, std::function<void(const QString&)> write)
        : QObject(box), Rule(std::move(rule)), Write(std::move(write)), Good(box->text()) {
        setObjectName("Number_Box_Guard");
        // A write from code clears the box's modified mark before it tells the change; typing
        // leaves it set. So only code writes, which show the design's value, become good text.
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
            if (!box->isModified()) Good = text;
        });
        box->installEventFilter(this);
        // The edit field of a list box: the list box takes the focus and the keys and hands
        // them on to the field directly, so the guard watches the list box too.
        if (auto* list = qobject_cast<QComboBox*>(box->parentWidget()))
            list->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        // While the box is being destroyed it is no longer a line edit, yet the list box it sits
        // in may still hear events: nothing to guard then.
        auto* box = qobject_cast<QLineEdit*>(parent());
        if (!box) return false;
        // Screens may write a box with its signals blocked: what the box shows when the user
        // comes to it, or starts typing in it, is good text as well.
        if ((e->type() == QEvent::FocusIn || e->type() == QEvent::KeyPress) && !box->isModified())
            Good = box->text();
        if (e->type() == QEvent::FocusOut) {
            // A box of a hidden screen that nobody typed in is not being left by the user: the
            // window system moves the focus through it when another window is made active, maybe
            // after the design has changed under the screen. The screen hears nothing of it.
            if (!box->isModified() && !box->window()->isVisible()) {
                const QSignalBlocker quiet(box);
                watched->event(e);
                return true;
            }
            // The message box of a refusal takes the focus from the box: that leaving is part
            // of the refusal.
            if (!Checking && Check(box)) return false;
            // Refused: the box leaves as any box does, but the screen hears of no leaving, so
            // nothing it does on leaving runs for a value that is not there.
            const QSignalBlocker quiet(box);
            watched->event(e);
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !Check(box)) return true;
        }
        return false;
    }

    void Put(QLineEdit* box, const QString& text) {
        if (Write)
            Write(text);
        else
            box->setText(text);
        box->setModified(false);
        Good = text;
    }

    bool Check(QLineEdit* box) {
        if (Checking || !box->isModified()) return true;
        Checking = true;
        Number_Rule rule = Rule;
        if (rule.Name.empty()) rule.Name = box->accessibleName().toStdString();
        const Rule_Check c = Check_Typed_Number(box->text().toStdString(), rule, DS.Number_Format);
        if (c.Refused()) {
            MsgBox(c.Message, vbOKOnly + vbExclamation);
            Put(box, Good);
        } else {
            // Shown as the program took it: grouping marks go, the decimal mark stays the format's.
            QString text = box->text().trimmed();
            if (const auto point = Point_Form(text.toStdString(), DS.Number_Format)) {
                text = QString::fromStdString(*point);
                if (Symbols_Of(DS.Number_Format).Decimal == ',') text.replace('.', ',');
            }
            // The last good text stays the one from before the typing until the screen has
            // taken the new value: a screen's own check may still refuse it and put that back.
            // The next edit starts from whatever the box then shows.
            const QString before = Good;
            if (text != box->text()) Put(box, text);
            box->setModified(false);
            Good = before;
        }
        Checking = false;
        return !c.Refused();
    }

    Number_Rule Rule;
    std::function<void(const QString&)> Write;
    QString Good;
    bool Checking = false;
};

Number_Box_Guard* Guard_Of(const QLineEdit* box) {
    return box ? box->findChild<Number_Box_Guard*>("Number_Box_Guard", Qt::FindDirectChildrenOnly)
               : nullptr;
}

} // namespace

void Make_Number_Box(QLineEdit* box, Number_Rule rule, std::function<void(const QString&)> write) {
    if (Number_Box_Guard* g = Guard_Of(box)) {
        g->Rule = std::move(rule);
        if (write) g->Write = std::move(write);
        return;
    }
    new Number_Box_Guard(box, std::move(rule), std::move(write));
}

void Set_Number_Rule(QLineEdit* box, Number_Rule rule) {
    if (Number_Box_Guard* g = Guard_Of(box)) g->Rule = std::move(rule);
}

QString Number_Box_Name(const QLineEdit* box) {
    const Number_Box_Guard* g = Guard_Of(box);
    if (!g) return {};
    return g->Rule.Name.empty() ? box->accessibleName() : QString::fromStdString(g->Rule.Name);
}

const Number_Rule* Number_Box_Rule(const QLineEdit* box) {
    const Number_Box_Guard* g = Guard_Of(box);
    return g ? &g->Rule : nullptr;
}

QString Good_Text(const QLineEdit* box) {
    const Number_Box_Guard* g = Guard_Of(box);
    return g ? g->Good : QString();
}

bool Check_Number_Box(QLineEdit* box) {
    Number_Box_Guard* g = Guard_Of(box);
    return g ? g->Check(box) : true;
}

bool Check_Focused_Number_Box(QWidget* screen) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* list = qobject_cast<QComboBox*>(focus)) focus = list->lineEdit();
    auto* box = qobject_cast<QLineEdit*>(focus);
    if (!box || !screen || !screen->isAncestorOf(box) || !Guard_Of(box)) return true;
    if (!box->isModified()) return true;
    if (!Check_Number_Box(box)) return false;
    // Taken as leaving the box takes it, before the action reads the screen.
    emit box->editingFinished();
    return true;
}

std::optional<double> Read_Number_Box(QLineEdit* box) {
    const Number_Box_Guard* g = Guard_Of(box);
    if (!g || !Check_Number_Box(box)) return std::nullopt;
    const Typed_Number n = Read_Typed_Number(box->text().toStdString(), DS.Number_Format);
    if (!n.Ok()) return std::nullopt;
    return n.Value;
}

void Make_Text_Box(QLineEdit* box) {
    box->setProperty("velmora_text_box", true);
}

bool Is_Text_Box(const QLineEdit* box) {
    return box->property("velmora_text_box").toBool();
}

int Width_For_Number(const QLineEdit* box, const QString& widest) {
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    const QMargins text = box->textMargins();
    // The line edit keeps two pixels of its own on each side of its text.
    const int across =
        box->fontMetrics().horizontalAdvance(widest) + 4 + text.left() + text.right();
    const QSize room(across, box->fontMetrics().height());
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, room, box).width();
}

} // namespace velmora
