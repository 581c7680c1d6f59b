// The focus filter of the number boxes.
#include "input/select_on_focus.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace velmora {

namespace {
class Select_Filter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusIn)
            // After the press that gave the focus, which would place the cursor and unselect.
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
};
} // namespace

void Select_All_On_Focus(QLineEdit* box) {
    box->installEventFilter(new Select_Filter(box));
}

} // namespace velmora
