// The design state's own start: the global DS, array sizing of the results table, colours, the
// unit-dependent defaults and the result levels. What brings every subsystem to its start is in
// design/initialize.h.
#pragma once

#include "state/vb_array.h"

#include <string>

namespace velmora {

void Init_Common(float screen_width, float screen_height);
void Set_Max_Variables();
void Dimension_Arrays(int max_cols, int num_points);
// The B-spline work table (0..4, 0..40, 0..Num_Points), 2.4 MB at the finest step: made, all
// zeros, only when a B-spline segment or an old file's constraints need it, and dropped again by
// Dimension_Arrays.
VB_Array3<float>& Spline_Work_Table();
void Set_Colors();

void Reset_Status_Flags();

void Default_Small_Lengths(float factor);
void Default_Rise(float value);
void Default_Prime_Radius(float value);
void Default_Offset(float value);

// The home screen, its menus and every status strip follow the result levels: these tell the
// screens through the user-interface port.
void Set_Homeform_Buttons();
void Menu_Update();
void Update_Status();

// Today's date and the time as the design stamps them ("12-17-2026", "02:46:05").
std::string Today_Text();
std::string Now_Text();

} // namespace velmora
