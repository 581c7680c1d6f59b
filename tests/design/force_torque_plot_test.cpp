// The force and torque charts: one point per whole degree whatever the table's step, labelled by
// the cam angle, and the shared plot settings they leave.
#include "design/force_torque_plot.h"

#include "dynamics/dynamics_fixture.h"
#include "plots/graph.h"
#include "state/columns.h"

#include <string>

using namespace velmora;

namespace {

class Force_Torque_Plot : public Dynamics_Fixture {};

// The charts take every 8th row of a table stepped at 1/8 degree.
TEST_F(Force_Torque_Plot, Chart_Rows_At_Fine_Steps) {
    for (float step : {0.5f, 0.25f, 0.125f}) {
        SCOPED_TRACE(step);
        Table(step);
        for (int p = 0; p <= DS.Num_Points; ++p) DS.Cam_Data(Col_Force_Kin, p) = p;
        Graph force, torque;
        PlotForceTorque(force, torque);
        ASSERT_EQ(force.NumPoints(), 361);
        const int stride = static_cast<int>(1 / step);
        for (int j : {0, 1, 179, 360}) {
            EXPECT_EQ(force.Sets[0].Data[j], static_cast<float>(j * stride));
            EXPECT_EQ(force.Sets[0].Labels[j], std::to_string(j));
        }
        EXPECT_EQ(force.TickEvery, 60);
        EXPECT_EQ(force.LabelEvery, 120);
        EXPECT_EQ(DS.Plot_Slot_Codes[2], Col_Torque);
    }
}

} // namespace
