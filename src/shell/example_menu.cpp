// The home screen's Examples menu: each item starts a new design (after the save question a
// changed design gets), builds the example, and ExampleDone sizes it, computes its dynamics and
// opens the draw-cam screen.
#include "shell/frm_home_screen.h"

#include "design/calculate.h"
#include "design/examples.h"
#include "design/initialize.h"
#include "engine/screen_sync.h"
#include "platform/screen_placement.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace velmora {

namespace {

// Menu order of the nine example items and the list index each drives.
struct Example_Item {
    const char* Caption;
    const char* Name;
    int List_Index;
};
const std::array<Example_Item, 9> Example_Menu = {{
    {"&Single Dwell - Offset Translating Follower", "mnu_SingleDwell", 0},
    {"Single Dwell - F&lat-Faced Follower", "mnu_Flat", 2},
    {"&Double Dwell - Translating Follower", "mnu_DoubleDwell", 1},
    {"Double Dwell - &Oscillating Follower", "mnu_Oscillate", 4},
    {"&Four Dwell - Translating Follower", "mnu_FourDwell", 3},
    {"Double Dwell - Fourbar Linkage", "mnu_Fourbar", 5},
    {"Double Dwell - Fourbar Slider", "mnu_Fourslide", 6},
    {"Double Dwell - Sixbar Linkage", "mnu_Sixbar", 7},
    {"Double Dwell - Sixbar Slider", "mnu_Sixslide", 8},
}};

} // namespace

void frm_HomeScreen::Build_Examples_Menu() {
    mnu_Examples = menuBar()->addMenu("&Examples");
    mnu_Examples->setObjectName("mnu_Examples");
    for (const Example_Item& item : Example_Menu) {
        const int index = item.List_Index;
        Example_Items[index] =
            mnu_Examples->addAction(item.Caption, this, [this, index] { Run_Example(index); });
        Example_Items[index]->setObjectName(item.Name);
    }
}

void frm_HomeScreen::Run_Example(int list_index) {
    if (list_index < 0 || list_index >= Num_Examples) return;
    if (!Compcam_Check() || !Confirm_Discard(Reset_Save_Question)) return;
    Start_New_Design();
    DS.Example_Picked = true;
    DS.InputData.cmb_Examples_Index = list_index;
    DS.InputData.cmb_Examples = Example_Names[list_index];
    if (Build_Example(list_index)) {
        DS.Example_Loaded = true;
        Put_Input_Data();
        PlaceOmega();
        Unit_Picked(DS.WhichUnit);
        ExampleDone();
    }
    DS.Example_Picked = false;
}

// A result level is set only for a step that completed: a sizing or dynamics run refused on the
// way leaves the levels the design truly has, so no button offers results that do not exist.
void frm_HomeScreen::ExampleDone() {
    Trap("ExampleDone", [&] {
        Show(Calculate_Built_Design().Notices);
        Update_Sizecam();
        Refresh();
        if (cmd_Plot->isVisible()) cmd_Plot->setFocus();
        if (!DS.Starting_Up) Open_Screen("frm_Animate");
    });
}

} // namespace velmora
