// Fitting screens to the monitor: each screen has a design size in twips and is made as large as
// the monitor allows (full-screen preference) or given its design size, then placed. The home
// screen's fitted size is the reference for every other screen. The geometry is computed by pure
// functions so it is checked without a display.
#pragma once

#include "state/program_hooks.h"

#include <QRect>

#include <array>
#include <optional>

class QAction;
class QWidget;

namespace velmora {

// A screen's outer box in twips (15 twips a pixel).
struct Twips_Box {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};
struct Monitor_Twips {
    double Width = 0, Height = 0;
};

// The reference size (the home screen's fitted size) and the top every centred screen takes.
struct Placement_State {
    int Form_Width = 11850;
    int Form_Height = 9480;
    int Form_Top_Min = 0;
};
extern Program_Hook<Placement_State> Placement;

constexpr double Twips_Per_Pixel = 15.0;

// Screen_Scale for the aspect-ratio correction, when the preference is on.
void Update_Screen_Scale();
// The box Maximize_Screen gives; for the home screen also sets the reference size.
Twips_Box Maximize_Box(bool is_home, int H, int W, const Monitor_Twips& m);
// The box Reset_Screen gives a screen in its normal state (the home screen may hand over to
// Maximize_Box when the monitor is too low for its design height).
Twips_Box Reset_Box(bool is_home, int H, int W, const Monitor_Twips& m, const Twips_Box& current);
// Centerform: same size, centred across, at the common top.
Twips_Box Center_Box(const Twips_Box& current, const Monitor_Twips& m);
// The small screens (title, notice, user) on a monitor lower than their design height plus 400:
// monitor height - 400 high, design proportion, centred across, at the top. Empty box (width 0)
// when the monitor is high enough.
Twips_Box Low_Monitor_Box(int H, int W, const Monitor_Twips& m);

// The monitor of the program in twips: its available area (without panels and task bars).
Monitor_Twips Current_Monitor();
// That area in pixels on the desktop; boxes in twips are measured from its top left corner.
QRect Monitor_Area();
// Stands in another available area while it lives (a screen walk at several monitor sizes).
class Scoped_Monitor_Area {
public:
    explicit Scoped_Monitor_Area(const QRect& area);
    ~Scoped_Monitor_Area();
    Scoped_Monitor_Area(const Scoped_Monitor_Area&) = delete;
    Scoped_Monitor_Area& operator=(const Scoped_Monitor_Area&) = delete;

private:
    std::optional<QRect> Previous;
};
// A fitted box never passes the monitor: one that is too high or too wide is shrunk in its own
// proportion and moved up or left until it lies inside.
Twips_Box Inside_Monitor(const Twips_Box& box, const Monitor_Twips& m);
Twips_Box Box_Of(const QWidget& screen);
void Apply_Box(QWidget& screen, const Twips_Box& box);

void Maximize_Screen(QWidget& screen, int H, int W);
void Reset_Screen(QWidget& screen, int H, int W);
void Centerform(QWidget& screen);
// Maximize_Screen or Reset_Screen by the full-screen preference.
void Fit_Screen(QWidget& screen, int H, int W);
// Fit_Screen for a screen whose controls stand at design positions: the first call takes the
// screen's present layout as its design, and every fitting then spreads the controls in
// proportion.
void Fit_Scaled_Screen(QWidget& screen, int H, int W);
// The title, notice and user screens: the low-monitor rule first, else fit_otherwise.
void Fit_Small_Screen(QWidget& screen, int H, int W, bool full_screen_rule);
// The home screen's load: the design size as reference, centred; its top becomes the common top.
void Home_Load_Placement(QWidget& home);
// Puts the check mark on unit item index (1..5) only; an index below 1 becomes 1.
void Check_mnu_Units(const std::array<QAction*, 6>& mnu_pick, int& index);

} // namespace velmora
