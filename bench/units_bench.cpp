// Unit conversion of a full design: 20 translating segments with start, end and ten rows of
// boundary-condition texts each, and every dimensioned value; one millimetre-inch round trip.
#include "design/initialize.h"
#include "design/units.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/units.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace velmora;

// Fills the design once, then times conversions that feed on each other: the texts and values one
// pass leaves are the input of the next, so each pass has to end in unit 5, which its first
// conversion takes as the source.
static void Convert_Units_Full_Design_Round_Trip(benchmark::State& state) {
    Reset_Design_State_For_Test();
    Main_Values();
    Initialize();
    Set_Unit_Decimals(DS.WhichUnit);
    DS.Num_Segments = 20;
    for (int seg = 1; seg <= 20; ++seg) {
        DS.Seg_Low_Text[seg] = std::to_string(seg * 1.25);
        DS.Seg_High_Text[seg] = std::to_string(seg * 1.25 + 1.25);
        // Ten rows in five tables for 20 segments make 1,000 texts; segment 2, row 3 holds 3 *
        // 12.7 + 2 = 40.1, written with six decimals.
        for (int row = 0; row <= 9; ++row)
            for (auto* texts : {&DS.S_boundary_cond, &DS.V_boundary_cond, &DS.A_boundary_cond,
                                &DS.J_boundary_cond, &DS.Pbound})
                (*texts)(seg, row) = std::to_string(row * 12.7 + seg);
    }
    for (int i = 2; i <= 6; ++i) {
        DS.Mass_of_link[i] = 0.5f * i;
        DS.CG_of_link(i, 0) = 10.0f * i;
        DS.Inertia_of_link[i] = 0.01f * i;
        DS.Stiffness_of_link[i] = 1000.0f * i;
    }
    for (auto _ : state) {
        // The target unit's decimals are set ahead of each conversion.
        Set_Unit_Decimals(1);
        Convert_Units(5, 1);
        Set_Unit_Decimals(5);
        Convert_Units(1, 5);
        benchmark::DoNotOptimize(DS.Seg_High_Text[20].data());
    }
}
BENCHMARK(Convert_Units_Full_Design_Round_Trip)->Unit(benchmark::kMicrosecond);
