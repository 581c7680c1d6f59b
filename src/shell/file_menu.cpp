// The home screen's File menu: open and save design files in the three layouts, the import
// entry, the profile, spreadsheet and S-V-A exports, and the open of a design file named on the
// command line. The files themselves are read and written by the file subsystem.
#include "shell/file_menu.h"

#include "files/design_file.h"
#include "files/export_text.h"
#include "files/save_as.h"
#include "input/frm_inputdata.h"
#include "shell/frm_home_screen.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <optional>

namespace velmora {

namespace {

// Each command takes one route: a menu lambda calls a handler, the handler runs its work inside
// Trap, and what the file routines report goes through Show or Shown. Opening passes through
// Open_And_Settle, which reads, settles and then refreshes the screens. An export first gets a
// path from Export_Path and writes nothing without one. The handlers share the global DS, so two
// small keeper objects put back the names and the release that a write may change. Build_File_Menu
// has to run before Apply_File_Menu, which dereferences the actions it creates.
struct Save_Layout {
    const char* Caption;
    const char* Object;
    const char* Release; // nullptr: the current release and layout
    // The name Trap is given for this layout's save, so a failure is reported per menu item.
    const char* Procedure;
};
// Row order matters: Build_File_Menu hands rows 0, 1 and 2 to mnu_plus, mnu_V8 and mnu_V7, and row
// 0 is the fallback in Save_Design_As. Captions double as lookup keys there, so they must stay
// distinct.
const Save_Layout Save_Layouts[] = {
    {"Velmora 9.x", "mnu_plus", nullptr, "frm_Homescreen.SaveAs.mnu_Plus_Click"},
    {"Velmora 8.x", "mnu_V8", "8", "frm_Homescreen.SaveAs.mnu_V8_Click"},
    {"Velmora 7.2 - 7.5", "mnu_V7", "7.2", "frm_Homescreen.SaveAs.mnu_V7_Click"},
};

// Kind 0 marks the two machine-zero cutter entries, which only explain why they export nothing.
struct Profile_Item {
    // Index of this item in mnu_Profile_Entries and in the Profile_Shown flags.
    Profile_Entry Entry;
    const char* Object;
    const char* Caption;
    // Handed to Export_Profile as it stands. Values repeat across the cam forms (1 serves
    // mnu_profile, mnu_Barrel and mnu_Linear), so the number alone does not identify a menu item.
    int Kind;
};
// Every Profile_Entry value needs its row here: Apply_File_Menu dereferences an action for each
// index below Profile_Entry_Count, and only these rows create them.
const Profile_Item Profile_Items[Profile_Entry_Count] = {
    {mnu_profile, "mnu_profile", "Roller center x-y coordinates versus Cam Zero", 1},
    {mnu_Cutter, "mnu_Cutter", "Cutter center x-y coordinates versus Cam Zero", 3},
    {mnu_Surface, "mnu_Surface", "Cam surface x-y coordinates versus Cam Zero", 2},
    {mnu_Profile_mach, "mnu_Profile_mach", "Roller center x-y coordinates versus Machine Zero", 4},
    {mnu_Cutter_mach, "mnu_Cutter_mach", "Cutter center x-y coordinates versus Machine Zero", 0},
    {mnu_Surface_mach, "mnu_Surface_mach", "Cam surface x-y coordinates versus Machine Zero", 5},
    {mnu_Barrel, "mnu_Barrel", "Barrel cam roller center R-Lambda-Z versus Cam Zero", 1},
    {mnu_Barrel_Ctr, "mnu_Barrel_Ctr", "Barrel cam cutter center R-Lambda-Z versus Cam Zero", 3},
    {mnu_Barrel_Surf, "mnu_Barrel_Surf", "Barrel cam surface  R-Lambda-Z versus Cam Zero", 2},
    {mnu_Barrel_mach, "mnu_Barrel_mach", "Barrel cam roller center  R-Lambda-Z versus Machine Zero",
     4},
    {mnu_Barrel_Ctr_mach, "mnu_Barrel_Ctr_mach",
     "Barrel cam cutter center  R-Lambda-Z versus Machine Zero", 0},
    {mnu_Barrel_Surf_mach, "mnu_Barrel_Surf_mach",
     "Barrel cam surface R-Lambda-Z versus Machine Zero", 5},
    {mnu_Linear, "mnu_Linear", "Linear cam roller center R-Lambda-Z versus Cam Zero", 1},
    {mnu_Linear_surf, "mnu_Linear_surf", "Linear cam surface  R-Lambda-Z versus Cam Zero", 2},
};

const char* const Older_Layout_Question =
    "This will save in a format readable by an earlier version of \r"
    "Velmora and will lose some information unique to this version.\r\r"
    "Do you wish to proceed?";

const char* const Blank_Model =
    "The current model is blank.  There is nothing to export.  Use S-V-A-J and Sizecam buttons "
    "to calculate the model, then export";

// An export names its own file; the design keeps naming the design's file whatever happens
// inside the export, so File/Save can never write the design over an exported file.
class Design_Path_Keeper {
public:
    Design_Path_Keeper() : Path(DS.Data_Path), Name(DS.Model_Name) {}
    // Runs on every way out of the export, including an error thrown through it, so no exit path
    // has to restore the names itself.
    ~Design_Path_Keeper() {
        DS.Data_Path = Path;
        DS.Model_Name = Name;
    }
    // A copy would write the old names back a second time, at the end of its own lifetime.
    Design_Path_Keeper(const Design_Path_Keeper&) = delete;
    Design_Path_Keeper& operator=(const Design_Path_Keeper&) = delete;

private:
    std::string Path, Name;
};

// The export's save dialog; nothing when the model is blank (said so) or the user cancelled.
std::optional<std::string> Export_Path(const std::string& title, const std::string& filter,
                                       const std::string& initial_name) {
    // Tested before the dialog, so the user is not asked for a file name that could not be used.
    if (!DS.Calculated) {
        MsgBox(Blank_Model, vbOKOnly);
        return std::nullopt;
    }
    File_Dialog_Request request;
    request.Title = title;
    request.Filter = filter;
    request.Filter_Index = 1;
    request.Initial_Name = initial_name;
    request.Initial_Dir = DS.Data_Folder;
    request.Overwrite_Prompt = true;
    return Ui().Save_File_Dialog(request);
}

} // namespace

// The home screen is refreshed only if it exists, so showing a design never brings that screen
// into being.
void Show_Loaded_Design() {
    Input_Data_Screen().Show_Model();
    if (Home_Screen_Exists()) Home_Screen().Refresh();
}

// The result tells whether the file was read, not whether settling went well: loaded is set before
// Settle_Opened_Design runs, so an error there still returns true and the screens still show the
// new design.
bool Open_And_Settle(const std::string& path, const std::string& procedure) {
    bool loaded = false;
    Trap(procedure, [&] {
        Ui().Set_Hourglass(true);
        const Said opened = Open_Design_File(path);
        // Switched off before Shown, so that a message is not put up under the hourglass.
        Ui().Set_Hourglass(false);
        loaded = Shown(opened);
        // The home screen's refresh below follows the compensating cam that settling withdraws.
        if (loaded) Show(Settle_Opened_Design());
    });
    // Needed when Open_Design_File leaves by an error: the call inside the Trap body is then
    // skipped and the hourglass would stay on.
    Ui().Set_Hourglass(false);
    if (loaded) Show_Loaded_Design();
    return loaded;
}

// An empty string means no file was named and is passed over without a message. Unlike
// Open_Design, this path asks no question about the design in memory.
void Open_Clicked_File(const std::string& command_line) {
    if (command_line.empty()) return;
    Open_And_Settle(command_line, "Open_Clicked_File");
}

void frm_HomeScreen::Build_File_Menu() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnu_File");
    mnu_New = file->addAction("&New", QKeySequence("Ctrl+N"), this, [this] { New_Design(); });
    mnu_New->setObjectName("mnu_New");
    mnu_Open = file->addAction("&Open", QKeySequence("Ctrl+O"), this, [this] { Open_Design(); });
    mnu_Open->setObjectName("mnu_Open");
    file->addSeparator();
    mnu_Save = file->addAction("&Save", QKeySequence("Ctrl+S"), this, [this] { Save_Design(); });
    mnu_Save->setObjectName("mnu_Save");
    mnu_Saveas = file->addMenu("Save &as");
    mnu_Saveas->setObjectName("mnu_Saveas");
    // The size and the loop bound below must both match the number of rows in Save_Layouts.
    std::array<QAction*, 3> layouts{};
    for (int i = 0; i < 3; ++i) {
        const std::string caption = Save_Layouts[i].Caption;
        // The caption is captured as its own string because the lambda runs long after this loop
        // has ended; Save_Design_As finds the row again by it.
        layouts[i] = mnu_Saveas->addAction(Save_Layouts[i].Caption, this,
                                           [this, caption] { Save_Design_As(caption); });
        layouts[i]->setObjectName(Save_Layouts[i].Object);
    }
    mnu_plus = layouts[0];
    mnu_V8 = layouts[1];
    mnu_V7 = layouts[2];
    file->addSeparator();

    mnu_Import = file->addMenu("Import");
    mnu_Import->setObjectName("mnu_Import");
    mnu_profile_data =
        mnu_Import->addAction("Cam Profile Data", this, [this] { Open_Screen("frm_Import_data"); });
    mnu_profile_data->setObjectName("mnu_profile_data");

    mnu_Export = file->addMenu("&Export");
    mnu_Export->setObjectName("mnu_Export");
    mnu_Profile_List = mnu_Export->addMenu("Profile");
    mnu_Profile_List->setObjectName("mnu_Profile_List");
    for (const Profile_Item& item : Profile_Items) {
        // Kind 0 never reaches Make_Profile. Of its two rows, mnu_Cutter_mach gets the first
        // message and mnu_Barrel_Ctr_mach falls to the last branch.
        QAction* entry = mnu_Profile_List->addAction(item.Caption, this, [this, item] {
            if (item.Kind > 0) {
                Make_Profile(item.Kind);
            } else if (item.Entry == mnu_Cutter_mach) {
                MsgBox("This feature is not implemented because you should not start cutting "
                       "within a motion event. \r"
                       "Use the cutter centerline data referenced to the cam zero instead.",
                       vbOKOnly + vbInformation);
            } else {
                MsgBox("You should not start cutting a cam within a motion event at machine "
                       "zero. \r"
                       "Use the cutter center xy data referenced to the cam zero instead.",
                       vbOKOnly + vbInformation);
            }
        });
        entry->setObjectName(item.Object);
        // Stored by Entry, not by position, so rows can be reordered in the menu without upsetting
        // the visibility flags.
        mnu_Profile_Entries[item.Entry] = entry;
    }
    mnu_Spread = mnu_Export->addAction("&Spreadsheet", this, [this] { Export_Spreadsheet(); });
    mnu_Spread->setObjectName("mnu_Spread");
    mnu_Linkage_Data = mnu_Export->addMenu("Linkage Data");
    mnu_Linkage_Data->setObjectName("mnu_Linkage_Data");
    mnu_sva = mnu_Linkage_Data->addAction("S - V - A data", this, [this] {
        // Make_SVA_File takes no argument, so the choice travels in DS and must be set before the
        // call. It stays set afterwards, even if the export is cancelled.
        DS.SVA_Export_Kind = Sva_Export::Cam_Motion;
        Make_SVA_File();
    });
    mnu_sva->setObjectName("mnu_sva");
    mnu_xdot = mnu_Linkage_Data->addAction("X - Xdot - Xddot data", this, [this] {
        DS.SVA_Export_Kind = Sva_Export::Model_Response;
        Make_SVA_File();
    });
    mnu_xdot->setObjectName("mnu_xdot");
    file->addSeparator();
    mnu_Quit = file->addAction("&Quit", QKeySequence("Ctrl+Q"), this, [this] { Quit_Procedure(); });
    mnu_Quit->setObjectName("mnu_Quit");
}

void frm_HomeScreen::Apply_File_Menu(const Menu_States& m) {
    mnu_New->setEnabled(m.New);
    mnu_Save->setEnabled(m.Save);
    mnu_Saveas->setEnabled(m.Saveas);
    mnu_CalcFFT->setEnabled(m.CalcFFT);
    mnu_Export->setEnabled(m.Export);
    mnu_Linkage_Data->setEnabled(m.Linkage_Export);
    // These stay enabled in every state. The export items are still held back by their parent
    // menus, mnu_Export and mnu_Linkage_Data, which follow the flags above.
    for (QAction* a : {mnu_Open, mnu_Spread, mnu_sva, mnu_profile_data}) a->setEnabled(true);
    mnu_Profile_List->setEnabled(true);
    mnu_Import->setEnabled(true);
    // Profile items that do not apply are hidden, not greyed.
    for (int e = 0; e < Profile_Entry_Count; ++e)
        mnu_Profile_Entries[e]->setVisible(m.Profile_Shown[e]);
}

void frm_HomeScreen::Open_Design() {
    // Asked before the dialog opens; a refusal ends the command with nothing changed.
    if (!Design_May_Be_Replaced()) return;
    File_Dialog_Request request;
    request.Title = "Open a model";
    request.Filter = "Velmora (*.cam)|*.cam|All (*.*)|*.*|";
    request.Filter_Index = 1;
    request.Initial_Name = "*.cam";
    request.Initial_Dir = DS.Data_Folder;
    // The design in memory stays until a file has been chosen and read: Cancel, a missing file
    // or a refused one keep it.
    const std::optional<std::string> path = Ui().Open_File_Dialog(request);
    if (!path) return;
    Open_And_Settle(*path, "frm_Homescreen.Open");
    // Reached after a failed read as well, but not after Cancel.
    Activate();
}

// saved starts false and changes only when File_Save returns, so an error caught by Trap counts as
// not saved. Refresh runs either way.
bool frm_HomeScreen::Save_Design() {
    bool saved = false;
    Trap("frm_Homescreen.Save", [&] { saved = Shown(File_Save()); });
    Refresh();
    return saved;
}

// layout is a caption from Save_Layouts; text that matches no row saves in the current layout.
bool frm_HomeScreen::Save_Design_As(const std::string& layout) {
    const Save_Layout* chosen = &Save_Layouts[0];
    for (const Save_Layout& l : Save_Layouts)
        if (layout == l.Caption) chosen = &l;
    bool saved = false;
    Trap(chosen->Procedure, [&] {
        if (!chosen->Release) {
            saved = Shown(SaveAs(DS.Release));
            return;
        }
        // Answering No leaves only the lambda: saved is still false, and Refresh below still runs.
        if (MsgBox(Older_Layout_Question, vbYesNo + vbInformation) == vbNo) return;
        // The older release is the one the file's header carries; the program's own comes back
        // whatever the save does.
        struct Release_Keeper {
            std::string Kept = DS.Release;
            ~Release_Keeper() { DS.Release = Kept; }
        } keep;
        // Must follow the construction of keep, which copies the release in force. For the 8.x
        // row, DS.Release is "8" only while SaveAs runs.
        DS.Release = chosen->Release;
        saved = Shown(SaveAs(DS.Release));
    });
    Refresh();
    return saved;
}

void frm_HomeScreen::Make_Profile(int kind) {
    Trap("frm_Homescreen.Make_Profile", [&] {
        const auto path = Export_Path("Export Profile Data to a Text File", "(*.pts)|*.pts",
                                      DS.Model_Name + ".pts");
        if (!path) return;
        // Made after the path is known and before the export starts, so it captures the design's
        // own names. A model named cam1 is offered as cam1.pts and is still cam1 afterwards.
        Design_Path_Keeper keep;
        Show(Export_Profile(*path, kind));
    });
}

void frm_HomeScreen::Export_Spreadsheet() {
    Trap("frm_Homescreen.Export", [&] {
        const auto path =
            Export_Path("Export All Data to a Text File", "(*.txt)|*.txt", DS.Model_Name + ".txt");
        if (!path) return;
        Design_Path_Keeper keep;
        Show(Export_All_Data(*path));
    });
}

void frm_HomeScreen::Make_SVA_File() {
    Trap("Make_SVA_File", [&] {
        // Comes before the blank-model test in Export_Path, so a translating design gets this
        // message whether or not it has been calculated.
        if (DS.Translating) {
            MsgBox("This feature is intended for oscillating follower systems only.\r\n",
                   vbOKOnly + vbInformation);
            return;
        }
        // Only the last digit goes into the name: with model cam1 and kind number 4 the offer is
        // cam1_4bar.sva. to_string never returns an empty string, so back() is valid.
        const std::string links = std::to_string(Kind_Number(DS.Links));
        const auto path = Export_Path("Export SVA Data to a Text File", "(*.sva)|*.sva",
                                      DS.Model_Name + "_" + links.back() + "bar.sva");
        if (!path) return;
        Design_Path_Keeper keep;
        Show(Export_SVA(*path));
    });
}

} // namespace velmora
