// Preferences screen behaviour. Choices act on the state at once; the unit choice is the preferred
// system of the next start, so the open design is never relabelled without conversion, and
// "Exit with no changes" puts back what the screen found.
#include "shell/frm_preferences.h"

#include "design/design_edits.h"

#include "state/design_state.h"
#include "state/desktop_association.h"
#include "state/error_reporter.h"
#include "state/preferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

QButtonGroup* Option_Group(QWidget* owner, QGridLayout* grid, int row, const char* name,
                           const char* title, std::initializer_list<const char*> captions) {
    auto* box = new QGroupBox(title, owner);
    auto* column = new QVBoxLayout(box);
    auto* group = new QButtonGroup(owner);
    group->setObjectName(name);
    int index = 0;
    for (const char* caption : captions) {
        auto* option = new QRadioButton(caption, box);
        option->setObjectName(QString("%1(%2)").arg(name).arg(index));
        group->addButton(option, index++);
        column->addWidget(option);
    }
    grid->addWidget(box, row / 2, row % 2);
    return group;
}

} // namespace

frm_Preferences::frm_Preferences(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_Preferences");
    setWindowTitle(QString::fromStdString(DS.Program_Title) + "Preferences");
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    opt_Camtype =
        Option_Group(this, grid, 0, "opt_Camtype", "Cam type", {"Radial", "Barrel", "Linear"});
    opt_Foltype = Option_Group(this, grid, 1, "opt_Foltype", "Follower", {"Roller", "Flat"});
    opt_Translate = Option_Group(this, grid, 2, "opt_Translate", "Follower motion",
                                 {"Translating", "Oscillating"});
    opt_Unitdefault = Option_Group(this, grid, 3, "opt_Unitdefault", "Units of a new design",
                                   {"in-lb-s", "ft-lb-s", "m-kg-s (SI)", "cm-kg-s ", "mm-kg-s "});
    opt_US =
        Option_Group(this, grid, 4, "opt_US", "Number format", {"US (1,234.5)", "SI (1.234,5)"});
    opt_ScreenSize =
        Option_Group(this, grid, 5, "opt_ScreenSize", "Screen size", {"Standard", "Full Screen"});
    chk_Aspect_ratio = new QCheckBox("Apply correction factor to fix circles", this);
    chk_Aspect_ratio->setObjectName("chk_Aspect_ratio");
    chk_Aspect_ratio->setChecked(DS.Aspect_Ratio_Correction);
    chk_clickstart = new QCheckBox("DblClick a .cam file to start program", this);
    chk_clickstart->setObjectName("chk_clickstart");
    // Drawings are to scale on square pixels: the correction this box asked for is never applied,
    // so the box is not offered; its setting still goes to and from the preferences file.
    chk_Aspect_ratio->hide();
    column->addWidget(chk_clickstart);
    cmd_Save = new QPushButton("Use Now and Save Settings to Disk", this);
    cmd_Save->setObjectName("cmd_Save");
    cmd_UseNow = new QPushButton("Apply to this run of program only", this);
    cmd_UseNow->setObjectName("cmd_UseNow");
    cmd_Exit = new QPushButton("Exit with no changes", this);
    cmd_Exit->setObjectName("cmd_Exit");
    for (QPushButton* b : {cmd_Save, cmd_UseNow, cmd_Exit}) column->addWidget(b);

    connect(opt_Camtype, &QButtonGroup::idClicked, this, [this](int id) {
        DS.Camtype = static_cast<Cam_Kind>(id);
        // Barrel and linear cams take only roller followers.
        if (id != 0) {
            DS.Followtype = Follower_Type::Roller;
            opt_Foltype->button(0)->setChecked(true);
        }
        opt_Foltype->button(1)->setEnabled(id == 0);
    });
    connect(opt_Foltype, &QButtonGroup::idClicked, this,
            [](int id) { DS.Followtype = id == 0 ? Follower_Type::Roller : Follower_Type::Flat; });
    connect(opt_Translate, &QButtonGroup::idClicked, this,
            [](int id) { DS.Translating = id == 0; });
    connect(opt_Unitdefault, &QButtonGroup::idClicked, this,
            [](int id) { DS.Preferred_Unit = id + 1; });
    connect(opt_US, &QButtonGroup::idClicked, this,
            [](int id) { DS.Number_Format = static_cast<Number_Format_Kind>(id); });
    connect(opt_ScreenSize, &QButtonGroup::idClicked, this,
            [](int id) { DS.Full_Screen = id == 1; });
    connect(chk_Aspect_ratio, &QCheckBox::toggled, this,
            [](bool on) { DS.Aspect_Ratio_Correction = on; });
    // The tick is a choice like the others: the desktop registration follows it only when the
    // preferences are accepted (done()), so "Exit with no changes" leaves the desktop as it was.
    connect(chk_clickstart, &QCheckBox::toggled, this,
            [](bool on) { DS.Open_Clicked_File_Flag = on; });
    connect(cmd_Save, &QPushButton::clicked, this, [this] {
        if (Write_Pref_File(DS.Pref_File)) accept();
    });
    connect(cmd_UseNow, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmd_Exit, &QPushButton::clicked, this, &QDialog::reject);
    // Built at the size its boxes ask for, the size it opens at and goes back to.
    adjustSize();
}

void frm_Preferences::Show_State() {
    Taken = {DS.Camtype,
             DS.Number_Format,
             DS.Followtype,
             DS.Preferred_Unit,
             DS.Translating,
             DS.Full_Screen,
             DS.Aspect_Ratio_Correction,
             DS.Open_Clicked_File_Flag};
    opt_Camtype->button(static_cast<int>(DS.Camtype))->setChecked(true);
    opt_Foltype->button(1)->setEnabled(DS.Camtype == Cam_Kind::Radial);
    opt_Foltype->button(DS.Followtype == Follower_Type::Flat ? 1 : 0)->setChecked(true);
    opt_Translate->button(DS.Translating ? 0 : 1)->setChecked(true);
    if (DS.Preferred_Unit >= 1 && DS.Preferred_Unit <= 5)
        opt_Unitdefault->button(DS.Preferred_Unit - 1)->setChecked(true);
    opt_US->button(static_cast<int>(DS.Number_Format))->setChecked(true);
    cmd_Save->setEnabled(true);
    opt_ScreenSize->button(DS.Full_Screen ? 1 : 0)->setChecked(true);
    chk_clickstart->setChecked(DS.Open_Clicked_File_Flag);
}

// Accepted (Save, Apply): the registration follows a changed tick. Otherwise (Exit with no
// changes, Escape, the window's close button) the state goes back to what the screen found.
void frm_Preferences::done(int result) {
    if (result == QDialog::Accepted) {
        // The kinds of cam, follower and follower motion are the design's own inputs: taken as
        // one edit from what the screen found, they withdraw at once what rested on the kinds
        // the design had, and nothing when they are the kinds it had.
        const Cam_Kind camtype = DS.Camtype;
        const Follower_Type followtype = DS.Followtype;
        const bool translating = DS.Translating;
        DS.Camtype = Taken.Camtype;
        DS.Followtype = Taken.Followtype;
        DS.Translating = Taken.Translating;
        Edit_Follower_Sizing([&] {
            DS.Camtype = camtype;
            DS.Followtype = followtype;
            DS.Translating = translating;
        });
        if (DS.Open_Clicked_File_Flag != Taken.Open_Clicked)
            CreateAssociation(DS.Open_Clicked_File_Flag ? "Velmora" : "Notepad", "cam");
    } else {
        DS.Camtype = Taken.Camtype;
        DS.Number_Format = Taken.Number_Format;
        DS.Followtype = Taken.Followtype;
        DS.Preferred_Unit = Taken.Preferred_Unit;
        DS.Translating = Taken.Translating;
        DS.Full_Screen = Taken.Full_Screen;
        DS.Aspect_Ratio_Correction = Taken.Aspect;
        DS.Open_Clicked_File_Flag = Taken.Open_Clicked;
    }
    Taken.Open_Clicked = DS.Open_Clicked_File_Flag;
    QDialog::done(result);
}

void frm_Preferences::showEvent(QShowEvent* event) {
    Show_State();
    QDialog::showEvent(event);
}

} // namespace velmora
