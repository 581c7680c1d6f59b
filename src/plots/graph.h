// The chart of the chart plot windows as a model: sets of points with x positions, labels,
// legends, palette colours and line patterns, axis ticks and titles, grid and graph styles,
// fonts, and the chart kind (line, or polar with distance and angle). One renderer draws it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

enum Graph_Kind : int { Line_Graph = 0, Polar_Graph = 1 };

struct Graph_Set {
    std::vector<float> Data, XPos;
    std::vector<std::string> Labels;
    std::string Legend;
    int Color = 0;   // index of the 16-colour palette
    int Pattern = 0; // 0 solid, 1 dash, 2 dot, 3 dash-dot
    std::vector<bool> Has_Data;
};

class Graph {
public:
    explicit Graph(Graph_Kind kind = Line_Graph) : Kind(kind) { Resize(); }

    // Sizes; existing values of surviving points and sets are kept.
    void Set_NumSets(int n);
    void Set_NumPoints(int n);
    int NumSets() const { return static_cast<int>(Sets.size()); }
    int NumPoints() const { return N_Points; }

    // The set and point the next values address, from 1. Outside the chart is failure 9.
    int ThisSet = 1, ThisPoint = 1;
    void Set_GraphData(float v);
    // The current point of the current set has no value: its curve breaks there.
    void Clear_GraphData();
    void Set_XPosData(float v);
    void Set_LabelText(const std::string& s);
    void Set_LegendText(const std::string& s);
    void Set_ColorData(int palette_index);
    void Set_PatternData(int pattern);

    int PatternedLines = 0, ThickLines = 0;
    int TickEvery = 1, LabelEvery = 1;
    std::string BottomTitle, LeftTitle, Title;
    int Background = 15;
    // Vertical-axis limits of a line chart; unset, the axis spans the data with round steps.
    // A step above zero numbers the fixed axis at its multiples (a phase at every 90 degrees).
    bool Y_Limits = false;
    float Y_Axis_Min = 0, Y_Axis_Max = 1, Y_Axis_Step = 0;
    void Set_Y_Limits(float lo, float hi, float step = 0) {
        Y_Limits = true;
        Y_Axis_Min = lo, Y_Axis_Max = hi, Y_Axis_Step = step;
    }
    // The charts drawn above and below this one over the same abscissa (itself among them may
    // be): their plot areas are given one left and right edge. Empty, the chart stands alone.
    std::vector<const Graph*> Stacked_With;
    int GridStyle = 0;  // 1 horizontal, 2 vertical (polar: magnitude, angle), 3 both
    int GraphStyle = 0; // 0 and 4 lines, 2 sticks, 6 lines and sticks
    int Font_Size_All = 100, Font_Size_Title = 100, Font_Style = 0, Font_Family = 0;
    int FontUse = 4;
    // The font settings address the texts named by FontUse (4 all, 0 the title).
    void Set_FontSize(int percent);

    // DrawMode 2 draws the chart now from its current settings and data.
    void Set_DrawMode(int mode);
    std::function<void()> On_Draw;
    int Draw_Count = 0;

    Graph_Kind Kind;
    std::vector<Graph_Set> Sets;

private:
    Graph_Set& Current_Set();
    size_t Current_Point() const;
    void Resize();
    int N_Points = 1;
};

// An axis or legend title naming its unit as the charts do: "Velocity (mm/sec)"; the name alone
// where there is no unit.
std::string Unit_Title(const std::string& name, const std::string& unit);

// Gives the charts, drawn one above the other over the same abscissa, one pair of plot edges.
void Stack_Charts(const std::vector<Graph*>& charts);

// The classic 16-colour palette as red + 256 green + 65536 blue.
int32_t Palette_Color(int index);

} // namespace velmora
