// The force and torque charts of the force screen, the torque charts of the compensation screen,
// and the reset of the force results that comes before every use of the force screen.
#pragma once

namespace velmora {

class Graph;

// Loads the follower force (column 7) and camshaft torque (column 8) against cam angle, one point
// per whole degree from 0 to 360 whatever the table's step, and leaves the shared plot settings
// describing that plot.
void PlotForceTorque(Graph& force, Graph& torque);

// The primary camshaft torque (column 8) and the compensating cam's torque (column 48) in the
// same way, at the plot step in force.
void PlotTorques(Graph& primary, Graph& compensating);

// Clears the force column, the torque column in Start Fresh mode, the result texts of the screen's
// model, and the dynamics result level.
void ResetForceTorque();

} // namespace velmora
