// The chart plot windows, laid out by their content: the cam data frames on the left, the charts
// in the middle, the options and buttons on the right.
#include "plots/screens/chart_plot_window.h"

#include "platform/clipboard.h"
#include "platform/graph_widget.h"
#include "platform/number_box.h"
#include "platform/page_printer.h"
#include "platform/redraw_timer.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "plots/screens/cam_data_frames.h"
#include "plots/screens/plot_window_shape.h"
#include "plots/screens/plotted_results.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Builds and runs the four numbered chart windows: one line chart, two, four, or one polar chart.
// The constructor makes Model's graphs, attaches a widget to each and connects the controls;
// nothing is plotted until the window is shown. Each show event runs Activate, which brings the
// controls into line with DS and draws. Later changes to the design come in through Show_Design,
// which redraws the charts or empties them when their results no longer stand. Option changes go
// into Model or DS first, and the charts are then restyled or redrawn from there.
QCheckBox* Check(QGroupBox* frame, const char* name, const char* caption) {
    auto* c = new QCheckBox(caption, frame);
    c->setObjectName(name);
    frame->layout()->addWidget(c);
    return c;
}

// The layout made here is the one Check adds its boxes to, so a frame must come from this function
// before it is passed there.
QGroupBox* Frame(QWidget* parent, const char* name, const char* caption) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    new QVBoxLayout(f);
    return f;
}

// The position in this list is the index of the matching opt_Back button.
constexpr int Backgrounds[] = {15, 1, 7}; // white, blue, grey of the palette

} // namespace

Chart_Plot_Window::Chart_Plot_Window(int window, QWidget* parent)
    : QDialog(parent), Window(window), N_Charts(window == 2   ? 2
                                                : window == 3 ? 4
                                                              : 1) {
    const QString name = QString("frm_Plot%1").arg(window);
    setObjectName(name);
    setWindowTitle(QString::fromStdString(DS.Program_Title));
    const bool polar = window == 4;

    // The list gets its full size before widgets attach to its graphs and their addresses are
    // collected for Stack_Charts. Adding graphs later could move them and leave those addresses
    // dangling.
    Model.grf_Plot.assign(static_cast<size_t>(N_Charts), Graph(polar ? Polar_Graph : Line_Graph));
    // Lets the plot routines, which see only Model, change the styles: the boxes follow first,
    // then the charts.
    Model.Styles_Changed = [this] {
        Show_Styles();
        Apply_Graph_Style();
    };
    // The middle: the title line over the first chart (windows 1 and 3), then the charts
    // stacked, sharing the height.
    QBoxLayout* middle = Column();
    if (window == 1 || window == 3) {
        auto* banner = new QLabel(QString::fromStdString(DS.Program_Title), this);
        banner->setObjectName("pnl_Banner");
        banner->setAlignment(Qt::AlignCenter);
        middle->addWidget(banner);
    }
    for (int i = 0; i < N_Charts; ++i) {
        auto* g = new Graph_Widget(polar ? Polar_Graph : Line_Graph, this);
        g->setObjectName(Element_Name("grf_Plot", i));
        g->setAccessibleName(Element_Name("grf_Plot", i));
        g->Attach(Model.grf_Plot[static_cast<size_t>(i)]);
        g->setMinimumSize(200, 100);
        middle->addWidget(g, 1);
        grf_Plot.push_back(g);
    }
    // The charts stand one above the other over the same angles: one set of plot edges.
    if (!polar) {
        std::vector<Graph*> charts;
        for (Graph& g : Model.grf_Plot) charts.push_back(&g);
        Stack_Charts(charts);
    }
    // The left: the cam data frames, the title box at the foot.
    QBoxLayout* left = Column();
    Frames = new Cam_Data_Frames(this);
    left->addWidget(Frames, 1);
    lbl_Header = Title_Box(this);
    left->addWidget(lbl_Header);

    // The right: grid, style and background options, the colour options, the note box, then
    // the buttons at the foot.
    QBoxLayout* right = Column();
    auto* grid = Frame(this, "SSFrame2", "Grid");
    chk_HGrid = Check(grid, "chk_HGrid", polar ? "Magnitude" : "Horiz");
    chk_VGrid = Check(grid, "chk_VGrid", polar ? "Angle" : "Vertic");
    right->addWidget(grid);
    auto* style = Frame(this, "SSFrame3", "Style");
    // The Fourier texts (Envelope, Lines) replace these at activation: room for both.
    chk_Line = Check(style, "chk_Line", "Envelope");
    chk_Sticks = Check(style, "chk_Sticks", "Fills");
    // Measured while the box still reads Envelope. After the change to Lines the hint could be
    // narrower, and the Fourier text might be cut.
    style->setMinimumWidth(style->sizeHint().width());
    chk_Line->setText("Lines");
    chk_Line->setChecked(true);
    right->addWidget(style);
    // The opt_Back buttons are made only here, so code that uses them must first rule out window
    // 4.
    if (!polar) {
        auto* back = Frame(this, "SSFrame1", "Background");
        const char* caps[] = {"White", "Blue", "Gray"};
        for (int i = 0; i < 3; ++i) {
            opt_Back[i] = new QRadioButton(caps[i], back);
            opt_Back[i]->setObjectName(Element_Name("opt_Back", i));
            back->layout()->addWidget(opt_Back[i]);
        }
        // Set before the signals are connected, so building the window does not run
        // Background_Changed.
        opt_Back[1]->setChecked(true);
        right->addWidget(back);
    }
    const char* colours[2][2] = {{"Cyan Boxes", "White Boxes"}, {"Color", "Gray"}};
    for (int i = 0; i < 2; ++i) {
        opt_Color[i] = new QRadioButton(colours[polar ? 1 : 0][i], this);
        opt_Color[i]->setObjectName(Element_Name("opt_Color", i));
        right->addWidget(opt_Color[i]);
    }
    // The colour buttons sit directly on the dialog without a frame of their own; the group makes
    // them exclude each other.
    auto* colour_group = new QButtonGroup(this);
    for (auto* o : opt_Color) colour_group->addButton(o);
    opt_Color[0]->setChecked(true);
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setAccessibleName("Text1");
    Make_Text_Box(Text1);
    Text1->setAlignment(Qt::AlignTop);
    // The note box takes the height the column leaves, two lines at least, eight at most.
    Text1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    Text1->setMinimumHeight(2 * Text1->fontMetrics().lineSpacing() + 8);
    Text1->setMaximumHeight(8 * Text1->fontMetrics().lineSpacing() + 8);
    QPalette tp = Text1->palette();
    tp.setColor(QPalette::Base, QColor(255, 255, 0));
    Text1->setPalette(tp);
    right->addWidget(Text1, 1);
    right->addStretch(1);
    right->addSpacing(8);
    // The same member is Replot in window 1 and Back in the others, so code that enables or
    // connects it has to look at the window number.
    cmd_Replot = Add_Button(right, this, "cmd_Replot", window == 1 ? "&Replot" : "< &Back");
    cmd_Copy = Add_Button(right, this, "cmd_Copy", "&Copy");
    cmd_PlotPrint = Add_Button(right, this, "cmd_PlotPrint", "&Print Form");
    // Exists in window 1 only; elsewhere cmd_Replot does this work.
    if (window == 1) cmd_Back = Add_Button(right, this, "cmd_Back", "< &Back");
    cmd_PlotDone = Add_Button(right, this, "cmd_PlotDone", "&Next >");
    Three_Columns(*this, left, middle, right);
    Built = Build_At_Design_Size(*this, {790, 596});

    // Load: no grid on the first chart; the layout of the window.
    Model.grf_Plot[0].GridStyle = 0;
    // The polar window leaves the kind alone here and sets it to 1 when it is activated.
    if (window <= 3) DS.Plot_Window_Kind = N_Charts;
    // Matches the box checked above, so the first plot and the control agree.
    Model.chk_Line = true;

    // Uses clicked, which setChecked does not emit, so only the user's own clicks write to Model.
    // All four boxes are read each time, whichever was clicked.
    for (QCheckBox* c : {chk_HGrid, chk_VGrid, chk_Line, chk_Sticks})
        connect(c, &QCheckBox::clicked, this, [this] {
            Model.chk_HGrid = chk_HGrid->isChecked();
            Model.chk_VGrid = chk_VGrid->isChecked();
            Model.chk_Line = chk_Line->isChecked();
            Model.chk_Sticks = chk_Sticks->isChecked();
            Apply_Graph_Style();
        });
    // A change toggles two buttons, one off and one on; testing for on gives a single redraw.
    for (int i = 0; i < 2; ++i)
        connect(opt_Color[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Color_Changed(i == 0);
        });
    if (!polar)
        for (int i = 0; i < 3; ++i)
            connect(opt_Back[i], &QRadioButton::toggled, this, [this, i](bool on) {
                if (on) Background_Changed(i);
            });
    connect(cmd_Copy, &QPushButton::clicked, this, [this] { Copy_Screen(this); });
    connect(cmd_PlotPrint, &QPushButton::clicked, this, [this] {
        Trap(objectName().toStdString() + ".PrintForm", [this] { Print_Form(this); });
    });
    connect(cmd_PlotDone, &QPushButton::clicked, this, &QDialog::hide);
    if (window == 1) {
        connect(cmd_Back, &QPushButton::clicked, this, [this] { Go_Back(); });
        // Plots twice for the reason given in Draw.
        connect(cmd_Replot, &QPushButton::clicked, this, [this] {
            MultiPlot(Model);
            MultiPlot(Model);
        });
    } else {
        connect(cmd_Replot, &QPushButton::clicked, this, [this] { Go_Back(); });
    }
}

void Chart_Plot_Window::Go_Back() {
    Trap(objectName().toStdString() + ".Select Another", [this] {
        // Hides first, so this window is gone before the callback opens another. With no callback
        // set, it is simply hidden.
        hide();
        if (On_Back) On_Back();
    });
}

// The common last step of a style change, whether from the boxes, the background or the plot
// routines. It works on graphs already loaded and reads no results.
void Chart_Plot_Window::Apply_Graph_Style() {
    SetGridstyle(Model, N_Charts);
    for (Graph& g : Model.grf_Plot) g.Set_DrawMode(2);
}

void Chart_Plot_Window::Show_Styles() {
    for (auto [box, on] :
         {std::pair{chk_HGrid, Model.chk_HGrid}, std::pair{chk_VGrid, Model.chk_VGrid},
          std::pair{chk_Line, Model.chk_Line}, std::pair{chk_Sticks, Model.chk_Sticks}}) {
        // Keeps the box from signalling while it is being set to what Model already holds.
        QSignalBlocker block(box);
        box->setChecked(on);
    }
}

void Chart_Plot_Window::Draw() {
    switch (Window) {
    case 1:
        // Each routine asks for the drawing before it loads the data: the second run shows it.
        MultiPlot(Model);
        MultiPlot(Model);
        break;
    case 4:
        MultiPolarPlot(Model, DS.Plot_Start_Angle, DS.Plot_End_Angle);
        MultiPolarPlot(Model, DS.Plot_Start_Angle, DS.Plot_End_Angle);
        break;
    // Windows 2 and 3 share one routine and differ only in the number of charts, two or four.
    default:
        CamPlotsubs_Plot(Model, N_Charts, DS.Plot_Start_Angle, DS.Plot_End_Angle);
    }
    // Read after the plot routine has run on Model, so the title and frames show the state that
    // belongs to the charts.
    Show_Labels();
}

void Chart_Plot_Window::Color_Changed(bool colour) {
    // Stored first, because the setup and drawing that follow work from DS. The note box turns
    // from yellow to white in the gray setting.
    DS.Color_Plots = colour;
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, DS.Color_Plots ? QColor(255, 255, 0) : QColor(Qt::white));
    Text1->setPalette(p);
    CamPlotsubs_PlotSetup(Model, N_Charts, DS.Plot_Start_Angle, DS.Plot_End_Angle);
    // Charts emptied of withdrawn results stay empty.
    if (isVisible() && !Results_Stand()) {
        for (Graph& g : Model.grf_Plot) Empty_Chart(g);
        return;
    }
    Draw();
}

void Chart_Plot_Window::Background_Changed(int option) {
    // Only the graphs' appearance changes, so withdrawn results are not drawn again by this path.
    for (Graph& g : Model.grf_Plot) g.Background = Backgrounds[option];
    Apply_Graph_Style();
}

void Chart_Plot_Window::Show_Labels() {
    // CR LF pairs are replaced before single CRs; the other way round, each pair would become two
    // line breaks.
    lbl_Header->setText(
        QString::fromStdString(Model.lbl_Header).replace("\r\n", "\n").replace('\r', '\n'));
    Frames->Show(Model.Data);
}

// Runs at every show, not just the first, because the mode, the sizing and the plot source may
// have changed while the window was hidden.
void Chart_Plot_Window::Activate() {
    Fit_Built_Screen(*this, Built);
    if (Window == 1)
        Start_Redraw_Timer(this, 0, [this] {
            MultiPlot(Model);
            MultiPlot(Model);
        });
    cmd_PlotPrint->setEnabled(true);
    cmd_Copy->setEnabled(true);
    if (Window == 1) cmd_Replot->setEnabled(true);
    if (Window <= 3) {
        // The texts follow the mode: the box that reads Lines normally reads Envelope for Fourier
        // plots, where Lines moves to the other box.
        chk_Line->setText(DS.FFT_Mode ? "Envelope" : "Lines");
        chk_Sticks->setText(DS.FFT_Mode ? "Lines" : "Fills");
    }
    Check_Color_Switch(opt_Color[0]->isChecked());
    if (Window == 4) DS.Plot_Window_Kind = 1;
    if (Window <= 3) {
        for (int i = 0; i < 3; ++i)
            if (opt_Back[i]->isChecked())
                for (Graph& g : Model.grf_Plot) g.Background = Backgrounds[i];
        update();
    }
    // The polar window starts from the cam profile of the whole cycle as its first curve.
    if (Window == 4) {
        PolarPlot(Model);
        // This branch bypasses Draw, which would otherwise refresh the labels.
        Show_Labels();
    } else {
        Draw();
    }
    if (Window <= 3) Frames->Fra_Camsize->setVisible(DS.Sized);
    // In window 3 this button is Back, so for plot source 1 the only ways on are Next and closing
    // the window.
    if (Window == 3) cmd_Replot->setEnabled(DS.Plot_Source != 1);
    // Comes last, so the hourglass stays up until the drawing is done.
    Ui().Set_Hourglass(false);
}

bool Chart_Plot_Window::Results_Stand() const {
    // The polar window draws the profile of the sized cam.
    if (Window == 4) return DS.Sized;
    // Window 1 puts all its curves in one chart, so it asks about as many results as there are
    // sets; windows 2 and 3 ask about one for each chart.
    return Plotted_Results_Stand(Window == 1 ? DS.Num_Sets : N_Charts);
}

void Chart_Plot_Window::Show_Design() {
    // A change that arrives while a dialog is under way is not drawn here; the charts stay as they
    // are.
    if (Dialog_Under_Way()) return;
    Trap(objectName().toStdString() + ".Show_Design", [this] {
        // Done before the results are tested, so the size frame follows the design even when the
        // charts end up empty.
        if (Window <= 3) Frames->Fra_Camsize->setVisible(DS.Sized);
        const bool stand = Results_Stand();
        // Replot would draw the withdrawn numbers again (the other windows' button is Back).
        if (Window == 1) cmd_Replot->setEnabled(stand);
        // The charts are emptied instead of keeping curves that no longer match the design.
        if (!stand) {
            for (Graph& g : Model.grf_Plot) Empty_Chart(g);
            return;
        }
        Draw();
    });
}

void Chart_Plot_Window::showEvent(QShowEvent* e) {
    // The base class handles the event first; Activate then fits and draws a window that is being
    // shown.
    QDialog::showEvent(e);
    Activate();
}

void Chart_Plot_Window::closeEvent(QCloseEvent* e) {
    // Window 3 is hidden before the event is accepted; the others leave that to the close itself.
    if (Window == 3) hide();
    e->accept();
}

namespace {
int Checked_Number(int window) {
    // Only windows 1 to 4 exist. The test runs before the number reaches the store of screens, so
    // a wrong one cannot claim a slot.
    if (window < 1 || window > 4) throw Run_Time_Error(Err_Subscript);
    return window;
}
} // namespace

Chart_Plot_Window& Plot_Window(int window) {
    return Numbered_Screen_Instance<Chart_Plot_Window>(Checked_Number(window));
}

// Looks only at the slot and does not go through Numbered_Screen_Instance, so callers can ask
// about a window without requesting it.
bool Plot_Window_Made(int window) {
    return !Numbered_Screen_Slot<Chart_Plot_Window>(Checked_Number(window)).isNull();
}

} // namespace velmora
