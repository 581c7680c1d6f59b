// The motion program engine at the finest step (0.125 degree, 2881 rows): a 20-segment program
// that uses every named law, and the polynomial and B-spline segment writers.
#include "design/initialize.h"
#include "engine/bspline_segments.h"
#include "engine/poly_segments.h"
#include "engine/program_codes.h"
#include "engine/segment_driver.h"
#include "state/design_state.h"
#include "state/initialize.h"

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {
void Finest_Step_Design() {
    Main_Values();
    Initialize();
    // 360 / 0.125 = 2880 steps, rows 0 to 2880. Step and row count must agree and be in place
    // before Dimension_Arrays sizes the table from them.
    DS.Deltatheta = 0.125f;
    DS.Num_Points = 2880;
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    DS.Time_Base = 1;
    DS.Omega = 15;
    // Takes no argument and works on the design state, so Omega has to be set first.
    Omega_Powers();
}

void Lay_Out_Segment(int seg, Motion_Kind kind, const char* code, float beta, float lift) {
    DS.Rise_Fall_Dwell[seg] = kind;
    Apply_Program(DS, seg, Program_Entry_Of(code));
    DS.Beta_Deg[seg] = beta;
    // Keeps the width in radians in step with the one in degrees: 18 degrees gives about 0.31416.
    // Change both together.
    DS.Beta_Rad[seg] = static_cast<float>(beta / 57.29577950560105);
    DS.Total_Displacement[seg] = lift;
    DS.Base_Shift[seg] = 0;
}
// A half-cycle segment of the given kind, then a dwell; its conditions rise from 0 to 1 at rest.
void Half_Cycle_Rise_Conditions(Motion_Kind kind, const char* code) {
    Finest_Step_Design();
    DS.Num_Segments = 2;
    // The lift is passed as 0 because the rise is given by the boundary conditions below, not by a
    // total displacement.
    Lay_Out_Segment(1, kind, code, 180, 0);
    Lay_Out_Segment(2, Motion_Kind::Dwell, "DW", 180, 0);
    Segment_Start_Angles();
    // Row 0 holds the start of the segment and row 9 its end. Displacement, velocity and
    // acceleration at both give six conditions; the B-spline bench adds its interior points in
    // rows between them.
    DS.S_boundary_cond(1, 0) = '0';
    DS.S_boundary_cond(1, 9) = '1';
    for (int row : {0, 9}) DS.V_boundary_cond(1, row) = DS.A_boundary_cond(1, row) = '0';
}
} // namespace

static void Every_Law_Program_20_Segments(benchmark::State& state) {
    Finest_Step_Design();
    const char* codes[20] = {"SF", "S1", "CF", "C1", "C2", "MS", "MT", "DH", "DW", "45",
                             "56", "67", "11", "BD", "BE", "DU", "ST", "TH", "FR", "GU"};
    DS.Num_Segments = 20;
    // Both letters are tested because DH and DU also begin with D but are motions. Odd segments
    // rise and even ones fall, except segment 9, the dwell. Twenty widths of 18 degrees fill the
    // 360.
    for (int s = 1; s <= 20; ++s)
        Lay_Out_Segment(s,
                        codes[s - 1][0] == 'D' && codes[s - 1][1] == 'W'
                            ? Motion_Kind::Dwell
                            : (s % 2 ? Motion_Kind::Rise : Motion_Kind::Fall),
                        codes[s - 1], 18, 1);
    Segment_Start_Angles();
    for (auto _ : state) {
        for (int s = 1; s <= 20; ++s) {
            // Seg and Lift are shared state that must match the segment before each call. Unlike
            // Product_Segments in the chain bench, no Held_Spread covers the loop, so any spread
            // work done per segment is part of the time.
            DS.Seg = s;
            DS.Lift = DS.Total_Displacement[s];
            static_cast<void>(Calc_Segment(s));
        }
        benchmark::DoNotOptimize(DS.Cam_Data(1, 2880));
    }
}
BENCHMARK(Every_Law_Program_20_Segments)->Unit(benchmark::kMicrosecond);

// One polynomial segment of six conditions over 180 degrees (1441 rows), solved and evaluated.
static void Polynomial_Segment_Six_Conditions(benchmark::State& state) {
    Half_Cycle_Rise_Conditions(Motion_Kind::Polynomial, "PO");
    // Three conditions at each of the two ends; the count is held as text.
    DS.No_of_Conditions[1] = " 6";
    for (auto _ : state) benchmark::DoNotOptimize(Solve_Polynomial_Segment(DS, 1));
}
BENCHMARK(Polynomial_Segment_Six_Conditions)->Unit(benchmark::kMicrosecond);

// One B-spline segment of eight conditions, order 5, over 180 degrees (1441 rows).
static void B_Spline_Segment_Eight_Conditions(benchmark::State& state) {
    Half_Cycle_Rise_Conditions(Motion_Kind::Spline, "BS");
    // Two interior displacements, at 60 and 120 of the 180 degrees, raise the six end conditions
    // to the eight set in Num_Conds.
    DS.T_boundary_cond(1, 3) = "60";
    DS.T_boundary_cond(1, 6) = "120";
    DS.S_boundary_cond(1, 3) = "0.3";
    DS.S_boundary_cond(1, 6) = "0.8";
    DS.Seg = 1;
    DS.Num_Conds = 8;
    static_cast<void>(Poly_Bounds_Setup(DS, DS.Seg));
    DS.Orders[1] = 5;
    // Knots are conditions plus order, 8 + 5 = 13; taking five for each end leaves 13 - 2 * 5 = 3
    // interior ones. A change of order or conditions must carry through to both counts.
    DS.Number_of_Knots[1] = 13;
    DS.Interior_Knots[1] = 3;
    New_Spline(DS, DS.Seg);
    // The bounds and knots are prepared once above, so only CalcSplines is timed.
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcSplines(DS, DS.Seg).Failing_Column);
    }
}
BENCHMARK(B_Spline_Segment_Eight_Conditions)->Unit(benchmark::kMicrosecond);
