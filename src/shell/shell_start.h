// Start-up of the program with its screens: the design state, the preferences, the title line,
// the home screen and the title screen, and a design file named on the command line.
#pragma once

namespace velmora {

class Qt_Ui_Port;

// Runs the start-up steps; false when a step failed (already reported).
bool Start_Program(Qt_Ui_Port* port, int argc, char** argv);
// The title screen, shown first; its Start button shows the home screen.
void Show_Title_Screen();

} // namespace velmora
