// The built-in example designs and the settings their callers make around the builders.
#include "design/examples.h"

#include "dynamics/mass_prop.h"
#include "engine/program_codes.h"
#include "engine/segment_driver.h"
#include "linkage/ground_link.h"
#include "linkage/link_arrays.h"
#include "linkage/linkage_state.h"
#include "sizing/arm_geometry.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/units.h"

#include <span>
#include <string>

namespace velmora {

const std::array<const char*, Num_Examples> Example_Names = {
    "Single Dwell",  "Double Dwell", "Flat Follower", "Four Dwell",  "Oscillating",
    "4-bar Linkage", "4-bar Slider", "6-bar Linkage", "6-bar Slider"};

namespace {
// One segment of an example: its motion, the program code, beta, and for a dwell whether it holds
// the top position (the lift) rather than 0.
struct Example_Segment {
    Motion_Kind Motion;
    const char* Code;
    float Beta;
    bool At_Top = false;
};
constexpr Motion_Kind R = Motion_Kind::Rise, F = Motion_Kind::Fall, D = Motion_Kind::Dwell;

// The common steps 3 to 6 of every builder, after the caller's values of step 2. top_text is the
// position text of the lift ("0" stands for the bottom).
void Build_Program(std::span<const Example_Segment> program, const std::string& top_text) {
    DS.Num_Segments = static_cast<int>(program.size());
    for (int s = 1; s <= DS.Num_Segments; ++s) {
        DS.Beta_Deg[s] = program[s - 1].Beta;
        DS.Beta_Rad[s] = static_cast<float>(DS.Beta_Deg[s] / Rad_To_Deg);
        DS.Base_Shift[s] = 0;
    }
    Segment_Start_Angles();
    Omega_Powers();
    // Every example segment has its end position, so no segment takes its lift from its result.
    DS.End_Position_Open = false;

    const float lift = DS.Lift;
    for (int s = 1; s <= DS.Num_Segments; ++s) {
        const Example_Segment& seg = program[s - 1];
        const bool dwell = seg.Motion == D;
        const bool starts_at_top = dwell ? seg.At_Top : seg.Motion == F;
        const bool ends_at_top = dwell ? seg.At_Top : seg.Motion == R;
        DS.Seg = s;
        DS.Rise_Fall_Dwell[s] = seg.Motion;
        Apply_Program(DS, s, Program_Entry_Of(seg.Code));
        // The dispatcher runs a dwell at the level Lift: a bottom dwell holds 0.
        DS.Lift = dwell && !seg.At_Top ? 0.0f : lift;
        DS.Total_Displacement[s] = DS.Lift;
        // An example's segments all have a beta: a law has nothing to say on them.
        static_cast<void>(Calc_Segment(s));
        DS.Lift = lift;
        DS.Seg_Low_Text[s] = starts_at_top ? top_text : "0";
        DS.Seg_High_Text[s] = ends_at_top ? top_text : "0";
    }
    Label_Rise_Fall();
    // Every row of the example is computed and current, and no row beyond it is.
    for (int i = 0; i < Input_Rows; ++i) DS.SegDone[i] = i < DS.Num_Segments;

    DS.Plot_Start_Angle = 0;
    DS.Plot_End_Angle = 360;
    // The input screen's follower-motion option; its click handling ignores this while an
    // example is loading.
    DS.InputData.opt_Folmotion = DS.Translating ? 0 : 1;
    DS.Liftmax = DS.Lift;
}

// Step 2 shared by the translating examples: a roller follower of the given size factor, the
// shaft speed, a lift of 1 in and the prime radius, in the current unit system.
void Translating_Setup(int segments, float roller_factor, float omega, float prime_in) {
    DS.Num_Segments = segments;
    DS.Followtype = Follower_Type::Roller;
    Default_Small_Lengths(roller_factor);
    DS.Omega = omega;
    Default_Rise(1.0f);
    Default_Prime_Radius(prime_in);
    DS.Offset = 0;
    DS.Translating = true;
}

// The rise text of the translating examples: the lift with a blank before it (" 1", " 25").
std::string Rise_Text() {
    return Str(DS.Lift);
}

void Linkage_Values() {
    DS.ArmRad = 6;
    DS.ArmX = 6;
    DS.ArmY = -3;
    DS.Link_2 = 9, DS.Link_3 = 12, DS.Link_4 = 6;
    DS.Link_4a = 5, DS.Link_5 = 5.25f, DS.Link_6 = 3;
    DS.O4x = 3, DS.O4y = 8;
    DS.O6x = 5, DS.O6y = 4;
    DS.Delta2 = -6, DS.Delta4 = 200;
    // The ground link and the second ground pivot as the pin-jointed screen derives them from
    // the pivots: held otherwise, the design changed (and was no longer the one saved) as soon as
    // the screen showed it. The sliders below keep them from these pivots.
    Put_Ground_Link(DS, Ground_Link_Of_Pivots(DS, DS.ArmX, DS.ArmY, Link_Screen_Kind::Linkage));

    if (DS.Fourbar_Slider) {
        DS.ArmRad = 5;
        DS.ArmX = -2.75f;
        DS.ArmY = -5;
        DS.Link_2 = 10, DS.Link_3 = 9, DS.Link_4 = 10;
        DS.Theta1 = 0;
        DS.Theta1_Rad = 0;
        DS.Open_Cross_1 = 1;
        DS.Assemflag1 = -1; // the open circuit
    } else if (DS.Sixbar_Slider) {
        DS.Link_4a = 4, DS.Link_5 = 3, DS.Link_6 = 3;
        DS.Delta2 = -6, DS.Delta4 = 180;
        DS.Offset6 = 4;
        DS.Global_Slider_angle_deg = -90;
        DS.Open_Cross_1 = 1;
        DS.Assemflag1 = -1;
        DS.Open_Cross_2 = 1;
        DS.Assemflag2 = -1;
    }
    DS.Sixbar_Type = Sixbar_Chain::Watt;
    Fourbar_To_Link_Array(DS, 6);
    for (int i = 2; i <= 6; ++i) {
        DS.Stiffness_of_link[i] = static_cast<float>((8 - i) * 1350);
        DS.Mass_of_link[i] = i / 200.0f;
        DS.Inertia_of_link[i] = 2.75f * DS.Mass_of_link[i];
        DS.CG_of_link(i, 0) = DS.Link_Params[i] / 2;
    }
    DS.CG_of_link(2, 1) = static_cast<float>(DS.Delta2 * Deg_To_Rad / 2);
    DS.CG_of_link(4, 1) = static_cast<float>(-DS.Delta4 * Deg_To_Rad / 2);
}
} // namespace

void Reset_Start_Angles() {
    DS.Shift_Angle = 0;
    DS.Follower_Angle = 0;
    DS.Keyway_Clockangle = 0;
}

void Example_Single_Dwell() {
    Reset_Start_Angles();
    Translating_Setup(3, 2.0f, 15.0f, 3.0f);
    DS.Total_Displacement[1] = DS.Total_Displacement[2] = DS.Lift;
    Default_Offset(0.75f);
    // Held while the size-cam screen's offset box is written, so its change handling does not
    // take the design for an edited one.
    DS.Input_Changed = true;
    DS.SizeCam.txt_Offset = CStr(DS.Offset);
    DS.Input_Changed = false;
    DS.Rotflag = -1;
    static constexpr Example_Segment program[] = {{R, "DH", 90}, {F, "DH", 90}, {D, "DW", 180}};
    Build_Program(program, Rise_Text());
}

void Example_Double_Dwell() {
    Reset_Start_Angles();
    Translating_Setup(4, 1.5f, 18.0f, 4.0f);
    for (int s = 1; s <= 3; ++s) DS.Total_Displacement[s] = DS.Lift;
    static constexpr Example_Segment program[] = {
        {R, "MT", 90}, {D, "DW", 90, true}, {F, "MS", 90}, {D, "DW", 90}};
    Build_Program(program, Rise_Text());
}

void Example_Four_Dwell() {
    Reset_Start_Angles();
    // 100 rpm, held as a single as the speed box would give it.
    Translating_Setup(8, 2.0f, static_cast<float>(100 * Pi / 30), 4.0f);
    for (int s : {1, 2, 3, 5, 6, 7}) DS.Total_Displacement[s] = DS.Lift;
    static constexpr Example_Segment program[] = {
        {R, "MS", 50}, {D, "DW", 40, true}, {F, "CF", 50}, {D, "DW", 40},
        {R, "45", 50}, {D, "DW", 40, true}, {F, "67", 50}, {D, "DW", 40}};
    Build_Program(program, Rise_Text());
}

void Example_Oscillating_Dwell() {
    Reset_Start_Angles();
    DS.WhichUnit = 1;
    MassProp();

    DS.Num_Segments = 4;
    DS.Followtype = Follower_Type::Roller;
    Default_Small_Lengths(1.5f);
    DS.Omega = 21;
    DS.Lift = 5; // degrees of arm rotation: no unit conversion
    for (int s = 1; s <= 3; ++s) DS.Total_Displacement[s] = DS.Lift;
    Default_Prime_Radius(2.5f);
    DS.Offset = 0;
    DS.Translating = false;
    static constexpr Example_Segment program[] = {
        {R, "67", 90}, {D, "DW", 90, true}, {F, "45", 90}, {D, "DW", 90}};
    Build_Program(program, "5");

    Linkage_Values();
    DS.SizeCam.txt_ArmRadius = CStr(DS.ArmRad);
    DS.SizeCam.txt_CLx = CStr(DS.ArmX);
    DS.SizeCam.txt_CLy = CStr(DS.ArmY);
    DS.ArmDirect = 1;
    DS.Rotflag = 1;
    // The example's arm reaches its cam; were it not to, the sizing that follows says so.
    static_cast<void>(Store_Arm_Geometry());

    const Run_Extremes lift = MaxMin2(DS.Cam_Data, 1, 0, static_cast<int>(360 / DS.Deltatheta));
    DS.Max_Pos_Disp = lift.Max;
    DS.Max_Neg_Disp = lift.Min;
    DS.MaxLift = lift.Max - lift.Min;
}

bool Build_Example(int index) {
    // The screen the linkage is described on is part of it: a slider example built with the
    // pin-jointed screen's kind would take the slider screen's first look for a change of its
    // linkage, and drop it.
    static constexpr Linkage_Layout linkages[] = {
        Linkage_Layout::Fourbar, Linkage_Layout::Fourbar_Slider, Linkage_Layout::Sixbar,
        Linkage_Layout::Sixbar_Slider};

    switch (index) {
    case 0:
        Example_Single_Dwell();
        break;
    case 1:
        Example_Double_Dwell();
        break;
    case 2: {
        Example_Single_Dwell();
        DS.Followtype = Follower_Type::Flat;
        // 4 in, and round metric values (100 mm rather than 101.6): the values the home screen's
        // menu gives, so the menu and the input screen's list build the same design.
        static constexpr float flat_prime[] = {4, 4.0f / 12, 0.1f, 10, 100};
        if (DS.WhichUnit >= 1 && DS.WhichUnit <= 5) DS.Prime_Rad = flat_prime[DS.WhichUnit - 1];
        // A flat face has no roller, and its stem's offset is not the roller's: the sizing
        // centres the stem on the face (as the size-cam screen does when a flat face is chosen),
        // so nothing of the single-dwell roller stays behind in the design.
        DS.Follow_Rad = 0;
        DS.Offset = 0;
        DS.SizeCam.txt_Offset = CStr(DS.Offset);
        break;
    }
    case 3:
        Example_Four_Dwell();
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        if (index >= 5) {
            // Every flag of the kind, the solver's among them: the example is solved as the
            // picker would have chosen it.
            Set_Linkage_Layout(DS, linkages[index - 5]);
            DS.Linkageflag = true;
        }
        Example_Oscillating_Dwell();
        // The design is in in-lb-s now: its unit labels and decimals follow, whichever screen
        // asked for the example.
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        Set_Unit_Decimals(DS.WhichUnit);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace velmora
