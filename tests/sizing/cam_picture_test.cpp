// The cam picture's window, the follower's start geometry and the sizing and cam drawings, read
// back from a recording canvas and checked against hand-worked geometry and the profile columns.
#include "sizing/cam_drawing.h"
#include "sizing/cam_picture.h"
#include "sizing/cam_profile.h"
#include "sizing/picture_circles.h"
#include "sizing/sizing_fixture.h"

#include "plots/recording_canvas.h"
#include "state/text_codec.h"

#include <cmath>

using namespace velmora;

namespace {

class Cam_Picture_Test : public Sizing_Test {
protected:
    Recording_Canvas Pic{600, 600};
};

TEST_F(Cam_Picture_Test, Sizescale_By_Cam_Type_And_Motion) {
    const struct {
        Cam_Kind Camtype;
        bool Translating;
        float Rp, Rf, Zoom;
        const char *X, *Y;
        double R;
    } cases[] = {
        {Cam_Kind::Radial, true, 2, 0.5f, 1, "", "", 3.125},
        {Cam_Kind::Radial, true, 2, 0.5f, 2, "", "", 6.25},
        {Cam_Kind::Barrel, true, 2, 0.5f, 1, "", "", 3.125},
        // (2 pi Rp + Rf) 1.25 with 2 pi = 6.283185308.
        {Cam_Kind::Linear, true, 1, 0.5f, 1, "", "", (6.283185308 + 0.5) * 1.25},
        // The larger of 1.1 d (d = 5) and 1.1 (Rf + Rp).
        {Cam_Kind::Radial, false, 2, 0.5f, 1, " 4", "3", 5.5},
        {Cam_Kind::Radial, false, 6, 0.5f, 1, " 4", "3", 7.15},
        // m: -3, then 1.25 Rp = 1.25, then 1.1 sqrt(34) = 6.414; R = 1.1 m.
        {Cam_Kind::Barrel, false, 1, 0.5f, 1, "-5", "-3", 1.1 * 1.1 * std::sqrt(34.0)},
        // m: 2, then 1.25, then 0.5 sqrt(5) = 1.118 does not win; R = 0.5 m.
        {Cam_Kind::Linear, false, 1, 0.5f, 1, "2", "1", 1.0},
    };
    for (const auto& c : cases) {
        DS.Camtype = c.Camtype;
        DS.Translating = c.Translating;
        DS.Prime_Rad = c.Rp;
        DS.Follow_Rad = c.Rf;
        DS.Zoom_Factor = c.Zoom;
        DS.SizeCam.txt_CLx = c.X;
        DS.SizeCam.txt_CLy = c.Y;
        Sizescale();
        EXPECT_NEAR(DS.Scale_Max, c.R, 1e-4) << Kind_Text(c.Camtype) << " " << c.Translating;
        EXPECT_FLOAT_EQ(DS.Scale_Min, -DS.Scale_Max);
        EXPECT_EQ(DS.Draw_Center_Y, 0.0f);
    }
}

TEST_F(Cam_Picture_Test, Autoscale_Spans_The_Profile_With_A_Margin) {
    for (int i = 0; i <= DS.Num_Points; ++i) {
        DS.Cam_Data(9, i) = 1 + 2 * float(i) / DS.Num_Points;  // 1 .. 3
        DS.Cam_Data(10, i) = 2 + 3 * float(i) / DS.Num_Points; // 2 .. 5
    }
    DS.Prime_Rad = 3, DS.Follow_Rad = 0.5f, DS.Zoom_Factor = 1;
    Autoscale();
    const double m = 0.1 * 3 + 1.35 * 0.5;
    EXPECT_NEAR(DS.Scale_Min, 1 - m, 1e-5);
    EXPECT_NEAR(DS.Scale_Max, 5 + m, 1e-5);
    // The picture's flip line is then off the origin: the cam centre is not the window's centre.
    DrawCam_Setup(Pic);
    EXPECT_NEAR(DS.Draw_Center_Y, (1 - m) + (5 + m), 1e-5);
}

TEST_F(Cam_Picture_Test, Flat_Face_Width_And_Offset_Under_Every_Time_Base) {
    DS.Followtype = Follower_Type::Flat;
    DS.Rotflag = -1;
    for (int tb : {1, 2, 3}) {
        DS.Time_Base = tb;
        DS.Omega = 2;
        // Velocity per radian runs from -3 to +5; the table holds it in the time base's units.
        const double unit = tb == 1 ? 2.0 : (tb == 2 ? 3.141592654 / 180 : 1.0);
        for (int i = 0; i <= DS.Num_Points; ++i) {
            const double v = 1 + 4 * std::sin(i * M_PI / 180);
            DS.Cam_Data(2, i) = static_cast<float>(v * unit);
        }
        DS.Follow_Rad = 0.5f;
        Show(Get_Cam_Radii());
        EXPECT_NEAR(DS.Face_Width, 8, 1e-4) << tb;
        EXPECT_NEAR(DS.Offset, -1, 1e-4) << tb; // (vmin + vmax) Rotflag / 2
        EXPECT_EQ(DS.Follow_Rad, 0.0f);
        EXPECT_NEAR(DS.Follower_Extent_Neg, 3, 1e-4);
        EXPECT_NEAR(DS.Follower_Extent_Pos, 5, 1e-4);
        EXPECT_NEAR(DS.Flat_Contact_Offset, 1, 1e-4);
        EXPECT_NEAR(DS.Roller_Start_Radius, std::hypot(3.0, 1.0), 1e-5);
        EXPECT_FLOAT_EQ(DS.Draw_Radius, DS.Prime_Rad);
    }
}

TEST_F(Cam_Picture_Test, Base_Circle_Gone_Warns_For_Radial_Not_Linear) {
    DS.Follow_Rad = DS.Prime_Rad;
    DS.Follower_Reach = 42;
    Show(Get_Cam_Radii());
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Something Wrong - Base Circle has become zero or minus.  "
                                   "Change follower radius or prime/base circle");
    EXPECT_EQ(DS.Follower_Reach, 42.0f); // the previous reach stays
    Port->Boxes.clear();
    DS.Camtype = Cam_Kind::Linear;
    DS.Follow_Rad = static_cast<float>(6.283185308 * DS.Prime_Rad);
    Show(Get_Cam_Radii());
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Cam_Picture_Test, Translating_Sizing_Frame_With_Offset_And_Clockwise_Cam) {
    DS.Prime_Rad = 2, DS.Offset = 0.5f, DS.Follow_Rad = 0.5f, DS.Rotflag = -1;
    Show(SizeCam(Pic));
    const double fx = std::sqrt(3.75);
    EXPECT_NEAR(DS.Follower_Start_X, fx, 1e-5);
    EXPECT_FLOAT_EQ(DS.Follower_Start_Y, -0.5f);
    // Reach = 1.2 (Rf + Rp + Liftmax) with the lift 1 of the motion.
    EXPECT_NEAR(DS.Follower_Reach, 1.2 * (0.5 + 2 + 1), 1e-5);
    const auto stems = Plain_Lines(Pic.Prims, DS.BLACK);
    ASSERT_FALSE(stems.empty());
    EXPECT_NEAR(stems[0].X1, fx + 0.125, 1e-5); // 2.061
    EXPECT_NEAR(stems[0].Y1, -0.5, 1e-6);
    EXPECT_NEAR(stems[0].X2, DS.Follower_Reach, 1e-5);
    const auto body = Pic.Of(Prim_Kind::Filled_Box, DS.CYAN);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_NEAR(body[0].Y1, -0.5 - 0.25, 1e-6);
    EXPECT_NEAR(body[0].Y2, -0.5 + 0.25, 1e-6);
    // The roller: rings r 0.995^k down to r/4 (277 of them), a ring closer than a tenth of a
    // pixel to the last one drawn left out but the innermost kept, then the black rim.
    const auto rings = Circles_Of(Pic.Prims, DS.BLUE);
    const double tenth_pixel = 0.1 * std::fabs(Pic.ScaleWidth()) / Pic.Pixel_Width();
    ASSERT_GE(rings.size(), 2u);
    EXPECT_LT(rings.size(), 277u);
    EXPECT_NEAR(rings.front().R, 0.5 * 0.995, 1e-5);
    EXPECT_LE(rings.back().R, 0.125);
    EXPECT_GT(rings.back().R, 0.125 * 0.995);
    for (size_t k = 1; k + 1 < rings.size(); ++k)
        EXPECT_GE(rings[k - 1].R - rings[k].R, tenth_pixel * (1 - 1e-6)) << k;
    const auto rim = Circles_Of(Pic.Prims, DS.BLACK);
    ASSERT_EQ(rim.size(), 1u);
    EXPECT_NEAR(rim[0].R, 0.5, 1e-5);
    EXPECT_NEAR(rim[0].X, fx, 1e-5);
}

TEST_F(Cam_Picture_Test, Oscillating_Arm_That_Misses_The_Cam_Has_No_Roller) {
    DS.Translating = false;
    DS.Prime_Rad = 2, DS.Follow_Rad = 0.5f;
    DS.ArmX = 5, DS.ArmY = 0, DS.ArmRad = 2; // pivot distance - Rp = 3 > arm
    DS.SizeCam.txt_CLx = "5";
    DS.SizeCam.txt_CLy = "0";
    Show(SizeCam(Pic));
    EXPECT_EQ(Circles_Of(Pic.Prims, DS.RED).size(), 1u); // the roller centre's path
    EXPECT_EQ(Circles_Of(Pic.Prims, DS.BLUE).size(), 0u);
    EXPECT_EQ(Plain_Lines(Pic.Prims, DS.GREEN).size(), 1u);
}

TEST_F(Cam_Picture_Test, Roller_Of_Zero_Radius_Is_Only_Its_Rim) {
    Pic.Scale(-1, -1, 1, 1);
    Pic.Cls();
    Draw_Initial_Roller(Pic, 0, 0, 0, DS.BLUE);
    const auto all = Circles_Of(Pic.Prims);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Color, DS.BLACK);
}

TEST_F(Cam_Picture_Test, Size_Cam_Drawing_Follows_The_Surface_Columns_Every_Third_Degree) {
    DS.Prime_Rad = 3, DS.Follow_Rad = 0.5f, DS.Offset = 0;
    Show(SizeCam(Pic));
    Show(Draw_Cam(Pic));
    // The surface lies a roller radius inside the pitch curve; at the start dwell the pitch
    // radius is Rp, so the first surface point is at Rp - Rf on the follower axis.
    EXPECT_NEAR(DS.Cam_Data(36, 0), 2.5, 1e-5);
    std::vector<Primitive> surface;
    for (const Primitive& p : Pic.Prims)
        if (p.Kind == Prim_Kind::Line && p.Width == 3 && p.Color == DS.BLUE) surface.push_back(p);
    ASSERT_EQ(surface.size(), 120u); // points 1, 4, ... 358
    for (size_t j = 0; j < surface.size(); j += 17) {
        const int i = 1 + 3 * static_cast<int>(j);
        EXPECT_NEAR(surface[j].X2, DS.Cam_Data(36, i), 1e-5) << i;
        EXPECT_NEAR(surface[j].Y2, -DS.Cam_Data(37, i), 1e-5) << i; // y drawn downward
    }
    // Hub and base circle about the centre: 0.15 (Rp - Rf) and Rp - Rf.
    const auto magenta = Circles_Of(Pic.Prims, DS.MAGENTA);
    ASSERT_EQ(magenta.size(), 2u);
    EXPECT_NEAR(magenta[0].R, 0.375, 1e-5);
    EXPECT_NEAR(magenta[1].R, 2.5, 1e-5);
    EXPECT_NEAR(magenta[1].X, 0, 1e-6);
    // The start follower in red, its roller on the first pitch point.
    const auto red = Circles_Of(Pic.Prims, DS.RED);
    ASSERT_FALSE(red.empty());
    EXPECT_NEAR(red[0].X, DS.Cam_Data(9, 0), 1e-5);
    EXPECT_NEAR(red[0].Y, -DS.Cam_Data(10, 0), 1e-5);
}

TEST_F(Cam_Picture_Test, Draw_Profile_Steps_Spokes_And_Arrow_Head) {
    DS.Prime_Rad = 3, DS.Follow_Rad = 0.5f;
    DS.Num_Segments = 4;
    const float starts[] = {0, 0, 120, 180, 300};
    for (int s = 1; s <= 4; ++s) DS.Shift[s] = starts[s];
    Load_Motion(1.0, 3, 1.0f, 0.125f);
    Show(CamProfile());
    DS.Show_Follower_Path = true, DS.Show_Cam_Only = false;
    Show(DrawProfile(Pic));
    // k = 1 / 0.125 x 3 = 24: roller circles at points 1, 25, ... 2857.
    const auto rollers = Circles_Of(Pic.Prims, DS.BLUE);
    ASSERT_EQ(rollers.size(), 120u);
    EXPECT_NEAR(rollers[1].X, DS.Cam_Data(9, 25), 1e-5);
    EXPECT_NEAR(rollers[1].Y, DS.Draw_Center_Y - DS.Cam_Data(10, 25), 1e-5);
    EXPECT_EQ(Plain_Lines(Pic.Prims, DS.MAGENTA).size(), 4u); // one spoke per segment
    // Ccw: the arrow head at the arc's far end, 1.3 rad.
    const auto black = Circles_Of(Pic.Prims, DS.BLACK);
    ASSERT_FALSE(black.empty());
    const double r = 2.5 * DS.Hub_Radius;
    EXPECT_NEAR(black[0].X, r * std::cos(1.3), 1e-4);
    EXPECT_NEAR(black[0].Y, DS.Draw_Center_Y - r * std::sin(1.3), 1e-4);

    // A flat-faced follower has no spokes in any section.
    DS.Followtype = Follower_Type::Flat;
    DS.Show_Cutter_Path = DS.Show_Cam_Only = DS.Show_Vs_Machine_Zero = true;
    Show(CamProfile());
    Show(DrawProfile(Pic));
    EXPECT_TRUE(Plain_Lines(Pic.Prims, DS.MAGENTA).empty());
}

TEST_F(Cam_Picture_Test, Nothing_Drawn_For_Barrel_Or_While_Activating) {
    DS.Camtype = Cam_Kind::Barrel;
    Pic.Cls();
    Show(DrawProfile(Pic));
    EXPECT_EQ(Pic.Prims.size(), 1u); // the clear only
    DS.Camtype = Cam_Kind::Radial;
    DS.Animate_Activating = true;
    Show(DrawProfile(Pic));
    EXPECT_EQ(Pic.Prims.size(), 1u);
}

} // namespace

namespace {

// Width and height in pixels of a recorded circle on the surface it was drawn on.
struct Pixel_Size {
    double W, H;
};
Pixel_Size Pixels_Of(const Recording_Canvas& c, const Found_Circle& f) {
    return {std::fabs(c.X_To_Pixel(f.X + f.R) - c.X_To_Pixel(f.X - f.R)),
            std::fabs(c.Y_To_Pixel(f.Y + f.R) - c.Y_To_Pixel(f.Y - f.R))};
}

class Cam_Picture_Shape_Test : public Sizing_Test {};

// Circles (base circle, hub, rollers, pivot marks) come out round in device pixels whatever the
// picture's shape: one user unit is as many pixels across as down.
TEST_F(Cam_Picture_Shape_Test, Circles_Are_Round_On_Pictures_Of_Every_Shape) {
    DS.Prime_Rad = 3, DS.Follow_Rad = 0.5f, DS.Offset = 0.4f;
    DS.Show_Follower_Path = true, DS.Show_Cam_Only = false;
    Show(CamProfile());
    const struct {
        int W, H;
    } shapes[] = {{600, 600}, {856, 474}, {399, 342}, {300, 820}, {1400, 500}};
    for (const auto& s : shapes) {
        for (int picture = 0; picture < 2; ++picture) {
            SCOPED_TRACE(std::to_string(s.W) + "x" + std::to_string(s.H) +
                         (picture ? " draw-cam" : " size-cam"));
            Recording_Canvas pic(s.W, s.H);
            if (picture == 0) {
                Show(SizeCam(pic));
                Show(Draw_Cam(pic));
            } else {
                Show(DrawProfile(pic));
            }
            const auto circles = Circles_Of(pic.Prims);
            ASSERT_GT(circles.size(), 2u);
            const auto base = Circles_Of(pic.Prims, DS.MAGENTA);
            ASSERT_EQ(base.size(), 2u); // hub and base circle
            // The base circle is Rp - Rf across, the same number of pixels either way.
            const Pixel_Size b = Pixels_Of(pic, base[1]);
            EXPECT_NEAR(base[1].R, 2.5, 1e-5);
            EXPECT_GT(b.W, 0.25 * std::min(s.W, s.H));
            for (const Found_Circle& c : circles) {
                const Pixel_Size p = Pixels_Of(pic, c);
                EXPECT_NEAR(p.W, p.H, 1.0) << c.R;
            }
        }
    }
}

// A lift three times the prime radius: the whole cam stays inside the size-cam picture and fills
// most of it, at Normal zoom and at any shape.
TEST_F(Cam_Picture_Shape_Test, Large_Lift_Stays_Inside_The_Sizing_Picture) {
    DS.Prime_Rad = 1, DS.Follow_Rad = 0.25f, DS.Offset = 0;
    Load_Motion(3.0, 3, 1.0f);
    for (const auto& [w, h] : {std::pair{600, 600}, {800, 450}, {350, 700}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Recording_Canvas pic(w, h);
        Show(SizeCam(pic));
        Show(Draw_Cam(pic));
        double far = 0;
        int surface = 0;
        for (const Primitive& p : pic.Prims) {
            if (p.Kind != Prim_Kind::Line || p.Width != 3 || p.Color != DS.BLUE) continue;
            ++surface;
            const double x = pic.X_To_Pixel(p.X2), y = pic.Y_To_Pixel(p.Y2);
            EXPECT_TRUE(x >= 0 && x <= w && y >= 0 && y <= h) << x << " " << y;
            far = std::max(far, std::hypot(x - w / 2.0, y - h / 2.0));
        }
        EXPECT_EQ(surface, 120);
        // The farthest surface point, Rp + lift - Rf = 3.75 from the centre, fills the picture.
        EXPECT_NEAR(std::hypot(DS.Cam_Data(36, 150), DS.Cam_Data(37, 150)), 3.75, 1e-4);
        EXPECT_GT(far, 0.8 * std::min(w, h) / 2);
    }
}

} // namespace
