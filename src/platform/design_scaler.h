// Screens laid out at fixed design positions keep their proportions when the screen is fitted to
// the monitor: every control placed by position (not by a layout) is moved and sized in
// proportion to the screen's size against its design size.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

namespace velmora {

class Design_Scaler : public QObject {
    Q_OBJECT
public:
    // Takes the screen's present size and the present places of its controls as the design;
    // call it once the screen's controls are built. The scaler belongs to the screen.
    explicit Design_Scaler(QWidget& screen);
    // Places the controls for the screen's present size.
    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QPointer<QWidget> Widget;
        QRect Design;
    };
    QWidget& Screen;
    QSize Design;
    std::vector<Placed> Controls;
    bool Applying = false;
};

} // namespace velmora
