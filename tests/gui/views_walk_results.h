// The screen walk's part over the results screens reachable from the home screen (forces,
// vibration, stress, Fourier, plots): their actions, and the force results computed afresh to
// compare with what the design holds. The walk's fixture derives from this one.
#pragma once

#include "shell_fixture.h"

#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <vector>

class QDialog;
class QLineEdit;
class QPushButton;

// One user action of the walk: its name in the log, whether it only looks (changes nothing of
// the design), and the action itself (false: not possible now).
struct Walk_Action {
    const char* Name;
    bool Looks;
    std::function<bool()> Run;
};

// The force results the design holds: the columns of the run and their extremes (the torque's
// only when each run replaces it; accumulated torques rest on the runs before).
struct Force_Results {
    std::vector<float> Values;
    std::string Labels; // the extremes as the force screen shows them
    bool operator==(const Force_Results& other) const;
    // Where the two first differ, for the finding's message.
    std::string First_Difference(const Force_Results& other) const;
};

class Results_Walk : public Shell {
protected:
    virtual void Finding(const std::string& what) = 0;
    virtual void Close_Screens() = 0;

    std::vector<Walk_Action> Results_Actions();
    static Force_Results Forces_Held();
    // The force run again on the design as it stands (the motion and sizing already fresh).
    static Force_Results Forces_Afresh();

    std::mt19937 Rng;
    QTemporaryDir Dir;
    // A value typed on a results screen, waiting to be typed back: how to open the screen again,
    // the box and its old text.
    std::function<QDialog*()> Typed_Screen;
    QLineEdit* Typed_Result_Box = nullptr;
    QString Typed_Result_Old;

private:
    QDialog* Open_From_Home(QPushButton* button);
    QDialog* Open_Vibration();
    bool Back(QDialog* screen);
};
