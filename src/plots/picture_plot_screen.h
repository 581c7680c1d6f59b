// What the stacked picture-box plot routines write on a plot window: one surface and one set of
// label texts per plot, the header and the cam data labels. The Qt windows show this model.
#pragma once

#include "plots/canvas.h"
#include "plots/form_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct Picture_Plot_Screen {
    std::vector<Canvas*> pct_Plot;
    std::vector<std::string> pnl_LeftTitle, pnl_Units, pnl_Ymax, pnl_Ymin, pnl_Xmin, pnl_X1, pnl_X2,
        pnl_X3, pnl_Xmax, pnl_BottomTitle, lbl_Min, lbl_Max, lbl_Peak;
    std::string lbl_Header;
    Cam_Data_Labels Data;
    // Colour of the +peak, 0 and -peak numbers: red in colour mode, black in grey mode.
    int32_t Label_Color = 255;

    // Gives every label array plots entries; the surfaces are the caller's.
    void Resize_Labels(int plots) {
        for (auto* v :
             {&pnl_LeftTitle, &pnl_Units, &pnl_Ymax, &pnl_Ymin, &pnl_Xmin, &pnl_X1, &pnl_X2,
              &pnl_X3, &pnl_Xmax, &pnl_BottomTitle, &lbl_Min, &lbl_Max, &lbl_Peak})
            v->resize(static_cast<size_t>(plots));
    }
    // The surface of plot index; a missing one is failure 9.
    Canvas& Plot(int index) const;
};

} // namespace velmora
