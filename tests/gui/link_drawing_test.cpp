// The linkage drawing on a recording picture: the window over the solved joints (one range for
// both axes, a fifth to spare on the larger side, the zoom about the cam centre, the slider
// allowance), and the follower drawn at a cam point for each follower kind.
#include "linkage/link_arrays.h"
#include "linkage/linkage_drawing.h"
#include "plots/recording_canvas.h"
#include "support/fresh_state.h"

#include <algorithm>
#include <cmath>

using namespace velmora;

using Link_Drawing = Fresh_State;

TEST_F(Link_Drawing, Window_Holds_The_Joints_With_A_Fifth_To_Spare_And_Zooms_About_The_Cam_Centre) {
    Dimension_Link_Arrays(2);
    DS.Theta1 = 0;
    DS.ArmX = 1, DS.ArmY = 2;
    DS.Follow_Rad = 0.5f;
    // Global joints (4, -10), (6, 6), (8, 2): the lowest value is the larger in size.
    const float joints[3][2] = {{3, -12}, {5, 4}, {7, 0}};
    for (int j = 0; j < 3; ++j)
        DS.Joint_XY(0, j, 0) = joints[j][0], DS.Joint_XY(0, j, 1) = joints[j][1];
    struct Case {
        float Zoom;
        bool Slider;
        float Max, Min;
    } cases[] = {
        {1, false, 8 + 2, -10 - 2},
        {2, false, 20, -24},
        // A slider kind adds the roller radius to every joint coordinate first.
        // Global (4.5, -9.5), (6.5, 6.5), (8.5, 2.5): margin 0.2 x 9.5.
        {1, true, 8.5f + 1.9f, -9.5f - 1.9f},
    };
    for (const Case& c : cases) {
        DS.Zoom_Factor = c.Zoom;
        DS.Fourbar_Slider = c.Slider;
        AutoScale_Linkage(4, 0);
        EXPECT_NEAR(Link_Window().Link_Scale_Max, c.Max, 1e-5) << c.Zoom << c.Slider;
        EXPECT_NEAR(Link_Window().Link_Scale_Min, c.Min, 1e-5) << c.Zoom << c.Slider;
    }
    // Six links scan joints 0..5; any other count only joint 0.
    DS.Fourbar_Slider = false;
    DS.Zoom_Factor = 1;
    DS.Joint_XY(0, 5, 0) = 30;
    AutoScale_Linkage(6, 0);
    EXPECT_NEAR(Link_Window().Link_Scale_Max, 31 * 1.2, 1e-4);
    AutoScale_Linkage(5, 0);
    EXPECT_NEAR(Link_Window().Link_Scale_Max, 4 + 2, 1e-5); // |-10| > 4: margin 2
    EXPECT_NEAR(Link_Window().Link_Scale_Min, -12, 1e-5);

    Recording_Canvas rec;
    Linkage_Plot_Setup(rec, DS.Linkage_Screen);
    EXPECT_NEAR(Link_Window().Draw_Center_Y, -12 + 6, 1e-5);
    EXPECT_NEAR(Link_Window().Link_Pivot_Radius, 0.03 * 6, 1e-6);
}

TEST_F(Link_Drawing, Translating_Follower_Sits_On_The_Profile_And_Its_Stem_Ends_At_The_Same_X) {
    DS.Translating = true;
    DS.Followtype = 1;
    DS.Follow_Rad = 1, DS.Roller_Start_Radius = 4, DS.Liftmax = 2, DS.Draw_Radius = 5;
    DS.Cam_Data(9, 0) = 4.5f, DS.Cam_Data(10, 0) = 0.25f;
    const float yc = 3;
    for (bool conjugate : {false, true}) {
        DS.Show_Option = conjugate;
        for (float S : {0.0f, 1.5f}) {
            DS.Cam_Data(1, 7) = S;
            Recording_Canvas rec;
            rec.Scale(-10, 10, 10, -10);
            DrawFollower(rec, 7, DS.BLUE, yc);
            const double xF = conjugate ? 4.5 - S : 4.5 + S, yP = yc - 0.25;
            const auto lines = rec.Of(Prim_Kind::Line, DS.BLUE);
            // The stem from a quarter radius before the roller centre to 1.2 (1 + 4 + 2).
            const bool stem = std::any_of(lines.begin(), lines.end(), [&](const Primitive& l) {
                return std::fabs(l.X1 - (xF - 0.25)) < 1e-5 && std::fabs(l.X2 - 8.4) < 1e-5 &&
                       std::fabs(l.Y1 - yP) < 1e-5 && std::fabs(l.Y2 - yP) < 1e-5;
            });
            EXPECT_TRUE(stem) << conjugate << " " << S;
            // The roller's chords all lie on the circle of radius 1 about (xF, yP).
            int on_roller = 0;
            for (const Primitive& l : lines)
                if (std::fabs(std::hypot(l.X2 - xF, l.Y2 - yP) - 1) < 1e-5) ++on_roller;
            EXPECT_GE(on_roller, 36);
        }
    }
}

TEST_F(Link_Drawing, Flat_Face_Is_As_Wide_As_The_Contact_Point_Travels) {
    DS.Translating = true;
    DS.Followtype = 2;
    DS.Omega = 2;
    DS.Follow_Rad = 0, DS.Roller_Start_Radius = 4, DS.Liftmax = 1;
    for (int p = 1; p <= DS.Num_Points; ++p) DS.Cam_Data(2, p) = 0;
    DS.Cam_Data(2, 10) = 6, DS.Cam_Data(2, 20) = -3; // contact 3 one way, 1.5 the other
    for (int rot : {1, -1}) {
        DS.Rotflag = rot;
        Recording_Canvas rec;
        rec.Scale(-10, 10, 10, -10);
        DrawFollower(rec, 0, DS.BLUE, 0);
        const auto boxes = rec.Of(Prim_Kind::Filled_Box);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NEAR(boxes[0].Y1, -rot * 1.5, 1e-6);
        EXPECT_NEAR(boxes[0].Y2, rot * 3.0, 1e-6);
        EXPECT_NEAR(boxes[0].X2, 1.2 * 5, 1e-6);
    }
}
