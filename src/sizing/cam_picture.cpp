// Window and start geometry of the cam pictures, and the sizing frame. Values are kept in single
// precision as the pictures were laid out; the arm-reach tests compare sums rounded to single.
#include "sizing/cam_picture.h"

#include "plots/canvas.h"
#include "plots/picture_primitives.h"
#include "sizing/arm_geometry.h"
#include "sizing/sizing_point.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/run_time_error.h"
#include "state/text_codec.h"
#include "state/typed_number.h"
#include "state/ui_port.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
// Multiplied by the prime radius this gives the length of a linear cam: a prime radius of 2
// unrolls to about 12.57.
constexpr double Two_Pi_Picture = 6.283185308;
// Radians per degree, equal to 3.141592654 / 180, so it rests on the same pi as
// Velocity_Per_Radian.
constexpr double Deg = 0.017453292522222223;

// Zero gives 0, not a side, so a product of signs that contains it becomes 0 as well.
int Sign(float v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Strictly between pivot distance minus and plus the prime radius, the sums rounded to single.
bool Arm_Reaches_Prime_Circle() {
    // The arm's circle about the pivot and the prime circle about the cam centre must cross at two
    // points. With a pivot distance of 5 and a prime radius of 2, an arm of 3.5 passes, while 3 or
    // 7 only touches the circle and fails.
    const float lo = DS.Pivot_Distance - DS.Prime_Rad;
    const float hi = DS.Pivot_Distance + DS.Prime_Rad;
    return lo < DS.ArmRad && DS.ArmRad < hi;
}

// Reads Scale_Min and Scale_Max, so Sizescale or Autoscale has to run first. It also clears the
// picture, so anything drawn before it is lost.
void Window(Canvas& pic) {
    pic.BackColor = DS.WHITE;
    pic.DrawWidth = 1;
    pic.DrawStyle = Pen_Solid;
    // One unit is as long across as down, so circles stay round in a picture of any shape.
    pic.Scale(DS.Scale_Min, DS.Scale_Min, DS.Scale_Max, DS.Scale_Max, Aspect::Keep);
    pic.Cls();
    // Subtracting a model y from this sum mirrors it about the middle of the window. A window from
    // -3 to 5 gives 2, which sends y = 5 to -3 and y = -3 to 5; a window centred on zero gives 0,
    // a plain change of sign.
    DS.Draw_Center_Y = DS.Scale_Min + DS.Scale_Max;
}

void Circle_At(Canvas& pic, float r, float x, float y, int colour) {
    Draw_Circle(r, x, y, 1, colour, pic);
}

// Stem and body of a translating follower beside the cam, with its roller.
void Translating_Follower_Frame(Canvas& pic, float fx, float fy, int body) {
    // The stem starts a quarter of the roller radius out from the roller's centre. For a
    // translating flat face Get_Cam_Radii has set Follow_Rad to 0, so the stem starts on the face
    // itself. The reach is an x position, not a length from fx.
    const float rf = DS.Follow_Rad, reach = DS.Follower_Reach;
    pic.Line(fx + 0.25f * rf, fy, reach, fy, DS.BLACK);
    pic.Box(fx + 0.25f * rf, fy - DS.Follower_Extent_Neg, reach, fy + DS.Follower_Extent_Pos, body,
            true);
}
} // namespace

// Brings the velocity column to lift per radian of cam turn, the unit in which it equals the
// contact offset of a flat face. On time base 2 the value is per degree, so 0.01 becomes about
// 0.573; other bases than 1 and 2 pass through unchanged.
float Velocity_Per_Radian(float v) {
    switch (DS.Time_Base) {
    case 1:
        return To_Single(Checked_Div(v, DS.Omega));
    case 2:
        return To_Single(v * 180.0 / 3.141592654);
    default:
        return v;
    }
}

void Sizescale() {
    Trap("Sizescale", [] {
        const float rf = DS.Follow_Rad, rp = DS.Prime_Rad;
        float R = 0;
        if (DS.Translating) {
            // With a prime radius of 2 and a roller radius of 0.5, a radial or barrel cam gets a
            // half-width of 2.5 * 1.25 = 3.125, and a linear cam, which needs its whole length,
            // about 16.33.
            R = DS.Camtype == Cam_Kind::Linear ? To_Single((Two_Pi_Picture * rp + rf) * 1.25)
                                               : To_Single((rf + rp) * 1.25);
        } else {
            // The pivot position comes from the size-cam screen's boxes and not from ArmX and
            // ArmY, so the window follows what is typed there.
            const float x = static_cast<float>(Model_Value(DS.SizeCam.txt_CLx, DS.Number_Format));
            const float y = static_cast<float>(Model_Value(DS.SizeCam.txt_CLy, DS.Number_Format));
            const float d = To_Single(std::sqrt(double(x) * x + double(y) * y));
            auto raise = [](float& m, float v) {
                if (v > m) m = v;
            };
            // Whichever reaches further sets the window: the pivot, or the prime circle with the
            // roller on it.
            if (DS.Camtype == Cam_Kind::Radial) {
                R = To_Single(1.1 * d);
                raise(R, To_Single(1.1 * (rf + rp)));
            } else if (DS.Camtype == Cam_Kind::Barrel || DS.Camtype == Cam_Kind::Linear) {
                // Barrel: the pivot counts 1.1 d and the window is 1.1 m; linear: 0.5 and 0.5.
                const double f = DS.Camtype == Cam_Kind::Barrel ? 1.1 : 0.5;
                // A negative x or y cannot win here, but d is built from squares and so covers a
                // pivot on either side. For x = 4, y = 3 and a prime radius of 2, d is 5: a barrel
                // cam takes m = 5.5 and R = 6.05, a linear cam m = 4 and R = 2.
                float m = x;
                raise(m, y);
                raise(m, To_Single(1.25 * rp));
                raise(m, To_Single(f * d));
                R = To_Single(f * m);
            }
        }
        // A larger zoom factor widens the window, so the cam looks smaller. Both limits come from
        // the same product, which keeps them exact opposites; Fit_Picture_To_Profile tests for
        // that.
        DS.Scale_Max = To_Single(R * DS.Zoom_Factor);
        DS.Scale_Min = To_Single(-R * DS.Zoom_Factor);
        DS.Draw_Center_Y = DS.Scale_Min + DS.Scale_Max;
    });
}

void Autoscale() {
    Trap("Autoscale", [] {
        // Both coordinate columns share one pair of limits, which keeps the window square. Because
        // hi starts at 0, the upper limit before the margin is never below the cam centre.
        float hi = 0, lo = 1000000;
        // A step of zero or less would keep the loop below from ever ending, so it falls back to
        // 1.
        const int step = DS.Plot_Step > 0 ? DS.Plot_Step : 1;
        for (int p = 0; p <= DS.Num_Points; p += step) {
            for (int col : {Col_X_coord, Col_Y_coord}) {
                const float v = DS.Cam_Data(col, p);
                if (v > hi) hi = v;
                if (v < lo) lo = v;
            }
        }
        // The coordinates scanned leave out the roller's own size, so the margin allows for it: a
        // prime radius of 2 and a roller radius of 0.5 add 0.2 + 0.675 = 0.875 on both ends.
        const float m = To_Single(0.1 * DS.Prime_Rad + 1.35 * DS.Follow_Rad);
        DS.Scale_Min = To_Single((lo - m) * double(DS.Zoom_Factor));
        DS.Scale_Max = To_Single((hi + m) * double(DS.Zoom_Factor));
    });
}

// Derives the follower measures that the frames below read from DS, so it must run before them.
// For a translating flat face it also overwrites Offset and Follow_Rad, which are inputs for the
// other followers.
Said Get_Cam_Radii() {
    Said said;
    Trap("Get_Cam_Radii", [&said] {
        const bool linear = DS.Camtype == Cam_Kind::Linear;
        switch (DS.Follower()) {
        case Follower_Kind::Translating_Roller:
        case Follower_Kind::Oscillating_Roller:
            DS.Roller_Start_Radius = DS.Prime_Rad;
            // The angle whose cosine is the offset over the prime radius; with no offset it is a
            // quarter turn.
            DS.Roller_Start_Angle = static_cast<float>(
                FNArcCos(To_Single(Checked_Div(Conjugate_Offset(), DS.Prime_Rad))));
            DS.Follower_Extent_Pos = DS.Follower_Extent_Neg = DS.Follow_Rad / 2;
            // The roller's centre runs on the prime circle, so the cam itself begins one roller
            // radius further in: 2 and 0.5 give 1.5. A linear cam takes the roller radius off its
            // length instead.
            DS.Draw_Radius = linear ? To_Single(Two_Pi_Picture * DS.Prime_Rad - DS.Follow_Rad)
                                    : DS.Prime_Rad - DS.Follow_Rad;
            break;
        case Follower_Kind::Oscillating_Flat:
            DS.Draw_Radius = DS.Prime_Rad;
            break;
        case Follower_Kind::Translating_Flat: {
            DS.Draw_Radius = DS.Prime_Rad;
            {
                // A flat face touches the cam off the follower's axis by the velocity per radian.
                // The starting contact therefore lies at (prime radius, u0) from the centre: 3 and
                // 4 would give a start radius of 5.
                const float u0 = Velocity_Per_Radian(DS.Cam_Data(Col_Velocity, 0));
                DS.Flat_Contact_Offset = u0;
                const Polar_Form start = Cart_to_Polar(DS.Prime_Rad, u0);
                DS.Roller_Start_Radius = static_cast<float>(start.R);
                DS.Roller_Start_Angle = static_cast<float>(start.Theta_Deg);
                const Run_Extremes v = MaxMin2(DS.Cam_Data, Col_Velocity, 1, DS.Num_Points);
                DS.Velocity_Max = v.Max, DS.Velocity_Min = v.Min;
                // The contact wanders between these two offsets, so their difference is the face
                // width needed and their mean the stem offset. With vmax = 3 and vmin = -2 the
                // width is 5, the offset 0.5 times Rotflag, and the face extends 3 to one side and
                // 2 to the other.
                const float vmax = Velocity_Per_Radian(DS.Velocity_Max);
                const float vmin = Velocity_Per_Radian(DS.Velocity_Min);
                DS.Face_Width = vmax - vmin;
                DS.Offset = To_Single((double(vmin) + vmax) * DS.Rotflag / 2);
                // A flat face has no roller. The zero has to be in place before Follower_Reach is
                // summed below, and it also moves the drawn stem onto the face.
                DS.Follow_Rad = 0;
                DS.Follower_Extent_Pos = std::fabs(vmax);
                DS.Follower_Extent_Neg = std::fabs(vmin);
            }
            break;
        }
        }
        // The reach is renewed only for a positive base radius; otherwise it keeps its earlier
        // value. The message stays away for linear cams and loaded files, and drawing goes on in
        // either case.
        if (DS.Draw_Radius > 0) {
            DS.Follower_Reach =
                To_Single(1.2 * (double(DS.Follow_Rad) + DS.Roller_Start_Radius + DS.Liftmax));
        } else if (!linear && !DS.File_Loaded) {
            said.Say("Something Wrong - Base Circle has become zero or minus.  Change follower "
                     "radius or prime/base circle",
                     vbOKOnly + vbExclamation);
        }
    });
    return said;
}

// Greatest distance from the cam centre to a pitch or surface point, taken over the whole table
// and not just the plotted steps. Other cam types give 0, as does an infinite distance, and 0
// makes the caller leave its window alone.
float Profile_Reach() {
    if (DS.Camtype != Cam_Kind::Radial) return 0;
    double reach = 0;
    for (int p = 0; p <= DS.Num_Points; ++p) {
        const double pitch =
            std::hypot(double(DS.Cam_Data(Col_X_coord, p)), double(DS.Cam_Data(Col_Y_coord, p)));
        const double surface = std::hypot(double(DS.Cam_Data(Col_X_Surface, p)),
                                          double(DS.Cam_Data(Col_Y_Surface, p)));
        reach = std::max({reach, pitch, surface});
    }
    return std::isfinite(reach) ? To_Single(reach) : 0.0f;
}

void Fit_Picture_To_Profile(Canvas& pic) {
    Trap("Fit_Picture_To_Profile", [&] {
        // Only a window centred on the cam is widened; Autoscale's already spans the profile.
        const float R = To_Single(1.05 * Profile_Reach() * DS.Zoom_Factor);
        if (DS.Scale_Min == -DS.Scale_Max && R > DS.Scale_Max) {
            DS.Scale_Max = R;
            DS.Scale_Min = -R;
        }
        Window(pic);
    });
}

// The colours are set first because Window reads DS.WHITE, and the scale before the window that
// applies it. The frames call this ahead of their first line, since it clears the picture.
void SizeCam_Setup(Canvas& pic) {
    Trap("SizeCam_Setup", [&] {
        Set_Colors();
        Sizescale();
        Window(pic);
    });
}

void DrawCam_Setup(Canvas& pic) {
    Trap("DrawCam_Setup", [&] {
        Set_Colors();
        // A translating follower's window is fitted to the plotted coordinates. An oscillating one
        // keeps the centred sizing window, which has room for the pivot, and is widened if the
        // profile runs past it.
        if (DS.Translating) {
            Autoscale();
            Window(pic);
        } else {
            Sizescale();
            Fit_Picture_To_Profile(pic);
        }
    });
}

void Draw_Initial_Roller(Canvas& pic, float x, float y, float r, int colour) {
    Trap("Draw_Initial_Roller", [&] {
        // Fills the roller with shrinking rings from the rim down to a quarter of the radius,
        // leaving the middle open. A radius of 0 skips the loop and draws the outline alone.
        float rho = r;
        const float quarter = r * 0.25f;
        // The rings shrink by a 200th of their radius, some 280 of them: on a roller a few dozen
        // pixels across they lie a small fraction of a pixel apart and draw over each other, so a
        // ring closer than a tenth of a pixel to the last one drawn is left out. The fill is the
        // same (the rings are 36-sided, so a wider spacing leaves specks), at a third of the
        // lines or fewer.
        const double tenth_pixel =
            pic.Pixel_Width() > 0 ? 0.1 * std::fabs(pic.ScaleWidth()) / pic.Pixel_Width() : 0.0;
        // An infinite start lets the first ring pass the spacing test.
        double last = HUGE_VAL;
        while (quarter < rho) {
            rho = rho - rho / 200;
            // The ring that ends the loop is drawn however close it lies, so the edge of the open
            // middle stays sharp.
            const bool inner_edge = !(quarter < rho);
            if (rho > 0 && (last - rho >= tenth_pixel || inner_edge)) {
                Circle_At(pic, rho, x, y, colour);
                last = rho;
            }
        }
        // The outline comes last so that the fill does not cover it.
        Circle_At(pic, r, x, y, DS.BLACK);
    });
}

void Draw_Cam_Centerlines(Canvas& pic, float R) {
    Trap("Draw_Cam_Centerlines", [&] {
        // The order makes the picture: the white body covers the middle of the tall narrow shaft,
        // so the shaft shows only beyond 1.15 R at both ends, and the blue edge and the axes go on
        // top.
        pic.Box(-R / 6, -1.25f * R, R / 6, 1.25f * R, DS.MAGENTA, false);
        pic.Box(-R, -1.15f * R, R, 1.15f * R, DS.WHITE, true);
        pic.Box(-R, -1.15f * R, R, 1.15f * R, DS.BLUE, false);
        const float a = 0.95f * DS.Scale_Max;
        pic.Line(-a, 0, a, 0, DS.BLACK);
        pic.Line(0, -a, 0, a, DS.BLACK);
    });
}

namespace {
void Radial_Frame(Canvas& pic, Said& said) {
    const float rp = DS.Prime_Rad, e = Conjugate_Offset();
    SizeCam_Setup(pic);
    // A roller's centre meets the prime circle on its offset line; a flat face stands on the
    // base circle whatever its stem's offset.
    DS.Follower_Start_X = DS.Follower() == Follower_Kind::Translating_Flat
                              ? rp
                              : To_Single(Checked_Sqrt(double(rp) * rp - double(e) * e));
    // With a prime radius of 5 and an offset of 3, a roller starts at x = 4 and y = 3, or y = -3
    // when Rotflag is -1.
    DS.Follower_Start_Y = DS.Rotflag * e;
    const float fx = DS.Follower_Start_X, fy = DS.Follower_Start_Y;
    const Follower_Kind kind = DS.Follower();
    switch (kind) {
    case Follower_Kind::Oscillating_Roller:
    case Follower_Kind::Oscillating_Flat: {
        const float px = DS.ArmX, py = DS.Draw_Center_Y - DS.ArmY;
        Circle_At(pic, 0.12f * DS.Draw_Radius, px, py, DS.BLACK);
        pic.Line(0, 0, px, py, DS.GREEN);
        // The arm geometry is stored before the start angle and start point are read for the
        // spokes and the arm line below.
        said.Take(Store_Arm_Geometry());
        DS.Spoke_Start_Angle_Osc = DS.Roller_Start_Angle;
        Circle_At(pic, DS.ArmRad, px, py, DS.RED);
        const float rsx = DS.Roller_Start_X, rsy = DS.Draw_Center_Y - DS.Roller_Start_Y;
        pic.Line(rsx, rsy, px, py, DS.BLUE);
        // When the two circles do not cross there is no place for the roller on the prime circle,
        // so it is left out and the arm line is still drawn.
        if (kind == Follower_Kind::Oscillating_Roller && Arm_Reaches_Prime_Circle())
            Draw_Initial_Roller(pic, rsx, rsy, DS.Follow_Rad, DS.BLUE);
        break;
    }
    case Follower_Kind::Translating_Roller:
    case Follower_Kind::Translating_Flat:
        Translating_Follower_Frame(pic, fx, fy, DS.CYAN);
        if (kind == Follower_Kind::Translating_Roller)
            Draw_Initial_Roller(pic, fx, fy, DS.Follow_Rad, DS.BLUE);
        DS.Spoke_Start_Angle_Osc = DS.Roller_Start_Angle;
        break;
    }
}

// The arm of an oscillating follower seen from the side: at the start (roller drawn when the arm
// reaches the prime circle) and at full lift. Arm points (x, y) are drawn at (px + m x, -y): the
// pivot px on the x axis and the mirror m of the pivot's side; s is the sign that turns the lift.
void Oscillating_Side_View(Canvas& pic, float px, float m, int s, float a0) {
    const float rf = DS.Follow_Rad;
    // The three signs combine into one direction for the lift. With a product of 1, a start angle
    // of 0, a lift of 30 degrees and an arm of 2, the lifted end is at (1.732, -1), drawn 1 below
    // the pivot's axis.
    const int signs = s * DS.Show_Sign * DS.ArmDirect;
    const float a1 = To_Single(a0 - signs * double(DS.MaxLift) * Deg);
    const float x1 = To_Single(DS.ArmRad * std::cos(a1));
    const float y1 = To_Single(DS.ArmRad * std::sin(a1));
    // The caller must have set Roller_Start_X and Roller_Start_Y from the same a0, or the start
    // and lifted arms would not belong together.
    const float rsx = px + m * DS.Roller_Start_X, rsy = -DS.Roller_Start_Y;
    pic.Line(rsx, rsy, px, 0, DS.BLUE);
    if (Arm_Reaches_Prime_Circle()) Draw_Initial_Roller(pic, rsx, rsy, rf, DS.BLUE);
    pic.Line(px + m * x1, -y1, px, 0, DS.RED);
    Circle_At(pic, rf, px + m * x1, -y1, DS.RED);
    Circle_At(pic, 0.25f * rf, px + m * x1, -y1, DS.RED);
}

void Barrel_Frame(Canvas& pic) {
    const float rp = DS.Prime_Rad, rf = DS.Follow_Rad;
    if (!DS.Translating) {
        SizeCam_Setup(pic);
        Draw_Cam_Centerlines(pic, rp);
        Circle_At(pic, 0.12f * DS.Draw_Radius, DS.ArmX, 0, DS.BLACK);
        Circle_At(pic, DS.ArmRad, DS.ArmX, 0, DS.CYAN);
        pic.Line(0, 0, DS.ArmX, 0, DS.GREEN);
        const int s = Sign(DS.ArmX);
        // The arm starts turned by the largest negative displacement. With the pivot at x = 4,
        // ArmDirect 1 and a displacement of -10 degrees, a0 is about 0.175 radians.
        const float a0 = To_Single(-(s * DS.ArmDirect) * double(DS.Max_Neg_Disp) * Deg);
        DS.Roller_Start_X = To_Single(DS.ArmRad * std::cos(a0));
        DS.Roller_Start_Y = To_Single(DS.ArmRad * std::sin(a0));
        // The mirror -s points the arm from the pivot back towards the cam: a pivot at 4 and an
        // arm of 4 put the roller close to x = 0.
        Oscillating_Side_View(pic, DS.ArmX, static_cast<float>(-s), s, a0);
    } else {
        DS.Spoke_Start_Angle_Osc = DS.Roller_Start_Angle;
        SizeCam_Setup(pic);
        DS.Follower_Start_X = DS.Follower_Start_Y = 0;
        Draw_Cam_Centerlines(pic, rp);
        // Guides, stem and roller are sized by the roller radius alone. The stem is drawn after
        // the guides and the roller after the stem, whose end it covers.
        pic.Box(0.4f * rf, -2 * rf, 0.8f * rf, -3.5f * rf, DS.GRAY2, true);
        pic.Box(-0.4f * rf, -2 * rf, -0.8f * rf, -3.5f * rf, DS.GRAY2, true);
        pic.Box(0.4f * rf, -0.6f * rf, -0.4f * rf, -4 * rf, DS.RED, true);
        Draw_Initial_Roller(pic, 0, 0, rf, DS.BLUE);
    }
}

void Linear_Frame(Canvas& pic, Said& said) {
    const float rp = DS.Prime_Rad, rf = DS.Follow_Rad, e = DS.Offset;
    const float L = To_Single(Two_Pi_Picture * rp);
    if (!DS.Translating) {
        SizeCam_Setup(pic);
        Circle_At(pic, 0.3f * rf, 0, 0, DS.BLACK);
        Circle_At(pic, DS.ArmRad, 0, 0, DS.CYAN);
        // The first displacement in the table is the arm's starting angle in degrees. The pivot is
        // the picture's origin here, which is why the side view below gets 0 and no mirroring.
        const float a0 = To_Single(DS.Cam_Data(Col_Displacement, 0) * Deg);
        DS.Roller_Start_X = To_Single(DS.ArmRad * std::cos(a0));
        DS.Roller_Start_Y = To_Single(DS.ArmRad * std::sin(a0));
        // ArmX is overwritten with the roller's start here, whereas the barrel and radial frames
        // read it as the pivot.
        DS.ArmX = DS.Roller_Start_X;
        DS.Follower_Start_X = DS.Roller_Start_X;
        DS.Follower_Start_Y = -DS.Roller_Start_Y;
        const float a = 0.95f * DS.Scale_Max;
        pic.Line(-a, 0, a, 0, DS.BLACK);
        pic.Line(0, -a, 0, a, DS.BLACK);
        Oscillating_Side_View(pic, 0, 1, Sign(DS.Roller_Start_X), a0);
    } else {
        DS.Spoke_Start_Angle_Osc = DS.Roller_Start_Angle;
        SizeCam_Setup(pic);
        DS.Follower_Start_X = To_Single(Checked_Sqrt(double(rp) * rp - double(e) * e));
        DS.Follower_Start_Y = DS.Rotflag * e;
        // The cam block is a third of its length wide, with its right edge one roller radius left
        // of L / 6. It is filled before the follower so that the follower lies on top.
        pic.Box(-L / 6 - rf, -1.25f * L, L / 6 - rf, 1.25f * L, DS.GRAY2, true);
        Translating_Follower_Frame(pic, DS.Follower_Start_X, DS.Follower_Start_Y, DS.CYAN);
        if (DS.Followtype == Follower_Type::Roller)
            Draw_Initial_Roller(pic, DS.Follower_Start_X, DS.Follower_Start_Y, rf, DS.BLUE);
        else
            said.Say("Something is wrong.  Cannot have a flat follower on a linear cam",
                     vbOKOnly + vbInformation);
    }
}
} // namespace

Said SizeCam(Canvas& pic) {
    Said said;
    // A failed frame stops the sizing run that drew it.
    if (!Trap("SizeCam", [&] {
            // The radii come first because the frames size their circles and stems from them. What
            // they have to say is collected ahead of the frame's own messages.
            said.Take(Get_Cam_Radii());
            if (DS.Camtype == Cam_Kind::Radial)
                Radial_Frame(pic, said);
            else if (DS.Camtype == Cam_Kind::Barrel)
                Barrel_Frame(pic);
            else if (DS.Camtype == Cam_Kind::Linear)
                Linear_Frame(pic, said);
        }))
        DS.Calc_Cancel = true;
    return said;
}

// Line_To is given only an end point, so the pen must already stand at the previous point and
// calls must follow the table's order. Theta runs along the picture's x against Rotflag: a start
// of 2 and a theta of 3 end at -1 for Rotflag 1.
void Draw_LinearCam(Canvas& pic, int i) {
    Trap("Draw_LinearCam", [&] {
        pic.DrawWidth = 3;
        pic.Line_To(DS.Roller_Start_X - DS.Rotflag * DS.Cam_Data(Col_Theta, i),
                    DS.Draw_Center_Y - DS.Cam_Data(Col_Radius, i), DS.MAGENTA);
        pic.DrawWidth = 1;
    });
}

void Draw_LinearCamSurface(Canvas& pic, int i) {
    Trap("Draw_LinearCamSurface", [&] {
        pic.DrawWidth = 3;
        // The surface's y column runs along the picture and its x column up it, so the surface
        // lies in the same frame as the path from Draw_LinearCam.
        pic.Line_To(DS.Roller_Start_X - DS.Rotflag * DS.Cam_Data(Col_Y_Surface, i),
                    DS.Draw_Center_Y - DS.Cam_Data(Col_X_Surface, i), DS.BLUE);
        pic.DrawWidth = 1;
    });
}

// A negative step narrows the window by a tenth part and so enlarges the cam, a positive one does
// the reverse, and 0 drops the old factor and returns to 1.
float Zoomed(float zoom_factor, int step) {
    if (step < 0) return zoom_factor / 1.1f;
    if (step > 0) return zoom_factor * 1.1f;
    return 1.0f;
}

} // namespace velmora
