// The cam picture's window and the follower's start geometry (scale from the radii or from the
// computed profile, drawing radius, reach), and the sizing frame of every cam type: the follower
// at its start, the pivot and arm of an oscillating follower, the side view of a barrel cam.
#pragma once

#include "state/notice.h"

namespace velmora {

class Canvas;

// A square window from the cam's radii (oscillating: also the pivot typed on the size-cam screen).
void Sizescale();
// A square window around the computed pitch curve (translating followers on radial cams).
void Autoscale();
// Draw_Radius, the follower's start radius and angle, its extents and Follower_Reach; for a
// flat-faced translating follower also Face_Width, Offset and Follow_Rad. A base circle that has
// become zero or negative is said.
Said Get_Cam_Radii();
// Clears the picture and gives it the window of Sizescale (the sizing picture).
void SizeCam_Setup(Canvas& pic);
// How far the computed profile of a radial cam reaches from the cam centre: the farthest surface
// or pitch point (roller centre); 0 for other cam types.
float Profile_Reach();
// Clears the picture and gives it the window in force, widened about the cam centre to 1.05
// times the profile's reach when the profile would run off it (a large lift on a small prime
// circle), zoom included.
void Fit_Picture_To_Profile(Canvas& pic);
// Clears the picture and gives it the window of the draw-cam picture.
void DrawCam_Setup(Canvas& pic);

// The sizing frame of the design's cam type and follower on pic; what it found to say comes back.
Said SizeCam(Canvas& pic);
// A roller of radius r at (x, y): a ring of circles shrinking by 1/200 down to r/4, black rim.
void Draw_Initial_Roller(Canvas& pic, float x, float y, float r, int colour);
// The side view of a barrel cam of radius R and the picture's axes.
void Draw_Cam_Centerlines(Canvas& pic, float R);
// Segments from the current point to the linear cam's pitch point (surface point) i.
void Draw_LinearCam(Canvas& pic, int i);
void Draw_LinearCamSurface(Canvas& pic, int i);

// A velocity of the table in length per radian under the design's time base.
float Velocity_Per_Radian(float v);

// The picture's zoom after a Zoom In (step > 0), Zoom Out (step < 0) or Normal (0) command:
// each step scales by 1.1.
float Zoomed(float zoom_factor, int step);

} // namespace velmora
