// The drawing of a radial cam and its follower: hub, base circle, rotation arrow and centre lines,
// the follower at its start, the follower, cutter and surface at every few points, the spokes at
// the segment starts, the keyway, and the turned surface and moving follower of the step and run
// animation. The linkage pictures draw their cam and follower with these too.
#pragma once

#include "state/notice.h"

#include <cstdint>

namespace velmora {

class Canvas;

// The whole draw-cam picture of a radial cam as the display switches choose; what the drawing
// found to say (the arm, the base circle) comes back for the screen to show.
Said DrawProfile(Canvas& pic);
// The size-cam screen's cam: profile, surface every few points, core and start follower; what the
// profile and the drawing found to say comes back.
Said Draw_Cam(Canvas& pic);

// How a cam's centre is marked. The sizing pictures show the base circle, a filled dot at the
// rotation arrow's head and dash-dot centre lines to the follower's reach; a linkage picture,
// where the cam is one part of the mechanism, shows hub and arrow with a ring at the arrow's head
// and solid centre lines a little beyond the cam.
enum class Cam_Core_Look { Sizing, Linkage };
// The hub, the arrow of the sense of rotation and the centre lines about the cam centre at
// picture y yc; leaves Hub_Radius.
void Draw_Cam_Core(Canvas& pic, float yc, Cam_Core_Look look);
// The sizing pictures' core about Draw_Center_Y.
void DrawCamCore(Canvas& pic);
void Draw_Initial_Translating_Roller(Canvas& pic);
void Draw_Initial_Oscillating_Roller(Canvas& pic, Said& said);
void Draw_Follower(Canvas& pic, int i);
void Draw_Oscillating_Follower(Canvas& pic, int i);
void Draw_Cutter(Canvas& pic, int i);
// Surface segment to point i; leaves the radii of the point for the draw-cam screen's read-outs.
void Draw_Camsurface(Canvas& pic, int i);
void Draw_CamVsKeyway(Canvas& pic, int i);
// Magenta lines from the centre where each segment of the motion program begins.
void Spokes(Canvas& pic, float start_angle, float radius, int sense);
// The keyway line and key dot at angle degrees.
void DrawKey(Canvas& pic, float angle);
// The cam's surface turned by angle degrees in the sense Rotflag, with the cam centre at picture
// y yc: a line from point 0 through every step-th point to the last point of the table, which
// closes the outline of a full turn.
void Draw_Camsurface_Rotated(Canvas& pic, float angle, int step, float yc, int colour);

// Points between animation frames for a cam angle step of deg degrees (5 / Deltatheta rounded).
int Frame_Step(int deg);
// The follower at cam point `point`, beside a cam drawn turned to that point's angle, with the cam
// centre at picture y yc: a translating roller or flat face moving along its fixed axis, or the
// arm swinging about its pivot (by the arm's share of the motion where the linkage's end effector
// is driven). Every animation frame draws its follower so: the draw-cam screen's and the linkage
// screens'. Updates Link_Input_Angle for an oscillating arm. Throws Run_Time_Error for a point
// outside the table or a flat face on a shaft at rest.
void DrawFollower(Canvas& pic, int point, int32_t colour, float yc);

} // namespace velmora
