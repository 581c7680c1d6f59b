// The Fourier analysis screen. The transform runs over point indexes at every angle step, and a
// harmonic count is always held inside what the transform computed, so no chart reads a row the
// results do not have. Positions are the design's twips at 15 twips a pixel.
#include "files/screens/frm_fft.h"
#include "platform/screen_caption.h"
#include "platform/screen_placement.h"

#include "design/design_edits.h"
#include "files/fourier_dft.h"
#include "files/import_plots.h"
#include "platform/clipboard.h"
#include "platform/graph_widget.h"
#include "platform/help_topics.h"
#include "platform/number_box.h"
#include "platform/page_printer.h"
#include "platform/redraw_timer.h"
#include "platform/screen_instances.h"
#include "platform/status_strip.h"
#include "plots/chart_plots.h"
#include "plots/plot_math.h"
#include "plots/presets.h"
#include "plots/screens/cam_data_frames.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/plot_tables.h"
#include "state/text_codec.h"
#include "state/typed_number.h"
#include "state/ui_port.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace velmora {

namespace {

constexpr int Twips = 15;
int Px(int twips) {
    return twips / Twips;
}

const char* const Too_Many_Harmonics =
    "Number of harmonics cannot exceed 1/2 the number of data points available.\r\n"
    "If you want more bandwidth, recalculate all data with smaller increments. \r\n"
    "Use the [INPUT] button from the Home Screen to do so.";
const char* const Fft_Available = " The FFT of the selected function is \r\n"
                                  " now available for output as \r\n"
                                  " 'Current FFT' from the Preset Format\r\n"
                                  " lists on the PRINT and PLOT screens";

template <class W> W* Named(W* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
    return w;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, int left, int top,
                 int width, int height) {
    return Named(new QGroupBox(caption, parent), name, left, top, width, height);
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
              int height) {
    return Named(new QLabel(caption, parent), name, left, top, width, height);
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int top) {
    return Named(new QPushButton(caption, parent), name, 10170, top, 1500, 375);
}

void Fill(QComboBox* box, const Combo_Box& model) {
    box->clear();
    for (const std::string& s : model.Items) box->addItem(QString::fromStdString(s));
}

// A sum shown whole in its box: in fixed point while that fits the box at the screen's present
// size, else in the scientific form, which always does (the charts redraw, and the sums with
// them, whenever the screen changes size).
QString Sum_Text(const QLabel* box, float value, int decimals) {
    const QString fixed = QString::fromStdString(FNRoundStr(value, decimals));
    if (box->fontMetrics().horizontalAdvance(fixed) <= box->contentsRect().width()) return fixed;
    return QString::fromStdString(FNRoundStr(value, -1));
}

// The rows the charts may show: every harmonic the transform can hold at this step.
int Harmonic_Limit() {
    return std::max(0, std::min(DS.Num_Points / 2, DS.FFT_Result.UBound(1)));
}

} // namespace

frm_FFT::frm_FFT(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_FFT");
    setWindowTitle(Screen_Caption("frm_FFT"));
    resize(Px(11850), Px(9480));
    auto* menu = new QMenuBar(this);
    mnu_Help = menu->addAction("Help");
    mnu_Help->setObjectName("mnu_Help");

    lbl_Header = Label(this, "lbl_Header", "", 90, 330, 2400, 1400);
    lbl_Header->setFrameShape(QFrame::Panel);
    lbl_Header->setAlignment(Qt::AlignCenter);
    lbl_Header->setWordWrap(true);
    lbl_Header2 = Label(this, "lbl_Header2", "", 2600, 330, 7400, 300);
    lbl_Header2->setAlignment(Qt::AlignCenter);

    auto* fra_Function1 = Frame(this, "fra_Function1", "Function for FFT", 90, 1800, 2400, 1550);
    Label(fra_Function1, "lbl_Var", "Variable", 120, 250, 2100, 250);
    cmb_Var1 = Named(new QComboBox(fra_Function1), "cmb_Var1", 120, 500, 2100, 315);
    cmb_Var1->setEditable(true);
    cmb_Var1->setInsertPolicy(QComboBox::NoInsert);
    Label(fra_Function1, "lbl_Var", "No of Harmonics", 120, 880, 2100, 250);
    cmb_Harmonics = Named(new QComboBox(fra_Function1), "cmb_Harmonics", 120, 1130, 1100, 315);
    cmb_Harmonics->setEditable(true);
    cmb_Harmonics->setInsertPolicy(QComboBox::NoInsert);
    cmd_Clear1 =
        Named(new QPushButton("&Clear", fra_Function1), "cmd_Clear1", 1300, 1130, 900, 315);

    auto* SSFrame4 = Frame(this, "SSFrame4", "Segment for FFT", 90, 3450, 2400, 750);
    cmb_Segment = Named(new QComboBox(SSFrame4), "cmb_Segment", 120, 300, 2100, 315);

    // Grid above Style, each across the column: side by side, the style captions were cut.
    auto* SSFrame2 = Frame(this, "SSFrame2", "Grid", 90, 4300, 2400, 600);
    chk_HGrid = Named(new QCheckBox("Horiz", SSFrame2), "chk_HGrid", 100, 250, 1050, 280);
    chk_VGrid = Named(new QCheckBox("Vertic", SSFrame2), "chk_VGrid", 1250, 250, 1050, 280);
    auto* SSFrame3 = Frame(this, "SSFrame3", "Style", 90, 4950, 2400, 950);
    chk_Line = Named(new QCheckBox("Envelope", SSFrame3), "chk_Line", 100, 280, 2200, 280);
    chk_Sticks =
        Named(new QCheckBox("Spectral Lines", SSFrame3), "chk_Sticks", 100, 600, 2200, 280);
    chk_Sticks->setChecked(true);

    // The number across the frame and its unit under it: a power runs to many digits (a jerk's
    // square), and its unit to "(deg/sec^4) ^2".
    auto* fra_Plot0 = Frame(this, "fra_Plot", "Harmonic Power", 90, 5950, 2400, 1000);
    lbl_Power = Label(fra_Plot0, "lbl_Power", "", 100, 300, 2200, 300);
    lbl_powerunits = Label(fra_Plot0, "lbl_powerunits", "", 100, 620, 2200, 300);
    auto* fra_Plot1 = Frame(this, "fra_Plot", "Harmonic Sum", 90, 7000, 2400, 1000);
    lbl_sum = Label(fra_Plot1, "lbl_sum", "", 100, 300, 2200, 300);
    lbl_sumunits = Label(fra_Plot1, "lbl_sumunits", "", 100, 620, 2200, 300);
    auto* fra_Plot2 = Frame(this, "fra_Plot", "Plot FFT of:", 90, 8050, 2400, 700);
    lbl_Function = Label(fra_Plot2, "lbl_Function", "", 120, 300, 2150, 300);

    // The charts never move, so the chart models they draw can be attached once.
    Charts.grf_Plot.assign(4, Graph{});
    Charts.chk_Line = false;
    Charts.chk_Sticks = true;
    for (int i = 0; i < 4; ++i) {
        grf_Plot[i] = new Graph_Widget(Line_Graph, this);
        grf_Plot[i]->setObjectName(Element_Name("grf_Plot", i));
        grf_Plot[i]->setGeometry(Px(2600 + 3750 * (i % 2)), Px(700 + 3900 * (i / 2)), Px(3650),
                                 Px(3800));
        grf_Plot[i]->Attach(Charts.grf_Plot[i]);
    }
    // Each column's two charts stand over the same harmonic numbers.
    Stack_Charts({&Charts.grf_Plot[0], &Charts.grf_Plot[2]});
    Stack_Charts({&Charts.grf_Plot[1], &Charts.grf_Plot[3]});

    cmd_Print = Button(this, "cmd_Print", "&Print Form", 7000);
    cmd_Copy = Button(this, "cmd_Copy", "&Copy", 7450);
    cmd_Cancel = Button(this, "cmd_Cancel", "< &Back", 7900);
    cmd_Done = Button(this, "cmd_Done", "&Next >", 8350);
    Pnl_Status = new Status_Strip(this);
    Pnl_Status->setObjectName("Pnl_Status");
    Pnl_Status->setGeometry(0, Px(8850), Px(11850), Px(600));

    Tick_Divisor = 15;

    connect(cmb_Var1, &QComboBox::activated, this, [this] { Variable_Chosen(); });
    connect(cmb_Var1->lineEdit(), &QLineEdit::returnPressed, this, [this] { Variable_Chosen(); });
    connect(cmb_Harmonics, &QComboBox::activated, this, [this] { Harmonics_Chosen(); });
    connect(cmb_Harmonics->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { Harmonics_Chosen(); });
    connect(cmb_Segment, &QComboBox::activated, this, [this] { Segment_Chosen(); });
    connect(cmd_Clear1, &QPushButton::clicked, this, [this] { Clear_Clicked(); });
    for (QCheckBox* box : {chk_HGrid, chk_VGrid, chk_Line, chk_Sticks})
        connect(box, &QCheckBox::clicked, this, [this] { Replot_FFT(); });
    connect(cmd_Print, &QPushButton::clicked, this, [this] { Print_Form(this); });
    connect(cmd_Copy, &QPushButton::clicked, this, [this] { Copy_Screen(this); });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { Next(); });
    connect(cmd_Cancel, &QPushButton::clicked, this, [this] { Back(); });
    connect(mnu_Help, &QAction::triggered, this,
            [this] { Open_Help_For("frm_FFT.mnu_Help", this); });
}

// The boxes report their last edits while Qt deletes them, after the chart models are gone: the
// screen stops listening first.
frm_FFT::~frm_FFT() {
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

void frm_FFT::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The harmonic count under the number rule; a count the transform cannot hold yet is cut by
    // the screen's own check when the transform runs.
    Make_Number_Box(cmb_Harmonics->lineEdit(),
                    Whole_Number_Between("No of Harmonics", 1, std::max(1, DS.Num_Points / 2)));
    Activate();
}

void frm_FFT::closeEvent(QCloseEvent* e) {
    if (DS.FFT_Done)
        Next();
    else
        Back();
    e->accept();
}

void frm_FFT::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Start_Redraw_Timer(this, 0, [this] {
        if (DS.FFT_Done) Replot_FFT();
    });
}

void frm_FFT::Activate() {
    Fit_Scaled_Screen(*this, 9480, 11850);
    // The shared plot settings of a Fourier view (charts of one set in spectral form).
    DS.Plot_Style = 5;
    DS.Plot_Window_Kind = 4;
    DS.Num_Sets = 1;
    for (QComboBox* box : {cmb_Var1, cmb_Harmonics}) box->lineEdit()->setModified(false);
    Show_Design();
    cmb_Var1->setEnabled(true);
    cmb_Var1->setFocus();
}

void frm_FFT::Show_Design() {
    if (Updating_Lists || Dialog_Under_Way()) return;
    const QSignalBlocker block_var(cmb_Var1), block_harmonics(cmb_Harmonics),
        block_segment(cmb_Segment);
    Updating_Lists = true;
    cmd_Print->setEnabled(true);
    cmd_Copy->setEnabled(true);
    const bool held = DS.FFT_Done;
    const QString function = held ? QString::fromStdString(DS.FFT_Var_Text) : QString();
    // A box being typed in keeps what is typed until it is entered.
    if (!cmb_Var1->lineEdit()->isModified()) {
        Combo_Box names;
        Load_Names(names);
        Fill(cmb_Var1, names);
        cmb_Var1->setCurrentIndex(held ? cmb_Var1->findText(function) : -1);
        cmb_Var1->setEditText(function);
    }
    if (!cmb_Harmonics->lineEdit()->isModified()) Load_Harmonics();
    Combo_Box segments;
    segments.Text = "All";
    Load_SegmentList(segments, DS.Num_Segments);
    Fill(cmb_Segment, segments);
    const Segment_Choice range = DS.FFT_Seg_Choice;
    const bool one = !range.Whole && range.Segment >= 1 && range.Segment < cmb_Segment->count();
    cmb_Segment->setCurrentIndex(one ? range.Segment : 0);
    lbl_Function->setText(function);
    lbl_Header2->setText(held ? "Fourier Transform of  " + function : QString());
    cmd_Done->setEnabled(held);
    const int shown = std::max(1, std::min(DS.Num_Harmonics, Harmonic_Limit()));
    Tick_Divisor = std::min(15, shown);
    Updating_Lists = false;
    Replot_FFT();
    Pnl_Status->Refresh();
}

void frm_FFT::Load_Harmonics() {
    cmb_Harmonics->clear();
    for (int h = 15; h <= DS.Num_Points / 2; h += 15) cmb_Harmonics->addItem(QString::number(h));
    cmb_Harmonics->setEditText(QString::number(DS.Num_Harmonics));
}

// The count typed or chosen: refused at zero or below, else held within what the transform
// holds (a count too large for the 16-bit range counts as too large, not as a wrapped number).
bool frm_FFT::Read_Harmonics() {
    const double typed = Model_Value(cmb_Harmonics->currentText().toStdString(), DS.Number_Format);
    const int count = static_cast<int>(Round_Even(std::clamp(typed, -32768.0, 32767.0)));
    if (count <= 0) {
        MsgBox(" Must set the number of harmonics to a value > 0", vbOKOnly + vbExclamation);
        cmb_Harmonics->setEnabled(true);
        cmb_Harmonics->setFocus();
        Ui().Set_Hourglass(false);
        return false;
    }
    cmb_Harmonics->lineEdit()->setModified(false);
    Edit_Fourier([count] { DS.Num_Harmonics = count; });
    return true;
}

void frm_FFT::Hold_Harmonics_In_Limit() {
    if (DS.Num_Harmonics <= Harmonic_Limit()) return;
    Edit_Fourier([] { DS.Num_Harmonics = Harmonic_Limit(); });
    cmb_Harmonics->setEditText(QString::number(DS.Num_Harmonics));
    MsgBox(Too_Many_Harmonics, vbOKOnly + vbQuestion);
}

bool frm_FFT::Check_Function(const std::string& name) {
    if (!name.empty()) return true;
    MsgBox(" Please select a function for FFT calculation", vbOKOnly + vbQuestion);
    cmb_Var1->setEnabled(true);
    cmb_Var1->setFocus();
    Ui().Set_Hourglass(false);
    return false;
}

void frm_FFT::Variable_Chosen() {
    if (Updating_Lists) return;
    Ui().Set_Hourglass(true);
    const std::string name = cmb_Var1->currentText().toStdString();
    cmb_Var1->lineEdit()->setModified(false);
    if (!Check_Function(name)) {
        // No function: no analysis of one.
        Edit_Fourier([] { DS.FFT_Var_Text.clear(); });
        Show_Design();
        return;
    }
    Get_Plot_Code(name, DS.Plot_Var_Index, 1);
    if (DS.Plot_Var_Index[1] < 0) {
        MsgBox("Please select a variable from the list provided", vbOKOnly + vbQuestion);
        Ui().Set_Hourglass(false);
        return;
    }
    if (!Read_Harmonics()) {
        cmb_Var1->setEditText("");
        return;
    }
    int first = 0, last = 0;
    FFT_Segment_Range(DS.FFT_Seg_Choice.Whole ? 0 : DS.FFT_Seg_Choice.Segment, first, last);
    DS.Plot_Start_Angle = first * DS.Deltatheta;
    DS.Plot_End_Angle = static_cast<float>(last);
    // The transform stands on the function and range it was made of (the design's check takes
    // them as its basis).
    const bool done = Calculate_Fourier(name, static_cast<float>(first), static_cast<float>(last));
    Design_Changed();
    Hold_Harmonics_In_Limit();
    Show_Design();
    Ui().Set_Hourglass(false);
    cmb_Var1->setEnabled(true);
    if (done) cmd_Done->setFocus();
}

void frm_FFT::Harmonics_Chosen() {
    if (Updating_Lists) return;
    if (!Read_Harmonics()) return;
    if (!Check_Function(cmb_Var1->currentText().toStdString())) return;
    Hold_Harmonics_In_Limit();
    Show_Design();
    Ui().Set_Hourglass(false);
}

void frm_FFT::Segment_Chosen() {
    if (Updating_Lists) return;
    // The list's first entry is the whole cycle, then one entry per segment in order.
    const int entry = cmb_Segment->currentIndex();
    const Segment_Choice range = entry > 0 ? One_Segment(entry) : Segment_Choice{};
    int first = 0, last = 0;
    FFT_Segment_Range(entry, first, last);
    DS.Plot_Start_Angle = first * DS.Deltatheta;
    DS.Plot_End_Angle = static_cast<float>(last);
    Edit_Fourier([range] { DS.FFT_Seg_Choice = range; });
    Show_Design();
}

void frm_FFT::Clear_Clicked() {
    cmb_Var1->lineEdit()->setModified(false);
    Edit_Fourier([] { DS.FFT_Var_Text.clear(); });
    Show_Design();
}

void frm_FFT::Replot_FFT() {
    Charts.chk_HGrid = chk_HGrid->isChecked();
    Charts.chk_VGrid = chk_VGrid->isChecked();
    Charts.chk_Line = chk_Line->isChecked();
    Charts.chk_Sticks = chk_Sticks->isChecked();
    FFT_Plot_Setup();
    FFT_Plot();
}

void frm_FFT::FFT_Plot_Setup() {
    Trap("FFT_Plot_Setup", [&] {
        const int shown = std::clamp(DS.Num_Harmonics, 0, Harmonic_Limit());
        const int divisor = std::max(1, Tick_Divisor);
        lbl_Header->setText(QString::fromStdString(Titlebox_Text()).replace('\r', "").trimmed());
        SetGridstyle(Charts, 4);
        for (Graph& g : Charts.grf_Plot) {
            g.TickEvery = std::max(1, Round_Even(static_cast<double>(shown) / divisor));
            g.LabelEvery = std::max(1, Round_Even(2.0 * shown / divisor));
            g.Set_NumSets(1);
            g.Set_NumPoints(shown + 1);
            g.BottomTitle = "Harmonic Number";
            Set_Chart_Fonts(g, 100);
        }
    });
}

void frm_FFT::FFT_Plot() {
    Trap("FFT_Plot", [&] {
        const int shown = std::clamp(DS.Num_Harmonics, 0, Harmonic_Limit());
        // Without a transform standing the charts are empty and the sums blank.
        const bool held = DS.FFT_Done;
        auto result = [held](int h, int k) { return held ? DS.FFT_Result(h, k) : 0.0; };
        // The chart draws when it is painted, from the points it holds: one pass serves.
        static const char* const titles[] = {"Real", "Img", "Mag", "Phs"};
        for (int i = 0; i < 4; ++i) {
            Graph& g = Charts.grf_Plot[i];
            // Each value axis names its unit: the transformed variable's, degrees for the phase.
            g.LeftTitle = Unit_Title(titles[i], Column_Unit(Col_Real_FFT + i));
            g.ThisSet = 1;
            g.PatternedLines = 1;
            g.Set_PatternData(0);
            g.ThickLines = 0;
            DS.This_Set = i + 1;
            const bool phase = i == 3;
            if (phase) g.Set_Y_Limits(-180, 180, 90);
            for (int h = 0; h <= shown; ++h) {
                g.ThisPoint = h + 1;
                // A harmonic the transform found no magnitude in (under its noise floor) has no
                // phase to draw.
                if (phase && result(h, 2) == 0)
                    g.Clear_GraphData();
                else
                    g.Set_GraphData(static_cast<float>(result(h, i)));
                g.Set_LabelText(std::to_string(h));
            }
            g.Set_DrawMode(2);
        }
        double power = 0, amplitude = 0;
        for (int h = 1; h <= shown; ++h) {
            power += result(h, 4);
            amplitude += result(h, 2);
        }
        Power_Sum = static_cast<float>(power);
        Amplitude_Sum = static_cast<float>(amplitude);
        if (!held) {
            for (QLabel* l : {lbl_Power, lbl_sum, lbl_powerunits, lbl_sumunits}) l->clear();
            return;
        }
        // The unit of the function transformed, as its charts name it (whichever variable the
        // plot slots name since).
        const std::string unit = Column_Unit(Col_Real_FFT);
        lbl_Power->setText(Sum_Text(lbl_Power, Power_Sum, 1));
        lbl_powerunits->setText(QString::fromStdString("(" + unit + ") ^2"));
        lbl_sum->setText(Sum_Text(lbl_sum, Amplitude_Sum, 2));
        lbl_sumunits->setText(QString::fromStdString(unit));
    });
}

void frm_FFT::Next() {
    MsgBox(Fft_Available, vbOKOnly + vbInformation);
    hide();
}

// Back leaves the transform as it stands: looking at the screen changes nothing.
void frm_FFT::Back() {
    hide();
}

frm_FFT& FFT_Screen() {
    return Screen_Instance<frm_FFT>();
}

} // namespace velmora
