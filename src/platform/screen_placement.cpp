// Screen fitting and placement: the formulas in twips, then the Qt geometry at 15 twips a pixel.
#include "platform/screen_placement.h"

#include "platform/design_scaler.h"
#include "state/design_state.h"
#include "state/error_reporter.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace velmora {

// Turns a design size into a window position in two stages: box functions work in twips from the
// monitor's top left corner, then Apply_Box rounds to pixels and adds the desktop origin. The home
// screen's fitting writes the reference size held here and the other screens' fitting reads it, so
// the home screen has to be fitted first. Fitted boxes pass through Inside_Monitor before they
// reach a widget. The box functions take the monitor as an argument; the widget functions ask
// Current_Monitor, which a Scoped_Monitor_Area can override.
Program_Hook<Placement_State> Placement;

// Windows keep their proportion and drawings their scale on the screen's square pixels: a
// correction for a screen's aspect ratio (still kept in the preferences a file may hold) would
// only narrow the windows and shrink the drawings.
void Update_Screen_Scale() {
    DS.Screen_Scale = 1.0f;
}

// H must not be zero. A monitor of 24000 by 15000 twips gives the 11850 by 9480 home screen h =
// 14600 and w = 14600 * 1.25 = 18250; on one only 15000 wide, the width limit takes over and gives
// 15000 by 12000.
Twips_Box Maximize_Box(bool is_home, int H, int W, const Monitor_Twips& m) {
    const float r = static_cast<float>(W) / static_cast<float>(H);
    Update_Screen_Scale();
    const double scale = DS.Screen_Scale;
    double h = 0, w = 0;
    if (is_home) {
        h = m.Height - 400;
        w = h * r / scale;
        if (w > m.Width) {
            w = m.Width;
            h = w / r * scale;
        }
        Placement.Form_Height = static_cast<int>(std::lround(h));
        Placement.Form_Width = static_cast<int>(std::lround(w));
    } else {
        // Other screens take the reference width whatever their own W, so only their height
        // differs.
        w = Placement.Form_Width;
        h = Placement.Form_Width / r * scale;
    }
    Twips_Box box{(m.Width - w) / 2, 0, w, h};
    if (DS.Starting_Up) box.Top = (m.Height - h) / 2;
    return box;
}

Twips_Box Reset_Box(bool is_home, int H, int W, const Monitor_Twips& m, const Twips_Box& current) {
    const float r = static_cast<float>(W) / static_cast<float>(H);
    Update_Screen_Scale();
    const double scale = DS.Screen_Scale;
    double h = 0, w = 0;
    if (is_home) {
        // The same 400 twips are kept free as in Maximize_Box: a design height of 9480 needs a
        // monitor of at least 9880.
        if (m.Height - 400 < H) return Maximize_Box(true, H, W, m);
        w = W;
        h = scale * H;
        Placement.Form_Height = static_cast<int>(std::lround(h));
        Placement.Form_Width = static_cast<int>(std::lround(w));
    } else if (W <= Placement.Form_Width) {
        w = W;
        h = scale * H;
    } else {
        // Wider than the reference: a 15000 by 10000 design against a reference width of 11850
        // becomes 11850 by 7900.
        w = Placement.Form_Width;
        h = Placement.Form_Width / r * scale;
    }
    Twips_Box box = current;
    box.Width = w;
    box.Height = h;
    return Center_Box(box, m);
}

Twips_Box Center_Box(const Twips_Box& current, const Monitor_Twips& m) {
    Twips_Box box = current;
    box.Left = static_cast<float>((m.Width - current.Width) / 2);
    // The common top is negative when the monitor was lower than the home screen at load; such
    // screens start at 0.
    box.Top = Placement.Form_Top_Min < 0 ? 0 : Placement.Form_Top_Min;
    return box;
}

Twips_Box Low_Monitor_Box(int H, int W, const Monitor_Twips& m) {
    if (m.Height - 400 >= H) return {};
    const double h = m.Height - 400;
    const double w = h * W / H;
    return {(m.Width - w) / 2, 0, w, h};
}

namespace {
std::optional<QRect>& Monitor_Stand_In() {
    static std::optional<QRect> area;
    return area;
}
} // namespace

Scoped_Monitor_Area::Scoped_Monitor_Area(const QRect& area) : Previous(Monitor_Stand_In()) {
    Monitor_Stand_In() = area;
}
Scoped_Monitor_Area::~Scoped_Monitor_Area() {
    Monitor_Stand_In() = Previous;
}

QRect Monitor_Area() {
    if (Monitor_Stand_In()) return *Monitor_Stand_In();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1600, 1000);
}

Monitor_Twips Current_Monitor() {
    const QRect area = Monitor_Area();
    return {area.width() * Twips_Per_Pixel, area.height() * Twips_Per_Pixel};
}

Twips_Box Inside_Monitor(const Twips_Box& box, const Monitor_Twips& m) {
    Twips_Box b = box;
    // One factor for both directions keeps the proportion: 20000 by 10000 on a 16000 by 12000
    // monitor shrinks by 0.8 to 16000 by 8000.
    const double shrink = std::min({1.0, m.Width / b.Width, m.Height / b.Height});
    if (shrink < 1.0) {
        b.Width *= shrink;
        b.Height *= shrink;
    }
    // Shrinking has to come first, since clamp needs an upper bound that is not below 0.
    b.Left = std::clamp(b.Left, 0.0, m.Width - b.Width);
    b.Top = std::clamp(b.Top, 0.0, m.Height - b.Height);
    return b;
}

Twips_Box Box_Of(const QWidget& screen) {
    const QRect g = screen.frameGeometry().translated(-Monitor_Area().topLeft());
    return {g.x() * Twips_Per_Pixel, g.y() * Twips_Per_Pixel, g.width() * Twips_Per_Pixel,
            g.height() * Twips_Per_Pixel};
}

// The box is the whole window, title bar and borders included, as the user sees it; the window
// system places the frame, so the inner size leaves room for it.
void Apply_Box(QWidget& screen, const Twips_Box& box) {
    auto px = [](double twips) { return static_cast<int>(std::lround(twips / Twips_Per_Pixel)); };
    const QRect frame = screen.frameGeometry(), inner = screen.geometry();
    // resize sets the inner size while the box means the outer one: 11850 twips are 790 pixels,
    // and with 16 pixels of side borders the inner width becomes 774.
    const int extra_w = frame.width() - inner.width(), extra_h = frame.height() - inner.height();
    const QPoint origin = Monitor_Area().topLeft();
    screen.resize(std::max(1, px(box.Width) - extra_w), std::max(1, px(box.Height) - extra_h));
    screen.move(origin.x() + px(box.Left), origin.y() + px(box.Top));
}

namespace {
bool Is_Home(const QWidget& screen) {
    // The object name alone decides which screen may change the reference size.
    return screen.objectName() == "frm_HomeScreen";
}
} // namespace

void Maximize_Screen(QWidget& screen, int H, int W) {
    Trap("Maximize_Screen", [&] {
        const Monitor_Twips m = Current_Monitor();
        Apply_Box(screen, Inside_Monitor(Maximize_Box(Is_Home(screen), H, W, m), m));
    });
}

void Reset_Screen(QWidget& screen, int H, int W) {
    Trap("Reset_Screen", [&] {
        // A minimized or maximized window keeps its state and geometry.
        if (screen.isMinimized() || screen.isMaximized()) return;
        const Monitor_Twips m = Current_Monitor();
        Apply_Box(screen, Inside_Monitor(Reset_Box(Is_Home(screen), H, W, m, Box_Of(screen)), m));
    });
}

void Centerform(QWidget& screen) {
    Trap("Centerform", [&] {
        const Monitor_Twips m = Current_Monitor();
        Apply_Box(screen, Inside_Monitor(Center_Box(Box_Of(screen), m), m));
    });
}

void Fit_Screen(QWidget& screen, int H, int W) {
    if (DS.Full_Screen)
        Maximize_Screen(screen, H, W);
    else
        Reset_Screen(screen, H, W);
}

void Fit_Scaled_Screen(QWidget& screen, int H, int W) {
    // Only direct children count, and the scaler must exist before the first fitting resizes the
    // screen, or the design layout would already be lost.
    if (!screen.findChild<Design_Scaler*>(QString(), Qt::FindDirectChildrenOnly))
        new Design_Scaler(screen);
    Fit_Screen(screen, H, W);
}

void Fit_Small_Screen(QWidget& screen, int H, int W, bool full_screen_rule) {
    const Twips_Box low = Low_Monitor_Box(H, W, Current_Monitor());
    // Width 0 means the monitor is high enough; without full_screen_rule the design size then
    // applies even under the full-screen preference.
    if (low.Width > 0)
        Apply_Box(screen, Inside_Monitor(low, Current_Monitor()));
    else if (full_screen_rule)
        Fit_Screen(screen, H, W);
    else
        Reset_Screen(screen, H, W);
}

void Check_mnu_Units(const std::array<QAction*, 6>& mnu_pick, int& index) {
    Trap("Check_mnu_Units", [&] {
        // The caller's variable is corrected too; an index above 5 is left as it is and clears
        // every mark.
        if (index < 1) index = 1;
        for (int i = 1; i <= 5; ++i)
            if (mnu_pick[i]) mnu_pick[i]->setChecked(false);
        if (index <= 5 && mnu_pick[index]) mnu_pick[index]->setChecked(true);
    });
}

void Home_Load_Placement(QWidget& home) {
    Placement.Form_Height = 9480;
    Placement.Form_Width = 11850;
    const Monitor_Twips m = Current_Monitor();
    const Twips_Box box{(m.Width - 11850) / 2, (m.Height - 9480) / 2, 11850, 9480};
    // Later fittings change the reference size but not this top: a 15000 high monitor gives (15000
    // - 9480) / 2 = 2760.
    Placement.Form_Top_Min = static_cast<int>(std::lround(box.Top));
    Apply_Box(home, box);
}

} // namespace velmora
