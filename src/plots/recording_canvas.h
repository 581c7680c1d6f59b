// A drawing surface that keeps every primitive in user coordinates instead of pixels, so tests can
// check what a picture draws (an axis from 0 to 360, a tick at 15 degrees) without rendering.
#pragma once

#include "plots/canvas.h"

#include <string>
#include <vector>

namespace velmora {

enum class Prim_Kind { Clear, Line, Box, Filled_Box, Point, Arc, Text };

struct Primitive {
    Prim_Kind Kind = Prim_Kind::Clear;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // Arc: centre, radius in X2, start and end in Y2/Extra
    double Extra = 0;
    int32_t Color = 0;
    int Width = 1;
    int Style = Pen_Solid;
    std::string Text;
    // Text placed by Text_At: where the anchor (X1, Y1) lies on the text; -1 for Print.
    int Align_H = -1, Align_V = -1;
};

class Recording_Canvas : public Canvas {
public:
    explicit Recording_Canvas(int width = 690, int height = 360) : W(width), H(height) {}
    std::vector<Primitive> Prims;

    int Pixel_Width() const override { return W; }
    int Pixel_Height() const override { return H; }

    // The primitives of one kind (and colour, when given) since the last Cls.
    std::vector<Primitive> Of(Prim_Kind kind) const;
    std::vector<Primitive> Of(Prim_Kind kind, int32_t color) const;
    // Pixel of a text's centre on this surface, whichever way it was placed.
    double Text_Centre_X(const Primitive& text) const;
    double Text_Centre_Y(const Primitive& text) const;

protected:
    void Do_Clear(int32_t back) override;
    void Do_Line(double x1, double y1, double x2, double y2, int32_t color) override;
    void Do_Box(double x1, double y1, double x2, double y2, int32_t color, bool filled) override;
    void Do_Point(double x, double y, int32_t color) override;
    void Do_Arc(double x, double y, double r, int32_t color, double start, double end) override;
    void Do_Text(double x, double y, const std::string& text, int32_t color) override;
    void Do_Text_At(double x, double y, const std::string& text, int32_t color, int h,
                    int v) override;
    // A fixed 7 x 13 pixel character cell keeps text layout deterministic in tests.
    double Pixel_Text_Width(const std::string& text) const override { return 7.0 * text.size(); }
    double Pixel_Text_Height() const override { return 13.0; }
    // Labels: a 6 x 12 cell, about the size of the small sans-serif label font on screen.
    double Pixel_Label_Width(const std::string& text) const override { return 6.0 * text.size(); }
    double Pixel_Label_Height() const override { return 12.0; }

private:
    void Add(Prim_Kind kind, double x1, double y1, double x2, double y2, int32_t color);
    int W, H;
};

} // namespace velmora
