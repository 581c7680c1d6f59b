// The window captions of the screens: the title line, then the screen's name from the two
// caption tables. Every screen captions itself through Screen_Caption.
#pragma once

#include <QString>

#include <vector>

namespace velmora {

// One screen of the caption tables: its name and the text its caption carries after the title
// line (empty for the screens captioned with the title line alone).
struct Caption_Entry {
    const char* Name;
    const char* Tail;
};

// The first table (Set_Form_Captions), then the second (Update_Form_Titles), in their order.
const std::vector<Caption_Entry>& Form_Caption_Table();
const std::vector<Caption_Entry>& Form_Title_Table();

// The caption of the screen with that name: the title line alone when the tables give no name.
QString Screen_Caption(const QString& name);

} // namespace velmora
