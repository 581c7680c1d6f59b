// The measured-profile import as a work flow: load and activation of the import screen, Import
// Data (read, check, then replace the design), Fit Functions (spline, Fourier series or smoothed
// spline), Save Functions (the fit into the S-V-A-J columns in the table's time base), Next and
// Back. The screen shows DS.Import_data and calls these; nothing here needs it.
#pragma once

#include <string>

namespace velmora {

void Import_Form_Load();
void Import_Form_Activate();

// Import Data: the open dialog, then Import_Profile. False when cancelled or refused.
bool cmd_Import_Click();
// Reads path completely; only a good file starts a new design (keeping the chosen angle step,
// raised when the point count needs it) and becomes the import. False, the design untouched,
// for a file that is refused.
bool Import_Profile(const std::string& path);
// Fit Functions: true when the chosen fit succeeded (Save Functions is offered only then).
bool cmd_Calc_Click();
// Save Functions: the fit becomes Cam_Data columns 0 to 4. False when the user stopped.
bool cmd_Save_Functions_Click();
// Next: the saved import becomes the calculated design. False when nothing was saved.
bool cmd_Done_Click();
// Back: the import is discarded.
void cmd_Cancel_Click();

// The angle step of the step list's text under Number_Format. An unknown text is replaced by the
// 1-degree entry, with the message.
float List_Step(std::string& list_text);
// Applies the list's step: Deltatheta, Num_Points, Plot_Step and a new, empty results table.
void Read_Step();
void Read_Method();
void Read_Coord_Option();

} // namespace velmora
