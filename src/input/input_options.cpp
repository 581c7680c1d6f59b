// The motion program screen's options: angle step, shaft speed, start angle, follower motion,
// cam motion or external force and the example list, with their controls and the screen's
// Units and Help menus. The buttons and per-row Plot and Print are in input_buttons.cpp.
#include "input/frm_inputdata.h"

#include "design/calculate.h"
#include "design/design_edits.h"
#include "design/examples.h"
#include "design/initialize.h"
#include "dynamics/force_torque.h"
#include "engine/clear_segments.h"
#include "engine/screen_sync.h"
#include "engine/segment_driver.h"
#include "input/screen_numbers.h"
#include "platform/help_topics.h"
#include "platform/number_box.h"
#include "platform/shell_requests.h"
#include "platform/status_strip.h"
#include "sizing/sizing_chain.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

#include <initializer_list>

namespace velmora {

namespace {
constexpr float Steps[] = {1.0f, 0.5f, 0.25f, 0.125f};
const char* const Step_Texts_USA[] = {"1.0", "0.50", "0.25", "0.125"};
const char* const Step_Texts_Europe[] = {"1,0", "0,50", "0,25", "0,125"};

const char* const* Step_Texts() {
    return DS.Number_Format == Number_Format_Kind::Europe ? Step_Texts_Europe : Step_Texts_USA;
}

// The list text of a step; a step the list lacks shows as the first entry.
std::string Step_Text(float step) {
    for (int k = 0; k < 4; ++k)
        if (Steps[k] == step) return Step_Texts()[k];
    return Step_Texts()[0];
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Message lines joined by carriage returns; an empty entry is an empty line.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    bool first = true;
    for (const char* line : lines) {
        if (!first) text += '\r';
        text += line;
        first = false;
    }
    return text;
}

const char* const Unit_Items[] = {"", "in-lb-s", "ft-lb-s", "m-kg-s (SI)", "cm-kg-s", "mm-kg-s"};

// A number typed into a box that must hold one, with the screen's message when it does not.
bool Number_Typed(const std::string& point_text) {
    if (Is_Number_Text(point_text)) return true;
    MsgBox("Please type a number", vbOKOnly + vbExclamation);
    return false;
}
} // namespace

QHBoxLayout* frm_InputData::Build_Options(QVBoxLayout* outer) {
    auto* menus = new QMenuBar(this);
    QMenu* units = menus->addMenu("Units");
    for (int k = 1; k <= 5; ++k) {
        mnu_pick[k] = units->addAction(Unit_Items[k], this, [this, k] {
            mnu_pick_Click(k);
            Show_Model();
        });
        mnu_pick[k]->setObjectName(QString("mnu_pick(%1)").arg(k));
        mnu_pick[k]->setCheckable(true);
    }
    QMenu* help = menus->addMenu("Help");
    QMenu* general = help->addMenu("General");
    auto topic = [this](QMenu* menu, const char* caption, const char* name) {
        QAction* item = menu->addAction(caption, this, [this, name] {
            Open_Help_For(std::string("frm_InputData.") + name, this);
        });
        item->setObjectName(name);
        return item;
    };
    mnu_SVAJ_Instructions = topic(general, "Instructions", "mnu_SVAJ_Instructions");
    mnu_SVAJ_Video = topic(general, "Video Demo", "mnu_SVAJ_Video");
    mnu_Startangle = topic(help, "Starting Angle", "mnu_Startangle");
    mnu_ExtForce = topic(help, "External Force", "mnu_ExtForce");
    help->addAction("Function - Motion/Force");
    outer->setMenuBar(menus);

    auto* row = new QHBoxLayout;
    auto* step_label = new QLabel("Delta Theta (deg)", this);
    cmb_Delta = new QComboBox(this);
    cmb_Delta->setObjectName("cmb_Delta");
    cmb_Delta->setEditable(true);
    cmb_Delta->setInsertPolicy(QComboBox::NoInsert);
    cmb_Delta->setAccessibleName("Delta Theta");
    step_label->setBuddy(cmb_Delta);
    auto* shift_label = new QLabel("Starting Angle (deg)", this);
    txt_ShiftAng = new QLineEdit(this);
    txt_ShiftAng->setObjectName("txt_ShiftAng");
    txt_ShiftAng->setAccessibleName("Starting Angle");
    shift_label->setBuddy(txt_ShiftAng);
    Short_Number_Width(txt_ShiftAng);
    txt_ShiftAng->installEventFilter(this);
    row->addWidget(step_label);
    row->addWidget(cmb_Delta);
    row->addWidget(shift_label);
    row->addWidget(txt_ShiftAng);

    auto pair = [&](std::array<QRadioButton*, 2>& options, const char* name, const char* first,
                    const char* second) {
        auto* frame = new QGroupBox(this);
        auto* box = new QHBoxLayout(frame);
        // A pair needs no more than its frame around it: the rows below need the height.
        box->setContentsMargins(8, 2, 8, 2);
        const char* captions[] = {first, second};
        for (int k = 0; k < 2; ++k) {
            options[k] = new QRadioButton(captions[k], frame);
            options[k]->setObjectName(QString("%1(%2)").arg(name).arg(k));
            box->addWidget(options[k]);
        }
        row->addWidget(frame);
    };
    pair(opt_Folmotion, "opt_Folmotion", "Translating", "Oscillating");
    pair(opt_Function, "opt_Function", "Motion", "Force");
    row->addStretch();
    // The whole option row would be wider than the screen: the external force box and the
    // examples go below, after the count and speed (made here, they keep their place in the
    // focus order).
    auto* tail = new QHBoxLayout;
    tail->setContentsMargins(0, 0, 0, 0);
    chk_Extforce = new QCheckBox("External Force", this);
    chk_Extforce->setObjectName("chk_Extforce");
    tail->addWidget(chk_Extforce);
    auto* example_label = new QLabel("Examples", this);
    cmb_Examples = new QComboBox(this);
    cmb_Examples->setObjectName("cmb_Examples");
    cmb_Examples->setAccessibleName("Examples");
    example_label->setBuddy(cmb_Examples);
    for (const char* name : Example_Names) cmb_Examples->addItem(name);
    cmb_Examples->setCurrentIndex(-1);
    tail->addWidget(example_label);
    tail->addWidget(cmb_Examples);
    outer->addLayout(row);
    if (DS.InputData.cmb_Delta.empty()) DS.InputData.cmb_Delta = Step_Text(DS.Deltatheta);
    return tail;
}

void frm_InputData::Connect_Options() {
    Input_Data_Model& in = DS.InputData;
    Make_Number_Box(txt_Segmts, Whole_Number_Between("", 1, Rows));
    // A speed whose powers the results table cannot hold is no speed of a cam.
    Number_Rule speed = Positive_Number("");
    speed.High = Highest_Cam_Speed;
    Make_Number_Box(txt_Omega, speed);
    Make_Number_Box(txt_ShiftAng, Number_Between("", -360, 360));
    connect(cmb_Delta, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!Showing) in.cmb_Delta = text.toStdString(), in.Field_Changed = true;
    });
    // A pick from the list is left at once; Enter or leaving the box leaves a typed step.
    connect(cmb_Delta, &QComboBox::activated, this, [this](int index) {
        if (Showing || index < 0) return;
        in.cmb_Delta = cmb_Delta->itemText(index).toStdString();
        in.Field_Changed = true;
        Typed([this] { cmb_Delta_LostFocus(); });
    });
    connect(cmb_Delta->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { Typed([this] { cmb_Delta_LostFocus(); }); });
    connect(txt_Omega, &QLineEdit::editingFinished, this,
            [this] { Typed([this] { txt_Omega_LostFocus(); }); });
    connect(txt_ShiftAng, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!Showing) in.txt_ShiftAng = Model_Text(text), in.Field_Changed = true;
    });
    connect(txt_ShiftAng, &QLineEdit::editingFinished, this,
            [this] { Typed([this] { txt_ShiftAng_LostFocus(); }); });
    for (int k = 0; k < 2; ++k) {
        connect(opt_Folmotion[k], &QRadioButton::clicked, this,
                [this, k] { Typed([this, k] { opt_Folmotion_Click(k); }); });
        connect(opt_Function[k], &QRadioButton::clicked, this,
                [this, k] { Typed([this, k] { opt_Function_Click(k); }); });
    }
    connect(chk_Extforce, &QCheckBox::clicked, this,
            [this](bool ticked) { Typed([this, ticked] { chk_Extforce_Click(ticked); }); });
    connect(cmb_Examples, &QComboBox::activated, this, [this](int index) {
        if (!Showing) Example_Chosen(index);
    });
}

void frm_InputData::Show_Options() {
    Input_Data_Model& in = DS.InputData;
    // The step list follows the number format, and so does a step text written under the other
    // format (a new design started just before the format changed).
    if (cmb_Delta->count() != 4 || cmb_Delta->itemText(0) != Step_Texts()[0]) {
        cmb_Delta->clear();
        for (int k = 0; k < 4; ++k) cmb_Delta->addItem(Step_Texts()[k]);
    }
    const char* const* other = Step_Texts() == Step_Texts_USA ? Step_Texts_Europe : Step_Texts_USA;
    for (int k = 0; k < 4; ++k)
        if (in.cmb_Delta == other[k]) in.cmb_Delta = Step_Texts()[k];
    const QString step = QString::fromStdString(in.cmb_Delta);
    if (cmb_Delta->currentText() != step) cmb_Delta->setEditText(step);
    const QString shift = Screen_Text(in.txt_ShiftAng);
    if (txt_ShiftAng->text() != shift) txt_ShiftAng->setText(shift);
    opt_Folmotion[in.opt_Folmotion == 1 ? 1 : 0]->setChecked(true);
    const int function = DS.Ext_Force_On && in.opt_Function == 1 ? 1 : 0;
    opt_Function[function]->setChecked(true);
    opt_Function[1]->setEnabled(DS.Ext_Force_On);
    chk_Extforce->setChecked(DS.Ext_Force_On);
    const bool motion = function == 0;
    txt_Omega->setEnabled(motion);
    for (QRadioButton* o : opt_Folmotion) o->setEnabled(motion);
    cmb_Examples->setEnabled(motion);
    cmb_Examples->setCurrentIndex(in.cmb_Examples_Index);
    for (int k = 1; k <= 5; ++k) mnu_pick[k]->setChecked(k == DS.WhichUnit);
    lbl_Status->Refresh();
}

void frm_InputData::Load_Delta_List() {
    cmb_Delta->clear();
    for (int k = 0; k < 4; ++k) cmb_Delta->addItem(Step_Texts()[k]);
    DS.InputData.cmb_Delta = Step_Texts()[0];
    DS.Deltatheta = 1.0f;
    Show_Model();
}

void frm_InputData::cmb_Delta_LostFocus() {
    Input_Data_Model& in = DS.InputData;
    if (!in.Field_Changed) return;
    in.Field_Changed = false;
    Trap("cmb_Delta_Change", [&] {
        const std::string typed = Trimmed(in.cmb_Delta);
        int k = 0;
        while (k < 4 && typed != Step_Texts()[k]) ++k;
        if (k == 4) {
            // The design keeps its step: a mistyped step must not throw the results away.
            in.cmb_Delta = Step_Text(DS.Deltatheta);
            MsgBox("Please select one of the drop-down menu items for Delta Theta",
                   vbOKOnly + vbInformation);
            return;
        }
        in.cmb_Delta = Step_Texts()[k];
        const int points = CInt(360.0 / Steps[k]);
        if (Steps[k] == DS.Deltatheta && points == DS.Num_Points) return;
        DS.Deltatheta = Steps[k];
        DS.Num_Points = points;
        DS.Plot_Step = 1;
        Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
        // The re-dimensioned table has no angles: they are the one column every table needs.
        Fill_Cam_Angles(DS.Num_Points, DS.Max_Cols);
        // The angle labels carry the decimals of the step.
        for (int i = 0; i < Rows; ++i)
            for (std::string* label : {&in.lbl_Start[i], &in.lbl_End[i]})
                if (!label->empty()) *label = FNRoundStr(Val_Grouped(*label), Angle_Decimals());
        Step_Or_Speed_Changed();
    });
}

void frm_InputData::txt_Omega_LostFocus() {
    Input_Data_Model& in = DS.InputData;
    if (!in.Field_Changed) return;
    in.Field_Changed = false;
    Trap("txt_Omega_LostFocus", [&] {
        const std::string text = Point_Text(in.txt_Omega);
        const double rpm = Val(text);
        bool ok = Number_Typed(text);
        if (ok && rpm < 0) Show(Positive_Notice());
        if (ok && rpm == 0)
            MsgBox(" Shaft Omega cannot be zero - Please check", vbOKOnly + vbExclamation);
        if (!ok || rpm <= 0) {
            in.txt_Omega = Good_Omega;
            return;
        }
        // The speed shown again (the rounded text of the design's speed) is no new speed.
        if (rpm == Val(Omega_Box_Text(DS.Omega))) {
            Good_Omega = in.txt_Omega;
            return;
        }
        const float before = DS.Omega;
        if (!Shown(Check_Omega(text))) {
            in.txt_Omega = Good_Omega;
            return;
        }
        Good_Omega = in.txt_Omega;
        Omega_Powers();
        if (DS.Omega != before) Step_Or_Speed_Changed();
    });
}

void frm_InputData::Step_Or_Speed_Changed() {
    const Input_Data_Model& in = DS.InputData;
    bool rows_with_data = false;
    for (int i = 0; i < DS.Num_Segments && i < Rows; ++i)
        rows_with_data = rows_with_data || !in.txt_High[i].empty();
    if (rows_with_data) {
        All_Segments_Changed();
        if (!DS.Example_Loaded) Fill_Cam_Angles(DS.Num_Points, DS.Max_Cols);
    }
    // Results of the old step or speed are gone or stale, and so is everything built on them.
    Motion_Table_Rebuilt();
    Done_Yet();
}

void frm_InputData::txt_ShiftAng_LostFocus() {
    Input_Data_Model& in = DS.InputData;
    if (!in.Field_Changed) return;
    in.Field_Changed = false;
    Trap("txt_ShiftAng_LostFocus", [&] {
        const std::string text = Point_Text(in.txt_ShiftAng);
        if (!Number_Typed(text)) {
            in.txt_ShiftAng = Good_ShiftAng;
            return;
        }
        const float angle = static_cast<float>(Val(text));
        const int degrees = CInt(angle / 360.0 * DS.Num_Points); // error 6 stores nothing
        DS.Shift_Angle = angle;
        DS.Shift_Degrees = degrees;
        DS.SizeCam.txt_ShiftAng = in.txt_ShiftAng;
        Good_ShiftAng = in.txt_ShiftAng;
        Done_Yet();
    });
}

void frm_InputData::Apply_Option_Fields() {
    Input_Data_Model& in = DS.InputData;
    in.Field_Changed = true;
    cmb_Delta_LostFocus();
    in.Field_Changed = true;
    txt_Omega_LostFocus();
    in.Field_Changed = true;
    txt_ShiftAng_LostFocus();
}

void frm_InputData::txt_ShiftAng_DblClick() {
    MsgBox(
        Lines({"'Starting Angle' allows you to input the timing-diagram-angle at which ",
               "you choose to start the displacement diagram (i.e., cam zero) with respect to "
               "machine zero.",
               "",
               "The cam profile data will be shifted to start at machine zero, even if within "
               "a rise or fall.",
               "This can be useful if you wish to place the x-y cam profile data into a CAD "
               "model.",
               "", "Note, however, that it is not a good idea to start the cam-machining process",
               "in the middle of a rise or fall.  It's better to start machining your cam in a "
               "dwell.",
               "",
               "Both cam-zero based and machine-zero based x-y profile data may be output from "
               "this program.",
               "Cam-zero based data are recommended for manufacturing, provided cam zero is in "
               "a dwell.",
               ""}),
        vbOKOnly + vbInformation);
}

void frm_InputData::opt_Folmotion_Click(int index) {
    if (DS.Example_Loaded) return;
    Trap("opt_Folmotion_Click", [&] {
        DS.InputData.opt_Folmotion = index;
        DS.Translating = index == 0;
        DS.SizeCam.opt_Folmotion = index;
        // An arm has no offset (the size-cam screen shows it so).
        if (!DS.Translating) DS.Offset = 0, DS.SizeCam.txt_Offset = "0";
        if (!DS.File_Loaded) {
            if (DS.Translating)
                MsgBox(Lines({"The position data for a translating follower arm",
                              "must be in length units and must start or end at zero",
                              "or go through zero at some point in the cycle.", "",
                              "It is a relative displacement from the initial position ",
                              "of the follower in local coordinates.  The absolute",
                              "position of the follower will be calculated later",
                              "on the Size Cam screen where the prime radius is defined. ",
                              "Do not include the cam prime radius in position data here. "}),
                       vbOKOnly + vbInformation);
            else
                MsgBox(Lines({"The position data for an oscillating follower arm",
                              "must be in degrees and must start or end at zero",
                              "or go through zero at some point in the cycle for a radial cam.",
                              "If you intend to make a barrel or linear cam then you do not",
                              "need to pass the displacement through zero degrees here.", "",
                              "It is a relative displacement from the initial position ",
                              "of the follower arm in local coordinates.  The absolute",
                              "angle of the arm start position will be calculated later",
                              "on the Size Cam screen where the arm geometry is defined. ",
                              "Do not include the initial angle of the follower arm here. "}),
                       vbOKOnly + vbInformation);
        }
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Update_Labels();
        Done_Yet();
    });
}

void frm_InputData::opt_Function_Click(int index) {
    Trap("opt_Function_Click", [&] {
        DS.InputData.opt_Function = index;
        DS.Motion = index == 0;
        Update_Labels();
        Done_Yet();
    });
}

int frm_InputData::Confirm_ExtForce() {
    return MsgBox(Lines({"Warning!", "", "If you have already calculated a cam program and you ",
                         "now calculate an external force function, it will ",
                         "zero all your cam motion data.  You need to first calculate ",
                         "the external force function and then calculate the cam.  ", "",
                         "The external force data will be preserved for later stress "
                         "calculations",
                         "provided that you leave the External Force box checked",
                         "when you subsequently do the cam motion calculation.",
                         "Unchecking the External Force box zeros the force data."}),
                  vbOKCancel + vbExclamation);
}

void frm_InputData::chk_Extforce_Click(bool ticked) {
    Trap("chk_Extforce_Click", [&] {
        if (ticked && Confirm_ExtForce() == vbOK) {
            DS.Ext_Force_On = true;
            opt_Function_Click(1);
            return;
        }
        if (!ticked) opt_Function_Click(0);
        DS.Ext_Force_On = false;
        DS.Motion = true;
        if (!ticked) Drop_External_Force();
    });
}

// Unticking the box zeros the force function, as its warning says: it stops counting in the
// force and stress calculations, and forces that added it are stale.
void frm_InputData::Drop_External_Force() {
    velmora::Drop_External_Force();
}

// A changed design that was never saved is offered for saving first, as a new design is.
void frm_InputData::Example_Chosen(int index) {
    Input_Data_Model& in = DS.InputData;
    if (index >= 0 && index < Num_Examples && Reset_Confirmed()) {
        in.cmb_Examples_Index = index;
        in.cmb_Examples = Example_Names[index];
        cmb_Examples_Click(index);
    }
    Show_Model();
}

void frm_InputData::cmb_Examples_Click(int index) {
    Trap("cmb_Examples_Click", [&] {
        Input_Data_Model& in = DS.InputData;
        DS.Camtype = Cam_Kind::Radial;
        DS.Rotflag = -1;
        if (!DS.Example_Picked) Start_New_Design();
        DS.Example_Loaded = true;
        DS.Deltatheta = 1.0f;
        in.cmb_Delta = Step_Text(1.0f);
        // An index outside the list builds nothing and must not stamp an empty design as done.
        if (!Build_Example(index)) return;
        // Only the steps that completed stand: a sizing or dynamics run refused or cancelled on
        // the way leaves its level down, so no button offers results that do not exist.
        Show(Calculate_Built_Design().Notices);
        PlaceOmega();
        in.Field_Changed = false; // the speed shown was not typed: leaving the box reads nothing
        Good_Omega = in.txt_Omega;
        Put_Input_Data();
        Update_Sizecam();
        Design_Written();
        DS.Units_Changed = DS.File_Loaded = false;
        in.cmd_Done_Enabled = true;
        Update_Status();
    });
}

void frm_InputData::mnu_pick_Click(int k) {
    if (k == DS.WhichUnit || !Units_Change_Confirmed()) return;
    // A value the new system cannot hold is reported and the design keeps its system.
    if (!Trap("mnu_pick_Click", [k] { Edit_Unit_System(k); })) return;
    Put_Input_Data();
    Design_Written();
    // Conversion cleared the results: no row is computed in the new units.
    All_Segments_Changed();
    Update_Labels();
    Update_Status();
    DS.InputData.cmd_Done_Enabled = false;
}

} // namespace velmora
