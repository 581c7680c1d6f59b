// The title line and the window caption of every screen: Plus_or_Minus builds the title line at
// start-up, Update_Form_Titles and Set_Form_Captions put it (with each screen's name) on every
// screen made so far, in the order of the two caption tables; a screen made later captions itself.
#pragma once

#include "platform/screen_caption.h"

class QWidget;

namespace velmora {

// The screen of the caption tables with that name, created hidden when it does not exist yet.
QWidget* Captioned_Screen(const QString& name);

// Builds Program_Title from the program name and the version texts, then Update_Form_Titles.
void Plus_or_Minus();
// Set_Form_Captions, then the captions of the second table.
void Update_Form_Titles();
// The captions of the first table.
void Set_Form_Captions();

} // namespace velmora
