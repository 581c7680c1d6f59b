// Radial cam and follower drawing in the picture's coordinates: model y upward is drawn at
// Draw_Center_Y - y. The dots of the arrow head and the key are rings shrinking in single
// precision, so their count matches the figures as they were laid out.
#include "sizing/cam_drawing.h"

#include "plots/canvas.h"
#include "plots/picture_primitives.h"
#include "sizing/arm_geometry.h"
#include "sizing/cam_picture.h"
#include "sizing/cam_profile.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/run_time_error.h"
#include "state/text_codec.h"

#include <cmath>

namespace velmora {

namespace {
// Degrees to radians, with pi rounded to nine decimals: 180 times this is 3.141592654.
constexpr double Deg = 0.017453292522222223;

float Dcy() {
    return DS.Draw_Center_Y;
}
float Col(int c, int i) {
    // Cam_Data takes the column first and the point second; swapping them still compiles.
    return DS.Cam_Data(c, i);
}

// A filled dot: rings from 0.3 of the hub radius down by 0.005 of it while the radius stays > 0.
void Dot(Canvas& pic, float x, float y, int colour) {
    const float step = 0.005f * DS.Hub_Radius;
    // A step that has shrunk to 0 would leave the loop below without an end. Written as a
    // negation, the test also turns away a value that is not a number.
    if (!(step > 0)) return;
    for (float r = 0.3f * DS.Hub_Radius; r > 0; r = r - step) Draw_Circle(r, x, y, 1, colour, pic);
}

// Cam angle step between drawn followers: every third degree at the plot step 1.
int Drawing_Step() {
    // With Plot_Step 1 and points 0.5 degrees apart this is 6 points, or 3 degrees.
    const int k = CInt(DS.Plot_Step / DS.Deltatheta * 3.0);
    // The callers add k to their loop index, so 0 would keep them at the same point for good.
    return k > 0 ? k : 1;
}

// Draws from where the pen stands, so a caller sets the pen on the first point with PSet before
// its loop. The point is given in model coordinates and flipped here.
void Segment_To(Canvas& pic, float x, float y, int colour) {
    pic.Line_To(x, Dcy() - y, colour);
}
} // namespace

void Draw_Cam_Core(Canvas& pic, float yc, Cam_Core_Look look) {
    Trap("DrawCamCore", [&] {
        const bool sizing = look == Cam_Core_Look::Sizing;
        // Kept in the design state because Dot and DrawKey size their marks by it, so the core is
        // drawn before the key.
        DS.Hub_Radius = 0.15f * DS.Draw_Radius;
        Draw_Circle(DS.Hub_Radius, 0, yc, 1, DS.MAGENTA, pic);
        if (sizing) {
            if (DS.Camtype == Cam_Kind::Barrel) Draw_Circle(DS.Prime_Rad, 0, yc, 1, DS.GREEN, pic);
            Draw_Circle(DS.Draw_Radius, 0, yc, 1, DS.MAGENTA, pic);
        }
        const float r = 2.5f * DS.Hub_Radius;
        if (r > 0) pic.Arc(0, yc, r, DS.BLACK, 0.3, 1.3);
        if (!sizing) {
            // The ring marks where the arrow points; the centre lines reach past the cam.
            const double tip = DS.Rotflag > 0 ? 1.3 : 0.3;
            // The arc runs from 0.3 to 1.3 radians; a positive Rotflag marks its far end and any
            // other value its near end.
            pic.Circle(r * std::cos(tip), yc - r * std::sin(tip), 0.3 * DS.Hub_Radius, DS.BLACK);
            const double half = 1.2 * DS.Draw_Radius;
            pic.Line(-half, yc, half, yc, DS.BLACK);
            pic.Line(0, yc - half, 0, yc + half, DS.BLACK);
            return;
        }
        // For the other sense sine and cosine change places, which mirrors the tip about the
        // diagonal: it lands at about 0.27 radians, close to the arc's start at 0.3.
        const float hx =
            DS.Rotflag == 1 ? To_Single(r * std::cos(1.3)) : To_Single(r * std::sin(1.3));
        const float hy =
            DS.Rotflag == 1 ? To_Single(yc - r * std::sin(1.3)) : To_Single(yc - r * std::cos(1.3));
        Dot(pic, hx, hy, DS.BLACK);
        const float reach = 0.9f * DS.Follower_Reach;
        pic.DrawStyle = Pen_Dash_Dot;
        pic.Line(-reach, yc, reach, yc, DS.BLACK);
        pic.Line(0, yc + reach, 0, yc - reach, DS.BLACK);
        // The pen style stays with the canvas, so it is set back for whatever is drawn next.
        pic.DrawStyle = Pen_Solid;
    });
}

void DrawCamCore(Canvas& pic) {
    Draw_Cam_Core(pic, Dcy(), Cam_Core_Look::Sizing);
}

void Draw_Initial_Translating_Roller(Canvas& pic) {
    Trap("Draw_Initial_Translating_Roller", [&] {
        const float fx = Col(Col_X_coord, 0), fy = Dcy() - Col(Col_Y_coord, 0);
        // The start point is kept in picture coordinates, y already flipped, so DrawProfile hands
        // it to PSet without flipping it again.
        DS.Follower_Start_X = fx;
        DS.Follower_Start_Y = fy;
        const float rf = DS.Follow_Rad, reach = DS.Follower_Reach;
        pic.DrawStyle = Pen_Solid;
        if (DS.Followtype == Follower_Type::Roller) {
            pic.Box(fx + 0.25f * rf, fy - DS.Follower_Extent_Neg, reach,
                    fy + DS.Follower_Extent_Pos, DS.RED, true);
            // Drawn after the stem so that the roller lies on top of it, with the centre marks
            // above both.
            Draw_Initial_Roller(pic, fx, fy, rf, DS.RED);
            pic.Line(fx - 0.35f * rf, fy, reach, fy, DS.BLACK);
            pic.Line(fx, fy + 0.35f * rf, fx, fy - 0.35f * rf, DS.BLACK);
        } else if (DS.Followtype == Follower_Type::Flat) {
            // The two extents change sides with the rotation sense. For fy 100, Neg 20 and Pos 30,
            // Rotflag 1 spans 80 to 130 and Rotflag -1 spans 120 down to 70.
            const float y1 = fy - DS.Rotflag * DS.Follower_Extent_Neg;
            const float y2 = fy + DS.Rotflag * DS.Follower_Extent_Pos;
            pic.Box(fx + 0.25f * rf, y1, reach, y2, DS.RED, true);
            pic.DrawStyle = Pen_Dash_Dot;
            pic.Line(fx + 0.25f * rf, fy, reach, fy, DS.BLACK);
            pic.DrawStyle = Pen_Solid;
            // The same rectangle again in black, after the coloured one, so that its edge stays
            // visible.
            pic.Box(fx + 0.25f * rf, y1, reach, y2, DS.BLACK, false);
        }
    });
}

void Draw_Initial_Oscillating_Roller(Canvas& pic, Said& said) {
    Trap("Draw_Initial_Oscillating_Roller", [&] {
        const float px = DS.ArmX, py = Dcy() - DS.ArmY;
        const float step = 0.01f * DS.Draw_Radius;
        float r = 0.08f * DS.Draw_Radius;
        if (step > 0)
            for (; r > 0; r = r - step) Draw_Circle(r, px, py, 1, DS.BLUE, pic);
        // The cross keeps half of what is left of the disc's radius: a mark, not a figure.
        const float c = std::fabs(r) / 2;
        pic.Line(px - c, py, px + c, py, DS.BLACK);
        pic.Line(px, py - c, px, py + c, DS.BLACK);
        pic.Line(0, 0, px, py, DS.BLACK);
        // Runs before the lines below because they read Roller_Start_Angle and Pivot_Distance. If
        // the arm cannot reach, the last good roller angle is used and the message is passed on to
        // the caller.
        said.Take(Store_Arm_Geometry());
        DS.Spoke_Start_Angle_Osc = DS.Roller_Start_Angle;
        if (DS.Followtype == Follower_Type::Roller) {
            const float fx = Col(Col_X_coord, 0), fy = Dcy() - Col(Col_Y_coord, 0);
            DS.Follower_Start_X = fx;
            DS.Follower_Start_Y = fy;
            // The path on which the arm can carry the roller centre.
            Draw_Circle(DS.ArmRad, px, py, 1, DS.GREEN, pic);
            pic.Line(fx, fy, px, py, DS.BLUE);
            const float lo = DS.Pivot_Distance - DS.Prime_Rad;
            const float hi = DS.Pivot_Distance + DS.Prime_Rad;
            // The roller is drawn if the arm circle crosses the prime circle: with the pivot at
            // 120 and a prime radius of 40 the arm must lie between 80 and 160, both ends
            // excluded.
            if (lo < DS.ArmRad && DS.ArmRad < hi)
                Draw_Initial_Roller(pic, fx, fy, DS.Follow_Rad, DS.BLUE);
        } else {
            const float fx = Col(Col_X_Surface, 0), fy = Dcy() - Col(Col_Y_Surface, 0);
            DS.Follower_Start_X = fx;
            DS.Follower_Start_Y = fy;
            DS.Spoke_Start_Angle =
                static_cast<float>(Atan2D(-DS.Rotflag * fx, Col(Col_Y_Surface, 0)));
            pic.Line(fx, fy, px, py, DS.BLUE);
            // This changes the design state, not just the picture: code that uses Follow_Rad
            // afterwards sees 0 for this follower.
            DS.Follow_Rad = 0;
        }
    });
}

void Draw_Follower(Canvas& pic, int i) {
    Trap("Draw_Follower", [&] {
        const float cx = Col(Col_X_coord, i), cy = Col(Col_Y_coord, i);
        // Joins this centre to the one drawn before it, so successive calls trace the path of the
        // follower.
        Segment_To(pic, cx, cy, DS.RED);
        if (DS.Followtype == Follower_Type::Roller) {
            Draw_Circle(DS.Follow_Rad, cx, Dcy() - cy, 1, DS.BLUE, pic);
        } else if (DS.Followtype == Follower_Type::Flat) {
            // The face is fixed to its stem: it spans the contact's travel along it, vmin to
            // vmax from the foot of the perpendicular from the cam centre, wherever the contact
            // stands at this point (v along the face). In the cam's frame the face's normal is
            // u = (cos th, -R sin th) and its direction u' = du/dth.
            const double th = Col(Col_Cam_Angle, i) * Deg;
            const double ux = std::cos(th), uy = -DS.Rotflag * std::sin(th);
            const double tx = -std::sin(th), ty = -DS.Rotflag * std::cos(th);
            // Distance of the face from the cam centre along its normal. At th = 0 with Rotflag 1,
            // a centre at (50, -10) gives h = 50, and travel limits of 20 and -15 put the ends of
            // the face at (50, -20) and (50, 15).
            const double h = cx * ux + cy * uy;
            // A Show_Sign of -1 mirrors both limits about the foot of the perpendicular.
            const double vmax = DS.Show_Sign * Velocity_Per_Radian(DS.Velocity_Max);
            const double vmin = DS.Show_Sign * Velocity_Per_Radian(DS.Velocity_Min);
            const float e1x = To_Single(h * ux + vmax * tx), e1y = To_Single(h * uy + vmax * ty);
            const float e2x = To_Single(h * ux + vmin * tx), e2y = To_Single(h * uy + vmin * ty);
            pic.Line(cx, Dcy() - cy, e1x, Dcy() - e1y, DS.BLUE);
            // Continues from the first end of the face across to the second.
            pic.Line_To(e2x, Dcy() - e2y, DS.BLUE);
            // Puts the pen back on the centre, since the next call starts its path segment from
            // there.
            pic.PSet(cx, Dcy() - cy);
        }
    });
}

void Draw_Oscillating_Follower(Canvas& pic, int i) {
    Trap("Draw_Oscillating_Follower", [&] {
        // The work arrays give the arm pivot for point i in model coordinates, and have to be
        // filled before this is called.
        const float pmx = DS.Profile_Work_1(i), pmy = DS.Profile_Work_2(i);
        const float px = pmx, py = Dcy() - pmy;
        const float rho = 0.08f * DS.Draw_Radius;
        Draw_Circle(rho, px, py, 1, DS.BLACK, pic);
        pic.Line(px, py - rho, px, py + rho, DS.BLACK);
        pic.Line(px - rho, py, px + rho, py, DS.BLACK);
        if (DS.Followtype == Follower_Type::Roller) {
            const float cx = Col(Col_X_coord, i), cy = Dcy() - Col(Col_Y_coord, i);
            Draw_Circle(DS.Follow_Rad, cx, cy, 1, DS.BLUE, pic);
            pic.Line(px, py, cx, cy, DS.GREEN);
            pic.Line_To(cx, cy, DS.RED);
        } else if (DS.Followtype == Follower_Type::Flat) {
            // Unlike cy in the roller branch, qy stays in model coordinates, because the angle
            // below is measured there and the flip comes at drawing.
            const float qx = Col(Col_X_Surface, i), qy = Col(Col_Y_Surface, i);
            // Atan2D takes x before y and gives degrees.
            const double phi = Atan2D(qx - pmx, qy - pmy) * Deg;
            // The face starts at the pivot and runs through the contact direction for 1.5 arm
            // lengths: an arm of 100 gives a line of 150.
            const float ex = To_Single(pmx + 1.5 * DS.ArmRad * std::cos(phi));
            const float ey = To_Single(pmy + 1.5 * DS.ArmRad * std::sin(phi));
            pic.PSet(px, py);
            pic.Line_To(ex, Dcy() - ey, DS.GREEN);
        }
    });
}

void Draw_Cutter(Canvas& pic, int i) {
    Trap("Draw_Cutter", [&] {
        const float kx = Col(Col_X_Cutter, i), ky = Col(Col_Y_Cutter, i);
        // Joins the cutter centres into a path; the circle drawn next shows the cutter itself at
        // this point.
        Segment_To(pic, kx, ky, DS.RED);
        Draw_Circle(DS.Cutter_Radius, kx, Dcy() - ky, 1, DS.BLACK, pic);
    });
}

void Draw_Camsurface(Canvas& pic, int i) {
    Trap("Draw_Camsurface", [&] {
        pic.DrawWidth = 3;
        Segment_To(pic, Col(Col_X_Surface, i), Col(Col_Y_Surface, i), DS.BLUE);
        // The line width stays with the canvas, so it goes back to 1 before thinner figures
        // follow.
        pic.DrawWidth = 1;
        // Overwritten at each call: after a drawing loop these two radii belong to the last point
        // drawn.
        DS.Animate_Diag.Centre_Radius =
            static_cast<float>(Cart_to_Polar(Col(Col_X_coord, i), Col(Col_Y_coord, i)).R);
        DS.Animate_Diag.Surface_Radius =
            static_cast<float>(Cart_to_Polar(Col(Col_X_Surface, i), Col(Col_Y_Surface, i)).R);
    });
}

void Draw_CamVsKeyway(Canvas& pic, int i) {
    Trap("Draw_CamVsKeyway", [&] {
        pic.DrawWidth = 3;
        // Takes the surface from the columns measured against the keyway, so the outline appears
        // turned relative to the one from Draw_Camsurface.
        Segment_To(pic, Col(Col_X_Surf_key, i), Col(Col_Y_Surf_key, i), DS.BLUE);
        pic.DrawWidth = 1;
    });
}

void Spokes(Canvas& pic, float b, float R, int q) {
    Trap("Spokes", [&] {
        if (DS.Followtype == Follower_Type::Flat) return;
        // Segments count from 1, so Shift[0] is not drawn.
        for (int s = 1; s <= DS.Num_Segments; ++s) {
            // The two follower kinds measure the start angle differently. With b = 90, q = 1 and a
            // shift of 30 a translating follower gets 60 degrees and an oscillating one -60.
            const double a =
                DS.Translating ? b - q * double(DS.Shift[s]) : DS.Shift[s] - q * double(b);
            pic.Line(0, Dcy(), To_Single(R * std::cos(a * Deg)),
                     To_Single(Dcy() - R * std::sin(a * Deg)), DS.MAGENTA);
        }
    });
}

void DrawKey(Canvas& pic, float angle) {
    Trap("DrawKey", [&] {
        if (DS.Rotflag != 1 && DS.Rotflag != -1) return;
        // The sine is added to the picture's downward y below, so with Rotflag 1 a positive angle
        // goes down and -90 points straight up.
        const double c = std::cos(angle * Deg), s = DS.Rotflag * std::sin(angle * Deg);
        pic.Line(0, Dcy(), To_Single(DS.Follower_Reach * c),
                 To_Single(Dcy() + DS.Follower_Reach * s), DS.RED);
        // Sits on the rim of the hub, so Hub_Radius must already have been set by Draw_Cam_Core.
        Dot(pic, To_Single(DS.Hub_Radius * c), To_Single(Dcy() + DS.Hub_Radius * s), DS.RED);
    });
}

void Draw_Camsurface_Rotated(Canvas& pic, float angle, int step, float yc, int colour) {
    Trap("Draw_Camsurface_Rotated", [&] {
        // A step of 0 would repeat the same point without end; the error goes to the surrounding
        // trap before anything is drawn.
        if (step < 1) throw Run_Time_Error(Err_Invalid_Call);
        // The rotation is formed once and applied to each point, as the angle is the same for the
        // whole outline.
        const Turn turn = Turn_Of(angle, DS.Rotflag);
        auto to = [&](int i, bool draw) {
            const auto [x, y] = Rotate_By(turn, Col(Col_X_Surface, i), Col(Col_Y_Surface, i));
            if (draw)
                pic.Line_To(x, yc - y, colour);
            else
                pic.PSet(x, yc - y);
        };
        const int last = DS.Num_Points;
        to(0, false);
        // Stops short of the last point, which is drawn separately: with 360 points and a step of
        // 7 the loop ends at 357 and the closing line goes on to 360.
        for (int i = step; i < last; i += step) to(i, true);
        // The last point ends the outline where a full turn of the cam brings it back to the
        // first, whatever the step: a frame shows the whole cam, with no gap before point 0.
        if (last > 0) to(last, true);
    });
}

namespace {
// The follower at the start of the cycle, by its kind; its face is drawn within.
void Draw_Initial_Follower(Canvas& pic, Said& said) {
    switch (DS.Follower()) {
    case Follower_Kind::Translating_Roller:
    case Follower_Kind::Translating_Flat:
        Draw_Initial_Translating_Roller(pic);
        break;
    case Follower_Kind::Oscillating_Roller:
    case Follower_Kind::Oscillating_Flat:
        Draw_Initial_Oscillating_Roller(pic, said);
        break;
    }
}

// The follower at point i of its path, by its kind.
void Draw_Follower_Of_Kind(Canvas& pic, int i) {
    switch (DS.Follower()) {
    case Follower_Kind::Translating_Roller:
    case Follower_Kind::Translating_Flat:
        Draw_Follower(pic, i);
        break;
    case Follower_Kind::Oscillating_Roller:
    case Follower_Kind::Oscillating_Flat:
        Draw_Oscillating_Follower(pic, i);
        break;
    }
}
} // namespace

Said DrawProfile(Canvas& pic) {
    Said said;
    Trap("DrawProfile", [&] {
        // Other cam kinds, and a window still being activated, leave the picture untouched and
        // return no message.
        if (DS.Animate_Activating || DS.Camtype != Cam_Kind::Radial) return;
        DrawCam_Setup(pic);
        said.Take(Get_Cam_Radii());
        DS.Spoke_Start_Angle = static_cast<float>(
            Atan2D(-DS.Rotflag * DS.Follower_Start_X, -DS.Rotflag * Col(Col_Y_coord, 0)));
        // Comes before the keys are drawn, because it sets the hub radius they use.
        DrawCamCore(pic);
        // The clock angle feeds the drawing angle, so these two calls keep this order.
        Get_Keyway_Location();
        Make_Keyway_Angle();
        Draw_Initial_Follower(pic, said);
        const int k = Drawing_Step();
        // Read after the initial follower is drawn, since that call sets the start angle for an
        // oscillating follower.
        const float spoke_start = DS.Translating ? DS.Spoke_Start_Angle : DS.Spoke_Start_Angle_Osc;
        auto spokes_and_key = [&](float start, float key) {
            Spokes(pic, start, DS.Draw_Radius, DS.Rotflag);
            DrawKey(pic, key);
        };
        const int n = DS.Num_Points;
        // The four views are tested independently, so several can be drawn over one another. Each
        // begins by putting the pen on its own point 0.
        if (DS.Show_Follower_Path) {
            pic.PSet(DS.Follower_Start_X, DS.Follower_Start_Y);
            // Point 0 is where the pen starts, so drawing begins at 1: a step of 3 visits 1, 4, 7
            // and so on.
            for (int i = 1; i <= n; i += k) Draw_Follower_Of_Kind(pic, i);
            spokes_and_key(spoke_start, DS.Keyway_Draw_Angle);
        }
        if (DS.Show_Cutter_Path) {
            pic.PSet(Col(Col_X_Cutter, 0), Dcy() - Col(Col_Y_Cutter, 0));
            for (int i = 1; i <= n; i += k) Draw_Cutter(pic, i);
            spokes_and_key(spoke_start, DS.Keyway_Draw_Angle);
        }
        if (DS.Show_Cam_Only) {
            pic.PSet(Col(Col_X_Surface, 0), Dcy() - Col(Col_Y_Surface, 0));
            for (int i = 1; i <= n; i += k) Draw_Camsurface(pic, i);
            spokes_and_key(spoke_start, DS.Keyway_Draw_Angle);
        }
        if (DS.Show_Vs_Machine_Zero) {
            pic.PSet(Col(Col_X_Surf_key, 0), Dcy() - Col(Col_Y_Surf_key, 0));
            // Takes all points, without the drawing step used by the other three views.
            for (int i = 1; i <= n; ++i) Draw_CamVsKeyway(pic, i);
            // This outline is already measured from the keyway, so the key takes its plain clock
            // position without Cam_Start_Angle, and the spokes are shifted by the offset instead.
            spokes_and_key(spoke_start + DS.Spoke_Offset_Angle,
                           float(DS.Keyway_Clockangle - 90 * DS.Rotflag));
        }
    });
    return said;
}

Said Draw_Cam(Canvas& pic) {
    Said said;
    Trap("Draw_Cam", [&] {
        if (DS.Camtype == Cam_Kind::Radial) {
            // The profile is calculated first because the scaling and the drawing below read the
            // columns it fills.
            said.Take(CamProfile());
            Fit_Picture_To_Profile(pic);
            pic.PSet(Col(Col_X_Surface, 0), Dcy() - Col(Col_Y_Surface, 0));
            const int s = Drawing_Step();
            for (int i = 1; i <= DS.Num_Points; i += s) Draw_Camsurface(pic, i);
            DrawCamCore(pic);
            Draw_Initial_Follower(pic, said);
        } else if (DS.Camtype == Cam_Kind::Linear) {
            // The bar lies along the picture: circumferential length runs across, reversed by a
            // positive Rotflag and shifted to the roller's start, and the axial value goes up. The
            // columns are used as they stand, with no new profile calculated here.
            pic.PSet(-DS.Rotflag * Col(Col_Theta, 0) + DS.Roller_Start_X,
                     Dcy() - Col(Col_Radius, 0));
            for (int i = 1; i <= DS.Num_Points; ++i) Draw_LinearCam(pic, i);
            pic.PSet(-DS.Rotflag * Col(Col_Y_Surface, 0) + DS.Roller_Start_X,
                     Dcy() - Col(Col_X_Surface, 0));
            for (int i = 1; i <= DS.Num_Points; ++i) Draw_LinearCamSurface(pic, i);
        }
    });
    return said;
}

int Frame_Step(int deg) {
    // Number of points in deg degrees: 5 degrees at 0.5 per point is 10. The result is held at 1
    // or more so that an animation moves on.
    const int n = CInt(deg / DS.Deltatheta);
    return n > 0 ? n : 1;
}

void DrawFollower(Canvas& pic, int point, int32_t colour, float yc) {
    auto& s = DS;
    // Checked before any column is read. There is no trap in this function, so the error reaches
    // the caller.
    if (point < 0 || point > s.Num_Points) throw Run_Time_Error{Err_Subscript};
    const float S = s.Cam_Data(Col_Displacement, point), r = s.Follow_Rad;
    if (s.Translating) {
        const float x0 = s.Cam_Data(Col_X_coord, 0), yP = yc - s.Cam_Data(Col_Y_coord, 0);
        // The follower stays on its starting line and moves sideways. From x0 = 60 a displacement
        // of 10 puts it at 50 with Show_Option set and at 70 without.
        const float xF = s.Show_Option ? x0 - S : x0 + S;
        // Does not depend on the point, so the far end of the stem stays in place from frame to
        // frame while the roller or face moves.
        const float xEnd = 1.2f * (s.Follow_Rad + s.Roller_Start_Radius + s.Liftmax);
        if (s.Followtype == Follower_Type::Roller) {
            Draw_Circle(r, xF, yP, 1.0f, colour, pic);
            Draw_Circle(s.Draw_Radius * 0.1f, xF, yP, 1.0f, colour, pic);
            pic.Line(xF - 0.25 * r, yP, xEnd, yP, colour);
            pic.Line(xF, yP + 0.25 * r, xF, yP - 0.25 * r, colour);
            return;
        }
        // The face is as wide as the contact point travels along it: v / omega either way.
        const Run_Extremes v = MaxMin2(s.Cam_Data, Col_Velocity, 1, s.Num_Points);
        const double a1 = std::fabs(Checked_Div(v.Max, s.Omega));
        const double a2 = std::fabs(Checked_Div(v.Min, s.Omega));
        // Rotflag decides which limit lies above the line and which below. A largest velocity of
        // 200 at Omega 10 gives 20 on its side.
        pic.Box(xF, yP - s.Rotflag * a2, xEnd, yP + s.Rotflag * a1, colour, true);
        pic.Line(xF, yP, xEnd, yP, s.BLACK);
        return;
    }
    // Where the motion is the end effector's, the arm turns by that motion over the link ratio.
    float q = 1.0f;
    // A ratio of 0 leaves q at 1, which keeps the division below defined.
    if (s.Drive_End_Effector && s.Link_Ratio_1(point) != 0) q = s.Link_Ratio_1(point);
    // Direction of the arm at the start of the cycle, seen from the pivot. It relies on the roller
    // start point kept by Store_Arm_Geometry.
    s.Link_Input_Angle =
        static_cast<float>(Atan2(s.Roller_Start_X - s.ArmX, s.Roller_Start_Y - s.ArmY));
    s.Link_Input_Angle_Deg = static_cast<float>(s.Link_Input_Angle * Rad_To_Deg);
    // With Show_Option set the swing is counted back from full lift: a Liftmax of 30 and a
    // displacement of 30 give 0, and a displacement of 0 gives -30.
    const float S1 = s.Show_Option ? S - s.Liftmax : S;
    // With ArmDirect 1, a swing of 20 and a ratio of 2 the arm stands 10 degrees on from its start
    // direction.
    const double a = s.ArmDirect * S1 * Deg_To_Rad / q + s.Link_Input_Angle;
    const float tx = static_cast<float>(s.ArmRad * std::cos(a) + s.ArmX);
    const float ty = static_cast<float>(s.ArmRad * std::sin(a) + s.ArmY);
    pic.Circle(s.ArmX, yc - s.ArmY, s.Draw_Radius * 0.08, s.BLUE);
    pic.Circle(s.ArmX, yc - s.ArmY, s.Draw_Radius * 0.15, s.BLUE);
    Draw_Circle(r, tx, yc - ty, 1.0f, colour, pic);
    Draw_Circle(s.Draw_Radius * 0.1f, tx, yc - ty, 1.0f, colour, pic);
    pic.Line(s.ArmX, yc - s.ArmY, tx, yc - ty, colour);
}

} // namespace velmora
