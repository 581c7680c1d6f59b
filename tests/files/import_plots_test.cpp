// The import screen's charts built on their chart models: the raw points over the measured angles,
// the derivatives over the cam-angle steps, the tick spacing from the number of points, and a
// zero step reported rather than looping.
#include "files/import_plots.h"

#include "support/fresh_state.h"

#include <string>

using namespace velmora;

namespace {

class Import_Plots : public Fresh_State {
protected:
    void SetUp() override {
        Fresh_State::SetUp();
        Import_Data_Screen& s = DS.Import_data;
        s.Set_Labels = {"RawData", "Splined", "Veloc", "Accel", "Jerk"};
        s.Import_Angle_Deg.ReDim(0, Raw_Last);
        for (int p = 0; p <= Raw_Last; ++p) s.Import_Angle_Deg(p) = 22.5f * p;
        s.Import_Work.ReDim(0, 4, 0, DS.Num_Points);
        for (int col = 0; col <= 4; ++col)
            for (int p = 0; p <= DS.Num_Points; ++p) s.Import_Work(col, p) = 1000.0f * col + p;
        for (int p = 0; p <= DS.Num_Points; ++p) DS.Cam_Data(0, p) = p * DS.Deltatheta;
        screen.grf_Plot.resize(2);
    }
    static constexpr int Raw_Last = 16;
    Chart_Screen screen;
};

TEST_F(Import_Plots, Raw_Points_Stand_At_Their_Measured_Angles) {
    Show_Raw(screen, Raw_Last);
    const Graph& g = screen.grf_Plot[0];
    ASSERT_EQ(g.NumPoints(), Raw_Last + 1);
    EXPECT_EQ(g.TickEvery, 1); // 16 / 12 rounds to 1
    EXPECT_EQ(g.LabelEvery, 2);
    EXPECT_EQ(g.BottomTitle, "Cam Angle (Deg)");
    EXPECT_EQ(g.Sets[0].Legend, "RawData");
    for (int p : {0, 1, 16}) {
        EXPECT_EQ(g.Sets[0].Data[p], static_cast<float>(p));
        EXPECT_DOUBLE_EQ(std::stod(g.Sets[0].Labels[p]), 22.5 * p);
    }
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Import_Plots, Derivatives_Fill_Both_Charts_From_The_First_Point) {
    ASSERT_EQ(DS.Num_Points, 360); // one degree a step
    DS.Import_data.First_Point = 0;
    Show_Derivatives(screen);
    for (int chart = 0; chart <= 1; ++chart) {
        SCOPED_TRACE(chart);
        const Graph& g = screen.grf_Plot[chart];
        ASSERT_EQ(g.NumPoints(), DS.Num_Points + 1);
        EXPECT_EQ(g.TickEvery, 30); // 360 points over 12 ticks
        EXPECT_EQ(g.LabelEvery, 60);
        EXPECT_EQ(g.Sets[0].Legend, chart == 0 ? "Veloc" : "Accel");
        const int last = DS.Num_Points;
        EXPECT_EQ(g.Sets[0].Data[last], 1000.0f * (chart + 2) + last);
        EXPECT_DOUBLE_EQ(std::stod(g.Sets[0].Labels[last]), 360.0);
    }
}

TEST_F(Import_Plots, A_Zero_Step_Is_Reported_Under_Its_Name) {
    Plot_Import(screen, 0, 0, 0, Raw_Last, 0);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("Plot_Import"), std::string::npos) << Port->Boxes[0].Text;
}

} // namespace
