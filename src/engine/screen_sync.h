// Showing the design on the screens' input models: the size-cam screen's options and boxes, and
// the motion program and shaft speed of the motion-program screen.
#pragma once

#include "state/notice.h"

namespace velmora {

// The size-cam screen's rotation, cam type, follower motion, arm rotation and follower kind
// options, its prime radius, follower and offset texts (Follower_Radius_Text with 3 decimals),
// and for an oscillating follower its arm radius and pivot texts.
void Update_Sizecam();
// The motion program shown in the motion-program screen's table: the segment count and, for rows
// 0 to Num_Segments - 1, beta, the motion and program list texts, the position texts, the start
// and end angles, and the row's buttons and number colour by its computed mark. Rows beyond the
// count keep their texts. Of the design only the derived start and end angles are refreshed.
void Put_Input_Data();
// The motion-program screen's txt_Omega: the shaft speed in rpm, with 2 decimals below 1000 rpm
// and none from 1000 on.
void PlaceOmega();
// The draw-cam screen's model: shaft speed in rpm, rotation, step, start and follower angles,
// keyway, prime radius, offset, pressure-angle extremes, curvature angles, follower radius and
// the length unit of its labels.
void Update_Animate_Data();
// The notice after a profile import: S-V-A-J stays disabled while imported data are kept.
Notice Imported_Data_Notice();

} // namespace velmora
