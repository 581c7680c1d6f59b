// The surface-independent part of the picture-box surface: window checks, the current point and
// the text cursor, so screen, printer and the recording surface of the tests agree.
#include "plots/canvas.h"

#include "state/run_time_error.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void Canvas::Scale(double x1, double y1, double x2, double y2, Aspect aspect) {
    const double w = x2 - x1, h = y2 - y1;
    // A window that maps to no pixel area, or one beyond what a pixel coordinate can hold, is an
    // invalid argument, as the picture box of old refused it.
    if (!std::isfinite(w) || !std::isfinite(h) || w == 0 || h == 0 || std::abs(w) < 1e-30 ||
        std::abs(h) < 1e-30)
        throw Run_Time_Error(5);
    Want_Left = x1, Want_Top = y1, Want_Right = x2, Want_Bottom = y2;
    Want_Aspect = aspect;
    Fit_Window();
    Window_Changed();
}

void Canvas::Refit() {
    Fit_Window();
    Window_Changed();
}

void Canvas::Fit_Window() {
    Left = Want_Left, Top = Want_Top, Right = Want_Right, Bottom = Want_Bottom;
    const double pw = Pixel_Width(), ph = Pixel_Height();
    if (Want_Aspect != Aspect::Keep || !(pw > 0) || !(ph > 0)) return;
    // Units per pixel: the direction that needs more sets it for both.
    const double u = std::max(std::abs(Right - Left) / pw, std::abs(Bottom - Top) / ph);
    const double cx = (Left + Right) / 2, cy = (Top + Bottom) / 2;
    const double sx = Right >= Left ? 1 : -1, sy = Bottom >= Top ? 1 : -1;
    Left = cx - sx * u * pw / 2, Right = cx + sx * u * pw / 2;
    Top = cy - sy * u * ph / 2, Bottom = cy + sy * u * ph / 2;
}

void Canvas::Cls() {
    Do_Clear(BackColor);
    CurrentX = Left;
    CurrentY = Top;
}

void Canvas::Line(double x1, double y1, double x2, double y2, int32_t color) {
    Do_Line(x1, y1, x2, y2, color);
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::Line_To(double x, double y, int32_t color) {
    Line(CurrentX, CurrentY, x, y, color);
}

void Canvas::Box(double x1, double y1, double x2, double y2, int32_t color, bool filled) {
    Do_Box(x1, y1, x2, y2, color, filled);
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::PSet(double x, double y) {
    PSet(x, y, ForeColor);
}

void Canvas::PSet(double x, double y, int32_t color) {
    Do_Point(x, y, color);
    CurrentX = x;
    CurrentY = y;
}

void Canvas::Circle(double x, double y, double radius, int32_t color) {
    Arc(x, y, radius, color, 0, 0);
}

void Canvas::Arc(double x, double y, double radius, int32_t color, double start, double end) {
    Do_Arc(x, y, radius, color, start, end);
    CurrentX = x;
    CurrentY = y;
}

void Canvas::Print(const std::string& text, bool line_break) {
    Do_Text(CurrentX, CurrentY, text, ForeColor);
    if (line_break) {
        CurrentX = Left;
        CurrentY += Text_Height();
    } else {
        CurrentX += Text_Width(text);
    }
}

void Canvas::Text_At(double x, double y, const std::string& text, int32_t color, int h, int v) {
    Do_Text_At(x, y, text, color, h, v);
}

void Canvas::Do_Text_At(double x, double y, const std::string& text, int32_t color, int h, int v) {
    // Label_Height runs down the picture in user units, whichever way y grows.
    Do_Text(x - Label_Width(text) * h / 2, y - Label_Height() * v / 2, text, color);
}

double Canvas::Label_Width(const std::string& text) const {
    return Pixel_Label_Width(text) * (Right - Left) / Pixel_Width();
}

double Canvas::Label_Height() const {
    return Pixel_Label_Height() * (Bottom - Top) / Pixel_Height();
}

double Canvas::Text_Width(const std::string& text) const {
    return Pixel_Text_Width(text) * (Right - Left) / Pixel_Width();
}

double Canvas::Text_Height() const {
    return Pixel_Text_Height() * (Bottom - Top) / Pixel_Height();
}

} // namespace velmora
