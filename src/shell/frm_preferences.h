// The preferences screen: cam and follower type, preferred unit system, number format, screen
// size and aspect correction, and whether a design file named at start is opened.
#pragma once

#include "state/design_kinds.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace velmora {

class frm_Preferences : public QDialog {
    Q_OBJECT
public:
    explicit frm_Preferences(QWidget* parent = nullptr);
    // Shows the current state (the screen's activation).
    void Show_State();

    QButtonGroup *opt_Camtype, *opt_Foltype, *opt_Translate, *opt_Unitdefault, *opt_US,
        *opt_ScreenSize;
    QCheckBox *chk_Aspect_ratio, *chk_clickstart;
    QPushButton *cmd_Save, *cmd_UseNow, *cmd_Exit;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    struct Snapshot {
        Cam_Kind Camtype;
        Number_Format_Kind Number_Format;
        Follower_Type Followtype;
        int Preferred_Unit;
        bool Translating, Full_Screen, Aspect, Open_Clicked;
    };
    Snapshot Taken{};
};

} // namespace velmora
