// Save As and File/Save of the design: the save dialog, the layout chosen by version ("7.2" the
// 7.2 layout, any other the current one, whose header carries Release), and the design's path.
#pragma once

#include "state/notice.h"

#include <string>

namespace velmora {

// Asks for a file name and writes the design there. Cancel changes nothing. After a successful
// write Data_Path is the chosen file, Model_Name its title and File_Saved is set; a failed write
// is reported, keeps any earlier file and leaves all three as they were. Ok when written, with
// the success message to show.
Said SaveAs(const std::string& version);
// The folder a save dialog opens in: the one of the design's own file once it has one (opened or
// saved), else the data folder.
std::string Design_Folder();
// File/Save: writes the design's own file in the current layout when it has one (File_Saved),
// else Save As. Ok when written, with the success message to show.
Said File_Save();

} // namespace velmora
