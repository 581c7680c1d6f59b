// Windows, axes, ticks and grid of the picture-box plots, in single precision as the plots were
// laid out: the tick positions accumulate in float, which decides where the tick loop ends.
#include "plots/picture_primitives.h"

#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <cmath>

namespace velmora {

Canvas& Picture_Plot_Screen::Plot(int index) const {
    // A null entry counts as missing too, and the negative test comes first because the cast would
    // turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= pct_Plot.size() || !pct_Plot[index])
        throw Run_Time_Error(Err_Subscript);
    return *pct_Plot[static_cast<size_t>(index)];
}

// Joins 37 points 10 degrees apart, the last falling on the first to close the outline. factor
// stretches only the vertical radius: at k = 9 the point is cx, cy - radius * factor.
void Draw_Circle(float radius, float cx, float cy, float factor, int32_t color, Canvas& pict) {
    float vx[37], vy[37];
    for (int k = 0; k <= 36; ++k) {
        const double a = 10.0 * k * Deg_To_Rad;
        vx[k] = static_cast<float>(cx + radius * std::cos(a));
        vy[k] = static_cast<float>(cy - radius * std::sin(a) * factor);
    }
    pict.PSet(vx[0], vy[0]);
    for (int k = 0; k <= 36; ++k) pict.Line_To(vx[k], vy[k], color);
    // Leaves the current point at the centre, not on the rim.
    pict.PSet(cx, cy);
}

std::string Magnitude_Message(const std::string& name) {
    return "The magnitude of " + name + " exceeds the capacity of this window." + "\r\n" +
           "Switch to the 'Annotated' style of plot instead of the 'Aligned' style," + "\r\n" +
           "or use a plot type with a larger window to see this function.";
}

float SetWindow(Picture_Plot_Screen& screen, int index, float& peak, float xmin, float xmax,
                const std::string& name, int layout, Said& said) {
    DS.Window_Set = false;
    float centre = 0;
    try {
        const float span = xmax - xmin;
        // peak is a reference, so the caller goes on with 0.0001 as well; a curve of zeros would
        // otherwise give a window of no height.
        if (peak == 0) peak = 0.0001f;
        float left = 0, right = 0, top = 0, bottom = 0;
        if (layout == 2) {
            left = xmin - 0.16f * span, right = xmax + 0.04f * span;
            top = 1.14f * peak, bottom = -1.4f * peak;
        } else if (layout == 4) {
            left = xmin - 0.18f * span, right = xmax + 0.04f * span;
            top = 1.15f * peak, bottom = -1.7f * peak;
        }
        // Float overflow yields infinity without an error: a peak of 3e38 times 1.14 is already
        // too large. The test turns that into a run-time error.
        if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) ||
            !std::isfinite(bottom))
            throw Run_Time_Error(Err_Overflow);
        centre = top + bottom;
        Canvas& pict = screen.Plot(index);
        pict.Cls();
        pict.Scale(left, top, right, bottom);
    } catch (const Run_Time_Error& e) {
        // True means the window failed; Myplots_Plot then skips the plot.
        DS.Window_Set = true;
        if (e.Number == Err_Invalid_Call)
            said.Say(Magnitude_Message(name), vbOKOnly + vbExclamation);
        else
            Error(e.Number, "SetWindow");
    }
    return centre;
}

void CartesianAxes(Picture_Plot_Screen& screen, int index, float peak, float xmin, float xmax) {
    Trap("CartesianAxes", [&] {
        Canvas& pict = screen.Plot(index);
        pict.Line(xmin, 0, xmax, 0, DS.BLACK);
        pict.Line(xmin, -peak, xmin, peak, DS.BLACK);
    });
}

void XticMarks(Picture_Plot_Screen& screen, int index, float peak, float xmin, float xmax) {
    Trap("XticMarks", [&] {
        Canvas& pict = screen.Plot(index);
        // About a twenty-fourth of the range, so 0 to 360 gets a tick every 15.
        const float step = static_cast<float>((xmax - xmin) * 0.04166667);
        const float h = 0.07f * peak;
        for (float x = xmin; x <= xmax; x = x + step) {
            pict.Line(x, -h, x, h, DS.BLACK);
            if (!(step > 0)) break; // a zero span draws its one tick and returns
        }
        // The summed float steps may pass xmax just before the last tick, so the end tick is drawn
        // separately.
        pict.Line(xmax, -h, xmax, h, DS.BLACK);
    });
}

void YticMarks(Picture_Plot_Screen& screen, int index, float peak, int divisions, float xmin,
               float xmax) {
    Trap("YticMarks", [&] {
        Canvas& pict = screen.Plot(index);
        const float f = static_cast<float>(Checked_Div(1.0, divisions));
        // The limit lies one step above the peak, so rounding cannot lose the tick at +peak. With
        // peak 10 and 5 divisions, ticks run from -10 by 2 and the limit is 12.
        const float step = f * peak, end = (1 + f) * peak;
        const float span = xmax - xmin;
        for (float y = -peak; y <= end; y = y + step) {
            pict.Line(xmin - 0.01f * span, y, xmin + 0.01f * span, y, DS.BLACK);
            if (!(step > 0)) break;
        }
    });
}

void Vertical_lines(Picture_Plot_Screen& screen, int index, float peak, float xmin, float xmax) {
    Trap("Vertical_lines", [&] {
        Canvas& pict = screen.Plot(index);
        const int32_t color = DS.Color_Plots ? DS.MAGENTA : DS.BLACK;
        const float q = (xmax - xmin) / 4;
        // Starts a quarter in, since the y axis already stands at xmin: 0 to 360 gives 90, 180,
        // 270 and 360.
        for (float x = xmin + q; x <= xmax; x = x + q) {
            pict.Line(x, -0.95f * peak, x, peak, color);
            // With a zero step x would never advance and the loop would not end.
            if (!(q > 0)) break;
        }
    });
}

} // namespace velmora
