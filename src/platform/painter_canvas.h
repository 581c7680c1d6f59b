// The picture-box surface on any Qt paint device: an image (the persistent picture of a canvas
// widget, a clipboard copy) or a printer / PDF page. User coordinates map onto the device's pixels.
#pragma once

#include "plots/canvas.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPicture>

#include <vector>

namespace velmora {

class Painter_Canvas : public Canvas {
public:
    // The device must outlive the surface; painting starts at once and ends with End().
    explicit Painter_Canvas(QPaintDevice* device);
    ~Painter_Canvas() override;
    void End();
    // Starts painting on a new device of the same kind (an image re-made at a new size).
    void Restart(QPaintDevice* device);

    int Pixel_Width() const override { return Device ? Device->width() : 1; }
    int Pixel_Height() const override { return Device ? Device->height() : 1; }
    QFont Font;
    // Axis numbers and titles placed by Text_At: a small sans-serif font.
    QFont Label_Font;
    // Prints the following text in this font (Font becomes it).
    void Use_Font(const QFont& font);

    // Keeps, beside the pixels, a vector copy of what was drawn since the last clear, so a printout
    // of the picture gets sharp lines and real text. A drawing that piles up past a limit without
    // being cleared keeps only its pixels.
    void Record(bool on);
    // The vector copy in drawing order, in the device's pixel coordinates; empty when there is
    // none (not recording, or past the limit).
    const std::vector<QPicture>& Recording();

protected:
    // While off, the painting steps draw only on the vector copy (a copy made afresh from a kept
    // picture), leaving the pixels as they are.
    void Paint_Pixels(bool on) { Pixels_On = on; }
    void Do_Clear(int32_t back) override;
    void Do_Line(double x1, double y1, double x2, double y2, int32_t color) override;
    void Do_Box(double x1, double y1, double x2, double y2, int32_t color, bool filled) override;
    void Do_Point(double x, double y, int32_t color) override;
    void Do_Arc(double x, double y, double r, int32_t color, double start, double end) override;
    void Do_Text(double x, double y, const std::string& text, int32_t color) override;
    void Do_Text_At(double x, double y, const std::string& text, int32_t color, int h,
                    int v) override;
    double Pixel_Text_Width(const std::string& text) const override;
    double Pixel_Text_Height() const override;
    double Pixel_Label_Width(const std::string& text) const override;
    double Pixel_Label_Height() const override;
    void Window_Changed() override;

private:
    void Use_Pen(int32_t color);
    void Begin_Chunk();
    void Stop_Recording();
    // Runs a painting step on the pixels and, while recording, on the vector copy.
    template <class Step> void Both(Step&& step) {
        if (Pixels_On) step(Painter);
        if (Recorder.isActive()) {
            step(Recorder);
            if (++Recorded_Steps > Recording_Limit) Stop_Recording();
        }
    }
    static constexpr long Recording_Limit = 500000;
    QPointF Map(double x, double y) const { return {Ax * x + Bx, Ay * y + By}; }
    QPaintDevice* Device = nullptr;
    QPainter Painter;
    double Ax = 1, Bx = 0, Ay = 1, By = 0;
    int32_t Pen_Color = -1;
    int Pen_Width = -1, Pen_Style = -1;
    bool Recording_On = false, Pixels_On = true;
    QPainter Recorder;
    QPicture Chunk;
    std::vector<QPicture> Chunks;
    long Recorded_Steps = 0;
};

QColor To_QColor(int32_t rgb);

} // namespace velmora
