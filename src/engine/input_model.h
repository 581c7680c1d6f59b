// The input model of the motion-program screen frm_InputData: the texts of its segment table and
// of its speed, step, start-angle, segment-count and example boxes, the enabled state of its
// buttons. Core code (clearing, the examples, the design-file reader) writes it whether the screen
// exists or not; the screen shows and edits it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

constexpr int Input_Rows = 20; // row i is segment i + 1

// Colours of a row's segment number (red + 256 green + 65536 blue).
constexpr int32_t Row_Needs_Calc_Color = 255 * 65536; // blue
constexpr int32_t Row_Calculated_Color = 128 * 256;   // dark green

struct Input_Data_Model {
    template <class T> using Rows = std::array<T, Input_Rows>;

    Rows<std::string> txt_Beta, lbl_Start, lbl_End, cmb_Motion, cmb_Program, txt_Low, txt_High;
    Rows<bool> cmd_CalcSeg_Enabled{}, cmd_PlotSeg_Enabled{}, cmd_PrntSeg_Enabled{};
    Rows<int32_t> lbl_Segment_Color = Filled(Row_Needs_Calc_Color);
    bool cmd_CalcAll_Enabled = false, cmd_Done_Enabled = false;

    std::string txt_Omega, txt_Segmts, cmb_Delta, txt_ShiftAng;
    std::string cmb_Examples;
    int cmb_Examples_Index = -1; // the chosen example, -1 for none
    int opt_Folmotion = 0;       // 0 translating, 1 oscillating
    int opt_Function = 0;        // 0 cam motion, 1 external force (while Ext_Force_On)
    // Set by an edit of the step, speed or start-angle box, cleared by their leave handling.
    bool Field_Changed = false;
    bool operator==(const Input_Data_Model&) const = default;

private:
    template <class T> static Rows<T> Filled(T value) {
        Rows<T> rows;
        rows.fill(value);
        return rows;
    }
};

struct Input_Model_State {
    Input_Data_Model InputData;
    bool Clearing_Segments = false; // True only while ClearSegs runs
    int Shift_Degrees = 0;          // the start angle as a row of the results table
    bool operator==(const Input_Model_State&) const = default;
};

} // namespace velmora
