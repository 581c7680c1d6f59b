// Whether what a plot or table window shows is still a result the design holds: a window on view
// whose variables were withdrawn shows nothing rather than old numbers as if they were current.
#pragma once

namespace velmora {

class Graph;

// The variables of slots 1 to sets (as the selection recorded them) are all results standing:
// each is one the variable lists offer at the levels held now, on a motion program calculated
// (a row plotted from the motion program screen needs only its row).
bool Plotted_Results_Stand(int sets);

// A chart with no curve: one set, every point without a value, no legend or axis title.
void Empty_Chart(Graph& g);

} // namespace velmora
