// The drawing of a radial cam and its follower: hub, base circle, rotation arrow and centre lines,
// the follower at its start, the follower, cutter and surface at every few points, the spokes at
// the segment starts, the keyway, and the rotated surface of the step and run animation.
#pragma once

#include "state/vb_array.h"

class Canvas;

// The whole draw-cam picture of a radial cam as the display switches choose.
void DrawProfile(Canvas& pic);
// The size-cam screen's cam: profile, surface every few points, core and start follower.
void Draw_Cam(Canvas& pic);

void DrawCamCore(Canvas& pic);
void Draw_Initial_Translating_Roller(Canvas& pic);
void Draw_Initial_Oscillating_Roller(Canvas& pic);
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
void Draw_Camsurface_Rotated(Canvas& pic, int step, const VB_Array1<float>& x,
                             const VB_Array1<float>& y, int last, float yc, int colour);

// Points between animation frames for a cam angle step of deg degrees (5 / Deltatheta rounded).
int Frame_Step(int deg);
// The surface points 1, 1 + n, ... turned to the cam angle of point index in the sense Rotflag.
void Rotate_Surface(int index, int n, VB_Array1<float>& x, VB_Array1<float>& y);
// The follower of the design at point i in the given colour (the animation frames).
void Draw_Follower_At(Canvas& pic, int i, int colour);
