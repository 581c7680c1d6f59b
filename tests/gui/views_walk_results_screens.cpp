// The results screens in the screen walk: the forces (Calculate, Next, Back, Print, Copy, a box
// typed new and typed back), the vibration model through its picker, the stress, the Fourier
// screen and the plot selection. The force, vibration and stress runs the design holds are
// compared, bit for bit, with runs afresh by the same core functions.
#include "views_walk_results.h"

#include "print_fixture.h"

#include "design/calculate.h"
#include "dynamics/model_calc.h"
#include "dynamics/screens/frm_dynamics.h"
#include "dynamics/screens/frm_modeltype.h"
#include "files/screens/frm_fft.h"
#include "state/columns.h"
#include "support/typing.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <sstream>

using namespace velmora;

// Values are compared by their bits, not as numbers: 0.0 and -0.0 count as different, while two
// NaNs with the same bits count as equal. The sizes are compared first, so memcmp does not read
// past the shorter list.
bool Held_Results::operator==(const Held_Results& other) const {
    return Labels == other.Labels && Values.size() == other.Values.size() &&
           std::memcmp(Values.data(), other.Values.data(), Values.size() * sizeof(float)) == 0;
}

// Finds the first value whose bits differ; if one list is only longer, the index is the shorter
// length and no pair of values is printed. The column size in the text turns the index into a
// place: with Num_Points 360 a column holds 361, so value 400 is row 39 of the second column
// stored.
std::string Held_Results::First_Difference(const Held_Results& other) const {
    std::size_t i = 0;
    while (i < Values.size() && i < other.Values.size() &&
           std::memcmp(&Values[i], &other.Values[i], sizeof(float)) == 0)
        ++i;
    std::ostringstream s;
    // Nine significant digits tell any two different floats apart, so neighbouring values do not
    // print alike.
    s.precision(9);
    s << "labels " << Labels << " then " << other.Labels << "; value " << i << " of "
      << Values.size() << " (a column holds " << DS.Num_Points + 1 << "): ";
    if (i < Values.size() && i < other.Values.size()) s << Values[i] << " then " << other.Values[i];
    return s.str();
}

// Takes the force results from DS as they stand and computes nothing. The torque columns, extremes
// and label go in only when Torque_Start_Fresh is set; if that flag differs between two takes of
// the same design, the value counts differ and the comparison fails.
Held_Results Results_Walk::Forces_Held() {
    Held_Results r;
    std::vector<int> columns{Col_Force_Kin};
    if (DS.Torque_Start_Fresh) columns.insert(columns.end(), {Col_Torque, Col_Frict_Trq});
    for (int c : columns)
        for (int p = 0; p <= DS.Num_Points; ++p) r.Values.push_back(DS.Cam_Data(c, p));
    r.Values.insert(r.Values.end(), {DS.Force_Max, DS.Force_Min});
    if (DS.Torque_Start_Fresh) r.Values.insert(r.Values.end(), {DS.Torque_Max, DS.Torque_Min});
    const Dynamics_Input& m = DS.Dynamics;
    r.Labels = m.lbl_Fmax.Str() + " / " + m.lbl_Fmin.Str();
    if (DS.Torque_Start_Fresh) r.Labels += " / " + m.lbl_Tmax.Str();
    // With a zero spring rate these labels are left out, so whatever text they hold cannot count
    // as a difference.
    if (DS.Return_Spring_Rate != 0)
        r.Labels += "; " + m.lbl_OmegaN.Str() + " / " + m.lbl_Cc.Str() + " / " + m.lbl_OmegaD.Str();
    if (DS.Torque_Start_Fresh) r.Labels += "; " + m.pct_Pict1.Str();
    return r;
}

// The run writes its results into DS over the held ones. A caller must take Forces_Held and a copy
// of DS beforehand and put the copy back afterwards. The run's return value is dropped, so a run
// that fails shows only through what DS then holds.
Held_Results Results_Walk::Forces_Afresh() {
    static_cast<void>(Calculate_Design_Dynamics());
    return Forces_Held();
}

// time_solution must be the same for the held and the fresh take, or their value counts differ.
// The caller settles it from Kount before the fresh run.
Held_Results Results_Walk::Vibration_Held(bool time_solution) {
    Held_Results r;
    for (int c = Col_S_Minus_X; c <= Col_Force_Dyn; ++c)
        for (int p = 0; p <= DS.Num_Points; ++p) r.Values.push_back(DS.Cam_Data(c, p));
    const Model_Input& m = DS.Model;
    // (Whether the follower jumped is the last run's note, the force run's as well: no result.)
    r.Labels = m.lbl_FreqRatio + " / " + m.lbl_Period + " / " + m.lbl_T_natural + " / " +
               m.lbl_T_rise + " / " + m.lbl_Gamma + ";";
    for (const std::string& w : m.lbl_OmegaN) r.Labels += " " + w;
    if (!time_solution) return r;
    // Kount is limited to the upper bounds of both arrays so the loop stays inside them. With
    // Kount 5000 and arrays ending at 4000, 4000 points are compared, but the label below still
    // carries 5000.
    const int last = std::min({DS.Kount, DS.Time_Array.UBound(), DS.Y_Array.UBound(2)});
    for (int i = 1; i <= last; ++i) {
        r.Values.push_back(DS.Time_Array(i));
        for (int j = 0; j <= 1; ++j) r.Values.push_back(DS.Y_Array(j, i));
    }
    r.Values.push_back(DS.Delta_t);
    r.Labels +=
        "; run of " + std::to_string(DS.Kount) + " points: " + m.lbl_Delta_t + " / " + m.lbl_Kount;
    return r;
}

Held_Results Results_Walk::Vibration_Afresh(bool time_solution) {
    static_cast<void>(Model_Calc());
    return Vibration_Held(time_solution);
}

Held_Results Results_Walk::Stress_Held() {
    Held_Results r;
    // Rows past Stress_Last_Row are compared as well, and the row number goes into the label, so a
    // run that ends at another row differs even if the table matches.
    for (int c : {Col_Sig_max, Col_Tau_max})
        for (int p = 0; p <= DS.Num_Points; ++p) r.Values.push_back(DS.Cam_Data(c, p));
    r.Labels = "last row " + std::to_string(DS.Stress_Last_Row);
    return r;
}

Held_Results Results_Walk::Stress_Afresh() {
    static_cast<void>(Calculate_Design_Stress());
    return Stress_Held();
}

// Returns null when the button opens no screen, after closing whatever was left showing; the
// actions pass that on as "not offered". Pending events are run first so the screen has settled
// before an action touches its boxes.
QDialog* Results_Walk::Open_Shown(QPushButton* button) {
    QDialog* d = Open_From_Home(button);
    if (!d) {
        Close_Screens();
        return nullptr;
    }
    QApplication::processEvents();
    return d;
}

// The vibration button opens the model's picker (a force-closed train) or the model itself; the
// picker's Next opens the model chosen.
QDialog* Results_Walk::Open_Vibration() {
    QDialog* d = Open_Shown(Home().cmd_Model);
    if (!d || d->objectName() != "frm_ModelType") return d;
    auto* picker = static_cast<frm_ModelType*>(d);
    // Emptied before the click, so the last entry afterwards is a screen the picker opened and not
    // the picker itself.
    Shown.clear();
    picker->cmd_Done->click();
    if (Shown.empty()) return nullptr;
    d = Shown.back();
    d->show();
    QApplication::processEvents();
    return d;
}

// cmd_Back is tried only on a screen without cmd_Cancel. The result is always true, so an action
// can end with this call and count as taken.
bool Results_Walk::Back(QDialog* screen) {
    if (auto* back = screen->findChild<QPushButton*>("cmd_Cancel"))
        back->click();
    else if (auto* other = screen->findChild<QPushButton*>("cmd_Back"))
        other->click();
    Close_Screens();
    return true;
}

// A missing or disabled button is passed over silently, so one action can run on screens that do
// not offer every button.
void Results_Walk::Click(QDialog* screen, const char* button) {
    auto* b = screen->findChild<QPushButton*>(button);
    if (b && b->isEnabled()) b->click();
    QApplication::processEvents();
}

// Only boxes that exist, are enabled and visible, and read as a number can be drawn. The draw uses
// the walk's Rng, so the same seed repeats the choice.
QLineEdit* Results_Walk::Number_Box(QDialog* screen, const std::vector<QString>& boxes) {
    std::vector<QLineEdit*> offered;
    for (const QString& name : boxes) {
        auto* box = screen->findChild<QLineEdit*>(name);
        bool number = false;
        if (box && box->isEnabled() && box->isVisible()) box->text().toDouble(&number);
        if (number) offered.push_back(box);
    }
    // Must come before the draw: size() - 1 on an empty list would wrap round to a huge upper
    // bound.
    if (offered.empty()) return nullptr;
    return offered[std::uniform_int_distribution<size_t>(0, offered.size() - 1)(Rng)];
}

bool Results_Walk::Type_New(const std::function<QDialog*()>& open,
                            const std::vector<QString>& boxes) {
    QDialog* d = open();
    if (!d) return false;
    QLineEdit* box = Number_Box(d, boxes);
    if (!box) return Back(d);
    // The opener, the box and its exact old text are kept for the later action that types the
    // value back. A second typing replaces them, so only the latest can be undone. The box is kept
    // by pointer, so its screen object must outlive its closing.
    Typed_Screen = open;
    Typed_Result_Box = box;
    Typed_Result_Old = box->text();
    const double v = box->text().toDouble();
    // A quarter more, to six significant digits: 2 becomes 2.5. Zero becomes 1, since scaling
    // would leave it unchanged.
    Type(box, QString::number(v == 0 ? 1 : v * 1.25, 'g', 6));
    Click(d, "cmd_Calc");
    return Back(d);
}

bool Results_Walk::Calculate_Back(const std::function<QDialog*()>& open) {
    QDialog* d = open();
    if (!d) return false;
    Click(d, "cmd_Calc");
    return Back(d);
}

// The flag after each name marks a look, after which the walk demands that no level fell and that
// inputs and saved mark are unchanged. An action returning false is logged as not offered and its
// checks are skipped. The lambdas copy the helpers they use, because they run after this function
// has returned.
std::vector<Walk_Action> Results_Walk::Results_Actions() {
    auto click = &Results_Walk::Click;
    auto forces = [this] { return Open_Shown(Home().cmd_Force); };
    auto stress = [this] { return Open_Shown(Home().cmd_Stress); };
    auto vibration = [this] { return Open_Vibration(); };
    auto type_new = [this](std::function<QDialog*()> open, std::vector<QString> boxes) {
        return Type_New(open, boxes);
    };
    auto calculate_back = [this](std::function<QDialog*()> open) { return Calculate_Back(open); };
    auto print_copy = [=, this](std::function<QDialog*()> open) {
        QDialog* d = open();
        if (!d) return false;
        {
            // The PDF redirection lasts only for this block. The answers are set before the click
            // because the questions come up while it runs.
            const Scoped_Print_To_Pdf pdf(Dir.filePath("walk.pdf"));
            Port->Answers = {vbYes};
            Port->Printer_Answers = {true};
            click(d, "cmd_Print");
        }
        click(d, "cmd_Copy");
        return Back(d);
    };
    return {
        {"Dynamics, Back", true,
         [=, this] {
             QDialog* d = forces();
             return d && Back(d);
         }},
        {"Dynamics, Calculate, Next", false,
         [=, this] {
             QDialog* d = forces();
             if (!d) return false;
             click(d, "cmd_Calc");
             click(d, "cmd_Done");
             Close_Screens();
             return true;
         }},
        {"Dynamics, Calculate, Back", false, [=] { return calculate_back(forces); }},
        {"Dynamics, Print Form to PDF, Copy", true, [=, this] { return print_copy(forces); }},
        {"Dynamics, type a new value, Calculate", false,
         [=, this] {
             return type_new(forces, {"txt_Mass", "txt_Spring", "txt_Preload", "txt_Zeta",
                                      "txt_Journal", "txt_Folfrict", "txt_Jnlfrict", "txt_Fluct"});
         }},
        {"Vibration, Calculate, Back", false, [=] { return calculate_back(vibration); }},
        {"Stress, Calculate, Back", false, [=] { return calculate_back(stress); }},
        {"Stress, Print Form to PDF, Copy", false, [=, this] { return print_copy(stress); }},
        {"Stress, type a new value, Calculate", false,
         [=, this] {
             return type_new(stress, {"txt_Cam_E", "txt_Cam_V", "txt_Fol_E", "txt_Fol_v",
                                      "txt_Length", "txt_Weight"});
         }},
        {"results screen, type the old value back, Calculate", false,
         [=, this] {
             if (!Typed_Screen) return false;
             QDialog* d = Typed_Screen();
             // Cleared before the screen is checked, so the old value gets one attempt even if the
             // screen does not open.
             Typed_Screen = nullptr;
             if (!d) return false;
             // Other actions may have disabled or hidden the box since; then nothing is typed, but
             // Calculate still runs.
             if (Typed_Result_Box->isEnabled() && Typed_Result_Box->isVisible())
                 Type(Typed_Result_Box, Typed_Result_Old);
             click(d, "cmd_Calc");
             return Back(d);
         }},
        {"Fourier, pick a function, Back", false,
         [this] {
             if (!DS.Calculated) return false;
             Opened.clear();
             Shown.clear();
             Home().mnu_CalcFFT->trigger();
             if (Shown.empty()) return false;
             auto* f = static_cast<frm_FFT*>(Shown.back());
             f->show();
             QApplication::processEvents();
             const int n = f->cmb_Var1->count();
             // An empty list has no index to draw, and the range 0 to -1 would be invalid.
             if (n > 0) {
                 const int i = std::uniform_int_distribution<int>(0, n - 1)(Rng);
                 f->cmb_Var1->setCurrentIndex(i);
                 // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is
                 // emitted by hand for the screen to react as to a real pick.
                 emit f->cmb_Var1->activated(i);
             }
             return Back(f);
         }},
        {"Plot selection, Back", true,
         [this] {
             QDialog* d = Open_Shown(Home().cmd_Plot);
             return d && Back(d);
         }},
    };
}
