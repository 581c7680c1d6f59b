// Control names from their captions. Qt speaks a control's accessible name, else its buddy
// label's text, else (buttons) its own text; the screens lay their captions out beside their
// boxes rather than as buddies, so most boxes would be spoken by no name at all, and a few were
// given their code names. The caption is found as a reader of the screen finds it: in the layout
// row or column the control stands in, else the nearest label to its left or above it, else the
// frame it stands in.
#include "platform/control_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

namespace velmora {

namespace {

QString Caption_Text(QString text) {
    if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    text.replace("&&", QString(QChar(1)));
    text.remove('&');
    text.replace(QChar(1), '&');
    text = text.simplified();
    // "Prime Radius:" is spoken "Prime Radius".
    while (text.endsWith(':') || text.endsWith('=')) text.chop(1);
    return text.trimmed();
}

QString Label_Caption(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->text().isEmpty()) return {};
    const QString text = Caption_Text(label->text());
    // A label holding a number or a unit is a value, not a caption.
    static const QRegularExpression number("^[-+]?[0-9.,]+([eE][-+]?[0-9]+)?$");
    return number.match(text).hasMatch() ? QString() : text;
}

// The layout directly holding the widget, and its place there.
QLayout* Holding_Layout(QWidget* w, QLayout* layout) {
    if (!layout) return nullptr;
    if (layout->indexOf(w) >= 0) return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* inner = layout->itemAt(i)->layout())
            if (QLayout* found = Holding_Layout(w, inner)) return found;
    return nullptr;
}

QWidget* Grid_Widget(QGridLayout* grid, int row, int column) {
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

// In a grid: the caption to the left in the row and the heading above in the column, both when
// the grid is a table of boxes ("Beta 3" is spoken "3 Beta").
QString From_Layout(QWidget* w) {
    QWidget* parent = w->parentWidget();
    QLayout* layout = parent ? Holding_Layout(w, parent->layout()) : nullptr;
    if (auto* form = qobject_cast<QFormLayout*>(layout))
        if (QWidget* label = form->labelForField(w)) return Label_Caption(label);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
        QString left, above;
        // The nearest caption to the left, past the row's other boxes (a table's row name).
        for (int c = column - 1; c >= 0 && left.isEmpty(); --c)
            left = Label_Caption(Grid_Widget(grid, row, c));
        for (int r = row - 1; r >= 0 && above.isEmpty(); --r)
            above = Label_Caption(Grid_Widget(grid, r, column));
        if (!left.isEmpty() && !above.isEmpty()) return left + " " + above;
        return !left.isEmpty() ? left : above;
    }
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        const int at = box->indexOf(w);
        for (int i = at - 1; i >= 0; --i) {
            QWidget* before = box->itemAt(i)->widget();
            if (!before) continue;
            return Label_Caption(before);
        }
    }
    return {};
}

// The nearest caption left of the control on its line, else just above it, among its siblings.
QString From_Placement(QWidget* w) {
    QWidget* parent = w->parentWidget();
    if (!parent) return {};
    const QRect r = w->geometry();
    QString best;
    int best_gap = INT_MAX;
    for (QObject* o : parent->children()) {
        auto* label = qobject_cast<QLabel*>(o);
        if (!label || label->isHidden()) continue;
        const QString text = Label_Caption(label);
        if (text.isEmpty()) continue;
        const QRect l = label->geometry();
        int gap = INT_MAX;
        if (l.center().y() >= r.top() && l.center().y() <= r.bottom() && l.left() < r.left())
            gap = std::max(0, r.left() - l.right());
        else if (l.bottom() <= r.top() + 2 && l.left() < r.right() && l.right() > r.left())
            gap = 2 * (r.top() - l.bottom()) + 40; // a caption above counts for less
        if (gap < best_gap && gap < 4 * std::max(r.height(), 20)) best_gap = gap, best = text;
    }
    return best;
}

// The title of the frame the control stands in as the only control of its kind.
QString From_Frame(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* frame = qobject_cast<QGroupBox*>(p)) {
            if (frame->title().isEmpty()) continue;
            int alike = 0;
            for (QWidget* c : frame->findChildren<QWidget*>())
                if (Is_Control(*c) && c->metaObject() == w->metaObject()) ++alike;
            return alike == 1 ? Caption_Text(frame->title()) : QString();
        }
    return {};
}

// The object name made readable, when nothing on the screen names the control: its type prefix
// dropped, words split ("cmb_Var1" is spoken "Var 1").
QString From_Object_Name(const QWidget* w) {
    QString name = w->objectName();
    name.remove(QRegularExpression("^[a-z]{2,4}_"));
    name.replace(QRegularExpression("\\((\\d+)\\)"), " \\1");
    name.replace('_', ' ');
    name.replace(QRegularExpression("([a-z])([A-Z0-9])"), "\\1 \\2");
    return name.simplified();
}

QString Caption_For(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !Caption_Text(b->text()).isEmpty())
        return Caption_Text(b->text());
    for (QString name : {From_Layout(w), From_Placement(w), From_Frame(w)})
        if (!name.isEmpty()) return name;
    if (!w->toolTip().isEmpty()) return Caption_Text(w->toolTip());
    return From_Object_Name(w);
}

class Namer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) Name_Controls(*w);
        return false;
    }
};

} // namespace

bool Is_Control(const QWidget& w) {
    // The box inside a list or number box is spoken as that control.
    if (qobject_cast<const QLineEdit*>(&w) &&
        (qobject_cast<const QComboBox*>(w.parentWidget()) ||
         qobject_cast<const QAbstractSpinBox*>(w.parentWidget())))
        return false;
    if (qobject_cast<const QScrollBar*>(&w)) return false; // a part of its scroll area
    // A part of another control (a table's headers, a box's clear button) is spoken as that one.
    for (const QWidget* p = w.parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (Is_Control(*p)) return false;
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const QTextEdit*>(&w) ||
           qobject_cast<const QAbstractItemView*>(&w);
}

bool Looks_Like_Code(const QString& name, const QWidget& w) {
    if (name.isEmpty()) return false;
    if (name == w.objectName()) return true;
    static const QRegularExpression code("^[A-Za-z]+_[A-Za-z0-9_()]*$|^[A-Z][a-z]+[0-9]+$");
    return code.match(name).hasMatch();
}

QString Spoken_Name(QWidget& w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&w);
    return face ? face->text(QAccessible::Name) : w.accessibleName();
}

void Name_Controls(QWidget& window) {
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!Is_Control(*w)) continue;
        const QString own = w->accessibleName();
        if (!own.isEmpty() && !Looks_Like_Code(own, *w)) continue;
        if (own.isEmpty()) {
            const QString spoken = Spoken_Name(*w).trimmed();
            if (!spoken.isEmpty() && !Looks_Like_Code(spoken, *w)) continue;
        }
        const QString caption = Caption_For(w);
        if (!caption.isEmpty()) w->setAccessibleName(caption);
    }
}

void Install_Control_Names() {
    static QPointer<Namer> namer;
    if (namer || !qApp) return;
    namer = new Namer(qApp);
    qApp->installEventFilter(namer);
}

} // namespace velmora
