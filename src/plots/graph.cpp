// The chart model.
#include "plots/graph.h"

#include "state/run_time_error.h"

#include <algorithm>

namespace velmora {

// An index outside the palette takes the nearest end instead of failing. Index 9 is pure blue, 255
// * 65536 = 16711680.
int32_t Palette_Color(int index) {
    static const int32_t rgb[16][3] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},  {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},    {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
    const int i = std::clamp(index, 0, 15);
    return rgb[i][0] + 256 * rgb[i][1] + 65536 * rgb[i][2];
}

// Keeps the four arrays of every set at N_Points entries; the renderer walks Data and reads the
// others at the same index. Must run after any change of the point or set count. Added points have
// an empty label and count as having no value.
void Graph::Resize() {
    for (auto& s : Sets) {
        s.Data.resize(static_cast<size_t>(N_Points), 0);
        s.XPos.resize(static_cast<size_t>(N_Points), 0);
        s.Labels.resize(static_cast<size_t>(N_Points));
        s.Has_Data.resize(static_cast<size_t>(N_Points), false);
    }
}

// At least one set remains, since the renderer takes its point labels from the first.
void Graph::Set_NumSets(int n) {
    Sets.resize(static_cast<size_t>(std::max(n, 1)));
    Resize();
}

void Graph::Set_NumPoints(int n) {
    N_Points = std::max(n, 1);
    Resize();
}

Graph_Set& Graph::Current_Set() {
    // ThisSet is a public field that callers assign freely, so its range is tested here, at each
    // use.
    if (ThisSet < 1 || ThisSet > NumSets()) throw Run_Time_Error(Err_Subscript);
    return Sets[static_cast<size_t>(ThisSet - 1)];
}

size_t Graph::Current_Point() const {
    if (ThisPoint < 1 || ThisPoint > N_Points) throw Run_Time_Error(Err_Subscript);
    return static_cast<size_t>(ThisPoint - 1);
}

void Graph::Set_GraphData(float v) {
    Graph_Set& s = Current_Set();
    const size_t p = Current_Point();
    s.Data[p] = v;
    // The flag separates a true zero from a point never filled, which the renderer skips.
    s.Has_Data[p] = true;
    // A point given no position stands at its number.
    if (Kind == Line_Graph) s.XPos[p] = static_cast<float>(ThisPoint);
}

// The position and label of the point stay; only the value goes.
void Graph::Clear_GraphData() {
    Graph_Set& s = Current_Set();
    const size_t p = Current_Point();
    s.Data[p] = 0;
    s.Has_Data[p] = false;
}

void Graph::Set_XPosData(float v) {
    Graph_Set& s = Current_Set();
    s.XPos[Current_Point()] = v;
}

void Graph::Set_LabelText(const std::string& text) {
    // Labels belong to the points, whatever the set.
    const size_t p = Current_Point();
    // When several sets are filled in turn, the last one written decides the labels.
    for (auto& s : Sets) s.Labels[p] = text;
}

void Graph::Set_LegendText(const std::string& text) {
    Current_Set().Legend = text;
}
void Graph::Set_ColorData(int palette_index) {
    Current_Set().Color = std::clamp(palette_index, 0, 15);
}
void Graph::Set_PatternData(int pattern) {
    Current_Set().Pattern = std::clamp(pattern, 0, 3);
}

void Graph::Set_FontSize(int percent) {
    if (FontUse == 0)
        Font_Size_Title = percent;
    else
        Font_Size_All = percent;
}

// Other modes are ignored. The count rises even when no handler is attached.
void Graph::Set_DrawMode(int mode) {
    if (mode != 2) return;
    ++Draw_Count;
    if (On_Draw) On_Draw();
}

// "Displ " with "mm" becomes "Displ (mm)". For a name of blanks alone the search finds nothing,
// and adding 1 wraps to length 0, an empty name.
std::string Unit_Title(const std::string& name, const std::string& unit) {
    // Names padded for printed columns ("Displ ") lose their padding.
    const std::string bare = name.substr(0, name.find_last_not_of(' ') + 1);
    return unit.empty() ? bare : bare + " (" + unit + ")";
}

// Old partners are cleared first, so stacking again replaces the group. The pointers are not
// owned: the charts must neither move nor be destroyed while stacked, as when the vector holding
// them grows.
void Stack_Charts(const std::vector<Graph*>& charts) {
    for (Graph* g : charts) {
        g->Stacked_With.clear();
        for (const Graph* other : charts) g->Stacked_With.push_back(other);
    }
}

} // namespace velmora
