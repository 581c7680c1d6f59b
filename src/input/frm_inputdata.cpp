// The motion program screen: building the table, showing the input model, and the screen-level
// handlers (segment count, shaft speed, labels, completeness). The row entry chain is in
// input_rows.cpp and Calc, Calc All and Next in input_calc.cpp.
#include "input/frm_inputdata.h"

#include "design/calculate.h"
#include "platform/screen_caption.h"
#include "platform/screen_placement.h"

#include "engine/clear_segments.h"
#include "engine/program_codes.h"
#include "engine/screen_sync.h"
#include "input/screen_numbers.h"
#include "input/select_on_focus.h"
#include "platform/clipboard.h"
#include "platform/screen_instances.h"
#include "platform/status_strip.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/result_levels.h"
#include "state/text_codec.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velmora {

namespace {
// A row's number colour as a style sheet.
QString Color_Style(int32_t color) {
    return QString("color: #%1%2%3;")
        .arg(color & 255, 2, 16, QLatin1Char('0'))
        .arg((color >> 8) & 255, 2, 16, QLatin1Char('0'))
        .arg((color >> 16) & 255, 2, 16, QLatin1Char('0'));
}

// Writes a control only when its text differs, so the cursor of the box being typed in stays.
void Show_Text(QLineEdit* box, const std::string& model_text) {
    const QString text = Screen_Text(model_text);
    if (box->text() != text) box->setText(text);
}
void Show_Text(QComboBox* box, const std::string& model_text) {
    const QString text = Screen_Text(model_text);
    if (box->currentText() != text) box->setEditText(text);
}
} // namespace

frm_InputData::frm_InputData(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_InputData");
    setWindowTitle(Screen_Caption("frm_InputData"));
    auto* outer = new QVBoxLayout(this);
    // Twenty rows of boxes, their headings, the options and the buttons fill the built height.
    outer->setContentsMargins(9, 5, 9, 5);
    outer->setSpacing(3);
    QHBoxLayout* options_tail = Build_Options(outer);

    auto* top = new QHBoxLayout;
    auto make_box = [&](QLineEdit*& box, const char* name, const char* caption, const char* tip) {
        auto* label = new QLabel(caption, this);
        box = new QLineEdit(this);
        box->setObjectName(name);
        box->setToolTip(tip);
        label->setBuddy(box);
        box->setAccessibleName(caption);
        Short_Number_Width(box);
        top->addWidget(label);
        top->addWidget(box);
        return label;
    };
    make_box(txt_Segmts, "txt_Segmts", "No. Segments", "Segments in cam program");
    lbl_OmegaUnit = make_box(txt_Omega, "txt_Omega", "Cam Omega (rpm)", "Cam Omega (rpm)");
    lbl_OmegaUnit->setObjectName("lbl_OmegaUnit");
    chk_ClearOnOpen = new QCheckBox("Clear", this);
    chk_ClearOnOpen->setObjectName("chk_ClearOnOpen");
    top->addWidget(chk_ClearOnOpen);
    top->addStretch();
    top->addLayout(options_tail);
    outer->addLayout(top);

    auto* grid = new QGridLayout;
    // The rows stand close as in a table; a row keeps its height when its boxes are hidden, so
    // the table is as high with one segment as with twenty.
    grid->setVerticalSpacing(0);
    auto heading = [&](QLabel*& label, const char* name, int column) {
        label = new QLabel(this);
        label->setObjectName(name);
        grid->addWidget(label, 0, column);
    };
    heading(lbl_RFD, "lbl_RFD", 2);
    heading(lbl_Motion, "lbl_Motion", 3);
    heading(lbl_Contour, "lbl_Contour", 8);
    // The position heading and its unit read as one ("Position (mm)") over both position
    // columns, as "Angles" stands over the angle columns.
    auto* position = new QHBoxLayout;
    position->setContentsMargins(0, 0, 0, 0);
    position->setSpacing(4);
    lbl_Function = new QLabel(this);
    lbl_Function->setObjectName("lbl_Function");
    lbl_Unit = new QLabel(this);
    lbl_Unit->setObjectName("lbl_Unit");
    position->addWidget(lbl_Function);
    position->addWidget(lbl_Unit);
    position->addStretch();
    grid->addLayout(position, 0, 6, 1, 2);
    const char* const fixed[][2] = {{"Seg", "0"}, {"Beta", "1"},  {"Start", "4"},
                                    {"End", "5"}, {"Start", "6"}, {"End", "7"}};
    for (const auto& f : fixed) grid->addWidget(new QLabel(f[0], this), 1, QString(f[1]).toInt());
    grid->addWidget(new QLabel("Angles", this), 0, 4, 1, 2);
    for (int i = 0; i < Rows; ++i) Build_Row(i, grid);
    for (int i = 0; i < Rows; ++i)
        grid->setRowMinimumHeight(i + 2, txt_Beta[0]->sizeHint().height());
    // Each column is as wide as what it holds; the room left over goes to the right of the rows.
    grid->setColumnStretch(Grid_Columns, 1);
    outer->addLayout(grid);
    // On a larger screen the table stays together under its headings; the room goes below it.
    outer->addStretch(1);

    auto* buttons = new QHBoxLayout;
    cmd_CalcAll = new QPushButton("Ca&lc All", this);
    cmd_CalcAll->setObjectName("cmd_CalcAll");
    cmd_CalcAll->setToolTip("Calculate all segments");
    cmd_Done = new QPushButton("&Next >", this);
    cmd_Done->setObjectName("cmd_Done");
    auto button = [this, buttons](QPushButton*& b, const char* name, const char* caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
    };
    button(cmd_Copy, "cmd_Copy", "&Copy");
    button(cmd_PlotPrint, "cmd_PlotPrint", "&Print");
    button(cmd_ClearSegs, "cmd_ClearSegs", "Clear &Segs");
    button(cmd_Clear_SVAJ, "cmd_Clear_SVAJ", "Clear &All");
    button(cmd_Cancel, "cmd_Cancel", "< &Back");
    buttons->addStretch();
    buttons->addWidget(cmd_CalcAll);
    buttons->addWidget(cmd_Done);
    outer->addLayout(buttons);
    lbl_Status = new Status_Strip(this);
    outer->addWidget(lbl_Status);
    resize(11850 / 15, 9480 / 15);

    for (int i = 0; i < Rows; ++i) Connect_Row(i);
    // Number boxes take a typed value in place of the old one.
    for (QLineEdit* box : {txt_Segmts, txt_Omega, txt_ShiftAng}) Select_All_On_Focus(box);
    for (int i = 0; i < Rows; ++i)
        for (QLineEdit* box : {txt_Beta[i], txt_Low[i], txt_High[i]}) Select_All_On_Focus(box);
    // Enter in a box leaves the box; it presses no button.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    Input_Data_Model& in = DS.InputData;
    // The count is taken when the box is left: a count typed digit by digit, or deleted to be
    // retyped, is no count yet.
    connect(txt_Segmts, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (Showing) return;
        if (const auto model = Model_Number(text)) in.txt_Segmts = *model;
    });
    connect(txt_Segmts, &QLineEdit::editingFinished, this, [this] {
        if (CInt(Val(in.txt_Segmts)) != DS.Num_Segments) Typed([this] { txt_Segmts_Change(); });
    });
    connect(txt_Omega, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!Showing) in.txt_Omega = Model_Text(text), in.Field_Changed = true;
    });
    Connect_Options();
    connect(chk_ClearOnOpen, &QCheckBox::toggled, this, [this](bool on) { ClearOnOpen = on; });
    connect(cmd_CalcAll, &QPushButton::clicked, this,
            [this] { Typed([this] { cmd_CalcAll_Click(); }); });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { cmd_Done_Click(); });
    // The segment table is a grid of boxes; it goes along as text under one line of headings
    // (the grid's own heading is two lines, the positions' unit beside their caption).
    connect(cmd_Copy, &QPushButton::clicked, this, [this, grid] {
        const QString function = lbl_Function->text() + " " + lbl_Unit->text();
        Copy_Screen(
            this, nullptr,
            Grid_Text(*grid, 2,
                      {"Seg", "Beta (deg)", lbl_RFD->text(), lbl_Motion->text(), "Start (deg)",
                       "End (deg)", "Start " + function, "End " + function}));
    });
    connect(cmd_PlotPrint, &QPushButton::clicked, this, [this] { cmd_PlotPrint_Click(); });
    connect(cmd_ClearSegs, &QPushButton::clicked, this,
            [this] { Typed([this] { cmd_ClearSegs_Click(); }); });
    connect(cmd_Clear_SVAJ, &QPushButton::clicked, this,
            [this] { Typed([this] { cmd_Clear_SVAJ_Click(); }); });
    connect(cmd_Cancel, &QPushButton::clicked, this, [this] { cmd_Cancel_Click(); });

    // Load: the first row alone, with its beta box. Rows computed before the screen existed (the
    // first example of a run) keep their mark.
    for (int i = 0; i < Rows; ++i)
        in.lbl_Segment_Color[i] = DS.SegDone[i] ? Row_Calculated_Color : Row_Needs_Calc_Color;
    Show_Model();
}

void frm_InputData::Short_Number_Width(QLineEdit* box) {
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("0000000000") + 12);
}

void frm_InputData::Build_Row(int i, QGridLayout* grid) {
    const int r = i + 2;
    const QString n = QString::number(i + 1);
    auto named = [&](QWidget* w, const char* name, const QString& accessible, int column) {
        w->setObjectName(QString("%1(%2)").arg(name).arg(i));
        w->setAccessibleName(accessible + " " + n);
        grid->addWidget(w, r, column);
    };
    lbl_Segment[i] = new QLabel(n, this);
    named(lbl_Segment[i], "lbl_Segment", "Segment", 0);
    // A box holds its number whole ("360.000", "-1234.567") and no more; a list is as wide as
    // its longest entry ("DH - Double Harmonic") and its arrow; a button as its caption.
    const auto number_width = [](QLineEdit* box, const char* widest) {
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(widest) + 14);
    };
    const auto list_width = [](QComboBox* list) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    };
    txt_Beta[i] = new QLineEdit(this);
    number_width(txt_Beta[i], "000.000");
    txt_Beta[i]->setToolTip("Anglular duration of segment");
    named(txt_Beta[i], "txt_Beta", "Beta", 1);
    cmb_Motion[i] = new QComboBox(this);
    cmb_Motion[i]->setEditable(true);
    cmb_Motion[i]->setInsertPolicy(QComboBox::NoInsert);
    for (const Motion_Kind kind : Motion_List) cmb_Motion[i]->addItem(Motion_List_Text(kind));
    list_width(cmb_Motion[i]);
    cmb_Motion[i]->setCurrentIndex(-1);
    cmb_Motion[i]->setToolTip("Select from dropdown or type first letter of list member");
    named(cmb_Motion[i], "cmb_Motion", "Motion", 2);
    cmb_Program[i] = new QComboBox(this);
    cmb_Program[i]->setEditable(true);
    cmb_Program[i]->setInsertPolicy(QComboBox::NoInsert);
    for (int e = 0; e < Num_Programs; ++e)
        cmb_Program[i]->addItem(QString::fromStdString(Program_List_Text(e)));
    list_width(cmb_Program[i]);
    cmb_Program[i]->setCurrentIndex(-1); // nothing picked: every pick is then a change
    cmb_Program[i]->setToolTip("Select from dropdown or type first 2 letter code of list member");
    named(cmb_Program[i], "cmb_Program", "Program", 3);
    lbl_Start[i] = new QLabel(this);
    lbl_Start[i]->setToolTip("Initial angle of segment (global)");
    named(lbl_Start[i], "lbl_Start", "Start", 4);
    lbl_End[i] = new QLabel(this);
    lbl_End[i]->setToolTip("Final angle of segment (global)");
    named(lbl_End[i], "lbl_End", "End", 5);
    txt_Low[i] = new QLineEdit(this);
    number_width(txt_Low[i], "-0000.000");
    txt_Low[i]->setToolTip("Do not include prime circle radius in these data");
    named(txt_Low[i], "txt_Low", "Start position", 6);
    txt_High[i] = new QLineEdit(this);
    number_width(txt_High[i], "-0000.000");
    txt_High[i]->setToolTip("Do not include prime circle radius in these data");
    named(txt_High[i], "txt_High", "End position", 7);
    const auto button_width = [](QPushButton* b) {
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
    };
    cmd_CalcSeg[i] = new QPushButton("Calc", this);
    button_width(cmd_CalcSeg[i]);
    cmd_CalcSeg[i]->setToolTip("Calculate this segment ");
    named(cmd_CalcSeg[i], "cmd_CalcSeg", "Calc", 8);
    cmd_PlotSeg[i] = new QPushButton("Plot", this);
    button_width(cmd_PlotSeg[i]);
    cmd_PlotSeg[i]->setToolTip("Plot this segment and return to this screen");
    named(cmd_PlotSeg[i], "cmd_PlotSeg", "Plot", 9);
    cmd_PrntSeg[i] = new QPushButton("Print", this);
    button_width(cmd_PrntSeg[i]);
    cmd_PrntSeg[i]->setToolTip("Print this segment and return to this screen");
    named(cmd_PrntSeg[i], "cmd_PrntSeg", "Print", 10);
}

void frm_InputData::Typed(const std::function<void()>& logic) {
    logic();
    Show_Model();
}

void frm_InputData::Show_Model() {
    const Input_Data_Model& in = DS.InputData;
    Showing = true;
    const int n = DS.Num_Segments;
    for (int i = 0; i < Rows; ++i) {
        const bool shown = i < n;
        lbl_Segment[i]->setEnabled(shown);
        lbl_Segment[i]->setStyleSheet(shown ? Color_Style(in.lbl_Segment_Color[i]) : QString());
        Show_Text(txt_Beta[i], in.txt_Beta[i]);
        Show_Text(cmb_Motion[i], in.cmb_Motion[i]);
        Show_Text(cmb_Program[i], in.cmb_Program[i]);
        lbl_Start[i]->setText(Screen_Text(in.lbl_Start[i]));
        lbl_End[i]->setText(Screen_Text(in.lbl_End[i]));
        Show_Text(txt_Low[i], in.txt_Low[i]);
        Show_Text(txt_High[i], in.txt_High[i]);
        cmb_Motion[i]->setEnabled(Motion_Enabled[i]);
        cmb_Program[i]->setEnabled(Program_Enabled[i]);
        txt_Low[i]->setEnabled(Low_Enabled[i]);
        txt_High[i]->setEnabled(High_Enabled[i]);
        cmd_CalcSeg[i]->setEnabled(in.cmd_CalcSeg_Enabled[i]);
        cmd_PlotSeg[i]->setEnabled(in.cmd_PlotSeg_Enabled[i]);
        cmd_PrntSeg[i]->setEnabled(in.cmd_PrntSeg_Enabled[i]);
        for (QWidget* w :
             {static_cast<QWidget*>(txt_Beta[i]), static_cast<QWidget*>(cmb_Motion[i]),
              static_cast<QWidget*>(cmb_Program[i]), static_cast<QWidget*>(lbl_Start[i]),
              static_cast<QWidget*>(lbl_End[i]), static_cast<QWidget*>(txt_Low[i]),
              static_cast<QWidget*>(txt_High[i]), static_cast<QWidget*>(cmd_CalcSeg[i]),
              static_cast<QWidget*>(cmd_PlotSeg[i]), static_cast<QWidget*>(cmd_PrntSeg[i])})
            w->setVisible(shown);
    }
    Show_Text(txt_Segmts, in.txt_Segmts);
    Show_Text(txt_Omega, in.txt_Omega);
    chk_ClearOnOpen->setChecked(ClearOnOpen);
    cmd_CalcAll->setEnabled(in.cmd_CalcAll_Enabled);
    cmd_Done->setEnabled(in.cmd_Done_Enabled);
    Show_Options();
    Showing = false;
}

void frm_InputData::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Activate();
}

void frm_InputData::Activate() {
    Fit_Screen(*this, 9480, 11850);
    Input_Data_Model& in = DS.InputData;
    lbl_OmegaUnit->setText("Cam Omega (rpm)");
    DS.Input_Changed = true;
    // The options show the design: a new design or a loaded file may have changed them (a file
    // saved with its force function chosen opens on it).
    in.opt_Folmotion = DS.Translating ? 0 : 1;
    if (DS.Ext_Force_On) in.opt_Function = DS.Motion ? 0 : 1;
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    Update_Labels();
    Done_Yet();
    if (DS.Units_Changed || DS.File_Loaded) Put_Input_Data();
    if (DS.Units_Changed || DS.File_Loaded || DS.Example_Loaded)
        in.cmd_Done_Enabled = DS.Calculated && !DS.Units_Changed && !DS.File_Loaded;
    // The count box reads the design's count: a text left in it untaken (erased, or refused as
    // the screen was left) is not the design's.
    if (DS.Num_Segments >= 1) in.txt_Segmts = CStr(DS.Num_Segments);
    Gate_Rows();
    Update_Status();
    in.Field_Changed = false;
    Good_Omega = in.txt_Omega;
    Good_ShiftAng = in.txt_ShiftAng;
    Show_Model();
}

// A program written into the model by core code (a file, an example, a unit change): its rows
// are entered.
void frm_InputData::Design_Written() {
    for (int i = 0; i < DS.Num_Segments; ++i) {
        const int motion = Motion_Index_Of(i);
        Motion_Enabled[i] = true;
        Program_Enabled[i] = motion == 0 || motion == 1;
        Low_Enabled[i] = true;
        High_Enabled[i] = motion != 3;
    }
}

// The rows open as far as the program in the model is entered, however it came there (typed,
// an example, a file, File > New): a row's motion once it has a beta, its program for a rise or
// a fall, its start once the program is known, its end once there is a start (a dwell's end is
// its start).
void frm_InputData::Gate_Rows() {
    const Input_Data_Model& in = DS.InputData;
    for (int i = 0; i < Rows; ++i) {
        const bool has_beta = i < DS.Num_Segments && !in.txt_Beta[i].empty();
        const int motion = has_beta ? Motion_Index_Of(i) : -1;
        const bool rise_fall = motion == 0 || motion == 1;
        Motion_Enabled[i] = has_beta;
        Program_Enabled[i] = rise_fall;
        Low_Enabled[i] = motion >= 0 && (!rise_fall || Program_Index_Of(i) >= 0);
        High_Enabled[i] = Low_Enabled[i] && motion != 3 &&
                          (!rise_fall || !in.txt_Low[i].empty() || !in.txt_High[i].empty());
    }
}

int frm_InputData::Motion_Index_Of(int i) const {
    for (int k = 0; k < 5; ++k)
        if (DS.InputData.cmb_Motion[i] == Motion_List_Text(Motion_List[k])) return k;
    return -1;
}

int frm_InputData::Program_Index_Of(int i) const {
    return Program_Entry_Of_List_Text(DS.InputData.cmb_Program[i]);
}

void frm_InputData::Update_Labels() {
    Trap("Update_Labels", [this] {
        const bool m = DS.Motion;
        lbl_Unit->setText(QString::fromStdString("(" + DS.Unit_Labels[m ? 1 : 44] + ")"));
        lbl_Function->setText(m ? "Position" : "Force");
        lbl_Contour->setText(m ? "Cam Contour" : "Force Contour");
        lbl_RFD->setText(m ? "Motion" : "Force");
        lbl_Motion->setText(m ? "Program" : "Shape");
    });
}

// After every edit of the program: Next's gating (the program stands while every row is
// computed), then the check, which withdraws what rested on a program that changed, and the
// notice, so the screens on view show the design as it is now. An unchanged value withdraws
// nothing.
void frm_InputData::Done_Yet() {
    Check_Motion_Rows();
    Design_Changed();
}

void frm_InputData::txt_Segmts_Change() {
    Trap("txt_Segmts_Change", [this] {
        Input_Data_Model& in = DS.InputData;
        Ui().Set_Hourglass(true);
        double v = Val_Grouped(in.txt_Segmts);
        // A character: GCC 12 at -O3 warns falsely (-Wrestrict) on a one-letter literal.
        if (v < 1) in.txt_Segmts = '1', v = 1;
        if (v > 20) in.txt_Segmts = "20", v = 20;
        DS.Num_Segments = CInt(v);
        if (ClearOnOpen) {
            ClearSegs();
            Motion_Enabled = Program_Enabled = Low_Enabled = High_Enabled = {};
        }
        Done_Yet(); // rows beyond the count are hidden by Show_Model, their texts kept
        Ui().Set_Hourglass(false);
    });
}

frm_InputData& Input_Data_Screen() {
    return Screen_Instance<frm_InputData>();
}

frm_InputData::~frm_InputData() {
    Quiet_While_Taken_Down(*this);
}

} // namespace velmora
