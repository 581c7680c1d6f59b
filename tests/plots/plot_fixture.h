// A fresh design with a closed-form motion in the results table, and a stacked-plot screen whose
// plots draw on recording surfaces, for the plot and table tests.
#pragma once

#include "support/fresh_state.h"

#include "plots/picture_plot_screen.h"
#include "plots/recording_canvas.h"
#include "state/constants.h"

#include <cmath>
#include <memory>
#include <vector>

using namespace velmora;

class Plot_Fixture : public Fresh_State {
protected:
    void SetUp() override {
        Fresh_State::SetUp();
        // The names the tests read, in case the start-up tables are not filled yet.
        const char* names[] = {"", "Displcmnt", "Velocity", "Accel", "Jerk *E3", "Phi", "Rho"};
        for (int k = 1; k <= 6; ++k)
            if (DS.Plot_Names[k].empty()) DS.Plot_Names[k] = names[k];
        if (DS.Plot_Names[20].empty()) DS.Plot_Names[20] = "Mag FFT";
        if (DS.Plot_Names[31].empty()) DS.Plot_Names[31] = "X dot";
    }
    // One 360-degree cycle of S = 10 sin(theta) with its exact derivatives per degree, in two
    // segments of 180 degrees, at the given step.
    void Fill_Sine(float step = 1.0f) {
        DS.Deltatheta = step;
        DS.Num_Points = static_cast<int>(360 / step);
        DS.Cam_Data.ReDim(0, DS.Max_Cols, 0, DS.Num_Points);
        for (int i = 0; i <= DS.Num_Points; ++i) {
            const double th = i * step, a = th * Deg_To_Rad;
            DS.Cam_Data(0, i) = static_cast<float>(th);
            DS.Cam_Data(1, i) = static_cast<float>(10 * std::sin(a));
            DS.Cam_Data(2, i) = static_cast<float>(10 * std::cos(a));
            DS.Cam_Data(3, i) = static_cast<float>(-10 * std::sin(a));
            DS.Cam_Data(4, i) = static_cast<float>(-10 * std::cos(a));
        }
        DS.Num_Segments = 2;
        DS.Shift[1] = 0, DS.Gamma[1] = 180, DS.Shift[2] = 180, DS.Gamma[2] = 360;
        for (int s = 1; s <= 2; ++s)
            for (int e = 1; e <= 2; ++e) {
                const double a = (e == 1 ? DS.Shift[s] : DS.Gamma[s]) * Deg_To_Rad;
                DS.Firstlast(s, e, 0) = static_cast<float>(10 * std::sin(a));
                DS.Firstlast(s, e, 1) = static_cast<float>(10 * std::cos(a));
            }
        DS.Calculated = true;
    }
    // Pictures of w x h pixels (the default is the two-plot window's picture).
    void Make_Screen(int plots, int w = 690, int h = 360) {
        Canvases.clear();
        Screen.pct_Plot.clear();
        for (int i = 0; i < plots; ++i) {
            Canvases.push_back(std::make_unique<Recording_Canvas>(w, h));
            Screen.pct_Plot.push_back(Canvases.back().get());
        }
        Screen.Resize_Labels(plots);
    }
    Recording_Canvas& Pict(int i) { return *Canvases[static_cast<size_t>(i)]; }
    void Slots(int a, int b, int c = 3, int d = 4) {
        DS.Plot_Slot_Codes = {0, a, b, c, d};
        DS.Plot_Var_Index = {0, a - 1, b - 1, c - 1, d - 1};
    }

    Picture_Plot_Screen Screen;
    std::vector<std::unique_ptr<Recording_Canvas>> Canvases;
};
