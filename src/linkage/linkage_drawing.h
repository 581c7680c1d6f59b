// Drawing of the cam-driven linkages on a picture: the window that holds the mechanism over the
// solved points, the still picture of one position (pivots, links, sliders, cam at rest, follower
// at its start) and one animation step with the cam turned; the cam and the moving follower as
// the sizing pictures draw them. Global-frame points (x, y) are plotted at (x, Draw_Center_Y - y)
// of the window set up here.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace velmora {

class Canvas;
struct Linkage_Screen_Input;

// The window, symbol sizes and colours every linkage drawing uses, kept until the next set-up.
struct Link_Drawing_Window {
    float Link_Scale_Max = 1, Link_Scale_Min = -1;
    float Link_Joint_Radius = 0, Link_Roller_Mark = 0, Link_Pivot_Radius = 0;
    int32_t Link_Color = 0, Pivot_Color = 0, Slider_Color = 0;
    // The picture y of the cam centre in this window.
    float Draw_Center_Y = 0;
};
Link_Drawing_Window& Link_Window();

// Window over joints 0..2 (4 links) or 0..5 (6 links) of points 0..last, zoom applied.
void AutoScale_Linkage(int links, int last);
// Colours, symbol sizes, the picture's scale and white background (which clears it), and the
// animation settings of the screen's hidden controls.
void Linkage_Plot_Setup(Canvas& pict, Linkage_Screen_Input& frm);

void DrawLinks(int p, Canvas& pict, int32_t c);
void DrawSlider4(int p, Canvas& pict, int32_t c);
void DrawSlider6(int p, Canvas& pict, int32_t c);
void Drawpivots(Canvas& pict);
void Axes(Canvas& pict);
void DrawStartFollower(Canvas& pict, int32_t arm_color, int32_t roller_color);
// The full still picture of position p.
void DrawLinkage(Canvas& pict, int p);
// (cx, cy) + (x - cx, y - cy) turned by sign * angle degrees, as (x, y).
std::pair<float, float> Rotate_About(float x, float y, float cx, float cy, float angle, int sign);

// One animation step: clears the picture and draws the cam turned to point p, the follower,
// pivots, the linkage and the axes. Renews the set-up first when the last position was solved.
// Returns the caption of the cam angle (empty after a reported failure).
std::string Step_Linkage(Canvas& pict, Linkage_Screen_Input& frm, int p);

} // namespace velmora
