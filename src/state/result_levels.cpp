// The table of what each result rests on, the fingerprints of the groups of inputs, and the check
// that withdraws what rests on a change.
#include "state/result_levels.h"

#include "state/design_state.h"
#include "state/ui_port.h"

#include <cstring>
#include <type_traits>

namespace velmora {

namespace {

constexpr Group_Set G(Input_Group g) {
    return Group_Bit(g);
}
constexpr Level_Set L(Level l) {
    return Level_Bit(l);
}
using IG = Input_Group;

// 64-bit FNV-1a over the bytes of each value, strings with their length.
class Hasher {
public:
    template <class T> void Add(const T& v) {
        if constexpr (std::is_same_v<T, std::string>) {
            Add(v.size());
            Bytes(v.data(), v.size());
        } else if constexpr (std::is_same_v<T, bool>) {
            const unsigned char b = v ? 1 : 0;
            Bytes(&b, 1);
        } else if constexpr (std::is_floating_point_v<T>) {
            // +0 and -0 are one value; a NaN is never equal to anything, so never "unchanged".
            const T x = v == 0 ? T(0) : v;
            Bytes(&x, sizeof x);
        } else {
            static_assert(std::is_trivially_copyable_v<T>);
            Bytes(&v, sizeof v);
        }
    }
    template <class T, std::size_t N> void Add(const std::array<T, N>& a) {
        for (const T& v : a) Add(v);
    }
    template <class T> void Add_Range(const VB_Array2<T>& a, int lo1, int hi1, int lo2, int hi2) {
        for (int i = lo1; i <= hi1; ++i)
            for (int j = lo2; j <= hi2; ++j) Add(a(i, j));
    }
    uint64_t Value() const { return H; }

private:
    void Bytes(const void* p, std::size_t n) {
        const auto* c = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) H = (H ^ c[i]) * 1099511628211ull;
    }
    uint64_t H = 14695981039346656037ull;
};

void Motion_Inputs(Hasher& h) {
    const int n = std::clamp(DS.Num_Segments, 0, Max_Segments);
    h.Add(n);
    h.Add(DS.Omega);
    h.Add(DS.Deltatheta);
    h.Add(DS.Num_Points);
    h.Add(DS.Shift_Angle);
    h.Add(DS.Motion);
    h.Add(DS.Translating);
    for (int s = 1; s <= n; ++s) {
        h.Add(DS.Rise_Fall_Dwell[s]);
        h.Add(DS.Prog_Code[s]);
        h.Add(DS.Seg_Low_Text[s]);
        h.Add(DS.Seg_High_Text[s]);
        h.Add(DS.Beta_Deg[s]);
        h.Add(DS.Seg_Program[s]);
        h.Add(DS.Full_Half[s]);
        h.Add(DS.Which_half[s]);
        h.Add(DS.No_of_Conditions[s]);
        for (const auto* t : {&DS.S_boundary_cond, &DS.V_boundary_cond, &DS.A_boundary_cond,
                              &DS.J_boundary_cond, &DS.T_boundary_cond, &DS.Pbound})
            h.Add_Range(*t, s, s, 0, 9);
        h.Add(DS.Orders[s]);
        h.Add(DS.Number_of_Knots[s]);
        h.Add(DS.Interior_Knots[s]);
        h.Add(DS.EvenKnots[s]);
        h.Add_Range(DS.Knots, DS.Knots.LBound(1), DS.Knots.UBound(1), s, s);
    }
}

void Follower_Sizing_Inputs(Hasher& h) {
    h.Add(DS.Camtype);
    h.Add(DS.Followtype);
    h.Add(DS.Prime_Rad);
    // A flat face's offset and the roller radius it has none of are worked out by the sizing.
    if (DS.Followtype == Follower_Type::Roller) {
        h.Add(DS.Offset);
        h.Add(DS.Follow_Rad);
    }
    h.Add(DS.Cutter_Radius);
    h.Add(DS.ArmX);
    h.Add(DS.ArmY);
    h.Add(DS.ArmRad);
    h.Add(DS.ArmDirect);
    h.Add(DS.Rotflag);
    // The surface side offsets a roller's contact, and an arm's side; a translating flat face
    // touches along its face whichever side is picked (the drawing screen sets it so).
    if (DS.Followtype == Follower_Type::Roller || !DS.Translating) h.Add(DS.In_Out);
    h.Add(DS.Top_Bot);
    h.Add(DS.Follower_Angle);
    h.Add(DS.Keyway_Clockangle);
    h.Add(DS.Keyway_Location);
    // The profile follows the linkage's end effector when the motion is applied there.
    h.Add(DS.Drive_End_Effector);
}

void Dynamics_Inputs(Hasher& h) {
    for (float v : {DS.Mass, DS.Return_Spring_Rate, DS.Preload, DS.Zeta_Initial, DS.Mu_of_Shaft,
                    DS.Mu_of_Follower, DS.Coeff_of_Fluctuation, DS.Bearing_Radius})
        h.Add(v);
    h.Add(DS.Closure);
    // The external force counts in the forces only while it is computed and added.
    h.Add(DS.Add_Ext_Force && DS.Ext_Force_Calc);
}

void Vibration_Model_Inputs(Hasher& h) {
    h.Add(DS.Model_Type);
    h.Add(DS.Mass_m);
    h.Add(DS.Kspring);
    h.Add(DS.Zeta);
    // The train the model's boxes show of the force screen: its mass, return spring, damping
    // ratio and closing preload. A model run takes them as they are then, so another value there
    // leaves a solution of the old train.
    for (float v : {DS.Mass, DS.Return_Spring_Rate, DS.Zeta_Initial, DS.Preload}) h.Add(v);
    for (double v : {DS.Model_T_Start, DS.Model_T_End, DS.Model_Start_Step, DS.Model_Eps}) h.Add(v);
    // The step cap sizes the solution's arrays: a new cap leaves no solution of the old one.
    h.Add(DS.Model_Steps);
    h.Add(DS.Model_Ystart);
    h.Add(DS.Model_Solver);
}

void Stress_Inputs(Hasher& h) {
    h.Add(DS.Youngs_Modulus);
    h.Add(DS.Poissons_Ratio);
    h.Add(DS.Roller_Type);
    h.Add(DS.Crown_Radius);
    h.Add(DS.Roller_Length);
    // The follower's weight adds to the normal force of the contact only, not to the forces.
    h.Add(DS.Follower_Weight);
}

void Compensation_Inputs(Hasher& h) {
    h.Add(DS.Comp_Mass);
    h.Add(DS.Comp_Spring_Rate);
    h.Add(DS.Comp_Preload);
    h.Add(DS.Comp_Eps);
    h.Add(DS.Start_Step);
    h.Add(DS.Max_Steps);
}

void Linkage_Inputs(Hasher& h) {
    h.Add(DS.Linkage_Type);
    h.Add(DS.Links);
    h.Add(DS.Linkage_Kind);
    h.Add(DS.Fourbar_Slider);
    h.Add(DS.Sixbar_Slider);
    h.Add(DS.Sixbar_Type);
    for (float v : {DS.Theta1, DS.Link_1, DS.Link_2, DS.Link_3, DS.Link_4, DS.Link_5, DS.Link_6,
                    DS.Link_4a, DS.Delta2, DS.Delta4, DS.O4x, DS.O4y, DS.O6x, DS.O6y, DS.S3x,
                    DS.S3y, DS.Offset6, DS.Global_Slider_angle_deg})
        h.Add(v);
    h.Add(DS.Open_Cross_1);
    h.Add(DS.Open_Cross_2);
    h.Add(DS.Link_Step_Mode);
    h.Add(DS.Link_Steps);
}

// The function analysed and its range. The harmonic count only says how many of the harmonics
// the transform holds (half the points of its range) are shown and listed: no result rests on it.
void Fourier_Inputs(Hasher& h) {
    h.Add(DS.FFT_Var_Text);
    h.Add(DS.FFT_Seg_Choice.Whole);
    h.Add(DS.FFT_Seg_Choice.Segment);
}

uint64_t Combined_Basis(Group_Set groups, const std::array<uint64_t, Input_Group_Count>& fp) {
    Hasher h;
    for (int g = 0; g < Input_Group_Count; ++g)
        if (groups & (1u << g)) h.Add(fp[static_cast<std::size_t>(g)]);
    return h.Value();
}

// What a level was built on: the groups under it and whether each level it reads stood.
uint64_t Basis_Of(Level l, Level_Set reads, const std::array<uint64_t, Input_Group_Count>& fp) {
    Hasher h;
    h.Add(Combined_Basis(Inputs_Under(l), fp));
    for (int r = 0; r < Level_Count; ++r)
        if (reads & (1u << r)) h.Add(static_cast<bool>(Level_Flag(static_cast<Level>(r))));
    return h.Value();
}

Saved_Inputs_Check Saved_Check = nullptr;

} // namespace

// In the order of the levels, each after the levels it rests on. A level rests on the groups of
// its row and, through the levels under it, on theirs. The Fourier analysis of any result falls
// with whichever result falls (Withdraw_Results).
const std::array<Level_Rule, Level_Count> Level_Rules = {{
    {Level::Calculated, "Calculated", G(IG::Motion) | G(IG::Units), 0},
    {Level::Sized, "Sized", G(IG::Follower_Sizing), L(Level::Calculated)},
    {Level::Dynamicflag, "Dynamicflag", G(IG::Dynamics), L(Level::Sized)},
    {Level::Modelflag, "Modelflag", G(IG::Vibration_Model), L(Level::Calculated)},
    {Level::Stressflag, "Stressflag", G(IG::Stress), L(Level::Dynamicflag), L(Level::Modelflag)},
    {Level::Linkageflag, "Linkageflag", G(IG::Linkage), L(Level::Sized)},
    {Level::Polydyne_Calc, "Polydyne_Calc", G(IG::Vibration_Model), L(Level::Calculated)},
    {Level::FFT_Done, "FFT_Done", G(IG::Fourier), L(Level::Calculated)},
    {Level::Ext_Force_Calc, "Ext_Force_Calc", G(IG::Units), 0},
    // The compensating cam, once accepted, is the design's motion (its table replaces the
    // primary's, whose sizing and forces then fall): it rests on its own inputs and the program.
    {Level::CompCam_Calc, "CompCam_Calc", G(IG::Compensation) | G(IG::Motion) | G(IG::Units), 0},
}};

Result_Flag& Level_Flag(Level l) {
    switch (l) {
    case Level::Calculated:
        return DS.Calculated;
    case Level::Sized:
        return DS.Sized;
    case Level::Dynamicflag:
        return DS.Dynamicflag;
    case Level::Modelflag:
        return DS.Modelflag;
    case Level::Stressflag:
        return DS.Stressflag;
    case Level::Linkageflag:
        return DS.Linkageflag;
    case Level::Polydyne_Calc:
        return DS.Polydyne_Calc;
    case Level::FFT_Done:
        return DS.FFT_Done;
    case Level::Ext_Force_Calc:
        return DS.Ext_Force_Calc;
    case Level::CompCam_Calc:
    case Level::Count:
        break;
    }
    return DS.CompCam_Calc;
}

Level_Set Levels_Held() {
    Level_Set held = 0;
    for (const Level_Rule& r : Level_Rules)
        if (Level_Flag(r.Which)) held |= L(r.Which);
    return held;
}

Group_Set Inputs_Under(Level l) {
    const Level_Rule& r = Level_Rules[static_cast<std::size_t>(l)];
    Group_Set groups = r.Inputs;
    for (int u = 0; u < Level_Count; ++u)
        if (r.Under & (1u << u)) groups |= Inputs_Under(static_cast<Level>(u));
    return groups;
}

Level_Set Levels_Resting_On(Input_Group g) {
    Level_Set on = 0;
    for (const Level_Rule& r : Level_Rules)
        if (Inputs_Under(r.Which) & G(g)) on |= L(r.Which);
    return on;
}

Level_Set Levels_Resting_On(Level l) {
    Level_Set on = 0;
    for (const Level_Rule& r : Level_Rules) // in order: a level comes after those under it
        if (r.Under & (L(l) | on)) on |= L(r.Which);
    return on;
}

namespace {
std::array<uint64_t, Input_Group_Count> All_Fingerprints() {
    std::array<uint64_t, Input_Group_Count> fp{};
    for (int g = 0; g < Input_Group_Count; ++g)
        fp[static_cast<std::size_t>(g)] = Group_Fingerprint(static_cast<Input_Group>(g));
    return fp;
}
} // namespace

uint64_t Group_Fingerprint(Input_Group g) {
    Hasher h;
    switch (g) {
    case IG::Motion:
        Motion_Inputs(h);
        break;
    case IG::Follower_Sizing:
        Follower_Sizing_Inputs(h);
        break;
    case IG::Dynamics:
        Dynamics_Inputs(h);
        break;
    case IG::Vibration_Model:
        Vibration_Model_Inputs(h);
        break;
    case IG::Stress:
        Stress_Inputs(h);
        break;
    case IG::Compensation:
        Compensation_Inputs(h);
        break;
    case IG::Linkage:
        Linkage_Inputs(h);
        break;
    case IG::Fourier:
        Fourier_Inputs(h);
        break;
    case IG::Units:
        h.Add(DS.WhichUnit);
        // The derivative columns are per second, degree or radian as the time base says.
        h.Add(DS.Time_Base);
        break;
    case IG::Preferences:
    case IG::Count:
        break;
    }
    return h.Value();
}

void Withdraw_Results(Level_Set levels) {
    Level_Set fall = levels;
    for (const Level_Rule& r : Level_Rules)
        if (levels & L(r.Which)) fall |= Levels_Resting_On(r.Which);
    // A standing level that took the results of a falling one falls with it (and what rests on
    // it); the table lists a level after those it reads.
    for (const Level_Rule& r : Level_Rules)
        if ((r.Reads & fall & Levels_Held()) && !(fall & L(r.Which)))
            fall |= L(r.Which) | Levels_Resting_On(r.Which);
    // A Fourier analysis is of some result: whichever result falls may be the one analysed.
    if (fall & Levels_Held()) fall |= L(Level::FFT_Done);
    for (const Level_Rule& r : Level_Rules)
        if (fall & L(r.Which)) Level_Flag(r.Which) = false;
}

Level_Set Check_Results() {
    const auto fp = All_Fingerprints();
    auto& bases = DS.Bases;
    Level_Set stale = 0;
    for (const Level_Rule& r : Level_Rules) {
        const auto i = static_cast<std::size_t>(r.Which);
        const Result_Flag& flag = Level_Flag(r.Which);
        const uint64_t now = Basis_Of(r.Which, r.Reads, fp);
        if (flag && flag.Sets() != bases.Sets[i])
            bases.Basis[i] = now; // set since the last check: built on the inputs as they are
        else if (flag && bases.Basis[i] != now)
            stale |= L(r.Which);
        bases.Sets[i] = flag.Sets();
    }
    // A level standing on a level that is down falls too.
    const Level_Set held_before = Levels_Held();
    for (const Level_Rule& r : Level_Rules)
        if ((held_before & L(r.Which)) && (r.Under & ~(held_before & ~stale))) stale |= L(r.Which);
    if (stale) Withdraw_Results(stale);
    const Level_Set fell = held_before & ~Levels_Held();
    if (bases.Motion_Accepted) {
        const bool differs =
            fp[static_cast<std::size_t>(Input_Group::Motion)] != bases.Accepted_Motion;
        if (differs != bases.Number_Moved) {
            DS.Design_No += differs ? 1 : -1;
            bases.Number_Moved = differs;
        }
    }
    // Until this design is saved or opened it is not the file of anything (Reset_All says so).
    if (DS.Bases.Has_Saved) DS.File_Saved = Saved_Check && Saved_Check() == DS.Bases.Saved;
    return fell;
}

void Adopt_Results() {
    const auto fp = All_Fingerprints();
    for (const Level_Rule& r : Level_Rules) {
        const auto i = static_cast<std::size_t>(r.Which);
        DS.Bases.Basis[i] = Basis_Of(r.Which, r.Reads, fp);
        DS.Bases.Sets[i] = Level_Flag(r.Which).Sets();
    }
    Accept_Motion_Program();
}

bool Accept_Motion_Program() {
    auto& bases = DS.Bases;
    const uint64_t motion = Group_Fingerprint(Input_Group::Motion);
    const bool another = !bases.Motion_Accepted || motion != bases.Accepted_Motion;
    bases.Motion_Accepted = true;
    bases.Accepted_Motion = motion;
    bases.Number_Moved = false;
    return another;
}

void Forget_Design_History() {
    DS.Bases = {};
    DS.File_Saved = false;
}

Level_Set Design_Changed() {
    const Level_Set fell = Check_Results();
    Ui().Results_Changed();
    return fell;
}

bool Design_Is_Saved() {
    Check_Results();
    return DS.File_Saved;
}

void Set_Saved_Inputs_Check(Saved_Inputs_Check check) {
    Saved_Check = check;
}

} // namespace velmora
