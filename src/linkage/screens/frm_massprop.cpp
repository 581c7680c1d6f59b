// The link mass-property screens.
#include "linkage/screens/frm_massprop.h"

#include "design/design_edits.h"

#include "linkage/mass_reflection.h"
#include "linkage/screens/frm_linkage.h"
#include "linkage/screens/frm_linkage_type.h"
#include "platform/clipboard.h"
#include "platform/help_topics.h"
#include "platform/number_box.h"
#include "platform/page_printer.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/typed_number.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace velmora {

namespace {
// Lets the user enter mass, inertia, centre of gravity and stiffness link by link, and reduces
// them to effective values at the follower. One class serves linkages of four and six links, with
// Last_Link setting the columns and the screen to return to. Showing the screen fills the boxes
// from the design and blanks the mass results. Calculate must then run before Next is available:
// it reads all boxes, and through Edit_Dynamics calls Apply_Properties, which stores them, works
// out the reduction and switches the buttons on.
constexpr int Design_H = 8950, Design_W = 11850;

// The design holds singles: their own shortest text (0.01, not 0.00999999977648258).
QString Screen_Number(float value) {
    std::string text = CStr(value);
    // The comma matches what Read_Typed_Number is told to expect through the same format, so a
    // number written here can be read back from the box.
    if (DS.Number_Format == Number_Format_Kind::Europe)
        for (char& c : text)
            if (c == '.') c = ',';
    return QString::fromStdString(text);
}

// The number a box holds under the number format: the whole text must be one number.
std::optional<double> Box_Number(const QLineEdit* box) {
    const Typed_Number n = Read_Typed_Number(box->text().toStdString(), DS.Number_Format);
    if (!n.Ok()) return std::nullopt;
    return n.Value;
}

// A link's property as its box shows it: the design's value, the box's text of it and what turns
// the box's number into the design's (the centre of gravity's angle is shown in degrees).
struct Shown_Property {
    // Points into the design state itself, so the current value can be compared or taken without
    // rounding.
    float* Value;
    QString Text;
    double Scale = 1;
};
// The order mass, inertia, distance, angle, stiffness is shared with Link_Boxes and with the
// indices in Apply_Properties. A change in one place must be made in all three, or values land in
// the wrong property.
std::array<Shown_Property, 5> Shown_Properties(int j) {
    auto& s = DS;
    // A reference is needed here: the address taken below must be that of the design's own angle,
    // not of a local copy that dies on return.
    float& angle = s.CG_of_link(j, 1);
    return {{{&s.Mass_of_link[j], Screen_Number(s.Mass_of_link[j])},
             {&s.Inertia_of_link[j], Screen_Number(s.Inertia_of_link[j])},
             {&s.CG_of_link(j, 0), Screen_Number(s.CG_of_link(j, 0))},
             {&angle, QString::fromStdString(FNRoundStr(angle * Rad_To_Deg, 2)), Deg_To_Rad},
             {&s.Stiffness_of_link[j], Screen_Number(s.Stiffness_of_link[j])}}};
}
} // namespace

frm_MassProp::frm_MassProp(int last_link, QWidget* parent) : QDialog(parent), Last_Link(last_link) {
    const bool six = last_link == 6;
    setObjectName(six ? "frm_MassProp6" : "frm_MassProp4");
    setWindowTitle(QString::fromStdString(DS.Program_Title) + "Mass Properties");
    auto* menu = new QMenuBar(this);
    mnu_Help = menu->addAction("Help");
    mnu_Help->setObjectName("mnu_Help");
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menu);
    // The header exists for six links alone, so Activate tests the pointer before it fills the
    // label.
    if (six) {
        lbl_Header = new QLabel(this);
        lbl_Header->setObjectName("lbl_Header");
        outer->addWidget(lbl_Header);
    }
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    grid->addWidget(new QLabel("Link", this), 0, 0);
    grid->addWidget(new QLabel("Units", this), 0, 1);
    // The grid column equals the link number. Columns 0 and 1 hold the captions and units, which
    // leaves column 2 free for link 2.
    for (int j = 2; j <= last_link; ++j) {
        auto* head = new QLabel(QString::number(j), this);
        head->setObjectName(QString("lbl_Segment(%1)").arg(j));
        grid->addWidget(head, 0, j);
    }
    // The label is created without a place in the grid and is added later. The name is turned into
    // a string object within the call, so the temporary text the callers pass need not outlive it.
    auto unit = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    for (int i = 0; i < 4; ++i)
        lbl_MassUnit[i] = unit(qPrintable(QString("lbl_MassUnit(%1)").arg(i)));
    for (int i = 0; i < 2; ++i)
        lbl_SpringUnit[i] = unit(qPrintable(QString("lbl_SpringUnit(%1)").arg(i)));
    lbl_InertiaUnit = unit("lbl_InertiaUnit");
    lbl_DistUnit = unit("lbl_DistUnit");
    lbl_AngUnit = unit("lbl_AngUnit");
    struct Row {
        const char* Caption;
        const char* Name;
        // Points to one of the screen's box arrays, so a single loop can build all five rows and
        // still store each box in its own member.
        std::array<QLineEdit*, 7>* Boxes;
        QLabel* Unit;
    };
    // The unit pointers are copied into the table here, so the labels must have been created
    // before this point.
    const Row rows[] = {
        {"Mass of Link", "txt_Mass", &txt_Mass, lbl_MassUnit[0]},
        {six ? "Mass Mom of Inertia vs CG" : "Mass Moment of Inertia about CG", "txt_Inertia",
         &txt_Inertia, lbl_InertiaUnit},
        {six ? "Dist to CG from Pivot" : "Distance to CG from Pivot", "txt_DistCG", &txt_DistCG,
         lbl_DistUnit},
        {"Angle to CG in LRCS*", "txt_AngCG", &txt_AngCG, lbl_AngUnit},
        {"Stiffness (k)", "txt_Spring", &txt_Spring, lbl_SpringUnit[0]},
    };
    int r = 1;
    for (const Row& row : rows) {
        grid->addWidget(new QLabel(row.Caption, this), r, 0);
        grid->addWidget(row.Unit, r, 1);
        for (int j = 2; j <= last_link; ++j) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QString("%1(%2)").arg(row.Name).arg(j));
            box->setAccessibleName(QString("%1 %2").arg(row.Caption).arg(j));
            (*row.Boxes)[j] = box;
            // Masses, inertias, distances and stiffnesses are never negative; the angle is free.
            Make_Number_Box(box,
                            row.Boxes == &txt_AngCG ? Any_Number("") : Not_Negative_Number(""));
            grid->addWidget(box, r, j);
            const bool spring = row.Boxes == &txt_Spring;
            if (!spring)
                connect(box, &QLineEdit::textChanged, this, [this] {
                    // textChanged is also sent when the program sets the text. Filling is up while
                    // Show_Boxes writes, so this path blanks the results for typed changes, and
                    // Show_Boxes reports its own changes to its caller.
                    if (!Filling) Invalidate();
                });
        }
        ++r;
    }
    // The two lumped masses count from 1, like Mass_m in the design, and entry 0 is unused.
    for (int i = 1; i <= 2; ++i) {
        lbl_lump[i] = unit(qPrintable(QString("lbl_lump(%1)").arg(i)));
    }
    for (int i = 0; i < 2; ++i)
        lbl_Effective[i] = unit(qPrintable(QString("lbl_Effective(%1)").arg(i)));
    const std::pair<const char*, QLabel*> results[] = {
        {six ? "Effective Mass(1) at Follower" : "Mass 1", lbl_lump[1]},
        {six ? "Effective Mass(2) at End Effector" : "Mass 2", lbl_lump[2]},
        {six ? "Single Effective Mass at Follower" : "Effective Mass at Follower",
         lbl_Effective[0]},
        {six ? "Effective Stiffness" : "Effective Stiffness at Follower", lbl_Effective[1]},
    };
    // Runs parallel to the results above: three mass units and then the stiffness unit. A result
    // added there needs its unit at the same position here.
    QLabel* result_units[] = {lbl_MassUnit[1], lbl_MassUnit[3], lbl_MassUnit[2], lbl_SpringUnit[1]};
    int i = 0;
    for (const auto& [caption, label] : results) {
        auto* c = new QLabel(caption, this);
        c->setBuddy(label);
        grid->addWidget(c, r, 0);
        grid->addWidget(result_units[i++], r, 1);
        grid->addWidget(label, r, 2);
        ++r;
    }
    outer->addWidget(
        new QLabel("*  LCRS = Local Rotating Coordinate System Referenced to Link's Line of "
                   "Centers.   ",
                   this));
    auto* buttons = new QHBoxLayout;
    opt_Max_Avg = {new QRadioButton("Use Avg Veloc", this),
                   new QRadioButton("Use Max Veloc", this)};
    for (int k = 0; k < 2; ++k) {
        opt_Max_Avg[k]->setObjectName(QString("opt_Max_Avg(%1)").arg(k));
        buttons->addWidget(opt_Max_Avg[k]);
        // clicked answers the user alone, so checking the default option below does not start a
        // calculation on a screen still being built. Clicking the option that is already chosen
        // does calculate again.
        connect(opt_Max_Avg[k], &QRadioButton::clicked, this, [this] { Calculate(); });
    }
    opt_Max_Avg[0]->setChecked(true);
    auto button = [this, buttons](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    cmd_Calc = button("cmd_Calc", "Calculate");
    cmd_Copy = button("cmd_Copy", "&Copy");
    cmd_Print = button("cmd_Print", six ? "&Print Form" : "&Print");
    cmd_Cancel = button("cmd_Cancel", "< &Back");
    cmd_Done = button("cmd_Done", "&Next >");
    outer->addLayout(buttons);

    connect(cmd_Calc, &QPushButton::clicked, this, [this] { Calculate(); });
    // The properties are a grid of boxes, one column per link; they go along as text too.
    connect(cmd_Copy, &QPushButton::clicked, this,
            [this, grid] { Copy_Screen(this, nullptr, Grid_Text(*grid)); });
    connect(cmd_Print, &QPushButton::clicked, this, [this, six] {
        Trap(std::string(six ? "frm_Massprop6" : "frm_Massprop4") + ".cmd_Print_Click",
             [this] { Print_Form(this); });
    });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { cmd_Done_Click(); });
    connect(cmd_Cancel, &QPushButton::clicked, this, [this] { cmd_Cancel_Click(); });
    connect(mnu_Help, &QAction::triggered, this, [this, six] {
        Open_Help_Topic(six ? "frm_Massprop6.mnu_Help_Click" : "frm_Massprop4.mnu_Help_Click",
                        "/helpfiles/velmora/Massprop_Help.pdf", this);
    });
    resize(Design_W / 15, Design_H / 15);
}

void frm_MassProp::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Activate();
}

void frm_MassProp::Activate() {
    Trap(Last_Link == 6 ? "activate massprop6" : "activate massprop4", [this] {
        Fit_Screen(*this, Design_H, Design_W);
        cmd_Calc->setFocus();
        // The paired line ending is replaced first. Taking single carriage returns first would
        // turn each pair into two line breaks and space the header out with blank lines.
        if (lbl_Header)
            lbl_Header->setText(
                QString::fromStdString(Titlebox_Text()).replace("\r\n", "\n").replace('\r', '\n'));
        Show_Boxes();
        // Done whether or not a box changed, so each time the screen is shown the user has to
        // calculate before going on.
        Invalidate();
    });
}

std::array<QLineEdit*, 5> frm_MassProp::Link_Boxes(int j) const {
    return {txt_Mass[j], txt_Inertia[j], txt_DistCG[j], txt_AngCG[j], txt_Spring[j]};
}

// Returns whether any box was rewritten, which Show_Design uses to decide if the results shown
// still hold.
bool frm_MassProp::Show_Boxes() {
    auto& s = DS;
    bool changed = false;
    // A box showing the design's number keeps its text; the box being typed in keeps the user's.
    Filling = true;
    for (int j = 2; j <= Last_Link; ++j) {
        const std::array<Shown_Property, 5> shown = Shown_Properties(j);
        for (int k = 0; k < 5; ++k) {
            QLineEdit* box = Link_Boxes(j)[k];
            const auto number = Box_Number(box);
            // The product is narrowed to a single before it is compared. The text 0.01 reads as a
            // double that differs from the single 0.01 in the design, so comparing in double would
            // rewrite a box that is already right.
            if (number && static_cast<float>(*number * shown[k].Scale) == *shown[k].Value) continue;
            // Both conditions are needed: a box that has the focus but is untouched may be
            // refreshed, and so may one edited earlier and since left. A box skipped here does not
            // count as changed.
            if (box->hasFocus() && box->isModified()) continue;
            changed = true;
            box->setText(shown[k].Text);
        }
    }
    Filling = false;
    const QString length = QString::fromStdString(s.Unit_Labels[6]);
    const QString force = QString::fromStdString(s.Unit_Labels[7]);
    // The plot labels have no mass entry: the mass word of the unit system.
    const QString mass = QString::fromStdString(Units_Of(s.WhichUnit).Mass);
    lbl_DistUnit->setText(length);
    lbl_AngUnit->setText("deg");
    for (auto* l : lbl_MassUnit) l->setText(mass);
    lbl_InertiaUnit->setText(mass + "-" + length + "^2");
    for (auto* l : lbl_SpringUnit) l->setText(force + "/" + length);
    return changed;
}

void frm_MassProp::Show_Design() {
    if (Dialog_Under_Way()) return;
    // Properties changed elsewhere (a change of units converts them): the reduction shown was of
    // the old ones.
    Trap(Last_Link == 6 ? "massprop6.Show_Design" : "massprop4.Show_Design", [this] {
        if (Show_Boxes()) Invalidate();
    });
}

// Takes away the mass results and the buttons that would pass them on, print or copy them, once
// they may no longer belong to the properties in the boxes. Apply_Properties is what fills and
// enables them again.
void frm_MassProp::Invalidate() {
    for (auto* b : {cmd_Done, cmd_Copy, cmd_Print}) b->setEnabled(false);
    lbl_Effective[0]->clear();
    lbl_lump[1]->clear();
    lbl_lump[2]->clear();
}

void frm_MassProp::Calculate() {
    // The box being typed in is checked first; if it is refused, nothing is read and the results
    // stay as they are.
    if (!Check_Focused_Number_Box(this)) return;
    Trap("cmd_calc_Click", [this] {
        auto& s = DS;
        // Mode 1 uses the average velocity and 2 the maximum. It is kept in the screen for now and
        // reaches the design in Apply_Properties, after all the boxes have passed.
        Max_Avg_Mode = opt_Max_Avg[0]->isChecked() ? 1 : 2;
        // Every box is checked before any is applied, so a refused entry changes nothing.
        // A box holding the number it shows the design's value in gives that value, not the
        // rounded number: the angle's text rounds to hundredths, the others' to seven digits.
        std::array<std::array<double, 5>, 7> v{};
        for (int j = 2; j <= Last_Link; ++j) {
            const std::array<QLineEdit*, 5> boxes = Link_Boxes(j);
            const std::array<Shown_Property, 5> shown = Shown_Properties(j);
            for (int k = 0; k < 5; ++k) {
                const auto n = Box_Number(boxes[k]);
                if (!n) {
                    MsgBox("Please enter a number for " + boxes[k]->accessibleName().toStdString() +
                               ".",
                           vbOKOnly + vbExclamation);
                    // Leaves before the hourglass is switched on, so there is nothing to undo.
                    return;
                }
                const Typed_Number was =
                    Read_Typed_Number(shown[k].Text.toStdString(), DS.Number_Format);
                // An angle of 0.5 radians is shown as 28.65. If the box still reads 28.65, the
                // exact 0.5 is kept; converting the text would give about 0.50004 and shift the
                // design a little at each calculation. A typed 30 is converted to about 0.5236.
                // Exact comparison works because the same reader produced both numbers.
                v[j][k] = was.Ok() && was.Value == *n ? *shown[k].Value : *n * shown[k].Scale;
            }
        }
        Ui().Set_Hourglass(true);
        // The reduced mass and stiffness are the follower train's: the forces and the vibration
        // model resting on them fall when they change.
        Edit_Dynamics([&] { Apply_Properties(v); });
        s.MassProp_Calc = true;
        Ui().Set_Hourglass(false);
    });
}

void frm_MassProp::Apply_Properties(const std::array<std::array<double, 5>, 7>& v) {
    auto& s = DS;
    for (int j = 2; j <= Last_Link; ++j) {
        // The design holds singles. A value taken over unchanged went from single to double, so
        // narrowing it returns exactly the number it started as.
        s.Mass_of_link[j] = static_cast<float>(v[j][0]);
        s.Inertia_of_link[j] = static_cast<float>(v[j][1]);
        s.CG_of_link(j, 0) = static_cast<float>(v[j][2]);
        s.CG_of_link(j, 1) = static_cast<float>(v[j][3]);
        s.Stiffness_of_link[j] = static_cast<float>(v[j][4]);
    }
    s.Max_Avg_Mode = Max_Avg_Mode;
    Said said;
    // Without a result the three masses keep their earlier values, and the labels below show
    // those. The commas join the assignments into one statement, so all three depend on the
    // condition.
    if (const auto reflected = Link_Mass_Properties(s.CG_of_link, s.Mass_of_link, s.Inertia_of_link,
                                                    Max_Avg_Mode, said))
        s.Mass = reflected->Mass, s.Mass_m[1] = reflected->Mass_1, s.Mass_m[2] = reflected->Mass_2;
    Show(said);
    // Rounding applies to the label alone; the design keeps the mass in full for later
    // calculations.
    lbl_Effective[0]->setText(Screen_Number(FNRound(s.Mass, s.Mass_Decimals)));
    for (int i = 1; i <= 2; ++i)
        lbl_lump[i]->setText(Screen_Number(FNRound(s.Mass_m[i], s.Mass_Decimals)));
    // A zero stiffness applies none: the spring rates keep their values and Next stays off.
    const Spring_Reflection reflected_spring =
        Link_Spring_Properties(Max_Avg_Mode, s.Stiffness_of_link);
    Show(reflected_spring.Notices);
    const std::optional<float>& stiffness = reflected_spring.Stiffness;
    if (stiffness) s.Eff_Stiffness = *stiffness;
    // Shows the stiffness the design now holds, whether just worked out or kept from before,
    // rounded to a whole number.
    lbl_Effective[1]->setText(Screen_Number(FNRound(s.Eff_Stiffness, 0)));
    if (stiffness) {
        // The model type decides which spring of the train receives the linkage's stiffness, so
        // this entry must follow the model in use.
        s.Kspring[Train_Spring_Index(s.Model_Type)] = s.Eff_Stiffness;
        // Enabled before it is given the focus, because a disabled button cannot take it.
        cmd_Done->setEnabled(true);
        cmd_Done->setFocus();
    }
    cmd_Print->setEnabled(true);
    cmd_Copy->setEnabled(true);
}

void frm_MassProp::Return_To_Linkage(bool next) {
    auto& s = DS;
    hide();
    // Set before the linkage screen is shown, so that it can tell Next from Back as it appears.
    // Both buttons take this same path and differ in this flag alone.
    s.Back_From_MassProp = next;
    // The screen returns to a linkage with as many links as it has columns for. A four-link screen
    // open on a six-link design gets a null pointer and ends in the message below.
    QDialog* back = Kind_Number(Links_Of(s.Linkage_Type)) == Last_Link
                        ? Linkage_Kind_Screen(s.Linkage_Type)
                        : nullptr;
    if (!back) {
        MsgBox("Something is wrong - These data are for 4 links and you have 6",
               vbOKOnly + vbInformation);
        // Lowered again because no linkage screen is shown to act on it, and a flag left up could
        // be taken for a later return.
        s.Back_From_MassProp = false;
        return;
    }
    Centerform(*back);
    back->show();
}

void frm_MassProp::cmd_Done_Click() {
    Return_To_Linkage(true);
}

void frm_MassProp::cmd_Cancel_Click() {
    Return_To_Linkage(false);
}

frm_MassProp4& MassProp4_Screen() {
    return Screen_Instance<frm_MassProp4>();
}

frm_MassProp6& MassProp6_Screen() {
    return Screen_Instance<frm_MassProp6>();
}

} // namespace velmora
