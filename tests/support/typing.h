// Typing into a screen's text boxes as the user does, for the screens' tests.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

namespace velmora {

// The box takes the focus, its text is selected and replaced key by key, and Return ends the
// entry.
inline void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The text replaced key by key and the entry ended as leaving the box ends it, without moving
// the focus (so no other box is left on the way).
inline void Type_And_Leave(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
    emit box->editingFinished();
}

// The whole text put in at once, as a paste is: the box reports it edited, then finished.
inline void Enter_Text(QLineEdit* box, const QString& text) {
    box->setText(text);
    emit box->textEdited(text);
    emit box->editingFinished();
}

} // namespace velmora
