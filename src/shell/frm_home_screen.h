// The home screen: the main window with one button per stage of the work flow, gated by the
// result levels, the status strip, the compensating-cam notice and the menu bar.
#pragma once

#include "state/program_hooks.h"

#include "design/home_gating.h"
#include "platform/screen_caption.h"
#include "platform/shell_requests.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace velmora {

class Status_Strip;
class frm_Preferences;

class frm_HomeScreen : public QMainWindow {
    Q_OBJECT
public:
    explicit frm_HomeScreen(QWidget* parent = nullptr);

    // Activate: gating, menus, unit labels, status strip, the first-start path notice.
    void Activate();
    // Set_Homeform_Buttons, Menu_Update and Update_Status on this screen.
    void Refresh();
    // The quit procedure: the quit question, then an unsaved computed design offered for saving.
    void Quit_Procedure();
    bool Saved_Before_Quit();
    // Opens a screen of the work flow by its name (a frame until the screen is built).
    void Open_Screen(const QString& name);
    void Run_Example(int list_index);
    void Unit_Picked(int unit_code);
    void Time_Base_Picked(int time_base);
    void New_Design();
    // True when the design may be replaced: nothing unsaved, or the user chose not to keep it,
    // or it was saved now.
    bool Confirm_Discard(const char* question);
    // The same before New, Open and an import, with the compensating-cam question first when
    // such a cam is in memory unsaved.
    bool Design_May_Be_Replaced();
    // Sizing, dynamics and the draw-cam screen after an example was built (example_menu.cpp).
    void ExampleDone();
    // Settings menus (settings_menu.cpp).
    void Format_Picked(bool europe);
    void Aspect_Ratio();
    frm_Preferences& Preferences_Screen();
    // File menu handlers (file_menu.cpp). The saves return true when the design was written.
    void Open_Design();
    bool Save_Design();
    bool Save_Design_As(const std::string& layout);
    void Make_Profile(int kind);
    void Export_Spreadsheet();
    void Make_SVA_File();

    QPushButton *cmd_Input, *cmd_Size, *cmd_Draw, *cmd_Force, *cmd_Model, *cmd_Stress, *cmd_Linkage,
        *cmd_Plot, *cmd_Print, *cmd_Quit;
    Status_Strip* Pnl_Status;
    QLabel* pnl_compcam;
    QAction *mnu_New, *mnu_Open, *mnu_Save, *mnu_Quit, *mnu_CalcFFT, *mnu_profile_data;
    QMenu *mnu_Saveas, *mnu_Export, *mnu_Linkage_Data, *mnu_Import, *mnu_Examples;
    // File menu (file_menu.cpp): the three Save As layouts, the exports.
    QAction *mnu_plus, *mnu_V8, *mnu_V7, *mnu_Spread, *mnu_sva, *mnu_xdot;
    QMenu* mnu_Profile_List;
    std::array<QAction*, Profile_Entry_Count> mnu_Profile_Entries{};
    std::array<QAction*, 6> mnu_pick{};      // 1..5
    std::array<QAction*, 4> mnu_Sec_Deg{};   // 1..3
    std::array<QAction*, 9> Example_Items{}; // by list index
    QAction *mnu_USA = nullptr, *mnu_Europe = nullptr, *mnu_StandardSize = nullptr,
            *mnu_FullScreen = nullptr, *mnu_Aspect = nullptr;

    // How the program ends (Terminate); tests replace it.
    static Program_Hook<std::function<void()>> Terminate;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Build_Menus();
    void Build_Units_Menu();
    void Build_Examples_Menu();
    void Build_User_Menu();
    void Build_Screen_Size_Menu();
    void Build_Help_Menu();
    void Build_Preferences_And_About_Menus();
    frm_Preferences* Preferences = nullptr;
    void Build_File_Menu();
    void Apply_File_Menu(const Menu_States& m);
    QPushButton* Add_Button(const char* name, const char* caption, const char* tip);
    bool Compcam_Check();
    void Vibration_Clicked();
    void Linkage_Clicked();
};

// The home screen's one instance, created on first use.
frm_HomeScreen& Home_Screen();
// The notice that the design changed: the home screen and every design view on view show it.
void Show_Changed_Design();
bool Home_Screen_Exists();
// The questions asked before a changed design is replaced, and before the program ends.
extern const char* const Reset_Save_Question;
extern const char* const Quit_Save_Question;
extern const char* const Units_Save_Question;
// The text of the aspect-ratio box for the current monitor and correction.
std::string Aspect_Ratio_Text();

} // namespace velmora
