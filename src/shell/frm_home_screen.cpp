// Home screen behaviour: activation, button gating, the checks before vibration and linkage,
// the quit procedure, the File menu and the unit and time-base handlers. The other menus are
// built in settings_menu.cpp, example_menu.cpp and home_help_menu.cpp.
#include "shell/frm_home_screen.h"
#include "design/design_edits.h"
#include "design/initialize.h"
#include "platform/design_view.h"
#include "platform/run_modal.h"

#include "design/home_gating.h"
#include "engine/screen_sync.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "platform/status_strip.h"
#include "shell/frames/screen_frame.h"
#include "shell/screen_table.h"
#include "shell/small_screens.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/result_levels.h"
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

namespace velmora {

Program_Hook<std::function<void()>> frm_HomeScreen::Terminate = [] { QApplication::exit(0); };

namespace {

const char* const Compcam_Notice =
    "You have calculated a torque compensating cam.  Its data are in memory.  You must save this "
    "model and export the compensating cam profile data before doing any other cam designs as "
    "they will overwrite the compensating cam data in memory.  Some functions are now disabled "
    "until you again use the S-V-A-J button to create a new cam or open an existing model from a "
    "previously saved \"name.cam\" file.";

} // namespace

const char* const Reset_Save_Question =
    "The current data has not been saved.  Do you want to save it before resetting?";
const char* const Quit_Save_Question =
    "The current data has not been saved.  Do you want to save it before quitting?";

// Kept for the whole run: the program ends through Terminate, never by destroying its screens
// after the application object is gone.
frm_HomeScreen& Home_Screen() {
    return Screen_Instance<frm_HomeScreen>();
}

bool Home_Screen_Exists() {
    return Screen_Made<frm_HomeScreen>();
}

frm_HomeScreen::frm_HomeScreen(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frm_HomeScreen");
    setWindowTitle(Screen_Caption("frm_HomeScreen"));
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
    const std::array<QPushButton*, 10> order = {cmd_Input, cmd_Size,   cmd_Draw,    cmd_Force,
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
    Home_Load_Placement(*this);
}

QPushButton* frm_HomeScreen::Add_Button(const char* name, const char* caption, const char* tip) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setMinimumHeight(60);
    return b;
}

void frm_HomeScreen::Build_Menus() {
    Build_File_Menu();

    Build_Units_Menu();
    Build_Examples_Menu();

    QMenu* fft = menuBar()->addMenu("&FFT");
    mnu_CalcFFT = fft->addAction("&Calculate FFT", this, [this] { Open_Screen("frm_FFT"); });
    mnu_CalcFFT->setObjectName("mnu_CalcFFT");

    Build_User_Menu();
    Build_Screen_Size_Menu();
    Build_Help_Menu();
    Build_Preferences_And_About_Menus();
}

bool frm_HomeScreen::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Activate();
    return QMainWindow::event(e);
}

void Show_Changed_Design() {
    if (Home_Screen_Exists()) Home_Screen().Refresh();
    Refresh_Design_Views();
}

void frm_HomeScreen::Refresh() {
    Trap("Set_Homeform_Buttons", [&] {
        // The design as it is now: what rested on an input changed since the last notice falls.
        Check_Results();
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
        Apply_File_Menu(m);
        int unit = m.Unit_Checked;
        Check_mnu_Units(mnu_pick, unit);
        for (int b = 1; b <= 3; ++b) mnu_Sec_Deg[b]->setChecked(b == m.Time_Base_Checked);
    });
    Refresh_All_Status_Strips();
    pnl_compcam->setVisible(DS.CompCam_Calc);
}

void frm_HomeScreen::Activate() {
    Trap("frm_Homescreen.activate", [&] {
        DS.Keep_Step = false;
        Unit_Picked(DS.WhichUnit);
        if (DS.Starting_Up && !DS.Is_Administrator)
            MsgBox("Your default path for saved files is: " + DS.Data_Path,
                   vbOKOnly + vbInformation);
        DS.Starting_Up = false;
        Fit_Screen(*this, 9480, 11850);
    });
}

void frm_HomeScreen::Open_Screen(const QString& name) {
    static std::map<QString, Screen_Frame*> frames;
    QDialog* screen = Built_Screen(name);
    if (!screen) {
        Screen_Frame*& frame = frames[name];
        if (!frame) frame = new Screen_Frame(name, Screen_Caption(name), this);
        screen = frame;
    }
    Centerform(*screen);
    Show_Screen_Modal(*screen);
    Activate();
}

bool frm_HomeScreen::Compcam_Check() {
    if (!DS.CompCam_Calc || Design_Is_Saved()) return true;
    const int answer = MsgBox("You currently have a compensating cam calculated and\r"
                              "have not yet saved that data.  If you continue without\r"
                              "first saving the model, you will lose the data.",
                              vbOKCancel + vbInformation);
    if (answer == vbCancel) return false;
    // A cancelled or failed save ends the action and the notice stays: the design in memory is
    // the only copy of the compensating cam.
    if (!Save_Design_As("Velmora 9.x")) return false;
    Give_Up_Compensating_Cam();
    return true;
}

void frm_HomeScreen::Vibration_Clicked() {
    if (DS.Rise_Fall_Dwell[1] == Motion_Kind::Dwell) {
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
    if (DS.Closure == Closure_Kind::Form) {
        // A form-closed train is modelled as one: a model of another kind falls before its
        // screen opens.
        Edit_Vibration_Model([] { DS.Model_Type = Model_Kind::Form_Closed; });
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

// The user is asked whether to quit at all before anything else; only then is an unsaved design
// offered for saving.
void frm_HomeScreen::Quit_Procedure() {
    Show_Quit_Dialog([this] {
        if (Saved_Before_Quit()) Terminate();
    });
}

// True when nothing unsaved would be lost: there is nothing to save, the user chose not to keep
// it, or it was saved now. Cancel, or a save that did not happen, keeps the program running.
bool frm_HomeScreen::Saved_Before_Quit() {
    if (!(DS.Calculated || DS.Sized) || Design_Is_Saved()) return true;
    const int answer = MsgBox(Quit_Save_Question, vbYesNoCancel + vbQuestion);
    if (answer == vbCancel) return false;
    if (answer == vbNo) return true;
    return Save_Design_As("Velmora 9.x");
}

void frm_HomeScreen::closeEvent(QCloseEvent* event) {
    event->ignore();
    Quit_Procedure();
}

// A compensating cam not yet saved is asked about as the S-V-A-J button asks; any other changed
// design gets the save question.
bool frm_HomeScreen::Design_May_Be_Replaced() {
    if (DS.CompCam_Calc && !Design_Is_Saved()) return Compcam_Check();
    return Confirm_Discard(Reset_Save_Question);
}

// True when the design may be replaced: nothing unsaved, or the user chose not to keep it.
bool frm_HomeScreen::Confirm_Discard(const char* question) {
    if (Design_Is_Saved() || !DS.Calculated) return true;
    if (MsgBox(question, vbYesNo) == vbNo) return true;
    // A cancelled or failed save keeps the design and ends the action.
    return Save_Design_As("Velmora 9.x");
}

void frm_HomeScreen::New_Design() {
    if (!Design_May_Be_Replaced()) return;
    if (MsgBox("Please confirm your order to reset all variables to initial values", vbOKCancel) ==
        vbCancel)
        return;
    Start_New_Design();
    Update_Sizecam();
    Activate();
}

void frm_HomeScreen::Unit_Picked(int unit_code) {
    if (unit_code != DS.WhichUnit && !Units_Change_Confirmed()) {
        Refresh(); // the tick goes back to the system in force
        return;
    }
    Trap("mnu_pick_Click", [&] {
        if (unit_code != DS.WhichUnit) Edit_Unit_System(unit_code);
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Set_Unit_Decimals(DS.WhichUnit);
    });
    Refresh();
}

// The derivative columns are stored per second, degree or radian: a new time base invalidates
// every result rather than relabelling numbers computed under the old one.
void frm_HomeScreen::Time_Base_Picked(int time_base) {
    // Picking the time base already in force changes nothing and keeps every result.
    if (time_base == DS.Time_Base) {
        Refresh();
        return;
    }
    Edit_Time_Base(time_base);
    Refresh();
}

} // namespace velmora
