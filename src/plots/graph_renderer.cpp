// The chart renderer: plot area inside margins for the titles, value axis with round steps, point
// axis with ticks and labels every so many points, grid, curves or sticks, legend at the right.
#include "plots/graph_renderer.h"

#include "state/constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora {

namespace {

constexpr int32_t Black = 0;

std::string Axis_Text(double v, double step) {
    char buf[32];
    // Round away the sums' binary residue; the steps are 1, 2, 2.5 or 5 times a power of ten.
    const double q = std::round(v / step * 2) / 2 * step;
    std::snprintf(buf, sizeof buf, "%.6g", std::abs(q) < step * 1e-6 ? 0.0 : q);
    return buf;
}

void Text_At(Canvas& c, double x, double y, const std::string& s, int32_t color) {
    c.ForeColor = color;
    c.CurrentX = x;
    c.CurrentY = y;
    c.Print(s, false);
}

struct Extent {
    double Lo = 0, Hi = 0;
    bool Any = false;
    void Add(double v) {
        if (!std::isfinite(v)) return;
        if (!Any) Lo = Hi = v, Any = true;
        Lo = std::min(Lo, v), Hi = std::max(Hi, v);
    }
};

void Draw_Legend(const Graph& g, Canvas& c, double x, double y) {
    const double h = c.Text_Height();
    for (const auto& s : g.Sets) {
        if (s.Legend.empty()) continue;
        // The sample shows the curve as drawn: its colour on the chart's background.
        if (g.Background != 15) c.Box(x - 2, y, x + 26, y + h, Palette_Color(g.Background), true);
        c.DrawStyle = g.PatternedLines ? s.Pattern : Pen_Solid;
        c.DrawWidth = g.ThickLines ? 3 : 2;
        c.Line(x, y + h / 2, x + 24, y + h / 2, Curve_Color(s.Color, g.Background));
        c.DrawStyle = Pen_Solid;
        c.DrawWidth = 1;
        Text_At(c, x + 28, y, s.Legend, Black);
        y += h * 1.3;
    }
}

double Legend_Width(const Graph& g, const Canvas& c) {
    double w = 0;
    for (const auto& s : g.Sets)
        if (!s.Legend.empty()) w = std::max(w, c.Text_Width(s.Legend) + 36);
    return w;
}

// The value axis of a line chart and the room its numbers and legend take beside the plot area.
struct Line_Frame {
    Value_Axis Axis{};
    bool Fixed = false;
    double First_Tick = 0, Left = 0, Right_Room = 0;
};

Line_Frame Frame_Of(const Graph& g, const Canvas& c) {
    const double th = c.Text_Height();
    Line_Frame f;
    Extent y;
    for (const auto& s : g.Sets)
        for (size_t p = 0; p < s.Data.size(); ++p)
            if (s.Has_Data[p]) y.Add(s.Data[p]);
    if (!y.Any) y.Add(0), y.Add(1);
    f.Fixed = g.Y_Limits && g.Y_Axis_Max > g.Y_Axis_Min;
    f.Axis = f.Fixed ? Fixed_Axis(g.Y_Axis_Min, g.Y_Axis_Max) : Nice_Axis(y.Lo, y.Hi);
    if (f.Fixed && g.Y_Axis_Step > 0 && g.Y_Axis_Step <= f.Axis.Max - f.Axis.Min)
        f.Axis.Step = g.Y_Axis_Step;
    f.First_Tick = f.Fixed ? std::ceil(f.Axis.Min / f.Axis.Step - 1e-9) * f.Axis.Step : f.Axis.Min;
    double label_w = 0;
    for (double v = f.First_Tick; v <= f.Axis.Max + f.Axis.Step * 1e-6; v += f.Axis.Step)
        label_w = std::max(label_w, c.Text_Width(Axis_Text(v, f.Axis.Step)));
    f.Left = label_w + 8 + (g.LeftTitle.empty() ? 0 : th * 1.2) + 4;
    f.Right_Room = 10 + Legend_Width(g, c);
    return f;
}

void Render_Line(const Graph& g, Canvas& c, double W, double H) {
    const double th = c.Text_Height();
    const Line_Frame frame = Frame_Of(g, c);
    const Value_Axis& ax = frame.Axis;
    const bool fixed = frame.Fixed;
    const double first_tick = frame.First_Tick;
    // Charts stacked over one another read against each other: their plot areas share the widest
    // number column and legend, so a cam angle stands at the same pixel in every chart.
    double left_room = frame.Left, right_room = frame.Right_Room;
    for (const Graph* other : g.Stacked_With)
        if (other && other != &g && other->Kind == Line_Graph && !other->Sets.empty()) {
            const Line_Frame f = Frame_Of(*other, c);
            left_room = std::max(left_room, f.Left);
            right_room = std::max(right_room, f.Right_Room);
        }
    const double left = left_room;
    const double right = W - right_room;
    // The axis title stands above the plot area, clear of the top value label (half a line
    // above the top edge).
    const double top = (g.Title.empty() ? 0 : th * 2.4) + (g.LeftTitle.empty() ? th : th * 1.6 + 4);
    const double bottom = H - th * (g.BottomTitle.empty() ? 2 : 3.4);
    if (right - left < 10 || bottom - top < 10) return;
    const int n = g.NumPoints();
    const bool lines = g.GraphStyle == 0 || g.GraphStyle == 4 || g.GraphStyle == 6;
    const bool sticks = g.GraphStyle == 2 || g.GraphStyle == 6;
    // Sticks stand half a step inside the frame, so the first and last (the mean of a Fourier
    // spectrum) are not hidden in its edges.
    const double inset = sticks ? 0.5 : 0;
    auto px = [&](double point) {
        return left + (n > 1 ? (point - 1 + inset) / (n - 1 + 2 * inset) : 0.5) * (right - left);
    };
    auto py = [&](double v) { return bottom - (v - ax.Min) / (ax.Max - ax.Min) * (bottom - top); };

    c.Box(left, top, right, bottom, 0xFFFFFF, true);
    if (g.Background != 15) c.Box(left, top, right, bottom, Palette_Color(g.Background), true);
    const int32_t grid =
        g.Background == 0 || g.Background == 1 ? Palette_Color(7) : Palette_Color(8);
    // Value axis: ticks, labels and horizontal grid. On a chart too short for a number at every
    // tick, every second (or third...) tick is numbered, zero among them, so none overlap.
    const double tick_gap = (bottom - top) * ax.Step / (ax.Max - ax.Min);
    const long long every =
        std::max(1LL, static_cast<long long>(std::ceil(th * 1.1 / std::max(tick_gap, 1e-9))));
    for (double v = first_tick; v <= ax.Max + ax.Step * 1e-6; v += ax.Step) {
        const double yy = py(v);
        if (g.GridStyle & 1) c.Line(left, yy, right, yy, grid);
        c.Line(left - 4, yy, left, yy, Black);
        if (std::llabs(std::llround(v / ax.Step)) % every != 0) continue;
        const std::string t = Axis_Text(v, ax.Step);
        Text_At(c, left - 6 - c.Text_Width(t), yy - th / 2, t, Black);
    }
    // Point axis: ticks every TickEvery points, labels every LabelEvery points.
    const int tick = std::max(1, g.TickEvery), label = std::max(1, g.LabelEvery);
    for (int p = 1; p <= n; p += tick) {
        const double xx = px(p);
        if (g.GridStyle & 2) c.Line(xx, top, xx, bottom, grid);
        c.Line(xx, bottom, xx, bottom + 4, Black);
    }
    const auto& labels = g.Sets.front().Labels;
    for (int p = 1; p <= n; p += label) {
        const std::string& t = labels[static_cast<size_t>(p - 1)];
        Text_At(c, px(p) - c.Text_Width(t) / 2, bottom + 6, t, Black);
    }
    c.Box(left, top, right, bottom, Black, false);
    // Curves: lines between the points that have data, sticks from the zero line (or the axis).
    const double base = py(std::clamp(0.0, ax.Min, ax.Max));
    c.DrawWidth = g.ThickLines ? 3 : 1;
    for (const auto& s : g.Sets) {
        const int32_t color = Curve_Color(s.Color, g.Background);
        c.DrawStyle = g.PatternedLines ? s.Pattern : Pen_Solid;
        bool started = false;
        for (size_t p = 0; p < s.Data.size(); ++p) {
            // A point without a value (a ratio of nothing to nothing) breaks the curve.
            if (!s.Has_Data[p]) {
                started = false;
                continue;
            }
            // Values beyond fixed limits are drawn at the limit, inside the plot area.
            const double v = fixed ? std::clamp(double(s.Data[p]), ax.Min, ax.Max) : s.Data[p];
            const double xx = px(static_cast<double>(p + 1)), yy = py(v);
            if (sticks) c.Line(xx, base, xx, yy, color);
            if (lines) {
                if (started)
                    c.Line_To(xx, yy, color);
                else
                    c.PSet(xx, yy, color);
                started = true;
                c.CurrentX = xx, c.CurrentY = yy;
            }
        }
    }
    c.DrawStyle = Pen_Solid;
    c.DrawWidth = 1;
    Draw_Legend(g, c, right + 8, top);
    if (!g.BottomTitle.empty())
        Text_At(c, (left + right) / 2 - c.Text_Width(g.BottomTitle) / 2, bottom + th * 1.6,
                g.BottomTitle, Black);
    if (!g.LeftTitle.empty()) Text_At(c, 2, std::max(0.0, top - th * 1.6 - 2), g.LeftTitle, Black);
    if (!g.Title.empty()) Text_At(c, W / 2 - c.Text_Width(g.Title) / 2, th * 0.4, g.Title, Black);
}

// The polar chart: the curves inside a circle whose rings mark round radii; the angles stand
// outside the circle every 30 degrees, and the radius scale is a ruler under the circle whose ticks
// stand under the rings' crossings of the zero-angle axis, named by the chart's left title
// ("Radius (mm)"). Nothing of the scale stands inside the circle, where the curves are.
void Render_Polar(const Graph& g, Canvas& c, double W, double H) {
    const double th = c.Text_Height();
    double rmax = 0;
    for (const auto& s : g.Sets)
        for (size_t p = 0; p < s.Data.size(); ++p)
            if (s.Has_Data[p] && std::isfinite(s.Data[p]))
                rmax = std::max(rmax, double(std::abs(s.Data[p])));
    if (rmax == 0) rmax = 1;
    const Value_Axis ax = Nice_Axis(0, rmax);
    const double angle_w = c.Text_Width("330") + 6;
    // Room outside the circle: the angle numbers all round, the ruler and its numbers below,
    // the bottom title under them.
    const double below = th * 1.2 + 14 + th * 1.2 + (g.BottomTitle.empty() ? 0 : th * 1.4);
    const double above = th * 1.2 + 8;
    const double size = std::min(W - 2 * angle_w - 16 - Legend_Width(g, c), H - above - below);
    if (size < 20) return;
    const double R = size / 2, scale = R / ax.Max;
    const double cx = 8 + angle_w + R, cy = above + R;
    const int32_t grid = Palette_Color(8);
    if (g.GridStyle & 1)
        for (double r = ax.Step; r <= ax.Max + ax.Step * 0.5; r += ax.Step)
            c.Circle(cx, cy, r * scale, grid);
    if (g.GridStyle & 2)
        for (int a = 0; a < 360; a += 30) {
            const double rad = a * Deg_To_Rad;
            c.Line(cx, cy, cx + R * std::cos(rad), cy - R * std::sin(rad), grid);
        }
    c.Circle(cx, cy, R, Black);
    c.Line(cx - R, cy, cx + R, cy, Black);
    c.Line(cx, cy - R, cx, cy + R, Black);
    // Angles: a tick outward at every 30 degrees, its number beyond it, centred on the ray.
    for (int a = 0; a < 360; a += 30) {
        const double rad = a * Deg_To_Rad, ux = std::cos(rad), uy = -std::sin(rad);
        c.Line(cx + R * ux, cy + R * uy, cx + (R + 4) * ux, cy + (R + 4) * uy, Black);
        const std::string t = std::to_string(a);
        const double w = c.Text_Width(t);
        // The text box's centre stands so far out that the box clears the tick in any direction.
        const double reach = R + 6 + std::abs(ux) * w / 2 + std::abs(uy) * th / 2;
        Text_At(c, cx + reach * ux - w / 2, cy + reach * uy - th / 2, t, Black);
    }
    // The ruler of the radius under the circle's right half, clear of the 270 degree number.
    const double ry = cy + R + th * 1.2 + 12;
    c.Line(cx, ry, cx + R, ry, Black);
    for (double r = 0; r <= ax.Max + ax.Step * 1e-6; r += ax.Step) {
        const double xx = cx + r * scale;
        c.Line(xx, ry - 3, xx, ry + 3, Black);
        const std::string t = Axis_Text(r, ax.Step);
        const double w = c.Text_Width(t);
        Text_At(c, std::min(xx - w / 2, cx + R + angle_w - w), ry + 4, t, Black);
    }
    // The ruler's name ends left of it, clear of the 270 degree number above.
    if (!g.LeftTitle.empty())
        Text_At(c, std::max(2.0, cx - c.Text_Width("270") / 2 - 8 - c.Text_Width(g.LeftTitle)),
                ry - th / 2, g.LeftTitle, Black);
    c.DrawWidth = g.ThickLines ? 3 : 1;
    for (const auto& s : g.Sets) {
        const int32_t color = Palette_Color(s.Color);
        c.DrawStyle = g.PatternedLines ? s.Pattern : Pen_Solid;
        bool started = false;
        for (size_t p = 0; p < s.Data.size(); ++p) {
            if (!s.Has_Data[p]) {
                started = false;
                continue;
            }
            const double rad = s.XPos[p] * Deg_To_Rad;
            const double xx = cx + s.Data[p] * scale * std::cos(rad),
                         yy = cy - s.Data[p] * scale * std::sin(rad);
            if (started)
                c.Line_To(xx, yy, color);
            else
                c.PSet(xx, yy, color);
            started = true;
        }
    }
    c.DrawStyle = Pen_Solid;
    c.DrawWidth = 1;
    Draw_Legend(g, c, cx + R + angle_w + 12, above);
    if (!g.BottomTitle.empty())
        Text_At(c, cx - c.Text_Width(g.BottomTitle) / 2, ry + 4 + th * 1.4, g.BottomTitle, Black);
}

} // namespace

Value_Axis Nice_Axis(double lo, double hi) {
    // A flat curve stands in the middle of its chart: a tenth of its value either side, or a
    // unit either side of zero (a chart before anything is computed reads -1 to 1, not in
    // millionths).
    const bool flat = hi - lo < 1e-30;
    if (flat) {
        const double pad = std::abs(hi) > 1e-30 ? std::abs(hi) * 0.1 : 1.0;
        lo -= pad, hi += pad;
    }
    const double raw = (hi - lo) / 8;
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    double step = mag;
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (f * mag >= raw) {
            step = f * mag;
            break;
        }
    double min = std::floor(lo / step) * step, max = std::ceil(hi / step) * step;
    // A curve whose extreme falls on a round limit would run along the frame and vanish in it
    // (a preload force over a dwell): that side gets one more step. A zero baseline stays.
    if (!flat && lo != 0 && lo - min < step * 1e-9) min -= step;
    if (!flat && hi != 0 && max - hi < step * 1e-9) max += step;
    return {min, max, step};
}

Value_Axis Fixed_Axis(double lo, double hi) {
    const Value_Axis nice = Nice_Axis(lo, hi);
    return {lo, hi, nice.Step};
}

int32_t Curve_Color(int color, int background) {
    const int32_t c = Palette_Color(color), b = Palette_Color(background);
    auto light = [](int32_t v) {
        return 0.299 * Red_Of(v) + 0.587 * Green_Of(v) + 0.114 * Blue_Of(v);
    };
    // Below this difference of lightness a line is hard to tell from the area behind it.
    if (std::abs(light(c) - light(b)) >= 60) return c;
    return light(b) < 128 ? Palette_Color(15) : Palette_Color(0);
}

void Render_Graph(const Graph& g, Canvas& c) {
    const double W = c.Pixel_Width(), H = c.Pixel_Height();
    c.Scale(0, 0, W, H);
    c.BackColor = Palette_Color(15);
    c.Cls();
    if (g.Sets.empty()) return;
    if (g.Kind == Polar_Graph)
        Render_Polar(g, c, W, H);
    else
        Render_Line(g, c, W, H);
}

} // namespace velmora
