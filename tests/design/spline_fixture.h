// A motion program around one B-spline segment for the knot editor's tests: a dwell from 0 to 90,
// the spline from 90 to 180 rising from 0 to 1 with zero velocity and acceleration at both ends
// (six conditions), and a dwell at 1 to 360; the conditions collected as the condition screen
// leaves them. Per-radian derivatives at one degree a step.
#pragma once

#include "engine/engine_fixture.h"
#include "support/shown.h"

#include "engine/bspline_segments.h"
#include "engine/poly_segments.h"
#include "plots/picture_plot_screen.h"
#include "plots/recording_canvas.h"
#include "state/design_state.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

using namespace velmora;

class Spline_Screen_Test : public Engine_Test {
protected:
    static constexpr int Spline_Seg = 2;

    void SetUp() override {
        Engine_Test::SetUp();
        Use_Step(1);
        Use_Speed(3, 1);
        Lay_Out({{"D", "DW", 90, 0}, {"S", "BS", 90, 0}, {"D", "DW", 180, 1}});
        Collect({{0, 0, "0"}, {0, 1, "0"}, {0, 2, "0"}, {9, 0, "1"}, {9, 1, "0"}, {9, 2, "0"}});
    }

    // Condition texts of the spline segment as (row, order, text), interior angles as (row, text).
    void Collect(const std::vector<std::tuple<int, int, std::string>>& conditions,
                 const std::vector<std::pair<int, std::string>>& angles = {}) {
        VB_Array2<std::string>* column[] = {&DS.S_boundary_cond, &DS.V_boundary_cond,
                                            &DS.A_boundary_cond, &DS.J_boundary_cond, &DS.Pbound};
        for (auto* texts : column) texts->Clear();
        DS.T_boundary_cond.Clear();
        for (const auto& [row, order, text] : conditions) (*column[order])(Spline_Seg, row) = text;
        for (const auto& [row, text] : angles) DS.T_boundary_cond(Spline_Seg, row) = text;
        DS.Seg = Spline_Seg;
        DS.Lift = 1;
        DS.Num_Conds = static_cast<int>(conditions.size());
        DS.Seg_Num_Conds[Spline_Seg] = DS.Num_Conds;
        DS.No_of_Conditions[Spline_Seg] = std::to_string(DS.Num_Conds);
        Show(Poly_Bounds_Setup(DS, DS.Seg));
        ASSERT_TRUE(DS.Bounds_Solved);
    }

    // The spline of the given order on even knots, computed; returns the solve's flag.
    int Spline(int order) {
        DS.Orders[Spline_Seg] = order;
        DS.Number_of_Knots[Spline_Seg] = order + DS.Num_Conds;
        DS.Interior_Knots[Spline_Seg] = DS.Num_Conds - order;
        New_Spline(DS, DS.Seg);
        return Shown_Result(CalcSplines(DS, DS.Seg)).Failing_Column;
    }

    // Four recording pictures in a plot-screen model.
    struct Recorded_Plots {
        std::array<Recording_Canvas, 4> Pictures;
        Picture_Plot_Screen Screen;
        Recorded_Plots() {
            for (auto& p : Pictures) Screen.pct_Plot.push_back(&p);
            Screen.Resize_Labels(4);
        }
    };
};
