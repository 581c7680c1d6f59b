// The printed table shown on screen: the data grid screen's model (grid, header, cam data
// labels) and the routines that prepare and fill it.
#pragma once

#include "plots/form_data.h"
#include "plots/grid_port.h"

#include <functional>
#include <string>

namespace velmora {

struct Print_Data_Screen {
    Grid_Port* grd_Data = nullptr;
    std::string lbl_Header;
    Cam_Data_Labels Data;
    // Shows the screen modally (the Qt screen installs it); Print_cam_data calls it for OutputDest
    // 0.
    std::function<void()> Show_Modal;
};

void Print_cam_data(Print_Data_Screen& frm);
void Print_to_Form(Print_Data_Screen& frm);

} // namespace velmora
