// Save As and File/Save. The path, name and saved mark change only after the file is complete
// on disk, so a failed save never points the design at a broken file or marks it saved.
#include "files/save_as.h"

#include "files/design_file.h"
#include "files/saved_mark.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/result_levels.h"
#include "state/ui_port.h"

namespace velmora {

std::string Design_Folder() {
    const std::string& path = DS.Data_Path;
    const auto slash = path.find_last_of('/');
    if (path.empty() || slash == std::string::npos) return DS.Data_Folder;
    return path.substr(0, slash + 1);
}

Said SaveAs(const std::string& version) {
    File_Dialog_Request request;
    request.Title = "Save the Model";
    request.Filter = "(*.cam)|*.cam";
    request.Filter_Index = 1;
    request.Initial_Name = DS.Model_Name + ".cam";
    request.Initial_Dir = Design_Folder();
    request.Overwrite_Prompt = true;
    const std::optional<std::string> chosen = Ui().Save_File_Dialog(request);
    if (!chosen) return {false, {}};
    Said written = Write_Design_File(*chosen, version);
    if (!written) return written;
    DS.Data_Path = *chosen;
    DS.Model_Name = StripFilename(DS.Data_Path);
    Mark_Design_Saved();
    return written;
}

Said File_Save() {
    if (!Design_Is_Saved()) return SaveAs(DS.Release);
    Said written = Write_Design_File(DS.Data_Path, DS.Release);
    if (written) Mark_Design_Saved();
    Update_Status();
    return written;
}

} // namespace velmora
