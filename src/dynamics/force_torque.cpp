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
#include <cmath>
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
    for (const int c : Run_Columns) {
        const auto column = DS.Cam_Data.Run(c, 0, n - 1);
        for (int p = 0; p < n; ++p) *to++ = column[p];
    }
}

void Put_Back_Run_Columns() {
    const int n = std::max(DS.Num_Points, 0) + 1;
    const float* from = Kept_Columns().data();
    for (const int c : Run_Columns) {
        const auto column = DS.Cam_Data.Run(c, 0, n - 1);
        for (int p = 0; p < n; ++p) column[p] = *from++;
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

// The rows of one run; empty when the user aborted in the separation box.
std::optional<Force_Run> Force_Rows() {
    auto& t = DS.Cam_Data;
    const int n = DS.Num_Points, tb = DS.Time_Base;
    const double omega = DS.Omega, units = Force_Length_Divisor(DS.WhichUnit);
    const double arc = DS.Translating ? 1.0 : Deg_To_Rad * DS.ArmRad;
    const double r0 = (DS.Camtype == Cam_Kind::Radial ? DS.Prime_Rad : 0.0) / units;
    const double rb = DS.Bearing_Radius / units;
    const double k = DS.Return_Spring_Rate, c = DS.Damping, m = DS.Mass;
    const bool add_ext = DS.Add_Ext_Force && DS.Ext_Force_Calc;
    const bool force_closed = DS.Closure == Closure_Kind::Force;
    // Only a flat face slides with the force along its face; a roller's friction takes the
    // normal force, so the tangent is formed for a flat face alone.
    const bool flat_face = DS.Followtype == Follower_Type::Flat;
    // The least displacement as MaxMin2 finds it (from row 0, a later row only when strictly
    // less), without the bookkeeping of where.
    float smin = t(Col_Displacement, 0);
    if (n >= 1) {
        const auto rows = t.Run(Col_Displacement, 1, n);
        for (int p = 1; p <= n; ++p) smin = rows[p] < smin ? rows[p] : smin;
    }
    // Read once: the rows' stores into the table's floats would otherwise have each read again
    // at every row.
    const double preload = DS.Preload, mu_follower = DS.Mu_of_Follower, mu_shaft = DS.Mu_of_Shaft;
    const bool accumulate = DS.Torque_Accumulate;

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
        Force[p] = Fitting(f, "The follower force", Force_Inputs_Named, p);
        if (add_ext) f += DS.Data_Row44(p);
        const double fs = flat_face ? std::fabs(f * std::tan(phi)) : 0.0;
        const double fn = Checked_Div(f, std::cos(phi));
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
        Friction[p] = Fitting(
            std::fabs(mu_follower * follower * arm) + std::fabs(mu_shaft * fn * rb),
            "The friction torque", "the friction coefficients and the cam journal diameter", p);
        // Torque is force times the rate of lift per radian of cam rotation.
        torque[p] = f * Table_To_Per_Radian(v, 1, tb, omega);
        const float stored = accumulate ? 0.0f : Torque[p];
        Torque[p] = Fitting(stored + torque[p], "The camshaft torque", Force_Inputs_Named, p);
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
void Torque_Integral(const std::vector<double>& torque) {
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
        integral[i] = Fitting(sum, "The torque integral", Force_Inputs_Named, i);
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

Said Dynamics() {
    Said said;
    bool complete = false;
    Trap("Dynamics", [&] {
        if (!Force_Inputs_Valid(said)) return;
        DS.Jump_Flag = false;
        DS.Separation_Answer = vbRetry;
        Keep_Run_Columns();
        try {
            if (DS.Return_Spring_Rate != 0) Natural_Frequencies();
            const std::optional<Force_Run> run = Force_Rows();
            if (!run) return;
            Torque_Integral(run->Torque);
            Keep_Extremes(run->Force, run->Torque_Column);
            Fly(run->Torque_Sum);
        } catch (const Too_Large& e) {
            Put_Back_Run_Columns();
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
