// The checks of the screen walk: text room from the style's own content rectangles and the
// widget's font metrics, pictures from a grab of the widget as the screen shows it.
#include "screen_walk_checks.h"

#include "platform/canvas_widget.h"
#include "platform/graph_widget.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

#include <map>

using namespace velmora;

namespace {

// A doubled ampersand stands for a real one, so it is parked as character 1 while the single marks
// are removed. "Save && E&xit" ends as "Save & Exit"; removing the marks first would lose both
// kinds.
QString Without_Mnemonics(QString text) {
    text.replace("&&", QString(QChar(1)));
    text.remove('&');
    text.replace(QChar(1), '&');
    return text;
}

// Inside a table, list or scroll area the viewport clips on purpose: the user scrolls.
bool In_Scroll_Area(const QWidget& w) {
    // The walk starts at the parent, so a scroll area is not counted as inside itself, while its
    // viewport and everything below it are.
    for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QMenuBar*>(p))
            return true;
    return false;
}

// Pixels the text needs against pixels the control gives. A measuring function that returns false
// has found nothing to measure, and its numbers are then ignored.
struct Room {
    int Need_W = 0, Room_W = 0, Need_H = 0, Room_H = 0;
};

// Font metrics do not break at a newline, so each line is measured alone and the widest counts;
// empty text gives 0.
int Lines_Width(const QFontMetrics& fm, const QString& text) {
    int w = 0;
    for (const QString& line : text.split('\n')) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

bool Room_Of_Label(const QLabel& l, Room& r) {
    // Markup would be measured as if its tags were shown, so rich text is left out. The last test
    // also catches labels whose format is left automatic.
    if (l.text().isEmpty() || l.textFormat() == Qt::RichText || Qt::mightBeRichText(l.text()))
        return false;
    const QFontMetrics fm = l.fontMetrics();
    const int m = l.margin();
    QRect cr = l.contentsRect().adjusted(m, m, -m, -m);
    // A negative indent means that Qt chooses one itself; it is counted as none here.
    if (l.indent() > 0) cr.adjust(l.indent(), 0, 0, 0);
    const QString text = Without_Mnemonics(l.text());
    if (l.wordWrap()) {
        // A wrapped label is whole when its wrapped text fits its height and no word is wider
        // than its width.
        r.Room_W = cr.width();
        for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            r.Need_W = std::max(r.Need_W, fm.horizontalAdvance(word));
        // The rectangle is far taller than any label, so only the width shapes the wrapping. The
        // width is kept at 1 or more because margins can use up a narrow label.
        r.Need_H = fm.boundingRect(QRect(0, 0, std::max(1, cr.width()), 100000),
                                   Qt::TextWordWrap | int(l.alignment()), text)
                       .height();
        r.Room_H = cr.height();
        return true;
    }
    r.Need_W = Lines_Width(fm, text);
    r.Room_W = cr.width();
    // Two newlines with a line spacing of 16 and a font height of 15 need 2 * 16 + 15 = 47 pixels.
    r.Need_H = static_cast<int>(text.count('\n')) * fm.lineSpacing() + fm.height();
    r.Room_H = cr.height();
    return true;
}

bool Room_Of_Line_Edit(const QLineEdit& e, Room& r) {
    // With another echo mode the characters on view are not those of text(), so measuring them
    // would say nothing.
    if (e.text().isEmpty() || e.echoMode() != QLineEdit::Normal) return false;
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.rect = e.contentsRect();
    // A frameless edit passes a line width of 0, so that the style takes no frame off the contents
    // rectangle.
    opt.lineWidth =
        e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    QRect cr = e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e);
    const QMargins tm = e.textMargins();
    cr = cr.marginsRemoved(tm);
    // The line edit keeps two pixels of its own on each side of the text.
    r.Room_W = cr.width() - 4;
    r.Need_W = e.fontMetrics().horizontalAdvance(e.text());
    r.Room_H = cr.height();
    // Two pixels of the font height may be missing, and the caller allows one more: a font 17 high
    // needs 15 here and is reported only when the room is 13 or less.
    r.Need_H = e.fontMetrics().height() - 2;
    return true;
}

bool Room_Of_Button(const QAbstractButton& b, Room& r) {
    if (b.text().isEmpty()) return false;
    const QFontMetrics fm = b.fontMetrics();
    const QString text = Without_Mnemonics(b.text());
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    QRect cr;
    int icon = 0;
    // The style is asked for the rectangle of the matching kind, as the indicator of a check box
    // or option button takes room that a push button does not lose.
    if (qobject_cast<const QCheckBox*>(&b)) {
        cr = b.style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, &b);
    } else if (qobject_cast<const QRadioButton*>(&b)) {
        cr = b.style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, &b);
    } else {
        cr = b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b);
        // The icon of a push button shares the contents rectangle with the text, so its width and
        // a gap count as needed: a 16 pixel icon adds 20.
        if (!b.icon().isNull()) icon = b.iconSize().width() + 4;
    }
    r.Need_W = Lines_Width(fm, text) + icon;
    r.Room_W = cr.width();
    r.Need_H = static_cast<int>(text.count('\n')) * fm.lineSpacing() + fm.height() - 2;
    r.Room_H = cr.height();
    return true;
}

bool Room_Of_Group(const QGroupBox& g, Room& r) {
    if (g.title().isEmpty()) return false;
    QStyleOptionGroupBox opt;
    opt.initFrom(&g);
    opt.text = g.title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // The style has to know of the check box, since it shifts the place of the title.
    if (g.isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label =
        g.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &g);
    // Need is counted from the left edge of the group box, to compare with its whole width: a
    // title 100 wide starting at 9 needs 109.
    r.Need_W = label.left() + g.fontMetrics().horizontalAdvance(Without_Mnemonics(g.title()));
    r.Room_W = g.width();
    // Equal heights keep the height check from ever reporting a title.
    r.Need_H = r.Room_H = 0;
    return true;
}

bool Room_Of_Combo(const QComboBox& c, Room& r) {
    // Only the entry now chosen is measured; longer entries in the list are not looked at.
    if (c.currentText().isEmpty()) return false;
    QStyleOptionComboBox opt;
    opt.initFrom(&c);
    opt.editable = c.isEditable();
    opt.currentText = c.currentText();
    const QRect field =
        c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c);
    r.Need_W = c.fontMetrics().horizontalAdvance(c.currentText());
    r.Room_W = field.width() - (c.isEditable() ? 4 : 0);
    r.Need_H = c.fontMetrics().height() - 2;
    r.Room_H = field.height();
    return true;
}

// The text as set, mnemonic marks included, for use in messages; a widget of another class gives
// an empty string.
std::string Text_Of(const QWidget& w) {
    if (auto* l = qobject_cast<const QLabel*>(&w)) return l->text().toStdString();
    if (auto* e = qobject_cast<const QLineEdit*>(&w)) return e->text().toStdString();
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text().toStdString();
    if (auto* g = qobject_cast<const QGroupBox*>(&w)) return g->title().toStdString();
    if (auto* c = qobject_cast<const QComboBox*>(&w)) return c->currentText().toStdString();
    return {};
}

} // namespace

std::string Widget_Name(const QWidget& w) {
    std::string name = w.objectName().toStdString();
    if (name.empty()) name = std::string(w.metaObject()->className()) + " \"" + Text_Of(w) + "\"";
    // Only the nearest parent is put in front, as in "parent/child", and not when it is the window
    // itself or has no name.
    if (const QWidget* p = w.parentWidget(); p && !p->isWindow() && !p->objectName().isEmpty())
        name = p->objectName().toStdString() + "/" + name;
    return name;
}

std::vector<Screen_Fault> Clipped_Texts(QWidget& screen) {
    std::vector<Screen_Fault> faults;
    const std::string screen_name = screen.objectName().toStdString();
    for (QWidget* w : screen.findChildren<QWidget*>()) {
        // Visibility is asked relative to the screen, so the check does not depend on the screen
        // itself being shown.
        if (!w->isVisibleTo(&screen) || In_Scroll_Area(*w)) continue;
        Room r;
        bool text = false;
        // The edit field inside a combo box is left to the combo box's own measure. Buttons of
        // other kinds get no text check but still reach the parent check below, whereas classes
        // without a branch are skipped altogether.
        if (auto* l = qobject_cast<QLabel*>(w))
            text = Room_Of_Label(*l, r);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            text = !qobject_cast<QComboBox*>(e->parentWidget()) && Room_Of_Line_Edit(*e, r);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = (qobject_cast<QPushButton*>(b) || qobject_cast<QCheckBox*>(b) ||
                    qobject_cast<QRadioButton*>(b)) &&
                   Room_Of_Button(*b, r);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            text = Room_Of_Group(*g, r);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            text = Room_Of_Combo(*c, r);
        else
            continue;
        // Characters, not one-letter literals: GCC 12 at -O3 warns falsely (-Wrestrict).
        const std::string shown = '"' + Text_Of(*w) + '"';
        if (text && r.Need_W > r.Room_W)
            faults.push_back({screen_name, Widget_Name(*w),
                              shown + " needs " + std::to_string(r.Need_W) + " px across, has " +
                                  std::to_string(r.Room_W)});
        // One pixel of height is forgiven, unlike the width: a need of 15 passes with 14 and fails
        // with 13.
        if (text && r.Need_H > r.Room_H + 1)
            faults.push_back({screen_name, Widget_Name(*w),
                              shown + " needs " + std::to_string(r.Need_H) + " px high, has " +
                                  std::to_string(r.Room_H)});
        // A control reaching past its parent is cut off there, whatever room it has itself.
        const QWidget* parent = w->parentWidget();
        // Geometry is in the parent's coordinates, so it compares directly with the parent's
        // rectangle, grown by one pixel. In a parent 100 wide, a control at x 40 may be 61 wide
        // but not 62. A window's geometry is relative to the desktop and is left out.
        if (parent && !w->isWindow() &&
            !parent->rect().adjusted(-1, -1, 1, 1).contains(w->geometry()))
            faults.push_back(
                {screen_name, Widget_Name(*w),
                 shown + " reaches past its parent " + parent->objectName().toStdString()});
    }
    return faults;
}

std::vector<std::string> Blank_Pictures(QWidget& screen) {
    std::vector<std::string> blank;
    for (QWidget* w : screen.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&screen)) continue;
        if (!qobject_cast<Canvas_Widget*>(w) && !qobject_cast<Graph_Widget*>(w)) continue;
        const QImage image = w->grab().toImage();
        // Pixels are counted by exact colour; the most frequent one is taken as the background.
        std::map<QRgb, int> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) ++colours[image.pixel(x, y)];
        int most = 0;
        for (const auto& [colour, n] : colours) most = std::max(most, n);
        // A 200x100 picture has 20000 pixels: 19960 of one colour leave 40, which is blank, and
        // 19950 leave 50, which is not. A picture of no size leaves 0 and counts as blank.
        const long long all = static_cast<long long>(image.width()) * image.height();
        // Anything drawn (a curve, an axis, a label) colours more than a handful of pixels.
        if (all - most < 50) blank.push_back(Widget_Name(*w));
    }
    return blank;
}
