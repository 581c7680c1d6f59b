// The linkage drawing on a recording picture: the window over the solved joints (one range for
// both axes, a fifth to spare on the larger side, the zoom about the cam centre, the slider
// allowance). The follower of a step is the sizing drawing's (tests/sizing).
#include "linkage/link_arrays.h"
#include "linkage/linkage_drawing.h"
#include "plots/recording_canvas.h"
#include "support/fresh_state.h"

using namespace velmora;

using Link_Drawing = Fresh_State;

TEST_F(Link_Drawing, Window_Holds_The_Joints_With_A_Fifth_To_Spare_And_Zooms_About_The_Cam_Centre) {
    Dimension_Link_Arrays(DS, 2);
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
