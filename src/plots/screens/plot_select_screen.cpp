// The plot selection screens. Screens 1 and 4 open the functions one after the other with On and
// Off buttons and allow one to four variables without gaps; screens 2 and 3 need every slot.
#include "plots/screens/plot_select_screen.h"

#include "platform/run_modal.h"
#include "platform/screen_instances.h"
#include "plots/screens/layout_sketch.h"

#include "platform/help_topics.h"
#include "platform/screen_placement.h"
#include "platform/status_strip.h"
#include "plots/chart_plots.h"
#include "plots/picture_plots.h"
#include "plots/presets.h"
#include "plots/screens/cam_data_frames.h"
#include "plots/screens/chart_plot_window.h"
#include "plots/screens/frm_plottype.h"
#include "plots/screens/picture_plot_window.h"
#include "plots/selection_steps.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Indexed by screen number less one, so the polar caption for screen 4 is entry 3.
const char* const Layout_Captions[] = {
    "Single Window - Up to Four Functions", "Two Windows - Two Functions",
    "Four Windows - Four Functions", "Polar Plot - Up to Four Functions"};

const char* const Gap_Message =
    "Something is wrong. \r\n\r\nYou are missing a plot selection.\r\n\r\n"
    "Please leave no gaps between selections. \r\nTwo functions should use Plots 1 and 2. \r\n"
    "Three functions should use Plots 1, 2, and 3.";

void Caption_Color(QGroupBox* frame, const QColor& colour) {
    QPalette p = frame->palette();
    p.setColor(QPalette::WindowText, colour);
    frame->setPalette(p);
}

} // namespace

// The screen number decides everything here: screen 2 has two function slots and the others four,
// and screens 1 and 4 use different frame and cancel button names from screens 2 and 3. The
// temporary name string lives until the base constructor returns, so the pointer passed is valid
// only during that call.
Plot_Select_Screen::Plot_Select_Screen(int screen)
    : Selection_Dialog(QString("frm_PlotSelect%1").arg(screen).toLatin1().constData(),
                       screen == 2 ? 2 : 4, screen == 1 || screen == 4 ? "fra_Plot" : "frm_Plot",
                       "Plot ", screen == 1 || screen == 4 ? "cmd_Cancel" : "cmd_CancelPlotData",
                       "Select Segment(s) to Plot"),
      Screen(screen) {
    setWindowTitle(QString::fromStdString(DS.Program_Title) + "Select Plot Data");
    auto* layout = new QGroupBox(Layout_Captions[screen - 1], this);
    layout->setObjectName("frm_Plotstyle");
    // Screen numbers and layout numbers coincide, so the screen number is passed straight on as
    // the layout.
    Add_Layout_Sketches(layout, screen);
    // The sketches stand beside the segment box and the plot style below it.
    Grid->addWidget(layout, 5, 1, 2, 2);
    if (Open_Functions()) {
        // The first function has no On button, so loops over cmd_On start at 2. The inherited
        // Clear button of the later functions is relabelled and serves as Off.
        for (int k = 2; k <= 4; ++k) {
            cmd_On[k] = new QPushButton("&On", fra_Function[k]);
            cmd_On[k]->setObjectName(QString("cmd_On%1").arg(k));
            fra_Function[k]->layout()->addWidget(cmd_On[k]);
            cmd_Clear[k]->setText("O&ff");
            connect(cmd_On[k], &QPushButton::clicked, this,
                    [this, k] { Run([this, k] { Function_On(k); }); });
        }
    } else {
        auto* style = new QGroupBox("Choose Plot Style", this);
        style->setObjectName("SSFrame1");
        auto* v = new QVBoxLayout(style);
        const char* caps[] = {"Aligned", "Annotated"};
        for (int i = 0; i < 2; ++i) {
            opt_Plotstyle[i] = new QRadioButton(caps[i], style);
            opt_Plotstyle[i]->setObjectName(Element_Name("opt_Plotstyle", i));
            v->addWidget(opt_Plotstyle[i]);
            connect(opt_Plotstyle[i], &QRadioButton::toggled, this, [this](bool on) {
                if (on) Run([this] { Plotstyle_Click(); });
            });
        }
        // Checked only after both buttons exist and are connected: the toggled signal leads to
        // Plotstyle_Click, which reads button 0 and, in Fourier mode, checks button 1.
        opt_Plotstyle[0]->setChecked(true);
        Grid->addWidget(style, 6, 0);
    }
    // Load: Next and the functions after the first are closed; one segment until the list is
    // built from the design.
    Model.cmd_Done_Enabled = false;
    // The model's function arrays are used from index 1 to match the function numbers;
    // lbl_Function is the exception and starts at 0.
    Model.fra_Function_Enabled[1] = true;
    for (int k = 1; k <= Functions; ++k) Model.cmd_Clear_Enabled[k] = true;
    Load_SegmentList(Segment_Model, 1);
    Close_Up_Frames();
    Push();
}

void Plot_Select_Screen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Run([this] { Activate(); });
}

void Plot_Select_Screen::Activate() {
    Fit_Screen(*this, 9480, 11850);
    Show_Choices();
}

// Screens 1 and 3 share preset kind 4, while screen 2 uses kind 2 and screen 4 uses kind 3.
int Plot_Select_Screen::Preset_Kind() const {
    return Screen == 2 ? 2 : Screen == 4 ? 3 : 4;
}

// Fills the caller's boxes and leaves the model alone, so what is offered now can be compared with
// what is shown.
void Plot_Select_Screen::Offered_Now(Combo_Box& variables, Combo_Box& presets) const {
    if (Screen == 4)
        variables = Model.cmb_Var[1]; // the profiles, whatever the levels
    else
        Load_Names(variables);
    Load_Presets(presets, Preset_Kind());
}

// Runs on every showing through Activate. The shared plot state is set for this screen first, then
// the lists are rebuilt from the design, and only then is a preset left from the last visit tested
// against the new list.
void Plot_Select_Screen::Show_Choices() {
    if (Screen == 1 || Screen == 4) DS.Plot_Window_Kind = 1;
    if (Screen == 2) DS.Plot_Source = 0, DS.Plot_Window_Kind = 2, DS.Num_Sets = 2;
    if (Screen == 3) DS.Plot_Window_Kind = 4;
    Clear_Labels(Model, Slots());
    Model.cmd_Done_Enabled = false;
    Check_Printset(Model, Slots());
    // Function_Off enables the On button of the function it closes, so a second loop disables them
    // again. Functions 2 to 4 then open in turn, as Var_Chosen reaches Function_On for the next
    // one.
    if (Open_Functions() && Model.opt_PrintSet == 1) {
        for (int k = 2; k <= 4; ++k) Function_Off(k);
        for (int k = 2; k <= 4; ++k) cmd_On[k]->setEnabled(false);
    }
    Model.Focus = Model.cmb_Preset.Enabled ? "cmb_Preset" : "cmb_Var1";
    for (int k = 1; k <= Functions; ++k) {
        Combo_Box& box = Model.cmb_Var[k];
        if (Screen == 4) {
            box.Clear();
            for (int v : {54, 55, 56}) box.AddItem(DS.Plot_Names[static_cast<size_t>(v)]);
        } else {
            Load_Names(box);
        }
    }
    Load_Presets(Model.cmb_Preset, Preset_Kind());
    Load_SegmentList(Segment_Model, DS.Num_Segments);
    // A preset still shown from the last visit is the chosen one, so Next goes with it; one the
    // design no longer offers is taken off the box rather than shown unusable.
    if (Keep_Offered_Preset(Model.cmb_Preset) && Model.opt_PrintSet == 0) Preset_Click();
    Pnl_Status->Refresh();
}

void Plot_Select_Screen::Method_Click() {
    if (Screen == 2) DS.Plot_Window_Kind = 2, DS.Num_Sets = 2;
    Check_Printset(Model, Slots());
    if (Model.opt_PrintSet == 0) {
        Model.Focus = "cmb_Preset";
    } else {
        Model.Focus = "cmb_Var1";
        // The On buttons stay closed until a variable is picked, because picking function n opens
        // function n + 1.
        if (Open_Functions())
            for (int k = 2; k <= 4; ++k) cmd_On[k]->setEnabled(false);
    }
}

void Plot_Select_Screen::Preset_Click() {
    Clear_Labels(Model, Slots());
    Preset_Chosen();
    Model.cmd_Done_Enabled = true;
}

// Screens 1 and 4 set four sets before filling the slots. Where Check_Selections follows, it has
// the last word on DS.Num_Sets: on the polar screen that is the number of the last filled
// function, on screens 2 and 3 the slot count.
void Plot_Select_Screen::Preset_Chosen() {
    switch (Screen) {
    case 1:
        DS.Num_Sets = 4;
        Refresh_PlotSelect(Model, 4);
        break;
    case 2:
        DS.Plot_Window_Kind = 2;
        Refresh_PlotSelect(Model, 2);
        Check_Selections();
        break;
    case 3:
        DS.Num_Sets = 4;
        Refresh_PlotSelect(Model, 4);
        Check_Selections();
        break;
    default:
        // Apply_Preset: the single x-y preset of the polar screen.
        DS.Num_Sets = 4;
        Clear_Labels(Model, 4);
        Choose_Preset_P(Model);
        Print_Frames(Model, false, 4);
        // An emptied preset box closes Next here, and focus moves to Next only when a preset is
        // named.
        Model.cmd_Done_Enabled = !Model.cmb_Preset.Text.empty();
        if (Model.cmd_Done_Enabled) Model.Focus = "cmd_Done";
        Check_Selections();
    }
}

void Plot_Select_Screen::Var_Click(int n) {
    Variable_Picked(Model, Model.cmb_Var[static_cast<size_t>(n)], n);
    Var_Chosen(n);
}

// Labels count from 0 and functions from 1, so on screen 2 the second variable goes into
// lbl_Function[1].
void Plot_Select_Screen::Var_Chosen(int n) {
    if (Open_Functions()) {
        OK_Box(Model, n, n);
        if (n < 4) {
            Function_On(n + 1);
        } else {
            Model.Focus = "cmd_Done";
        }
        // Must come before Check_Selections, which on these screens can only close Next, when it
        // finds a gap, and never opens it.
        Model.cmd_Done_Enabled = true;
    } else if (Screen == 3 || n == 1) {
        OK_Box(Model, n, n);
    } else {
        DS.Num_Sets = 2;
        Model.lbl_Function[1] = Model.cmb_Var[2].Text;
    }
    Check_Selections();
}

// The On and Off buttons of a function are kept opposite: opening it disables On and enables Off,
// and Function_Off does the reverse.
void Plot_Select_Screen::Function_On(int n) {
    Model.cmb_Var[static_cast<size_t>(n)].Enabled = true;
    Model.Focus = "cmb_Var" + std::to_string(n);
    Caption_Color(fra_Function[static_cast<size_t>(n)], QColor(255, 0, 0));
    cmd_On[static_cast<size_t>(n)]->setEnabled(false);
    Model.cmd_Clear_Enabled[static_cast<size_t>(n)] = true;
}

void Plot_Select_Screen::Function_Off(int n) {
    Combo_Box& box = Model.cmb_Var[static_cast<size_t>(n)];
    box.Text.clear();
    box.Enabled = false;
    Model.lbl_Function[static_cast<size_t>(n - 1)].clear();
    Caption_Color(fra_Function[static_cast<size_t>(n)], QColor(128, 128, 128));
    cmd_On[static_cast<size_t>(n)]->setEnabled(true);
    Model.cmd_Clear_Enabled[static_cast<size_t>(n)] = false;
    if (n == 2) Model.Focus = "cmb_Var1";
    // Closing a function in the middle is caught here. With functions 1, 2 and 3 chosen, closing 2
    // leaves labels 0 and 2 filled, which brings up the gap message.
    Check_Selections();
}

void Plot_Select_Screen::Clear_Click(int n) {
    // Zero stands for the preset; 1 to 4 are the functions.
    if (n == 0) {
        ClearPreset(Model, Slots());
        if (Screen == 3) Model.Focus = "cmb_Preset";
        if (!Open_Functions()) Check_Selections();
        return;
    }
    // Function 1 cannot be closed, only emptied below, so it stays open for a new choice.
    if (Open_Functions() && n > 1) {
        Function_Off(n);
        return;
    }
    Model.cmb_Var[static_cast<size_t>(n)].Text.clear();
    Model.lbl_Function[static_cast<size_t>(n - 1)].clear();
    // Needed for function 1 on screens 1 and 4: with no function left, Check_Selections finds zero
    // sets and zero chosen, sees no gap and would leave Next enabled.
    if (n == 4 || (Open_Functions() && n == 1)) Model.cmd_Done_Enabled = false;
    if (n < 4) Model.Focus = "cmb_Var" + std::to_string(n);
    Check_Selections();
}

// Recounts the choices from the labels, not from the boxes, so a label must be written or cleared
// before this is called. It also sets DS.Num_Sets.
void Plot_Select_Screen::Check_Selections() {
    Chosen_Count = 0;
    if (Open_Functions()) {
        DS.Num_Sets = 0;
        for (int i = 0; i < 4; ++i)
            if (!Model.lbl_Function[static_cast<size_t>(i)].empty()) {
                // Holds the number of the last filled function, so it equals the count only when
                // there is no gap. Functions 1 and 3 give 3 against a count of 2; functions 1 and
                // 2 give 2 and 2.
                DS.Num_Sets = i + 1;
                ++Chosen_Count;
            }
        if (DS.Num_Sets != Chosen_Count) {
            MsgBox(Gap_Message, vbOKOnly + vbExclamation, "");
            Model.cmd_Done_Enabled = false;
        }
        return;
    }
    const int m = Slots();
    for (int i = 0; i < m; ++i)
        if (!Model.lbl_Function[static_cast<size_t>(i)].empty()) ++Chosen_Count;
    // Screens 2 and 3 need every slot filled, and DS.Plot_Source must be 0 as well. DS.Num_Sets
    // below is the slot count even while some slots are empty.
    Model.cmd_Done_Enabled = DS.Plot_Source == 0 && Chosen_Count == m;
    if (Model.cmd_Done_Enabled) Model.Focus = "cmd_Done";
    DS.Num_Sets = m;
}

void Plot_Select_Screen::Plotstyle_Click() {
    // Checking button 1 can raise toggled and enter this method once more. That pass takes the
    // same branch and finds the button already checked, so it ends there.
    if (DS.FFT_Mode) {
        // Fourier results are always drawn on charts.
        opt_Plotstyle[1]->setChecked(true);
        DS.Plot_Style_Option = 2;
    } else {
        DS.Plot_Style_Option = opt_Plotstyle[0]->isChecked() ? 1 : 2;
    }
}

// The temporary chart screen only carries the segment text to Get_Plot_Segment; the resulting
// angles go into the design state.
void Plot_Select_Screen::Take_Segment() {
    Chart_Screen range;
    range.cmb_Segment = Segment_Text();
    Get_Plot_Segment(range, DS.Plot_Start_Angle, DS.Plot_End_Angle);
}

void Plot_Select_Screen::Segment_Changed() {
    Take_Segment();
}

void Plot_Select_Screen::Done_Click() {
    hide();
    Ui().Set_Hourglass(true);
    DS.Plot_Source = 0;
    Take_Segment();
    const float first = DS.Plot_Start_Angle, last = DS.Plot_End_Angle;
    // Copied before a plot window is fetched, because constructing a picture plot window on first
    // use overwrites DS.Plot_Window_Kind.
    const int kind = DS.Plot_Window_Kind;
    QDialog* window = nullptr;
    // Kept by the plot window and called from its Back button, so this screen must still exist
    // then. Screen 1 comes back with a plain show, the others modally.
    auto back_here = [this] {
        Centerform(*this);
        if (Screen == 1)
            show();
        else
            Show_Screen_Modal(*this);
    };
    if (Screen == 1 || Screen == 4) {
        Chart_Plot_Window& w = Plot_Window(Screen);
        CamPlotsubs_PlotSetup(w.Model, kind, first, last);
        if (Screen == 1)
            MultiPlot(w.Model);
        else
            MultiPolarPlot(w.Model, first, last);
        w.On_Back = back_here;
        window = &w;
    } else {
        // Applied again because Fourier mode may have changed since the style was clicked, and
        // screens 2 and 3 share the one DS.Plot_Style_Option.
        Run([this] { Plotstyle_Click(); });
        if (DS.Plot_Style_Option == 1) {
            Picture_Plot_Window& w = Screen == 2
                                         ? static_cast<Picture_Plot_Window&>(Myplot2_Screen())
                                         : MyPlot3_Screen();
            // Only the setup is done here; the picture window draws its plots in its own
            // showEvent. The chart windows are plotted before they are shown.
            Myplots_PlotSetup(w.Model, kind, first, last);
            w.On_Back = back_here;
            window = &w;
        } else {
            Chart_Plot_Window& w = Plot_Window(Screen);
            CamPlotsubs_PlotSetup(w.Model, kind, first, last);
            CamPlotsubs_Plot(w.Model, kind, first, last);
            w.On_Back = back_here;
            window = &w;
        }
    }
    Centerform(*window);
    // Comes last, so the plots are set up and On_Back is in place before the user can press a
    // button in the window.
    Show_Screen_Modal(*window);
}

void Plot_Select_Screen::Back_Click() {
    hide();
    frm_PlotType& type = PlotType_Screen();
    Centerform(type);
    type.show();
}

void Plot_Select_Screen::Help_Click() {
    Open_Help_Topic("frm_plotselect" + std::to_string(Screen) + ".mnu_Help_Click",
                    "/helpfiles/velmora/Plot_Help.pdf", this);
}

namespace {
// Numbers outside 1 to 4 raise a subscript error before any instance is looked up or built, which
// also keeps the caption index in the constructor within its four entries.
int Checked_Number(int screen) {
    if (screen < 1 || screen > 4) throw Run_Time_Error(Err_Subscript);
    return screen;
}
} // namespace

Plot_Select_Screen& PlotSelect_Screen(int screen) {
    return Numbered_Screen_Instance<Plot_Select_Screen>(Checked_Number(screen));
}

// Looks only at whether the slot is filled, so asking does not create the screen as
// PlotSelect_Screen would.
bool PlotSelect_Screen_Made(int screen) {
    return !Numbered_Screen_Slot<Plot_Select_Screen>(Checked_Number(screen)).isNull();
}

} // namespace velmora
