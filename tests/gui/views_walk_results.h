// The screen walk's part over the results screens reachable from the home screen (forces,
// vibration, compensation, stress, Fourier, plots and their windows, linkages): their actions,
// and the force, vibration and stress results computed afresh to compare with what the design
// holds. The walk's fixture derives from this one.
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

// Results the design holds, to compare bit for bit with those of a run afresh: the numbers of
// the run and the texts it shows them in.
struct Held_Results {
    std::vector<float> Values;
    std::string Labels;
    bool operator==(const Held_Results& other) const;
    // Where the two first differ, for the finding's message.
    std::string First_Difference(const Held_Results& other) const;
};

class Results_Walk : public Shell {
protected:
    virtual void Finding(const std::string& what) = 0;
    virtual void Close_Screens() = 0;

    std::vector<Walk_Action> Results_Actions();
    // The linkage screens, the plot windows, the compensation screen and the vibration boxes
    // (views_walk_more_screens.cpp).
    std::vector<Walk_Action> More_Actions();
    // The force results: the columns of the run and their extremes (the torque's only when each
    // run replaces it; accumulated torques rest on the runs before), and the run again on the
    // design as it stands (the motion and sizing already fresh).
    static Held_Results Forces_Held();
    static Held_Results Forces_Afresh();
    // The vibration model's response resampled on the table and its frequencies, with the time
    // solution and its run data when asked (an opened design holds none), and the model run
    // again on the design as it stands (the forces already fresh).
    static Held_Results Vibration_Held(bool time_solution);
    static Held_Results Vibration_Afresh(bool time_solution);
    // The contact stress columns, and the stress run again on the design's forces.
    static Held_Results Stress_Held();
    static Held_Results Stress_Afresh();

    std::mt19937 Rng;
    QTemporaryDir Dir;
    // A value typed on a results screen, waiting to be typed back: how to open the screen again,
    // the box and its old text.
    std::function<QDialog*()> Typed_Screen;
    QLineEdit* Typed_Result_Box = nullptr;
    QString Typed_Result_Old;

    // A screen opened from the home screen and shown; nullptr when none opened.
    QDialog* Open_Shown(QPushButton* button);
    QDialog* Open_Vibration();
    // One of the named boxes of the screen that is shown, open and holds a number, at random;
    // nullptr when none does.
    QLineEdit* Number_Box(QDialog* screen, const std::vector<QString>& boxes);
    // A box of the screen typed with a new valid value (a quarter more), then Calculate, Back.
    bool Type_New(const std::function<QDialog*()>& open, const std::vector<QString>& boxes);
    bool Calculate_Back(const std::function<QDialog*()>& open);
    // The screen's button clicked when it is offered.
    static void Click(QDialog* screen, const char* button);
    bool Back(QDialog* screen);
};
