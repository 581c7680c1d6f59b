// The screen walk's actions on the screens past the first results screens: the linkage screens
// (through the home screen's picker, the fourbar or sixbar screen or a slider twin), a chart or
// picture window opened from the plot selection and closed, the torque-compensation screen
// (through the force screen), and the vibration model's boxes.
#include "views_walk_results.h"

#include "dynamics/screens/frm_dynamics.h"
#include "linkage/screens/frm_linkage_type.h"
#include "plots/screens/frm_plottype.h"
#include "plots/screens/plot_select_screen.h"
#include "support/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace velmora;

namespace {

// The last screen the click opened, shown; nullptr when it opened none.
QDialog* Shown_After(std::vector<QDialog*>& shown, const std::function<void()>& click) {
    shown.clear();
    click();
    if (shown.empty()) return nullptr;
    QDialog* d = shown.back();
    d->show();
    QApplication::processEvents();
    return d;
}

} // namespace

std::vector<Walk_Action> Results_Walk::More_Actions() {
    // The home screen's Linkage (an oscillating follower's), the kind the design holds picked,
    // Next: the linkage screen of that kind.
    auto linkage = [this]() -> QDialog* {
        if (DS.Translating) return nullptr;
        auto* picker = dynamic_cast<frm_LinkageType*>(Open_Shown(Home().cmd_Linkage));
        if (!picker) {
            Close_Screens();
            return nullptr;
        }
        QDialog* d = Shown_After(Shown, [picker] { picker->cmd_Done->click(); });
        if (!d) Close_Screens();
        return d;
    };
    // The force screen's "Calc Comp Cam": the compensation screen.
    auto compensation = [this]() -> QDialog* {
        auto* forces = dynamic_cast<frm_Dynamics*>(Open_Shown(Home().cmd_Force));
        if (!forces) {
            Close_Screens();
            return nullptr;
        }
        if (!forces->chk_compcam->isEnabled() || forces->chk_compcam->isChecked()) {
            Back(forces);
            return nullptr;
        }
        QDialog* d = Shown_After(Shown, [forces] { forces->chk_compcam->click(); });
        if (!d) Close_Screens();
        return d;
    };
    auto vibration = [this] { return Open_Vibration(); };
    std::vector<QString> link_fields;
    for (int n = 0; n < 22; ++n) link_fields.push_back(QString("txt_Linkout(%1)").arg(n));
    const std::vector<QString> model_boxes = {"txt_Mass(0)",   "txt_Mass(1)", "txt_Spring(0)",
                                              "txt_Spring(1)", "txt_Zeta(0)", "txt_Zeta(1)",
                                              "txt_Preload"};
    return {
        {"Linkage, Back", true,
         [=, this] {
             QDialog* d = linkage();
             return d && Back(d);
         }},
        {"Linkage, Calculate, Back", false, [=, this] { return Calculate_Back(linkage); }},
        {"Linkage, Calculate, Next", false,
         [=, this] {
             QDialog* d = linkage();
             if (!d) return false;
             Port->Answers = {vbOK};
             Click(d, "cmd_Calc");
             Click(d, "cmd_Done");
             Close_Screens();
             return true;
         }},
        {"Linkage, type a field new, Calculate", false,
         [=, this] { return Type_New(linkage, link_fields); }},
        {"Plot window, open and close", true,
         [this] {
             auto* type = dynamic_cast<frm_PlotType*>(Open_Shown(Home().cmd_Plot));
             if (!type) return false;
             const int layout = std::uniform_int_distribution<int>(0, 3)(Rng);
             type->opt_PickPlot[static_cast<size_t>(layout)]->click();
             auto* select = dynamic_cast<Plot_Select_Screen*>(
                 Shown_After(Shown, [type] { type->cmd_PickPlotDone->click(); }));
             if (!select || select->cmb_Preset->count() == 0) return Back(type);
             // A chart or, on the two and four chart layouts, a picture.
             if (select->opt_Plotstyle[0] && select->opt_Plotstyle[0]->isVisible())
                 select
                     ->opt_Plotstyle[static_cast<size_t>(
                         std::uniform_int_distribution<int>(0, 1)(Rng))]
                     ->click();
             const int preset =
                 std::uniform_int_distribution<int>(0, select->cmb_Preset->count() - 1)(Rng);
             Pick_Entry(select->cmb_Preset, select->cmb_Preset->itemText(preset));
             if (select->cmd_Done->isEnabled())
                 if (QDialog* window = Shown_After(Shown, [select] { select->cmd_Done->click(); }))
                     window->close();
             Close_Screens();
             return true;
         }},
        {"Compensation, Back", true,
         [=, this] {
             QDialog* d = compensation();
             return d && Back(d);
         }},
        {"Compensation, Calculate, Back", false,
         [=, this] { return Calculate_Back(compensation); }},
        {"Compensation, type a new value, Calculate", false,
         [=, this] {
             return Type_New(compensation, {"txt_Mass", "txt_Spring", "txt_Preload"});
         }},
        {"Vibration, type a new value, Calculate", false,
         [=, this] { return Type_New(vibration, model_boxes); }},
        {"Vibration, type a box new and back, Calculate", false,
         [=, this] {
             QDialog* d = vibration();
             if (!d) return false;
             if (QLineEdit* box = Number_Box(d, model_boxes)) {
                 const QString old = box->text();
                 const double v = old.toDouble();
                 Type(box, QString::number(v == 0 ? 1 : v * 1.25, 'g', 6));
                 Type(box, old);
             }
             Click(d, "cmd_Calc");
             return Back(d);
         }},
    };
}
