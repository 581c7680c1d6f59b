// A fresh design state set up for engine tests: a chosen angle step, time base and shaft speed,
// and a one-call way to lay out a motion program and compute it.
#pragma once

#include "engine/program_codes.h"
#include "engine/segment_driver.h"
#include "state/initialize.h"
#include "support/fresh_state.h"

#include <string>
#include <vector>

using namespace velmora;

struct Segment_Spec {
    std::string Letter; // "R", "F", "D", "P", "S"
    std::string Code;   // two-letter program code
    float Beta;         // degrees
    float Lift;         // Total_Displacement
    float Base = 0;     // Base_Shift
};

class Engine_Test : public Fresh_State {
protected:
    void Use_Step(float step) {
        DS.Deltatheta = step;
        DS.Num_Points = static_cast<int>(360 / step + 0.5f);
        Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    }
    void Use_Speed(int time_base, float omega) {
        DS.Time_Base = time_base;
        DS.Omega = omega;
        Omega_Powers();
    }
    // Lays out the program: record fields, start angles; computes nothing.
    void Lay_Out(const std::vector<Segment_Spec>& segments) {
        DS.Num_Segments = static_cast<int>(segments.size());
        for (int i = 1; i <= DS.Num_Segments; ++i) {
            const Segment_Spec& s = segments[i - 1];
            DS.Rise_Fall_Dwell[i] = Motion_Kind_Of(s.Letter).value();
            Apply_Program(DS, i, Program_Entry_Of(s.Code));
            DS.Beta_Deg[i] = s.Beta;
            DS.Beta_Rad[i] = static_cast<float>(s.Beta / 57.29577950560105);
            DS.Total_Displacement[i] = s.Lift;
            DS.Base_Shift[i] = s.Base;
        }
        Segment_Start_Angles();
    }
    // Computes segment i as the Calc button does.
    bool Calc(int i) {
        DS.Seg = i;
        DS.Lift = DS.Total_Displacement[i];
        return Shown(Calc_Segment(i));
    }
    void Calc_All() {
        for (int i = 1; i <= DS.Num_Segments; ++i) Calc(i);
    }
    float Cell(int column, int row) const { return DS.Cam_Data(column, row); }
};
