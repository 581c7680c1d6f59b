// Model data of the vibration screen. The one-mass form-closed model (type 1) has a single damper:
// it is element 2 throughout (box, store, damping coefficient), the element the integrator uses.
#include "dynamics/model_data.h"

#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/typed_number.h"
#include "state/ui_port.h"

#include <array>
#include <cmath>
#include <optional>

namespace velmora {

namespace {

// Carries the vibration model between the screen boxes and the design state, and derives its
// frequencies, damping and periods. Shown_Model maps the model type to box contents; Put_ModelData
// writes those texts, and Model_Box_Shows compares against them to recover unrounded values.
// Read_Model_Values gathers the boxes into a Model_Values and checks it before Get_ModelData
// stores anything. Calc_Model_Frequencies reads its inputs from DS alone, so Get_ModelData calls
// it after storing, while Show_Model_Frequencies lends it the box values and then restores the
// design's.
std::string Text(double value) {
    std::string s = CStr(static_cast<float>(value));
    if (DS.Number_Format == Number_Format_Kind::Europe)
        for (char& ch : s)
            if (ch == '.') ch = ',';
    return s;
}

// A box's number as the box shows it under the number format ("1.234" is 1234 under "Europe"),
// and a text in the point form that the format refuses as code wrote it (the run's default
// start step "0.01"); any other text reads as its leading number, or 0.
double Read(const std::string& box) {
    if (const auto v = Read_Screen_Number(box, DS.Number_Format)) return *v;
    return Model_Value(box, DS.Number_Format);
}

// The values of the boxes, read and checked before any is stored.
struct Model_Values {
    float m1 = 0, m2 = 0, k1 = 0, k2 = 0, z1 = 0, z2 = 0, preload = 0;
    // 0 marks a step count outside the accepted range, which Check then refuses.
    int steps = 0;
    double eps = 0, start_step = 0, t_start = 0, t_end = 0, x_start = 0;
};

// Returns the message of the first rule broken, or nothing when all hold. Values the model type
// does not use are skipped, since they were carried over from the design and not typed.
std::optional<std::string> Check(const Model_Values& v, Model_Kind type) {
    const bool two_mass = Two_Masses(type), spring_closed = type != Model_Kind::Form_Closed;
    // The tests are written as !(x > 0) because a NaN fails every comparison: this form refuses
    // it, where x <= 0 would let it through.
    if (!(v.m1 > 0) || (two_mass && !(v.m2 > 0)))
        return "Every mass must be positive.  Please redo.";
    if (!(v.k1 > 0) || (spring_closed && !(v.k2 > 0)))
        return "Every spring rate must be positive.  Please redo.";
    auto ratio_ok = [](float z) { return z >= 0 && z <= 1; };
    // The form-closed model's only ratio arrives in z2; its z1 is the design's old value and is
    // not judged.
    if (!ratio_ok(type == Model_Kind::Form_Closed ? v.z2 : v.z1) ||
        (spring_closed && !ratio_ok(v.z2)))
        return "Zeta must be between 0 and 1.  Please redo";
    if (spring_closed && !(v.preload > 0)) return "Preload must be > 0.  Please redo";
    if (v.steps < 1 || v.steps > 1000000)
        return "Max Steps must be a whole number from 1 to 1000000.  Please redo.";
    if (!(v.eps > 0)) return "The accuracy must be greater than 0.  Please redo.";
    if (!(v.start_step > 0)) return "The start step must be greater than 0.  Please redo.";
    if (!(v.t_start >= 0) || !(v.x_start >= 0)) return Positive_Notice().Text;
    // Must come before the period below, which divides by Omega.
    if (DS.Omega == 0) return "The shaft speed must not be 0.  Please redo.";
    // The box shows two cam periods to 3 decimals; the tolerance lets that rounded text pass.
    const double two_periods = 2 * Two_Pi / std::fabs(DS.Omega);
    // At 12 rad/s two periods are 1.047198, shown as 1.047. That is short by 0.000198, within the
    // 0.0005 allowed, so the shown text is accepted.
    if (!(v.t_end - v.t_start >= two_periods - 0.0005))
        return "You need to calculate at least two cam cycles to let transients die out";
    return std::nullopt;
}

} // namespace

void Set_Eff_Stiffness() {
    // Shown_Model fills the train spring's box from Eff_Stiffness and not from Kspring, so this
    // copy is what carries a Kspring value to the screen.
    DS.Eff_Stiffness = DS.Kspring[Train_Spring_Index(DS.Model_Type)];
}

namespace {

// What one model box shows of the design: the value and the text it shows it in.
struct Box_Shows {
    // Value keeps full single precision even where Text is rounded, so an untouched box can give
    // back the exact number.
    float Value = 0;
    std::string Text;
};
struct Model_Shows {
    // An empty entry means that the model type shows no design value in that box.
    std::array<std::optional<Box_Shows>, 2> Mass, Spring, Zeta;
    std::optional<Box_Shows> Preload;
};

Box_Shows Exact(float v) {
    return {v, Text(v)};
}
// Only the text is rounded: 6000.4 at 0 decimals shows 6000 while Value stays 6000.4.
Box_Shows Rounded(float v, int decimals) {
    return {v, Text(FNRound(v, decimals))};
}

// The boxes of the model type, each with the value of the design it shows.
Model_Shows Shown_Model() {
    Model_Shows s;
    const Model_Kind type = DS.Model_Type;
    const Box_Shows stiffness = Rounded(DS.Eff_Stiffness, 0);
    switch (type) {
    case Model_Kind::Form_Closed:
        s.Mass[0] = Exact(DS.Mass_m[1]);
        s.Spring[0] = stiffness;
        s.Zeta[0] = Exact(DS.Zeta[2]);
        break;
    case Model_Kind::One_Mass_End_Spring:
    case Model_Kind::Two_Mass_End_Spring:
        // The one-mass type shows DS.Mass and the two-mass type Mass_m[1]; Get_ModelData writes
        // both from the first mass box, so they agree after a store.
        s.Mass[0] = Exact(type == Model_Kind::One_Mass_End_Spring ? DS.Mass : DS.Mass_m[1]);
        if (type == Model_Kind::Two_Mass_End_Spring) s.Mass[1] = Exact(DS.Mass_m[2]);
        // The train spring is first and the return spring second, the reverse of the
        // follower-spring types below. Zeta_Initial goes with the return spring in both orders, so
        // springs and ratios must be swapped together.
        s.Spring = {stiffness, Exact(DS.Return_Spring_Rate)};
        s.Zeta = {Exact(DS.Zeta[1]), Exact(DS.Zeta_Initial)};
        break;
    case Model_Kind::One_Mass_Follower_Spring:
    case Model_Kind::Two_Mass_Follower_Spring: // the return spring at the follower is first
        s.Mass[0] = Rounded(type == Model_Kind::One_Mass_Follower_Spring ? DS.Mass : DS.Mass_m[1],
                            DS.Mass_Decimals);
        if (type == Model_Kind::Two_Mass_Follower_Spring)
            s.Mass[1] = Rounded(DS.Mass_m[2], DS.Mass_Decimals);
        s.Spring = {Exact(DS.Return_Spring_Rate), stiffness};
        s.Zeta = {Exact(DS.Zeta_Initial), Exact(DS.Zeta[2])};
        break;
    }
    if (type != Model_Kind::Form_Closed) s.Preload = Exact(DS.Preload);
    return s;
}

// The design's value while the box shows it in its text (untouched, or the same number typed
// again).
std::optional<float> Value_Shown(const std::string& box, const std::optional<Box_Shows>& shows) {
    // Nothing is returned for an unused box or a changed number, which tells the caller to read
    // the text itself.
    if (shows && Shows_Number_Of(box, {shows->Text}, DS.Number_Format)) return shows->Value;
    return std::nullopt;
}

} // namespace

void Put_ModelData() {
    Trap("Put_ModelData", [] {
        Model_Input& box = DS.Model;
        const Model_Shows s = Shown_Model();
        for (int i = 0; i < 2; ++i) {
            // Boxes without an entry keep their earlier text and are not emptied.
            if (s.Mass[i]) box.txt_Mass[i] = s.Mass[i]->Text;
            if (s.Spring[i]) box.txt_Spring[i] = s.Spring[i]->Text;
            if (s.Zeta[i]) box.txt_Zeta[i] = s.Zeta[i]->Text;
        }
        if (s.Preload) box.txt_Preload = s.Preload->Text;
    });
}

// The box is recognised by its address and not by its text, so the argument must be the string
// inside DS.Model itself; a copy with the same text yields nothing.
std::optional<float> Model_Box_Shows(const std::string& box) {
    const Model_Input& m = DS.Model;
    // Built from the design as it stands now, so all boxes have to be read before any of their
    // values is stored.
    const Model_Shows s = Shown_Model();
    for (int i = 0; i < 2; ++i) {
        if (&box == &m.txt_Mass[i]) return Value_Shown(box, s.Mass[i]);
        if (&box == &m.txt_Spring[i]) return Value_Shown(box, s.Spring[i]);
        if (&box == &m.txt_Zeta[i]) return Value_Shown(box, s.Zeta[i]);
    }
    if (&box == &m.txt_Preload) return Value_Shown(box, s.Preload);
    return std::nullopt;
}

namespace {

// The boxes read and checked, nothing stored: the values, or the reason they are refused.
std::optional<std::string> Read_Model_Values(Model_Values& v) {
    const Model_Input& box = DS.Model;
    const Model_Kind type = DS.Model_Type;
    // A box showing the design's value keeps it exactly, rounded as the text may show it.
    const auto number = [](const std::string& text) {
        // Works only because text is a reference to the box, as Model_Box_Shows compares
        // addresses.
        const std::optional<float> shown = Model_Box_Shows(text);
        return shown ? *shown : To_Single(Read(text));
    };
    v.m1 = number(box.txt_Mass[0]);
    // A mass the type does not use is taken from the design, so storing the whole set later leaves
    // it unchanged. The second spring, the spare ratio and the preload follow the same rule.
    v.m2 = Two_Masses(type) ? number(box.txt_Mass[1]) : DS.Mass_m[2];
    v.k1 = number(box.txt_Spring[0]);
    v.k2 = type == Model_Kind::Form_Closed ? DS.Kspring[2] : number(box.txt_Spring[1]);
    if (type == Model_Kind::Form_Closed) {
        v.z1 = DS.Zeta[1];
        v.z2 = number(box.txt_Zeta[0]);
    } else {
        v.z1 = number(box.txt_Zeta[0]);
        v.z2 = number(box.txt_Zeta[1]);
    }
    v.preload = type == Model_Kind::Form_Closed ? DS.Preload : number(box.txt_Preload);
    const double steps = Read(box.txt_max_steps);
    // The range is tested before the conversion, so CInt never meets a huge number or a NaN:
    // 2500000 becomes 0 and is refused.
    v.steps = steps >= 1 && steps <= 1000000 ? CInt(steps) : 0;
    v.eps = Read(box.txt_eps);
    v.start_step = Read(box.txt_start_step);
    v.t_start = Read(box.txt_t_start);
    v.t_end = Read(box.txt_t_end);
    v.x_start = Read(box.txt_x_start);
    return Check(v, type);
}

} // namespace

void Show_Model_Frequencies() {
    // The frequencies of the model shown, worked on the design's own inputs, put back after.
    const auto mass = DS.Mass_m, spring = DS.Kspring, zeta = DS.Zeta;
    Trap("Show_Model_Frequencies", [] {
        Model_Values v;
        // An empty result means the boxes passed. If they are refused, the frequencies are worked
        // from the design's stored values instead.
        if (!Read_Model_Values(v)) {
            DS.Mass_m[1] = v.m1, DS.Mass_m[2] = v.m2;
            DS.Kspring[1] = v.k1, DS.Kspring[2] = v.k2;
            DS.Zeta[1] = v.z1, DS.Zeta[2] = v.z2;
        }
        Calc_Model_Frequencies();
    });
    // Stands outside the Trap so that the inputs are restored even after a fault caught there.
    // Only these inputs go back; the frequencies, damping and periods remain those of the model
    // shown.
    DS.Mass_m = mass, DS.Kspring = spring, DS.Zeta = zeta;
}

Said Get_ModelData() {
    Said said;
    // Set only as the last step below, so a refusal or a fault on the way leaves Ok false.
    bool stored = false;
    Trap("Get_ModelData", [&] {
        Model_Values v;
        if (const auto fault = Read_Model_Values(v)) {
            said.Say(*fault, vbOKOnly + vbExclamation);
            return;
        }
        DS.Mass_m[1] = v.m1, DS.Mass_m[2] = v.m2, DS.Mass = v.m1;
        DS.Kspring[1] = v.k1, DS.Kspring[2] = v.k2;
        DS.Zeta[1] = v.z1, DS.Zeta[2] = v.z2;
        DS.Preload = v.preload;
        Dynamics_Input& dyn = DS.Dynamics;
        dyn.txt_Mass = Text(DS.Mass_m[1]);
        dyn.txt_Spring = Text(DS.Return_Spring_Rate);
        dyn.txt_Zeta = Text(DS.Zeta[1]);
        dyn.txt_Preload = Text(DS.Preload);
        DS.Model_Eps = v.eps;
        DS.Model_Steps = v.steps;
        // Points are numbered from 1, so the upper bound is Model_Steps itself. ODE_Int fills rows
        // 1 and 2 of Y_Array, and Kount restarts at 0 to match the new arrays.
        DS.Time_Array.ReDim(0, DS.Model_Steps);
        DS.Y_Array.ReDim(0, 3, 0, DS.Model_Steps);
        DS.Kount = 0;
        DS.Model_Start_Step = v.start_step;
        DS.Model_T_End = v.t_end;
        DS.Model_T_Start = v.t_start;
        // Element 0 is unused; the mass starts at x_start with zero velocity.
        DS.Model_Ystart = {0, v.x_start, 0};
        Calc_Model_Frequencies();
        stored = true;
    });
    said.Ok = stored;
    return said;
}

void Calc_Model_Frequencies() {
    const double m1 = DS.Mass_m[1], m2 = DS.Mass_m[2], k1 = DS.Kspring[1], k2 = DS.Kspring[2];
    const double z1 = DS.Zeta[1], z2 = DS.Zeta[2], om = DS.Omega;
    double w1sq = 0, w2sq = 0;
    std::array<float, 3>& cc = DS.Crit_Damp;
    std::array<float, 3>& c = DS.Damp_Coef;
    // Each branch sets w1sq and w2sq and then calls this before its damping lines, which read
    // Omega_N.
    auto roots = [&] {
        DS.Omega_N_Sq[1] = To_Single(w1sq), DS.Omega_N_Sq[2] = To_Single(w2sq);
        DS.Omega_N[1] = To_Single(std::sqrt(w1sq)), DS.Omega_N[2] = To_Single(std::sqrt(w2sq));
    };
    // With a zero frequency Freq_Ratio keeps its previous value and no division is tried.
    auto ratio_if = [&](double wn1) {
        if (wn1 != 0) DS.Freq_Ratio = To_Single(om / wn1);
    };
    switch (DS.Model_Type) {
    case Model_Kind::Form_Closed:
        // w1sq stays 0, so the first frequency and its labels are zero. With k1 = 6000, m1 = 0.01
        // and z2 = 0.05, Omega_N[2] is 774.6, the critical damping 15.49 and c[2] 0.775.
        w2sq = Checked_Div(k1, m1);
        roots();
        cc[1] = c[1] = 0;
        cc[2] = To_Single(2 * m1 * DS.Omega_N[2]);
        c[2] = To_Single(z2 * cc[2]);
        DS.Natural_Freq = To_Single(DS.Omega_N[2] / Two_Pi);
        DS.Freq_Ratio = To_Single(Checked_Div(om, DS.Omega_N[2]));
        break;
    case Model_Kind::One_Mass_End_Spring:
        w1sq = Checked_Div(k1, m1), w2sq = Checked_Div(k2 + k1, m1);
        roots();
        // c[2] has to come first, because c[1] is what remains of the total damping. With m1 =
        // 0.04, k1 = 6000, k2 = 75 and both ratios 0.05, c[2] is 1.549, the total 1.559 and c[1]
        // about 0.010.
        c[2] = To_Single(2 * m1 * z1 * DS.Omega_N[1]);
        c[1] = To_Single(2 * m1 * z2 * DS.Omega_N[2] - c[2]);
        DS.Natural_Freq = To_Single(DS.Omega_N[1] / Two_Pi);
        DS.Freq_Ratio = To_Single(Checked_Div(om, std::sqrt(Checked_Div(k2, m1))));
        break;
    case Model_Kind::One_Mass_Follower_Spring:
    case Model_Kind::Two_Mass_Follower_Spring:
        // One mass sees the two springs in series for its first frequency: 75 and 6000 combine to
        // 74.07, which on a mass of 0.04 gives 43.0 rad/s. With two masses, each spring is paired
        // with its own mass.
        if (DS.Model_Type == Model_Kind::One_Mass_Follower_Spring)
            w1sq = Checked_Div(Checked_Div(k1 * k2, k1 + k2), m1), w2sq = Checked_Div(k2, m1);
        else
            w1sq = Checked_Div(k1, m1), w2sq = Checked_Div(k2, m2);
        roots();
        cc[1] = To_Single(2 * m1 * DS.Omega_N[1]);
        c[1] = To_Single(z1 * cc[1]);
        cc[2] = To_Single(2 * (DS.Model_Type == Model_Kind::One_Mass_Follower_Spring ? m1 : m2) *
                          DS.Omega_N[2]);
        c[2] = To_Single(z2 * cc[2]);
        DS.Natural_Freq = To_Single(DS.Omega_N[2] / Two_Pi);
        ratio_if(DS.Omega_N[1]);
        break;
    case Model_Kind::Two_Mass_End_Spring:
        w1sq = Checked_Div(k2, m2), w2sq = Checked_Div(k2 + k1, m2);
        roots();
        // Here c[1] is found first and c[2] is the remainder, the opposite of the one-mass
        // end-spring case.
        c[1] = To_Single(2 * m2 * z1 * DS.Omega_N[1]);
        c[2] = To_Single(2 * m2 * z2 * DS.Omega_N[2] - c[1]);
        DS.Natural_Freq = To_Single(DS.Omega_N[2] / Two_Pi);
        ratio_if(DS.Omega_N[1]);
        break;
    default:
        break;
    }
    const double f1 = DS.Omega_N[1] / Two_Pi, f2 = DS.Omega_N[2] / Two_Pi;
    auto& lbl = DS.Model.lbl_OmegaN;
    // Each frequency is shown in rad/s, in cycles per second and per minute: 387.3 rad/s gives
    // 61.6 and 3698.
    lbl = {FNRoundStr(DS.Omega_N[1], 2), FNRoundStr(f1, 1), FNRoundStr(60 * f1, 0),
           FNRoundStr(DS.Omega_N[2], 2), FNRoundStr(f2, 1), FNRoundStr(60 * f2, 0)};
    DS.Model.lbl_FreqRatio = FNRoundStr(DS.Freq_Ratio, 2);
    // Comes last because it needs the Natural_Freq set by the branch above.
    Model_Periods();
}

void Model_Periods() {
    const double om = DS.Omega;
    DS.Cam_Period = To_Single(Checked_Div(Two_Pi, om));
    // Without segments the shortest angle is 0, which makes the motion period and Gamma_Ratio 0.
    double shortest = DS.Num_Segments >= 1 ? DS.Beta_Rad[1] : 0;
    for (int i = 2; i <= DS.Num_Segments; ++i)
        shortest = std::min<double>(shortest, DS.Beta_Rad[i]);
    DS.Motion_Period = To_Single(Checked_Div(shortest, om));
    DS.Natural_Period = To_Single(Checked_Div(1.0, DS.Natural_Freq));
    // Counts the natural periods that fit in the shortest segment: 1.5708 rad at 10 rad/s lasts
    // 0.157 s, and at 61.64 cycles per second the ratio is 9.68.
    DS.Gamma_Ratio = To_Single(Checked_Div(DS.Motion_Period, DS.Natural_Period));
    DS.Model.lbl_Period = FNRoundStr(DS.Cam_Period, 3);
    DS.Model.lbl_T_natural = FNRoundStr(DS.Natural_Period, 3);
    DS.Model.lbl_T_rise = FNRoundStr(DS.Motion_Period, 3);
    DS.Model.lbl_Gamma = FNRoundStr(DS.Gamma_Ratio, 2);
}

} // namespace velmora
