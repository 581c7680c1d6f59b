// The linkage dimensions moved between the numbered fields of the linkage screens and the record.
#include "linkage/geometry_fields.h"

#include "linkage/ground_link.h"
#include "linkage/link_arrays.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/typed_number.h"

namespace velmora {

namespace {
// The decimals each numbered field shows its value in: lengths to thousandths, angles to
// hundredths, O4x to a tenth, Theta1 of the ground line to a tenth. Whole: the seven digits of
// the plain text (the fourbar slider's slider angle).
constexpr int Whole = -1;
constexpr std::array<int, Linkage_Screen_Input::Field_Count> Places = {
    2, 3, 3, 3, 3, 2, 3, 3, 3, 2, 3, 3, 1, 2, 3, 2, 3, 3, 3, 3, 3, 1};

std::string Field_Text(float value, int places) {
    return places == Whole ? CStr(value) : FNRoundStr(value, places);
}

// A field showing the design's value (untouched, that number typed again in other digits, or
// the seven digits code writes) keeps the value at full precision: the display rounds (O4x to
// one decimal), the design does not. Any other number is taken as typed.
void Read_Field(const Linkage_Screen_Input& frm, int n, float& value, int places) {
    const std::string& text = frm.txt_Linkout[n];
    if (Shows_Number_Of(text, {Field_Text(value, places), CStr(value)}, DS.Number_Format)) return;
    value = To_Single(Model_Value(text, DS.Number_Format));
}
void Read_Field(const Linkage_Screen_Input& frm, int n, float& value) {
    Read_Field(frm, n, value, Places[n]);
}

// A link length: negative values are taken by magnitude, and said so; zero passes.
void Read_Length(Said& said, const Linkage_Screen_Input& frm, int n, float& value) {
    Read_Field(frm, n, value);
    double v = value;
    said.Take(Check_Positive(v));
    value = static_cast<float>(v);
}

void Show(Linkage_Screen_Input& frm, int n, float value, int places) {
    frm.txt_Linkout[n] = Field_Text(value, places);
}
void Show(Linkage_Screen_Input& frm, int n, float value) {
    Show(frm, n, value, Places[n]);
}

void Length_Labels(Linkage_Screen_Input& frm, int first, int last) {
    for (int i = first; i <= last; ++i) frm.lbl_Units[i] = DS.Unit_Labels[6];
}

// The branch options of a slider screen; neither chosen keeps the globals.
void Read_Branch(const std::array<bool, 2>& opt, int& open_cross, int& assemflag) {
    if (opt[0]) open_cross = 1, assemflag = -1;
    if (opt[1]) open_cross = 2, assemflag = 1;
}
} // namespace

Said Get_Fourbar_Geometry(Linkage_Screen_Input& frm) {
    Said said;
    Trap("Get_Fourbar_Geometry", [&] {
        auto& s = DS;
        Read_Field(frm, 0, s.Delta2);
        Read_Length(said, frm, 1, s.Link_2);
        Read_Length(said, frm, 2, s.Link_3);
        Read_Length(said, frm, 3, s.Link_4);
        Read_Field(frm, 12, s.O4x);
        Read_Field(frm, 13, s.O4y);
        Ground_Link g = Ground_Link_Held(s);
        Derive_Ground_Line(g, s, s.ArmX, s.ArmY);
        Put_Ground_Link(s, g);
        Show(frm, 20, s.Link_1);
        Show(frm, 21, s.Theta1);
        Fourbar_To_Link_Array(DS, 4);
        s.Position_Solved = false;
    });
    return said;
}

Said Get_Sixbar_Geometry(Linkage_Screen_Input& frm) {
    Said said;
    Trap("Get_Sixbar_Geometry", [&] {
        auto& s = DS;
        Read_Length(said, frm, 4, s.Link_4a);
        Read_Field(frm, 5, s.Delta4);
        s.Stage2_Delta4_Rad = static_cast<float>(s.Delta4 * Deg_To_Rad);
        Read_Length(said, frm, 6, s.Link_5);
        Read_Length(said, frm, 7, s.Link_6);
        Read_Field(frm, 8, s.O6x);
        Read_Field(frm, 9, s.O6y);
        Ground_Link g = Ground_Link_Held(s);
        Derive_Second_Ground_Pivot(g, s, s.ArmX, s.ArmY);
        Put_Ground_Link(s, g);
        Fourbar_To_Link_Array(DS, 6);
        s.Position_Solved = false;
    });
    return said;
}

void Put_Fourbar_Geometry(Linkage_Screen_Input& frm) {
    Trap("Put_Fourbar_Geometry", [&] {
        auto& s = DS;
        Show(frm, 0, s.Delta2);
        for (int n = 1; n <= 3; ++n) Show(frm, n, s.Link_Params[n + 1]);
        Show(frm, 12, s.O4x);
        Show(frm, 13, s.O4y);
        Length_Labels(frm, 0, 6);
        frm.lbl_Units[4] = "deg";
    });
}

void Put_Sixbar_Geometry(Linkage_Screen_Input& frm) {
    Trap("Put_Sixbar_Geometry", [&] {
        auto& s = DS;
        Show(frm, 4, s.Link_4a);
        Show(frm, 5, s.Delta4);
        Show(frm, 6, s.Link_5);
        Show(frm, 7, s.Link_6);
        Show(frm, 8, s.O6x);
        Show(frm, 9, s.O6y);
        Length_Labels(frm, 7, 12);
        frm.lbl_Units[4] = "deg";
    });
}

Said Get_Fourslide_Geometry() {
    Said said;
    Trap("Get_Fourslide_Geometry", [&] {
        auto& s = DS;
        auto& frm = s.CamSlider4;
        Read_Field(frm, 0, s.Delta2);
        Read_Length(said, frm, 1, s.Link_2);
        Read_Length(said, frm, 2, s.Link_3);
        Read_Field(frm, 3, s.Link_4); // the slider offset may be negative
        Read_Field(frm, 4, s.Theta1, Whole);
        s.Theta1_Rad = static_cast<float>(s.Theta1 * Deg_To_Rad);
        Slider_To_Link_Array(DS, 4);
        Read_Branch(frm.opt_OpenCross1, s.Open_Cross_1, s.Assemflag1);
    });
    return said;
}

void Put_Fourslide_Geometry() {
    Trap("Put_Fourslide_Geometry", [] {
        auto& s = DS;
        auto& frm = s.CamSlider4;
        Show(frm, 0, s.Delta2);
        for (int n = 1; n <= 3; ++n) Show(frm, n, s.Link_Params[n + 1]);
        Show(frm, 4, s.Theta1, Whole);
        Length_Labels(frm, 1, 3);
        frm.lbl_Units[4] = "deg";
    });
}

Said Get_Sixslide_Geometry() {
    Said said;
    Trap("Get_Sixslide_Geometry", [&] {
        auto& s = DS;
        auto& frm = s.CamSlider6;
        Read_Length(said, frm, 4, s.Link_4a);
        Read_Field(frm, 5, s.Delta4);
        s.Delta4_Rad = Convert_Angle(s.Delta4);
        Read_Length(said, frm, 6, s.Link_5);
        Read_Field(frm, 7, s.Offset6); // may be negative
        Read_Field(frm, 15, s.Global_Slider_angle_deg);
        s.Slider_Angle_Deg = s.Global_Slider_angle_deg - s.Theta1;
        s.Slider_Angle_Rad = Convert_Angle(s.Slider_Angle_Deg);
        Slider_To_Link_Array(DS, 6);
        Read_Branch(frm.opt_OpenCross1, s.Open_Cross_1, s.Assemflag1);
        Read_Branch(frm.opt_OpenCross2, s.Open_Cross_2, s.Assemflag2);
        s.Position_Solved = false;
    });
    return said;
}

void Put_Sixslide_Geometry() {
    Trap("Put_Sixslide_Geometry", [] {
        auto& s = DS;
        auto& frm = s.CamSlider6;
        Show(frm, 4, s.Link_4a);
        Show(frm, 5, s.Delta4);
        Show(frm, 6, s.Link_5);
        Show(frm, 7, s.Offset6);
        Show(frm, 15, s.Global_Slider_angle_deg);
        Length_Labels(frm, 7, 9);
    });
}

} // namespace velmora
