// Showing the design on the screens' input models: the size-cam screen's options and boxes, and
// the shaft speed of the motion-program screen.
#pragma once

// The size-cam screen's rotation, cam type, follower motion, arm rotation and follower kind
// options, its prime radius, follower and offset texts (Follower_Radius_Text with 3 decimals),
// and for an oscillating follower its arm radius and pivot texts.
void Update_Sizecam();
// The motion-program screen's txt_Omega: the shaft speed in rpm, with 2 decimals below 1000 rpm
// and none from 1000 on.
void PlaceOmega();
