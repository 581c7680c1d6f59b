// Drawing of the cam-driven linkages: window, still picture, follower and animation step.
#include "linkage/linkage_drawing.h"

#include "linkage/position_driver.h"
#include "plots/canvas.h"
#include "plots/picture_primitives.h"
#include "sizing/cam_drawing.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/run_time_error.h"
#include "state/text_codec.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
struct XY {
    float x = 0, y = 0;
};

// Linkage-frame point to the cam's frame: turned by Theta1 about the origin, then moved to base.
XY To_Global(float x, float y, float base_x, float base_y) {
    // The base is added after the turn, so it must already be in the cam's frame.
    const Plane_Point r = DS.Theta1 != 0 ? Rotate(x, y, DS.Theta1, 1) : Plane_Point{x, y};
    return {r.X + base_x, r.Y + base_y};
}

// First-stage joints are stored relative to the arm's pivot.
XY Joint(int p, int j) {
    return To_Global(DS.Joint_XY(p, j, 0), DS.Joint_XY(p, j, 1), DS.ArmX, DS.ArmY);
}

// The slider's second-stage joints are measured from O4 instead, though still along axes turned by
// Theta1.
XY Stage2_Joint(int p, int j) {
    return To_Global(DS.Joint_XY(p, j, 0), DS.Joint_XY(p, j, 1), DS.O4x, DS.O4y);
}

double Py(float y) {
    // Mirrors y within the window. Draw_Center_Y is the sum of both scale ends, so with ends -5
    // and 12 a y of 12 maps to -5 and 0 maps to 7. Linkage_Plot_Setup must have set it for the
    // current scale.
    return Link_Window().Draw_Center_Y - y;
}

void Line(Canvas& pict, XY a, XY b, int32_t c) {
    pict.Line(a.x, Py(a.y), b.x, Py(b.y), c);
}

void Ring(Canvas& pict, XY a, double r, int32_t c) {
    pict.Circle(a.x, Py(a.y), r, c);
}

// Closed outline through four corners, from a point at the first in the foreground colour.
void Block(Canvas& pict, const XY (&k)[4], int32_t c) {
    pict.PSet(k[0].x, Py(k[0].y));
    // i runs to 4 and wraps to corner 0, which draws the closing side. Corners must be given in
    // order around the block, or its sides cross.
    for (int i = 1; i <= 4; ++i) pict.Line_To(k[i % 4].x, Py(k[i % 4].y), c);
}

// The follower arm at point p as the rigid triangle pivot - crank pin - roller centre.
void Draw_Arm(Canvas& pict, int p, XY pin, int32_t c) {
    // The displacement is in degrees and signed by ArmDirect; Link_Input_Angle is already in
    // radians. The sum is the arm's angle in the cam's frame.
    const double a =
        DS.ArmDirect * DS.Cam_Data(Col_Displacement, p) * Deg_To_Rad + DS.Link_Input_Angle;
    const XY t{static_cast<float>(DS.ArmRad * std::cos(a) + DS.ArmX),
               static_cast<float>(DS.ArmRad * std::sin(a) + DS.ArmY)};
    const XY o2{DS.ArmX, DS.ArmY};
    Line(pict, o2, pin, c);
    Line(pict, pin, t, c);
    Line(pict, o2, t, c);
    Ring(pict, pin, DS.Draw_Radius * 0.1, c);
}

// Callers pass one colour, but the slider routines use it for the block alone and draw their links
// in Slider_Color.
void Draw_Kind(Canvas& pict, int p, int32_t c) {
    switch (DS.Linkage_Kind) {
    case Link_Screen_Kind::Linkage:
        DrawLinks(p, pict, c);
        return;
    case Link_Screen_Kind::Fourslide:
        DrawSlider4(p, pict, c);
        return;
    case Link_Screen_Kind::Sixslide:
        // With Sixbar_Slider set, DrawLinks stops after the first stage and DrawSlider6 adds the
        // second.
        DrawLinks(p, pict, c);
        DrawSlider6(p, pict, c);
        return;
    }
}

void Check_Point(int p) {
    // Num_Points itself is a valid index, as rows count from 0.
    if (p < 0 || p > DS.Num_Points) throw Run_Time_Error{9};
}
} // namespace

Link_Drawing_Window& Link_Window() {
    // One window record is shared by every drawing routine: AutoScale_Linkage writes its scale,
    // Linkage_Plot_Setup derives the mark sizes and mirror line from it, and the rest read them.
    static Link_Drawing_Window w;
    return w;
}

// Finds one range for both axes over rows 0 to last, so the joints stay in view through the whole
// motion. Run it before Linkage_Plot_Setup, which reads the scale.
void AutoScale_Linkage(int links, int last) {
    Trap("AutoScale_Linkage", [&] {
        auto& s = DS;
        // A fourbar has joints 0 to 2 and a sixbar 0 to 5; another link count scans joint 0 alone.
        const int J = links == 4 ? 2 : links == 6 ? 5 : 0;
        float hi = s.ArmX, lo = std::min(s.ArmX, s.ArmY);
        const bool slider = s.Fourbar_Slider || s.Sixbar_Slider;
        for (int j = 0; j <= J; ++j) {
            for (int i = 0; i <= last; ++i) {
                float x = s.Joint_XY(i, j, 0), y = s.Joint_XY(i, j, 1);
                if (slider) x += s.Follow_Rad, y += s.Follow_Rad;
                const XY g = To_Global(x, y, s.ArmX, s.ArmY);
                hi = std::max({hi, g.x, g.y});
                lo = std::min({lo, g.x, g.y});
            }
        }
        const float m = std::fabs(lo) > hi ? std::fabs(lo) : hi;
        // The margin is a fifth of the larger magnitude: lo = -3 and hi = 10 give a margin of 2
        // and a window from -5 to 12 at zoom 1.
        const float margin = 0.2f * m;
        auto& w = Link_Window();
        // The factor multiplies the window's ends, so a larger one shows a wider area and a
        // smaller linkage.
        w.Link_Scale_Max = (hi + margin) * s.Zoom_Factor;
        w.Link_Scale_Min = (lo - margin) * s.Zoom_Factor;
    });
}

void Linkage_Plot_Setup(Canvas& pict, Linkage_Screen_Input& frm) {
    Trap("Linkage_Plot_Setup", [&] {
        Set_Colors();
        Check_Parameters(frm);
        auto& w = Link_Window();
        // Mark sizes follow the scale, so they look alike for small and large linkages: a maximum
        // of 100 gives 1.5, 1.2 and 3. fabs keeps a radius positive when the maximum is negative.
        w.Link_Joint_Radius = std::fabs(0.015f * w.Link_Scale_Max);
        w.Link_Roller_Mark = std::fabs(0.012f * w.Link_Scale_Max);
        w.Link_Pivot_Radius = std::fabs(0.03f * w.Link_Scale_Max);
        w.Link_Color = DS.MAGENTA;
        w.Pivot_Color = DS.BLUE;
        // Square units: the joints and rollers are circles at any window shape.
        pict.Scale(w.Link_Scale_Min, w.Link_Scale_Min, w.Link_Scale_Max, w.Link_Scale_Max,
                   Aspect::Keep);
        pict.BackColor = DS.WHITE;
        pict.Cls();
        // Set after any change of scale, because Py and the cam drawing mirror about it.
        w.Draw_Center_Y = w.Link_Scale_Min + w.Link_Scale_Max;
    });
}

void DrawLinks(int p, Canvas& pict, int32_t c) {
    Trap("DrawLinks", [&] {
        Check_Point(p);
        const auto& w = Link_Window();
        // The ground pivots are held in the cam's frame already and skip To_Global, unlike the
        // joints.
        const XY p0 = Joint(p, 0), p1 = Joint(p, 1), o4{DS.O4x, DS.O4y};
        Draw_Arm(pict, p, p0, c);
        Line(pict, p0, p1, c);
        Ring(pict, p1, w.Link_Joint_Radius, c);
        Line(pict, p1, o4, c);
        Ring(pict, o4, w.Link_Joint_Radius, DS.BLUE);
        Ring(pict, o4, w.Link_Pivot_Radius, DS.BLUE);
        // A slider's second stage has other joints and another origin, so it is left to
        // DrawSlider6.
        if (DS.Links != Link_Count::Six || DS.Sixbar_Slider) return;
        const XY p3 = Joint(p, 3), p4 = Joint(p, 4), o6{DS.O6x, DS.O6y};
        // Together with the line from p1 to o4, these two sides close the rigid triangle that
        // turns about O4.
        Line(pict, p1, p3, c);
        Line(pict, p3, o4, c);
        Ring(pict, p3, w.Link_Joint_Radius, c);
        Line(pict, p3, p4, c);
        Ring(pict, p4, w.Link_Joint_Radius, c);
        Line(pict, p4, o6, c);
        Ring(pict, o6, w.Link_Joint_Radius, DS.BLUE);
        Ring(pict, o6, w.Link_Pivot_Radius, DS.BLUE);
    });
}

void DrawSlider4(int p, Canvas& pict, int32_t c) {
    Trap("DrawSlider4", [&] {
        Check_Point(p);
        const auto& w = Link_Window();
        // Row 0 gives the start of the cyan travel line, so it must be solved whichever point is
        // drawn.
        const XY p0 = Joint(p, 0), p1 = Joint(p, 1), start = Joint(0, 1);
        Draw_Arm(pict, p, p0, w.Slider_Color);
        Line(pict, p0, p1, w.Slider_Color);
        Ring(pict, p1, w.Link_Joint_Radius, w.Slider_Color);
        pict.PSet(start.x, Py(start.y), DS.CYAN);
        pict.Line_To(p1.x, Py(p1.y), DS.CYAN);
        const float x1 = DS.Joint_XY(p, 1, 0), y1 = DS.Joint_XY(p, 1, 1), r = DS.Follow_Rad;
        const float dx = 1.1f * r, dy = 0.6f * r;
        // The corners are laid out in the linkage's frame and turned with it, so the block lies
        // along the ground angle. A Follow_Rad of 10 gives a block 22 by 12.
        const XY k[4] = {To_Global(x1 - dx, y1 - dy, DS.ArmX, DS.ArmY),
                         To_Global(x1 - dx, y1 + dy, DS.ArmX, DS.ArmY),
                         To_Global(x1 + dx, y1 + dy, DS.ArmX, DS.ArmY),
                         To_Global(x1 + dx, y1 - dy, DS.ArmX, DS.ArmY)};
        Block(pict, k, c);
    });
}

void DrawSlider6(int p, Canvas& pict, int32_t c) {
    Trap("DrawSlider6", [&] {
        Check_Point(p);
        const auto& w = Link_Window();
        const XY q4 = Stage2_Joint(p, 4), q5 = Stage2_Joint(p, 5), start = Stage2_Joint(0, 5);
        const XY o4{DS.O4x, DS.O4y};
        Line(pict, o4, q4, w.Slider_Color);
        Ring(pict, q4, DS.Draw_Radius * 0.1, w.Slider_Color);
        Line(pict, q4, q5, w.Slider_Color);
        Ring(pict, q5, w.Link_Joint_Radius, w.Slider_Color);
        pict.PSet(start.x, Py(start.y), DS.CYAN);
        pict.Line_To(q5.x, Py(q5.y), DS.CYAN);
        const float r = DS.Follow_Rad, dx = 1.2f * r, dy = 0.8f * r;
        // Slider_Angle_Deg is measured from the ground line, so Theta1 is added back: a global
        // angle of 30 with Theta1 = 10 is held as 20 and drawn at 30.
        const float turn = DS.Slider_Angle_Deg + DS.Theta1;
        XY k[4] = {{q5.x - dx, q5.y - dy},
                   {q5.x - dx, q5.y + dy},
                   {q5.x + dx, q5.y + dy},
                   {q5.x + dx, q5.y - dy}};
        // These corners start square to the cam's frame, so each is turned about the slider pin
        // itself.
        for (auto& corner : k) {
            const auto [x, y] = Rotate_About(corner.x, corner.y, q5.x, q5.y, turn, 1);
            corner = {x, y};
        }
        Block(pict, k, c);
    });
}

void Drawpivots(Canvas& pict) {
    Trap("Drawpivots", [&] {
        const auto& w = Link_Window();
        const XY o2{DS.ArmX, DS.ArmY}, o4{DS.O4x, DS.O4y};
        Ring(pict, o2, w.Link_Pivot_Radius, w.Pivot_Color);
        Ring(pict, o2, w.Link_Joint_Radius, w.Pivot_Color);
        // The fourbar slider has no pivot at O4.
        if (DS.Fourbar_Slider) return;
        Ring(pict, o4, w.Link_Pivot_Radius, w.Pivot_Color);
        Ring(pict, o4, w.Link_Joint_Radius, w.Pivot_Color);
    });
}

void Axes(Canvas& pict) {
    Trap("Axes", [&] {
        const auto& w = Link_Window();
        // Draw_Center_Y is where Py puts y = 0.
        pict.Line(0.9 * w.Link_Scale_Min, w.Draw_Center_Y, 0.9 * w.Link_Scale_Max, w.Draw_Center_Y,
                  DS.BLACK);
        // Draw_Center_Y less one scale end is the other end, so this line runs from 0.9 of the
        // maximum to 0.85 of the minimum.
        pict.Line(0, 0.9 * (w.Draw_Center_Y - w.Link_Scale_Min), 0,
                  0.85 * (w.Draw_Center_Y - w.Link_Scale_Max), DS.BLACK);
    });
}

void DrawStartFollower(Canvas& pict, int32_t arm_color, int32_t roller_color) {
    const XY r{DS.Roller_Start_X, DS.Roller_Start_Y};
    Line(pict, r, XY{DS.ArmX, DS.ArmY}, arm_color);
    // The large ring is the roller's outline, the small one marks its centre.
    Ring(pict, r, DS.Follow_Rad, roller_color);
    Ring(pict, r, Link_Window().Link_Roller_Mark, roller_color);
}

// Neither clears the canvas nor sets its scale; Linkage_Plot_Setup has to come first.
void DrawLinkage(Canvas& pict, int p) {
    Trap("DrawLinkage", [&] {
        Drawpivots(pict);
        Axes(pict);
        Draw_Kind(pict, p, DS.BLUE);
        const float yc = Link_Window().Draw_Center_Y;
        Draw_Camsurface_Rotated(pict, 0, 1, yc, DS.BLUE); // the cam at rest, every point
        Draw_Cam_Core(pict, yc, Cam_Core_Look::Linkage);
        DrawStartFollower(pict, DS.BLUE, DS.BLACK);
        // Drawn a second time so that pivots and axes also lie over the cam, its core and the
        // follower.
        Drawpivots(pict);
        Axes(pict);
    });
}

std::pair<float, float> Rotate_About(float x, float y, float cx, float cy, float angle, int sign) {
    // The centre is moved to the origin for the turn and back afterwards: (3, 1) about (1, 1) by
    // 90 degrees with sign 1 gives (1, 3).
    const Plane_Point r = Rotate(x - cx, y - cy, angle, sign);
    return {cx + r.X, cy + r.Y};
}

std::string Step_Linkage(Canvas& pict, Linkage_Screen_Input& frm, int p) {
    std::string caption;
    Trap("Step_Linkage", [&] {
        auto& s = DS;
        // Without a solved position the scale and mark sizes of the last setup stay in use.
        if (s.Position_Solved) Linkage_Plot_Setup(pict, frm);
        pict.Cls();
        s.Plot_Step = 5;
        const float theta = s.Cam_Data(Col_Cam_Angle, p);
        // Read after the setup, which may have moved the mirror line.
        const float yc = Link_Window().Draw_Center_Y;
        // As the draw-cam screen's step: the cam turned to point p, every 5 degrees of its surface.
        Draw_Cam_Core(pict, yc, Cam_Core_Look::Linkage);
        DrawFollower(pict, p, s.BLUE, yc);
        Draw_Camsurface_Rotated(pict, theta, Frame_Step(5), yc, s.BLUE);
        Drawpivots(pict);
        Draw_Kind(pict, p, s.BLUE);
        Axes(pict);
        // Set last, so a step that fails on the way leaves the caption empty.
        caption = CStr(theta);
    });
    return caption;
}

} // namespace velmora
