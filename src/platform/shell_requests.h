// What a screen asks of the program's shell (the home screen, its menus and the work flow),
// declared here so that no screen includes a shell header: the shell defines them
// (shell/shell_requests.cpp), and a screen only ever sees these few requests.
#pragma once

#include <QString>

#include <string>

class QDialog;

namespace velmora {

// The built screen of that name, created on first use; nullptr when only its frame exists.
QDialog* Built_Screen(const QString& name);

// Opens a screen of the work flow by its name, as the home screen's buttons do.
void Open_Work_Screen(const QString& name);
// File > Save As in that layout ("Velmora 9.x"); true when the design was written.
bool Save_Design_In_Layout(const std::string& layout);
// Before a design is replaced: true when nothing unsaved would be lost, or the user let it go or
// saved it; a compensating cam in memory unsaved is asked about first. True without a home screen.
bool Design_May_Be_Replaced();
// The same with the reset question alone, before an example replaces the design.
bool Reset_Confirmed();
// Asked before the design is converted to another unit system; true to go on.
bool Units_Change_Confirmed();
// The home screen's model and stress buttons, open once forces are computed.
void Enable_Model_And_Stress_Buttons();

} // namespace velmora
