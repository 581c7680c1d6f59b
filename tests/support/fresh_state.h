// Test fixture: a freshly started design state (Main's values, then Initialize) with a scripted
// user-interface port that records every box.
#pragma once

#include "state/design_state.h"
#include "state/initialize.h"
#include "state/ui_port.h"

#include <gtest/gtest.h>

class Fresh_State : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Design_State_For_Test();
        Main_Values();
        DS.Keep_Step = false;
        Initialize();
        Set_Colors();
        Port->Boxes.clear();
        Port->Results_Changed_Count = 0;
    }
    void TearDown() override { Reset_Design_State_For_Test(); }
    Scoped_Scripted_Ui Port;
};
