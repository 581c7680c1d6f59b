// Test fixture: a freshly started design state (Main's values, Initialize, the unit labels and
// decimals) with a scripted user-interface port that records every box.
#pragma once

#include "design/initialize.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/program_hooks.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <gtest/gtest.h>

using namespace velmora;

class Fresh_State : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Design_State_For_Test();
        Main_Values();
        DS.Keep_Step = false;
        Initialize();
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Set_Unit_Decimals(DS.WhichUnit);
        Set_Colors();
        Port->Boxes.clear();
        Port->Results_Changed_Count = 0;
    }
    void TearDown() override {
        Reset_Design_State_For_Test();
        Reset_Program_Hooks();
    }
    Scoped_Scripted_Ui Port;
};
