// Fixed-layout text tables for other screens: the boundary conditions and polynomial of a
// segment (screen and printer), the boundary values at the segment interfaces, and the sizing
// summary of pressure-angle and curvature extremes.
#pragma once

#include "plots/canvas.h"
#include "plots/printed_table.h"

#include <array>
#include <string>
#include <vector>

namespace velmora {

// Clears the picture box and prints the lines from its top-left corner.
void Print_Lines(Canvas& pict, const std::vector<std::string>& lines);

// The texts beside the tables of a segment: the title box and the segment's number, start angle,
// beta and end angle.
struct Polytable_Labels {
    std::string Header;
    std::array<std::string, 4> Segment;
};
// The two tables of segment Seg into pict0 and pict1; gives the texts beside them.
Polytable_Labels Polytable_Form(Canvas& pict0, Canvas& pict1);
void Polytable_Printer(Text_Printer& printer);
void Namedate_Print(Text_Printer& printer);
void Print_Segment_Data(Text_Printer& printer);
void Continuity_Form(Canvas& pct_Continuity);
void PrintPressMax(Canvas& pct_Pang, Canvas& pct_Radcurv);

} // namespace velmora
