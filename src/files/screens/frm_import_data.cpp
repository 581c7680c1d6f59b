// The import screen. Its boxes and options write the import model; the design changes only
// through an import that was read completely, a saved fit and Next. The angle step chosen here
// therefore waits for the next import instead of clearing the results table at once.
#include "files/screens/frm_import_data.h"
#include "platform/screen_caption.h"
#include "platform/screen_placement.h"
#include "platform/shell_requests.h"

#include "design/design_edits.h"
#include "engine/screen_sync.h"
#include "engine/segment_driver.h"
#include "files/import_plots.h"
#include "files/profile_import.h"
#include "files/screens/import_help.h"
#include "platform/clipboard.h"
#include "platform/graph_widget.h"
#include "platform/help_topics.h"
#include "platform/number_box.h"
#include "platform/page_printer.h"
#include "platform/screen_instances.h"
#include "platform/status_strip.h"
#include "plots/screens/cam_data_frames.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/typed_number.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace velmora {

namespace {

// Positions and sizes on this screen are written in twips, 1440 to the inch, so 15 of them make
// one pixel at 96 dots per inch.
constexpr int Twips = 15;
// Integer division drops the remainder: 1700 twips give 113 pixels and 440 give 29, so two edges
// that meet in twips can lie a pixel apart on the screen.
int Px(int twips) {
    return twips / Twips;
}

// Names and positions a widget and hands the same pointer back with its own type, so creating,
// placing and storing fit in one expression. Ownership stays with the parent given to the widget's
// constructor, and the position is relative to that parent.
template <class W> W* Place(W* w, const QString& name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
    return w;
}

// The controls put inside a frame count their position from the frame's corner, not the dialog's.
// The frame gets an empty object name because nothing here looks it up.
QGroupBox* Frame(QWidget* parent, const char* caption, int left, int top, int width, int height) {
    return Place(new QGroupBox(caption, parent), "", left, top, width, height);
}

// Makes a label and its text box as one row of the given parent and returns the box alone; the
// label lives on as the parent's child. The tip must be a real string, with "" for no tip, because
// its first character is read.
QLineEdit* Box(QWidget* parent, const char* name, const char* label, int top, const char* tip) {
    // The longest caption ("Cam Omega (rpm)") takes 112 pixels: the box starts after it.
    Place(new QLabel(label, parent), "", 60, top, 1700, 280);
    // The label starts at pixel 4, so a caption of 112 pixels ends at 116 and the box begins at
    // 120. The box ends at 2650 twips, just inside the frames that are 2700 wide.
    auto* box = Place(new QLineEdit(parent), name, 1800, top, 850, 300);
    box->setAccessibleName(name);
    if (tip[0]) box->setToolTip(tip);
    return box;
}

// Builds one group of radio buttons in rows 300 twips apart, named by index. Qt makes radio
// buttons with the same parent exclude each other, so each group needs a parent of its own; two
// groups in one frame would act as one.
template <size_t N>
std::array<QRadioButton*, N> Options(QWidget* parent, const char* name,
                                     const std::array<const char*, N>& captions, int top) {
    // The parent must already have its final width, since the buttons are cut to it. A parent of
    // 1500 twips is 100 pixels wide and a button starts at 6, so its 153 pixels shrink to 94; in a
    // frame of 2700 twips it keeps them.
    std::array<QRadioButton*, N> buttons{};
    for (size_t i = 0; i < N; ++i) {
        buttons[i] =
            Place(new QRadioButton(captions[i], parent), Element_Name(name, static_cast<int>(i)),
                  100, top + 300 * static_cast<int>(i), 2300, 280);
        // Within its frame, which may be narrower than the widest option row.
        buttons[i]->resize(std::min(buttons[i]->width(), parent->width() - buttons[i]->x()),
                           buttons[i]->height());
    }
    return buttons;
}

// The model's strings are taken as UTF-8, which matches the toStdString calls that write them
// back.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Returns a reference into the shared design state, not a copy: what a handler writes through it
// is what the next handler and the import routines find.
Import_Data_Screen& Model() {
    return DS.Import_data;
}

// Shown by Derivs before the derivatives are drawn, while the model's Derivs_Note_Pending flag is
// set.
const char* const Derivs_Note =
    "These derivatives have units of length/degree and length/degree^2 \r"
    "and do not have the camshaft angular velocity yet applied to them.\r"
    "When the functions are saved, the angular velocity will be applied.\r"
    "Please be sure that the correct angular velocity is typed in its box.\r";

} // namespace

// The order matters. Connect_Inputs and Show_Model use the widget pointers that the two build
// steps fill in, and Show_Model comes last so that the model's values replace the defaults set
// while building.
frm_Import_data::frm_Import_data(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_Import_data");
    setWindowTitle(Screen_Caption("frm_Import_data"));
    resize(Px(11850), Px(9480));
    Import_Form_Load();
    Build_Inputs();
    Build_Commands();
    Connect_Inputs();
    Show_Model();
}

// The boxes report their last edits while Qt deletes them, after the chart models are gone: the
// screen stops listening first.
frm_Import_data::~frm_Import_data() {
    Quiet_While_Taken_Down(*this);
    // findChildren searches the whole tree, so boxes inside frames are covered too. The null
    // signal and slot drop all connections from a child to this screen, including the lambdas,
    // which were connected with this screen as their context.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

// Creates the menu, the option frames, the charts and the status strip. Nothing is connected yet,
// and the parents own what is made here, so the stored pointers are not deleted by hand.
void frm_Import_data::Build_Inputs() {
    auto* menu = new QMenuBar(this);
    QMenu* help = menu->addMenu("Help");
    help->setObjectName("mnu_Help");
    mnu_Importhelp = help->addAction("Importing Data");
    QMenu* method = help->addMenu("Interpolation Method");
    method->setObjectName("mnu_Method");
    mnu_Lanzcos = method->addAction("Lanzcos Smoothing");
    mnu_Cubic = method->addAction("Cubic Spline");
    mnu_Fourier = method->addAction("Fourier Series");
    mnu_general = help->addAction("General");
    mnu_Startangle = help->addAction("Starting Angle");
    mnu_Prime = help->addAction("Prime Radius");
    mnu_Follower = help->addAction("Follower Radius");
    for (auto [a, n] :
         std::initializer_list<std::pair<QAction*, const char*>>{{mnu_Importhelp, "mnu_Importhelp"},
                                                                 {mnu_Lanzcos, "mnu_Lanzcos"},
                                                                 {mnu_Cubic, "mnu_Cubic"},
                                                                 {mnu_Fourier, "mnu_Fourier"},
                                                                 {mnu_general, "mnu_general"},
                                                                 {mnu_Startangle, "mnu_Startangle"},
                                                                 {mnu_Prime, "mnu_Prime"},
                                                                 {mnu_Follower, "mnu_Follower"}})
        a->setObjectName(n);

    lbl_Header = Place(new QLabel(this), "lbl_Header", 90, 330, 2700, 1100);
    lbl_Header->setFrameShape(QFrame::Panel);
    lbl_Header->setAlignment(Qt::AlignCenter);
    lbl_Header->setWordWrap(true);

    auto* interp = Frame(this, "Interpolation", 90, 1500, 2700, 1150);
    // The position of a caption is the number the model keeps in opt_Interpolate, so reordering
    // the captions would change the meaning of a stored choice. The rows stand at 250, 550 and
    // 850, and the last ends at 1130 in a frame 1150 high.
    opt_Interpolate = Options<3>(interp, "opt_Interpolate",
                                 {"Cubic Spline", "Fourier Series", "Lanzcos C.S."}, 250);
    opt_Interpolate[0]->setToolTip(
        "Fit a cubic spline to data and differentiate analytically.  If the data are noisy, the "
        "higher derivatives will be very noisy.  Try the Lanzcos method in that case. Requires "
        "an odd number of data.");
    opt_Interpolate[1]->setToolTip("Fits a Fourier function to data.  Useful for noisy data but "
                                   "will distort the dwells.  Requires an even number of data.");
    opt_Interpolate[2]->setToolTip(
        "Fits a cubic spline to data and uses Lanzcos smoothing on the spline and to estimate "
        "the derivatives.  Best for noisy data on cams with dwells. Requires an odd number of "
        "data.");
    auto* follower = Frame(this, "Follower", 90, 2700, 2700, 850);
    // Index 0 must stay the translating follower: Folmotion_Clicked sets DS.Translating from it,
    // and the unit conversion treats samples as lengths just for that index.
    opt_Folmotion = Options<2>(follower, "opt_Folmotion", {"Translating", "Oscillating"}, 250);
    auto* start = Frame(this, "Starting Angle", 90, 3600, 2700, 650);
    txt_ShiftAng =
        Box(start, "txt_ShiftAng", "deg", 250, "Starting point for cam design - see help");
    auto* calc = Frame(this, "Calculation Data", 90, 4300, 2700, 1300);
    Place(new QLabel("Units", calc), "", 60, 250, 800, 280);
    cmb_Units = Place(new QComboBox(calc), "cmb_Units", 1000, 250, 1650, 300);
    // Units_Apply finds the chosen system by comparing text with Unit_Entries, so these spellings
    // must agree with that table exactly.
    for (const char* u : {"ips", "fps", "SI", "cm-Kg-s", "mm-Kg-s"}) cmb_Units->addItem(u);
    // An editable list lets the user type a text that names no system, which Units_Apply has to
    // handle. It also gives the list its line edit; without this call lineEdit() would return null
    // when Connect_Inputs connects to it.
    cmb_Units->setEditable(true);
    Place(new QLabel("Delta Theta (deg)", calc), "", 60, 600, 1700, 280);
    cmb_Delta = Place(new QComboBox(calc), "cmb_Delta", 1800, 600, 850, 300);
    cmb_Delta->setEditable(true);
    cmb_Delta->setToolTip("Choose the increment for interpolation");
    // The steps are written with the decimal mark of the design's number format, because the
    // chosen text goes into the model and on to List_Step as it stands.
    static const char* const usa[] = {"1.0", "0.50", "0.25", "0.125"};
    static const char* const europe[] = {"1,0", "0,50", "0,25", "0,125"};
    for (const char* step : DS.Number_Format == Number_Format_Kind::Europe ? europe : usa)
        cmb_Delta->addItem(step);
    txt_Omega = Box(calc, "txt_Omega", "Cam Omega (rpm)", 950, "Type camshaft speed");

    auto* params = Frame(this, "Parameters", 90, 5650, 2700, 1350);
    txt_Data = Box(params, "txt_Data", "No. of Data Points", 250, "");
    txt_follower =
        Box(params, "txt_follower", "Radius of Follower", 600, "Roller radius (not diameter)");
    txt_Base = Box(params, "txt_Base", "Prime Radius", 950, "Smallest radius to roller center");
    // The length boxes leave room in the frame for their unit.
    for (QLineEdit* box : {txt_follower, txt_Base}) box->resize(Px(440), box->height());
    // The rows at 600 and 950 match the two length boxes. A shortened box ends at pixel 149 and
    // its unit label begins at 150. The " mm" is a first value that Show_Length_Units replaces
    // with the unit in force.
    for (int i = 0; i < 2; ++i)
        lbl_Length[i] = Place(new QLabel(" mm", params), Element_Name("lbl_Length", i), 2250,
                              600 + 350 * i, 450, 280);
    auto* coords = Frame(this, "Coordinates ", 90, 7050, 2700, 850);
    opt_Coordinate = Options<2>(coords, "opt_Coordinate", {"Polar R-T", "Cartesian XY"}, 250);

    // Outside the frames, under the charts.
    chk_Normalize =
        Place(new QCheckBox("Normalize Data", this), "chk_Normalize", 3000, 7950, 1900, 280);
    chk_Normalize->setToolTip("Check to remove any DC component from the imported data.");
    chk_Rawdata =
        Place(new QCheckBox("Save Raw Displacement", this), "chk_Rawdata", 3000, 8250, 2500, 280);
    chk_Rawdata->setToolTip(
        "Check to save the raw displacement data instead of the interpolated data.");
    // A plain widget without a border serves as the parent here, because Box places its label and
    // box at fixed offsets within a parent.
    auto* probe_frame = Place(new QWidget(this), "", 5500, 7950, 2700, 650);
    txt_Probe = Box(probe_frame, "txt_Probe", "Radius of Probe", 0, "");
    // This pair has its own parent so that choosing RT or XY does not clear an option in another
    // group. It starts at 8200, where the probe's widget ends.
    auto* coord_pair = Place(new QWidget(this), "", 8200, 7950, 1500, 650);
    opt_Coord = Options<2>(coord_pair, "opt_Coord", {"RT", "XY"}, 0);

    auto* grid = Frame(this, "Grid", 9900, 330, 1850, 900);
    chk_HGrid = Place(new QCheckBox("Horiz", grid), "chk_HGrid", 100, 250, 1600, 280);
    chk_VGrid = Place(new QCheckBox("Vertic", grid), "chk_VGrid", 100, 550, 1600, 280);
    auto* style = Frame(this, "Style", 9900, 1280, 1850, 900);
    chk_Line = Place(new QCheckBox("Lines", style), "chk_Line", 100, 250, 1600, 280);
    chk_Sticks = Place(new QCheckBox("Fills", style), "chk_Sticks", 100, 550, 1600, 280);
    chk_Line->setChecked(true);
    auto* back = Frame(this, "Background", 9900, 2230, 1850, 900);
    opt_Back = Options<2>(back, "opt_Back", {"Light", "Dark"}, 250);

    // Both chart models must exist before the loop attaches a widget to each by index.
    Charts.grf_Plot.assign(2, Graph{});
    for (int i = 0; i < 2; ++i) {
        // The first chart runs from 330 to 4030 and the second from 4130 to 7830, which leaves
        // room for the row of check boxes at 7950.
        grf_Plot[i] = Place(new Graph_Widget(Line_Graph, this), Element_Name("grf_Plot", i), 2900,
                            330 + 3800 * i, 6900, 3700);
        grf_Plot[i]->Attach(Charts.grf_Plot[i]);
    }
    Pnl_Status = new Status_Strip(this);
    Pnl_Status->setObjectName("Pnl_Status");
    Pnl_Status->setGeometry(0, Px(8850), Px(11850), Px(600));

    // Load: the options and lists as a new screen shows them.
    opt_Coordinate[0]->setChecked(true);
    // setChecked does not emit clicked, the signal the handlers listen to, so these defaults do
    // not write to the model. Show_Model later sets the follower option from the model, but leaves
    // the coordinate and background options as they are here.
    opt_Back[0]->setChecked(true);
    opt_Coord[0]->setChecked(true);
    opt_Folmotion[0]->setChecked(true);
    // This text stands until the screen is shown, when Show_Units puts the design's own unit
    // system in its place.
    cmb_Units->setCurrentText("mm-Kg-s");
}

// Creates the column of buttons from a table and connects them. Which buttons can be pressed is
// decided later, by Show_Model from the flags in the model.
void frm_Import_data::Build_Commands() {
    struct Command {
        // A reference to the screen's pointer member, so that the assignment in the loop fills in
        // the member itself and not a copy in the table.
        QPushButton*& Button;
        const char *Name, *Caption, *Tip;
    };
    const Command commands[] = {
        {cmd_Import, "cmd_Import", "Import Data", "Bring in your profile data"},
        {cmd_Calc, "cmd_Calc", "Fit Functions", "Do the interpolation"},
        {cmd_Functions, "cmd_Functions", "Show Data", "View the raw and interpolated function"},
        {cmd_Derivs, "cmd_Derivs", "Show Derivs", "View calculated velocity and acceleration"},
        {cmd_Save_Functions, "cmd_Save_Functions", "Save Functions",
         "Save the interpolated functions"},
        {cmd_Copy, "cmd_Copy", "&Copy", ""},
        {cmd_PlotPrint, "cmd_PlotPrint", "&Print", ""},
        {cmd_Cancel, "cmd_Cancel", "< &Back", ""},
        {cmd_Done, "cmd_Done", "&Next >", ""},
    };
    // The nine buttons stand 450 twips apart, from 3300 down to 6900, and the last ends at 7275. A
    // new row in the table moves those after it down.
    int top = 3300;
    for (const Command& s : commands) {
        s.Button = Place(new QPushButton(s.Caption, this), s.Name, 9990, top, 1700, 375);
        if (s.Tip[0]) s.Button->setToolTip(s.Tip);
        top += 450;
    }
    // The lambdas drop the checked flag that clicked carries. Naming this screen as the context
    // ends the connection along with it.
    connect(cmd_Import, &QPushButton::clicked, this, [this] { Import(); });
    connect(cmd_Calc, &QPushButton::clicked, this, [this] { Fit(); });
    connect(cmd_Functions, &QPushButton::clicked, this, [this] { Show_Data(); });
    connect(cmd_Derivs, &QPushButton::clicked, this, [this] { Derivs(); });
    connect(cmd_Save_Functions, &QPushButton::clicked, this, [this] { Save(); });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { Next(); });
    connect(cmd_Cancel, &QPushButton::clicked, this, [this] { Back(); });
    connect(cmd_Copy, &QPushButton::clicked, this, [this] { Copy_Screen(this); });
    connect(cmd_PlotPrint, &QPushButton::clicked, this, [this] { Print_Form(this); });
}

// Connects signals that follow from user action: clicked, activated, textEdited and
// editingFinished. Setting a value from code does not emit the first three, so Show_Model can fill
// the widgets without starting the handlers again.
void frm_Import_data::Connect_Inputs() {
    // The fewest and most samples a profile file may hold.
    constexpr int Fewest_Samples = 3, Most_Samples = 2881;
    // Each box is paired with its rule, whose name repeats the box's caption. The table is const,
    // so changes to a rule are made on the loop's copy.
    const std::pair<QLineEdit*, Number_Rule> rules[] = {
        {txt_ShiftAng, Number_Between("Starting Angle", -360, 360)},
        {txt_Omega, Number_Between("Cam Omega (rpm)", 0, Highest_Cam_Speed)},
        {txt_Data, Whole_Number_Between("No. of Data Points", Fewest_Samples, Most_Samples)},
        {txt_follower, Not_Negative_Number("Radius of Follower")},
        {txt_Base, Positive_Number("Prime Radius")},
        {txt_Probe, Not_Negative_Number("Radius of Probe")}};
    for (auto [box, rule] : rules) {
        // The speed range is marked open at its low end, which is 0. The rule must be changed
        // before Make_Number_Box receives it.
        if (box == txt_Omega) rule.Low_Open = true;
        // setText does not emit textEdited, so Box_Edited is called by hand to carry the text into
        // the model. The capture gives the box a new name because it comes from a structured
        // binding.
        Make_Number_Box(box, rule, [this, b = box](const QString& text) {
            b->setText(text);
            Box_Edited(b);
        });
    }
    // Boxes work in two stages: each keystroke stores the text through Box_Edited, and leaving the
    // box or pressing Enter applies the value through Box_Done.
    for (QLineEdit* box : {txt_ShiftAng, txt_Omega, txt_Data, txt_follower, txt_Base, txt_Probe}) {
        connect(box, &QLineEdit::textEdited, this, [this, box] { Box_Edited(box); });
        connect(box, &QLineEdit::editingFinished, this, [this, box] { Box_Done(box); });
    }
    // Lets eventFilter see the double click on this box, for which QLineEdit has no signal.
    txt_ShiftAng->installEventFilter(this);
    // Picking an entry does not emit textEdited, so the change flag is set here; without it
    // Units_Apply would return at once.
    connect(cmb_Units, &QComboBox::activated, this, [this] {
        Model().Text_Changed = true;
        Units_Apply();
    });
    connect(cmb_Units->lineEdit(), &QLineEdit::textEdited, this,
            [] { Model().Text_Changed = true; });
    // A typed unit waits until the field is left. After a pick from the list this signal still
    // comes, but Units_Apply has by then cleared the flag, so the change is not made twice.
    connect(cmb_Units->lineEdit(), &QLineEdit::editingFinished, this, [this] { Units_Apply(); });
    // The step list follows the same pattern as the units: a pick sets the flag and applies at
    // once, while typing sets the flag and applies on leaving.
    connect(cmb_Delta, &QComboBox::activated, this, [this] {
        Model().Text_Changed = true;
        Delta_Apply();
    });
    connect(cmb_Delta->lineEdit(), &QLineEdit::textEdited, this,
            [] { Model().Text_Changed = true; });
    connect(cmb_Delta->lineEdit(), &QLineEdit::editingFinished, this, [this] { Delta_Apply(); });
    for (int i = 0; i < 3; ++i)
        connect(opt_Interpolate[i], &QRadioButton::clicked, this, [this, i] { Method_Clicked(i); });
    for (int i = 0; i < 2; ++i) {
        // clicked also comes when the user presses the option that is already chosen, so the
        // handler and its message run then too.
        connect(opt_Folmotion[i], &QRadioButton::clicked, this,
                [this, i] { Folmotion_Clicked(i); });
        // The choice is kept twice, as an index and as a coordinate type. The type is read from
        // the button's caption, so renaming "RT" would turn both choices into XY.
        connect(opt_Coord[i], &QRadioButton::clicked, this, [this, i] {
            Model().opt_Coord = i;
            Model().Coord_Type =
                opt_Coord[i]->text() == "RT" ? Profile_Coords::Polar : Profile_Coords::XY;
        });
        // The index must be stored before Read_Coord_Option is called, since the call takes no
        // argument and has to find the choice in the model.
        connect(opt_Coordinate[i], &QRadioButton::clicked, this, [i] {
            Model().opt_Coordinate = i;
            Read_Coord_Option();
        });
        // Both buttons run the same code. The options have already switched when clicked arrives,
        // so testing the first one is enough to tell which was chosen.
        connect(opt_Back[i], &QRadioButton::clicked, this, [this] {
            const int background = opt_Back[0]->isChecked() ? 15 : 1;
            for (Graph& g : Charts.grf_Plot) g.Background = background;
            Redraw_Graphs(Charts);
        });
    }
    // One field restores the check mark in Show_Model; the other, Save_Raw, carries the choice
    // itself. Both must change together.
    connect(chk_Rawdata, &QCheckBox::clicked, this, [](bool on) {
        Model().chk_Rawdata = on;
        Model().Save_Raw = on;
    });
    connect(chk_Normalize, &QCheckBox::clicked, this, [](bool on) { Model().chk_Normalize = on; });
    // All four settings are copied whichever box was clicked, so one handler serves them and the
    // charts are redrawn once.
    for (QCheckBox* box : {chk_HGrid, chk_VGrid, chk_Line, chk_Sticks})
        connect(box, &QCheckBox::clicked, this, [this] {
            Charts.chk_HGrid = chk_HGrid->isChecked();
            Charts.chk_VGrid = chk_VGrid->isChecked();
            Charts.chk_Line = chk_Line->isChecked();
            Charts.chk_Sticks = chk_Sticks->isChecked();
            Redraw_Graphs(Charts);
        });
    const std::pair<QAction*, Import_Help> texts[] = {{mnu_Importhelp, Import_Help::Importing_Data},
                                                      {mnu_Lanzcos, Import_Help::Lanzcos_Smoothing},
                                                      {mnu_Cubic, Import_Help::Cubic_Spline},
                                                      {mnu_Fourier, Import_Help::Fourier_Series},
                                                      {mnu_Follower, Import_Help::Follower_Radius}};
    for (const auto& text : texts) {
        const Import_Help topic = text.second; // a lambda captures a variable, not a binding
        connect(text.first, &QAction::triggered, this, [topic] { Show_Import_Help(topic); });
    }
    connect(mnu_general, &QAction::triggered, this,
            [this] { Open_Help_For("frm_Import_data.mnu_general", this); });
    connect(mnu_Startangle, &QAction::triggered, this,
            [this] { Open_Help_For("frm_Import_data.mnu_Startangle", this); });
    connect(mnu_Prime, &QAction::triggered, this,
            [this] { Open_Help_For("frm_Import_data.mnu_Prime", this); });
}

// Returning true ends the event here, so the double click opens the help text and does not also
// select a word in the box. Other events go on to QDialog.
bool frm_Import_data::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txt_ShiftAng && event->type() == QEvent::MouseButtonDblClick) {
        Show_Import_Help(Import_Help::Starting_Angle);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Copies the model to the widgets, never the other way, so handlers change the model first and
// call this last. It can be called at any time after the widgets exist.
void frm_Import_data::Show_Model() {
    const Import_Data_Screen& s = Model();
    // Text is set just where it differs, because setText moves the cursor to the end and clears
    // the undo history even when the new text is the same.
    const std::pair<QLineEdit*, const std::string*> boxes[] = {
        {txt_ShiftAng, &s.txt_ShiftAng}, {txt_Omega, &s.txt_Omega}, {txt_Data, &s.txt_Data},
        {txt_follower, &s.txt_follower}, {txt_Base, &s.txt_Base},   {txt_Probe, &s.txt_Probe}};
    for (auto [box, text] : boxes)
        if (box->text() != Q(*text)) box->setText(Q(*text));
    if (cmb_Delta->currentText() != Q(s.cmb_Delta)) cmb_Delta->setEditText(Q(s.cmb_Delta));
    // The stored index is held within the array: 3 would select the last method and -1 the first,
    // where an unchecked index would read past the end.
    opt_Interpolate[std::clamp(s.opt_Interpolate, 0, 2)]->setChecked(true);
    opt_Folmotion[std::clamp(s.opt_Folmotion, 0, 1)]->setChecked(true);
    chk_Rawdata->setChecked(s.chk_Rawdata);
    chk_Normalize->setChecked(s.chk_Normalize);
    // Import and Back are not in this list, so they stay available whatever the state of the
    // import.
    const Import_Commands& e = s.Enabled;
    cmd_Calc->setEnabled(e.cmd_Calc);
    cmd_Functions->setEnabled(e.cmd_Functions);
    cmd_Derivs->setEnabled(e.cmd_Derivs);
    cmd_Save_Functions->setEnabled(e.cmd_Save_Functions);
    cmd_Done->setEnabled(e.cmd_Done);
    cmd_Copy->setEnabled(e.cmd_Copy);
    cmd_PlotPrint->setEnabled(e.cmd_PlotPrint);
    for (int i = 0; i < 2; ++i) grf_Plot[i]->setVisible(s.grf_Plot_Visible[i]);
    // The pairs are replaced first. If single returns went first, "\r\n" would become two line
    // breaks and leave a blank line in the header.
    lbl_Header->setText(Q(Titlebox_Text()).replace("\r\n", "\n").replace('\r', '\n'));
    Pnl_Status->Refresh();
}

// Runs on each showing, because Next and Back hide the screen instead of destroying it. The model
// is brought up to date first and copied to the widgets last. The scaling call takes the height
// before the width, the reverse of resize.
void frm_Import_data::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Fit_Scaled_Screen(*this, 9480, 11850);
    Import_Form_Activate();
    Show_Units();
    Show_Model();
}

// Closing the window counts as Back, so the cancel step runs however the user leaves without Next.
void frm_Import_data::closeEvent(QCloseEvent* e) {
    Back();
    e->accept();
}

// Stores the text as typed, without checking or converting it, and marks the change for Box_Done.
// The flag is shared by the boxes and both lists, not kept for each one.
void frm_Import_data::Box_Edited(QLineEdit* box) {
    Import_Data_Screen& s = Model();
    const std::string text = box->text().toStdString();
    s.Text_Changed = true;
    if (box == txt_ShiftAng) s.txt_ShiftAng = text;
    if (box == txt_Data) s.txt_Data = text;
    if (box == txt_follower) s.txt_follower = text;
    if (box == txt_Probe) s.txt_Probe = text;
    // The comma joins both assignments under the one if. Prime_Typed, like Omega_Typed below,
    // tells Save that no reminder is needed for that value.
    if (box == txt_Base) s.txt_Base = text, s.Prime_Typed = true;
    if (box == txt_Omega) s.txt_Omega = text, s.Omega_Typed = true;
}

// A box's value applies when the user leaves it after a change. The camshaft speed, prime radius
// and starting angle reach the design when a fit is saved, so Back leaves the design as it was.
void frm_Import_data::Box_Done(QLineEdit* box) {
    Import_Data_Screen& s = Model();
    // The speed is kept as text until a fit is saved, so there is no number to apply here; the
    // shared flag is cleared so that the next box does not take this change for its own.
    if (box == txt_Omega) {
        s.Text_Changed = false;
        return;
    }
    // editingFinished also comes when nothing was edited. Without this test, merely passing
    // through a box would apply its value again and could discard results.
    if (!s.Text_Changed) return;
    s.Text_Changed = false;
    const double value = Model_Value(box->text().toStdString(), DS.Number_Format);
    if (box == txt_Data) s.Num_Data = CInt(value);
    if (box == txt_Probe) s.Probe_Radius = static_cast<float>(value);
    // The follower radius and starting angle of a profile imported on this visit are the
    // design's: what rested on the values it had falls as they change.
    if (box == txt_follower && s.Imported_This_Visit) Take_Follower_Radius(value);
    // Before an import on this visit the design in memory is not this profile's, so the angle
    // stays in the model's text and the design is left alone.
    if (box == txt_ShiftAng && s.Imported_This_Visit)
        Edit_Motion_Program([&] {
            DS.Shift_Angle = static_cast<float>(value);
            // Despite its name this is a number of points, not degrees: 90 degrees with 720 points
            // give 90 / 360 * 720 = 180. It must be worked out again whenever the angle or the
            // number of points changes.
            DS.Shift_Degrees = CInt(DS.Shift_Angle / 360 * DS.Num_Points);
            DS.SizeCam.txt_ShiftAng = s.txt_ShiftAng;
        });
}

// Shared by Box_Done and Import. The text is made from the stored number, so the two agree and the
// text may have fewer decimals than the user typed.
void frm_Import_data::Take_Follower_Radius(double value) {
    Edit_Follower_Sizing([value] {
        DS.Follow_Rad = static_cast<float>(value);
        DS.Follower_Radius_Text = FNRoundStr(DS.Follow_Rad, 3);
    });
}

namespace {
// The position of an entry plus one is the unit code in DS.WhichUnit: "ips" is 1 and "mm-Kg-s" is
// 5. The length names in Show_Length_Units follow the same order.
const char* const Unit_Entries[] = {"ips", "fps", "SI", "cm-Kg-s", "mm-Kg-s"};

// A length box's text in another unit, written as an import writes it.
void Scale_Text(std::string& text, float factor) {
    // The text is read by the design's number format, multiplied, and rounded to float before it
    // is written: 2 with a factor of 25.4 becomes 50.8.
    text = CStr(static_cast<float>(Model_Value(text, DS.Number_Format) * factor));
}

// The design and the profile on this screen, in another unit system: the design as the home
// screen converts it, and the samples, fits and length boxes by the same length factor (an
// oscillating follower's samples are angles and stay).
void Convert_Import_Units(int to_code) {
    Import_Data_Screen& s = DS.Import_data;
    // The design is converted first and the factor read afterwards, so that the profile is scaled
    // by the factor of this change and not by one left from before.
    Edit_Unit_System(to_code);
    const float f = DS.Conv_Length;
    for (std::string* text : {&s.txt_follower, &s.txt_Base, &s.txt_Probe}) Scale_Text(*text, f);
    // The probe radius is held as a number beside its text, so both must be scaled or they would
    // disagree.
    s.Probe_Radius *= f;
    // This comes after the box texts, which are lengths for either follower, and before the
    // samples and the lift, which are angles when the follower oscillates.
    if (s.opt_Folmotion != 0) return;
    for (VB_Array1<float>* a : {&s.Import_Second, &s.Import_Disp, &s.Import_Disp_Raw})
        for (int i = a->LBound(); i <= a->UBound(); ++i) (*a)(i) *= f;
    // Both dimensions run over their own bounds, so the whole work table is converted and the
    // redrawn curves match the samples.
    for (int c = s.Import_Work.LBound(1); c <= s.Import_Work.UBound(1); ++c)
        for (int p = s.Import_Work.LBound(2); p <= s.Import_Work.UBound(2); ++p)
            s.Import_Work(c, p) *= f;
    // The lift is scaled here just when the design came from this visit's import.
    if (s.Imported_This_Visit) DS.Lift *= f;
}
} // namespace

// The list names the unit system of the design and of the profile read for it. Another system
// converts both, as the home screen's unit change does (asking first when results would go); a
// text that names no system, or a change not confirmed, leaves the system as it was.
void frm_Import_data::Units_Apply() {
    Import_Data_Screen& s = Model();
    if (!s.Text_Changed) return;
    // Cleared before a message can appear: pressing Enter and then leaving the field emits
    // editingFinished twice, and the second call must find nothing to do.
    s.Text_Changed = false;
    Trap("cmb_units", [&] {
        const std::string text = cmb_Units->currentText().toStdString();
        // Zero means that no entry matched. The comparison is exact, so "SI" gives 3 while "si"
        // gives 0 and brings up the message.
        int which = 0;
        for (int i = 0; i < 5; ++i)
            if (text == Unit_Entries[i]) which = i + 1;
        if (which == 0)
            MsgBox("Please select one of the drop-down menu items for units", vbOKOnly);
        else if (which != DS.WhichUnit && Units_Change_Confirmed())
            Convert_Import_Units(which);
    });
    // Runs whether the change was made, refused or not understood, so a rejected text in the list
    // gives way to the unit system in force.
    Show_Units();
    if (Has_Import()) {
        // The curves are drawn again from the converted samples. When Last_Point is not set, the
        // last sample is taken from the count: 360 samples give 359.
        Show_Raw(Charts, s.Last_Point > 0 ? s.Last_Point : s.Num_Data - 1);
        if (s.Fit_Done) Show_Splined(Charts);
    }
    Show_Model();
}

// The list and the length labels show the unit system in force.
void frm_Import_data::Show_Units() {
    // Codes outside 1 to 5 have no entry in the table, so the list and the labels are left as they
    // stand.
    if (DS.WhichUnit < 1 || DS.WhichUnit > 5) return;
    Model().cmb_Units = Unit_Entries[DS.WhichUnit - 1];
    cmb_Units->setCurrentText(Unit_Entries[DS.WhichUnit - 1]);
    Show_Length_Units();
}

void frm_Import_data::Show_Length_Units() {
    // Indexed by the unit code less one, in the order of Unit_Entries: code 2, fps, gives ft and
    // code 5 gives mm.
    static const char* const lengths[] = {"in", "ft", "m", "cm", "mm"};
    if (DS.WhichUnit < 1 || DS.WhichUnit > 5) return;
    for (QLabel* l : lbl_Length) l->setText(QString(" ") + lengths[DS.WhichUnit - 1]);
}

// The step is checked against the list now and applied by the next import, which alone replaces
// the design; the results table in force is not cleared by a change of mind.
void frm_Import_data::Delta_Apply() {
    Import_Data_Screen& s = Model();
    if (!s.Text_Changed) return;
    Trap("cmb_Delta_Change", [&] {
        s.cmb_Delta = cmb_Delta->currentText().toStdString();
        // List_Step leaves what it has to tell the user in said, and Show then presents it.
        Said said;
        List_Step(s.cmb_Delta, said);
        Show(said);
        // The reminder comes after an aborted read or when a profile was imported on this visit,
        // unless the step was taken from the import itself.
        if (!s.Delta_From_Import && (DS.Read_Aborted || s.Imported_This_Visit))
            MsgBox("Must reimport the data after changing delta theta", vbOKOnly + vbInformation);
        // A fit belongs to the step it was made with, so the command flags return to their
        // defaults, both charts are hidden and the fit is marked as not done. Show_Model then
        // carries this to the widgets.
        s.Enabled = Import_Commands{};
        s.grf_Plot_Visible = {false, false};
        s.Fit_Done = false;
    });
    s.Text_Changed = false;
    Show_Model();
}

// Changing the method discards the fit but keeps the samples, so the user can fit again without
// importing. The index is stored before Read_Method, which takes no argument.
void frm_Import_data::Method_Clicked(int index) {
    Import_Data_Screen& s = Model();
    s.opt_Interpolate = index;
    Read_Method();
    if (Has_Import()) {
        Show_Raw(Charts, s.Last_Point > 0 ? s.Last_Point : s.Num_Data - 1);
        s.Enabled.cmd_Calc = true;
    }
    // Set after Show_Raw, so the second chart ends up hidden whatever that call did with the
    // charts.
    s.grf_Plot_Visible[1] = false;
    s.Fit_Done = false;
    Import_Commands& e = s.Enabled;
    // These commands show, save or output the result of a fit, so they stay off until a new fit
    // turns them on.
    e.cmd_Copy = e.cmd_PlotPrint = e.cmd_Derivs = e.cmd_Functions = e.cmd_Save_Functions = false;
    Show_Model();
}

// The choice goes into the model at once, but into the design just when this visit's import
// produced it.
void frm_Import_data::Folmotion_Clicked(int index) {
    Model().opt_Folmotion = index;
    if (Model().Imported_This_Visit) Edit_Motion_Program([index] { DS.Translating = index == 0; });
    if (index == 1)
        MsgBox("For an oscillating follower, your displacement data must be in degrees.\r",
               vbOKOnly + vbInformation);
}

// The work table must have as many points as the design: a table of 360 points does not belong to
// a design of 720. The callers rely on this before they draw from the arrays.
bool frm_Import_data::Has_Import() const {
    const Import_Data_Screen& s = Model();
    return s.Import_Work.UBound(2) == DS.Num_Points && s.Import_Angle_Deg.UBound() >= 1 &&
           s.Num_Data >= 1;
}

// The raw samples are drawn first and the fitted curve after them, if there is one.
void frm_Import_data::Show_Data() {
    if (!Has_Import()) return;
    const Import_Data_Screen& s = Model();
    Show_Raw(Charts, s.Last_Point > 0 ? s.Last_Point : s.Num_Data - 1);
    if (s.Fit_Done) Show_Splined(Charts);
}

void frm_Import_data::Import() {
    // The box being typed in may not have been checked yet, as its check can wait until the user
    // leaves it. A refused value stops the import before anything is replaced.
    if (!Check_Focused_Number_Box(this)) return;
    // An import replaces the design in memory: a changed one is offered for saving first, as New
    // and Open offer it, and stays when the user backs out.
    // (The home screen is asked only when it exists: creating it would clear the result levels.)
    if (!Design_May_Be_Replaced()) return;
    Ui().Set_Hourglass(true);
    const Said said = cmd_Import_Click();
    // The normal cursor is back before Shown presents any message, so the user does not answer it
    // under an hourglass.
    Ui().Set_Hourglass(false);
    const bool read = Shown(said);
    if (read) {
        // The new design takes the follower radius and starting angle typed for it.
        const Import_Data_Screen& s = Model();
        // Done after the read, so that the typed radius goes into the new design and not into the
        // one it replaces.
        Take_Follower_Radius(Model_Value(s.txt_follower, DS.Number_Format));
        // Worked out again because the new design may have another number of points, and the same
        // angle then falls on a different point.
        DS.Shift_Degrees = CInt(DS.Shift_Angle / 360 * DS.Num_Points);
        DS.SizeCam.txt_ShiftAng = s.txt_ShiftAng;
        Show_Raw(Charts, s.Num_Data - 1);
    }
    Show_Model();
}

// Checks the focused box first, as Import does. When the fit fails, the raw samples are still
// drawn and the fitted curve is left out.
void frm_Import_data::Fit() {
    if (!Check_Focused_Number_Box(this)) return;
    Ui().Set_Hourglass(true);
    const Said said = cmd_Calc_Click();
    Ui().Set_Hourglass(false);
    const bool fitted = Shown(said);
    if (Has_Import()) {
        Show_Raw(Charts, Model().Last_Point);
        if (fitted) Show_Splined(Charts);
    }
    Show_Model();
}

// The note appears once and not again until the flag is set anew. The derivatives are drawn just
// when there is both a fit and an import that matches the design.
void frm_Import_data::Derivs() {
    Import_Data_Screen& s = Model();
    if (s.Derivs_Note_Pending) MsgBox(Derivs_Note, vbOKOnly + vbInformation);
    s.Derivs_Note_Pending = false;
    if (s.Fit_Done && Has_Import()) Show_Derivatives(Charts);
}

// Without a fit no reminder is shown and the save command gives its own answer. With one, the
// speed is asked about first: Cancel there stops the save and skips the question about the prime
// radius, while OK goes on to it.
void frm_Import_data::Save() {
    const Import_Data_Screen& s = Model();
    // Reminders for a box left as it came: OK saves with the value shown, Cancel stops.
    const bool go_on =
        !s.Fit_Done || ((s.Omega_Typed || MsgBox("Please type the Cam Omega in its box",
                                                 vbOKCancel + vbInformation) != vbCancel) &&
                        (s.Prime_Typed || MsgBox("Please type the Prime Radius in its box",
                                                 vbOKCancel + vbInformation) != vbCancel));
    if (go_on) Show(cmd_Save_Functions_Click());
    Show_Model();
}

// If the done step refuses, the screen stays open with its contents. Otherwise it is hidden before
// the notice appears. hide is used because close would run closeEvent, and with it the cancel step
// of Back.
void frm_Import_data::Next() {
    if (!cmd_Done_Click()) return;
    hide();
    Show(Imported_Data_Notice());
    Refresh_All_Status_Strips();
}

// Reached from the Back button and from closeEvent. The cancel step runs while the screen is still
// up, and hiding keeps the object for the next visit.
void frm_Import_data::Back() {
    cmd_Cancel_Click();
    hide();
}

frm_Import_data& Profile_Import_Screen() {
    return Screen_Instance<frm_Import_data>();
}

} // namespace velmora
