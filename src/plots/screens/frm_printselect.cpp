// The print selection screen. The chosen column labels are the design's print headings, so the
// grid, the printed table and the print file read them from the design state.
#include "plots/screens/frm_printselect.h"

#include "design/design_edits.h"

#include "platform/help_topics.h"
#include "platform/number_box.h"
#include "platform/page_printer.h"
#include "platform/run_modal.h"
#include "platform/screen_caption.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "platform/status_strip.h"
#include "plots/chart_plots.h"
#include "plots/presets.h"
#include "plots/printed_table.h"
#include "plots/screens/cam_data_frames.h"
#include "plots/screens/frm_printdata.h"
#include "plots/selection_steps.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/text_codec.h"
#include "state/typed_number.h"
#include "state/ui_port.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

// Collects what a printed table needs (four columns, segment, row step, decimal places and
// destination) and starts the output. The choices of columns and presets are worked out on Model,
// while the step, decimals, segment and destination go to the design state DS. Check_Selections
// opens or closes Next from the column labels, and a preset picked opens it as well. Done_Click
// stores every setting in DS before it starts the grid window, the printer or the file, since the
// output takes its settings from there.
QComboBox* Number_Box(QGroupBox* frame, const QString& name, const QStringList& items,
                      const QString& text) {
    auto* c = new QComboBox(frame);
    c->setObjectName(name);
    c->setAccessibleName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setEditText(text);
    frame->layout()->addWidget(c);
    return c;
}

// The layout is installed here because callers add their boxes through layout(), which would be
// null without it.
QGroupBox* Frame(QWidget* parent, const QString& name, const QString& caption) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    new QVBoxLayout(f);
    return f;
}

// Clamped before the cast, since converting a double outside the range of int is undefined. The
// cast drops the fraction, so 2.9 gives 2.
int Int_Of(const QComboBox* box) {
    const double v = Model_Value(box->currentText().toStdString(), DS.Number_Format);
    return static_cast<int>(std::clamp(v, -1e9, 1e9));
}

} // namespace

frm_PrintSelect::frm_PrintSelect()
    : Selection_Dialog("frm_PrintSelect", 4, "frm_Plot", "Column ", "cmd_CancelPlotData",
                       "Select Segment(s) to Print") {
    setWindowTitle(Screen_Caption("frm_PrintSelect"));
    auto* where = Frame(this, "fra_Whereto", "Direct Output to:");
    const char* dests[] = {"Screen", "Printer", "Disk File"};
    for (int i = 0; i < 3; ++i) {
        opt_Whereto[i] = new QRadioButton(dests[i], where);
        opt_Whereto[i]->setObjectName(Element_Name("opt_Whereto", i));
        where->layout()->addWidget(opt_Whereto[i]);
    }
    opt_Whereto[0]->setChecked(true);

    // Beside the segment box: the step, all decimals and where the table goes. Each column's
    // decimal places stand on the column's own row, after its slot.
    auto* settings = new QHBoxLayout;
    auto* step = Frame(this, "SSFrame1", "Print Every");
    cmb_Step = Number_Box(step, "cmb_Step", {"1", "2", "3", "4", "5", "10"}, "1");
    settings->addWidget(step);
    const QStringList decimals = {"0", "1", "2", "3", "4", "5", "6"};
    auto* all = Frame(this, "fra_DecimalAll", "Set All Dec Plcs");
    cmb_DecimalAll = Number_Box(all, "cmb_DecimalAll", decimals, "3");
    settings->addWidget(all);
    settings->addWidget(where);
    settings->addStretch();
    for (int i = 0; i < 4; ++i) {
        // Column i's decimals go to grid row 1 + i, so the four frames take rows 1 to 4 and the
        // settings row follows in row 5.
        auto* f = Frame(this, Element_Name("fra_Decimal", i), "Decimal Places");
        cmb_Decimal[i] = Number_Box(f, Element_Name("cmb_Decimal", i), decimals, "3");
        Grid->addWidget(f, 1 + i, 3);
    }
    Grid->addLayout(settings, 5, 1, 1, 3);
    // The preset frame is taken from its present cell and laid over columns 1 to 3 of the top row.
    Grid->removeWidget(fra_Preset);
    Grid->addWidget(fra_Preset, 0, 1, 1, 3);
    // Counts typed into the lists follow the number rule; the largest table has 2880 rows.
    Make_Number_Box(cmb_Step->lineEdit(), Whole_Number_Between("Print Every", 1, 2880));
    Make_Number_Box(cmb_DecimalAll->lineEdit(), Whole_Number_Between("Set All Dec Plcs", 0, 6));
    for (int i = 0; i < 4; ++i)
        Make_Number_Box(cmb_Decimal[i]->lineEdit(),
                        Whole_Number_Between("Decimal Places " + std::to_string(i + 1), 0, 6));

    // Connected after Screen was checked above, so building the window does not run Whereto_Click.
    // A change toggles two buttons, one off and one on; the test on the flag makes the handler run
    // once.
    for (auto* o : opt_Whereto)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) Run([this] { Whereto_Click(); });
        });
    connect(cmb_Preset->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { Preset_Typed(text); });
    // A step picked from the list is stored at once; one that was just typed is read by
    // Done_Click.
    connect(cmb_Step, &QComboBox::activated, this,
            [this] { Take_Step(DS.FFT_Mode ? 1 : std::max(1, Int_Of(cmb_Step))); });
    // These connections come after the boxes got their first text, so construction leaves
    // DS.Print_Decimals as it was. Values are held to 0 to 6: a 9 would be stored as 6.
    for (int i = 0; i < 4; ++i)
        connect(cmb_Decimal[i], &QComboBox::currentTextChanged, this, [this, i] {
            DS.Print_Decimals[static_cast<size_t>(i)] = std::clamp(Int_Of(cmb_Decimal[i]), 0, 6);
        });
    connect(cmb_DecimalAll, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // A text missing from the list gives index -1, which blanks the box, so the text is set
        // again afterwards. Each box that changes then stores its own decimals through the handler
        // above.
        for (auto* c : cmb_Decimal) {
            c->setCurrentIndex(c->findText(text));
            c->setEditText(text);
        }
    });

    // Load: Next and the functions are closed until a choice opens them.
    Model.cmd_Done_Enabled = false;
    Print_Frames(Model, false, 4);
    Close_Up_Frames();
    Push();
}

void frm_PrintSelect::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Run([this] { Activate(); });
}

void frm_PrintSelect::Activate() {
    Fit_Screen(*this, 9480, 11850);
    Show_Choices();
}

// Fills the boxes passed in and leaves Model alone. The loads match those of Load_Lists, including
// the 4 for the presets, so keep the two in step.
void frm_PrintSelect::Offered_Now(Combo_Box& variables, Combo_Box& presets) const {
    Load_Names(variables);
    Load_Presets(presets, 4);
}

// Runs at each showing. Next is closed first, then Whereto_Click reloads the lists, and only after
// that can a preset left from before be compared with what is offered now and open Next again.
void frm_PrintSelect::Show_Choices() {
    opt_Whereto[1]->setEnabled(true);
    opt_Whereto[2]->setEnabled(true);
    Model.cmd_Done_Enabled = false;
    Whereto_Click();
    Check_Printset(Model, 4);
    if (Model.cmb_Preset.Enabled) {
        Model.Focus = "cmb_Preset";
    } else {
        Model.cmb_Var[1].Enabled = true;
        Model.Focus = "cmb_Var1";
    }
    // A preset still shown from the last visit is the chosen one, so Next goes with it.
    if (Keep_Offered_Preset(Model.cmb_Preset) && Model.opt_PrintSet == 0) Preset_Click();
    Pnl_Status->Refresh();
}

// Stores the destination as 0 for the screen, 1 for the printer and 2 for a file. Screen also goes
// back to the first selection method; the other two leave the method as it is. The lists are
// reloaded in each case.
void frm_PrintSelect::Whereto_Click() {
    Trap("frm_PrintSelect.opt_Whereto_Click", [this] {
        if (opt_Whereto[0]->isChecked()) {
            DS.OutputDest = 0;
            opt_PrintSet[0]->setEnabled(true);
            opt_PrintSet[0]->setChecked(true);
            // Set along with the button because Show_Choices reads the model's value straight
            // after this call.
            Model.opt_PrintSet = 0;
        } else {
            DS.OutputDest = opt_Whereto[1]->isChecked() ? 1 : 2;
        }
        Load_Lists();
    });
}

void frm_PrintSelect::Load_Lists() {
    Trap("frm_PrintSelect Load_Lists", [this] {
        // The variable boxes are counted from 1, while the labels in lbl_Function are counted from
        // 0.
        for (int k = 1; k <= 4; ++k) Load_Names(Model.cmb_Var[static_cast<size_t>(k)]);
        Load_Presets(Model.cmb_Preset, 4);
        Load_SegmentList(Segment_Model, DS.Num_Segments);
    });
}

// Opens the first control of the chosen method: the preset box for method 0, otherwise the first
// variable box.
void frm_PrintSelect::Method_Click() {
    Check_Printset(Model, 4);
    if (Model.opt_PrintSet == 0) {
        Model.cmb_Preset.Enabled = true;
        Model.Focus = "cmb_Preset";
    } else {
        Model.cmb_Var[1].Enabled = true;
        Model.Focus = "cmb_Var1";
    }
}

// Looks the typed text up among the presets. On a match the name found replaces the typed text in
// the model before the preset is applied.
void frm_PrintSelect::Preset_Typed(const QString& text) {
    Run([&] {
        std::string name;
        bool found = false;
        TrapPreset4(text.toStdString(), name, found);
        if (found) {
            Model.cmb_Preset.Text = name;
            Preset_Click();
            Preset_Chosen();
        } else {
            // Without a match the model must not keep the preset chosen earlier, so its text is
            // cleared.
            Model.cmb_Preset.Text.clear();
            if (Model.opt_PrintSet == 0) Model.Focus = "cmb_Preset";
        }
    });
}

// The order matters: Preset_Chosen ends in Check_Selections, which sets the same flag. Setting it
// afterwards opens Next whatever that check decided.
void frm_PrintSelect::Preset_Click() {
    Preset_Chosen();
    Model.cmd_Done_Enabled = true;
}

// Check_Selections counts the column labels, so it has to come after Refresh_PlotSelect has worked
// on the model.
void frm_PrintSelect::Preset_Chosen() {
    DS.Num_Print_Vars = 4;
    Refresh_PlotSelect(Model, 4);
    Check_Selections();
}

void frm_PrintSelect::Var_Click(int n) {
    Variable_Picked(Model, Model.cmb_Var[static_cast<size_t>(n)], n);
    OK_Box(Model, n, n);
    Check_Selections();
}

// Clears the preset for 0, or one column for 1 to 4. For column 3 that means cmb_Var[3] and
// lbl_Function[2]. The emptied label no longer counts towards the four that Check_Selections asks
// for, so Next closes until the column is chosen again.
void frm_PrintSelect::Clear_Click(int n) {
    if (n == 0) {
        ClearPreset(Model, 4);
        return;
    }
    Combo_Box& box = Model.cmb_Var[static_cast<size_t>(n)];
    box.Text.clear();
    Model.lbl_Function[static_cast<size_t>(n - 1)].clear();
    box.Enabled = true;
    Model.Focus = "cmb_Var" + std::to_string(n);
    Check_Selections();
}

// Next needs four filled labels and DS.Plot_Source at 0; with three labels it stays closed. The
// focus moves to Next when it opens and is otherwise left where the caller put it.
void frm_PrintSelect::Check_Selections() {
    const auto chosen = std::count_if(Model.lbl_Function.begin(), Model.lbl_Function.end(),
                                      [](const std::string& s) { return !s.empty(); });
    Model.cmd_Done_Enabled = DS.Plot_Source == 0 && chosen == 4;
    if (Model.cmd_Done_Enabled) Model.Focus = "cmd_Done";
}

// Looks at the labels alone: unlike Check_Selections it ignores DS.Plot_Source and changes
// nothing.
bool frm_PrintSelect::All_Chosen() const {
    return std::none_of(Model.lbl_Function.begin(), Model.lbl_Function.end(),
                        [](const std::string& s) { return s.empty(); });
}

// A temporary Chart_Screen carries just the segment text to Get_Plot_Segment, so the lookup does
// not touch this screen's Model.
void frm_PrintSelect::Take_Segment() {
    Chart_Screen range;
    range.cmb_Segment = Segment_Text();
    Get_Plot_Segment(range, DS.Plot_Start_Angle, DS.Plot_End_Angle);
}

void frm_PrintSelect::Segment_Changed() {
    Take_Segment();
}

// The design file keeps the print step: a new one is an edit of the saved design (no result
// rests on it), and the step it had changes nothing.
void frm_PrintSelect::Take_Step(int step) {
    Edit_Preferences([step] { DS.Printstep = step; });
}

// The number box in focus is checked first, and a refusal leaves the window open with nothing
// stored. The settings must all be in DS before the switch, as the output begins there.
void frm_PrintSelect::Done_Click() {
    if (!Check_Focused_Number_Box(this)) return;
    for (int i = 0; i < 3; ++i)
        if (opt_Whereto[static_cast<size_t>(i)]->isChecked()) DS.OutputDest = i;
    DS.Num_Print_Vars = 4;
    // A step below 1 would never reach the end of the table.
    Take_Step(std::max(1, Int_Of(cmb_Step)));
    // The change handlers store edits only, so a box still showing its first "3" reaches DS here.
    for (int i = 0; i < 4; ++i)
        DS.Print_Decimals[static_cast<size_t>(i)] = std::clamp(Int_Of(cmb_Decimal[i]), 0, 6);
    Take_Segment();
    hide();
    Ui().Set_Hourglass(true);
    // Set before the grid window is shown, because that window disables its Back button when the
    // source is 1.
    DS.Plot_Source = 0;
    switch (DS.OutputDest) {
    case 0:
        // Installed before Print_cam_data, which can show the grid window modally: its Back button
        // may be pressed before that call returns.
        PrintData_Screen().On_Back = [this] {
            Centerform(*this);
            Show_Screen_Modal(*this);
        };
        PrintData_Screen().Print_cam_data();
        break;
    case 1:
        Print_To_Printer();
        break;
    default:
        Print_To_File();
    }
    Ui().Set_Hourglass(false);
}

void frm_PrintSelect::Print_To_Printer() {
    if (!Printer_Dialog_For("Table")) return; // Cancel: no output, no message
    bool printed = false;
    // Two results are needed: done tells whether Trap's body ran through, printed whether the
    // pages came out. The destination returns to the screen when both hold; otherwise it stays at
    // the printer.
    const bool done = Trap("frm_PrintSelect.PrintForm", [&printed] {
        printed = Print_Pages([](Text_Printer& printer) { Print_to_Printer(printer); });
    });
    if (done && printed) DS.OutputDest = 0;
}

// A cancelled dialog or a failed save returns early, with no message from here and the destination
// still set to the file. After a successful save it goes back to the screen.
void frm_PrintSelect::Print_To_File() {
    File_Dialog_Request request;
    request.Title = "Save the Data";
    request.Filter = "(*.dat)|*.dat";
    request.Filter_Index = 1;
    request.Initial_Name = DS.Model_Name + ".dat";
    request.Overwrite_Prompt = true;
    const auto path = Ui().Save_File_Dialog(request);
    if (!path) return;
    // The design keeps its own path and name: the print file is not the design.
    if (!Save_Print_File(*path)) return;
    MsgBox("The selected data for this cam has been written to " + *path +
               "\rThis tab-delimited file can be opened in any spreadsheet program",
           vbOKOnly + vbInformation, "");
    DS.OutputDest = 0;
}

void frm_PrintSelect::Model_Shown() {
    // The column captions are the headings of the grid, the printed table and the print file.
    DS.PrintSelect.lbl_Function = Model.lbl_Function;
}

// Back undoes nothing: decimals, destination and a step picked from the list were stored in DS as
// they changed.
void frm_PrintSelect::Back_Click() {
    hide();
}

void frm_PrintSelect::Help_Click() {
    Open_Help_Topic("frm_printselect.mnu_Help_Click", "/helpfiles/velmora/Print_Help.pdf", this);
}

frm_PrintSelect& PrintSelect_Screen() {
    return Screen_Instance<frm_PrintSelect>();
}

} // namespace velmora
