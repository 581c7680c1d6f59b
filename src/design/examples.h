// The nine built-in example designs: four builders fill the motion program, the cam, follower and
// linkage settings with fixed values and compute every segment (S, V, A, J), and Build_Example
// adds the settings each example's callers make around its builder. Sizing and dynamics follow
// in the callers.
#pragma once

#include <array>

namespace velmora {

constexpr int Num_Examples = 9;
// The example list, in list order: the index selects the example everywhere.
extern const std::array<const char*, Num_Examples> Example_Names;

// Shift_Angle, Follower_Angle and Keyway_Clockangle back to 0: the first step of every builder.
void Reset_Start_Angles();

void Example_Single_Dwell();
void Example_Double_Dwell();
void Example_Four_Dwell();
// Switches the design to in-lb-s; reads Fourbar_Slider and Sixbar_Slider for the linkage values.
void Example_Oscillating_Dwell();

// Example `index` of the list on a design the caller has just reset: the linkage choice before
// the builder, the builder, the flat-faced follower after it, and for the examples that switch to
// in-lb-s the unit labels and decimals of that system. False, with nothing built, for an index
// outside the list.
bool Build_Example(int index);
// The examples from "4-bar Linkage" on drive a linkage: theirs stands once the cam is sized.
constexpr bool Example_Has_Linkage(int index) {
    return index >= 5 && index < Num_Examples;
}

} // namespace velmora
