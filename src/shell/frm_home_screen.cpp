// Home screen behaviour: activation, button gating, the checks before vibration and linkage,
// the quit procedure, and the File, Units, Examples, Help and About menus.
#include "shell/frm_home_screen.h"

#include "engine/examples.h"
#include "engine/screen_sync.h"
#include "shell/frames/screen_frame.h"
#include "shell/frm_preferences.h"
#include "shell/help_topics.h"
#include "shell/home_gating.h"
#include "shell/status_strip.h"
#include "sizing/cam_profile.h"
#include "sizing/sizing_chain.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

std::function<void(QDialog&)> frm_HomeScreen::Show_Modal = [](QDialog& d) { d.exec(); };
std::function<void()> frm_HomeScreen::Terminate = [] { QApplication::exit(0); };

namespace {

const char* const Compcam_Notice =
    "You have calculated a torque compensating cam.  Its data are in memory.  You must save this "
    "model and export the compensating cam profile data before doing any other cam designs as "
    "they will overwrite the compensating cam data in memory.  Some functions are now disabled "
    "until you again use the S-V-A-J button to create a new cam or open an existing model from a "
    "previously saved \"name.cam\" file.";

const char* const Save_Question =
    "The current data has not been saved.  Do you want to save it before resetting?";

// Design files are written by the file subsystem; until it is on board saving says so plainly.
const char* const Files_Missing =
    "Design files cannot be read or written by this version of the program yet.";

// The screens the home screen opens, with the names their captions carry.
const std::map<QString, QString> Screen_Names = {
    {"frm_InputData", "Input Screen"},     {"frm_SizeCam", "Size Cam"},
    {"frm_Animate", "Draw Cam"},           {"frm_Dynamics", "Cam Dynamics"},
    {"frm_Model", "Dynamic Modeling"},     {"frm_ModelType", "Select Dynamic Model"},
    {"frm_Stress", "Stress"},              {"frm_LinkageType", "Select Linkage Type"},
    {"frm_PlotType", "Select Plot Type"},  {"frm_PrintSelect", "Print Select"},
    {"frm_FFT", "Fourier Transform"},      {"frm_Import_data", "Import Profile Data"},
};

// Kept for the whole run and never destroyed: the program ends through Terminate, and a window
// destroyed after the application object would outlive its toolkit.
frm_HomeScreen*& Home_Instance() {
    static frm_HomeScreen* instance = nullptr;
    return instance;
}

// Menu order of the nine example items and the list index each drives.
struct Example_Item {
    const char* Caption;
    int List_Index;
};
const std::array<Example_Item, 9> Example_Menu = {{
    {"&Single Dwell - Offset Translating Follower", 0},
    {"Single Dwell - F&lat-Faced Follower", 2},
    {"&Double Dwell - Translating Follower", 1},
    {"Double Dwell - &Oscillating Follower", 4},
    {"&Four Dwell - Translating Follower", 3},
    {"Double Dwell - Fourbar Linkage", 5},
    {"Double Dwell - Fourbar Slider", 6},
    {"Double Dwell - Sixbar Linkage", 7},
    {"Double Dwell - Sixbar Slider", 8},
}};

} // namespace

QString Screen_Caption(const QString& name) {
    const QString title = QString::fromStdString(DS.Program_Title);
    const auto it = Screen_Names.find(name);
    return it == Screen_Names.end() ? title : title + it->second;
}

frm_HomeScreen& Home_Screen() {
    if (!Home_Instance()) Home_Instance() = new frm_HomeScreen;
    return *Home_Instance();
}

bool Home_Screen_Exists() { return Home_Instance() != nullptr; }

frm_HomeScreen::frm_HomeScreen(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frm_HomeScreen");
    setWindowTitle(QString::fromStdString(DS.Program_Title) + "Home Screen");
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    cmd_Input = Add_Button("cmd_Input", "&S-V-A-J", "Create a cam");
    cmd_Size = Add_Button("cmd_Size", "Si&ze Cam", "Pressure angle and radius of curvature");
    cmd_Draw = Add_Button("cmd_Draw", "&Draw Cam", "Show and animate cam");
    cmd_Force = Add_Button("cmd_Force", "D&ynamics", "Calculate kinetostatic data");
    cmd_Model = Add_Button("cmd_Model", "V&ibration", "Dynamic simulation");
    cmd_Stress = Add_Button("cmd_Stress", "S&tress", "Contact stresses at follower");
    cmd_Linkage = Add_Button("cmd_Linkage", "&Linkage", "Create a linkage follower train");
    cmd_Plot = Add_Button("cmd_Plot", "&Plot", "Plot calculated variables");
    cmd_Print = Add_Button("cmd_Print", "P&rint", "Print calculated variables");
    cmd_Quit = Add_Button("cmd_Quit", "&Quit", "Terminate execution");
    const std::array<QPushButton*, 10> order = {cmd_Input, cmd_Size,  cmd_Draw,    cmd_Force,
                                                cmd_Model, cmd_Stress, cmd_Linkage, cmd_Plot,
                                                cmd_Print, cmd_Quit};
    for (int i = 0; i < 10; ++i) grid->addWidget(order[i], i / 5, i % 5);

    connect(cmd_Input, &QPushButton::clicked, this, [this] {
        if (Compcam_Check()) Open_Screen("frm_InputData");
    });
    connect(cmd_Size, &QPushButton::clicked, this, [this] { Open_Screen("frm_SizeCam"); });
    connect(cmd_Draw, &QPushButton::clicked, this, [this] { Open_Screen("frm_Animate"); });
    connect(cmd_Force, &QPushButton::clicked, this, [this] { Open_Screen("frm_Dynamics"); });
    connect(cmd_Model, &QPushButton::clicked, this, [this] { Vibration_Clicked(); });
    connect(cmd_Stress, &QPushButton::clicked, this, [this] { Open_Screen("frm_Stress"); });
    connect(cmd_Linkage, &QPushButton::clicked, this, [this] { Linkage_Clicked(); });
    connect(cmd_Plot, &QPushButton::clicked, this, [this] { Open_Screen("frm_PlotType"); });
    connect(cmd_Print, &QPushButton::clicked, this, [this] { Open_Screen("frm_PrintSelect"); });
    connect(cmd_Quit, &QPushButton::clicked, this, [this] { Quit_Procedure(); });

    pnl_compcam = new QLabel(Compcam_Notice, central);
    pnl_compcam->setObjectName("pnl_compcam");
    pnl_compcam->setWordWrap(true);
    pnl_compcam->hide();
    column->addWidget(pnl_compcam);
    column->addStretch();
    Pnl_Status = new Status_Strip(central);
    column->addWidget(Pnl_Status);
    setCentralWidget(central);
    Build_Menus();
    resize(790, 632); // 11850 x 9480 twips at 15 twips a pixel

    // Load clears the result levels of a design from before the screen existed.
    DS.Calculated = DS.Sized = DS.Dynamicflag = DS.Modelflag = DS.Stressflag = DS.Linkageflag =
        DS.Polydyne_Calc = false;
}

QPushButton* frm_HomeScreen::Add_Button(const char* name, const char* caption, const char* tip) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setMinimumHeight(60);
    return b;
}

void frm_HomeScreen::Build_Menus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnu_File");
    mnu_New = file->addAction("&New", QKeySequence("Ctrl+N"), this, [this] { New_Design(); });
    mnu_New->setObjectName("mnu_New");
    mnu_Open = file->addAction("&Open", QKeySequence("Ctrl+O"), this,
                               [] { MsgBox(Files_Missing, vbOKOnly + vbExclamation); });
    mnu_Open->setObjectName("mnu_Open");
    file->addSeparator();
    mnu_Save = file->addAction("&Save", QKeySequence("Ctrl+S"), this,
                               [] { MsgBox(Files_Missing, vbOKOnly + vbExclamation); });
    mnu_Save->setObjectName("mnu_Save");
    mnu_Saveas = file->addMenu("Save &as");
    mnu_Saveas->setObjectName("mnu_Saveas");
    for (const char* layout : {"Velmora 9.x", "Velmora 8.x", "Velmora 7.2 - 7.5"})
        mnu_Saveas->addAction(layout, this,
                              [] { MsgBox(Files_Missing, vbOKOnly + vbExclamation); });
    file->addSeparator();
    mnu_Import = file->addMenu("Import");
    mnu_Import->setObjectName("mnu_Import");
    mnu_profile_data = mnu_Import->addAction("Cam Profile Data", this,
                                             [this] { Open_Screen("frm_Import_data"); });
    mnu_profile_data->setObjectName("mnu_profile_data");
    mnu_Export = file->addMenu("&Export");
    mnu_Export->setObjectName("mnu_Export");
    mnu_Export->addAction("&Spreadsheet", this,
                          [] { MsgBox(Files_Missing, vbOKOnly + vbExclamation); });
    mnu_Linkage_Data = mnu_Export->addMenu("Linkage Data");
    mnu_Linkage_Data->addAction("S - V - A data", this,
                                [] { MsgBox(Files_Missing, vbOKOnly + vbExclamation); });
    file->addSeparator();
    mnu_Quit = file->addAction("&Quit", QKeySequence("Ctrl+Q"), this, [this] { Quit_Procedure(); });
    mnu_Quit->setObjectName("mnu_Quit");

    QMenu* units = menuBar()->addMenu("&Units");
    for (int code = 1; code <= 5; ++code) {
        mnu_pick[code] = units->addAction(QString::fromStdString(Unit_System_Name(code)), this,
                                          [this, code] { Unit_Picked(code); });
        mnu_pick[code]->setObjectName(QString("mnu_pick(%1)").arg(code));
        mnu_pick[code]->setCheckable(true);
    }

    units->addSeparator();
    QMenu* time_base = units->addMenu("Time Base");
    int base = 1;
    for (const char* caption : {"Seconds", "Degrees", "Radians"}) {
        mnu_Sec_Deg[base] =
            time_base->addAction(caption, this, [this, base] { Time_Base_Picked(base); });
        mnu_Sec_Deg[base]->setObjectName(QString("mnu_Sec_Deg(%1)").arg(base));
        mnu_Sec_Deg[base]->setCheckable(true);
        ++base;
    }

    mnu_Examples = menuBar()->addMenu("&Examples");
    mnu_Examples->setObjectName("mnu_Examples");
    for (int i = 0; i < 9; ++i) {
        const int index = Example_Menu[i].List_Index;
        Example_Items[index] = mnu_Examples->addAction(Example_Menu[i].Caption, this,
                                                       [this, index] { Run_Example(index); });
    }

    QMenu* fft = menuBar()->addMenu("&FFT");
    mnu_CalcFFT = fft->addAction("&Calculate FFT", this, [this] { Open_Screen("frm_FFT"); });
    mnu_CalcFFT->setObjectName("mnu_CalcFFT");

    QMenu* help = menuBar()->addMenu("Help");
    help->setObjectName("mnu_Help");
    struct Topic {
        const char* Name;
        const char* Caption;
        const char* Path;
    };
    static const Topic topics[] = {
        {"mnu_Manual", "Velmora Manual", "/helpfiles/velmora/Velmora_Manual.pdf"},
        {"mnu_CopyHelp", "Copy to Clipboard", "/helpfiles/general/CopyHelp.pdf"},
        {"mnu_FileGeneral", "File", "/helpfiles/general/Filemenu_help.pdf"},
        {"mnu_UnitsHelp", "Units", "/helpfiles/general/UnitsHelp.pdf"},
        {"mnu_SVAJ_Verbal", "S-V-A-J", "/helpfiles/velmora/Input_Help.pdf"},
        {"mnu_Sizecamhelp", "Size Cam", "/helpfiles/velmora/SizeCam_Help.pdf"},
        {"mnu_Dynamicshelp", "Dynamics", "/helpfiles/velmora/Dynamic_Help.pdf"},
        {"mnu_Vibrationhelp", "Vibration", "/helpfiles/velmora/Vibration_Help.pdf"},
        {"mnu_Stresshelp", "Stress", "/helpfiles/velmora/Stress_Help.pdf"},
        {"mnu_Plothelp", "Plot", "/helpfiles/velmora/Plot_Help.pdf"},
        {"mnu_PrintHelp", "Print", "/helpfiles/velmora/CamPrintHelp.pdf"},
        {"mnu_ExamplesHelp", "Examples", "/helpfiles/velmora/Examples_Help.pdf"},
        {"mnu_FFTHelp", "FFT", "/helpfiles/velmora/FFT_Help.pdf"},
        {"mnu_Importhelp", "Import Profile", "/helpfiles/velmora/Import_Help.pdf"},
        {"mnu_ExportHelp", "Cam Profile", "/helpfiles/velmora/ExportHelp.pdf"},
    };
    for (const Topic& t : topics)
        help->addAction(t.Caption, this, [path = t.Path] { Open_Help_Topic(path); })
            ->setObjectName(t.Name);

    QMenu* preferences = menuBar()->addMenu("Preferences");
    preferences->addAction("Set Preferences", this, [this] {
        static frm_Preferences* screen = new frm_Preferences(this);
        screen->Show_State();
        Show_Modal(*screen);
        Activate();
    });

    QMenu* about = menuBar()->addMenu("&About");
    about->addAction("&About Velmora", this, [] {
        MsgBox(DS.Program_Title + "\rA Program for the Design and Analysis of Cam-Follower Systems.",
               vbOKOnly + vbInformation, DS.Program_Title);
    });
}

bool frm_HomeScreen::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Activate();
    return QMainWindow::event(e);
}

void frm_HomeScreen::Refresh() {
    Trap("Set_Homeform_Buttons", [&] {
        const Home_Buttons b = Home_Gating();
        cmd_Input->setEnabled(b.Input);
        cmd_Size->setEnabled(b.Size);
        cmd_Draw->setEnabled(b.Draw);
        cmd_Force->setEnabled(b.Force);
        cmd_Model->setEnabled(b.Model);
        cmd_Stress->setEnabled(b.Stress);
        cmd_Linkage->setEnabled(b.Linkage);
        cmd_Plot->setEnabled(b.Plot);
        cmd_Print->setEnabled(b.Print);
    });
    Trap("Menu_Update", [&] {
        const Menu_States m = Menu_Gating();
        mnu_New->setEnabled(m.New);
        mnu_Save->setEnabled(m.Save);
        mnu_Saveas->setEnabled(m.Saveas);
        mnu_CalcFFT->setEnabled(m.CalcFFT);
        mnu_Export->setEnabled(m.Export);
        mnu_Linkage_Data->setEnabled(m.Linkage_Export);
        mnu_Open->setEnabled(true);
        for (int code = 1; code <= 5; ++code) mnu_pick[code]->setChecked(code == m.Unit_Checked);
        for (int b = 1; b <= 3; ++b) mnu_Sec_Deg[b]->setChecked(b == m.Time_Base_Checked);
    });
    Refresh_All_Status_Strips();
    pnl_compcam->setVisible(DS.CompCam_Calc);
}

void frm_HomeScreen::Activate() {
    Trap("frm_Homescreen.activate", [&] {
        Refresh();
        DS.Keep_Step = false;
        if (DS.Starting_Up && !DS.Is_Administrator)
            MsgBox("Your default path for saved files is: " + DS.Data_Path,
                   vbOKOnly + vbInformation);
        DS.Starting_Up = false;
    });
}

void frm_HomeScreen::Open_Screen(const QString& name) {
    static std::map<QString, Screen_Frame*> frames;
    Screen_Frame*& frame = frames[name];
    if (!frame) frame = new Screen_Frame(name, Screen_Caption(name), this);
    Show_Modal(*frame);
    Activate();
}

bool frm_HomeScreen::Compcam_Check() {
    if (!DS.CompCam_Calc || DS.File_Saved) return true;
    const int answer = MsgBox("You currently have a compensating cam calculated and\r"
                              "have not yet saved that data.  If you continue without\r"
                              "first saving the model, you will lose the data.",
                              vbOKCancel + vbInformation);
    if (answer == vbCancel) return false;
    // The save that would follow cannot be made yet; a failed save ends the action and the
    // notice stays, since the design in memory is the only copy of the compensating cam.
    MsgBox(Files_Missing, vbOKOnly + vbExclamation);
    return false;
}

void frm_HomeScreen::Vibration_Clicked() {
    if (DS.Rise_Fall_Dwell[1] == "D") {
        MsgBox("Your current SVAJ program starts with a dwell segment.\r\r"
               "This arrangement does not allow a vibration analysis, because the \r"
               "Runge-Kutta algorithm used requires that follower motion begin at time zero.\r\r"
               "If you wish to do a dynamic analysis of follower vibration, start your SVAJ "
               "program \r"
               "with either a rise or a fall, rather than in a dwell.  Be sure also to adjust \r"
               "the 'Starting Angle' value on the SVAJ form to reflect your change of start "
               "point.\r\r"
               "If you want to start your SVAJ program in a dwell for manufacturing reasons,\r"
               "save the currrent model before shifting the start point for the vibration "
               "analysis.\r",
               vbOKOnly + vbExclamation);
        return;
    }
    if (DS.Closure == "Form") {
        DS.Model_Type = 1;
        Open_Screen("frm_Model");
    } else {
        Open_Screen("frm_ModelType");
    }
}

void frm_HomeScreen::Linkage_Clicked() {
    if (DS.Translating) {
        MsgBox(" This feature requires an oscillating follower. \r"
               " Your cam currently has a translating follower.",
               vbOKOnly);
        return;
    }
    Open_Screen("frm_LinkageType");
}

void frm_HomeScreen::Quit_Procedure() {
    if ((DS.Calculated || DS.Sized) && !DS.File_Saved)
        MsgBox(Files_Missing, vbOKOnly + vbExclamation);
    if (MsgBox("Do you really want to Quit?", vbYesNo + vbQuestion, DS.Program_Title) == vbYes)
        Terminate();
}

void frm_HomeScreen::closeEvent(QCloseEvent* event) {
    event->ignore();
    Quit_Procedure();
}

// True when the design may be replaced: nothing unsaved, or the user chose not to keep it.
bool frm_HomeScreen::Confirm_Discard(const char* question) {
    if (DS.File_Saved || !DS.Calculated) return true;
    if (MsgBox(question, vbYesNo) == vbNo) return true;
    // Yes asks for a save that cannot be made yet: keep the design rather than lose it.
    MsgBox(Files_Missing, vbOKOnly + vbExclamation);
    return false;
}

// Every new design starts unsaved and points at the data folder, so Save never writes a new
// design over the file of an earlier one.
static void Start_New_Design() {
    Reset_All();
    DS.File_Saved = false;
    DS.File_Loaded = false;
    DS.Data_Path = DS.Data_Folder;
}

void frm_HomeScreen::New_Design() {
    if (!Confirm_Discard(Save_Question)) return;
    if (MsgBox("Please confirm your order to reset all variables to initial values", vbOKCancel) ==
        vbCancel)
        return;
    Start_New_Design();
    Update_Sizecam();
    Activate();
}

void frm_HomeScreen::Run_Example(int list_index) {
    if (!Compcam_Check() || !Confirm_Discard(Save_Question)) return;
    Start_New_Design();
    DS.Example_Picked = true;
    if (!Build_Example(list_index)) {
        DS.Example_Picked = false;
        return;
    }
    Trap("ExampleDone", [&] {
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Set_Unit_Decimals(DS.WhichUnit);
        DS.Calculated = true;
        Calculate_Sizing(DS.Followtype, [] { World_Coordinates(); });
        Update_Sizecam();
        DS.Units_Changed = false;
        if (list_index == 2) {
            DS.Follow_Rad = 0;
            Update_Sizecam();
        }
    });
    DS.Example_Picked = false;
    Refresh();
    if (cmd_Plot->isVisible()) cmd_Plot->setFocus();
}

void frm_HomeScreen::Unit_Picked(int unit_code) {
    Trap("mnu_pick_Click", [&] {
        if (unit_code != DS.WhichUnit) {
            Convert_Units(DS.WhichUnit, unit_code);
            DS.WhichUnit = unit_code;
        }
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Set_Unit_Decimals(DS.WhichUnit);
    });
    Refresh();
}

// The derivative columns are stored per second, degree or radian: a new time base invalidates
// every result rather than relabelling numbers computed under the old one.
void frm_HomeScreen::Time_Base_Picked(int time_base) {
    DS.Time_Base = time_base;
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    Reset_Status_Flags();
    Refresh();
}
