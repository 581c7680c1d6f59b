// The picture-box drawing surface every hand-drawn picture uses: a user coordinate window (y up or
// down), lines from the current point, boxes, points, circles and arcs, pen width and style, the
// colour table's RGB values, a persistent image switch and text printed at the current point.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Pen styles of the pictures and the chart's line patterns.
enum Draw_Style : int { Pen_Solid = 0, Pen_Dash = 1, Pen_Dot = 2, Pen_Dash_Dot = 3 };

// How a coordinate window meets the surface: stretched over the whole surface (plots, whose two
// axes measure different things), or with one user unit the same length across and down
// (drawings, whose circles must stay round): the window then grows about its centre along the
// direction that has room to spare, so all of it stays in view.
enum class Aspect { Stretch, Keep };

// Where a text's anchor point lies on the text: left / centre / right, top / middle / bottom.
enum Text_Align : int { Align_Start = 0, Align_Centre = 1, Align_End = 2 };

// The state (window, current point, colours, pen) lives here so every surface behaves alike; the
// surfaces implement only the Do_ primitives, which receive user coordinates.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Coordinate window by its upper-left (x1, y1) and lower-right (x2, y2) corners: y grows
    // upward when y1 > y2. A zero or non-finite width or height is refused with Run_Time_Error 5
    // and the previous window stays in force.
    void Scale(double x1, double y1, double x2, double y2, Aspect aspect = Aspect::Stretch);
    // Fits the window asked for again after the surface's pixel size changed.
    void Refit();
    // Erases all drawing to the background colour; the current point goes to the window's corner.
    void Cls();

    void Line(double x1, double y1, double x2, double y2, int32_t color);
    // Line from the current point; the end becomes the current point.
    void Line_To(double x, double y, int32_t color);
    void Box(double x1, double y1, double x2, double y2, int32_t color, bool filled);
    // One pixel; no colour given means the foreground colour.
    void PSet(double x, double y);
    void PSet(double x, double y, int32_t color);
    // Radius in horizontal units, so a circle stays round in a non-square window. Angles in
    // radians counter-clockwise from the positive x axis; start == end draws the full circle.
    void Circle(double x, double y, double radius, int32_t color);
    void Arc(double x, double y, double radius, int32_t color, double start, double end);

    // Text at the current point; a line break moves the point to the left edge one line lower.
    void Print(const std::string& text, bool line_break = true);
    // Text placed by an anchor point: h and v say where the anchor lies on the text (Text_Align),
    // so a label can be centred on the value it names whatever the font. Labels use the
    // surface's label font (smaller than the table font of Print); their size in user units:
    void Text_At(double x, double y, const std::string& text, int32_t color, int h, int v);
    double Label_Width(const std::string& text) const;
    double Label_Height() const;
    double Text_Width(const std::string& text) const;
    double Text_Height() const;

    double CurrentX = 0, CurrentY = 0;
    int32_t ForeColor = 0;
    int32_t BackColor = 0xFFFFFF;
    int DrawWidth = 1;
    int DrawStyle = Pen_Solid;
    bool AutoRedraw = false;

    double ScaleLeft() const { return Left; }
    double ScaleTop() const { return Top; }
    double ScaleWidth() const { return Right - Left; }
    double ScaleHeight() const { return Bottom - Top; }

    // Pixel size of the surface, for the mapping of user units.
    virtual int Pixel_Width() const = 0;
    virtual int Pixel_Height() const = 0;
    // User x (y) of a pixel column (row) and back.
    double X_To_Pixel(double x) const { return (x - Left) / (Right - Left) * Pixel_Width(); }
    double Y_To_Pixel(double y) const { return (y - Top) / (Bottom - Top) * Pixel_Height(); }

protected:
    virtual void Do_Clear(int32_t back) = 0;
    virtual void Do_Line(double x1, double y1, double x2, double y2, int32_t color) = 0;
    virtual void Do_Box(double x1, double y1, double x2, double y2, int32_t color, bool filled) = 0;
    virtual void Do_Point(double x, double y, int32_t color) = 0;
    virtual void Do_Arc(double x, double y, double radius, int32_t color, double start,
                        double end) = 0;
    virtual void Do_Text(double x, double y, const std::string& text, int32_t color) = 0;
    // By default the anchor is turned into the text's top-left corner in user units.
    virtual void Do_Text_At(double x, double y, const std::string& text, int32_t color, int h,
                            int v);
    // Text metrics in pixels of the surface's font.
    virtual double Pixel_Text_Width(const std::string& text) const = 0;
    virtual double Pixel_Text_Height() const = 0;
    virtual double Pixel_Label_Width(const std::string& text) const {
        return Pixel_Text_Width(text);
    }
    virtual double Pixel_Label_Height() const { return Pixel_Text_Height(); }
    // Called after Scale, so a surface can cache its mapping.
    virtual void Window_Changed() {}

    // The window in force (after fitting) and the window asked for.
    double Left = 0, Top = 0, Right = 1, Bottom = 1;
    double Want_Left = 0, Want_Top = 0, Want_Right = 1, Want_Bottom = 1;
    Aspect Want_Aspect = Aspect::Stretch;

private:
    void Fit_Window();
};

// The colour table's values are red + 256 green + 65536 blue.
constexpr int Red_Of(int32_t c) {
    return c & 0xFF;
}
constexpr int Green_Of(int32_t c) {
    return (c >> 8) & 0xFF;
}
constexpr int Blue_Of(int32_t c) {
    return (c >> 16) & 0xFF;
}

} // namespace velmora
