// The recording surface: every primitive appended with the pen that drew it.
#include "plots/recording_canvas.h"

namespace velmora {

// Stores each drawing call as a Primitive in Prims, in drawing order and with the pen width and
// style in force at that moment. The Do_ methods all pass through Add, which appends one entry;
// arcs and texts then complete that entry through Prims.back(). The query methods read the list
// back by kind and colour, or work out where a text's centre falls in pixels.
void Recording_Canvas::Add(Prim_Kind kind, double x1, double y1, double x2, double y2,
                           int32_t color) {
    Primitive p;
    p.Kind = kind, p.X1 = x1, p.Y1 = y1, p.X2 = x2, p.Y2 = y2;
    p.Color = color;
    p.Width = DrawWidth;
    p.Style = DrawStyle;
    Prims.push_back(std::move(p));
}

void Recording_Canvas::Do_Clear(int32_t back) {
    // Earlier primitives would be covered by the clear, so they are dropped; the Clear entry is
    // then the first in the list and keeps the back colour.
    Prims.clear();
    Add(Prim_Kind::Clear, 0, 0, 0, 0, back);
}

void Recording_Canvas::Do_Line(double x1, double y1, double x2, double y2, int32_t color) {
    Add(Prim_Kind::Line, x1, y1, x2, y2, color);
}

void Recording_Canvas::Do_Box(double x1, double y1, double x2, double y2, int32_t color,
                              bool filled) {
    Add(filled ? Prim_Kind::Filled_Box : Prim_Kind::Box, x1, y1, x2, y2, color);
}

void Recording_Canvas::Do_Point(double x, double y, int32_t color) {
    Add(Prim_Kind::Point, x, y, x, y, color);
}

void Recording_Canvas::Do_Arc(double x, double y, double r, int32_t color, double start,
                              double end) {
    Add(Prim_Kind::Arc, x, y, r, start, color);
    Prims.back().Extra = end;
}

void Recording_Canvas::Do_Text(double x, double y, const std::string& text, int32_t color) {
    Add(Prim_Kind::Text, x, y, x, y, color);
    Prims.back().Text = text;
}

void Recording_Canvas::Do_Text_At(double x, double y, const std::string& text, int32_t color, int h,
                                  int v) {
    // Do_Text leaves both alignments at -1, the mark of printed text; setting them afterwards
    // turns the entry into an anchored label.
    Do_Text(x, y, text, color);
    Prims.back().Align_H = h;
    Prims.back().Align_V = v;
}

double Recording_Canvas::Text_Centre_X(const Primitive& t) const {
    const double w = t.Align_H < 0 ? Pixel_Text_Width(t.Text) : Pixel_Label_Width(t.Text);
    const int h = t.Align_H < 0 ? 0 : t.Align_H;
    // Alignment 0 puts the centre half a width after the anchor, 1 on it and 2 half a width before
    // it. A four-character label is 24 pixels wide, so with alignment 2 its centre is 12 pixels
    // left of the anchor.
    return X_To_Pixel(t.X1) + w * (1 - h) / 2;
}

double Recording_Canvas::Text_Centre_Y(const Primitive& t) const {
    const double ht = t.Align_V < 0 ? Pixel_Text_Height() : Pixel_Label_Height();
    const int v = t.Align_V < 0 ? 0 : t.Align_V;
    return Y_To_Pixel(t.Y1) + ht * (1 - v) / 2;
}

// Returns copies in drawing order, which stay valid when the canvas is cleared or drawn on again.
std::vector<Primitive> Recording_Canvas::Of(Prim_Kind kind) const {
    std::vector<Primitive> out;
    for (const auto& p : Prims)
        if (p.Kind == kind) out.push_back(p);
    return out;
}

std::vector<Primitive> Recording_Canvas::Of(Prim_Kind kind, int32_t color) const {
    std::vector<Primitive> out;
    for (const auto& p : Prims)
        if (p.Kind == kind && p.Color == color) out.push_back(p);
    return out;
}

} // namespace velmora
