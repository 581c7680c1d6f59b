// The measured-profile import as a work flow: load and activation of the import screen, Import
// Data (read, check, then replace the design), Fit Functions (spline, Fourier series or smoothed
// spline), Save Functions (the fit into the S-V-A-J columns in the table's time base), Next and
// Back. The screen shows DS.Import_data and calls these, and shows what they say; nothing here
// needs it.
#pragma once

#include "state/notice.h"

#include <string>

namespace velmora {

void Import_Form_Load();
void Import_Form_Activate();

// Import Data: the open dialog, then Import_Profile. Not Ok when cancelled or refused.
Said cmd_Import_Click();
// Reads path completely; only a good file starts a new design (keeping the chosen angle step,
// raised when the point count needs it) and becomes the import. Not Ok, the design untouched,
// for a file that is refused. The boxes of the read and of the import come back in order.
Said Import_Profile(const std::string& path);
// Fit Functions: Ok when the chosen fit succeeded (Save Functions is offered only then).
Said cmd_Calc_Click();
// Save Functions: the fit becomes Cam_Data columns 0 to 4. Not Ok when the speed was refused or
// the rates do not fit the table. The reminders to type the speed and the prime radius are the
// screen's, asked before it calls this.
Said cmd_Save_Functions_Click();
// Next: the saved import becomes the calculated design. False when nothing was saved.
bool cmd_Done_Click();
// Back: the import is discarded.
void cmd_Cancel_Click();

// The angle step of the step list's text under Number_Format. An unknown text is replaced by the
// 1-degree entry, and said says so.
float List_Step(std::string& list_text, Said& said);
// Applies the list's step: Deltatheta, Num_Points, Plot_Step and a new, empty results table.
Said Read_Step();
void Read_Method();
void Read_Coord_Option();

} // namespace velmora
