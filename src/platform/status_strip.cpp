// Status strip widget; its captions and visibility come from the headless gating rules.
#include "platform/status_strip.h"

#include "design/home_gating.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolTip>

namespace velmora {

namespace {

// The note at the strip's end: it takes the room the lamps leave and never widens the screen; a
// note longer than that room (a long file name) is shortened in its middle, whole in its tip.
class Note_Label : public QLabel {
public:
    explicit Note_Label(QWidget* parent) : QLabel(parent) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    void Set_Note(const QString& note) {
        Full = note;
        setToolTip(note);
        Fit();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        Fit();
    }

private:
    void Fit() {
        const QString shown =
            fontMetrics().elidedText(Full, Qt::ElideMiddle, contentsRect().width());
        if (shown != text()) setText(shown);
    }
    QString Full;
};

} // namespace

Status_Strip::Status_Strip(QWidget* parent) : QGroupBox(" Status:", parent) {
    setObjectName("Pnl_Status");
    setToolTip("Shows what has been calculated so far");
    // One row of labels: the strip never takes the height a screen has to spare.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    // Screens laid out by position give the strip little height: the lamps keep to one line.
    row->setContentsMargins(4, 0, 4, 2);
    row->setSpacing(4);
    for (int i = 0; i < 11; ++i) {
        Labels[i] = new QLabel(Status_Captions[i], this);
        Labels[i]->setObjectName(QString("lbl_Status(%1)").arg(i));
        Labels[i]->setFrameShape(QFrame::Panel);
        Labels[i]->setFrameShadow(QFrame::Sunken);
        row->addWidget(Labels[i]);
    }
    Note = new Note_Label(this);
    Note->setObjectName("lbl_Note");
    row->addWidget(Note, 1);
    Refresh();
}

void Status_Strip::Show_Note(const QString& note) {
    static_cast<Note_Label*>(Note)->Set_Note(note);
}

void Status_Strip::Refresh() {
    const Status_Labels s = Status_Of();
    static_cast<Note_Label*>(Note)->Set_Note({});
    if (s.Visible[0]) Labels[0]->setText(QString::fromStdString(s.Source));
    for (int i = 0; i < 10; ++i) Labels[i]->setVisible(s.Visible[i]);
    if (!s.Unit_Text.empty()) Labels[10]->setText(QString::fromStdString(s.Unit_Text));
}

void Show_Screen_Note(QWidget* screen, const QString& note) {
    if (!screen) return;
    if (auto* strip = screen->findChild<Status_Strip*>()) {
        strip->Show_Note(note);
        return;
    }
    QToolTip::showText(QCursor::pos(), note, screen);
}

void Refresh_All_Status_Strips() {
    for (QWidget* top : QApplication::topLevelWidgets())
        for (Status_Strip* strip : top->findChildren<Status_Strip*>()) strip->Refresh();
}

} // namespace velmora
