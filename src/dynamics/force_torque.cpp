// The force analysis row by row. Rates are taken to per second through the time base, lengths to
// metres in the metric systems that hold millimetres or centimetres, and every stored value goes
// through To_Single, so a non-finite result is a reported failure, never a table entry.
#include "dynamics/force_torque.h"

#include "dynamics/flywheel.h"
#include "state/calc_questions.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/time_base.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

namespace {

constexpr int vbDefaultButton3 = 512; // Ignore, the third button, is the default

std::string Input_Message(const std::string& what) {
    return what + "  Please correct it and calculate again.";
}

// The inputs whose faults would otherwise surface as a failed root or division half-way.
bool Force_Inputs_Valid(Said& said) {
    const char* fault = nullptr;
    if (DS.Omega == 0)
        fault = "The shaft speed must not be 0.";
    else if (!(DS.Mass > 0))
        fault = "The follower mass must be greater than 0.";
    else if (!(DS.Return_Spring_Rate >= 0))
        fault = "The return spring rate must not be negative.";
    else if (!(DS.Zeta_Initial >= 0))
        fault = "The damping ratio must not be negative.";
    if (fault) said.Say(Input_Message(fault), vbOKOnly + vbExclamation);
    return fault == nullptr;
}

// A value of a row that no Single holds: the run stops before storing it and says which value,
// at which cam angle, and what it is computed from, instead of failing half-way with an overflow.
struct Too_Large {
    const char* What;
    const char* Inputs;
    int Row; // -1: a value of no row
};

constexpr const char* Force_Inputs_Named =
    "the effective mass, the spring constant, the preload and the damping";

float Fitting(double x, const char* what, const char* inputs, int row) {
    if (!Fits_Single(x)) [[unlikely]]
        throw Too_Large{what, inputs, row};
    return static_cast<float>(x);
}

// A row's value as Fitting gives it, checked only in a run whose inputs do not already bound
// every value (Rows_Surely_Fit): a check that may throw is a barrier no store moves across, and
// the checks were a sixth of the rows' instructions.
template <bool Checked> float Row_Value(double x, const char* what, const char* inputs, int row) {
    if constexpr (Checked)
        return Fitting(x, what, inputs, row);
    else
        return static_cast<float>(x);
}

// The columns a run writes, as they were before it: a run refused half-way puts them back, so
// the table (and a torque being added to) is left as it was. Kept from run to run.
constexpr int Run_Columns[] = {Col_Force_Kin, Col_Torque, Col_Frict_Trq, Col_Torque_Integral};

std::vector<float>& Kept_Columns() {
    static std::vector<float> kept;
    return kept;
}

void Keep_Run_Columns() {
    const int n = std::max(DS.Num_Points, 0) + 1;
    std::vector<float>& kept = Kept_Columns();
    kept.resize(static_cast<size_t>(n) * std::size(Run_Columns));
    float* to = kept.data();
    for (const int c : Run_Columns) to = std::copy_n(DS.Cam_Data.Run(c, 0, n - 1).At_First, n, to);
}

void Put_Back_Run_Columns() {
    const int n = std::max(DS.Num_Points, 0) + 1;
    const float* from = Kept_Columns().data();
    for (const int c : Run_Columns) {
        std::copy_n(from, n, DS.Cam_Data.Run(c, 0, n - 1).At_First);
        from += n;
    }
}

// Natural frequencies of the mass on its return spring; an overdamped train has no damped
// frequency and shows 0.
void Natural_Frequencies() {
    const double k = DS.Return_Spring_Rate, m = DS.Mass;
    const double wn = std::sqrt(k / m);
    const double cc = 2 * m * wn;
    const char* const train = "the effective mass and the spring constant";
    // All checked before any is stored: a refused run leaves the last run's values.
    const float omega_n = Fitting(wn, "The natural frequency", train, -1);
    const float crit_damp = Fitting(cc, "The critical damping", train, -1);
    const float damping = Fitting(DS.Zeta_Initial * cc, "The damping coefficient", train, -1);
    DS.Dyn_Omega_N = omega_n, DS.Dyn_Crit_Damp = crit_damp, DS.Damping = damping;
    const double c_2m = DS.Damping / (2 * m);
    DS.Dyn_Omega_D = To_Single(std::sqrt(std::max(0.0, k / m - c_2m * c_2m)));
    Dynamics_Input& screen = DS.Dynamics;
    const Number_Format_Kind format = DS.Number_Format;
    screen.lbl_OmegaN.Set_Rounded(DS.Dyn_Omega_N, 1, format);
    screen.lbl_Cc.Set_Rounded(DS.Dyn_Crit_Damp, 2, format);
    screen.txt_Damping.Set_Rounded(DS.Damping, 2, format);
    screen.lbl_OmegaD.Set_Rounded(DS.Dyn_Omega_D, 1, format);
}

// Extremes of a column met row by row from row 0, as MaxMin2 scans them: the first row starts
// both, and only a value strictly past one replaces it. Where they occur is not kept: nothing
// reads it.
struct Running_Extremes {
    float Max = 0, Min = 0;
    void Start(float v) { Max = Min = v; }
    void Meet(float v) {
        Max = v > Max ? v : Max;
        Min = v < Min ? v : Min;
    }
};

// The torque of each row in double precision, for the integral. Kept from run to run: a buffer
// made afresh and filled with zeros each time cost the run more than the integral.
std::vector<double>& Kept_Torque() {
    static std::vector<double> torque;
    return torque;
}

// What one run over the rows gives besides the columns: the torque of each row, the extremes of
// the force and torque columns and the sum of the torque column, so no later step reads them
// again.
struct Force_Run {
    std::vector<double>& Torque = Kept_Torque();
    Running_Extremes Force, Torque_Column;
    double Torque_Sum = 0;
};

// What the rows of one run read besides the table's columns, read once: the rows' stores into
// the table's floats would otherwise have each read again at every row.
struct Force_Inputs {
    int N, Time_Base;
    double Omega, Units, Arc, R0, Rb, K, C, M, Preload, Mu_Follower, Mu_Shaft;
    bool Add_Ext, Force_Closed, Flat_Face, Start_Fresh;
    float Smin; // the least displacement
};

Force_Inputs Force_Inputs_Now() {
    const auto& t = DS.Cam_Data;
    Force_Inputs in;
    in.N = DS.Num_Points, in.Time_Base = DS.Time_Base;
    in.Omega = DS.Omega, in.Units = Force_Length_Divisor(DS.WhichUnit);
    in.Arc = DS.Translating ? 1.0 : Deg_To_Rad * DS.ArmRad;
    in.R0 = (DS.Camtype == Cam_Kind::Radial ? DS.Prime_Rad : 0.0) / in.Units;
    in.Rb = DS.Bearing_Radius / in.Units;
    in.K = DS.Return_Spring_Rate, in.C = DS.Damping, in.M = DS.Mass;
    in.Preload = DS.Preload, in.Mu_Follower = DS.Mu_of_Follower, in.Mu_Shaft = DS.Mu_of_Shaft;
    in.Add_Ext = DS.Add_Ext_Force && DS.Ext_Force_Calc;
    in.Force_Closed = DS.Closure == Closure_Kind::Force;
    // Only a flat face slides with the force along its face; a roller's friction takes the
    // normal force, so the tangent is formed for a flat face alone.
    in.Flat_Face = DS.Followtype == Follower_Type::Flat;
    in.Start_Fresh = DS.Torque_Start_Fresh;
    // The least displacement as MaxMin2 finds it (from row 0, a later row only when strictly
    // less), without the bookkeeping of where.
    in.Smin = t(Col_Displacement, 0);
    if (in.N >= 1) {
        const auto rows = t.Run(Col_Displacement, 1, in.N);
        for (int p = 1; p <= in.N; ++p) in.Smin = rows[p] < in.Smin ? rows[p] : in.Smin;
    }
    return in;
}

// The largest magnitude in rows 0..n of a column, NaN and infinity counting as the largest of
// all: on the bits, a magnitude's bits order as the magnitudes do, and every row is taken without
// a branch, a vector at a time.
float Largest_Magnitude(int col, int n) {
    const float* values = DS.Cam_Data.Run(col, 0, n).At_First;
    uint32_t top = 0;
    for (int p = 0; p <= n; ++p)
        top = std::max(top, std::bit_cast<uint32_t>(values[p]) & 0x7fffffffu);
    return top > 0x7f800000u ? std::numeric_limits<float>::infinity() : std::bit_cast<float>(top);
}

// True when the inputs bound every value the rows store (force, friction torque, camshaft torque
// and its integral) far below the largest single, so no row can be refused: the run then keeps
// no copy of its columns and converts without a check. Each bound follows its formula term by
// term in magnitudes; the margin of 2^-10 of the largest single covers their rounding. A run
// with external forces, or with a pressure angle of 89 degrees or more (the friction divides by
// its cosine), is checked at each value.
bool Rows_Surely_Fit(const Force_Inputs& in) {
    const int n = in.N;
    if (n < 0 || in.Add_Ext) return false;
    const double phi = Largest_Magnitude(Col_Pressure_Angle, n);
    if (!(phi < 89)) return false;
    const double per_length = std::fabs(in.Arc) / in.Units;
    // |S - Smin| is at most twice the largest |S|.
    const double s = 2.0 * Largest_Magnitude(Col_Displacement, n) * per_length;
    const double v = Largest_Magnitude(Col_Velocity, n) * per_length;
    const double a = Largest_Magnitude(Col_Acceleration, n) * per_length;
    const auto rate = [&](int order) {
        return std::fabs(Table_To_Per_Second(1.0, order, in.Time_Base, in.Omega));
    };
    const double force = std::fabs(in.K) * s + std::fabs(in.Preload) +
                         std::fabs(in.C) * rate(1) * v + std::fabs(in.M) * rate(2) * a;
    // The normal force, and a flat face's force along it (the tangent is below the secant).
    const double normal = force / std::cos(phi * Deg_To_Rad);
    const double friction = std::fabs(in.Mu_Follower) * normal * (s + std::fabs(in.R0)) +
                            std::fabs(in.Mu_Shaft) * normal * std::fabs(in.Rb);
    const double torque =
        force * std::fabs(Table_To_Per_Radian(1.0, 1, in.Time_Base, in.Omega)) * v;
    const double added = in.Start_Fresh ? 0.0 : Largest_Magnitude(Col_Torque, n);
    const double integral = torque * n * std::fabs(DS.Deltatheta);
    constexpr double Limit = std::numeric_limits<float>::max() / 1024.0;
    return force < Limit && friction < Limit && torque + added < Limit && integral < Limit;
}

// The rows of one run; empty when the user aborted in the separation box. Checked: whether each
// value is checked as it is stored (a run that Rows_Surely_Fit does not).
template <bool Checked> std::optional<Force_Run> Force_Rows(const Force_Inputs& in) {
    auto& t = DS.Cam_Data;
    const int n = in.N, tb = in.Time_Base;
    const double omega = in.Omega, units = in.Units, arc = in.Arc, r0 = in.R0, rb = in.Rb;
    const double k = in.K, c = in.C, m = in.M, preload = in.Preload;
    const double mu_follower = in.Mu_Follower, mu_shaft = in.Mu_Shaft;
    const bool add_ext = in.Add_Ext, force_closed = in.Force_Closed, flat_face = in.Flat_Face;
    const bool start_fresh = in.Start_Fresh;
    const float smin = in.Smin;

    // Every column of the rows is checked once.
    Force_Run run;
    std::vector<double>& torque = run.Torque;
    torque.resize(static_cast<size_t>(std::max(n, 0)) + 1); // every row is written below
    const auto Phi = t.Run(Col_Pressure_Angle, 0, n), S = t.Run(Col_Displacement, 0, n);
    const auto V = t.Run(Col_Velocity, 0, n), A = t.Run(Col_Acceleration, 0, n);
    const auto Force = t.Run(Col_Force_Kin, 0, n), Friction = t.Run(Col_Frict_Trq, 0, n);
    const auto Torque = t.Run(Col_Torque, 0, n);
    for (int p = 0; p <= n; ++p) {
        const double phi = Phi[p] * Deg_To_Rad;
        const double s = (S[p] - smin) * arc / units;
        const double v = V[p] * arc / units;
        const double a = A[p] * arc / units;
        double f = k * s + preload + c * Table_To_Per_Second(v, 1, tb, omega) +
                   m * Table_To_Per_Second(a, 2, tb, omega);
        Force[p] = Row_Value<Checked>(f, "The follower force", Force_Inputs_Named, p);
        if (add_ext) f += DS.Data_Row44(p);
        const double fs = flat_face ? std::fabs(f * std::tan(phi)) : 0.0;
        // Unchecked, the pressure angle is below 89 degrees.
        const double fn = Checked ? Checked_Div(f, std::cos(phi)) : f / std::cos(phi);
        if (force_closed && fn <= 0) {
            DS.Jump_Flag = true;
            if (DS.Separation_Answer == vbRetry)
                DS.Separation_Answer = Separation_Warning(t(Col_Cam_Angle, p));
            if (DS.Separation_Answer == vbAbort) {
                DS.Calc_Cancel = true;
                return std::nullopt;
            }
        }
        const double arm = s + r0;
        const double follower = flat_face ? fs : fn;
        Friction[p] = Row_Value<Checked>(
            std::fabs(mu_follower * follower * arm) + std::fabs(mu_shaft * fn * rb),
            "The friction torque", "the friction coefficients and the cam journal diameter", p);
        // Torque is force times the rate of lift per radian of cam rotation.
        torque[p] = f * Table_To_Per_Radian(v, 1, tb, omega);
        const float stored = start_fresh ? 0.0f : Torque[p];
        Torque[p] =
            Row_Value<Checked>(stored + torque[p], "The camshaft torque", Force_Inputs_Named, p);
        if (p == 0) {
            run.Force.Start(Force[0]);
            run.Torque_Column.Start(Torque[0]);
        }
        run.Force.Meet(Force[p]);
        run.Torque_Column.Meet(Torque[p]);
        run.Torque_Sum += Torque[p];
    }
    if (n < 0) { // no rows: the scans read row 0 as they always have
        for (auto [e, col] :
             {std::pair{&run.Force, Col_Force_Kin}, {&run.Torque_Column, Col_Torque}}) {
            const Run_Extremes x = MaxMin2(t, col, 0, n);
            e->Max = x.Max, e->Min = x.Min;
        }
    }
    return run;
}

// Column 45: the running trapezoid integral of this run's torque over the cam angle in degrees,
// from row 0 on, so the whole cycle counts.
template <bool Checked> void Torque_Integral(const std::vector<double>& torque) {
    auto& t = DS.Cam_Data;
    const int n = DS.Num_Points;
    double sum = 0;
    t(Col_Torque_Integral, 0) = 0;
    const auto integral = t.Run(Col_Torque_Integral, 0, n);
    const float step = DS.Deltatheta;
    Running_Extremes e;
    e.Start(0);
    for (int i = 1; i <= n; ++i) {
        sum += (torque[i - 1] + torque[i]) / 2 * step;
        integral[i] = Row_Value<Checked>(sum, "The torque integral", Force_Inputs_Named, i);
        e.Meet(integral[i]);
    }
    DS.Torque_Integral_Max = e.Max, DS.Torque_Integral_Min = e.Min;
}

// The extremes of the force and torque columns, and their labels.
void Keep_Extremes(const Running_Extremes& force, const Running_Extremes& torque) {
    DS.Force_Max = force.Max, DS.Force_Min = force.Min;
    DS.Torque_Max = torque.Max, DS.Torque_Min = torque.Min;
    const Number_Format_Kind format = DS.Number_Format;
    DS.Dynamics.lbl_Fmax.Set_Rounded(force.Max, 1, format);
    DS.Dynamics.lbl_Fmin.Set_Rounded(force.Min, 1, format);
    DS.Dynamics.lbl_Tmax.Set_Rounded(torque.Max, 1, format);
}

} // namespace

double Force_Length_Divisor(int unit_code) {
    return unit_code == 5 ? 1000.0 : unit_code == 4 ? 100.0 : 1.0;
}

Force_Input_Units Force_Input_Units_Of(int unit_code) {
    const Unit_Words u = Units_Of(unit_code);
    return {u.Mass, u.Force, Force_Length_Divisor(unit_code) == 1.0 ? u.Length : "m"};
}

void Force_Extremes_From_Table() {
    const int n = DS.Num_Points;
    if (n < 0) return;
    Running_Extremes force, torque;
    force.Start(DS.Cam_Data(Col_Force_Kin, 0));
    torque.Start(DS.Cam_Data(Col_Torque, 0));
    for (int p = 0; p <= n; ++p) {
        force.Meet(DS.Cam_Data(Col_Force_Kin, p));
        torque.Meet(DS.Cam_Data(Col_Torque, p));
    }
    Keep_Extremes(force, torque);
    Fly_Listing();
    // The natural frequencies rest on the train's inputs alone. The damping the file holds is
    // an input read from it and stays as read.
    if (DS.Return_Spring_Rate == 0) return;
    const float damping = DS.Damping;
    const std::string damping_text = DS.Dynamics.txt_Damping.Str();
    try {
        Natural_Frequencies();
    } catch (const Too_Large&) {
        // Inputs the run would refuse: nothing of them is shown.
    }
    DS.Damping = damping;
    DS.Dynamics.txt_Damping = damping_text;
}

Said Dynamics() {
    Said said;
    bool complete = false;
    Trap("Dynamics", [&] {
        if (!Force_Inputs_Valid(said)) return;
        DS.Jump_Flag = false;
        DS.Separation_Answer = vbRetry;
        bool kept = false;
        try {
            if (DS.Return_Spring_Rate != 0) Natural_Frequencies();
            const Force_Inputs inputs = Force_Inputs_Now();
            // A run that cannot be refused keeps nothing and checks nothing.
            const bool checked = !Rows_Surely_Fit(inputs);
            if (checked) Keep_Run_Columns(), kept = true;
            const std::optional<Force_Run> run =
                checked ? Force_Rows<true>(inputs) : Force_Rows<false>(inputs);
            if (!run) return;
            if (checked)
                Torque_Integral<true>(run->Torque);
            else
                Torque_Integral<false>(run->Torque);
            Keep_Extremes(run->Force, run->Torque_Column);
            Fly(run->Torque_Sum);
        } catch (const Too_Large& e) {
            if (kept) Put_Back_Run_Columns();
            const std::string where =
                e.Row < 0
                    ? ""
                    : " at Theta = " +
                          CStr(static_cast<float>(FNRound(DS.Cam_Data(Col_Cam_Angle, e.Row), 2))) +
                          " deg";
            said.Say(e.What + where + Too_Large_Words + "  Please check " + e.Inputs +
                         ", and calculate again.",
                     vbOKOnly + vbExclamation);
            return;
        }
        DS.Dynamicflag = true;
        complete = true;
    });
    said.Ok = complete;
    return said;
}

std::string Separation_Text(float theta) {
    std::string text = "The cam and follower have separated at Theta =  ";
    text += CStr(static_cast<float>(FNRound(theta, 2))) + " deg\r\n\r\n";
    text += "Choose ABORT to terminate further calculations beyond the current position\r\n\r\n";
    text += "Choose RETRY to continue calculating and pause at any other problem positions, "
            "redisplaying this message.\r\n\r\n";
    text += "Choose IGNORE to continue calculating and skip over other problem positions, "
            "suppressing further messages\r\n\r\n";
    text += "To fix the problem, try increasing the cam-closure spring rate, the preload, or "
            "both, and recalculate.";
    return text;
}

int Separation_Warning(float theta) {
    return Ask(Calc_Question::Follower_Separation, Separation_Text(theta),
               vbAbortRetryIgnore + vbExclamation + vbDefaultButton3);
}

int Separation_Warning(float theta, Said& so_far) {
    return Ask(Calc_Question::Follower_Separation, Separation_Text(theta),
               vbAbortRetryIgnore + vbExclamation + vbDefaultButton3, so_far);
}

} // namespace velmora
